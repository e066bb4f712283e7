// Level 7's washing machine: the close-up that the guest room pushes over
// itself once its four clothes are in the laundry basket. The player opens the
// door, loads the four clothes into the drum, closes the door, fills the
// detergent drawer from a two-tool panel (a bottle, then a spoon of powder),
// closes the drawer, presses the power button, turns the knob to wash and back,
// opens the door and unloads the clean clothes into the basket. Then the scene
// writes 1 to `WashingViewChange` and pops itself 2.5 s later; the guest room
// takes over when its poll sees the 1.
//
// The scene keeps its step state in node tags and a few ints (the data header
// lists the values) and one input lock, `touchLock`; `step()` reads the step
// back from them. Files: the set-up, key handler and hint hands (_setup), the
// touch handlers and their block tables (_touch), the door and the clothes
// into the drum (_loading), the drawer, the tool panel, the bottle and the
// powder (_detergent), the drawer's close, the power, the knob and the wash
// (_wash), the clean clothes into the basket and the end (_unload). Tables:
// ClothWashView_data.h (marker values, places, hints, timings) and _nodes.h
// (every node the set-up builds).
#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"
#include "game/widgets/DragFinger.h"

namespace engine {
class Event;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class ClothWashView : public engine::Layer {
public:
    static engine::Scene* createScene();
    static ClothWashView* create();
    bool init() override;
    /// Any key opens the exit pop-up, unless one is open.
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Scheduled methods; their argument is the scheduler's and is not used.
    void touchmanage(float seconds);
    void ToolCome(float seconds);
    void ToolOut(float seconds);
    void PowderBottleAnimation(float seconds);
    void UnLock(float seconds);

    // Hint hands on Hand_CWV_View; numbers without a hint do nothing.
    void OneWayHand(int n);
    void ArrowHand(int n);

    // Kept for the scene's other callers; nothing in the steps calls them.
    void ProgressBarCome();
    void ProgressBarOut();
    void TapSound();
    void RoundIndi(int n);

    /// The step the machine waits for, 1 to 14, read from the markers; 15 once
    /// the last clean cloth is in the basket. The wash itself (step 11) runs
    /// under steps 12 and 13, so 11 is never answered.
    [[nodiscard]] int step() const;

    // State.
    engine::Vec2 touchPoint;
    engine::Vec2 toolHome;
    /// Where the n-th cloth dropped in the current pass lands, from 1: drum
    /// spots while loading, basket spots while unloading.
    std::array<engine::Vec2, 5> clothTarget{};
    std::array<std::string, 3> thumbName{};
    std::array<std::string, 3> lockName{};
    int pieceNo = 0;
    int toolCounter = 0;
    int currentTool = 0;
    int doneCount = 0;
    unsigned soundId = 0;
    int touchLock = 1;
    int spoonState = 0;

    // Nodes. Families are numbered from 1; index 0 is null.
    engine::Sprite* iconAdFrame = nullptr;
    engine::Sprite* machineBg = nullptr;
    std::array<engine::Sprite*, 3> toolSlot{};
    engine::Sprite* doorClosed = nullptr;
    engine::Sprite* doorOpen = nullptr;
    engine::Sprite* doorLeaf = nullptr;
    engine::Sprite* drawer = nullptr;
    engine::Sprite* bottlePour = nullptr;
    engine::Sprite* basketFront = nullptr;
    engine::Sprite* basket = nullptr;
    std::array<engine::Sprite*, 5> cloth{};
    engine::Sprite* powderBag = nullptr;
    engine::Sprite* bagSpoon = nullptr;
    engine::Sprite* spoon = nullptr;
    engine::Sprite* spoonPowder = nullptr;
    engine::Sprite* drumWater = nullptr;
    engine::Sprite* powerButton = nullptr;
    engine::Sprite* knob = nullptr;
    engine::Sprite* bigTick = nullptr;
    std::array<engine::Sprite*, 3> toolThumb{};
    std::array<engine::Sprite*, 3> toolLock{};
    std::array<engine::Sprite*, 3> toolTick{};
    engine::Sprite* bottleTool = nullptr;
    engine::Sprite* drumTarget = nullptr;
    engine::Sprite* barBack = nullptr;
    engine::ProgressTimer* bar = nullptr;
    engine::ParticleSystem* powderStream = nullptr;
    engine::ParticleSystem* unlockBurst = nullptr;

protected:
    ClothWashView() = default;

private:
    /// One block of the touch-began handler: it acts when its test passes, and
    /// says whether the handler stops after it.
    struct BeganBlock {
        bool (ClothWashView::*block)();
    };
    /// One drag block of the moved or ended handler: it acts when `applies`.
    struct DragBlock {
        bool (ClothWashView::*applies)() const;
        void (ClothWashView::*block)();
    };
    static const BeganBlock kBeganBlocks[];
    static const DragBlock kMovedBlocks[];
    static const DragBlock kEndedBlocks[];

    // Set-up.
    void buildNodes();
    void buildPanel();
    void buildSpoon();
    void buildBar();
    void startDrum();

    // The pieces every tap step shares.
    bool touched(const engine::Node* node) const;
    void startTapStep(const engine::Vec2& burstAt, float burstDelay);
    void unlockAfter(float seconds);
    static void slideIn(engine::Sprite* node, float after, float seconds);
    static void slideOut(engine::Sprite* node, float after, float seconds);
    void hideAllArrows();

    /// The touch that holds the running drag.
    DragFinger dragFinger;

    // Steps 1 to 4 (_loading).
    bool doorOpened();
    bool clothPicked();
    bool carriesDirtyCloth() const;
    void carryDirtyCloth();
    void releaseDirtyCloth();
    bool doorShut();

    // Steps 5 to 7 (_detergent).
    bool drawerOpened();
    bool toolPicked();
    void bottlePicked();
    void powderPicked();
    bool spoonPicked();
    bool carriesBottle() const;
    void carryBottle();
    void releaseBottle();
    bool carriesSpoon() const;
    void carrySpoon();
    void releaseSpoon();
    void pourPowder();

    // Steps 8 to 13 (_wash).
    bool drawerShut();
    bool powerPressed();
    bool knobTurned();
    void startWash();
    void knobTurnedBack();
    void doorOpenedClean();

    // Step 14 and the end (_unload).
    bool cleanClothPicked();
    bool carriesCleanCloth() const;
    void carryCleanCloth();
    void releaseCleanCloth();
    void cleanClothLanded();
    void finish();

    /// The cloth numbered `pieceNo`, or null for a number outside 1 to 4.
    [[nodiscard]] engine::Sprite* pieceInHand() const;
    /// The first cloth, in number order, with `tag` whose box holds the touch; 0 for none.
    [[nodiscard]] int clothUnderFinger(int tag) const;
    /// Cloth `k` (none for 0) is taken up, marked `carriedTag`, with the arrow hint `arrow`; true when taken.
    bool pickCloth(int k, int carriedTag, int arrow);
};
