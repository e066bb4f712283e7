// The guest room's tables: the seventeen panel tools and their five groups, the
// unlock chain's waits, the group exits, the drop zones of the garbage and the
// clothes, the loose objects' pick and let-go rule, and the hint tables.
// Positions are points on the 1024x768 canvas, times seconds.
//
// Node markers the phases keep: a panel slot's opacity is 255 until its tool is
// finished, 254 after; a garbage piece or cloth has tag 0 in the room, 1 in the
// hand, 10 once dropped; the dustbin's and the basket's tag is 1 while their
// drop runs, 2 after; a grown flower has opacity 254; a work spot with rotation
// 0 is still to be worked.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/widgets/Layout.h"

namespace guest_room {

using engine::Vec2;
using RC = RoomCleaning;

inline constexpr int kToolCount = 17;

enum class Side { Left, Right };

struct Tool {
    const char* thumb;
    Side side;
    Vec2 slot;
    bool open;  // open from the set-up on: the first tool of its group
};

/// Tools by number, from 1 (entry 0 is unused).
inline constexpr Tool kTools[kToolCount + 1] = {
    {},
    {"KZMU_sponge_thume.png", Side::Left, {73, 482}, true},
    {"KZMU_spray_thume.png", Side::Left, {73, 346}, false},
    {"KZMU_wall_spong_thume.png", Side::Left, {73, 210}, false},
    {"KZMU_dust_clenar_thume.png", Side::Left, {73, 72}, false},
    {"KZMU_spray_thume.png", Side::Left, {73, 482}, true},
    {"KZMU_glass_clener_thume.png", Side::Left, {73, 346}, false},
    {"KZMU_water_broom_thume.png", Side::Left, {73, 210}, false},
    {"KZMU_dust_broom_thume.png", Side::Left, {73, 72}, false},
    {"KZMU_drill_machin_thume.png", Side::Right, {949, 576}, true},
    {"KZMU_back_hook.png", Side::Right, {949, 453}, false},
    {"KZMU_screw_thume.png", Side::Right, {949, 330}, false},
    {"KZMU_screwdriwer_thume.png", Side::Right, {949, 206}, false},
    {"KZMU_sponge_thume.png", Side::Right, {949, 453}, true},
    {"KZMU_dust_clin_towel_thume.png", Side::Right, {949, 330}, false},
    {"KZMU_bottle_thume.png", Side::Left, {73, 482}, true},
    {"KZMU_towel_thume.png", Side::Left, {73, 346}, false},
    {"KZMU_room_fresner_thume.png", Side::Left, {73, 210}, false},
};

/// How far a parked node stands from its place, and the slide that brings it in.
inline constexpr float kParkOffset = 500;
inline constexpr float kSlideSeconds = 1;
inline constexpr float kPanelRepeatSeconds = 0.2f;

/// Whether slot `n` sits on the right: slots 9 to 14.
constexpr bool isRightSlot(int n) { return n > 8 && n <= 14; }
/// Whether tool `n` is the last of its group.
constexpr bool endsGroup(int n) { return n == 4 || n == 8 || n == 12 || n == 14 || n == 17; }

/// One tool group: its first and last tool and the counter its callers write
/// before scheduling ToolCome or ToolOut.
struct Group {
    int first;
    int last;
    int counter;
};
inline constexpr Group kGroups[] = {{1, 4, 0}, {5, 8, 4}, {9, 12, 8}, {13, 14, 12}, {15, 17, 14}};

/// The wait before a finished tool's tick shows and the next tool unlocks, by
/// tool number; 0 for the last tool of a group (no unlock follows it).
inline constexpr float kUnlockWait[kToolCount + 1] = {0,     1.5f, 3.5f, 1.5f, 0,    3.5f, 1.5f, 1.5f, 0,
                                                      2.96f, 2.0f, 2.0f, 0,    1.5f, 0,    2.0f, 2.0f, 0};

// ToolCome at a group's last slot: the arrow a second later, the lock opens after 1.3 s.
inline constexpr float kArrowAfterGroup = 1;
inline constexpr float kOpenAfterGroup = 1.3f;
inline constexpr float kUnlockHideAfter = 0.5f;

// What follows each group's exit (ToolOut at the group's last slot).
inline constexpr float kDustbinCallAfter = 0.5f;
inline constexpr float kDustbinReminder = 4;
inline constexpr float kOpenAfterGroup1 = 1;
inline constexpr float kOpenAfterGroup2 = 1;
inline constexpr float kOpenAfterGroup3 = 0.1f;
inline constexpr float kOpenAfterGroup4 = 1.4f;
inline constexpr float kFlowersAfter = 1;

// The guest's mood.
inline constexpr float kHappySeconds = 1.5f;

// The flowers.
inline constexpr int kFlowerCount = 30;
inline constexpr int kPlacedFlowers = 11;
inline constexpr int kFlowersToGrow = 8;
/// Only the first twenty flowers can carry the tapping hint.
inline constexpr size_t kFlowersWithHint = 20;
inline constexpr float kFlowerGrowSeconds = 0.2f;

// The end.
inline constexpr Vec2 kConfettiPoint{384, 1024};
inline constexpr float kConfettiSeconds = 3;
inline constexpr Vec2 kNextButtonAtEnd{756, 693};

// The hand-over from the washing machine.
inline constexpr int kHandOverPending = 1;
inline constexpr int kHandOverTaken = 2;
inline constexpr float kHandOverHint = 0.5f;

// The progress bar.
inline constexpr float kBarInX = 979;
inline constexpr float kBarOutX = 1200;
inline constexpr float kBarSlideSeconds = 0.2f;

// The drawer panel.
inline constexpr float kOpenAfterPanel = 1;

// --- The drops --------------------------------------------------------------------------
struct DropZone {
    engine::Rect zone;  // lower-left corner, width and height
    Vec2 landing;       // where the piece is put at the hit
    float liftY;        // it first rises to here
    int zAfterLift;
};
inline constexpr DropZone kGarbageDrop{{946, 151, 130, 40}, {945, 152}, 332, 3};
inline constexpr DropZone kClothDrop{{883, 122, 130, 40}, {883, 122}, 302, 1};
inline constexpr Vec2 kGarbageFinal{945, 145};
inline constexpr int kGarbagePieces = 10;
inline constexpr int kClothes = 4;
inline constexpr float kLiftSeconds = 0.2f;
inline constexpr float kFallSeconds = 0.5f;
inline constexpr float kFallTurn = 720;
inline constexpr float kDropBurstDelay = 0.7f;
inline constexpr float kOpenAfterDrop = 0.5f;

/// The squash of the dustbin and the basket: six scale steps (x, y) of 0.1 s.
inline constexpr Vec2 kSquash[] = {{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.1f, 0.9f}, {0.9f, 1}, {1, 1}};
inline constexpr float kSquashStepSeconds = 0.1f;

// After the last drop: the dustbin and the basket leave to the right.
inline constexpr float kDustbinLeavesAfter = 1.5f;
inline constexpr float kPanelEntryAfter = 2.8f;
inline constexpr float kHappyAfterLastDrop = 1;
inline constexpr float kBasketLeavesAfter = 1;
inline constexpr float kWashPushAfter = 2.3f;

// Marker tags.
inline constexpr int kInRoom = 0;
inline constexpr int kInHand = 1;
inline constexpr int kDropped = 10;
inline constexpr int kDropRuns = 1;
inline constexpr int kDropDone = 2;
inline constexpr int kFinished = 254;
inline constexpr int kReady = 255;
/// A panel slot's tag once its tool is done, or between two uses of the drill,
/// the screws or the screwdriver.
inline constexpr int kToolDone = 2;

/// A loose object that the finger carries to a drop test: which node's tag says
/// its phase runs, its family and size, how far above the finger it rides, the
/// arrow shown while it is carried, and what a let-go short of the target does.
struct LooseKind {
    engine::Sprite* RC::*marker;
    std::vector<engine::Sprite*> RC::*family;
    int count;
    float rideAbove;
    int carryArrow;
    void (RC::*dropTest)();
    // The let-go rule.
    int hintAfterReturn;  // OneWayHand type once it is home
    int zAtHome;          // local z once it is home
    bool hidesArrow;      // HideArrow2(1) at the let-go
    bool remindsAgain;    // DustbinParticle 4 s later
    bool liftsAtPick;     // the pick stops it, sets scale 1 and raises it, and shows the carry arrow
};
inline constexpr int kCarriedZ = 10;
inline constexpr float kReturnSeconds = 0.5f;

inline constexpr int kDrawerThings = 5;

// clang-format off
inline constexpr LooseKind kGarbage{&RC::dustbin, &RC::garbage, kGarbagePieces, 100, 5, &RC::Tool1_Action, 1, 1,
                                    false, true, true};
inline constexpr LooseKind kClothing{&RC::basket, &RC::cloth, kClothes, 50, 13, &RC::Tool2_Action, 8, 1, true, false,
                                     true};
// The drawer's room objects go onto their own shadows on the drawer panel; they
// are picked as they lie and only rise above the room once carried.
inline constexpr LooseKind kDrawerThing{&RC::drawerPanel, &RC::drawerObject, kDrawerThings, 60, 0,
                                        &RC::drawerDropTest, 2, 0, false, false, false};
// clang-format on
/// The loose kinds, in the order the handlers try them.
inline constexpr const LooseKind* kLooseKinds[] = {&kGarbage, &kDrawerThing, &kClothing};

// --- The tools' work ---------------------------------------------------------------------
/// What a tool drags along or leaves in the room: its particle companion, which
/// the finishing flourish and an early let-go park out of sight.
enum class Companion { None, Bubbles, Dust, Water, Mist };
inline constexpr Vec2 kCompanionParked{2000, 2000};

/// How tool i is taken up: the picture in the hand, the hint it shows, whether
/// the progress bar comes in, and the companion an early let-go parks.
struct ToolPick {
    const char* held;
    int arrowHint;  // ArrowHand type
    bool bar;
    Companion companion;
};
// clang-format off
inline constexpr ToolPick kToolPicks[kToolCount + 1] = {
    {},
    {"KZMU_sponge.png", 2, true, Companion::Bubbles},
    {"KZMU_spray_1.png", 3, false, Companion::None},
    {"KZMU_wall_spong.png", 3, true, Companion::None},
    {"KZMU_dust_clenar_anim_1.png", 4, true, Companion::Dust},
    {"KZMU_spray_1.png", 6, false, Companion::None},
    {"KZMU_glass_clener1.png", 6, true, Companion::None},
    {"KZMU_water_broom.png", 7, true, Companion::Water},
    {"KZMU_dust_broom.png", 8, true, Companion::Dust},
    {"KZMU_drill_machin.png", 9, false, Companion::None},
    {"KZMU_back_hook.png", 10, false, Companion::None},
    {"KZMU_screw_anim_1.png", 11, false, Companion::None},
    {"KZMU_screwdriwer.png", 12, false, Companion::None},
    {"KZMU_sponge.png", 14, true, Companion::Bubbles},
    {"KZMU_dust_clin_towel.png", 15, true, Companion::None},
    {"KZMU_bottle.png", 16, false, Companion::None},
    {"KZMU_towel.png", 17, false, Companion::None},
    {"KZMU_room_fresner_1.png", 18, true, Companion::Mist},
};
// clang-format on
inline constexpr const char* kDustCleanerFrames[] = {"KZMU_dust_clenar_anim_1.png", "KZMU_dust_clenar_anim_2.png"};
inline constexpr const char* kSprayFrames[] = {"KZMU_spray_1.png", "KZMU_spray_2.png"};
inline constexpr const char* kScrewFrames[] = {"KZMU_screw_anim_1.png", "KZMU_screw_anim_2.png",
                                               "KZMU_screw_anim_3.png"};
inline constexpr float kToolFrameSeconds = 0.2f;
/// The action tag of the dust cleaner's endless frame animation in the hand,
/// so that a let-go can stop it before a re-pick starts another.
inline constexpr int kToolFramesTag = 41;
inline constexpr float kScrewFrameSeconds = 0.31f;
inline constexpr Vec2 kGlassSprayAt{422, 484};

/// What a companion does each time a tool's rub-sound guard starts.
enum class GuardStart { Nothing, Resume, Restart, RestartAndShow };

/// A rubbing tool: where the tool rides on the finger, its companion, which
/// box touches the dirt, the dirt it rubs (a family, or one sprite that
/// finishes the tool when clean), the rub sound and its guard, how fast the
/// dirt goes and the bar fills, and the hint after each clean spot.
struct RubTool {
    int tool;
    std::vector<engine::Sprite*> RC::*spots;  // or null
    engine::Sprite* RC::*spot;                // the one spot, or null
    Vec2 heldOffset;
    int heldZ;  // -1 keeps the tool's z
    Vec2 companionOffset;
    int companionZ;  // -1 keeps the companion's z
    bool hotSpotContact;
    Vec2 hotSpotOffset;
    const char* sound;
    float guardSeconds;
    bool guardOnTool;  // the guard delay runs on the tool itself, not on the room
    GuardStart guardStart;
    int step;
    double increment;
    int hintAfterSpot;  // ArrowHand type, 0 for none
};
// clang-format off
inline constexpr RubTool kRubTools[] = {
    {1, &RC::spongeDirt, nullptr, {0, 100}, -1, {0, 100}, -1, false, {}, "rubbing_soap.mp3", 4.68f, false,
     GuardStart::Nothing, 1, 0.2222222222, 2},
    {3, nullptr, &RC::wallStain, {0, 100}, -1, {}, -1, false, {}, "towel_use.mp3", 2.77f, true,
     GuardStart::Nothing, 1, 0.4444444444, 0},
    {4, &RC::dustCleanerDirt, nullptr, {0, 100}, -1, {0, 0}, -1, true, {0, 100}, "mechanical.mp3", 1.01f, false,
     GuardStart::Resume, 2, 0.2222222222, 4},
    {6, nullptr, &RC::glassDirt, {0, 100}, -1, {}, -1, false, {}, "wipe_window_rub_2.mp3", 0.44f, false,
     GuardStart::Nothing, 1, 0.4444444444, 0},
    {7, &RC::waterBroomDirt, nullptr, {0, -50}, -1, {0, -190}, -1, false, {}, "Water_Mob.mp3", 0.72f, false,
     GuardStart::RestartAndShow, 1, 0.14814814813333335, 7},
    {8, &RC::dustBroomDirt, nullptr, {0, -50}, -1, {0, -190}, -1, false, {}, "Vimor_broom1.mp3", 0.84f, false,
     GuardStart::Restart, 2, 0.2222222222, 8},
    {13, &RC::fridgeDirt, nullptr, {0, 100}, 8, {0, 60}, 7, false, {}, "rubbing_soap.mp3", 4.68f, false,
     GuardStart::Nothing, 2, 0.17777777776, 0},
    {14, &RC::towelDirt, nullptr, {0, 100}, 8, {}, -1, false, {}, "towel_use.mp3", 2.77f, false,
     GuardStart::Nothing, 2, 0.14814814813333335, 0},
};
// clang-format on
/// Dirt at or above this opacity still rubs away; below it the next contact cleans the spot.
inline constexpr int kDirtLeft = 30;

/// The finishing flourish of the rubbing tools and the freshener: how long the
/// tool takes home, and when "character give star.mp3" plays (after the small
/// tick, or at the end of the big tick's flight).
struct Flourish {
    float home;
    bool starAfterTick;
    bool starAfterFlight;
};
// clang-format off
inline constexpr Flourish kFlourishes[kToolCount + 1] = {
    {0, false, false},
    {0.5f, false, false}, {0, false, false}, {0.5f, false, false}, {1.0f, true, false},   // 1-4
    {0, false, false}, {0.5f, false, false}, {0.5f, false, false}, {0.5f, true, false},   // 5-8
    {0, false, false}, {0, false, false}, {0, false, false}, {0, false, false},           // 9-12: their own ends
    {0.5f, false, false}, {0.5f, true, false},                                            // 13-14
    {0, false, false}, {0, false, false}, {0.5f, false, true},                            // 15-17
};
// clang-format on
inline constexpr float kSmallTickAfter = 1.5f;
inline constexpr float kHappyAfterTool = 0.5f;
inline constexpr float kGroupOutAfter = 2.0f;
/// The lock opens this long after the next tool's unlock.
inline constexpr float kOpenAfterUnlock = 0.6f;
inline constexpr float kTickGrowSeconds = 0.5f;
inline constexpr float kTickFlightSeconds = 1.0f;
inline constexpr float kTickSmallScale = 0.15f;

// The sprays (tools 2 and 5): they work at the first contact.
struct Spray {
    int tool;
    engine::Sprite* RC::*target;
    Vec2 restsAt;
    const char* tickSound;
};
inline constexpr Spray kSprays[] = {{2, &RC::wallStain, {884, 483}, "starTouch 3.mp3"},
                                    {5, &RC::glassDirt, {442, 418}, "magic_wand_success.mp3"}};
inline constexpr float kSpraySeconds = 2.0f;
inline constexpr float kSprayBackAfter = 2.5f;
inline constexpr float kSprayTickAfter = 3.5f;
inline constexpr float kSprayBurstAfter = 2.3f;
inline constexpr float kSprayUnlockAfter = 3.5f;
inline constexpr float kSprayHappyAfter = 2.5f;

// The curtain tools (9 to 12) and the two things set down (15 and 16).
inline constexpr Vec2 kDrillRests[] = {{}, {225, 722}, {221, 680}};
inline constexpr float kDrillSeconds = 1.46f;
inline constexpr float kDrillAgainAfter = 1.96f;
inline constexpr float kDrillBurstAfter = 1.76f;
inline constexpr float kDrillUnlockAfter = 2.96f;
inline constexpr float kDrillHappyAfter = 1.9f;
inline constexpr Vec2 kScrewdriverRests[] = {{}, {265, 744}, {265, 698}};
inline constexpr float kScrewTurnSeconds = 0.94f;
inline constexpr float kScrewdriverBackAfter = 1.44f;
inline constexpr float kScrewdriverTickAfter = 2.44f;
inline constexpr float kScrewdriverGroupOutAfter = 3.5f;
inline constexpr float kPlaceSeconds = 0.5f;
inline constexpr float kPlacedUnlockAfter = 2.0f;
inline constexpr float kPlacedHappyAfter = 1.0f;
inline constexpr float kJumpHeight = 50;
inline constexpr float kScrewJumpHeight = 20;
inline constexpr float kToolBackSeconds = 0.5f;

// The freshener (tool 17): one point a move over the room, up to a full bar.
inline constexpr float kFreshenerFull = 99;

// --- Object drags --------------------------------------------------------------------------
inline constexpr float kLandSeconds = 0.5f;
inline constexpr float kLandTurn = 720;
inline constexpr float kPanelLeavesAfter = 1.5f;
inline constexpr Vec2 kDrawerCover{591, 421};
inline constexpr float kCoverHintDelay = 3.0f;
inline constexpr float kCoverHintScale = 0.7f;
inline constexpr float kDrawerOpenAfterLast = 0.7f;
inline constexpr float kDrawerHappyAfterLast = 0.1f;
inline constexpr float kZoomClosesAfter = 1.5f;
inline constexpr float kGroup2After = 2.5f;
inline constexpr float kGroup2HappyAfter = 2.0f;
inline constexpr float kZoomObjectSmall = 0.3f;
inline constexpr float kPillowRidesAbove = 0;
inline constexpr float kPillowBox = 3;
inline constexpr float kPillowOpenAfter = 0.7f;

// --- Hints --------------------------------------------------------------------------------
inline constexpr int kForever = -1;

/// A tap hint at a fixed point.
struct TapHint {
    int type;
    Vec2 at;
    float delay;
};
inline constexpr TapHint kTapHints[] = {
    {4, {345, 606}, 0},    {5, {255, 608}, 0.6f},  {6, {741, 648}, 0.5f},  {7, {229, 661}, 0.5f},
    {9, {617, 332}, 0.5f}, {10, {617, 332}, 0.5f}, {11, {954, 324}, 2.4f}, {12, {911, 322}, 2.4f},
};
inline constexpr Vec2 kDustbinOpening{946, 151};
inline constexpr float kGarbageHintDelay = 0.5f;
inline constexpr Vec2 kBasketOpening{875, 151};

/// Which spots an arrow hint marks.
enum class Which { First, Each, It, Fixed };
/// The test a spot must pass to get an arrow.
enum class Test { None, Opacity255, Opacity254, Rotation0 };

struct ArrowHint {
    int type;
    std::vector<engine::Sprite*> RC::*family;  // or null
    engine::Sprite* RC::*sprite;               // or null
    Which which;
    Test test;
    Vec2 offset;  // from the target's position; the point itself for Fixed
    float delay;
    float scale;
    int member = 0;  // the family member an It row marks
};
// clang-format off
inline constexpr ArrowHint kArrowHints[] = {
    {1, &RC::toolSlot, nullptr, Which::First, Test::Opacity255, {0, 110}, 0.2f, 1},
    {2, &RC::spongeDirt, nullptr, Which::First, Test::Rotation0, {0, 110}, 0.2f, 1},
    {3, nullptr, &RC::wallStain, Which::It, Test::Opacity255, {0, 110}, 0.2f, 1},
    {4, &RC::dustCleanerDirt, nullptr, Which::First, Test::Rotation0, {0, 60}, 0, 0.5f},
    {5, nullptr, nullptr, Which::Fixed, Test::None, {946, 200}, 0, 0.5f},
    {6, nullptr, &RC::glassDirt, Which::It, Test::None, {0, 0}, 0, 0.5f},
    {7, &RC::waterBroomDirt, nullptr, Which::Each, Test::Rotation0, {0, 60}, 0, 0.5f},
    {8, &RC::dustBroomDirt, nullptr, Which::Each, Test::Rotation0, {0, 60}, 0, 0.5f},
    {9, &RC::drillHole, nullptr, Which::First, Test::Rotation0, {0, 30}, 0, 0.5f},
    {10, nullptr, &RC::topHook, Which::It, Test::None, {0, 30}, 0, 0.5f},
    {11, &RC::screw, nullptr, Which::First, Test::Opacity255, {0, 40}, 0, 0.5f},
    {12, &RC::screw, nullptr, Which::First, Test::Opacity254, {0, 40}, 0, 0.5f},
    {13, nullptr, nullptr, Which::Fixed, Test::None, {883, 152}, 0, 0.5f},
    {14, &RC::fridgeDirt, nullptr, Which::Each, Test::Rotation0, {0, 110}, 0.2f, 0.6f},
    {15, &RC::towelDirt, nullptr, Which::Each, Test::Rotation0, {0, 110}, 0.2f, 0.6f},
    {16, nullptr, &RC::bottle, Which::It, Test::None, {0, 40}, 0, 0.5f},
    {17, nullptr, &RC::towel, Which::It, Test::None, {0, 40}, 0, 0.5f},
    {18, nullptr, nullptr, Which::Fixed, Test::None, {644, 541}, 0, 0.5f},
    {19, &RC::pillow, nullptr, Which::It, Test::None, {0, 0}, 0, 0.5f, 2},
};
// clang-format on

}  // namespace guest_room
