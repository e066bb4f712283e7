// The pool's tables: the values of `step` and what each stands for, the
// timings the frame and the jobs share, the tool-panel rows, the step-burst
// table and the 250 foam bubbles. Nodes are in Pool_Cleaning_View_nodes.h.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "game/levels/pool/Pool_Cleaning_View.h"

namespace pool {

using engine::Vec2;
using PCV = Pool_Cleaning_View;

// --- The step machine ------------------------------------------------------------------------

/// Ready: a tap on the row's target picks its tool up (or works a close-up).
/// Held: a tool is in the finger. Tapped: a close-up tap's sequence runs.
/// Done: the job is finished and a delayed callback sets the next ready value.
/// Busy: no handler tests it, so touches wait for a callback.
enum class StepKind { Busy, Ready, Held, Tapped, Done };

struct StepValue {
    int value;
    StepKind kind;
};

/// Every value `step` takes, in the order the level runs through them.
inline constexpr StepValue kSteps[] = {
    {0, StepKind::Busy},    {1, StepKind::Ready},   {2, StepKind::Held},     {999, StepKind::Busy},
    {9636, StepKind::Busy}, {3, StepKind::Done},    {4, StepKind::Ready},    {5, StepKind::Held},
    {6, StepKind::Done},    {10, StepKind::Ready},  {11, StepKind::Held},    {12, StepKind::Done},
    {13, StepKind::Ready},  {14, StepKind::Held},   {15, StepKind::Done},    {16, StepKind::Ready},
    {17, StepKind::Held},   {18, StepKind::Done},   {1900, StepKind::Ready}, {19, StepKind::Held},
    {20, StepKind::Done},   {21, StepKind::Ready},  {22, StepKind::Held},    {23, StepKind::Done},
    {24, StepKind::Ready},  {25, StepKind::Held},   {26, StepKind::Done},    {27, StepKind::Ready},
    {28, StepKind::Held},   {29, StepKind::Done},   {30, StepKind::Ready},   {31, StepKind::Held},
    {3033, StepKind::Busy}, {7130, StepKind::Busy}, {32, StepKind::Done},    {33, StepKind::Ready},
    {34, StepKind::Tapped}, {35, StepKind::Ready},  {36, StepKind::Tapped},  {37, StepKind::Ready},
    {38, StepKind::Held},   {39, StepKind::Done},   {40, StepKind::Ready},   {41, StepKind::Held},
    {42, StepKind::Done},   {43, StepKind::Ready},  {44, StepKind::Tapped},  {45, StepKind::Ready},
    {46, StepKind::Held},   {47, StepKind::Done},   {48, StepKind::Ready},   {49, StepKind::Held},
    {50, StepKind::Done},   {51, StepKind::Ready},  {52, StepKind::Held},    {53, StepKind::Done},
    {54, StepKind::Ready},  {55, StepKind::Tapped}, {56, StepKind::Ready},   {57, StepKind::Held},
    {58, StepKind::Done},   {59, StepKind::Ready},  {60, StepKind::Held},    {61, StepKind::Done},
    {62, StepKind::Busy},   {63, StepKind::Ready},  {65, StepKind::Done},
};

// --- Timings ---------------------------------------------------------------------------------

/// The tag of the drag hint a let-go tool or food schedules on the layer for
/// 0.5 s later: every pick-up stops it, so the hand never starts while the
/// tool is back in the finger.
inline constexpr int kHintAfterReleaseTag = 6001;

inline constexpr float kStepOneAt = 1.5f;        // the intro's end: the net becomes ready
inline constexpr float kFirstHintAt = 1.4f;      // the first drag hint and sparkle
inline constexpr float kRingsShownAt = 1.2f;     // the garbage rings appear
inline constexpr float kDustbinInAfter = 0.5f;   // the bin starts sliding in
inline constexpr float kSlideSeconds = 1.0f;     // a panel row's or a bar's slide
inline constexpr float kSlideDistance = 500.0f;  // how far panels and bars slide
inline constexpr float kRowGap = 0.2f;           // between the rows of one panel
inline constexpr float kReturnSeconds = 0.5f;    // an early release's flight home
inline constexpr float kPraiseDelay = 0.25f;     // burst to praise voice
inline constexpr float kFadeSeconds = 0.8f;      // the next button's fade to the ad break
inline constexpr float kRingTurnSeconds = 5.0f;  // a target ring turns once
inline constexpr float kPulseSeconds = 0.5f;     // half a button pulse
inline constexpr Vec2 kFirstHintFrom{68.51f, 453.6f};
inline constexpr Vec2 kFirstHintTo{606.65f, 320.4f};

// --- Tool panels -----------------------------------------------------------------------------

enum class Panel { P1, P2, P3, P4, SoapZoom, PipeZoom };

/// One row of a tool panel: its slot background (member `slot` of a family),
/// colour thumb, grey twin and tick.
struct PanelRow {
    Panel panel;
    int slot;  // the row in its panel, from 1
    Pool_Cleaning_View::Sprites PCV::*slots;
    PCV::Sprite* PCV::*thumb;
    PCV::Sprite* PCV::*grey;
    PCV::Sprite* PCV::*tick;
    const char* thumbPicture;
    const char* greyPicture;
};

inline constexpr PanelRow kPanelRows[] = {
    {Panel::P1, 1, &PCV::panel_button_p1, &PCV::garbeg_cleaner_thume, &PCV::garbeg_cleaner_bw_thume,
     &PCV::right_button_garbegCleaner, "garbeg_cleaner_thumeqxvj.png", "garbeg_cleaner_bw_thumeqxvj.png"},
    {Panel::P1, 2, &PCV::panel_button_p1, &PCV::rake_thume, &PCV::rake_bw_thume, &PCV::right_button_rake,
     "rake_thumeqxvj.png", "rake_bw_thumeqxvj.png"},
    {Panel::P1, 3, &PCV::panel_button_p1, &PCV::water_pipe_thume, &PCV::water_pipe_bw_thume,
     &PCV::right_button_waterPipe, "water_pipe_thumeqxvj.png", "water_pipe_bw_thumeqxvj.png"},
    {Panel::P2, 1, &PCV::panel_button_p2, &PCV::sponge_mop_thume, &PCV::sponge_mop_bw_thume,
     &PCV::right_button_spongeMop, "sponge_mop_thumeqxvj.png", "sponge_mop_bw_thumeqxvj.png"},
    {Panel::P2, 2, &PCV::panel_button_p2, &PCV::squeegee_thume, &PCV::squeegee_bw_thume, &PCV::right_button_squeegee,
     "squeegee_thumeqxvj.png", "squeegee_bw_thumeqxvj.png"},
    {Panel::P2, 3, &PCV::panel_button_p2, &PCV::dust_pan_thume, &PCV::dust_pan_bw_thume, &PCV::right_button_dustPan,
     "dust_pan_thumeqxvj.png", "dust_pan_bw_thumeqxvj.png"},
    {Panel::P3, 1, &PCV::panel_button_p3, &PCV::frog_net_thume, &PCV::frog_net_bw_thume, &PCV::right_button_frogNet,
     "frog_net_thumeqxvj.png", "frog_net_bw_thumeqxvj.png"},
    {Panel::P3, 2, &PCV::panel_button_p3, &PCV::soap_gun_thume, &PCV::soap_gun_bw_thume, &PCV::right_button_soapGun,
     "soap_gun_thumeqxvj.png", "soap_gun_bw_thumeqxvj.png"},
    {Panel::P3, 3, &PCV::panel_button_p3, &PCV::brush_thume, &PCV::brush_bw_thume, &PCV::right_button_brush,
     "brush_thumeqxvj.png", "brush_bw_thumeqxvj.png"},
    {Panel::P4, 1, &PCV::panel_button_p4, &PCV::water_gun_thume, &PCV::water_gun_bw_thume, &PCV::right_button_waterGun,
     "water_gun_thumeqxvj.png", "water_gun_bw_thumeqxvj.png"},
    {Panel::P4, 2, &PCV::panel_button_p4, &PCV::pipe_zoom_view_thume, &PCV::pipe_zoom_view_bw_thume,
     &PCV::right_button_pipeZoom, "pipe_zoom_view_thumeqxvj.png", "pipe_zoom_view_bw_thumeqxvj.png"},
    {Panel::SoapZoom, 1, &PCV::panel_button_soapZoom, &PCV::buket_thume, &PCV::buket_bw_thume, &PCV::right_button_buket,
     "buket_thumeqxvj.png", "buket_bw_thumeqxvj.png"},
    {Panel::SoapZoom, 2, &PCV::panel_button_soapZoom, &PCV::washing_powder_thume, &PCV::washing_powder_bw_thume,
     &PCV::right_button_washingPowder, "washing_powder_thumeqxvj.png", "washing_powder_bw_thumeqxvj.png"},
    {Panel::PipeZoom, 1, &PCV::panel_button_pipeZoom, &PCV::pluker_thume, &PCV::pluker_bw_thume,
     &PCV::right_button_pluker, "pluker_thumeqxvj.png", "pluker_bw_thumeqxvj.png"},
    {Panel::PipeZoom, 2, &PCV::panel_button_pipeZoom, &PCV::clay_remover_thume, &PCV::clay_remover_bw_thume,
     &PCV::right_button_clayRemover, "clay_remover_thumeqxvj.png", "clay_remover_bw_thumeqxvj.png"},
};

/// The row whose colour thumb is `thumb`.
constexpr const PanelRow& rowOf(PCV::Sprite* PCV::*thumb) {
    for (const PanelRow& row : kPanelRows) {
        if (row.thumb == thumb) {
            return row;
        }
    }
    return kPanelRows[0];
}

/// A row's end, counted from its tick: the star 0.5 s later, the row used
/// (and the next on its panel made current) 1.5 s later; the next ready value
/// comes 0.1 s after the next row's sparkle.
inline constexpr float kStarAfterTick = 0.5f;
inline constexpr float kUsedAfterTick = 1.5f;
inline constexpr float kStepAfterSparkle = 0.1f;
/// A panel that slides out gives way to the next 1.4 s later.
inline constexpr float kNextPanelAfter = 1.4f;
/// A tool's job end on its row: the tick and the thumb at 1 s, the star at
/// 1.5 s, the row used and the next made current at 2.5 s.
inline constexpr float kTickAfterJob = 1.0f;
inline constexpr float kNextRowAfterJob = kTickAfterJob + kUsedAfterTick;

/// Left panels wait at x -400 and slide to 100; right ones wait at 1424 and slide to 924.
inline constexpr float kLeftPanelX = -400;
inline constexpr float kRightPanelX = 1424;
inline constexpr float kRowY[] = {494, 364, 234};
inline constexpr float kZoomRowY[] = {429, 299};
inline constexpr Vec2 kTickSpot{512, 384};

constexpr bool isRightPanel(Panel panel) { return panel == Panel::SoapZoom || panel == Panel::PipeZoom; }

/// The design point of a row's slot and thumbs while its panel waits off-screen.
constexpr Vec2 rowPoint(const PanelRow& row) {
    const int r = row.slot - 1;
    return isRightPanel(row.panel) ? Vec2{kRightPanelX, kZoomRowY[r]} : Vec2{kLeftPanelX, kRowY[r]};
}

/// The rows of `panel`, top first.
constexpr std::span<const PanelRow> rowsOf(Panel panel) {
    size_t first = 0;
    while (first < std::size(kPanelRows) && kPanelRows[first].panel != panel) {
        ++first;
    }
    size_t last = first;
    while (last < std::size(kPanelRows) && kPanelRows[last].panel == panel) {
        ++last;
    }
    return std::span<const PanelRow>(kPanelRows).subspan(first, last - first);
}

// --- Scrubbed patches -----------------------------------------------------------------------

/// A patch at this opacity or less bursts; a burst one is set just above it
/// (and a spot below it no longer counts), so it bursts once.
inline constexpr uint8_t kPatchBurstsAt = 10;
inline constexpr uint8_t kPatchSpent = 11;
/// Where spent spots, patches, rings and arrows are parked, out of every tool's reach.
inline constexpr Vec2 kOutOfReach{2000, 2000};

// --- Bars ------------------------------------------------------------------------------------

inline constexpr float kRightBarBackX = 1485.24f;  // off-screen; 985.24 once slid in
inline constexpr float kLeftBarBackX = -462;       // off-screen; 38 once slid in

// --- Feedback --------------------------------------------------------------------------------

/// A step burst: "Gen_Par.plist" at `point` with `scale` and z, for the step that a job left.
struct EtcRow {
    int step;
    Vec2 point;
    float scale;
    int z;
};

inline constexpr EtcRow kEtcRows[] = {
    {3, {721.13f, 195.6f}, 1, 10},     {12, {688.68f, 207.6f}, 1, 10},    {15, {721.13f, 195.6f}, 1, 10},
    {23, {386.7f, 424.8f}, 0.25f, 10}, {26, {386.7f, 424.8f}, 0.25f, 10}, {29, {386.7f, 424.8f}, 0.25f, 10},
    {32, {628.28f, 193.2f}, 1, 10},    {39, {563.65f, 434.49f}, 1, 15},   {42, {563.65f, 434.49f}, 1, 15},
    {47, {568.79f, 440.4f}, 1, 10},    {50, {568.79f, 440.4f}, 1, 10},    {53, {568.79f, 440.4f}, 1, 10},
    {58, {521.01f, 391.2f}, 1, 13},    {61, {521.01f, 391.2f}, 1, 13},
};
/// The dust pan's first two trips also swoosh.
inline constexpr int kSwooshSteps[] = {23, 26};

inline constexpr Vec2 kEndBurstPoint{384, 512};
inline constexpr int kEndBurstZ = 5000;
inline constexpr int kSparkleZ = 50;

// --- The two nets ----------------------------------------------------------------------------

/// A net job's creature states, from 1: free, in the net, delivered, or
/// locked while another is carried; the count of deliveries reads 15 once the
/// job has ended.
inline constexpr int kNetFree = 0;
inline constexpr int kNetHolds = 1;
inline constexpr int kNetDelivered = 2;
inline constexpr int kNetLocked = 10;
inline constexpr int kNetJobEnded = 15;

// --- The garbage net -------------------------------------------------------------------------

inline constexpr int kGarbageItems = 10;
/// The net's front layer (its hot-spot) and a caught item ride this far from the finger.
inline constexpr Vec2 kNetTopOffset{90, -55};
inline constexpr Vec2 kNetJumpTo{202.82f, 480};
inline constexpr Vec2 kNetTopJumpTo{298.37f, 424.8f};
inline constexpr Vec2 kItemJumpTo{293.86f, 415.2f};
inline constexpr Vec2 kItemIntoBin{384.9f, 427.2f};
inline constexpr Vec2 kItemGone{300, 6000};
inline constexpr Vec2 kDustbinBurst{384.9f, 423.6f};
inline constexpr Vec2 kDrainSplash{567.89f, 234.0f};
inline constexpr float kBobSeconds = 1.0f;
inline constexpr float kBobHeight = 10.0f;

// --- Foam bubbles ----------------------------------------------------------------------------

/// Where each of the 250 foam bubbles lies, bubble 1 first: 1 to 100 over
/// the left of the pool, 101 to 236 over the right, 237 to 250 in the gaps.
/// Every bubble lies where the soap gun's and the water gun's hot-spots can
/// reach it with the finger on the screen: the guns hold their hot-spots 70
/// and 112 to the left of the finger, so no bubble lies right of x 935.
inline constexpr Vec2 kBubblePoints[250] = {
    {68.51, 104.4},  {94.65, 128.4},  {126.2, 146.4},  {164.96, 162},   {201.92, 174},   {241.58, 184.8},
    {279.44, 195.6}, {316.39, 202.8}, {354.25, 213.6}, {393.01, 218.4}, {432.68, 229.2}, {472.34, 234},
    {511.1, 237.6},  {548.96, 250.8}, {36.06, 62.7},   {76.06, 74.7},   {116.06, 86.7},  {156.06, 98.7},
    {196.06, 110.7}, {236.06, 122.7}, {276.06, 134.7}, {316.06, 146.7}, {356.06, 158.7}, {396.06, 170.7},
    {436.06, 182.7}, {476.06, 194.7}, {516.06, 206.7}, {556.06, 218.7}, {596.06, 230.7}, {636.06, 242.7},
    {36.06, 126.7},  {76.06, 138.7},  {116.06, 150.7}, {156.06, 162.7}, {196.06, 174.7}, {236.06, 186.7},
    {276.06, 198.7}, {316.06, 210.7}, {356.06, 222.7}, {396.06, 234.7}, {436.06, 246.7}, {36.06, 30.7},
    {76.06, 42.7},   {116.06, 54.7},  {156.06, 66.7},  {196.06, 78.7},  {236.06, 90.7},  {276.06, 102.7},
    {316.06, 114.7}, {356.06, 126.7}, {396.06, 138.7}, {436.06, 150.7}, {476.06, 162.7}, {516.06, 174.7},
    {556.06, 186.7}, {596.06, 198.7}, {636.06, 210.7}, {676.06, 222.7}, {76.06, 10.7},   {116.06, 22.7},
    {156.06, 34.7},  {196.06, 46.7},  {236.06, 58.7},  {276.06, 70.7},  {316.06, 82.7},  {356.06, 94.7},
    {396.06, 106.7}, {436.06, 118.7}, {476.06, 130.7}, {516.06, 142.7}, {556.06, 154.7}, {596.06, 166.7},
    {636.06, 178.7}, {676.06, 190.7}, {196.06, 14.7},  {236.06, 26.7},  {276.06, 38.7},  {316.06, 50.7},
    {356.06, 62.7},  {396.06, 74.7},  {436.06, 86.7},  {476.06, 98.7},  {516.06, 110.7}, {556.06, 122.7},
    {596.06, 134.7}, {636.06, 146.7}, {676.06, 158.7}, {316.06, 18.7},  {356.06, 30.7},  {396.06, 42.7},
    {436.06, 54.7},  {476.06, 66.7},  {516.06, 78.7},  {556.06, 90.7},  {596.06, 102.7}, {636.06, 114.7},
    {676.06, 126.7}, {396.06, 10.7},  {436.06, 22.7},  {476.06, 34.7},  {560.68, 369.6}, {596.73, 386.4},
    {640.9, 393.6},  {684.17, 394.8}, {560.68, 362.4}, {594.68, 362.4}, {628.68, 362.4}, {662.68, 362.4},
    {696.68, 362.4}, {730.68, 362.4}, {764.68, 362.4}, {798.68, 362.4}, {832.68, 362.4}, {866.68, 362.4},
    {900.68, 362.4}, {934.68, 362.4}, {577.68, 338.4}, {611.68, 338.4}, {645.68, 338.4}, {679.68, 338.4},
    {713.68, 338.4}, {747.68, 338.4}, {781.68, 338.4}, {815.68, 338.4}, {849.68, 338.4}, {883.68, 338.4},
    {917.68, 338.4}, {560.68, 314.4}, {594.68, 314.4}, {628.68, 314.4}, {662.68, 314.4}, {696.68, 314.4},
    {730.68, 314.4}, {764.68, 314.4}, {798.68, 314.4}, {832.68, 314.4}, {866.68, 314.4}, {900.68, 314.4},
    {934.68, 314.4}, {577.68, 290.4}, {611.68, 290.4}, {645.68, 290.4}, {679.68, 290.4}, {713.68, 290.4},
    {747.68, 290.4}, {781.68, 290.4}, {815.68, 290.4}, {849.68, 290.4}, {883.68, 290.4}, {917.68, 290.4},
    {560.68, 266.4}, {594.68, 266.4}, {628.68, 266.4}, {662.68, 266.4}, {696.68, 266.4}, {730.68, 266.4},
    {764.68, 266.4}, {798.68, 266.4}, {832.68, 266.4}, {866.68, 266.4}, {900.68, 266.4}, {934.68, 266.4},
    {707.3, 242.4},  {741.3, 242.4},  {775.3, 242.4},  {809.3, 242.4},  {843.3, 242.4},  {877.3, 242.4},
    {911.3, 242.4},  {690.3, 218.4},  {724.3, 218.4},  {758.3, 218.4},  {792.3, 218.4},  {826.3, 218.4},
    {860.3, 218.4},  {894.3, 218.4},  {928.3, 218.4},  {707.3, 194.4},  {741.3, 194.4},  {775.3, 194.4},
    {809.3, 194.4},  {843.3, 194.4},  {877.3, 194.4},  {911.3, 194.4},  {690.3, 170.4},  {724.3, 170.4},
    {758.3, 170.4},  {792.3, 170.4},  {826.3, 170.4},  {860.3, 170.4},  {894.3, 170.4},  {928.3, 170.4},
    {707.3, 146.4},  {741.3, 146.4},  {775.3, 146.4},  {809.3, 146.4},  {843.3, 146.4},  {877.3, 146.4},
    {911.3, 146.4},  {690.3, 122.4},  {724.3, 122.4},  {758.3, 122.4},  {792.3, 122.4},  {826.3, 122.4},
    {860.3, 122.4},  {894.3, 122.4},  {928.3, 122.4},  {707.3, 98.4},   {741.3, 98.4},   {775.3, 98.4},
    {809.3, 98.4},   {843.3, 98.4},   {877.3, 98.4},   {911.3, 98.4},   {690.3, 74.4},   {724.3, 74.4},
    {758.3, 74.4},   {792.3, 74.4},   {826.3, 74.4},   {860.3, 74.4},   {894.3, 74.4},   {928.3, 74.4},
    {707.3, 50.4},   {741.3, 50.4},   {775.3, 50.4},   {809.3, 50.4},   {843.3, 50.4},   {877.3, 50.4},
    {911.3, 50.4},   {690.3, 26.4},   {724.3, 26.4},   {758.3, 26.4},   {792.3, 26.4},   {826.3, 26.4},
    {860.3, 26.4},   {894.3, 26.4},   {93.75, 78},     {150.2, 240.6},  {210.4, 280.8},  {280.6, 300},
    {350.1, 320.4},  {420.7, 330},    {500.3, 360},    {620.5, 300.6},  {700.9, 270},    {773.41, 120.6},
    {660.2, 20.4},   {120.4, 30.6},   {420.3, 280.2},  {560.1, 300},
};

}  // namespace pool
