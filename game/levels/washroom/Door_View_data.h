// The washroom's tables: timings, the per-step sparkle table that Etc_Method
// looks the counters up in, the fixed sparkle and marker effects, the scrub
// family of the tool step, and the target markers. Positions are design points.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/levels/washroom/Door_View.h"

namespace washroom {

using engine::Vec2;
using DV = Door_View;

// --- Timings ------------------------------------------------------------------------------
inline constexpr float kProblemDelay = 0.01f;
inline constexpr float kPraiseDelay = 0.25f;
inline constexpr float kTargetPraiseDelay = 0.01f;
inline constexpr float kFadeSeconds = 0.8f;
inline constexpr float kHomeSeconds = 0.5f;
inline constexpr float kIconBackSeconds = 0.5f;
inline constexpr float kHintAfterRelease = 0.5f;
/// Where the air spray's and the foam's mists rest once their tool is home.
inline constexpr Vec2 kMistRest{638.399048f, 197.408615f};
// Together with kSlide this sets the panel speed in slideOut: 500 points in one second, with
// back-in easing that first draws the node slightly to the right before it leaves.
inline constexpr float kSlideSeconds = 1;
// Kept as a positive distance; slideOut negates it to move left. A negative value here would send
// the panels right.
inline constexpr float kSlide = 500;
inline constexpr int kIdle = 1000;
inline constexpr int kStarting = 5;
inline constexpr int kPopUpOrder = 1000;
inline constexpr float kButtonPulse = 0.9f;
inline constexpr int kTopZ = 100;
// park() passes this through layout::at. It lies far beyond every place in the marker tables
// below, whose x values stay under 1005 and y values under 700, so a parked target cannot overlap
// one in play.
inline constexpr Vec2 kTargetParking{2000, 2000};
inline constexpr Vec2 kMarkerParking{1200, 2000};
inline constexpr int kTargetGone = 10;   // opacity at or below which a target is finished
// One above kTargetGone, so a target resting at 11 no longer satisfies an "at or below 10" test.
// Keep the two apart if either changes.
inline constexpr int kTargetDone = 11;   // the opacity a finished target keeps
inline constexpr float kWindowLow = 97;  // the completion window's lower bound

// --- Sparkles -----------------------------------------------------------------------------
struct SparkleRow {
    // A plain pointer to a string literal. Literals live for the whole program, so rows can be
    // copied freely and nothing has to free it.
    const char* plist;
    Vec2 point;
    float scaleX;
    float scaleY;
    int z;
    // Last on purpose: the tables fill rows by position, so a row that leaves it out gets true.
    // The marker rows have to spell out false.
    bool praised = true;  // plays the sound and the praise; markers do not
};

/// One row of Etc_Method: when counter `problem` holds `value`, this sparkle.
struct EtcRow {
    // Together with `value` this forms the key. No pair occurs twice in kEtcRows, so a lookup has
    // at most one answer; a duplicate would make the result depend on scan order. Example: problem
    // 1 at 20 gives a half-size kGenPar at about (424, 292).
    int problem;
    // The values are sparse: problem 1 has rows for 8 and 10 but none for 9, so a counter often
    // holds a value with no row at all.
    int value;
    SparkleRow sparkle;
};

/// Where a scrubbed-away target sparkles, and how big.
struct PatchSparkle {
    Vec2 point;
    // One factor for both axes, unlike SparkleRow, which scales x and y separately.
    float scale;
};

// The sounds most steps share: a tap taken, a tool or item dropped on its
// target, a tool let go early going home, and a wooden tap.
inline constexpr const char* kPressSound = "button_touch123.mp3";
inline constexpr const char* kDropSound = "open_the_popup.mp3";
inline constexpr const char* kReturnSound = "general_tools_back_to_place.mp3";
inline constexpr const char* kWoodSound = "button_touch_Wood.mp3";
inline constexpr const char* kGenPar = "Gen_Par.plist";
inline constexpr const char* kViewEnd = "View_End.plist";
inline constexpr const char* kIndication = "indication_particle.plist";

// clang-format off
inline constexpr EtcRow kEtcRows[] = {
    {1, 8,  {kViewEnd, {512, 384}, 1, 1, 10}},
    {1, 10, {kGenPar, {470.535187f, 138.000214f}, 1, 1, 10}},
    {1, 20, {kGenPar, {423.661896f, 291.600281f}, 0.5f, 0.5f, 10}},
    {1, 23, {kGenPar, {279.436523f, 351.600311f}, 1, 1, 10}},
    {1, 50, {kGenPar, {515.605652f, 350.400299f}, 0.5f, 0.5f, 10}},
    {1, 52, {kGenPar, {521.915466f, 302.400299f}, 0.5f, 0.5f, 10}},
    {1, 55, {kGenPar, {512.901428f, 122.400177f}, 0.5f, 0.5f, 10}},
    {1, 58, {kGenPar, {512.901428f, 122.400177f}, 0.5f, 0.5f, 10}},
    {1, 61, {kGenPar, {381.295715f, 663.600403f}, 0.25f, 0.25f, 10}},
    {1, 64, {kGenPar, {263.211182f, 651.600403f}, 0.25f, 0.25f, 10}},
    {2, 9,  {kGenPar, {576.000061f, 147.600204f}, 1, 1, 10}},
    {2, 12, {kGenPar, {514.704224f, 164.400192f}, 1, 1, 10}},
    {2, 16, {kGenPar, {428.168976f, 375.600311f}, 0.25f, 0.25f, 10}},
    {2, 21, {kGenPar, {267.718231f, 370.800293f}, 0.5f, 0.5f, 10}},
    {2, 26, {kGenPar, {267.718231f, 520.800415f}, 0.5f, 0.5f, 10}},
    {3, 8,  {kViewEnd, {512, 384}, 1, 1, 10}},
    {3, 11, {kGenPar, {531.830994f, 224.400208f}, 1, 1, 10}},
    {3, 17, {kGenPar, {578.704224f, 529.200378f}, 0.5f, 0.5f, 10}},
    {3, 32, {kGenPar, {549.859131f, 284.400299f}, 0.5f, 0.5f, 10}},
    {3, 37, {kGenPar, {549.859131f, 284.400299f}, 1, 1, 10}},
};

// The fixed sparkles and markers, one per effect method.
inline constexpr SparkleRow kPlugSparkles[] = {
    {kGenPar, {424.563354f, 284.400299f}, 0.25f, 0.25f, 15},
    {kGenPar, {548.957764f, 285.60025f}, 0.25f, 0.25f, 15},
    {kGenPar, {674.253601f, 278.400299f}, 0.25f, 0.25f, 15}};
// The only rows here with unequal scales: 0.25 across and 0.4 up, which stretches the effect
// vertically.
inline constexpr SparkleRow kSwitchSparkles[] = {
    {kGenPar, {412.845001f, 484.800354f}, 0.25f, 0.4f, 15},
    {kGenPar, {561.577454f, 484.800354f}, 0.25f, 0.4f, 15},
    {kGenPar, {703.098694f, 489.600403f}, 0.25f, 0.4f, 15}};
// The same four points in the same order as kScrewPlaces. They are separate copies, so moving a
// screw means editing both tables.
inline constexpr SparkleRow kBoltSparkles[] = {
    {kGenPar, {366.873169f, 343.200287f}, 0.25f, 0.25f, 15},
    {kGenPar, {718.422607f, 346.800293f}, 0.25f, 0.25f, 15},
    {kGenPar, {715.718384f, 250.800247f}, 0.25f, 0.25f, 15},
    {kGenPar, {365.971802f, 253.200302f}, 0.25f, 0.25f, 15}};
inline constexpr SparkleRow kCrackSparkles[] = {
    {kGenPar, {421.859131f, 384.000336f}, 0.25f, 0.25f, 15},
    {kGenPar, {422.760529f, 133.200241f}, 0.25f, 0.25f, 15}};
inline constexpr SparkleRow kThinkingSparkle{kGenPar, {383.999969f, 633.600464f}, 0.3f, 0.3f, 15};
// Entry by entry these run in the same order as kPipeDirtPlaces, each a little below and left of
// its marker. Keep the order when adding or moving a spot.
inline constexpr SparkleRow kPipeSparkles[] = {
    {kGenPar, {241.577362f, 258.000244f}, 1, 1, 15},
    {kGenPar, {478.647888f, 459.600372f}, 1, 1, 15},
    {kGenPar, {559.774658f, 175.200256f}, 1, 1, 15},
    {kGenPar, {734.64801f, 668.400452f}, 1, 1, 15},
    {kGenPar, {911.324097f, 324.000305f}, 1, 1, 15}};
// Ordered like kFlyPlaces: the upper left spot first, then the one at the middle right.
inline constexpr SparkleRow kBeeSpraySparkles[] = {
    {kGenPar, {346.140778f, 651.600403f}, 1, 1, 10},
    {kGenPar, {678.760681f, 446.40036f}, 1, 1, 10}};
inline constexpr SparkleRow kLiquidSparkles[] = {
    {kGenPar, {818.479065f, 86.400169f}, 1, 1, 10},
    {kGenPar, {349.746429f, 117.600204f}, 1, 1, 10}};
inline constexpr SparkleRow kDustbinSparkle{kGenPar, {945.577637f, 205.200272f}, 0.25f, 0.25f, 5000};
inline constexpr SparkleRow kTowelSparkles[] = {
    {kGenPar, {1000.563538f, 612.000427f}, 0.25f, 0.25f, 5000},
    {kGenPar, {950.084717f, 621.600403f}, 0.25f, 0.25f, 5000}};
// Praised is false in both rows, so these only point at the places and bring no sound or praise.
inline constexpr SparkleRow kTowelIndicators[] = {
    {kIndication, {383.999969f, 151.200256f}, 0.5f, 0.5f, 5000, false},
    {kIndication, {765.295837f, 153.600204f}, 0.5f, 0.5f, 5000, false}};
inline constexpr SparkleRow kTrashIndicators[] = {
    {kIndication, {490.605652f, 122.400177f}, 1, 1, 5000, false},
    {kIndication, {622.211304f, 115.200241f}, 1, 1, 5000, false},
    {kIndication, {148.309769f, 122.400177f}, 1, 1, 5000, false},
    {kIndication, {573.774719f, 204.000244f}, 1, 1, 5000, false},
    {kIndication, {272.464722f, 82.800163f}, 1, 1, 5000, false},
    {kIndication, {715.957886f, 64.800163f}, 1, 1, 5000, false},
    {kIndication, {779.957886f, 148.800201f}, 1, 1, 5000, false}};
inline constexpr SparkleRow kSplashMarker{"cyanSplash.plist", {520.112671f, 169.200241f}, 1, 1, 10, false};
// clang-format on

/// The garbage pulse: pieces 1..5 pulse from 1 to 1.05, pieces 6 and 7 from 0.8 to 0.85.
inline constexpr float kGarbageRest[] = {0, 1, 1, 1, 1, 1, 0.8f, 0.8f};
// An amount to add, not a factor: 0.8 + 0.05 gives the 0.85 of pieces 6 and 7, while multiplying
// by 1.05 would give 0.84. kGarbageRest starts with an unused 0 so that piece numbers index it
// directly.
inline constexpr float kGarbagePulse = 0.05f;

// --- The scrub family of the tool step ----------------------------------------------------
struct ScrubFamily {
    int problem;
    int inUse;
    // A pointer to member: it names which Bar pointer of a Door_View to use, not an actual bar. It
    // needs a view to resolve, as in `view.*f.bar`, and this is what lets the table be a
    // compile-time constant.
    DV::Bar* DV::*bar;
    int targets;
    // Negative, since scrubbing fades the target. Rows with more targets use bigger steps:
    // covering 245 of opacity takes 245 moves at -1, 125 at -1.96 and about 84 at -2.94.
    double change;  // opacity change per qualifying move
    // Should stay larger than the size of `change`, so the last permitted move cannot take opacity
    // below zero: 21 - 9.14 leaves 11.86, and 11 - 2.94 leaves 8.06.
    int floor;      // a target below this is no longer scrubbed
    double increment;
    const char* loop;
    // Also a pointer to member. Rows that share a sound file, such as the two with
    // cleaningSprayk.mp3, still keep separate ids, so one loop can be stopped without touching the
    // other.
    unsigned DV::*loopId;
    bool loopPlaysAtPickUp;
    // Each row sets this or loopPlaysAtPickUp, and several set both; no row has both false.
    bool resumesOnHit;
    // Written out rather than taken from the position in the table, so reordering rows does not
    // change which slot they use. Each row needs its own number, and scrubDone needs a slot for
    // it.
    int row;  // index into Door_View::scrubDone
};

// 245 steps add up to 100, and 245 is also the drop from opacity 255 to kTargetGone. One target
// fading by 1 per move therefore reaches both ends together. kWindowLow is passed a little
// earlier, at step 238 (about 97.14).
inline constexpr double kStep = 100.0 / 245.0;

// clang-format off
inline constexpr ScrubFamily kScrubFamily[] = {
    {1, 7,  &DV::smellBar,     1, -1,    11, kStep, "cleaningSprayk.mp3",           &DV::sprayLoopId,        true,  true,  0},
    {1, 16, &DV::floorDustBar, 2, -1.96, 11, kStep, "rubbing_soap.mp3",             &DV::broomLoopId,        false, true,  1},
    {1, 32, &DV::spongeBar,    2, -1.96, 11, kStep, "brush_brushing_hairk.mp3",     &DV::spongeLoopId,       false, true,  2},
    {1, 46, &DV::foamBar,      3, -2.94, 11, kStep, "cleaningSprayk.mp3",           &DV::foamLoopId,         true,  false, 3},
    {1, 49, &DV::brushBar,     1, -1,    11, kStep, "brush_spider.mp3",             &DV::brushLoopId,        true,  true,  4},
    {3, 7,  &DV::smokeBar,     1, -1,    11, kStep, "Fan3.mp3",                     &DV::fanLoopId,          true,  true,  5},
    {3, 10, &DV::co2Bar,       4, -9.14, 21, 1.045, "fire_Extinguisher_sprayk.mp3", &DV::extinguisherLoopId, true,  false, 6},
    {3, 13, &DV::stainBar,     3, -2.94, 11, kStep, "machine.mp3",                  &DV::cleanerLoopId,      true,  false, 7},
    {3, 16, &DV::paperBar,     1, -1,    11, kStep, "towel.mp3",                    &DV::paperLoopId,        false, true,  8},
    {3, 19, &DV::broomBar,     3, -2.94, 11, kStep, "rubbing_soap.mp3",             &DV::fireBroomLoopId,    false, true,  9},
};
// clang-format on

/// The family row of a scrub step.
constexpr const ScrubFamily& scrubStep(int problem, int inUse) {
    // A linear scan over ten rows. Both numbers must match, because inUse alone is ambiguous: 7
    // and 16 each occur under problems 1 and 3. For example, (3, 16) gives the paperBar row and
    // (1, 16) the floorDustBar row.
    for (const ScrubFamily& f : kScrubFamily) {
        if (f.problem == problem && f.inUse == inUse) return f;
    }
    // A pair outside the table, such as any step of problem 2, gets the (1, 7) row and no error. A
    // caller unsure of its step can compare the returned problem and inUse with what it asked for.
    return kScrubFamily[0];
}

// --- Target markers -----------------------------------------------------------------------
enum class MarkerKind { Ring, HandDown, HandSlanted, HandUp };

// Each kMarkers row sets exactly one of `group` and `single` and leaves the other null, so code
// walking the table must test which one is set before using it.
struct MarkerRow {
    DV::Sprites DV::*group = nullptr;  // a group, created parked and then moved
    DV::Sprite* DV::*single = nullptr;
    MarkerKind kind = MarkerKind::Ring;
    float scale = 1;
    // A view that owns nothing, so it must refer to arrays that outlive the row, as the constants
    // below do. Its length gives the number of markers: four for kScrewPlaces.
    std::span<const Vec2> places{};
};

// Shared by two kMarkers rows, screwMarkers2 and screwMarkers, so a change here moves both groups.
inline constexpr Vec2 kScrewPlaces[] = {
    {366.873169f, 343.200287f}, {718.422607f, 346.800293f}, {715.718384f, 250.800247f}, {365.971802f, 253.200302f}};
inline constexpr Vec2 kPlugPlaces[] = {
    {422.760529f, 366.000305f}, {546.25354f, 361.200317f}, {666.14093f, 360.000305f}};
inline constexpr Vec2 kSwitchPlaces[] = {
    {405.633728f, 608.400391f}, {548.056396f, 608.400391f}, {683.267639f, 609.600403f}};
inline constexpr Vec2 kBroomDustPlaces[] = {
    {325.408356f, 189.60022f}, {574.197205f, 162.000229f}, {819.380432f, 252.000275f}};
inline constexpr Vec2 kStainPlaces[] = {
    {480.450714f, 342.000336f}, {806.760681f, 194.400192f}, {228.056229f, 241.200287f}};
// Four places, matching the four targets of the co2Bar row in kScrubFamily.
inline constexpr Vec2 kFirePlaces[] = {
    {220.844971f, 319.200287f}, {402.028137f, 423.600342f}, {611.154968f, 421.200317f}, {493.971832f, 186.400162f}};
// An array even for one point, so that single markers fill the same span field as groups do.
inline constexpr Vec2 kTapDropPlace[] = {{269.521027f, 524.400391f}};
inline constexpr Vec2 kTapRepairPlace[] = {{950.986023f, 418.800354f}};
inline constexpr Vec2 kValvePlace[] = {{642.704285f, 580.800415f}};
inline constexpr Vec2 kCrackPlaces[] = {{429.070404f, 376.800293f}, {429.971802f, 116.400169f}};
inline constexpr Vec2 kPipeRepairPlace[] = {{277.633698f, 376.800293f}};
inline constexpr Vec2 kPipeDropPlace[] = {{520.112671f, 300.400177f}};
inline constexpr Vec2 kTowelPlaces[] = {{1004.169189f, 644.400452f}, {956.394531f, 643.200439f}};
inline constexpr Vec2 kFoamPlaces[] = {
    {391.211243f, 446.40036f}, {546.25354f, 466.800354f}, {731.943787f, 396.000336f}};
inline constexpr Vec2 kPipeDirtPlaces[] = {{302.873169f, 318.000305f},
                                           {557.070496f, 526.800354f},
                                           {603.943665f, 255.60025f},
                                           {803.15509f, 698.400452f},
                                           {951.887512f, 398.400299f}};
inline constexpr Vec2 kFlyPlaces[] = {{354.253448f, 650.400452f}, {679.662048f, 444.000336f}};
inline constexpr Vec2 kSpongePlaces[] = {{354.253448f, 294.000275f}, {721.126892f, 284.400299f}};
inline constexpr Vec2 kSprayPlaces[] = {{287.549194f, 253.200302f}, {663.436707f, 225.60025f}};
inline constexpr Vec2 kNetItemPlaces[] = {{459.718323f, 300.000305f}, {288.450623f, 340.800262f}};
inline constexpr Vec2 kFloorDustPlaces[] = {{883.380432f, 141.600204f}, {416.450684f, 178.800201f}};
inline constexpr Vec2 kLiquidSpotPlaces[] = {{803.15509f, 78.000183f}, {333.521057f, 117.600204f}};

// clang-format off
inline constexpr MarkerRow kMarkers[] = {
    {&DV::screwMarkers2,     nullptr,            MarkerKind::Ring,        1,    kScrewPlaces},
    {&DV::screwMarkers,      nullptr,            MarkerKind::Ring,        1,    kScrewPlaces},
    {&DV::plugMarkers,       nullptr,            MarkerKind::HandDown,    1,    kPlugPlaces},
    {&DV::switchMarkers,     nullptr,            MarkerKind::HandDown,    1,    kSwitchPlaces},
    {&DV::broomDustMarkers,  nullptr,            MarkerKind::HandDown,    0.5f, kBroomDustPlaces},
    {&DV::stainMarkers,      nullptr,            MarkerKind::HandDown,    0.5f, kStainPlaces},
    {&DV::fireMarkers,       nullptr,            MarkerKind::HandDown,    0.5f, kFirePlaces},
    {nullptr,                &DV::tapDropRing,   MarkerKind::Ring,        1,    kTapDropPlace},
    {nullptr,                &DV::tapRepairRing, MarkerKind::Ring,        1,    kTapRepairPlace},
    {nullptr,                &DV::valveMarker,   MarkerKind::HandUp,      1,    kValvePlace},
    {&DV::crackMarkers,      nullptr,            MarkerKind::Ring,        1,    kCrackPlaces},
    {nullptr,                &DV::pipeRepairRing, MarkerKind::Ring,       1,    kPipeRepairPlace},
    {nullptr,                &DV::pipeDropRing,  MarkerKind::Ring,        1,    kPipeDropPlace},
    {&DV::towelMarkers,      nullptr,            MarkerKind::HandUp,      0.7f, kTowelPlaces},
    {&DV::foamMarkers,       nullptr,            MarkerKind::HandSlanted, 0.5f, kFoamPlaces},
    {&DV::pipeDirtMarkers,   nullptr,            MarkerKind::HandSlanted, 0.5f, kPipeDirtPlaces},
    {&DV::flyMarkers,        nullptr,            MarkerKind::HandSlanted, 0.5f, kFlyPlaces},
    {&DV::spongeMarkers,     nullptr,            MarkerKind::HandSlanted, 0.5f, kSpongePlaces},
    {&DV::sprayMarkers,      nullptr,            MarkerKind::Ring,        1,    kSprayPlaces},
    {&DV::netItemMarkers,    nullptr,            MarkerKind::Ring,        1,    kNetItemPlaces},
    {&DV::floorDustMarkers,  nullptr,            MarkerKind::HandSlanted, 0.5f, kFloorDustPlaces},
    {&DV::liquidSpotMarkers, nullptr,            MarkerKind::Ring,        1,    kLiquidSpotPlaces},
};
// clang-format on

// --- Problem starts -----------------------------------------------------------------------
/// Where each problem's icon ad goes, by problem 1..4: the frame's spot when
/// the ad shows, and the ad point stored for the pop-up.
struct IconAdSpot {
    Vec2 frameSpot;
    // In each filled row this is the frame's spot raised by 10 points, as 678 becomes 688. Move
    // both together.
    Vec2 adPoint;
    // An x near a million puts the frame far off any screen. Problems 1, 2 and 4 keep the frame's
    // y; problem 3 moves both coordinates.
    Vec2 parked;
};
// Entry 0 is an empty placeholder so that the problem number is the index. Only 1 to 4 hold real
// spots, and anything above 4 reads past the end.
inline constexpr IconAdSpot kIconAds[] = {
    {},
    {{949, 678.000427f}, {949, 688.000427f}, {999980.399345f, 678.000427f}},
    {{80, 100}, {80, 110}, {999980.399345f, 100}},
    {{949, 90}, {949, 100}, {999980.399345f, 999980.399345f}},
    {{90, 548.000427f}, {90, 558.000427f}, {999980.399345f, 548.000427f}},
};
inline constexpr float kIconPulse = 1.05f;

}  // namespace washroom
