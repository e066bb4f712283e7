// Every node the pool builds, in the order the set-up adds them (equal z draws
// in order of arrival, later on top): the member it fills, its picture, its
// place, parent and z, how it starts (shown, hidden, or at scale 0), and the
// endless motion it runs from the start. Families are numbered from 1: a
// numbered family writes the member's number into its picture pattern, the
// others share one picture.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {
// A forward declaration is enough, since this header only names pointers to it in return types.
class Action;
}  // namespace engine
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/Layout.h"

namespace pool {

// The kind tells which member pointer of a `NodeRow` is filled in: a Sprite row sets `sprite`, a
// Bar row sets `bar`, and a PanelSlots row sets `family`. IconAd and PanelThumbs rows set none.
enum class NodeKind {
    // The default kind, which is why most rows of the table do not name one.
    Sprite,
    // One picture or a numbered pattern, with members counted from 1. Two rows may fill one family
    // when its members differ in place, scale or start, as `buket` and `washing_powder` do.
    Family,
    // Here `picture` names a plist. `particlesHome` later looks these rows up to find where an
    // emitter rests.
    Particle,
    Particles,
    // Here `picture` is a bare skeleton name, without a file ending.
    Skeleton,
    // Must stand in the table before the rows that name it as their parent, as `soapZoomLayer`
    // does before `soap_gun_zoom`.
    Layer,
    // Its rows give only z, place and member; `picture` stays null.
    Bar,
    // The row carries nothing but its kind.
    IconAd,
    // Stands before the same panel's PanelThumbs row at the same z, so the thumbs draw over their
    // slots.
    PanelSlots,   // a panel's slot backgrounds, from the panel table
    PanelThumbs,  // a panel's colour thumbs and grey twins, row by row
};
// The two zoom parents are layers that the table itself builds. The panels and tools of the
// close-ups still belong to Pool: they share z 12 with the layers but come later, so they draw on
// top of them.
enum class Parent { Pool, SoapZoom, PipeZoom };
// A ScaleZero node counts as visible, so it appears by growing; `setVisible(true)` alone would
// show nothing. The ticks and the foods in the thought bubble start this way.
enum class Start { Shown, Hidden, ScaleZero };
/// What a node runs for ever from the set-up on.
enum class Motion {
    None,
    Turn,      // a target ring: 360 degrees every 5 s
    // The frog net's drop target is such an arrow, so its box moves with the bob while `netDrag`
    // tests against it.
    ArrowBob,  // a pointer arrow: by `bob` in 0.5 s and back
    // With a `pulse` of 0.9 the button shrinks to nine tenths and returns to full size, one cycle
    // a second.
    Pulse,     // a button: scale to `pulse` in 0.5 s and back
    Bob,       // a garbage item: odd members up 10 first, even ones down first
    // Ring and item share `kGarbagePoints` as well as the bob, which keeps a ring over its item.
    BobTurn,   // a garbage ring: bobs like its item and turns
    // The legs come from `kFrogHops`, indexed by frog number, with an empty entry 0 as there is no
    // frog 0.
    Hop,       // a frog: its hop loop
    // A ring must follow its frog because `netDrag` tests the ring's box, not the frog's.
    HopTurn,   // a frog's ring: its frog's hop loop (none for frog 6) and a turn
};

/// One leg of a frog's hop loop: a 1 s jump by (dx, 0), an optional mirror
/// change, then a wait.
enum class Mirror { Keep, On, Off };
// A leg lasts `kHopSeconds` plus `wait`. The `dx` values of a loop must add up to 0, or the frog
// drifts further from home with every round.
struct HopLeg {
    float dx;
    float height;
    // Applied after the jump, so it sets the facing for the next leg and not for this one.
    Mirror mirror;
    float wait;
};

inline constexpr HopLeg kFrog1Hops[] = {
    {100, 100, Mirror::Keep, 2}, {100, 100, Mirror::On, 2}, {-100, 100, Mirror::Keep, 2}, {-100, 100, Mirror::Off, 2}};
// Hops on the spot, one round taking 1 + 2.27 = 3.27 s.
inline constexpr HopLeg kFrog2Hops[] = {{0, 70, Mirror::Keep, 2.27f}};
// The reverse of frog 1: this frog starts mirrored and goes left first, from x 720.23 to 520.23,
// then back. The closing On restores the mirrored start for the next round, which comes after 4 x
// 3.7 = 14.8 s.
inline constexpr HopLeg kFrog3Hops[] = {{-100, 100, Mirror::Keep, 2.7f},
                                        {-100, 100, Mirror::Off, 2.7f},
                                        {100, 100, Mirror::Keep, 2.7f},
                                        {100, 100, Mirror::On, 2.7f}};
// One round takes 4.84 s, with no mirror change, so the frog keeps its mirrored start.
inline constexpr HopLeg kFrog4Hops[] = {{0, 50, Mirror::Keep, 3.84f}};
// The same numbers as frog 2, so the two have equal rounds.
inline constexpr HopLeg kFrog5Hops[] = {{0, 70, Mirror::Keep, 2.27f}};
/// By frog number; frog 6 sits still.
inline constexpr std::span<const HopLeg> kFrogHops[] = {{},         kFrog1Hops, kFrog2Hops, kFrog3Hops,
                                                        kFrog4Hops, kFrog5Hops, {}};
// Shared by all legs; changing it alters the length of every frog's round but not its path.
inline constexpr float kHopSeconds = 1.0f;

/// A frog's hop loop for ever: each leg a 1 s jump, a mirror change where the
/// leg turns, and a wait.
engine::Action* hopLoop(std::span<const HopLeg> legs);
/// A bob for ever: by `firstRise` in y over 1 s, and back.
engine::Action* bobbing(float firstRise);

// The rows use designated initialisers, which must follow the order of declaration: moving a field
// here stops rows that name it from compiling. Fields a row leaves out keep the defaults below, so
// changing a default changes many nodes at once.
struct NodeRow {
    NodeKind kind = NodeKind::Sprite;
    // Stays null where `pattern` is used, and for the bars, layers, panels and the icon ad.
    const char* picture = nullptr;    // picture, plist or skeleton name
    // The member's number replaces `%d`: member 3 of "garbeg_%dqxvj.png" shows "garbeg_3qxvj.png".
    layout::NumberPattern pattern{};  // a numbered family's pictures
    Parent parent = Parent::Pool;
    // Dirt, creatures and foam lie at 0, most rings and arrows at 10, panels and tools at 12, bars
    // at 20, and the top buttons and hint hand at 100. `Round_grass` is at 13 so that it shows
    // above the close-up layers, which are at 12.
    int z = 0;
    // The three `Round_bin` rings, for instance, have no points and all lie at `kBinMouth`.
    Vec2 position{};                 // a single node, or every member of a family without points
    // Member k takes entry k - 1. A span does not own its points; it is valid here because the
    // arrays it views live as long as the program.
    std::span<const Vec2> points{};  // family points, from member 1
    // For `buket` the counts are 1 and then 3: the first row makes member 1, the second makes
    // members 2 and 3. Where a family has points, `count` must not exceed them. Single nodes leave
    // it at 0.
    int count = 0;                   // the family's size after this row: a row may add members to a family
                                     // that an earlier row began
    Start start = Start::Shown;
    // The foam bubbles start at 0.01, which must stay at or below `kTinyBubble` (0.05):
    // `sprayBubbles` foams only bubbles that small, and a larger start would make the soap gun
    // pass over them.
    float scale = 1;  // uniform, times the x and y factors below
    // The frog net's hot-spot has factors 0.5 and 2, giving a shape half as wide and twice as high
    // as its picture.
    float scaleX = 1;
    // 0 for `water_use` and `liquid_use55`: with their anchor on the bottom edge they have no
    // height at first and can rise from there.
    float scaleY = 1;
    // In degrees. On a hot-spot it also changes the reach: the bounding box stays upright and
    // encloses the turned picture, so the frog net's 30 degrees widen its box.
    float rotation = 0;
    // Decides which point of the picture `setPosition` places. The soap gun's (0.05, 0.98) puts
    // the finger near its top left corner. `dirty_water` and `dirty_top_water` share both anchor
    // and position, so a change to one must be made to the other.
    Vec2 anchor{-1, -1};    // (-1, -1): the default anchor
    // Bit 0 stays unused because members count from 1. For example, 1u << 3 mirrors only member 3.
    unsigned mirrored = 0;  // bit k: member k (or the single node, bit 1) mirrored in x
    Motion motion = Motion::None;
    // Also sets the direction: {0, 20} bobs straight up, {20, 20} along a diagonal.
    Vec2 bob{};       // ArrowBob's offset
    float pulse = 1;  // Pulse's scale
    // Named only by the PanelSlots and PanelThumbs rows. Elsewhere the default P1 stands and does
    // not mean that the node belongs to the first panel.
    Panel panel = Panel::P1;
    // Pointers to members let this constant table name a view's fields before any view exists;
    // they are applied to a particular view with `->*`.
    PCV::Sprite* PCV::*sprite = nullptr;
    // Slot 0 of a family is not a member, so loops over one start at 1 or use `subspan(1)`.
    PCV::Sprites PCV::*family = nullptr;
    // Also the key by which `particlesHome` finds an emitter's `position`. Name an emitter in one
    // row only: a second match would start a second flight.
    PCV::Particle* PCV::*particle = nullptr;
    PCV::Particles PCV::*particles = nullptr;
    engine::Skeleton* PCV::*skeleton = nullptr;
    engine::Layer* PCV::*layer = nullptr;
    // A bar's row sets where it rests; `barMove` slides it from there during play.
    PCV::Bar* PCV::*bar = nullptr;
};

// Split over two rows: the first two waves go in before the characters and so lie behind them, the
// third goes in after `water_top` and lies in front.
inline constexpr Vec2 kWavePoints[] = {{1440, 289.2f}, {971.9f, 51.91f}, {922.05f, -25}};
// The second box stands about 28 left of the first and 24 lower, and is drawn over it.
inline constexpr Vec2 kFriesPoints[] = {{525.52f, 406.8f}, {497.58f, 382.8f}};
// Entry k - 1 belongs to `squeegee_use[k]`. `Hand_Indicator_squeegee` and `kSqueegeeBursts` use
// the same numbering, so a reordering here must be made in all three.
inline constexpr Vec2 kSqueegeeMarkPoints[] = {
    {133.41f, 112.8f}, {346.14f, 188.4f}, {636.39f, 375.6f}, {813.07f, 386.4f}};
// `greenari[k]` slides from here to the algae heap when ring k of `Round_algae` is wiped, so this
// order must match `kAlgaeRingPoints`.
inline constexpr Vec2 kAlgaePoints[] = {{282.14f, 22.8f}, {596.73f, 46.8f}, {997.86f, 129.6f}, {812.17f, 272.4f}};
// Used three times: for the frogs, for their rings and as the homes in `kFrogNet`. A frog let go
// flies back here, so the three stay in step without further edits.
inline constexpr Vec2 kFrogPoints[] = {{630.99f, 273.6f}, {900.51f, 210}, {720.23f, 126.6f},
                                       {822.99f, 96},     {402.93f, 108}, {316.39f, 91.2f}};
/// Frogs 3, 4 and 6 face the other way at the start.
inline constexpr unsigned kFrogsMirrored = (1u << 3) | (1u << 4) | (1u << 6);
// These parts share z 0 with `dirty_water` and follow it in the table, so they draw over it.
inline constexpr Vec2 kGreenPartPoints[] = {{319.1f, 141.6f}, {780.62f, 176.4f}, {785.13f, 303.6f}};
// Serves the floating items, their rings and the homes in `kGarbageNet`. Item 4, if let go,
// returns to entry 3, {691.38, 242.4}, and its ring is put back there too.
inline constexpr Vec2 kGarbagePoints[] = {{285.75f, 106.8f}, {753.58f, 81.6f},  {909.52f, 248.4f}, {691.38f, 242.4f},
                                          {914.03f, 87.6f},  {631.89f, 357.6f}, {768, 350.4f},     {512, 135.6f},
                                          {918.54f, 350.4f}, {599.44f, 51.6f}};
// The drop targets of both nets stand here: `Round_dustbin` for garbage and
// `Hand_Indicator_frogDrop` for frogs. A delivery is tested against their boxes and not against
// the bin, which starts off-screen left at x -116.
inline constexpr Vec2 kBinMouth{386.7f, 423.6f};
// The arrows are drawn at half size and turned by -135 degrees, as the squeegee's are.
inline constexpr Vec2 kRakeArrowPoints[] = {{386.7f, 188.4f}, {880.68f, 174}, {830.2f, 398.4f}};
// Arrow k stands up and to the right of patch k: the first is about 76 right of its patch and 116
// above it. `burstPatch` hides it together with the patch.
inline constexpr Vec2 kSqueegeeArrowPoints[] = {
    {209.13f, 229.2f}, {392.11f, 274.8f}, {664.34f, 446.4f}, {840.11f, 454.8f}};
// `mopDrag` tests these rings and not the algae, so their places decide where the mop works.
inline constexpr Vec2 kAlgaeRingPoints[] = {{282.14f, 37.8f}, {596.73f, 46.8f}, {937.86f, 129.6f}, {812.17f, 272.4f}};
// Off-screen right, like the tray and the foods laid on it: the burger at x 1606.76 sits on plate
// 1 at 1607.66. The carried foods rest exactly 800 further left, `burgaruse` at 806.76 for
// example, so a food moved here needs its carried copy moved as well.
inline constexpr Vec2 kPlatePoints[] = {{1607.66f, 162}, {1522.03f, 121.2f}, {1687.89f, 133.2f}};
// Both boxes share the third plate, at x 1687.89. The carried fries at x 905.92 match the first
// box less 800.
inline constexpr Vec2 kFriesPlatePoints[] = {{1705.92f, 171.6f}, {1682.48f, 144}};
/// Where the in-net copies wait until their job first places them.
inline constexpr Vec2 kGarbageInNetParks[] = {
    {3190.2f, 423.6f},  {3196.51f, 426},   {3201.92f, 441.6f}, {3202.82f, 429.6f}, {3173.97f, 446.4f},
    {3187.49f, 417.6f}, {3191.1f, 416.4f}, {3197.41f, 422.4f}, {3197.41f, 442.8f}, {3192, 422.4f}};
// One entry per frog, in frog order. `netDrag` moves a copy to the finger while its frog is held.
inline constexpr Vec2 kFrogInNetParks[] = {{3676, 80},        {3686.4f, 74.07f}, {3694.4f, 62.85f},
                                           {3692.4f, 46.21f}, {3673.6f, 90},     {3673.6f, 70}};
// Bits 1 to 6: 2 + 4 + 8 + 16 + 32 + 64 = 126 = 0x7E. In the net the frogs all face the same way,
// whatever their facing at home.
inline constexpr unsigned kAllSixMirrored = 0x7Eu;
// Buckets 2 and 3 share this place, so a change from one to the other does not jump. Bucket 1
// rests at {924, 449} instead.
inline constexpr Vec2 kBucketFramesAt{672.45f, 514.8f};
// For members 2 and 3 of `washing_powder`. Member 1 rests at {924, 319} and is drawn at scale 2,
// the others at 1.
inline constexpr Vec2 kPowderFramesAt{666.14f, 435.6f};
// Shared by the rake's and the brush's spots, so moving a point shifts the work of both tools.
inline constexpr Vec2 kRakeSpotPoints[] = {{356.96f, 110.4f}, {785.13f, 112.8f}, {758.99f, 320.4f}};
/// Where a hot-spot waits until its tool first moves.
inline constexpr Vec2 kHotSpotParkA{3567.89f, 441.6f};
// Like the first park, far to the right of the other targets, so a waiting hot-spot's box meets
// none of them.
inline constexpr Vec2 kHotSpotParkB{3402, 246.99f};
// Never seen, yet its size matters: multiplied by a row's scale, it gives the box that hit tests
// use. Another picture size would change the reach of all the tools that use it.
inline constexpr const char* kHotSpot = "Gen_efaultqxvj.png";
// The rings of the nets and the mop are hit areas as well as markers, so this picture's size sets
// how close a tool must come.
inline constexpr const char* kRing = "Roundqxvj.png";
// Shared by the pointer arrows, the frog net's drop target and the hint hand.
inline constexpr const char* kArrow = "Hand_Indicatorqxvj.png";
// The ticks lie one over another at `kTickSpot` and start at scale 0, so they stay unseen until
// their row is done.
inline constexpr const char* kTick = "right_buttonqxvj.png";
// No row of the table names it, as Bar rows have no picture.
inline constexpr const char* kBarFront = "progressbar_2qxvj.png";
// Used for both backs, left and right.
inline constexpr const char* kBarBack = "progressbar_1qxvj.png";
// Six fronts share this one place and are told apart by their members, so a job must slide its own
// front in and out.
inline constexpr Vec2 kRightFrontAt{982.54f, 365.2f};
// Equal in x and y, so the half-size arrows, turned by -135 degrees, bob along a diagonal.
inline constexpr Vec2 kArrowBob{20, 20};

using K = NodeKind;
using S = Start;
using M = Motion;

// Put a new row where it should draw, not simply at the end, because order decides between equal
// z. At z 12, `garbeg_cleaner`, `garbeg_inNet` and `garbeg_cleaner_top` come in this order so that
// the caught item lies between the net and its top. Parents must precede their children, and a
// family's first row the one that extends it. The hint hand shares z 100 with the top buttons and
// comes last to cover them. Positions are also read during play: `particlesHome` sends emitters
// back to the places given here.
inline constexpr NodeRow kNodeRows[] = {
    // The pool, its water and the waves.
    {.picture = "swmming_pool_bg_bgqxvj.png", .position = {512, 384}, .sprite = &PCV::swmming_pool_bg_bg},
    {.picture = "pool_green_dustqxvj.png", .position = {549.54f, 188.4f}, .sprite = &PCV::pool_green_dust},
    {.picture = "swmming_pool_waterqxvj.png",
     .position = {522.9f, 207.6f},
     .start = S::Hidden,
     .sprite = &PCV::swmming_pool_water},
    {.kind = K::Particles,
     .picture = "WaterWave_Particle.plist",
     .points = std::span(kWavePoints).first(2),
     .count = 2,
     .start = S::Hidden,
     .particles = &PCV::WaterWave_Particle},
    // The five characters; the refill shows the chosen one.
    {.kind = K::Skeleton, .picture = "pexal", .position = {429.97f, 1.2f}, .scale = 0.3f, .skeleton = &PCV::pexal},
    {.kind = K::Skeleton, .picture = "fennit", .position = {429.97f, -330}, .skeleton = &PCV::fennit},
    {.kind = K::Skeleton, .picture = "gorvint", .position = {453.41f, -15}, .scale = 0.3f, .skeleton = &PCV::gorvint},
    {.kind = K::Skeleton, .picture = "girl", .position = {429.97f, -330}, .skeleton = &PCV::girl},
    {.kind = K::Skeleton, .picture = "tulwesh", .position = {443.41f, -25}, .scale = 0.3f, .skeleton = &PCV::tulwesh},
    // The thought bubble and the foods it asks for.
    {.picture = "thume_panelqxvj.png", .position = {512.9f, 393.6f}, .start = S::Hidden, .sprite = &PCV::thume_panel},
    {.picture = "burgarqxvj.png", .position = {515.61f, 399.6f}, .start = S::ScaleZero, .sprite = &PCV::burgar},
    {.picture = "hotdogqxvj.png", .position = {515.61f, 399.6f}, .start = S::ScaleZero, .sprite = &PCV::hotdog},
    {.kind = K::Family,
     .pattern = "french_fries_box%dqxvj.png",
     .points = kFriesPoints,
     .count = 2,
     .start = S::ScaleZero,
     .family = &PCV::french_fries_box},
    {.picture = "water_topqxvj.png", .position = {514.7f, 51.6f}, .start = S::Hidden, .sprite = &PCV::water_top},
    {.kind = K::Particles,
     .picture = "WaterWave_Particle.plist",
     .points = std::span(kWavePoints).subspan(2),
     .count = 1,
     .start = S::Hidden,
     .particles = &PCV::WaterWave_Particle},
    // Dirt, creatures and the bin.
    {.picture = "dustbinqxvj.png", .position = {-116, 373.2f}, .sprite = &PCV::dustbin},
    {.kind = K::Family,
     .pattern = "squeegee_use_%dqxvj.png",
     .points = kSqueegeeMarkPoints,
     .count = 4,
     .family = &PCV::squeegee_use},
    {.kind = K::Family, .pattern = "greenari_%dqxvj.png", .points = kAlgaePoints, .count = 4, .family = &PCV::greenari},
    {.kind = K::Family,
     .picture = "frogqxvj.png",
     .points = kFrogPoints,
     .count = 6,
     .mirrored = kFrogsMirrored,
     .motion = M::Hop,
     .family = &PCV::frog},
    {.picture = "dirty_waterqxvj.png",
     .position = {587.72f, 60},
     .anchor = {0.57f, 0.15f},
     .sprite = &PCV::dirty_water},
    {.kind = K::Family,
     .pattern = "water_green_part_%dqxvj.png",
     .points = kGreenPartPoints,
     .count = 3,
     .family = &PCV::water_green_part},
    // The icon-ad frame and the three top buttons.
    {.kind = K::IconAd},
    {.picture = "level_buttonqxvj.png", .z = 100, .position = {58, 685.2f}, .sprite = &PCV::level_button},
    {.picture = "more_games_buttonqxvj.png",
     .z = 100,
     .position = {178, 685.2f},
     .motion = M::Pulse,
     .pulse = 0.9f,
     .sprite = &PCV::more_games_button},
    {.picture = "next_buttonqxvj.png",
     .z = 100,
     .position = {-202, 685.2f},
     .motion = M::Pulse,
     .pulse = 0.9f,
     .sprite = &PCV::next_button},
    // Floating garbage, then the foam.
    {.kind = K::Family,
     .pattern = "garbeg_%dqxvj.png",
     .points = kGarbagePoints,
     .count = 10,
     .motion = M::Bob,
     .family = &PCV::garbeg},
    {.kind = K::Family,
     .picture = "bubbleqxvj.png",
     .points = kBubblePoints,
     .count = 250,
     .scale = 0.01f,
     .rotation = -60,
     .family = &PCV::bubble},
    {.kind = K::Particle,
     .picture = "Bubble100.plist",
     .position = {586.82f, 121.2f},
     .start = S::Hidden,
     .particle = &PCV::Bubble100},
    // Target rings and pointer arrows, all hidden.
    {.picture = kArrow,
     .z = 10,
     .position = kBinMouth,
     .start = S::Hidden,
     .rotation = 180,
     .motion = M::ArrowBob,
     .bob = {0, 20},
     .sprite = &PCV::Hand_Indicator_frogDrop},
    {.picture = kRing,
     .z = 10,
     .position = kBinMouth,
     .start = S::Hidden,
     .motion = M::Turn,
     .sprite = &PCV::Round_dustbin},
    {.kind = K::Family,
     .picture = kArrow,
     .z = 10,
     .points = kRakeArrowPoints,
     .count = 3,
     .start = S::Hidden,
     .scale = 0.5f,
     .rotation = -135,
     .motion = M::ArrowBob,
     .bob = kArrowBob,
     .family = &PCV::Hand_Indicator_rake},
    {.picture = kRing,
     .z = 13,
     .position = {529.13f, 386.4f},
     .start = S::Hidden,
     .motion = M::Turn,
     .sprite = &PCV::Round_grass},
    {.kind = K::Family,
     .picture = kRing,
     .z = 10,
     .points = kFrogPoints,
     .count = 6,
     .start = S::Hidden,
     .mirrored = kFrogsMirrored,
     .motion = M::HopTurn,
     .family = &PCV::Round_frog},
    {.kind = K::Family,
     .picture = kRing,
     .z = 10,
     .position = kBinMouth,
     .count = 3,
     .start = S::Hidden,
     .motion = M::Turn,
     .family = &PCV::Round_bin},
    {.picture = kRing,
     .z = 10,
     .position = {821.18f, 204},
     .start = S::Hidden,
     .motion = M::Turn,
     .sprite = &PCV::Round_dust},
    {.kind = K::Family,
     .picture = kArrow,
     .z = 10,
     .points = kSqueegeeArrowPoints,
     .count = 4,
     .start = S::Hidden,
     .scale = 0.5f,
     .rotation = -135,
     .motion = M::ArrowBob,
     .bob = kArrowBob,
     .family = &PCV::Hand_Indicator_squeegee},
    {.kind = K::Family,
     .picture = kRing,
     .z = 10,
     .points = kAlgaeRingPoints,
     .count = 4,
     .start = S::Hidden,
     .motion = M::Turn,
     .family = &PCV::Round_algae},
    {.picture = kRing,
     .z = 10,
     .position = {567.89f, 234},
     .start = S::Hidden,
     .motion = M::Turn,
     .sprite = &PCV::Round_drain},
    {.kind = K::Family,
     .picture = kRing,
     .z = 10,
     .points = kGarbagePoints,
     .count = 10,
     .start = S::Hidden,
     .motion = M::BobTurn,
     .family = &PCV::Round_garbeg},
    // The four left tool panels, each slot row then its thumbs.
    {.kind = K::PanelSlots, .z = 12, .count = 3, .panel = Panel::P1, .family = &PCV::panel_button_p1},
    {.kind = K::PanelThumbs, .z = 12, .panel = Panel::P1},
    {.kind = K::PanelSlots, .z = 12, .count = 3, .panel = Panel::P2, .family = &PCV::panel_button_p2},
    {.kind = K::PanelThumbs, .z = 12, .panel = Panel::P2},
    {.kind = K::PanelSlots, .z = 12, .count = 3, .panel = Panel::P3, .family = &PCV::panel_button_p3},
    {.kind = K::PanelThumbs, .z = 12, .panel = Panel::P3},
    {.kind = K::PanelSlots, .z = 12, .count = 2, .panel = Panel::P4, .family = &PCV::panel_button_p4},
    {.kind = K::PanelThumbs, .z = 12, .panel = Panel::P4},
    // The feeding tray, off-screen right until the refill.
    {.picture = "pool_eating_tubeqxvj.png", .z = 12, .position = {1600.45f, 91.2f}, .sprite = &PCV::pool_eating_tube},
    {.kind = K::Family, .picture = "plateqxvj.png", .z = 12, .points = kPlatePoints, .count = 3, .family = &PCV::plate},
    {.picture = "burgarqxvj.png", .z = 12, .position = {1606.76f, 186}, .sprite = &PCV::burgar_plate},
    {.picture = "hotdogqxvj.png", .z = 12, .position = {1521.13f, 138}, .sprite = &PCV::hotdog_plate},
    {.kind = K::Family,
     .pattern = "french_fries_box%dqxvj.png",
     .z = 12,
     .points = kFriesPlatePoints,
     .count = 2,
     .family = &PCV::french_fries_box_plate},
    // The garbage net.
    {.picture = "garbeg_cleanerqxvj.png",
     .z = 12,
     .position = {102.76f, 483.6f},
     .start = S::Hidden,
     .sprite = &PCV::garbeg_cleaner},
    {.kind = K::Family,
     .pattern = "garbeg_%dqxvj.png",
     .z = 12,
     .points = kGarbageInNetParks,
     .count = 10,
     .start = S::Hidden,
     .scale = 0.7f,
     .family = &PCV::garbeg_inNet},
    {.picture = "garbeg_cleaner_topqxvj.png",
     .z = 12,
     .position = {198.31f, 428.4f},
     .start = S::Hidden,
     .sprite = &PCV::garbeg_cleaner_top},
    {.picture = kTick,
     .z = 12,
     .position = kTickSpot,
     .start = S::ScaleZero,
     .sprite = &PCV::right_button_garbegCleaner},
    // The rake and the drain pipe.
    {.picture = "rakeqxvj.png", .z = 12, .position = {100.96f, 358.8f}, .start = S::Hidden, .sprite = &PCV::rake},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_rake},
    {.picture = "water_pipeqxvj.png",
     .z = 12,
     .position = {102.76f, 226.8f},
     .start = S::Hidden,
     .anchor = {0.5f, 0.05f},
     .sprite = &PCV::water_pipe},
    {.picture = "dirty_top_waterqxvj.png",
     .z = 12,
     .position = {587.72f, 60},
     .start = S::Hidden,
     .anchor = {0.57f, 0.15f},
     .sprite = &PCV::dirty_top_water},
    {.kind = K::Particle,
     .picture = "Water_Pop.plist",
     .z = 12,
     .position = {587.72f, 208.8f},
     .start = S::Hidden,
     .particle = &PCV::Water_Pop},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_waterPipe},
    // The sponge mop, the squeegee and the dust pan.
    {.picture = "sponge_mopqxvj.png",
     .z = 12,
     .position = {102.76f, 483.6f},
     .start = S::Hidden,
     .sprite = &PCV::sponge_mop},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_spongeMop},
    {.picture = "squeegeeqxvj.png", .z = 12, .position = {102.76f, 384}, .start = S::Hidden, .sprite = &PCV::squeegee},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_squeegee},
    {.picture = "dust_panqxvj.png",
     .z = 12,
     .position = {101.86f, 225.6f},
     .start = S::Hidden,
     .sprite = &PCV::dust_pan},
    {.picture = "dust_pan_useqxvj.png",
     .z = 12,
     .position = {832.9f, 205.2f},
     .start = S::Hidden,
     .sprite = &PCV::dust_pan_use},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_dustPan},
    // The frog net.
    {.kind = K::Family,
     .picture = "frogqxvj.png",
     .z = 10,
     .points = kFrogInNetParks,
     .count = 6,
     .start = S::Hidden,
     .mirrored = kAllSixMirrored,
     .family = &PCV::frog_inNet},
    {.picture = "frog_netqxvj.png",
     .z = 12,
     .position = {102.76f, 483.6f},
     .start = S::Hidden,
     .sprite = &PCV::frog_net},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_frogNet},
    // The soap gun, the brush and the water gun.
    {.kind = K::Particle,
     .picture = "Bubble_Particle.plist",
     .z = 12,
     .position = {0, 400.8f},
     .start = S::Hidden,
     .particle = &PCV::Bubble_Particle},
    {.kind = K::Particle,
     .picture = "SoapSpray.plist",
     .z = 12,
     .position = {28.84f, 400.8f},
     .start = S::Hidden,
     .particle = &PCV::SoapSpray},
    {.picture = "soap_gunqxvj.png",
     .z = 12,
     .position = {102.76f, 384},
     .start = S::Hidden,
     .anchor = {0.05f, 0.98f},
     .sprite = &PCV::soap_gun},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_soapGun},
    {.kind = K::Particle,
     .picture = "BrushBubblek.plist",
     .z = 12,
     .position = {90, 278},
     .start = S::Hidden,
     .particle = &PCV::BrushBubblek},
    {.picture = "brushqxvj.png", .z = 12, .position = {100, 248}, .start = S::Hidden, .sprite = &PCV::brush},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_brush},
    {.kind = K::Particle,
     .picture = "cleaningSpray.plist",
     .z = 12,
     .position = {0, 525.6f},
     .start = S::Hidden,
     .particle = &PCV::cleaningSpray},
    {.picture = "water_gunqxvj.png",
     .z = 12,
     .position = {102.76f, 483.6f},
     .start = S::Hidden,
     .anchor = {0.1f, 0.95f},
     .sprite = &PCV::water_gun},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_waterGun},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_pipeZoom},
    // The foods as carried in the finger.
    {.picture = "burgaruseqxvj.png",
     .z = 12,
     .position = {806.76f, 186},
     .start = S::Hidden,
     .sprite = &PCV::burgaruse},
    {.picture = "french_friesuseqxvj.png",
     .z = 12,
     .position = {905.92f, 171.6f},
     .start = S::Hidden,
     .sprite = &PCV::french_friesuse},
    {.picture = "hotdoguseqxvj.png",
     .z = 12,
     .position = {721.13f, 138},
     .start = S::Hidden,
     .sprite = &PCV::hotdoguse},
    // The soap-machine close-up, its panel and its tools.
    {.kind = K::Layer, .z = 12, .layer = &PCV::soapZoomLayer},
    {.picture = "soap_gun_zoomqxvj.png",
     .parent = Parent::SoapZoom,
     .position = {512, 384},
     .sprite = &PCV::soap_gun_zoom},
    {.picture = "water_useqxvj.png",
     .parent = Parent::SoapZoom,
     .position = {561.58f, 420},
     .scaleY = 0,
     .anchor = {0.5f, 0},
     .sprite = &PCV::water_use},
    {.picture = "liquid_use55qxvj.png",
     .parent = Parent::SoapZoom,
     .position = {561.58f, 420},
     .scaleY = 0,
     .anchor = {0.5f, 0},
     .sprite = &PCV::liquid_use55},
    {.kind = K::Particle,
     .picture = "Bubble55.plist",
     .parent = Parent::SoapZoom,
     .position = {558.87f, 432},
     .start = S::Hidden,
     .particle = &PCV::Bubble55},
    {.kind = K::Family,
     .pattern = "soap_machin_%dqxvj.png",
     .parent = Parent::SoapZoom,
     .position = {548.96f, 522},
     .count = 1,
     .family = &PCV::soap_machin},
    {.kind = K::Family,
     .pattern = "soap_machin_%dqxvj.png",
     .parent = Parent::SoapZoom,
     .position = {548.96f, 522},
     .count = 2,
     .start = S::Hidden,
     .family = &PCV::soap_machin},
    {.kind = K::PanelSlots, .z = 12, .count = 2, .panel = Panel::SoapZoom, .family = &PCV::panel_button_soapZoom},
    {.kind = K::PanelThumbs, .z = 12, .panel = Panel::SoapZoom},
    {.kind = K::Family,
     .pattern = "buket_%dqxvj.png",
     .z = 12,
     .position = {924, 449},
     .count = 1,
     .start = S::Hidden,
     .family = &PCV::buket},
    {.kind = K::Family,
     .pattern = "buket_%dqxvj.png",
     .z = 12,
     .position = kBucketFramesAt,
     .count = 3,
     .start = S::Hidden,
     .family = &PCV::buket},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_buket},
    {.kind = K::Family,
     .pattern = "washing_powder_%dqxvj.png",
     .z = 12,
     .position = {924, 319},
     .count = 1,
     .start = S::Hidden,
     .scale = 2,
     .family = &PCV::washing_powder},
    {.kind = K::Family,
     .pattern = "washing_powder_%dqxvj.png",
     .z = 12,
     .position = kPowderFramesAt,
     .count = 3,
     .start = S::Hidden,
     .family = &PCV::washing_powder},
    {.picture = kTick,
     .z = 12,
     .position = kTickSpot,
     .start = S::ScaleZero,
     .sprite = &PCV::right_button_washingPowder},
    // The pipe close-up, its panel and its tools.
    {.kind = K::Layer, .z = 12, .layer = &PCV::pipeZoomLayer},
    {.picture = "pipe_zoom_view_bgqxvj.png",
     .parent = Parent::PipeZoom,
     .position = {512, 384},
     .sprite = &PCV::pipe_zoom_view_bg},
    {.picture = "clayqxvj.png", .parent = Parent::PipeZoom, .position = {520.11f, 393.6f}, .sprite = &PCV::clay},
    {.picture = "grassqxvj.png", .parent = Parent::PipeZoom, .position = {520.11f, 393.6f}, .sprite = &PCV::grass},
    {.kind = K::PanelSlots, .z = 12, .count = 2, .panel = Panel::PipeZoom, .family = &PCV::panel_button_pipeZoom},
    {.kind = K::PanelThumbs, .z = 12, .panel = Panel::PipeZoom},
    {.kind = K::Family,
     .pattern = "pluker_%dqxvj.png",
     .z = 12,
     .position = {924, 449},
     .count = 1,
     .start = S::Hidden,
     .family = &PCV::pluker},
    {.kind = K::Family,
     .pattern = "pluker_%dqxvj.png",
     .z = 12,
     .position = {672.45f, 514.8f},
     .count = 2,
     .start = S::Hidden,
     .family = &PCV::pluker},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_pluker},
    {.picture = "clay_removerqxvj.png",
     .z = 12,
     .position = {924, 319},
     .start = S::Hidden,
     .sprite = &PCV::clay_remover},
    {.picture = kTick, .z = 12, .position = kTickSpot, .start = S::ScaleZero, .sprite = &PCV::right_button_clayRemover},
    // Hot-spots and targets: hidden for good, only their boxes count.
    {.kind = K::Family,
     .picture = kHotSpot,
     .points = kRakeSpotPoints,
     .count = 3,
     .start = S::Hidden,
     .scale = 4,
     .family = &PCV::Gen_efault_rakeSpot},
    {.picture = kHotSpot, .z = 30, .position = {452.51f, 235.2f}, .start = S::Hidden, .sprite = &PCV::Gen_efault_mouth},
    {.picture = kHotSpot,
     .z = 30,
     .position = kHotSpotParkA,
     .start = S::Hidden,
     .sprite = &PCV::Gen_efault_clayRemover},
    {.picture = kHotSpot, .z = 30, .position = kHotSpotParkA, .start = S::Hidden, .sprite = &PCV::Gen_efault_pluker},
    {.picture = kHotSpot,
     .z = 30,
     .position = kHotSpotParkA,
     .start = S::Hidden,
     .scaleY = 3,
     .sprite = &PCV::Gen_efault_soapGun},
    {.picture = kHotSpot,
     .z = 30,
     .position = kHotSpotParkA,
     .start = S::Hidden,
     .scaleY = 3,
     .sprite = &PCV::Gen_efault_waterGun},
    {.kind = K::Family,
     .picture = kHotSpot,
     .z = 30,
     .points = kRakeSpotPoints,
     .count = 3,
     .start = S::Hidden,
     .scale = 4,
     .family = &PCV::Gen_efault_brushSpot},
    {.picture = kHotSpot, .z = 30, .position = kHotSpotParkA, .start = S::Hidden, .sprite = &PCV::Gen_efault_rake},
    {.picture = kHotSpot, .z = 30, .position = kHotSpotParkA, .start = S::Hidden, .sprite = &PCV::Gen_efault_brush},
    {.picture = kHotSpot,
     .z = 30,
     .position = {567.89f, 441.6f},
     .start = S::Hidden,
     .sprite = &PCV::Gen_efault_soapInlet},
    {.picture = kHotSpot,
     .z = 30,
     .position = kHotSpotParkB,
     .start = S::Hidden,
     .scaleX = 0.5f,
     .scaleY = 2,
     .rotation = 30,
     .sprite = &PCV::Gen_efault_frogNet},
    {.picture = kHotSpot, .z = 30, .position = kHotSpotParkB, .start = S::Hidden, .sprite = &PCV::Gen_efault_dustPan},
    {.picture = kHotSpot, .z = 30, .position = kHotSpotParkB, .start = S::Hidden, .sprite = &PCV::Gen_efault_squeegee},
    {.picture = kHotSpot,
     .z = 30,
     .position = {878.87f, 183.6f},
     .start = S::Hidden,
     .scale = 2,
     .sprite = &PCV::Gen_efault_algaeHeap},
    {.picture = kHotSpot, .z = 30, .position = kHotSpotParkB, .start = S::Hidden, .sprite = &PCV::Gen_efault_spongeMop},
    {.picture = kHotSpot, .z = 30, .position = kHotSpotParkB, .start = S::Hidden, .sprite = &PCV::Gen_efault_waterPipe},
    // The bars: the right-hand back and its six fronts, then the left-hand pair.
    {.picture = kBarBack, .z = 20, .position = {kRightBarBackX, 364}, .sprite = &PCV::progressbar_1_right},
    {.kind = K::Bar, .z = 20, .position = kRightFrontAt, .bar = &PCV::progressbar_2_waterGun},
    {.kind = K::Bar, .z = 20, .position = kRightFrontAt, .bar = &PCV::progressbar_2_brush},
    {.kind = K::Bar, .z = 20, .position = kRightFrontAt, .bar = &PCV::progressbar_2_soapGun},
    {.kind = K::Bar, .z = 20, .position = kRightFrontAt, .bar = &PCV::progressbar_2_squeegee},
    {.kind = K::Bar, .z = 20, .position = kRightFrontAt, .bar = &PCV::progressbar_2_spongeMop},
    {.kind = K::Bar, .z = 20, .position = kRightFrontAt, .bar = &PCV::progressbar_2_rake},
    {.picture = kBarBack, .z = 20, .position = {kLeftBarBackX, 364}, .sprite = &PCV::progressbar_1_left},
    {.kind = K::Bar, .z = 20, .position = {36, 365.2f}, .bar = &PCV::progressbar_2_clayRemover},
    // The hint hand, last.
    {.picture = kArrow, .z = 100, .position = {2227.15f, 319.2f}, .start = S::Hidden, .sprite = &PCV::hintHand},
};

}  // namespace pool
