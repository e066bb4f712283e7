// Level 5, the laundry: a guest drops a basket of dirty clothes, and the child
// gathers them, removes three stains, loads two washing machines, adds
// detergent and powder, washes, unloads, hangs the clothes up, dries them,
// takes them down, irons and folds them, and hands the packages to two queues
// of customers. Every view of the eleven phases is built at set-up, hidden,
// transparent, shrunk to 0 or parked off-screen, and the phases bring them in.
//
// One counter, `step`, drives the level. A ready value lets a tap pick up the
// current tool or object, the held value (ready + 1) has it in the hand, and
// every other value is busy: no tap acts, and a delayed callback writes the
// next ready value. Jobs of several objects (the floor clothes, the doors, the
// packages) are driven by one flag per object instead: 0 free, 1 held, 2 done.
// Letting go early sends what is held home and puts the step or flag back.
//
// The class is split by concern: the set-up, intro and key handler (_setup),
// the touch handlers, top buttons and the rules every phase shares: pick-up,
// early release, drop and scrub (_touch), the bursts, praise, hint hand and
// small sounds (_effects), then one file per phase: _gathering, _stains,
// _loading, _detergent, _washing (washing and unloading), _hanging, _drying,
// _takedown, _ironing (ironing and folding) and _customers (the hand-over and
// the level's end). The tables are in Cloth_Washing_data.h (step values,
// timings, effect tables) and Cloth_Washing_nodes.h (every node the set-up
// builds, in order).
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace laundry {
struct NodeRow;
struct ReleaseRule;
struct ScrubJob;
struct BurstRow;
struct Figure;
}  // namespace laundry
namespace engine {
class Event;
class Node;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Skeleton;
class Sprite;
class Touch;
}  // namespace engine

class Cloth_Washing : public engine::Layer {
public:
    using Sprite = engine::Sprite;
    using Sprites = std::vector<engine::Sprite*>;
    using Particle = engine::ParticleSystem;
    using Bar = engine::ProgressTimer;
    using Bars = std::vector<engine::ProgressTimer*>;
    using Skeletons = std::vector<engine::Skeleton*>;
    static constexpr int kAnyValue = -1;
    /// One flag per object of a flag-driven job, indexed from 1.
    template <size_t N>
    using Flags = std::array<int, N + 1>;

    static engine::Scene* createScene();
    static Cloth_Washing* create();
    bool init() override;
    /// Any key opens the exit pop-up, unless it is showing already.
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // --- Effects, hints and praise (Cloth_Washing_effects.cpp) ---------------------------------
    /// The hint hand: 1 slides from `hintFrom` to `hintTo`, 2 jumps at `hintAt`.
    void GenRightPointer_Method(int mode);
    void rendomsound(float seconds);
    void View_End_Method(float seconds);
    /// The burst of the step `step` holds when it runs; nothing for a step without one.
    void Etc_Method(float seconds);
    void HangCloth_Particle1(float seconds);
    void HangCloth_Particle2(float seconds);
    void HangCloth_Particle3(float seconds);
    void HangCloth_Particle4(float seconds);
    void HangCloth_Particle5(float seconds);
    void HangCloth_Particle6(float seconds);
    void HangCloth_Particle7(float seconds);
    void HangCloth_Particle8(float seconds);
    void HangCloth_Particle9(float seconds);
    void HangCloth_Particle10(float seconds);
    void Color_Particle1(float seconds);
    void White_Particle2(float seconds);
    void Door_Particle1(float seconds);
    void Door_Particle2(float seconds);
    void Bucket_Particle1(float seconds);
    void Bucket_Particle2(float seconds);
    void Button_Particle1(float seconds);
    void Button_Particle2(float seconds);
    void Wrap_Particle(float seconds);
    void Wrap_Particle2(float seconds);
    void Thinking_Particle1(float seconds);
    void Thinking_Particle2(float seconds);
    void Dustbin_Particle(float seconds);
    void Basket_Particle(float seconds);
    void ColorScale_1(float seconds);
    void WhiteScale_2(float seconds);
    void TrashScale_1(float seconds);
    void TrashScale_2(float seconds);
    void TrashScale_3(float seconds);
    void TrashScale_4(float seconds);
    void TrashScale_5(float seconds);
    void TrashScale_6(float seconds);
    void TrashScale_7(float seconds);
    void TrashScale_8(float seconds);
    void TrashScale_9(float seconds);
    void TrashScale_10(float seconds);
    void Trash_Particle1(float seconds);
    void Trash_Particle2(float seconds);
    void Trash_Particle3(float seconds);
    void Trash_Particle4(float seconds);
    void Trash_Particle5(float seconds);
    void Trash_Particle6(float seconds);
    void Trash_Particle7(float seconds);
    void Trash_Particle8(float seconds);
    void Trash_Particle9(float seconds);
    void Trash_Particle10(float seconds);
    void TrashZorder_Decrease(float seconds);
    void ToolBack_Sound2(float seconds);
    void ToolBack_Sound(float seconds);
    void Walking_Sound(float seconds);
    void Shake_Sound(float seconds);
    void ToolCome_Sound(float seconds);
    void ThrowTrash_Sound(float seconds);
    void Dustbin_Sound(float seconds);
    void Oven_Done_Sound(float seconds);
    void Oven_Timer_Sound(float seconds);
    void Touchwood_Sound(float seconds);

    // --- 1. Room and intro ---------------------------------------------------------------------
    // Families are indexed from 1; index 0 is null.
    Sprite* background = nullptr;
    Skeletons guests;  // guest k is the one whichCharacter k brings in
    Sprite* basket = nullptr;
    Sprite* basketOverlay = nullptr;
    Sprites floorCloths;
    Sprite* topBasket = nullptr;
    Sprite* table = nullptr;

    // --- 2. Icon-ad frame and top buttons ------------------------------------------------------
    Sprite* iconAdFrame = nullptr;
    Sprite* levelButton = nullptr;
    Sprite* moreGamesButton = nullptr;
    Sprite* nextButton = nullptr;

    // --- 3. Stain close-up ---------------------------------------------------------------------
    Sprite* stainBackground = nullptr;
    Sprites stainCloths;
    Sprites stainDirts;
    Sprites liquidSpots;

    // --- 4. Machine room -----------------------------------------------------------------------
    Sprite* machineBackground = nullptr;
    Sprites machines;
    Sprites machineSigns;
    Sprites whitePiles;
    Sprites colourPiles;
    Sprites doors;
    Sprites openDoors;
    Sprites drawers;
    Sprite* dial1a = nullptr;
    Sprite* dial1b = nullptr;
    Sprite* dial2a = nullptr;
    Sprite* dial2b = nullptr;
    Sprites loadCloths;  // garment k's icon, under drum cloth k
    Sprites drumCloths;  // garment k, dragged into a machine
    Sprites dialArrows;
    Sprite* clothPanel = nullptr;
    Sprites panelCloths;

    // --- 5. Drying line ------------------------------------------------------------------------
    Sprite* hangBackground = nullptr;
    Sprites hangShadows;
    Sprites hangCloths;

    // --- 6. Ironing table ----------------------------------------------------------------------
    Sprite* ironBackground = nullptr;
    // Round r's two halves: [1] is A, which ends on the right, [2] is B.
    Sprites ironCloth1;
    Sprites ironCloth2;
    Sprites ironCloth3;
    Sprites ironCloth4;
    Sprites ironCloth5;
    Sprites wrinkles;  // round r's A at 2r-1, its B at 2r
    Sprites wrapCloths;

    // --- 7. Counter ----------------------------------------------------------------------------
    Sprite* handoverBackground = nullptr;
    Sprite* packagePanel = nullptr;
    Skeletons customers;
    Sprite* leftBubble = nullptr;
    Sprite* rightBubble = nullptr;
    Sprites wantedCloths;
    Sprites packages;

    // --- 8. Arrows and rings -------------------------------------------------------------------
    Sprites foldArrows;
    Sprites hangArrows;
    Sprite* whitePourArrow = nullptr;
    Sprite* colourPourArrow = nullptr;
    Sprites powderRings;
    Sprites drawerArrows;
    Sprites loadRings;
    Sprites openDoorArrows;
    Sprites unloadArrows;
    Sprites stainRings;

    // --- 9. Tool panels ------------------------------------------------------------------------
    Sprite* liquidSlot = nullptr;
    Sprite* brushSlot = nullptr;
    Sprite* liquidThumb = nullptr;
    Sprite* liquidThumbGrey = nullptr;
    Sprite* brushThumb = nullptr;
    Sprite* brushThumbGrey = nullptr;
    Sprite* colourBottleSlot = nullptr;
    Sprite* whiteBottleSlot = nullptr;
    Sprite* powderSlot = nullptr;
    Sprite* colourBottleThumb = nullptr;
    Sprite* colourBottleThumbGrey = nullptr;
    Sprite* whiteBottleThumb = nullptr;
    Sprite* whiteBottleThumbGrey = nullptr;
    Sprite* powderThumb = nullptr;
    Sprite* powderThumbGrey = nullptr;
    Sprite* dryerSlot = nullptr;
    Sprite* dryerThumb = nullptr;
    Sprite* dryerThumbGrey = nullptr;

    // --- 10. Tools and their particles ---------------------------------------------------------
    Sprites liquidBottles;
    Sprite* liquidTick = nullptr;
    Particle* brushBubbles = nullptr;
    Sprite* brush = nullptr;
    Sprite* brushTick = nullptr;
    Sprites colourBottles;
    Sprite* colourBottleTick = nullptr;
    Sprites whiteBottles;
    Sprite* whiteBottleTick = nullptr;
    Sprite* powderBox = nullptr;
    Sprite* spoon = nullptr;
    Sprite* spoonPowder = nullptr;
    Sprite* powderTick = nullptr;
    Sprite* dryer = nullptr;
    Particle* dryerParticle = nullptr;
    Sprite* dryerTick = nullptr;
    Particle* ironSteam = nullptr;
    Sprite* iron = nullptr;

    // --- 11. Wash timer and curtain ------------------------------------------------------------
    Sprite* watch = nullptr;
    Sprite* watchStick1 = nullptr;
    Sprite* watchStick2 = nullptr;
    Sprite* blackScreen = nullptr;

    // --- 12. Hot-spots and wetness markers -----------------------------------------------------
    Sprite* ironHotSpot = nullptr;
    Sprites wetOverlays;  // opacity is the wetness of hung cloth k; never shown
    Sprites hangHotSpots;
    Sprites machineTargets;
    Sprites loadHotSpots;
    Sprites stainHotSpots;
    Sprite* dryerHotSpot = nullptr;

    // --- 13. Progress bars ---------------------------------------------------------------------
    Sprite* barFrame = nullptr;
    Bars ironBars;
    Bar* dryerBar = nullptr;
    Bars stainBars;

    // --- 14. Hint hand -------------------------------------------------------------------------
    Sprite* hintHand = nullptr;

    // --- Counters, flags, homes and hint points ------------------------------------------------
    int step = 0;
    Flags<10> floorClothState{};
    Flags<2> doorOpenState{};
    Flags<2> doorCloseState{};
    Flags<2> drawerOpenState{};
    Flags<2> powderState{};
    Flags<2> drawerCloseState{};
    Flags<2> dialState{};
    Flags<2> dialStopState{};
    Flags<2> unloadDoorState{};
    int colourPileState = 0;
    int whitePileState = 0;
    Flags<10> takeDownState{};
    Flags<5> foldStateA{};
    Flags<5> foldStateB{};
    Flags<10> packageState{};
    int deliveredCount = 0;
    int leftDelivered = 0;
    int rightDelivered = 0;
    std::array<unsigned, 4> scrubSoundId{};
    unsigned dryerSoundId = 0;
    std::array<unsigned, 6> ironSoundId{};
    engine::Vec2 toolHome;
    engine::Vec2 particleHome;
    engine::Vec2 hintFrom;
    engine::Vec2 hintTo;
    engine::Vec2 hintAt;
    /// The particle burst added last; earlier ones stay in the scene.
    Particle* effectParticle = nullptr;

    // --- The touch frame's tables (Cloth_Washing_touch.cpp and the phase files) ----------------

    /// A tap or drag block: runs when `step` holds `value` (any value for
    /// kAnyValue, the flag-driven jobs), or one of `value`, `value + stride`,
    /// ... up to `last`; every block of an event runs in order.
    struct StepBlock {
        int value = 0;
        void (Cloth_Washing::*block)() = nullptr;
        int stride = 0;
        int last = 0;
        [[nodiscard]] constexpr bool matches(int step) const {
            return value == kAnyValue || step == value ||
                   (stride > 0 && step >= value && step <= last && (step - value) % stride == 0);
        }
    };
    /// The tap and drag blocks of every phase, in the order the handlers test them.
    static const std::span<const StepBlock> kBeganBlocks;
    static const std::span<const StepBlock> kMovedBlocks;
    /// One stage of the release handler: a held-value rule, or a check of the
    /// flag-driven jobs and the pair completions.
    struct ReleaseStage {
        const laundry::ReleaseRule* rule = nullptr;
        void (Cloth_Washing::*check)() = nullptr;
    };
    static const std::span<const ReleaseStage> kReleaseStages;

    /// The finger in the layer's space (design units), as the last touch event left it.
    engine::Vec2 finger;

    // --- The rules every phase shares (Cloth_Washing_touch.cpp) --------------------------------

    /// Whether the finger lies in `node`'s box.
    [[nodiscard]] bool touches(const engine::Node* node) const;
    /// Stops the hint hand and hides it, as every accepted tap does.
    void stopHint();
    /// A tool taken up, from its thumbnail (or basket cloth) or, with a null
    /// thumbnail, where it stands: `step` takes the held value and the hint
    /// stops. A tool or companion still flying home from an early release
    /// stops on its home; the thumbnail's pending show is cancelled and it
    /// hides. `toolHome` becomes the thumbnail's place (or the tool's), and
    /// `particleHome` the companion's, when there is one.
    void pickUpTool(int held, Sprite* thumbnail, engine::Node* tool, engine::Node* companion = nullptr);
    /// The pick-up of one object of a flag-driven job: when its flag is 0 and
    /// the finger is on it, the flag becomes 1, its actions stop (one flying
    /// home from a let-go stops on its home), the press sound plays, the hint
    /// stops and its place becomes `toolHome`.
    bool takeUp(int& flag, Sprite* object);
    /// Draws member `k` of `family` at local z `held` and the others at `others`.
    static void raise(const Sprites& family, size_t k, int held, int others);
    /// One move of an object of a flag-driven job: when its flag is 1 (held) it
    /// goes to the finger; returns whether it then meets `target`.
    bool carried(int flag, Sprite* object, const engine::Node* target);
    /// The early release of one object of a flag-driven job: when its flag is 1
    /// it becomes 0, the return sound plays and `sprites` fly eased to
    /// `toolHome`. Returns whether it was held.
    bool letGo(int& flag, std::span<Sprite* const> sprites);
    /// The early release of a held-value rule, when `step` holds its held value.
    bool releaseTool(const laundry::ReleaseRule& rule);
    /// The hint of an early release, 0.5 s later, through a delayed call the
    /// next pick-up cancels: two let-goes within half a second start one hint.
    void hintAfterRelease();
    /// The hint hand slides from `from` to `to` after `seconds`; both points
    /// are kept now, for the hints of early releases in between.
    void slideHintLater(float seconds, engine::Vec2 from, engine::Vec2 to);
    /// Whether a carried object's box meets its target's.
    static bool dropsOn(const engine::Node* held, const engine::Node* target);
    /// One move of a scrubbing tool over its dirt; returns the number of hits.
    int scrub(const laundry::ScrubJob& job);
    /// The black curtain: fades in over 0.5 s after `delay`, then out over 0.5 s.
    void curtain(float delay);
    /// After `seconds`: "success.plist" at `at`'s place (z 50) and the unlock chime.
    void unlockBurst(const Sprite* at, float seconds);
    /// A tap on one of a pair of places (the doors, drawers or dials of the two
    /// machines), side 1 first: the first side whose flag is 0 and one of whose
    /// `perSide` places holds the finger takes it; its flag becomes 1, the
    /// hint stops and the wooden click plays. Returns the side, or 0.
    size_t tapPair(Flags<2>& flags, std::span<Sprite* const> places, size_t perSide = 1);
    /// Whether both flags of a pair are 1; they then become 2, so it answers once.
    static bool pairDone(Flags<2>& flags);
    /// A pair done: `step` takes `busy`, the next pair's two arrows show 1 s
    /// later and `step` becomes `next` at 1.1 s.
    void pairToNext(int busy, const Sprites& arrows, int next);
    /// A bottle of three pictures pours at `at`: "open_the_popup.mp3", the held
    /// bottle jumps there and hides, the two pouring pictures take turns, the
    /// water sound plays at 1 s, and the bottle flies back to `toolHome` at 3.5 s.
    void startPour(const Sprites& bottles, engine::Vec2 at);
    /// A done tick: after `delay` it grows to 1 in 1 s, then flies onto `onto`
    /// in 0.5 s while shrinking to 0.1.
    static void flyTick(Sprite* tick, float delay, const Sprite* onto);
    /// Puts a done tick back at the centre, at scale 0, after `delay`.
    static void resetTick(Sprite* tick, float delay);
    /// Plays `file` once after `seconds`, as a delayed call on the layer.
    void playLater(float seconds, const char* file);
    /// Sets `step` to `value` after `seconds`.
    void stepLater(float seconds, int value);

    // --- Effects (Cloth_Washing_effects.cpp) ---------------------------------------------------
    /// A particle burst: created, placed, scaled, shown, added at `z` and kept in `effectParticle`.
    Particle* burst(const char* plist, engine::Vec2 at, float scale, int z);
    /// A burst row, with "particles_sound.mp3" and the praise 0.25 s later when it says so.
    void sparkle(const laundry::BurstRow& row);
    /// A burst at a sprite's current place.
    void sparkleAt(const char* plist, const Sprite* sprite, float scale, int z, bool praised);
    /// How the basket answers what lands in it: a shake left and right, or a wobble.
    enum class BasketMove { Shake, Wobble };
    /// Throws `cloth` into the basket: its actions stop and in 1 s it jumps
    /// onto `landing`, turning once and taking `scale`; it hides there when `hides`.
    static void throwIntoBasket(Sprite* cloth, engine::Vec2 landing, float scale, bool hides);
    /// What lands in the basket: the throw and drop sounds, the basket's shake
    /// or wobble 1 s later and `burst` (a success burst method) at 1 s.
    void landInBasket(void (Cloth_Washing::*burst)(float), BasketMove move);
    /// A patch used up (a wet patch dried, a wrinkle ironed out): a small
    /// "Gen_Par.plist" burst at `at`, the sparkle sound and praise, and the
    /// patch marked rewarded (opacity 11) and parked at `parked`, out of reach.
    void rewardPatch(Sprite* patch, engine::Vec2 at, float scale, engine::Vec2 parked);
    /// Floor cloth k's endless pulse.
    void pulseFloorCloth(int k);

    // --- 1. Gathering the clothes (Cloth_Washing_gathering.cpp) --------------------------------
    void pickUpFloorCloths();
    void carryFloorCloths();
    void gatheringDone();
    void returnFloorCloths();

    // --- 2. Stain removal (Cloth_Washing_stains.cpp) -------------------------------------------
    /// The garment (1 to 3) whose stain the current step works on.
    [[nodiscard]] int stainGarment() const;
    void takeLiquid();
    void pourLiquid();
    void takeBrush();
    void scrubStain();
    void stainsClean();
    /// Stain k is clean: its completion, and for the last one the change to the machine room.
    void stainClean(int k);

    // --- 3. Loading the machines (Cloth_Washing_loading.cpp) -----------------------------------
    /// The loading turn (0 to 9) of the current step; turn i loads garment 10 - i.
    [[nodiscard]] int loadingTurn() const;
    void openDoor();
    /// Door d (1 or 2) swings open; nothing for 0.
    void openMachineDoor(size_t d);
    void doorsOpened();
    void takeGarment();
    void carryGarment();
    /// The garment the current loading step works on.
    [[nodiscard]] Sprite* loadingGarment() const;
    void tickOffGarment();
    void closeDoor();
    void doorsClosed();

    // --- 4. Detergent (Cloth_Washing_detergent.cpp) --------------------------------------------
    void openDrawer();
    void drawersOpened();
    void takeBottle();
    void pourDetergent();
    void bringPowder();
    void takeSpoon();
    void deliverPowder();
    void powderDone();
    void shutDrawer();
    void drawersShut();

    // --- 5 and 6. Washing and unloading (Cloth_Washing_washing.cpp) ----------------------------
    void switchOn();
    void turnDials(Flags<2>& flags, float angle);
    void washStarts();
    void switchOff();
    void machinesOff();
    void openForUnloading();
    void basketComes();
    void pickPile();
    void carryPiles();
    void pilesDone();
    void returnPile();

    // --- 7. Hanging up (Cloth_Washing_hanging.cpp) ---------------------------------------------
    /// The cloth (1 to 10) the current hanging step works on.
    [[nodiscard]] int hangingCloth() const;
    /// The basket cloth that stands for hung cloth k until it is taken up.
    [[nodiscard]] Sprite* basketCloth(int k) const;
    void takeHangCloth();
    void carryHangCloth();
    /// The cloth, its basket cloth and the outline of its place that the current hanging step works on.
    [[nodiscard]] Sprite* lineCloth() const;
    [[nodiscard]] Sprite* lineBasketCloth() const;
    [[nodiscard]] Sprite* lineShadow() const;

    // --- 8. Drying (Cloth_Washing_drying.cpp) --------------------------------------------------
    void takeDryer();
    void dryClothes();
    void rewardDryClothes();
    void dryingDone();

    // --- 9. Taking down (Cloth_Washing_takedown.cpp) -------------------------------------------
    void takeDownCloth();
    void carryDownCloths();
    void takingDownDone();
    void returnDownCloths();

    // --- 10. Ironing and folding (Cloth_Washing_ironing.cpp) -----------------------------------
    /// The ironing round (1 to 5) the current step works on.
    [[nodiscard]] int ironingRound() const;
    /// Round r's two halves: [1] is A, [2] is B.
    [[nodiscard]] const Sprites& ironHalves(int round) const;
    void takeIron();
    void ironCloth();
    void ironingChecks();
    void foldHalf();
    void foldChecks();
    void toTheCounter();

    // --- 11. Hand-over to the customers and the level's end (Cloth_Washing_customers.cpp) -----
    void takePackage();
    void carryPackages();
    void returnPackages();
    /// The left queue's change of customer after its second and fourth package, and its leaving after the fifth.
    void LeftCustomer_Method(float seconds);
    /// The right queue's change of customer after its second package, and its leaving after the fifth.
    void RightCustomer_Method(float seconds);
    /// The next packages slide onto the panel after the fourth and the eighth delivery.
    void PanelCloth_Change(float seconds);
    /// Once both queues have five, the panel leaves, the next button comes and the end burst plays.
    void Final_Method(float seconds);

protected:
    Cloth_Washing() = default;

private:
    // Set-up (Cloth_Washing_setup.cpp).
    void buildNodes(std::span<const laundry::NodeRow> rows);
    void buildLoadPile();
    void addFigures(std::span<const laundry::Figure> figures, Skeletons Cloth_Washing::*family, int z);
    void startIntro();
    void openPopUp();
    // The touch frame.
    void topButtons();
    bool m_leaving = false;
};
