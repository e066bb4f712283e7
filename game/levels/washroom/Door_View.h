// Level 4, the washroom: each visit draws one of four problems and plays it to
// its end: 1 the dirty toilet, 2 the water leak, 3 the fire room with its
// electric box, 4 the hidden-object hunt. The set-up builds every node of all
// four at once, hidden or parked, and starts the drawn problem 0.01 s later.
// Each problem has its own step counter, `problemStep[1..4]`; the problem that
// is not drawn holds 1000, which no block tests. Tapping a tool's icon picks it
// up (ready N becomes in use N+1), dragging scrubs or carries it, finishing
// sets N+2 and a delayed callback sets the next ready value N+3; letting go
// early sends the tool home and sets N again. At the end the scene's own next
// button slides in and leads through the ad break to level 5.
//
// The class is split by concern over several files: the set-up, problem choice
// and key handler (_setup), the step effects and end sequence (_effects), the
// target markers (_markers), the touch dispatch, top buttons, tool-step
// helpers (the one pick-up path every tool and carried item is taken by, the
// scrub, badges, hints, delayed steps) and release frame (_touch), and the
// problems: the toilet's set-up, start and tables (_toilet), its floor tools
// (_toilet_floor) and its bowl, pipe and duck steps (_toilet_bowl), the leak
// (_leak), the fire room (_fire) with its electric box (_fire_box), and the
// hidden-object hunt (_hidden). The tables are in Door_View_data.h (step
// timings, sounds, the sparkle table, the scrub family, the markers) and
// Door_View_nodes.h (every node the set-up builds, one block per problem); the
// small moves and makers the problems share are in Door_View_moves.h.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace washroom {
struct NodeRow;
struct MarkerRow;
struct ScrubFamily;
struct SparkleRow;
struct PatchSparkle;
}  // namespace washroom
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

class Door_View : public engine::Layer {
public:
    using Sprite = engine::Sprite;
    using Sprites = std::vector<engine::Sprite*>;
    using Particle = engine::ParticleSystem;
    using Bar = engine::ProgressTimer;

    static engine::Scene* createScene();
    static Door_View* create();
    bool init() override;
    /// Any key opens the exit pop-up, unless it is showing already.
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The four problem starts, one of which the set-up schedules.
    void Problem1(float seconds);
    void Problem2(float seconds);
    void Problem3(float seconds);
    void Problem4(float seconds);
    // The toilet problem's own timed methods (Door_View_toilet.cpp).
    void Bee_Sound(float seconds);
    void Bee1_Gone(float seconds);
    void Bee2_Gone(float seconds);
    void Bee3_Gone(float seconds);
    void Bee4_Gone(float seconds);
    void Bee5_Gone(float seconds);
    void Bee6_Gone(float seconds);
    /// Closes the pipe close-up once all five pieces are out; earlier calls do nothing.
    void Pipe_Done(float seconds);
    // The hidden-object hunt's timed methods and touch blocks (Door_View_hidden.cpp).
    /// Draws the bubble's order (one of four) and asks for its first object.
    void FindCome(float seconds);
    /// Ends the hunt once all fourteen objects are delivered; earlier calls do nothing.
    void Final_Method(float seconds);
    /// The first free object under the finger is picked, the lowest-numbered first.
    bool pickObject();
    /// Every carried object follows the finger and is delivered on the item it is asked by.
    bool carryObjects();
    /// Every carried object flies back to `toolHome`.
    void returnObjects();
    // The toilet's step blocks (Door_View_toilet.cpp). The air spray: picked up
    // at 6, scrubs the smell at 7, done at 8.
    bool airSprayPickUp();
    bool airSprayScrub();
    bool airSprayDone();
    // The garbage: items taken at 9 by touch, thrown into the bin, all in at 10.
    bool garbagePickUp();
    bool garbageCarry();
    bool garbageDone();
    void garbageReturn();
    // The liquid bottle: picked up at 11, pours on one spot at 13, both done at 14.
    bool liquidPickUp();
    bool liquidPour();
    bool liquidDone();
    // The broom: picked up at 15, scrubs both liquid patches at 16, done at 17.
    bool broomPickUp();
    bool broomScrub();
    bool broomPatches();
    bool broomDone();
    // The net: two items fished from the tub (18 to 23), then carried to the bin (24 to 26).
    bool netPickUp();
    bool netPickUpWithCatch();
    bool netPickUpResting();
    bool netFirstCatch();
    bool netSecondCatch();
    bool netEmpty();
    // The spray bottle: picked up at 27, sprays one or both spots at 28, done at 30.
    bool sprayPickUp();
    bool sprayMove();
    bool sprayDone();
    // The sponge (31 to 33), the fly spray (34 to 37), the pipe close-up (38 to
    // 43), the bowl's foam (43 to 47) and brush (48 to 50), the flush (51 to
    // 53) and the ducks (53 to 64), in Door_View_toilet_bowl.cpp.
    bool spongePickUp();
    bool spongeScrub();
    bool spongeSpots();
    bool spongeDone();
    bool flySprayPickUp();
    bool flySprayMove();
    bool flySprayDone();
    bool openPipeCloseUp();
    bool pullPipePiece();
    bool openToiletCloseUp();
    bool foamPickUp();
    bool foamScrub();
    bool foamSpotsDone();
    bool foamDone();
    bool brushPickUp();
    bool brushScrub();
    bool brushDone();
    bool flush();
    bool dirtyDuckPickUp();
    bool dirtyDuckCarry();
    bool cleanDuckPickUp();
    bool cleanDuckCarry();
    /// After a clean duck's early release: the basket front and then the duck
    /// take their fixed z, so the front covers the duck again.
    void cleanDuck1Behind();
    void cleanDuck2Behind();
    void cleanDuckBehind(size_t duck);
    /// The hint hand: 1 slides from hint point A to B, 2 jumps at C, 100 stops
    /// and hides it; any other mode does nothing.
    void GenRightPointer_Method(int mode);
    /// Ends the engine; nothing in the game calls it.
    void menuCloseCallback(engine::Ref* sender);

    // --- Step effects and the end sequence (Door_View_effects.cpp) ----------------------------
    void View_End_Method(float seconds);
    void rendomsound(float seconds);
    void Etc_Method(float seconds);
    void Plug_Particle1(float seconds);
    void Plug_Particle2(float seconds);
    void Plug_Particle3(float seconds);
    void Switch_Particle1(float seconds);
    void Switch_Particle2(float seconds);
    void Switch_Particle3(float seconds);
    void Bolt1_ETC(float seconds);
    void Bolt2_ETC(float seconds);
    void Bolt3_ETC(float seconds);
    void Bolt4_ETC(float seconds);
    void Crack_Particle1(float seconds);
    void Crack_Particle2(float seconds);
    void Thinking_Particle1(float seconds);
    void Pipe_Particle1(float seconds);
    void Pipe_Particle2(float seconds);
    void Pipe_Particle3(float seconds);
    void Pipe_Particle4(float seconds);
    void Pipe_Particle5(float seconds);
    void BeeSpray_Particle1(float seconds);
    void BeeSpray_Particle2(float seconds);
    void GreenSpray_Particle1(float seconds);
    void GreenSpray_Particle2(float seconds);
    void Liquid_Particle1(float seconds);
    void Liquid_Particle2(float seconds);
    void Dustbin_Particle(float seconds);
    void Towel_Particle1(float seconds);
    void Towel_Particle2(float seconds);
    void TowelIndicator_Method1(float seconds);
    void TowelIndicator_Method2(float seconds);
    void Trash_Particle1(float seconds);
    void Trash_Particle2(float seconds);
    void Trash_Particle3(float seconds);
    void Trash_Particle4(float seconds);
    void Trash_Particle5(float seconds);
    void Trash_Particle6(float seconds);
    void Trash_Particle7(float seconds);
    void Splash_Particle(float seconds);
    void TrashScale_1(float seconds);
    void TrashScale_2(float seconds);
    void TrashScale_3(float seconds);
    void TrashScale_4(float seconds);
    void TrashScale_5(float seconds);
    void TrashScale_6(float seconds);
    void TrashScale_7(float seconds);
    void TrashZorder_Decrease(float seconds);
    void ThrowTrash_Sound(float seconds);
    void Dustbin_Sound(float seconds);
    void BoltRotate_Sound(float seconds);
    void BoltPut_Sound(float seconds);
    void Spray_Sound(float seconds);
    void PopupOpen_Sound(float seconds);
    void Touchwood_Sound(float seconds);
    void ToolCome_Sound(float seconds);
    void ToolBack_Sound(float seconds);
    void ToolBack_Sound2(float seconds);

    // --- Common nodes -------------------------------------------------------------------------
    // Families are indexed from 1; index 0 is null.
    std::vector<engine::Skeleton*> guestSkeletons;
    Sprite* moreGamesButton = nullptr;
    Sprite* levelButton = nullptr;
    Sprite* nextButton = nullptr;
    Sprite* hintHand = nullptr;
    Sprite* toiletBarFrame = nullptr;
    Sprite* fireBarFrame = nullptr;
    Sprite* iconAdFrame = nullptr;

    // --- Toilet nodes -------------------------------------------------------------------------
    Sprite* toiletRoom = nullptr;
    Sprite* toiletOverlay = nullptr;
    Sprite* toilet = nullptr;
    Sprite* smokeStain = nullptr;
    Sprite* basketBack = nullptr;
    Sprite* dustbinBack = nullptr;
    Sprite* dustbinFront = nullptr;
    Sprites flies;  // fly k: frame 1 at 2k-1, frame 2 at 2k
    Sprites floorDusts;
    Sprites liquidPatches;
    Sprites toiletDusts;
    Sprites sprayMarks;
    Sprites tubItems;
    Sprites pipeCrumbs;
    Particle* roomSmell = nullptr;
    Particle* tubSmell = nullptr;
    Particle* toiletSmell = nullptr;
    Sprite* airSprayFrame = nullptr;
    Sprites toolPanelFrames;  // the second panel's five frames, top to bottom
    Sprite* smellArea = nullptr;
    Sprite* airSprayHitBox = nullptr;
    Sprite* broomHitBox = nullptr;
    Sprite* flushHandle = nullptr;
    Sprites garbage;
    Sprites dirtyDucks;
    Sprites cleanDucks;
    Sprite* basketFront = nullptr;
    std::vector<Sprites> pipePieces;  // piece k, frames 1..4
    Sprites airSprayTool;
    Particle* airSprayMist = nullptr;
    Sprite* airSprayIcon = nullptr;
    Sprite* airSprayLock = nullptr;
    Sprite* airSprayBadge = nullptr;
    Sprites liquidBottleTool;
    Sprite* liquidIcon = nullptr;
    Sprite* liquidLock = nullptr;
    Sprite* liquidBadge = nullptr;
    Sprite* broomTool = nullptr;
    Sprite* broomIcon = nullptr;
    Sprite* broomLock = nullptr;
    Sprite* broomBadge = nullptr;
    Sprite* netFront = nullptr;
    Sprite* netBack = nullptr;
    Sprite* netCatch = nullptr;
    Sprite* netIcon = nullptr;
    Sprite* netLock = nullptr;
    Sprite* netBadge = nullptr;
    Sprites sprayBottleTool;
    Sprite* sprayIcon = nullptr;
    Sprite* sprayLock = nullptr;
    Sprite* sprayBadge = nullptr;
    Sprite* spongeTool = nullptr;
    Particle* spongeBubbles = nullptr;
    Sprite* spongeIcon = nullptr;
    Sprite* spongeLock = nullptr;
    Sprite* spongeBadge = nullptr;
    Sprite* flySprayTool = nullptr;
    Sprite* flySprayIcon = nullptr;
    Sprite* flySprayLock = nullptr;
    Sprite* flySprayBadge = nullptr;
    Sprites foamTool;
    Particle* foamMist = nullptr;
    Sprite* foamIcon = nullptr;
    Sprite* foamLock = nullptr;
    Sprite* foamBadge = nullptr;
    Sprite* brushTool = nullptr;
    Particle* brushBubbles = nullptr;
    Sprite* brushFoam = nullptr;
    Sprite* brushIcon = nullptr;
    Sprite* brushLock = nullptr;
    Sprite* brushBadge = nullptr;
    Particle* sprayMist = nullptr;
    Particle* flySprayMist = nullptr;
    Sprite* flySprayFrame = nullptr;
    Sprites bowlPanelFrames;  // the fourth panel's two frames, foam then brush
    Sprite* netHitBox = nullptr;
    Sprite* spongeHitBox = nullptr;
    Sprite* foamHitBox = nullptr;
    Sprite* brushHitBox = nullptr;
    Sprite* bowlArea = nullptr;
    Sprites foamSpots;
    Sprites duckPlaces;
    // Inside the close-ups: the pipe's smells, the bowl, its dirt, water,
    // waterfalls (centre, left, right) and the three foam sprites.
    std::vector<Particle*> pipeSmells;
    Sprite* bowl = nullptr;
    Sprite* bowlDirt = nullptr;
    Sprite* bowlWater = nullptr;
    std::vector<Particle*> waterfalls;
    Sprites bowlFoams;

    // --- Water-leak nodes ---------------------------------------------------------------------
    Sprite* leakRoom = nullptr;
    Sprites basinTap;
    Sprites soakedTowels;
    Sprites carriedTowels;
    Sprite* drainPipe = nullptr;
    Sprite* valve = nullptr;
    Sprite* tubeTool = nullptr;
    Sprite* tubeIcon = nullptr;
    Sprite* tubeLock = nullptr;
    Sprite* tubeBadge = nullptr;
    Sprite* tapCore = nullptr;
    Sprite* tapCoreTool = nullptr;
    Sprites leakDriverTool;
    Sprite* leakDriverIcon = nullptr;
    Sprite* leakDriverLock = nullptr;
    Sprite* leakDriverBadge = nullptr;
    Sprite* basinWater = nullptr;
    Sprite* bathTap = nullptr;
    Sprite* bathTapCore = nullptr;
    Sprites flowFrames;
    Sprite* risingWater = nullptr;
    Sprite* upperWater = nullptr;
    Sprite* lowerWater = nullptr;
    Sprite* pipeHitBox = nullptr;
    Sprites cracks;
    Sprites patches;
    Sprite* tubeFrame = nullptr;
    Sprite* leakDriverFrame = nullptr;
    Sprite* leakDriverHitBox = nullptr;
    Particle* bathTapLeak = nullptr;
    Particle* bathTapSplash = nullptr;
    Particle* pipeLeak = nullptr;
    Particle* pipeLeakSplash = nullptr;
    Particle* suctionSplash = nullptr;
    Particle* crackJet = nullptr;
    Particle* tapJet = nullptr;

    // --- Fire-room and electric-box nodes -----------------------------------------------------
    Sprite* fireRoomBg = nullptr;
    Sprites broomDusts;
    Sprite* paperDirt = nullptr;
    Sprites stains;
    std::vector<Particle*> fireParticles;
    std::vector<Particle*> putOutParticles;
    std::vector<Particle*> smokeParticles;
    Sprite* boxDimmer = nullptr;
    Sprite* electricBox = nullptr;
    Sprites switchesOn;
    Sprites switchesOff;
    Sprite* dirtyBoard = nullptr;
    Sprite* cleanBoard = nullptr;
    Sprite* coverBoard = nullptr;
    std::vector<Sprites> screws;  // screw k, frames 1..3
    Sprites plugsIn;
    std::vector<Particle*> sparkParticles;
    Sprites plugsOut;
    Sprites firePanelButtons;
    Sprite* fanIcon = nullptr;
    Sprite* fanLock = nullptr;
    Sprite* co2Icon = nullptr;
    Sprite* co2Lock = nullptr;
    Sprite* cleanerIcon = nullptr;
    Sprite* cleanerLock = nullptr;
    Sprite* paperIcon = nullptr;
    Sprite* paperLock = nullptr;
    Sprite* fireBroomIcon = nullptr;
    Sprite* fireBroomLock = nullptr;
    Sprite* boxDriverPanelButton = nullptr;
    Sprite* boxDriverIcon = nullptr;
    Sprite* boxDriverLock = nullptr;
    Sprites fanParts;
    Sprite* fanTick = nullptr;
    Sprite* co2Tool = nullptr;
    Particle* co2Spray = nullptr;
    Sprite* co2Tick = nullptr;
    Sprites cleanerTool;
    Sprite* cleanerTick = nullptr;
    Sprite* paperTool = nullptr;
    Sprite* paperTick = nullptr;
    Sprite* fireBroomTool = nullptr;
    Sprite* fireBroomTick = nullptr;
    Sprites boxDriverTool;
    Sprite* boxDriverTick = nullptr;
    // Invisible hit boxes and tap areas.
    Sprite* fanHitBox = nullptr;
    Sprite* smokeTarget = nullptr;
    Sprites socketTargets;
    Sprites plugHitBoxes;
    Sprite* boardSlotTarget = nullptr;
    Sprite* boxDriverHitBox = nullptr;
    Sprite* boxTapTarget = nullptr;
    Sprite* fireBroomHitBox = nullptr;
    Sprite* paperHitBox = nullptr;
    Sprite* cleanerHitBox = nullptr;
    Sprites fireBoxes;
    Sprite* co2HitBox = nullptr;

    // --- Hidden-object nodes ------------------------------------------------------------------
    Sprite* hiddenRoom = nullptr;
    Sprites hiddenOverlays;
    Sprite* thoughtBubble = nullptr;
    Sprite* helpBubble = nullptr;
    std::vector<Sprites> thinkItems;  // set 1..4, item 1..14
    Sprites hiddenObjects;

    // --- Target markers, in creation order ----------------------------------------------------
    Sprites screwMarkers2;
    Sprites screwMarkers;
    Sprites plugMarkers;
    Sprites switchMarkers;
    Sprites broomDustMarkers;
    Sprites stainMarkers;
    Sprites fireMarkers;
    Sprite* tapDropRing = nullptr;
    Sprite* tapRepairRing = nullptr;
    Sprite* valveMarker = nullptr;
    Sprites crackMarkers;
    Sprite* pipeRepairRing = nullptr;
    Sprite* pipeDropRing = nullptr;
    Sprites towelMarkers;
    Sprites foamMarkers;
    Sprites pipeDirtMarkers;
    Sprites flyMarkers;
    Sprites spongeMarkers;
    Sprites sprayMarkers;
    Sprites netItemMarkers;
    Sprites floorDustMarkers;
    Sprites liquidSpotMarkers;

    // --- Homes, hint points and step counters -------------------------------------------------
    engine::Vec2 toolHome;
    engine::Vec2 toolHome2;
    engine::Vec2 toolHome3;
    engine::Vec2 hintPointA;
    engine::Vec2 hintPointB;
    engine::Vec2 hintPointC;
    /// P1..P4 at indices 1..4; index 0 is unused.
    std::array<int, 5> problemStep{};

    // Item states, indexed from 1: 0 free, 1 held or tapped, 2 done, 3 all done.
    std::array<int, 8> garbageState{};
    std::array<int, 6> pipePieceState{};
    int pipePieceCount = 0;
    std::array<int, 3> liquidSpotState{};
    std::array<int, 3> spraySpotState{};
    std::array<int, 3> flyGroupState{};
    std::array<int, 3> towelState{};
    std::array<int, 3> crackState{};
    unsigned extinguisherLoopId = 0;
    unsigned fireLoopId = 0;
    unsigned cleanerLoopId = 0;
    unsigned paperLoopId = 0;
    unsigned fireBroomLoopId = 0;
    std::array<int, 4> switchOffState{};
    std::array<int, 4> plugOutState{};
    std::array<int, 5> screwOutState{};
    std::array<int, 5> screwInState{};
    std::array<int, 4> plugInState{};
    std::array<int, 4> switchOnState{};
    std::array<int, 15> objectState{};

    engine::Layer* electricBoxCloseUp = nullptr;
    engine::Layer* tapCloseUp = nullptr;
    engine::Layer* pipeRepairCloseUp = nullptr;
    engine::Layer* toiletCloseUp = nullptr;
    engine::Layer* pipeCloseUp = nullptr;

    unsigned broomLoopId = 0;
    unsigned spongeLoopId = 0;
    unsigned foamLoopId = 0;
    unsigned brushLoopId = 0;
    unsigned waterLoopId = 0;
    int foundCount = 0;
    unsigned flyLoopId = 0;
    unsigned fanLoopId = 0;
    unsigned sprayLoopId = 0;
    Particle* burstParticle = nullptr;

    Bar* floorDustBar = nullptr;
    Bar* smellBar = nullptr;
    Bar* smokeBar = nullptr;
    Bar* spongeBar = nullptr;
    Bar* foamBar = nullptr;
    Bar* brushBar = nullptr;
    Bar* co2Bar = nullptr;
    Bar* stainBar = nullptr;
    Bar* paperBar = nullptr;
    Bar* broomBar = nullptr;

    /// Whether each scrub step of the family table (by row) has completed:
    /// the completion fires once, the first time its bar reaches the window.
    std::array<bool, 10> scrubDone{};

    // --- The touch frame's tables (Door_View_touch.cpp and the problem files) -----------------

    /// A node a release row names: a sprite member, the member of a sprite
    /// family, or a particle member.
    struct NodeRef {
        Sprite* Door_View::*sprite = nullptr;
        Sprites Door_View::*family = nullptr;
        int member = 0;
        Particle* Door_View::*particle = nullptr;
    };
    enum class Flight { ShowFlyHide, HideFly, FlyHide, Fly, ShowFly };
    enum class Home { First, Second, Third, Point };
    enum class Ease { BackInOut, Linear };
    /// One node's way home on an early release.
    struct FlyBack {
        NodeRef node;
        Flight flight = Flight::FlyHide;
        Home home = Home::First;
        Ease ease = Ease::BackInOut;
        bool stopFirst = false;  // its running actions stop before it flies
        engine::Vec2 point{};    // the rest point for Home::Point
    };
    /// What a tool let go at its held value does: the counter goes back to
    /// the ready value, the return sound plays, the listed nodes fly home, the
    /// thumbnail shows again after 0.5 s, the loop stops, and the hint restarts
    /// 0.5 s later where the row says so.
    struct ReleaseRule {
        int problem = 0;
        int held = 0;
        std::span<const FlyBack> flights{};
        Sprite* Door_View::*thumbnail = nullptr;
        unsigned Door_View::*loop = nullptr;
        bool hint = false;
        void (Door_View::*extra)() = nullptr;  // more work after the flights, or none
    };
    /// One stage of the release handler, walked in order: a held-value rule,
    /// or a check that runs on every release (item returns, group completions).
    struct ReleaseStage {
        const ReleaseRule* rule = nullptr;
        void (Door_View::*check)() = nullptr;
    };
    /// Every stage of the release handler, problem by problem.
    static const std::span<const ReleaseStage> kToiletRelease;
    static const std::span<const ReleaseStage> kLeakRelease;
    static const std::span<const ReleaseStage> kFireRelease;
    static const std::span<const ReleaseStage> kHiddenRelease;
    /// Runs one release rule when its problem's counter holds the held value;
    /// returns whether it did.
    bool applyReleaseRule(const ReleaseRule& rule);

    /// A tap, drag or completion block. A block with value kAnyValue runs
    /// whatever the counter holds (carried items, completions).
    struct StepBlock {
        int problem = 0;
        int value = 0;
        bool (Door_View::*block)() = nullptr;  // whether it acted
        bool endsEvent = false;                // once it has acted, no further test for this event
    };
    static constexpr int kAnyValue = -1;
    static const std::span<const StepBlock> kToiletBegan;
    static const std::span<const StepBlock> kToiletMoved;
    static const std::span<const StepBlock> kLeakBegan;
    static const std::span<const StepBlock> kLeakMoved;
    static const std::span<const StepBlock> kFireBegan;
    static const std::span<const StepBlock> kFireMoved;
    static const std::span<const StepBlock> kHiddenBegan;
    static const std::span<const StepBlock> kHiddenMoved;

    /// The finger, in the layer's space, as the last touch event left it.
    engine::Vec2 finger;

    // --- Tool-step helpers (Door_View_touch.cpp), shared by the four problems -----------------

    /// The one way a washroom tool or carried item is taken in hand. It is
    /// refused, taking nothing, when the finger is not on `touched`, or when
    /// every part of `job` (item states from index 1) is done (2): in the short
    /// moment a finished job's ready value is current again, a tool taken would
    /// have no part left to work and no release to send it home. Otherwise the
    /// hint hand stops and hides, the press sound plays, and `home` becomes
    /// `toolHome`. A tool taken again soon after an early let-go would still be
    /// flying home (and hide at the end of it), its mist would stay stopped and
    /// its thumbnail or twin would show again beside it, so: every `held` node
    /// (the tool's sprites, its mist or bubbles, its hit box) stops what it
    /// runs, and a stopped particle system starts again; every `standIns`
    /// sprite (the thumbnail, or the twin the carried item stands in for)
    /// hides and its pending show or hide is cancelled; and what the release
    /// left waiting (the hint's restart, a duck's z) is cancelled.
    bool takeUp(const Sprite* touched, std::initializer_list<engine::Node*> held,
                std::initializer_list<Sprite*> standIns, engine::Vec2 home, std::span<const int> job = {});
    /// A tap that does its step: the hint hand stops and hides and `sound` plays
    /// (the press sound when null).
    void acceptTap(const char* sound = nullptr);
    /// A panel tool's pick-up through `takeUp`: the finger is on the icon, the
    /// icon hides, its place becomes `toolHome` and the counter takes `inUse`.
    bool pickUpTool(int problem, int inUse, Sprite* icon, std::initializer_list<engine::Node*> held,
                    std::span<const int> job = {});
    /// Two in-use sprites taking turns every 0.25 s; `blinking` blinks with the second.
    void startInUseBlink(Sprite* first, Sprite* second, engine::Node* blinking = nullptr);
    /// Starts the scrub tool's loop (playing or paused as the family row says).
    void startScrubLoop(const washroom::ScrubFamily& family);
    /// Scrubs each target the hit box overlaps; returns how many it scrubbed.
    int scrub(const washroom::ScrubFamily& family, const Sprite* hitBox, std::span<Sprite* const> targets);
    /// A target at opacity 10 or less is finished: burst, sound and praise,
    /// opacity 11, target and marker parked. Returns whether it was.
    bool finishTarget(Sprite* target, engine::Vec2 sparkle, float scale, Sprite* marker);
    /// Finishes each target of a family (from 1) that is scrubbed away, as
    /// finishTarget, with sparkle k and marker k; `finished` hears of each.
    void finishTargets(const Sprites& targets, std::span<const washroom::PatchSparkle> sparkles, const Sprites& markers,
                       const std::function<void(size_t)>& finished = {});
    /// A scrub job's end: every target (from 1) at opacity 0, their markers
    /// stopped, hidden and parked, and the hit box parked.
    void clearTargets(const Sprites& targets, const Sprites& markers, Sprite* hitBox);
    /// A close-up opened by a tap on `place`: the counter takes `opening`, the
    /// tap is taken, the tool-comes sound plays and the close-up grows in.
    bool openCloseUp(int problem, int opening, const Sprite* place, engine::Layer* closeUp);
    /// Every carried item of a family let go off its target (state 1) is free
    /// again (0): the return sound plays and `sendHome` sends item k home.
    void returnCarried(std::span<int> states, const std::function<void(size_t)>& sendHome);
    /// Carried item k of a family (state 1) follows the finger; null when it is not carried.
    Sprite* carriedToFinger(std::span<const int> states, const Sprites& items, size_t k);
    /// A scrub step's completion (completionReached); the counter takes `inUse` + 1.
    bool scrubCompleted(int problem, int inUse);
    /// The completion window: true once, the first time the bar reaches the
    /// window's lower bound; the bar is then set to 100.
    bool completionReached(const washroom::ScrubFamily& family);
    /// Whether a carried item's box meets its drop target's.
    static bool dropsOn(const Sprite* item, const Sprite* target);
    /// The done badge or tick: after `delay` at the centre at scale 0, it grows
    /// to 1 in 1 s with a back-out ease, then flies onto the lock in 0.5 s with
    /// a back-in ease while shrinking to 0.1, where it stays. The star voice
    /// plays `stars` times 0.5 s into the growth.
    void flyBadge(Sprite* badge, const Sprite* lock, float delay, int stars = 1);
    /// Sets problem `problem`'s counter to `value` after `seconds`.
    void stepLater(int problem, float seconds, int value);
    /// Starts the hint hand in `mode` (GenRightPointer_Method) after `seconds`.
    void hintLater(float seconds, int mode);
    /// Sets hint points A and B now and starts the hint's slide from A to B after `seconds`.
    void slideHintLater(float seconds, engine::Vec2 from, engine::Vec2 to);
    /// Sets hint point C now and starts the hint's jump there after `seconds`.
    void jumpHintLater(float seconds, engine::Vec2 at);
    /// After `seconds`: "success.plist" at the lock (z 50, kept in
    /// `burstParticle`) and the unlock chime.
    void unlockBurst(const Sprite* lock, float seconds);
    /// Moves `node` by `dx` in x over 1 s, after `delay`, with a back-out ease
    /// when `eased`.
    static void slideBy(engine::Node* node, float delay, float dx, bool eased);
    /// Creates a particle burst, shows it and adds it to the layer.
    Particle* burst(const char* plist, engine::Vec2 at, float scaleX, float scaleY, int z);
    /// The sparkle pattern: a burst, "particles_sound.mp3", and the praise 0.25 s later.
    void sparkle(const washroom::SparkleRow& row);

    // --- The water-leak problem (Door_View_leak.cpp): set-up, and its tap, drag and release blocks ---
    /// The room's nodes beyond its picture: taps, water, towels, pipe, particles, ripples.
    void buildLeakRoom();
    /// What the pipe-repair and tap close-ups hold beyond their pictures.
    void buildLeakCloseUps();
    bool closeBasinTap();
    bool pickTowel1();
    bool pickTowel2();
    bool pickTowel(int k);
    bool carryTowel1();
    bool carryTowel2();
    bool carryTowel(int k);
    bool towelsDone();
    void returnTowels();
    bool pickDrainPipe();
    bool dragDrainPipe();
    /// Opens a close-up by tapping its invisible place: the place is parked,
    /// the marker shows after 1 s and the counter moves one on after 1.1 s.
    bool openLeakCloseUp(Sprite* place, engine::Layer* closeUp, Sprite* marker, int opening);
    bool openPipeRepair();
    bool closeValve();
    bool pickTube();
    bool sealCrack();
    bool cracksDone();
    bool openValve();
    bool openTapRepair();
    bool pickTapCore();
    bool placeTapCore();
    bool pickLeakDriver();
    bool tightenTapCore();

    // --- The fire room (Door_View_fire.cpp) and its electric box (Door_View_fire_box.cpp) --------
    /// The room's dust, wall patch, stains, fires and smoke, in set-up order.
    void buildFireRoom();
    /// The dimmer and what the electric box's close-up holds beyond the box.
    void buildFireCloseUp();
    /// The close-up's contents, the extinguisher's spray and the few looks the
    /// node rows cannot give; last in the set-up.
    void finishFireNodes();
    /// A dust puff at the dirty wall patch; repeats every second while the paper is held.
    void DustParticle_Method(float seconds);
    /// The screwdriver's two frames take turns from 0.5 s to 1.25 s, ending on frame 1.
    void ScrewDriver_ShowHide(float seconds);
    bool fanPickUp();
    bool fanScrub();
    bool fanDone();
    bool co2PickUp();
    bool co2Scrub();
    bool co2Done();
    bool cleanerPickUp();
    bool cleanerScrub();
    bool stainsFinished();
    bool cleanerDone();
    bool paperPickUp();
    bool paperScrub();
    bool paperDone();
    bool fireBroomPickUp();
    bool fireBroomScrub();
    bool dustsFinished();
    bool fireBroomDone();
    bool openElectricBox();
    bool switchOff();
    bool pullPlug();
    bool pickBoxDriver();
    bool unscrew();
    bool screwsOut();
    bool coverOff();
    bool swapBoard();
    bool pickCleanBoard();
    bool carryCleanBoard();
    bool pickCoverBoard();
    bool carryCoverBoard();
    bool screwIn();
    bool screwsIn();
    bool pickPlug();
    bool carryPlug1();
    bool carryPlug2();
    bool carryPlug3();
    bool carryPlug(int k);
    bool plugsInDone();
    bool switchOn();
    void switchesOffDone();
    void plugsOutDone();
    void returnPlugs();
    void switchesOnDone();
    void stopDustPuffs();
    /// The latest dust puff; earlier ones stay in the scene.
    Particle* dustParticle = nullptr;

protected:
    Door_View() = default;

private:
    // Set-up.
    void buildNodes(std::span<const washroom::NodeRow> rows);
    void buildMarkers();
    engine::Node* parentOf(const washroom::NodeRow& row);
    // Runs `build`, which adds nodes of problem `problem` to the room; they
    // stay hidden when another problem was drawn.
    template <class Build>
    void buildForProblem(int problem, Build build);
    // Hides what the close-ups of the problems not drawn hold.
    void hideUndrawnCloseUps();
    void startProblem(int problem);
    void openPopUp();

    // Touch frame.
    bool topButtonsTouched();
    static bool runBlocks(Door_View& view, std::span<const StepBlock> blocks);
    void flyBack(const FlyBack& flight);
    engine::Node* nodeOf(const NodeRef& ref);

    /// The garbage pulse of TrashScale_k.
    void pulseGarbage(int k);
    /// The sparkle of GreenSpray_Particle1 and 2, at spray mark `spot`.
    void spraySparkle(int spot);

    // The toilet problem (Door_View_toilet.cpp).
    /// The toilet's room, flies, smells and close-up contents, in set-up order.
    void buildToiletRoom();
    /// What the pipe and toilet close-ups hold beyond their backgrounds.
    void buildToiletCloseUps();
    /// The toilet tools' particles, and the starts the node table cannot say
    /// (anchors, opacities, mirrors, uneven scales).
    void prepareToiletTools();
    /// Moves the net (both sprites, its hit box and, with `withCatch`, the catch)
    /// to the finger. When its hit box meets `target` the net drops there: the
    /// counter takes `value`, `parked` is parked and the drop and shake sounds
    /// play. Returns whether it dropped.
    bool netDrops(bool withCatch, const Sprite* target, int value, Sprite* parked);
    /// The duck job's common drop: the sound, the sparkle and the basket's or place's effects.
    void duckLanded(int duck, bool clean);
    /// Fly k falls dead: its flight and blink stop, frame 1 flips, drops and fades.
    void flyGone(int fly, const char* sound);

    // The hidden-object problem (Door_View_hidden.cpp).
    /// The five guests, hidden, each with its own animation and six parts faded out.
    void buildGuests();
    /// The room's overlays, the two bubbles, the four sets of bubble items and the fourteen objects.
    void buildHiddenRoom();

    bool m_leaving = false;
};
