// Room repair's tables: the kinds of step values and the waits of the transit
// values, the hint table, the tool flights in and out, and the points, legs and
// timings that the jobs' automatic runs loop over. Positions are design points.
#pragma once

#include <array>
#include <climits>
#include <span>

#include "engine/core/Math.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/widgets/Layout.h"

namespace room_repair {

using engine::Vec2;
using RCF = RoomCleaningFixing;

// --- Step values --------------------------------------------------------------------------
// Waiting: a tap or pick-up is taken. In use: a tool is dragged and judged, and
// let go it goes home. Transit: nothing acts until a delayed callback moves on.
enum class StepKind { None, Waiting, InUse, Transit };

// Lists the step values of one job by kind. The spans point at the arrays below, which have static
// storage, so the views stay valid for the whole run. A value belongs in one list of one job.
struct JobSteps {
    int job;
    int first;
    int last;
    std::span<const int> waiting;
    std::span<const int> inUse;
    std::span<const int> transit;
};

inline constexpr int kWaiting1[] = {0};
inline constexpr int kInUse1[] = {1};
inline constexpr int kWaiting2[] = {2};
inline constexpr int kInUse2[] = {3};
inline constexpr int kWaiting3[] = {4, 5, 7, 9, 11, 13, 15};
inline constexpr int kInUse3[] = {6, 8, 10, 12, 14};
inline constexpr int kTransit3[] = {16};
inline constexpr int kWaiting4[] = {17, 18, 20, 23};
inline constexpr int kInUse4[] = {21, 24};
inline constexpr int kTransit4[] = {19, 22, 25};
inline constexpr int kWaiting5[] = {26, 27, 29, 31, 33};
inline constexpr int kInUse5[] = {30, 34};
// 1000 lies outside the 26 to 34 range of job 5. It is still recognised because stepKind searches
// the lists and does not compare against first and last.
inline constexpr int kTransit5[] = {28, 32, 1000};
inline constexpr int kWaiting6[] = {35, 36};
inline constexpr int kInUse6[] = {37};
inline constexpr int kTransit6[] = {38};
inline constexpr int kWaiting7[] = {39, 40, 41, 43, 45, 47};
inline constexpr int kInUse7[] = {42, 44, 46};
inline constexpr int kWaiting8[] = {48, 49, 52, 54, 56, 57, 59, 61, 64};
inline constexpr int kInUse8[] = {50, 53, 55, 58, 60, 62, 65};
inline constexpr int kTransit8[] = {51, 63, 66};

// The ranges follow each other without a gap from 0 to 66, and each of those values stands in
// exactly one list. A new step value needs an entry in a list here, or stepKind reports None for
// it.
inline constexpr JobSteps kJobSteps[] = {
    {1, 0, 1, kWaiting1, kInUse1, {}},          {2, 2, 3, kWaiting2, kInUse2, {}},
    {3, 4, 16, kWaiting3, kInUse3, kTransit3},  {4, 17, 25, kWaiting4, kInUse4, kTransit4},
    {5, 26, 34, kWaiting5, kInUse5, kTransit5}, {6, 35, 38, kWaiting6, kInUse6, kTransit6},
    {7, 39, 47, kWaiting7, kInUse7, {}},        {8, 48, 66, kWaiting8, kInUse8, kTransit8},
};

/// The kind of a step value by the table above (None for values no job uses).
constexpr StepKind stepKind(int value) {
    // A plain search through each job's lists. No value is listed twice, so the order of the three
    // loops does not affect the result. For example, 21 is found in kInUse4 and gives InUse, 19 is
    // found in kTransit4 and gives Transit, and 67 falls through to None.
    for (const JobSteps& job : kJobSteps) {
        for (int v : job.waiting) {
            if (v == value) return StepKind::Waiting;
        }
        for (int v : job.inUse) {
            if (v == value) return StepKind::InUse;
        }
        for (int v : job.transit) {
            if (v == value) return StepKind::Transit;
        }
    }
    return StepKind::None;
}

/// A transit value that a delayed callback turns back into a waiting value.
struct TransitReturn {
    int transit;
    int waiting;
    float seconds;
};

// After a bee is tapped away, for example, 19 goes back to 18 after half a second, ready for the
// next bee. The row for 1000 leads to 34, which is listed as in use and not as waiting. Transit
// value 66 has no row, so this table does not bring it back.
inline constexpr TransitReturn kTransitReturns[] = {
    {16, 15, 0.5f}, {19, 18, 0.5f}, {22, 20, 0.8f}, {25, 23, 0.8f}, {28, 27, 0.4f},
    {32, 31, 0.4f}, {38, 36, 0.4f}, {51, 49, 1.0f}, {63, 61, 0.5f}, {1000, 34, 0.2f},
};

// --- Hints ----------------------------------------------------------------------------------
enum class HintKind { None, Drag, Tap };

// An empty entry gets kind None because None is the first enumerator, and OneWayHand then shows
// nothing. For a tap hint the second point is left at its default and is not read.
struct Hint {
    HintKind kind;
    Vec2 from;  // the tap point for a tap hint
    Vec2 to{};
};

// Passed for drag and tap hints alike, so the hand has the same tilt in both.
inline constexpr int kHintRotation = -70;
inline constexpr float kDragHintDelay = 1.0f;
inline constexpr float kTapHintDelay = 0.9f;

// Indexed by hint number 1..34; 0, 24 and 32 are empty. Entry 10 ends 15 below
// (866,222) after the design mapping.
inline constexpr Hint kHints[35] = {
    {},
    {HintKind::Drag, {951, 60}, {96, 166}},
    {HintKind::Drag, {939, 271}, {823, 56}},
    {HintKind::Tap, {56, 577}, {}},
    {HintKind::Drag, {381, 93}, {120, 220}},
    {HintKind::Drag, {384, 99}, {124, 226}},
    {HintKind::Drag, {110, 241}, {343, 511}},
    {HintKind::Drag, {114, 116}, {580, 427}},
    {HintKind::Drag, {107, 126}, {573, 428}},
    {HintKind::Tap, {149, 217}, {}},
    {HintKind::Drag, {490, 330}, {866, 207}},
    {HintKind::Drag, {854, 192}, {385, 294}},
    {HintKind::Tap, {70, 336}, {}},
    {HintKind::Tap, {576, 466}, {}},
    {HintKind::Drag, {791, 174}, {640, 440}},
    {HintKind::Tap, {365, 410}, {}},
    {HintKind::Drag, {800, 127}, {512, 157}},
    {HintKind::Tap, {241, 517}, {}},
    {HintKind::Drag, {886, 524}, {491, 463}},
    {HintKind::Tap, {477, 465}, {}},
    {HintKind::Tap, {493, 445}, {}},
    {HintKind::Drag, {484, 459}, {797, 222}},
    {HintKind::Drag, {794, 135}, {464, 400}},
    {HintKind::Tap, {738, 391}, {}},
    {},
    {HintKind::Drag, {547, 386}, {813, 220}},
    {HintKind::Drag, {500, 379}, {813, 220}},
    {HintKind::Drag, {795, 129}, {272, 399}},
    {HintKind::Tap, {348, 380}, {}},
    {HintKind::Drag, {827, 117}, {255, 213}},
    {HintKind::Drag, {790, 171}, {730, 511}},
    {HintKind::Drag, {813, 200}, {506, 366}},
    {},
    {HintKind::Tap, {528, 247}, {}},
    {HintKind::Drag, {255, 175}, {505, 453}},
};

// --- Tool flights ---------------------------------------------------------------------------
inline constexpr int kKeepZ = INT_MIN;

/// One sprite (or particle system) of a flight: where it goes, after what wait,
/// and the local z order it gets first.
struct FlightMove {
    // A pointer to member lets a constant table name a field of the scene before any scene exists;
    // flightNode looks up the actual node when the flight starts. If both pointers are null the
    // entry is an unused array slot and is skipped.
    engine::Sprite* RCF::*sprite = nullptr;
    engine::ParticleSystem* RCF::*system = nullptr;
    Vec2 to{};
    // Read by ToolCome; ToolOut starts its moves at once and looks at neither this nor zFirst.
    float delay = 0;
    // INT_MIN stands for leaving the order alone, so that zero and negative orders remain usable
    // as real values.
    int zFirst = kKeepZ;
};

// One arrival, found by its number n and not by its place in the table. Up to three nodes fly
// together, and unused slots stay null.
struct ToolComeRow {
    int n;
    std::array<FlightMove, 3> moves;
    int hint;
    // Row 10 uses this: the dustbin arrives with hint 25 when step is 49, and with hint 21
    // otherwise.
    int hintAt49;  // the hint when `step` is 49 at the call; 0: the same hint
    // Seconds from the call until touch_manage runs, which has to outlast the slowest flight. Most
    // of the rows use 1.1 for a flight of 1.0; row 2 uses 1.6 because the detergent starts 0.5 s
    // late and lands at 1.5.
    float unlock;
};

inline constexpr float kComeSeconds = 1.0f;
inline constexpr float kComeHintDelay = 0.7f;

// The z orders 5 and 7 in row 10 put the back of the dustbin behind its front and leave 6 free
// between them, which is the front's order minus one.
inline constexpr ToolComeRow kToolCome[] = {
    {1, {{{&RCF::wiper, nullptr, {945, 272}}}}, 2, 0, 1.1f},
    {2,
     {{{&RCF::bucket, nullptr, {125, 106}},
       {&RCF::bucketFront, nullptr, {125, 106}},
       {&RCF::detergent, nullptr, {383, 98}, 0.5f}}},
     4,
     0,
     1.6f},
    {3, {{{&RCF::sponge, nullptr, {383, 98}}}}, 5, 0, 1.1f},
    {4, {{{&RCF::spray, nullptr, {109, 142}}}}, 7, 0, 1.1f},
    {5, {{{&RCF::napkin, nullptr, {109, 142}}}}, 8, 0, 1.1f},
    {6, {{{&RCF::dustbinBack, nullptr, {850, 176}}, {&RCF::dustbinFront, nullptr, {850, 176}}}}, 10, 0, 1.1f},
    {7, {{{&RCF::emptyBasket, nullptr, {850, 176}}}}, 11, 0, 1.1f},
    {8, {{{&RCF::thread, nullptr, {844, 183}}, {&RCF::needle, nullptr, {844, 183}}}}, 14, 0, 1.1f},
    {9, {{{&RCF::vacuumThumb, nullptr, {813, 130}}, {&RCF::vacuum, nullptr, {813, 130}}}}, 16, 0, 1.1f},
    {10,
     {{{&RCF::dustbinBack, nullptr, {850, 176}, 0, 5}, {&RCF::dustbinFront, nullptr, {850, 176}, 0, 7}}},
     21,
     25,
     1.1f},
    {11, {{{&RCF::lampThumb, nullptr, {793, 140}}, {&RCF::roomLamp, nullptr, {793, 140}}}}, 22, 0, 1.1f},
    {12, {{{&RCF::materialThumb, nullptr, {800, 141}}, {&RCF::material, nullptr, {800, 141}}}}, 27, 0, 1.1f},
    {13, {{{&RCF::scissorsThumb, nullptr, {828, 122}}, {&RCF::scissors, nullptr, {830, 132}}}}, 29, 0, 1.1f},
    {14, {{{&RCF::thread, nullptr, {844, 183}, 0, 5}, {&RCF::needle, nullptr, {844, 183}, 0, 5}}}, 30, 0, 1.1f},
    {15, {{{&RCF::cottonBowl, nullptr, {818, 170}}, {&RCF::cotton, nullptr, {819, 222}}}}, 31, 0, 1.1f},
};

// Each value other than None selects the closing method that ToolOut calls as soon as the flights
// have been started.
enum class OutExtra { None, WallClosed, SofaClosed, LampClosed, PillowClosed };
enum class OutNext { Nothing, TouchManage, FruitPopupClose, ViewEnd };

// One departure. ToolOut handles the fields in the order moves, bar, hint, extra, next; nextDelay
// counts from the call and is ignored when next is Nothing.
struct ToolOutRow {
    int n;
    std::array<FlightMove, 4> moves;
    bool barOut;
    int hint;  // 0: none
    OutExtra extra;
    OutNext next;
    float nextDelay;
};

inline constexpr float kOutSeconds = 0.5f;

// Rows 10 and 14 have no moves and serve to run their closing method. Rows 5 and 9 wait 1.6 s
// because wallClosed and sofaClosed pause for 1.0 s and then animate for 0.5 s, ending at 1.5. A
// longer closing needs a longer nextDelay here.
inline constexpr ToolOutRow kToolOut[] = {
    {1, {{{&RCF::wiper, nullptr, {1945, 272}}}}, true, 3, OutExtra::None, OutNext::TouchManage, 0.6f},
    {2, {{{&RCF::detergent, nullptr, {1383, 98}}}}, false, 0, OutExtra::None, OutNext::Nothing, 0},
    {3,
     {{{&RCF::bucket, nullptr, {-375, 106}},
       {&RCF::bucketFront, nullptr, {-375, 106}},
       {nullptr, &RCF::brushParticle, {-375, 188}},
       {&RCF::sponge, nullptr, {-117, 98}}}},
     true,
     0,
     OutExtra::None,
     OutNext::Nothing,
     0},
    {4, {{{&RCF::spray, nullptr, {-391, 142}}}}, true, 0, OutExtra::None, OutNext::Nothing, 0},
    {5, {{{&RCF::napkin, nullptr, {-391, 142}}}}, false, 0, OutExtra::WallClosed, OutNext::TouchManage, 1.6f},
    {6,
     {{{&RCF::dustbinBack, nullptr, {1350, 176}}, {&RCF::dustbinFront, nullptr, {1350, 176}}}},
     false,
     0,
     OutExtra::None,
     OutNext::Nothing,
     0},
    {7, {{{&RCF::emptyBasket, nullptr, {1350, 176}}}}, false, 0, OutExtra::None, OutNext::FruitPopupClose, 0.6f},
    {8,
     {{{&RCF::thread, nullptr, {1344, 183}}, {&RCF::needle, nullptr, {1344, 183}}}},
     false,
     0,
     OutExtra::None,
     OutNext::TouchManage,
     0.6f},
    {9,
     {{{&RCF::vacuumThumb, nullptr, {1313, 130}}, {&RCF::vacuum, nullptr, {1313, 130}}}},
     false,
     0,
     OutExtra::SofaClosed,
     OutNext::TouchManage,
     1.6f},
    {10, {}, false, 0, OutExtra::LampClosed, OutNext::TouchManage, 0.6f},
    {11,
     {{{&RCF::scissorsThumb, nullptr, {1328, 122}}, {&RCF::scissors, nullptr, {1330, 132}}}},
     false,
     0,
     OutExtra::None,
     OutNext::Nothing,
     0},
    {12,
     {{{&RCF::thread, nullptr, {1344, 183}}, {&RCF::needle, nullptr, {1344, 183}}}},
     false,
     0,
     OutExtra::None,
     OutNext::Nothing,
     0},
    {13,
     {{{&RCF::cottonBowl, nullptr, {1318, 170}}, {&RCF::cotton, nullptr, {1319, 222}}}},
     false,
     0,
     OutExtra::None,
     OutNext::Nothing,
     0},
    {14, {}, false, 0, OutExtra::PillowClosed, OutNext::ViewEnd, 0.6f},
};

// --- Progress bar ---------------------------------------------------------------------------
inline constexpr float kBarShownX = 27;
// Just the x of the bar's back changes between shown and parked; its height is taken from the node
// itself.
inline constexpr float kBarParkedX = -300;
inline constexpr float kBarSlideSeconds = 0.2f;

// --- Opacity markers ------------------------------------------------------------------------
inline constexpr int kFree = 255;
// These opacities double as state on a sprite: 254 looks the same as 255, yet tests such as the
// one for kFree compare exactly. Fading a sprite that carries such a marker would change its
// state, so animate its scale or visibility instead.
inline constexpr int kTaken = 254;
inline constexpr int kInHand = 253;  // also "done"
// Set on a carried clean fruit once it is placed, so that it no longer passes the kTaken test.
inline constexpr int kRefitted = 250;

// --- Shared motions -------------------------------------------------------------------------
inline constexpr float kHomeSeconds = 0.5f;
inline constexpr float kRestingCopyDelay = 0.5f;
inline constexpr float kReleaseUnlock = 0.6f;
// Several waits rely on this length without naming it: the bees start their patrol 0.5 s after the
// fruit close-up begins to open, and touch_manage follows at 0.6 s. Change them together.
inline constexpr float kPopupSeconds = 0.5f;

/// Dirt, water and footprints lose one unit per rubbing move down to this;
/// at or below it they are done.
inline constexpr int kFadeDone = 10;

// --- Bees ------------------------------------------------------------------------------------
enum class Flip { None, On, Off };

// One leg of a bee's round: fly to the point, hop on the spot, then set or clear the horizontal
// flip. With None the bee keeps facing as it did.
struct BeeLeg {
    Vec2 to{};
    float seconds;
    Flip flip;
};

inline constexpr float kBeeJumpSeconds = 0.3f;
// The hop has no sideways distance, so the bee comes down where the leg ended.
inline constexpr float kBeeJumpHeight = 10;

// The room's honey bees, flying round the dirty basket until the basket is clean.
inline constexpr BeeLeg kHoneyBee1[] = {
    {{200, 255}, 0.7f, Flip::On}, {{119, 206}, 0.7f, Flip::None}, {{126, 265}, 0.7f, Flip::Off}};
inline constexpr BeeLeg kHoneyBee2[] = {{{162, 289}, 0.5f, Flip::On}, {{133, 214}, 0.5f, Flip::Off}};
inline constexpr BeeLeg kHoneyBee3[] = {{{143, 196}, 0.5f, Flip::Off}, {{181, 249}, 0.5f, Flip::On}};
// Slot 0 is empty so that the index equals the bee's number, 1 to 3. Spans allow rounds of
// different length.
inline constexpr std::span<const BeeLeg> kHoneyBeeFlights[4] = {{}, kHoneyBee1, kHoneyBee2, kHoneyBee3};

// The pop-up bees' patrol in the fruit close-up.
inline constexpr BeeLeg kPatrol1[] = {{{429, 216}, 0.5f, Flip::On}, {{471, 436}, 0.5f, Flip::Off}};
inline constexpr BeeLeg kPatrol2[] = {{{363, 432}, 0.5f, Flip::On}, {{558, 302}, 0.5f, Flip::Off}};
inline constexpr BeeLeg kPatrol3[] = {
    {{566, 392}, 0.5f, Flip::Off}, {{499, 170}, 0.5f, Flip::None}, {{354, 315}, 0.5f, Flip::On}};
// Indexed by bee number like the table above. One round lasts 2 × (0.5 + 0.3) = 1.6 s for bees 1
// and 2, and 3 × 0.8 = 2.4 s for bee 3.
inline constexpr std::span<const BeeLeg> kBeePatrols[4] = {{}, kPatrol1, kPatrol2, kPatrol3};

// --- Fruit pop-up -----------------------------------------------------------------------------
inline constexpr Vec2 kBasketPoints[6] = {{}, {389, 322}, {489, 351}, {442, 337}, {433, 292}, {475, 273}};
// Each place equals the last point of the same bee's patrol, for example (471,436) for bee 1, so
// the first round starts from the same spot as every later one.
inline constexpr Vec2 kPopupBeePlaces[4] = {{}, {471, 436}, {558, 302}, {354, 315}};
inline constexpr Vec2 kBasketPlace{465, 267};
inline constexpr Vec2 kPopupCentre{512, 384};

struct ShakeStep {
    float scaleY;
    float rotation;
};
// The last entry is full height without tilt, so the shake ends in the resting pose.
inline constexpr ShakeStep kDustbinShake[] = {{1.1f, -2}, {1.2f, 0}, {1.1f, 2}, {1.0f, 0}};
inline constexpr float kShakeStepSeconds = 0.2f;

inline constexpr Vec2 kFruitDropPoint{848, 270};
inline constexpr Vec2 kFruitBinPoint{850, 158};
// Shared by the hop, spin, move and shrink of a dropped fruit, so that all four end together.
inline constexpr float kDropSeconds = 0.6f;
inline constexpr float kDropJumpHeight = 100;

// --- Job 3 ----------------------------------------------------------------------------------
inline constexpr Vec2 kBucketTestPoints[] = {{82, 284}, {141, 252}};
inline constexpr Vec2 kPourPlace{192, 315};
inline constexpr Vec2 kDipPlace{125, 282};
inline constexpr Vec2 kSoakPlace{119, 222};
// A sixth of the water's increment: six fades of 245 steps each, from 255 down to 10, add up to
// about 99.98.
inline constexpr double kScrubIncrement = 0.4081 / 6;
inline constexpr float kSprayIncrement = 0.25f;
// Reached from an empty bar after 95 / 0.25 = 380 increments.
inline constexpr float kSprayDone = 95;
inline constexpr int kSprayedFootprint = 200;
inline constexpr double kWipeIncrement = 1.0 / 18;
// Matches the fade: from opacity 255 down to kFadeDone takes 245 rubs, and 245 × 0.4081 is about
// 99.98 per cent. If kFadeDone or the step of one changes, this value has to change too.
inline constexpr double kWaterIncrement = 0.4081;
// Added to the touch point as it is, without the design mapping; the spot that wipes lies 130
// below the wiper's position.
inline constexpr Vec2 kWiperHotSpotOffset{0, -130};
inline constexpr Vec2 kArrowOffset{-30, 20};
inline constexpr Vec2 kWallParked{-100, -300};

// --- Job 5 ----------------------------------------------------------------------------------
/// The two tap stages of the sofa: the stuffing (27) and the spring (31).
struct TapStage {
    // The step value goes from waiting to transit and back between taps, and moves on to after
    // when the stage is finished. The way back takes its time from kTransitReturns, 0.4 s for both
    // stages.
    int waiting;
    int transit;
    int after;
    engine::Sprite* RCF::*sprite;
    const char* sound;
    layout::NumberPattern pictureFamily;
    int hintBetweenTaps;
    int lastCount;
    engine::Sprite* RCF::*shownAtEnd;  // shown in the sprite's place after the last tap; or null
    int comeAtEnd;                     // ToolCome number 0.5 s after the last tap
};

// The stuffing leads to step 29 and brings the thread and needle (ToolCome 8); the spring leads to
// step 33 and brings the vacuum (ToolCome 9).
inline constexpr TapStage kTapStages[] = {
    {27, 28, 29, &RCF::stuffing, "chair_slide.mp3", "RCFcotton_%d.png", 13, 2, &RCF::secondStuffing, 8},
    {31, 32, 33, &RCF::spring, "Boing-sound-effect.mp3", "RCFSpring_%d.png", 15, 4, nullptr, 9},
};

/// The seam: the moves before each stitch shows (one for stitch 1, two for the rest).
struct SeamRow {
    std::array<Vec2, 2> moves;
    // How many of the two moves are real. Where it is 1 the second point is a default (0,0), so a
    // loop has to stop at this count and not at the array's size.
    int count;
};

inline constexpr Vec2 kSeamStart{740, 505};
inline constexpr float kSeamMoveSeconds = 0.3f;
// The path has 1 + 19 × 2 = 39 moves, which take 11.7 s at 0.3 s each. kSeamPraise and kSeamHint
// are separate figures lying close to that end, so adding stitches or changing the pace means
// adjusting them as well.
inline constexpr SeamRow kSeamPath[20] = {
    {{{{739, 490}}}, 1},
    {{{{731, 504}, {730, 490}}}, 2},
    {{{{724, 507}, {722, 492}}}, 2},
    {{{{720, 512}, {714, 493}}}, 2},
    {{{{708, 511}, {704, 496}}}, 2},
    {{{{696, 511}, {691, 495}}}, 2},
    {{{{688, 513}, {685, 499}}}, 2},
    {{{{680, 516}, {676, 501}}}, 2},
    {{{{669, 517}, {666, 501}}}, 2},
    {{{{657, 518}, {655, 506}}}, 2},
    {{{{647, 520}, {643, 507}}}, 2},
    {{{{636, 524}, {632, 510}}}, 2},
    {{{{626, 528}, {623, 511}}}, 2},
    {{{{617, 530}, {612, 513}}}, 2},
    {{{{606, 531}, {604, 516}}}, 2},
    {{{{597, 532}, {594, 516}}}, 2},
    {{{{584, 534}, {584, 522}}}, 2},
    {{{{574, 536}, {571, 523}}}, 2},
    {{{{565, 538}, {563, 525}}}, 2},
    {{{{555, 542}, {551, 528}}}, 2},
};

/// Pictures the second stuffing takes when a stitch of the seam shows.
struct StitchPicture {
    // The picture changes at the stitch with this number, counted from 1 as in the seam path.
    int stitch;
    const char* picture;
};
inline constexpr StitchPicture kSeamPictures[] = {{4, "RCFstich_Base_1.png"}, {14, "RCFstich_Base_2.png"}};

inline constexpr int kSeamSounds = 40;
inline constexpr float kSeamSoundGap = 0.3f;
inline constexpr float kSeamPraise = 11.6f;
inline constexpr float kSeamHint = 12.2f;

inline constexpr Vec2 kVacuumHotSpotOffset{-90, -50};
inline constexpr float kHeapSeconds = 0.4f;
inline constexpr Vec2 kHeapDrift{20, 20};

// --- Jobs 6 and 7 ---------------------------------------------------------------------------
inline constexpr Vec2 kLampTopLanding{238, 192};
inline constexpr float kLampTopTurn = -20;
inline constexpr Vec2 kBinDropPoint{850, 276};
inline constexpr Vec2 kBinSinkPoint{851, 168};
inline constexpr Vec2 kSwitchOnPlace{761, 460};
inline constexpr Vec2 kLampTopTestPoints[] = {{602, 475}, {513, 553}};
inline constexpr Vec2 kLampTopRefitPlace{491, 438};

// --- Job 8 ----------------------------------------------------------------------------------
inline constexpr Vec2 kMaterialTestPoints[] = {{254, 556}, {241, 252}};
inline constexpr Vec2 kMaterialLaidPlace{357, 388};
inline constexpr Vec2 kScissorsTestPoints[] = {{259, 292}, {310, 219}};
inline constexpr Vec2 kScissorsStart{271, 141};
inline constexpr Vec2 kSewingTestPoints[] = {{739, 535}, {760, 505}};
inline constexpr Vec2 kSewingStart{809, 566};
inline constexpr Vec2 kCoverTestPoints[] = {{717, 549}, {731, 507}};
inline constexpr Vec2 kCoverStart{778, 572};
inline constexpr Vec2 kCottonTestPoints[] = {{493, 421}, {530, 354}};
inline constexpr Vec2 kCottonDropPlace{549, 388};
inline constexpr Vec2 kCottonSinkPoint{454, 352};
// The same point as the cotton's landing place in row 15 of kToolCome; the two have to stay equal,
// or the cotton would rest somewhere else than where it arrived.
inline constexpr Vec2 kCottonHome{819, 222};
inline constexpr int kHandfuls = 3;

/// One leg of the cut: a 1.5 s move, then the scissors turn and step to a corner.
struct CutLeg {
    // When turns is false, rotation and corner are placeholders, as in the last leg, where the cut
    // is complete.
    Vec2 to{};
    bool turns;
    float rotation;
    Vec2 corner;
};
inline constexpr float kCutLegSeconds = 1.5f;
inline constexpr CutLeg kCutLegs[] = {
    {{273, 538}, true, 65, {283, 547}},
    {{750, 548}, true, 160, {763, 537}},
    {{763, 223}, true, 250, {750, 210}},
    {{287, 212}, false, 0, {}},
};
// Equal to the four legs of 1.5 s each; a changed leg time or an added leg moves this figure and
// kCutToolOut, half a second later.
inline constexpr float kCutThumbBack = 6.0f;
inline constexpr float kCutToolOut = 6.5f;

// The first sewing: the needle's point before pillow stitch k shows, k = 1..39.
inline constexpr Vec2 kSewingPoints[40] = {
    {},         {794, 566}, {766, 565}, {730, 567}, {699, 567}, {667, 565}, {634, 565}, {603, 566},
    {572, 566}, {539, 566}, {504, 564}, {474, 568}, {438, 567}, {403, 565}, {376, 567}, {341, 566},
    {340, 540}, {338, 512}, {340, 478}, {342, 447}, {342, 418}, {342, 386}, {342, 354}, {342, 324},
    {342, 296}, {362, 295}, {393, 295}, {421, 296}, {455, 292}, {490, 295}, {524, 294}, {556, 295},
    {589, 294}, {621, 292}, {652, 292}, {685, 295}, {718, 294}, {749, 294}, {779, 291}, {809, 292},
};
inline constexpr float kSewingMoveSeconds = 0.2f;
inline constexpr int kSewingSounds = 36;
inline constexpr float kSewingSoundGap = 0.2f;
// The 39 points at 0.2 s each take exactly 7.8 s, so this depends on both the table's length and
// kSewingMoveSeconds.
inline constexpr float kSewingDone = 7.8f;

// The cover sewing: the moves before cover stitch k shows.
inline constexpr SeamRow kCoverPath[11] = {
    {{{{777, 559}}}, 1},
    {{{{777, 548}, {776, 535}}}, 2},
    {{{{778, 525}, {777, 510}}}, 2},
    {{{{778, 498}, {777, 483}}}, 2},
    {{{{777, 469}, {777, 458}}}, 2},
    {{{{776, 442}, {776, 430}}}, 2},
    {{{{775, 416}, {774, 399}}}, 2},
    {{{{774, 387}, {772, 375}}}, 2},
    {{{{771, 364}, {771, 349}}}, 2},
    {{{{771, 338}, {770, 326}}}, 2},
    {{{{767, 321}, {762, 310}}}, 2},
};
// The cover path has 1 + 10 × 2 = 21 moves, or 6.3 s at this pace.
inline constexpr float kCoverMoveSeconds = 0.3f;
inline constexpr int kCoverSounds = 15;
inline constexpr float kCoverSoundGap = 0.3f;

// --- End of the level -----------------------------------------------------------------------
inline constexpr Vec2 kNextButtonPlace{275, 709};
inline constexpr Vec2 kEndParticlePlace{384, 512};
inline constexpr float kHandOverSeconds = 3.0f;

}  // namespace room_repair
