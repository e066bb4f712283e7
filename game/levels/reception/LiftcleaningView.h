// Level 8's lift close-up, opened from the reception's second visit: nine
// pieces of garbage go into a bin, then nine tools clean the lift in a fixed
// order (sponge, dust cleaner, glass cleaner, water broom, spray bottle, fly
// spray, fresh spray, paper, fix tube). A full-screen burst ends it, and 3 s
// later the reception comes back. `liftStep` says what may happen next (1 pick
// garbage, 2 garbage dragged, 2t+1 pick tool t, 2t+2 tool t in use, 21 the
// ending) and `dragState` locks touches (0 free, 1 dragging or a short lock,
// 2 locked while a stage changes).
//
// The class is split by concern: the set-up, the garbage hints and the key
// handler (_setup), the stages that bring the bins, the thumbnails and the
// ending, and the progress bar (_tools), and the touch handlers with the
// early-release rule (_touch). The tables are in LiftcleaningView_data.h.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Event;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
namespace lift {
struct Tool;
}

class LiftcleaningView : public engine::Layer {
public:
    static engine::Scene* createScene();
    static LiftcleaningView* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void ToolCome(int type);
    void ToolOut(int type);
    void progressbar_Come(float seconds);
    void progressbar_go(float seconds);
    void touchmanage(float seconds);

    // The garbage hints, one timer per piece.
    void Trash_Particle1(float seconds);
    void Trash_Particle2(float seconds);
    void Trash_Particle3(float seconds);
    void Trash_Particle4(float seconds);
    void Trash_Particle5(float seconds);
    void Trash_Particle6(float seconds);
    void Trash_Particle7(float seconds);
    void Trash_Particle8(float seconds);
    void Trash_Particle9(float seconds);

    engine::Vec2 touchPoint;
    int liftStep = 0;
    int dragState = 0;
    int pickedTrash = 0;
    int trashBinned = 0;
    int fliesKilled = 0;
    unsigned toolSoundId = 0;
    engine::Vec2 homeSpot;
    std::string thumbName;

    // Families are indexed from 1; index 0 is null.
    engine::Sprite* liftBackdrop = nullptr;
    engine::Sprite* smoke = nullptr;
    std::vector<engine::Sprite*> paperDirt;
    std::vector<engine::Sprite*> spongeDirt;
    std::vector<engine::Sprite*> dustDirt;
    std::vector<engine::Sprite*> glassDirt;
    std::vector<engine::Sprite*> broomDirt;
    engine::Sprite* stain = nullptr;
    engine::Sprite* crack = nullptr;
    engine::Sprite* fly1 = nullptr;
    engine::Sprite* fly2 = nullptr;
    engine::Sprite* dustbin = nullptr;
    std::vector<engine::Sprite*> trash;
    engine::Sprite* binFront = nullptr;
    engine::Sprite* toolThumb = nullptr;
    std::vector<engine::Sprite*> toolInUse;
    std::vector<engine::ParticleSystem*> toolParticle;  // null for the tools without one
    engine::Sprite* barFrame = nullptr;
    engine::ProgressTimer* barTimer = nullptr;
    engine::Sprite* hotSpot = nullptr;
    engine::Sprite* iconFrame = nullptr;
    engine::ParticleSystem* trashHint = nullptr;
    engine::ParticleSystem* beeBurst = nullptr;

    /// What a let-go object does, by its in-use step (table in _touch.cpp).
    struct ReleaseRule {
        int inUse;
        int stepAfter;
        int arrowsHidden;  // second-set arrows 1..n hidden
        bool isTrash;      // a garbage piece (pulses again) or a tool (hides when home)
        float flightSeconds;
        float lock;
    };
    static const ReleaseRule kReleaseRules[10];

protected:
    LiftcleaningView() = default;

private:
    void buildNodes();
    void buildTools();
    void startAnimations();
    void trashHintAt(int piece);
    void binWobble();

    bool trashPicked();
    bool toolPicked();
    void trashDragged();
    void toolWorked(int tool);
    void sprayFlies();
    void killFly(engine::Sprite* fly);
    void finishTool(int tool);
    void releaseHeld();
    std::vector<engine::Sprite*> targetsOf(const lift::Tool& tool);

    // The finger that drags: moves and lifts of other fingers are ignored.
    int m_dragTouch = -1;
};
