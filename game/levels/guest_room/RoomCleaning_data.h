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

/// The squash of the dustbin and the basket: six scale steps of 0.1 s.
struct ScaleStep {
    float x;
    float y;
};
inline constexpr ScaleStep kSquash[] = {{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.1f, 0.9f}, {0.9f, 1}, {1, 1}};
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
};
inline constexpr int kCarriedZ = 10;
inline constexpr float kReturnSeconds = 0.5f;

inline constexpr LooseKind kGarbage{&RC::dustbin, &RC::garbage, kGarbagePieces, 100, 5, &RC::Tool1_Action, 1, 1,
                                    false,        true};
inline constexpr LooseKind kClothing{&RC::basket, &RC::cloth, kClothes, 50, 13, &RC::Tool2_Action, 8, 1, true, false};
/// The loose kinds, in the order the handlers try them.
inline constexpr const LooseKind* kLooseKinds[] = {&kGarbage, &kClothing};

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
