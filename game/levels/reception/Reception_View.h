// Level 8, the reception desk: the hub that room repair hands over to. The
// receptionist stands behind the desk in the outfit of the dress-up. Each entry
// of a run builds the whole scene anew and offers one thing, chosen by the
// run's visit counter `errormanagefin`: the key board (first entry, opens
// KeymatchingView), the lift button (second entry, opens LiftcleaningView), or
// decorating the pot, the table and the clock with the coin panel's next button
// on-screen (third entry). Later entries show the room with nothing to do; the
// back key or the coin panel's level button leaves it.
//
// The set-up also builds, hidden or off-screen, the nodes of the guest dialogue
// (the name tags, bubbles, labels, SKIP buttons, the problem card and the call
// panel). That flow starts at `keyliftmanage`, which nothing in the game calls:
// a guest comes out of the lift, talks with the receptionist line by line, the
// phone rings, a caller reports one of ten problems, and the level that mends it
// opens.
//
// The class is split by concern: the set-up, the outfit restore and the key
// handler (_setup), the touch handler and the decoration (_touch), the guest
// dialogue and the problem router (_dialogue). The tables they loop over are in
// Reception_View_data.h (the visit switch, thumbnail spots, the three
// decorations), _nodes.h (every node, in the order built) and _dialogue_data.h
// (the lines of both dialogues and the ten problems).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace reception {
struct NodeRow;
}
namespace engine {
class Event;
class Label;
class Node;
class ProgressTimer;
class Scene;
class Skeleton;
class Sprite;
class Touch;
}  // namespace engine

class Reception_View : public engine::Layer {
public:
    static engine::Scene* createScene();
    static Reception_View* create();
    bool init() override;
    /// Any key goes to the title screen while the exit pop-up is closed.
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    /// Puts the outfit of the dress-up and the chosen decorations on the scene.
    void Hide_All_Slot();
    /// Brings in the five thumbnails of `currentObject`.
    void Open_Change_Thumb();
    /// Sends the thumbnails away after `delay` seconds and reopens the objects.
    void Hide_Change_Thumb(float delay);

    // Kept for the progress bar that nothing shows yet.
    void progressbar_Come(float seconds);
    void progressbar_go(float seconds);
    void touchmanage(float seconds);
    void ToolCome(int type);
    void ToolOut(int type);

    // The guest dialogue and the problem router, in the order they run.
    void keyliftmanage(float seconds);
    void liftopen(float seconds);
    void cutomer_generate(float seconds);
    void textpanelcall(float seconds);
    void Enter_Text_panel(float seconds);
    void type(float seconds);
    void hidestory();
    void telephonemethode(float seconds);
    void call_textpanelcall(float seconds);
    void call_Enter_Text_panel(float seconds);
    void call_type(float seconds);
    void callhidestory();
    void viewOpen(float seconds);

    engine::Vec2 touchPoint;
    int decorState = 0;  // 0 free, 1 thumbnails out, 2 busy in the guest dialogue
    int currentObject = 0;
    bool keyBoardArmed = false;
    bool liftArmed = false;

    engine::Skeleton* receptionist = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* coolDownSprite = nullptr;
    engine::Sprite* lightOverlay = nullptr;
    engine::Sprite* carpet = nullptr;
    engine::Sprite* liftBack = nullptr;
    engine::Sprite* leftDoor = nullptr;
    engine::Sprite* rightDoor = nullptr;
    engine::Sprite* liftFront = nullptr;
    engine::Sprite* liftButton = nullptr;
    engine::Sprite* keyBoard = nullptr;
    std::vector<engine::Sprite*> boardKey;  // 1..3
    engine::Sprite* potSprite = nullptr;
    engine::Sprite* tableSprite = nullptr;
    engine::Sprite* tableShadow = nullptr;
    engine::Sprite* phoneSprite = nullptr;
    engine::Sprite* phoneGlow = nullptr;
    engine::Sprite* clockSprite = nullptr;
    engine::Sprite* dimOverlay = nullptr;
    std::vector<engine::Sprite*> changeThumb;  // 1..5
    engine::Vec2 thumbOrigin[4];
    engine::Vec2 thumbSpot[4][6];
    engine::Sprite* doneButton = nullptr;
    engine::Sprite* barFrame = nullptr;
    engine::ProgressTimer* barTimer = nullptr;
    engine::Sprite* potSpot = nullptr;
    engine::Sprite* tableSpot = nullptr;
    engine::Sprite* iconFrame = nullptr;

    // The guest dialogue's nodes, built hidden or off-screen.
    engine::Sprite* deskNameTag = nullptr;
    engine::Sprite* guestNameTag = nullptr;
    std::vector<engine::Sprite*> deskBubble;  // 1..2
    std::vector<engine::Label*> deskLabel;    // 1..8
    engine::Sprite* skipDesk = nullptr;
    engine::Layer* levelCardLayer = nullptr;
    engine::Sprite* levelCard = nullptr;
    engine::Layer* callLayer = nullptr;
    engine::Sprite* callAnimation = nullptr;
    engine::Label* roomLabel = nullptr;
    std::vector<engine::Label*> callLabel;  // 1..5
    engine::Sprite* callerPicture = nullptr;
    engine::Sprite* skipCall = nullptr;

    // The guest dialogue's state.
    engine::Skeleton* guestSkeleton = nullptr;
    std::string characterFile[6] = {"", "Character_1", "Character_2", "Character_3", "Character_4", "Character_5"};
    std::string deskText[9];
    std::string callText[6];
    int deskLineNo = 0;
    int callLineNo = 0;
    int letterIndex = 0;  // the next letter of the line being typed, in either dialogue
    int deskDone = 0;
    int phoneState = 0;  // 0 idle, 1 may be answered, 2 answered
    int problemNo = 0;

protected:
    Reception_View() = default;

private:
    void buildNodes();
    void buildNode(const reception::NodeRow& row);
    void buildReceptionist();
    void buildBar();
    engine::Node* parentOf(const reception::NodeRow& row);
    void armVisit(int visit);

    bool keyBoardTapped();
    bool liftButtonTapped();
    bool objectTapped();
    bool thumbnailTapped();
    bool doneTapped();

    bool skipTapped(engine::Vec2 location);
    bool phoneTapped(engine::Vec2 location);
    void bringDeskForward(bool forward);
    void typeNextLetter(engine::Label* label);
    void closeLines(engine::Sprite* skip, const std::vector<engine::Label*>& labels);
};
