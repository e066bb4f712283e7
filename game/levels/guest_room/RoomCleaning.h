// Level 7, guest-room cleaning: the player cleans a guest room in twelve phases
// with seventeen tools that slide in on a side panel in five groups, drops ten
// garbage pieces into a dustbin and four clothes into a basket, and, part-way
// through, the washing-machine scene is pushed over the room. Every node is
// built by the set-up; the phases then only move, show, hide and re-picture
// them. The scene keeps its step state in node markers (tags, opacities and
// rotations, as the data header says) and one input lock, `touchLock`.
//
// The class is split by concern over several files: the set-up and key handler
// (_setup), the touch handlers with their block tables, the release rule and
// the helpers the jobs share (_touch), the panel tools in the hand: pick,
// rubbing, sprays, bottle, towel, freshener and the finishing flourish
// (_tools), the curtain close-up and its four tools (_curtain), the drawer and
// its close-up (_drawer), the paintings, pillows, bed, fridge and flowers
// (_bedroom), the tool panel and unlock chain (_panel), the phase flow between
// groups, the guest's mood, the flowers' growing, the end and the hand-over
// poll (_phases), the garbage and clothes drops (_drops) and the hint hands
// (_hints). The tables they loop over are in RoomCleaning_data.h (tools,
// groups, unlock waits, picks, rubbing tools, drop zones, hint tables) and
// _nodes.h (every node).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"
#include "game/widgets/DragFinger.h"

namespace guest_room {
struct NodeRow;
struct LooseKind;
}  // namespace guest_room
namespace engine {
class Action;
class Event;
class Node;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Skeleton;
class Sprite;
class Touch;
}  // namespace engine

class RoomCleaning : public engine::Layer {
public:
    static engine::Scene* createScene();
    static RoomCleaning* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;
    /// The hand-over poll, on only while the washing machine is pushed.
    void update(float seconds) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The tool panel and the phase flow; scheduled methods ignore their argument.
    void ToolCome(float seconds);
    void ToolOut(float seconds);
    void UnLock(float seconds);
    void PanelEntry(float seconds);
    void CurtainTextureChange(float seconds);
    void ChangeAnimation(float seconds);
    void NormalAnimation(float seconds);
    void DustbinParticle(float seconds);
    void FlowerGernrate(float seconds);
    void ViewComplte(float seconds);
    void touchmanage(float seconds);
    void ProgressBarCome();
    void ProgressBarOut();
    void TapSound();

    // The drop tests of the garbage and the clothes.
    void Tool1_Action();
    void Tool2_Action();
    /// The drop test of a drawer thing carried onto the drawer panel.
    void drawerDropTest();

    // Hint hands.
    void OneWayHand(int type);
    void ArrowHand(int type);
    void RoundIndi(int type);

    // State.
    engine::Vec2 touchPoint;
    engine::Vec2 toolHome;
    std::string thumbName[20];
    int pieceNo = 0;
    int toolCounter = 0;
    int currentTool = 0;
    int doneCount = 0;
    unsigned rubSoundId = 0;
    int touchLock = 1;
    int curtainDesign = 0;
    engine::Vec2 basketSpot[5];
    int flowerIndex = 0;
    int guestCalm = 0;

    // Nodes. Families are indexed from 1; index 0 is null.
    engine::Sprite* iconAdFrame = nullptr;
    engine::Sprite* roomBg = nullptr;
    std::vector<engine::Sprite*> toolSlot;
    engine::Skeleton* guestNormal = nullptr;
    engine::Skeleton* guestHappy = nullptr;
    engine::Skeleton* guestSad = nullptr;
    engine::Sprite* bottle = nullptr;
    engine::Sprite* towel = nullptr;
    engine::Sprite* fridgeDoorOpen = nullptr;
    engine::Sprite* fridgeDust = nullptr;
    engine::Sprite* fridgeDoorClosed = nullptr;
    engine::Sprite* curtainWindow = nullptr;
    std::vector<engine::Sprite*> dustCleanerDirt;
    std::vector<engine::Sprite*> spongeDirt;
    engine::Sprite* glassDirt = nullptr;
    std::vector<engine::Sprite*> waterBroomDirt;
    std::vector<engine::Sprite*> dustBroomDirt;
    std::vector<engine::Sprite*> cloth;
    std::vector<engine::Sprite*> garbage;
    engine::Sprite* messyBlanket = nullptr;
    engine::Sprite* madeBlanket = nullptr;
    std::vector<engine::Sprite*> messyPillow;
    std::vector<engine::Sprite*> pillow;
    std::vector<engine::Sprite*> painting;
    std::vector<engine::Sprite*> paintingStraight;
    engine::Sprite* wallStain = nullptr;
    engine::Sprite* drawerPanel = nullptr;
    std::vector<engine::Sprite*> drawerShadow;
    std::vector<engine::Sprite*> drawerObject;
    engine::Sprite* coverAnim = nullptr;
    engine::Layer* drawerZoom = nullptr;
    engine::Sprite* drawerZoomBg = nullptr;
    engine::Sprite* openDrawer = nullptr;
    engine::Sprite* drawerZoomPanel = nullptr;
    std::vector<engine::Sprite*> zoomObject;
    std::vector<engine::Sprite*> zoomShadow;
    engine::Sprite* bigTick = nullptr;
    std::vector<engine::Sprite*> toolThumb;
    std::vector<engine::Sprite*> toolLock;
    std::vector<engine::Sprite*> toolTick;
    engine::Sprite* dustbin = nullptr;
    engine::Sprite* heldTool = nullptr;
    engine::Sprite* hotSpot = nullptr;
    engine::Sprite* barBack = nullptr;
    engine::ProgressTimer* bar = nullptr;
    engine::ParticleSystem* bubbleParticle = nullptr;
    engine::ParticleSystem* sprayParticle = nullptr;
    engine::ParticleSystem* dustParticle = nullptr;
    engine::ParticleSystem* waterParticle = nullptr;
    engine::ParticleSystem* sprayMist = nullptr;
    engine::ParticleSystem* unlockBurst = nullptr;
    engine::Layer* curtainZoom = nullptr;
    engine::Sprite* curtainZoomBg = nullptr;
    engine::Sprite* curtainRod = nullptr;
    std::vector<engine::Sprite*> brokenPiece;
    std::vector<engine::Sprite*> drillHole;
    engine::Sprite* topHook = nullptr;
    engine::Sprite* backHook = nullptr;
    std::vector<engine::Sprite*> screw;
    engine::Sprite* designPanel = nullptr;
    std::vector<engine::Sprite*> designThumb;
    engine::Sprite* zoomCurtain = nullptr;
    engine::Sprite* designPreview = nullptr;
    engine::Sprite* doneButton = nullptr;
    engine::Sprite* roomCurtain = nullptr;
    engine::Sprite* roomCurtainRod = nullptr;
    engine::Sprite* basket = nullptr;
    engine::Sprite* basketFront = nullptr;
    engine::Layer* blanketZoom = nullptr;
    engine::Sprite* blanketZoomBg = nullptr;
    engine::Sprite* zoomMessyBlanket = nullptr;
    engine::Sprite* blanketAnim = nullptr;
    engine::Layer* fridgeZoom = nullptr;
    engine::Sprite* fridgeZoomBg = nullptr;
    std::vector<engine::Sprite*> fridgeDirt;
    std::vector<engine::Sprite*> towelDirt;
    std::vector<engine::Sprite*> flower;
    engine::Sprite* dimmer = nullptr;

    /// Member `number` of `family`, or null when the family has no such member:
    /// a number left over from another step never reaches past its array.
    static engine::Sprite* member(const std::vector<engine::Sprite*>& family, int number);

protected:
    RoomCleaning() = default;

private:
    /// One block of the touch-began handler: it acts only while `marker` has
    /// the tag `tag`, and says whether the handler stops after it.
    struct BeganBlock {
        engine::Sprite* RoomCleaning::*marker;  // null: the block tests its own markers
        int tag;
        bool (RoomCleaning::*block)();
    };
    static const BeganBlock kBeganBlocks[];

    // Set-up.
    void buildNodes();
    void buildGuests();
    void buildPanel();
    void buildBar();
    engine::Node* parentOf(const guest_room::NodeRow& row);

    /// The touch that started the running step.
    DragFinger dragFinger;

    /// What a move does while tool i is at work: row i of kToolWork.
    struct ToolWork {
        void (RoomCleaning::*work)(int tool);
    };
    static const ToolWork kToolWork[];

    // Touch-began blocks, in their order (the table is in _touch).
    bool flowerTapped();
    bool toolPicked();
    void takeUp(int tool);
    bool drawerObjectPicked();
    bool drawerCoverTapped();
    bool zoomObjectPicked();
    bool curtainWindowTapped();
    bool brokenPieceTapped();
    bool curtainRodTapped();
    bool curtainDesignTapped();
    bool blanketTapped();
    bool fridgeTapped();
    bool fridgeDoorTapped();
    bool paintingTapped();
    bool pillowTapped();
    bool secondPillowPicked();

    // The tools' work while dragged (_tools and _curtain).
    void rubWork(int tool);
    void sprayWork(int tool);
    void drillWork(int tool);
    void hookWork(int tool);
    void screwWork(int tool);
    void screwdriverWork(int tool);
    void placeWork(int tool);
    void freshenerWork(int tool);
    /// The rubbing tools' and the freshener's end: the tool home, the ticks, and
    /// the next tool unlocked or the group sent out.
    void finishTool(int tool);
    /// Tool i is done: its lock (and, with `thumbBack`, its thumbnail) shows again after `backAfter`.
    void markDone(int i, float backAfter, bool thumbBack);
    /// The big tick grows over the room and flies to the tool's slot.
    void flyBigTick(float lead, const char* sound, bool starAtEnd = false);
    void showSmallTick(int tool, float after, bool star = false);
    void unlockNext(float after, float happyAfter);
    /// A placed tool's end: the big tick flies after `lead`, the small tick
    /// shows and the next tool unlocks after `after`, the guest cheers after `happyAfter`.
    void tickAndUnlock(int i, float lead, float after, float happyAfter);
    void groupOut(int tool, float after);
    void parkCompanion(int tool);
    void burst(engine::Vec2 at, float scale, float delay, const char* plist = "clean.plist");
    /// Arrow `number` of the hint layer, turned to point down, bouncing at `at` for ever.
    void pointArrow(engine::Vec2 at, float delay, float scale, int number);
    [[nodiscard]] bool touchesArrow(const engine::Rect& box, int number) const;
    /// An early let-go of a tool still at work sends it home.
    void releaseTool();

    // Object drags that are not plain drops (_drawer and _bedroom).
    /// A drawer thing lands on its place (`marked` takes the landed marker);
    /// true when it was the fifth, false after re-arming the hint `hint` on `hintNode`.
    bool thingLanded(engine::Sprite* thing, engine::Sprite* marked, engine::Sprite* place, engine::Node* hintNode,
                     int hint);
    void zoomObjectCarried();
    void releaseZoomObject();
    void secondPillowCarried();
    void releaseSecondPillow();
    /// The squash and the jump with two turns onto `to`.
    void landOn(engine::Sprite* thing, engine::Vec2 to);
    /// A tapping hand, for ever, on the first of members 1 to `upTo` of
    /// `family` with the tag `tag` and the opacity `opacity` (-1: any).
    void tapFirst(const std::vector<engine::Sprite*>& family, int tag, int opacity, size_t upTo = SIZE_MAX);

    // Loose objects (garbage, drawer things and clothes): pick, carry and let go.
    bool garbagePicked();
    bool clothPicked();
    bool loosePicked(const guest_room::LooseKind& kind);
    /// The piece in the hand for `kind`: `pieceNo`'s member while the kind's
    /// phase runs and the member is marked as carried; otherwise null.
    engine::Sprite* carried(const guest_room::LooseKind& kind);
    void releaseLoose(const guest_room::LooseKind& kind);

    // Drops.
    /// While fewer than `pieces` have landed: the hint `hint` for the next and
    /// input open again after a short wait; true then.
    bool nextDropArmed(int pieces, int hint);
    void garbageLanded();
    void clothLanded();

    // Phase flow between groups.
    void groupLeft(int counter);
    void hideHand();
};
