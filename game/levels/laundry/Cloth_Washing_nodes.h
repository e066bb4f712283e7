// Every node the laundry's set-up builds, in the order it adds them (equal z
// draws in order of arrival), group by group: the room and intro, then (after
// the icon-ad frame) the top buttons, the stain close-up, the machine room,
// the drying line, the ironing table, the counter, the arrows and rings, the
// tool panels, the tools, the wash timer and curtain, the hot-spots, the bars
// and the hint hand. Families are numbered from 1: a numbered family writes
// the member's number into its picture pattern, the others share one picture.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/widgets/Layout.h"

namespace laundry {

// The kind picks the branch of Cloth_Washing::buildNodes and, with it, the member pointer that
// branch writes through. A row must fill the pointer that matches its kind: `sprite` for Sprite,
// `family` for Family, `particle` for Particle, and `bar` or `bars` for Bar. Writing through a
// member pointer left null is undefined behaviour.
enum class NodeKind { Sprite, Family, Particle, Bar };
// How the node stands when set-up ends. applyStart sets the full scale first and applies this
// afterwards. ScaleZero and Transparent nodes keep their visible flag, so a scale or fade action
// is enough to bring them up; a Hidden node needs setVisible(true).
enum class Start { Shown, Hidden, ScaleZero, Transparent };
/// What a node runs for ever from set-up on.
enum class Motion {
    None,
    Pulse,       // scale to `pulse` in 0.5 s and back to its scale in 0.5 s
    Bob,         // an arrow's bob, along its rotation
    Turn,        // a ring's turn: 360 degrees every 5 s
    JumpInPlace  // the wash timer's jump: height 50 in 1 s
};

// One table line: what buildNodes needs for one node, or for one family of alike nodes. Rows name
// only the fields that differ from the defaults. C++ wants designated initialisers in declaration
// order, so reordering these fields stops rows from compiling, and a new field needs a default
// that suits the existing rows.
struct NodeRow {
    NodeKind kind = NodeKind::Sprite;
    const char* picture = nullptr;    // picture, plist or skeleton name
    // When this is set it wins over `picture`. When it is empty, a family reads `picture` instead,
    // which then must not be null because it is turned into a std::string.
    layout::NumberPattern pattern{};  // a numbered family's pictures, by member number
    int first = 1;                    // the number member 1 writes into the pattern
    int z = 0;
    // Goes through layout::at before use. If a family has fewer points than members, the members
    // left over also land here, which means (0, 0) when the row sets no position.
    Vec2 position{};  // a single node, or every member of a family without points
    Start start = Start::Shown;
    // A factor on design::spriteScale(), so 1 means the common sprite scale and not the picture's
    // raw size.
    float scaleX = 1;
    float scaleY = 1;
    // Zero means that member 1 has no scale of its own. A positive value replaces both scaleX and
    // scaleY for that member.
    float firstScale = 0;  // member 1's own scale, when it differs from the others'
    float rotation = 0;
    // The point of the picture that sits on `position` and that rotation turns about; (0.5, 0.5)
    // is the middle.
    Vec2 anchor{0.5f, 0.5f};
    // This and the four fields below point to members of the class, not to nodes. The tables are
    // constants shared by every instance, and buildNodes resolves the pointers against the layer
    // it is filling with `this->*`.
    CW::Sprite* CW::*sprite = nullptr;
    CW::Sprites CW::*family = nullptr;
    CW::Particle* CW::*particle = nullptr;
    CW::Bar* CW::*bar = nullptr;
    CW::Bars CW::*bars = nullptr;
    // Zero in a Bar row still builds one bar. Zero in a Family row builds no member at all.
    int count = 0;                   // family size
    // A view that does not own its points, so the array behind it must live as long as the row.
    // The arrays in this header are namespace-scope constants, which satisfies that.
    std::span<const Vec2> points{};  // family points, from member 1
    Motion motion = Motion::None;
    // Read for Motion::Pulse alone, as a factor on the node's own scale.
    float pulse = 1;
};

inline constexpr Vec2 kCentre{512, 384};
// Parking places for hot-spots. kCentre puts the right edge at x = 1024, so a node parked at 3924
// or 3542.7 is far out of sight until something moves it.
inline constexpr Vec2 kParkP{3924, 449};
inline constexpr Vec2 kParkQ{3542.7f, 381.6f};
inline constexpr Vec2 kTickPoint{512, 384};
inline constexpr const char* kArrow = "Hand_Indicatorqxvj.png";
inline constexpr const char* kRing = "Roundqxvj.png";
inline constexpr const char* kTick = "right_buttonqxvj.png";
inline constexpr const char* kHotSpot = "Gen_efaultqxvj.png";

// --- 1. Room and intro ---------------------------------------------------------------------
/// A guest or customer skeleton: its file, where it stands, and whether it is mirrored.
struct Figure {
    // Without an extension: addFigures appends ".json" and ".atlas". The same text also picks the
    // animation, so renaming a skeleton means updating the comparison there too.
    const char* name;
    Vec2 position;
    bool mirrored;
};
// The order matters, because whichCharacter indexes the family built from this table: 1 is the
// first row and 5 the last. All five start left of the screen, from where startIntro walks the
// chosen one in.
inline constexpr Figure kGuests[] = {{"1_boy_spine", {-167.3f, 49.2f}, true},
                                     {"boy2", {-134.0f, 42.0f}, true},
                                     {"3_bhai_bhai", {-167.3f, 49.2f}, true},
                                     {"girl_charcter_1", {-161.0f, 37.2f}, false},
                                     {"girl_charcter_2", {-159.2f, 40.8f}, false}};
// The same skeletons in the same order as kGuests, but members 2 and 4 wait beyond the right edge.
// The mirror flag changes with the side: boy2 is mirrored at x = -134.0 and plain at 1221.1, while
// girl_charcter_1 does the opposite. A figure moved to the other side needs its flag flipped as
// well.
inline constexpr Figure kCustomers[] = {{"1_boy_spine", {-335.9f, -67.6f}, true},
                                        {"boy2", {1221.1f, -70.0f}, false},
                                        {"3_bhai_bhai", {-335.9f, -67.6f}, true},
                                        {"girl_charcter_1", {1251.1f, -70.0f}, true},
                                        {"girl_charcter_2", {-309.9f, -67.6f}, false}};
// Shared by the three basket pieces, which run the same actions in startIntro and therefore stay
// on top of each other as they move.
inline constexpr Vec2 kBasketStart{-145.7f, 378};

inline constexpr NodeRow kRoomRows[] = {
    {.picture = "Washing_and_Dry_cleaning_bgqxvj.png", .position = kCentre, .sprite = &CW::background},
};
// The basket is built in layers. Its body, the transparent overlay and then the clothes share z 0,
// while the basket's top and the table come at z 6, so the clothes are drawn between the two parts
// of the basket. Swapping rows or z values would lift the clothes out of it. The reduced scales
// last until startIntro sets the full scale at the end of the basket's way in.
inline constexpr NodeRow kBasketRows[] = {
    {.picture = "basket23qxvj.png", .position = kBasketStart, .scaleX = 0.9f, .scaleY = 0.8f, .sprite = &CW::basket},
    {.picture = "basketqxvj.png",
     .position = kBasketStart,
     .start = Start::Transparent,
     .scaleX = 0.9f,
     .scaleY = 0.8f,
     .sprite = &CW::basketOverlay},
    {.kind = NodeKind::Family,
     .pattern = "cloth_c_%dqxvj.png",
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .family = &CW::floorCloths,
     .count = 10,
     .points = kClothsInBasket},
    {.picture = "top_basketqxvj.png",
     .z = 6,
     .position = kBasketStart,
     .scaleX = 0.9f,
     .scaleY = 0.8f,
     .sprite = &CW::topBasket},
    {.picture = "Washing_and_Dry_cleaning_tabelqxvj.png", .z = 6, .position = {512, 151.2f}, .sprite = &CW::table},
};

// --- 2. Top buttons (after the icon-ad frame) ----------------------------------------------
inline constexpr NodeRow kTopButtonRows[] = {
    {.picture = "level_buttonqxvj.png", .z = kTopZ, .position = {58, 705.2f}, .sprite = &CW::levelButton},
    {.picture = "more_games_buttonqxvj.png",
     .z = kTopZ,
     .position = {58, 585.2f},
     .sprite = &CW::moreGamesButton,
     .motion = Motion::Pulse,
     .pulse = kButtonPulse},
    {.picture = "next_buttonqxvj.png",
     .z = kTopZ,
     .position = {-322, 705.2f},
     .sprite = &CW::nextButton,
     .motion = Motion::Pulse,
     .pulse = kButtonPulse},
};

// --- 3. Stain close-up ---------------------------------------------------------------------
inline constexpr Vec2 kStainDirtPoints[] = {{-354.7f, 370.8f}, {-289.8f, 325.2f}, {-279.9f, 344.4f}};
// Each spot is its dirt point moved 800 to the right: -354.7 + 800 = 445.3 for member 1. The same
// shift takes the stain cloths from x = -288 to 512, the centre, so cloth, dirt and liquid line up
// once the first two have slid in. Change one dirt point and its spot has to follow.
inline constexpr Vec2 kLiquidSpotPoints[] = {{445.3f, 370.8f}, {510.2f, 325.2f}, {520.1f, 344.4f}};
// The cloths and their dirt are not hidden, because they wait left of the screen. The liquid spots
// already stand at their final places, so they start at scale zero instead.
inline constexpr NodeRow kStainRows[] = {
    {.picture = "dust_clining_zoom_bg.png",
     .z = 10,
     .position = kCentre,
     .start = Start::Hidden,
     .sprite = &CW::stainBackground},
    {.kind = NodeKind::Family,
     .pattern = "dust_clining_zoom_cloth_%dqxvj.png",
     .z = 10,
     .position = {-288, 384},
     .family = &CW::stainCloths,
     .count = 3},
    {.kind = NodeKind::Family,
     .pattern = "dust_clining_zoom_cloth_%d_dustqxvj.png",
     .z = 10,
     .family = &CW::stainDirts,
     .count = 3,
     .points = kStainDirtPoints},
    {.kind = NodeKind::Family,
     .picture = "liquid_useqxvj.png",
     .z = 10,
     .start = Start::ScaleZero,
     .family = &CW::liquidSpots,
     .count = 3,
     .points = kLiquidSpotPoints},
};

// --- 4. Machine room (the load pile between the dials and the arrows is built in code) ---
inline constexpr Vec2 kMachinePoints[] = {{410.8f, 417.6f}, {810.8f, 417.6f}};
inline constexpr Vec2 kMachineSignPoints[] = {{288.5f, 675.6f}, {693.2f, 676.8f}};
// In the two-member families of the machine room, member 1 belongs to the left machine and member
// 2 to the right one. Door, drawer, sign and arrows of one machine therefore share an index.
inline constexpr Vec2 kDoorPoints[] = {{298.1f, 400.8f}, {695.6f, 400.8f}};
inline constexpr Vec2 kOpenDoorPoints[] = {{119.9f, 400.0f}, {520.1f, 400.0f}};
inline constexpr Vec2 kDrawerPoints[] = {{173.7f, 609.6f}, {571.3f, 606.0f}};
// The white pile sits behind the right door (x 695.6) and the colour pile behind the left one (x
// 298.1). So machine 2 stands for whites and machine 1 for colours.
inline constexpr Vec2 kWhitePile{697.7f, 398.4f};
inline constexpr Vec2 kColourPile{297.5f, 394.8f};
// All rows share z 10, so the row order is the draw order: the piles come after the machines and
// before the doors, which lets a closed door cover its pile. The zero in the white pattern
// matters: member 3 of the whites reads "cloth_c_03qxvj.png", member 3 of the colours
// "cloth_c_3qxvj.png".
inline constexpr NodeRow kMachineRows[] = {
    {.picture = "washing_zoom_view_bgqxvj.png",
     .z = 10,
     .position = kCentre,
     .start = Start::Hidden,
     .sprite = &CW::machineBackground},
    {.kind = NodeKind::Family,
     .picture = "washing_machineqxvj.png",
     .z = 10,
     .start = Start::Hidden,
     .family = &CW::machines,
     .count = 2,
     .points = kMachinePoints},
    {.kind = NodeKind::Family,
     .pattern = "color_machin%dqxvj.png",
     .z = 10,
     .start = Start::Hidden,
     .family = &CW::machineSigns,
     .count = 2,
     .points = kMachineSignPoints},
    {.kind = NodeKind::Family,
     .pattern = "cloth_c_0%dqxvj.png",
     .z = 10,
     .position = kWhitePile,
     .start = Start::Hidden,
     .family = &CW::whitePiles,
     .count = 5},
    {.kind = NodeKind::Family,
     .pattern = "cloth_c_%dqxvj.png",
     .z = 10,
     .position = kColourPile,
     .start = Start::Hidden,
     .family = &CW::colourPiles,
     .count = 5},
    {.kind = NodeKind::Family,
     .picture = "door_1qxvj.png",
     .z = 10,
     .start = Start::Hidden,
     .scaleX = 0.7f,
     .scaleY = 0.7f,
     .family = &CW::doors,
     .count = 2,
     .points = kDoorPoints},
    {.kind = NodeKind::Family,
     .picture = "door_2qxvj.png",
     .z = 10,
     .start = Start::Hidden,
     .scaleX = 0.7f,
     .scaleY = 0.7f,
     .family = &CW::openDoors,
     .count = 2,
     .points = kOpenDoorPoints},
    {.kind = NodeKind::Family,
     .picture = "open_boxqxvj.png",
     .z = 10,
     .start = Start::Hidden,
     .family = &CW::drawers,
     .count = 2,
     .points = kDrawerPoints},
    {.picture = "buttonqxvj.png", .z = 10, .position = {258.7f, 619.2f}, .start = Start::Hidden, .sprite = &CW::dial1a},
    {.picture = "buttonqxvj.png", .z = 10, .position = {318.2f, 620.4f}, .start = Start::Hidden, .sprite = &CW::dial1b},
    {.picture = "buttonqxvj.png", .z = 10, .position = {659.8f, 618.0f}, .start = Start::Hidden, .sprite = &CW::dial2a},
    {.picture = "buttonqxvj.png", .z = 10, .position = {717.5f, 618.0f}, .start = Start::Hidden, .sprite = &CW::dial2b},
};
/// The load pile: every garment at one spot, each over its own icon.
inline constexpr Vec2 kDrumClothPoint{475.9f, 105.6f};
// Where the ten icons lie, spread at most 20 around kDrumClothPoint: member 2 is 20 to its right
// and member 9 is 15 below it. loadRings takes the same array, so each ring stays centred on the
// icon with its number.
inline constexpr Vec2 kLoadClothPoints[] = {{475.9f, 105.6f}, {495.9f, 105.6f}, {455.9f, 105.6f}, {475.9f, 105.6f},
                                            {475.9f, 115.6f}, {475.9f, 95.6f},  {475.9f, 105.6f}, {460.9f, 105.6f},
                                            {475.9f, 90.6f},  {475.9f, 105.6f}};
inline constexpr Vec2 kDialArrowPoints[] = {{288.5f, 681.6f}, {690.5f, 681.6f}};
// Ten clothes share five places: members 6 to 10 repeat the points of 1 to 5, so cloth 7 lies
// exactly on cloth 2. Two clothes of such a pair cannot be told apart by position.
inline constexpr Vec2 kPanelClothPoints[] = {{1453.7f, 508.8f}, {1452.8f, 434.4f}, {1453.7f, 348.0f}, {1459.1f, 277.2f},
                                             {1456.4f, 194.4f}, {1453.7f, 508.8f}, {1452.8f, 434.4f}, {1453.7f, 348.0f},
                                             {1459.1f, 277.2f}, {1456.4f, 194.4f}};
// Built after buildLoadPile at the same z, so the arrows and the panel draw over the pile. The
// panel and its clothes are left visible because x near 1455 is beyond the right edge.
inline constexpr NodeRow kMachinePanelRows[] = {
    {.kind = NodeKind::Family,
     .picture = kArrow,
     .z = 10,
     .start = Start::Hidden,
     .rotation = -180,
     .family = &CW::dialArrows,
     .count = 2,
     .points = kDialArrowPoints,
     .motion = Motion::Bob},
    {.picture = "panel_button_pqxvj.png", .z = 10, .position = {1455.5f, 351.6f}, .sprite = &CW::clothPanel},
    {.kind = NodeKind::Family,
     .pattern = "cloth_obj_panel_0%dqxvj.png",
     .z = 10,
     .family = &CW::panelCloths,
     .count = 10,
     .points = kPanelClothPoints},
};

// --- 5. Drying line ------------------------------------------------------------------------
inline constexpr Vec2 kHangSpots[] = {{805.0f, 632.4f}, {503.0f, 384.0f}, {357.9f, 618.0f}, {658.9f, 618.0f},
                                      {171.3f, 398.4f}, {501.2f, 630.0f}, {206.4f, 626.4f}, {674.3f, 376.8f},
                                      {815.8f, 397.2f}, {331.7f, 392.4f}};
// Clothes and shadows pair up by number. The shadows mark the ten places on the line at z 10,
// while the clothes all start at (512, 88) and are drawn above them at z 15. The arrows at z 20
// and the wet overlays at z 30 reuse kHangSpots, so moving a spot moves everything that belongs to
// it.
inline constexpr NodeRow kHangRows[] = {
    {.picture = "cloth_sun_bgqxvj.png",
     .z = 10,
     .position = kCentre,
     .start = Start::Hidden,
     .sprite = &CW::hangBackground},
    {.kind = NodeKind::Family,
     .pattern = "s_cloth_shadow_%dqxvj.png",
     .z = 10,
     .start = Start::Hidden,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .family = &CW::hangShadows,
     .count = 10,
     .points = kHangSpots},
    {.kind = NodeKind::Family,
     .pattern = "s_cloth_%dqxvj.png",
     .z = 15,
     .position = {512, 88},
     .start = Start::Hidden,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .family = &CW::hangCloths,
     .count = 10},
};

// --- 6. Ironing table ----------------------------------------------------------------------
inline constexpr Vec2 kIronHalfPoints[] = {{-323.0f, 380.4f}, {-672.8f, 380.4f}};
// Odd members lie over the first cloth half and even members over the second, giving five pairs
// for the five ironing rounds. For example, member 1 at x = -273.5 is near the half at -323.0, and
// member 2 at -695.3 is near the one at -672.8.
inline constexpr Vec2 kWrinklePoints[] = {{-273.5f, 381.6f}, {-695.3f, 378.0f}, {-237.4f, 393.6f}, {-665.6f, 388.8f},
                                          {-288.8f, 382.8f}, {-615.1f, 386.4f}, {-265.4f, 385.2f}, {-664.7f, 388.8f},
                                          {-288.8f, 387.6f}, {-622.3f, 386.4f}};
// The ironing halves moved 1000 to the right: -323.0 + 1000 = 677.0 and -672.8 + 1000 = 327.2. A
// wrapped cloth thus appears exactly where a half lies after that slide. The points alternate, so
// odd members cover the first half and even members the second.
inline constexpr Vec2 kWrapPoints[] = {{677.0f, 380.4f}, {327.2f, 380.4f}, {677.0f, 380.4f},
                                       {327.2f, 380.4f}, {677.0f, 380.4f}, {327.2f, 380.4f}};
// One cloth to iron, as two halves waiting left of the screen. The member number goes behind the
// digits already in the pattern: "i_cloth_04%dqxvj.png" gives "i_cloth_041qxvj.png" and
// "i_cloth_042qxvj.png".
constexpr NodeRow ironRound(layout::NumberPattern pattern, CW::Sprites CW::*family) {
    return {
        .kind = NodeKind::Family, .pattern = pattern, .z = 10, .family = family, .count = 2, .points = kIronHalfPoints};
}
// At equal z the wrinkles must follow the cloth rounds to lie on top of them, and the wrapped
// clothes come last so that they cover both.
inline constexpr NodeRow kIronRows[] = {
    {.picture = "iron_zoom_view_bgqxvj.png",
     .z = 10,
     .position = kCentre,
     .start = Start::Hidden,
     .sprite = &CW::ironBackground},
    ironRound("i_cloth_0%dqxvj.png", &CW::ironCloth1),
    ironRound("i_cloth_04%dqxvj.png", &CW::ironCloth2),
    ironRound("i_cloth_05%dqxvj.png", &CW::ironCloth3),
    ironRound("i_cloth_08%dqxvj.png", &CW::ironCloth4),
    ironRound("i_cloth_09%dqxvj.png", &CW::ironCloth5),
    {.kind = NodeKind::Family,
     .picture = "curlyqxvj.png",
     .z = 10,
     .family = &CW::wrinkles,
     .count = 10,
     .points = kWrinklePoints},
    {.kind = NodeKind::Family,
     .pattern = "wrap_cloth_%dqxvj.png",
     .z = 10,
     .start = Start::Hidden,
     .family = &CW::wrapCloths,
     .count = 6,
     .points = kWrapPoints},
};

// --- 7. Counter (the customers join between the panel and the bubbles) ---------------------
inline constexpr Vec2 kWantedPoints[] = {{219.0f, 619.2f}, {557.1f, 619.2f}, {557.1f, 620.4f}, {216.3f, 618.0f},
                                         {215.4f, 618.0f}, {558.9f, 618.0f}, {559.8f, 622.8f}, {213.6f, 618.0f},
                                         {214.5f, 622.8f}, {560.7f, 621.6f}};
// The places repeat after four: members 1 to 4 run down the panel from about y = 497 to 210, 5 to
// 8 do so again, and 9 and 10 take the top two. Small differences between the runs are set per
// picture.
inline constexpr Vec2 kPackagePoints[] = {{1441.1f, 496.8f}, {1442.0f, 397.2f}, {1447.4f, 298.8f}, {1441.1f, 210.0f},
                                          {1441.1f, 499.2f}, {1442.0f, 402.0f}, {1445.6f, 304.8f}, {1441.1f, 210.0f},
                                          {1444.7f, 501.6f}, {1443.8f, 403.2f}};
// Split from kCounterBubbleRows so that the customers can be added in between. They join at z 10
// after this background and so stand in front of it, while the panel and bubbles at z 16 stay in
// front of them.
inline constexpr NodeRow kCounterRows[] = {
    {.picture = "Washing_and_Dry_cleaning_bgqxvj.png",
     .z = 10,
     .position = kCentre,
     .start = Start::Hidden,
     .sprite = &CW::handoverBackground},
    {.picture = "panel_button_pqxvj.png", .z = 16, .position = {1442.0f, 354.0f}, .sprite = &CW::packagePanel},
};
// The wanted clothes grow from scale zero inside a bubble, so they must be built after both
// bubbles. Their points decide the side: members 1, 4, 5, 8 and 9 are in the left bubble (x about
// 215), and 2, 3, 6, 7 and 10 in the right one (x about 558).
inline constexpr NodeRow kCounterBubbleRows[] = {
    {.picture = "c_panelqxvj.png",
     .z = 16,
     .position = {218.1f, 608.4f},
     .start = Start::Hidden,
     .sprite = &CW::leftBubble},
    {.picture = "c_panelqxvj.png",
     .z = 16,
     .position = {554.4f, 610.8f},
     .start = Start::Hidden,
     .sprite = &CW::rightBubble},
    {.kind = NodeKind::Family,
     .pattern = "c_panel_cloth_0%dqxvj.png",
     .z = 16,
     .start = Start::ScaleZero,
     .family = &CW::wantedCloths,
     .count = 10,
     .points = kWantedPoints},
    {.kind = NodeKind::Family,
     .pattern = "panel_cluth_0%dqxvj.png",
     .z = 16,
     .family = &CW::packages,
     .count = 10,
     .points = kPackagePoints},
};

// --- 8. Arrows and rings -------------------------------------------------------------------
inline constexpr Vec2 kFoldArrowPoints[] = {{729.2f, 532.8f}, {367.8f, 538.8f}, {729.2f, 532.8f}, {367.8f, 538.8f},
                                            {729.2f, 532.8f}, {367.8f, 538.8f}, {729.2f, 532.8f}, {367.8f, 538.8f},
                                            {729.2f, 532.8f}, {367.8f, 538.8f}};
// The pour arrows in kArrowRows hover 65 above these rings: 634.8 + 65 = 699.8 on the left and
// 627.6 + 65 = 692.6 on the right. Move a ring and its arrow together.
inline constexpr Vec2 kPowderRingPoints[] = {{174.9f, 634.8f}, {572.4f, 627.6f}};
inline constexpr Vec2 kDrawerArrowPoints[] = {{171.3f, 685.2f}, {572.4f, 685.2f}};
inline constexpr Vec2 kOpenDoorArrowPoints[] = {{128.0f, 584.4f}, {523.7f, 584.4f}};
inline constexpr Vec2 kUnloadArrowPoints[] = {{293.0f, 561.6f}, {696.8f, 555.6f}};
// A hidden family of bobbing arrows. The rotation also chooses the bobbing direction, since
// applyStart hands it to bob(): -135 gives a diagonal bob, any other angle a vertical one. The
// scale shrinks the picture but not the distance it bobs.
constexpr NodeRow arrows(CW::Sprites CW::*family, int count, std::span<const Vec2> points, int z, float rotation,
                         float scale = 1) {
    return {.kind = NodeKind::Family,
            .picture = kArrow,
            .z = z,
            .start = Start::Hidden,
            .scaleX = scale,
            .scaleY = scale,
            .rotation = rotation,
            .family = family,
            .count = count,
            .points = points,
            .motion = Motion::Bob};
}
// The ring counterpart of arrows(): hidden at first, turning from set-up on, with no scale or
// rotation of its own.
constexpr NodeRow rings(CW::Sprites CW::*family, int count, std::span<const Vec2> points, int z) {
    return {.kind = NodeKind::Family,
            .picture = kRing,
            .z = z,
            .start = Start::Hidden,
            .family = family,
            .count = count,
            .points = points,
            .motion = Motion::Turn};
}
// The z values follow the thing each marker points at. Those for the machine room mostly share its
// z 10, the powder markers are lifted to 13, the drying-line and folding arrows to 20, and the
// unload arrows to 30.
inline constexpr NodeRow kArrowRows[] = {
    arrows(&CW::foldArrows, 10, kFoldArrowPoints, 20, -135, 0.5f),
    arrows(&CW::hangArrows, 10, kHangSpots, 20, -180, 0.5f),
    {.picture = kArrow,
     .z = 13,
     .position = {572.4f, 692.6f},
     .start = Start::Hidden,
     .rotation = 180,
     .sprite = &CW::whitePourArrow,
     .motion = Motion::Bob},
    {.picture = kArrow,
     .z = 13,
     .position = {174.9f, 699.8f},
     .start = Start::Hidden,
     .rotation = 180,
     .sprite = &CW::colourPourArrow,
     .motion = Motion::Bob},
    rings(&CW::powderRings, 2, kPowderRingPoints, 13),
    arrows(&CW::drawerArrows, 2, kDrawerArrowPoints, 10, -180),
    rings(&CW::loadRings, 10, kLoadClothPoints, 10),
    arrows(&CW::openDoorArrows, 2, kOpenDoorArrowPoints, 10, -180),
    arrows(&CW::unloadArrows, 2, kUnloadArrowPoints, 30, -180),
    rings(&CW::stainRings, 3, kLiquidSpotPoints, 10),
};

// --- 9. Tool panels ------------------------------------------------------------------------
constexpr NodeRow panelSprite(const char* picture, float y, int z, CW::Sprite* CW::*member,
                              Start start = Start::Shown) {
    // Every part of a tool panel waits at x = 1424, beyond the right edge. Moving all parts 500 to
    // the left puts them at 924, the x at which the matching tools are built.
    return {.picture = picture, .z = z, .position = {1424, y}, .start = start, .sprite = member};
}
// Each tool takes a slot, a coloured thumb and a grey thumb at one point, in that order, so a
// visible grey thumb covers the coloured one. In each panel the top tool starts with its grey
// thumb hidden and the lower ones start greyed out. The three panels are told apart by z: 12, 15
// and 17.
inline constexpr NodeRow kPanelRows[] = {
    panelSprite("panel_buttonqxvj.png", 429, 12, &CW::liquidSlot),
    panelSprite("panel_buttonqxvj.png", 299, 12, &CW::brushSlot),
    panelSprite("liquid_thumeqxvj.png", 429, 12, &CW::liquidThumb),
    panelSprite("liquid_thumebwqxvj.png", 429, 12, &CW::liquidThumbGrey, Start::Hidden),
    panelSprite("brush_thume2qxvj.png", 299, 12, &CW::brushThumb),
    panelSprite("brush_thumebwqxvj.png", 299, 12, &CW::brushThumbGrey),
    panelSprite("panel_buttonqxvj.png", 494, 15, &CW::colourBottleSlot),
    panelSprite("panel_buttonqxvj.png", 364, 15, &CW::whiteBottleSlot),
    panelSprite("panel_buttonqxvj.png", 234, 15, &CW::powderSlot),
    panelSprite("c_wahing_bottlel_thumeqxvj.png", 494, 15, &CW::colourBottleThumb),
    panelSprite("c_wahing_bottlel_thumebwqxvj.png", 494, 15, &CW::colourBottleThumbGrey, Start::Hidden),
    panelSprite("w_wahing_bottlel_thumeqxvj.png", 364, 15, &CW::whiteBottleThumb),
    panelSprite("w_wahing_bottlel_thumebwqxvj.png", 364, 15, &CW::whiteBottleThumbGrey),
    panelSprite("washing_powder_thume2qxvj.png", 234, 15, &CW::powderThumb),
    panelSprite("washing_powder_thumebwqxvj.png", 234, 15, &CW::powderThumbGrey),
    panelSprite("panel_buttonqxvj.png", 364, 17, &CW::dryerSlot),
    panelSprite("drayar_thumeqxvj.png", 364, 17, &CW::dryerThumb),
    panelSprite("drayar_thumebwqxvj.png", 364, 17, &CW::dryerThumbGrey, Start::Hidden),
};

// --- 10. Tools and their particles ---------------------------------------------------------
inline constexpr Vec2 kPourPoint{542.6f, 381.6f};
/// A tool of three pictures: the first at the panel at scale 2, the pouring two at kPourPoint.
inline constexpr Vec2 kLiquidBottlePoints[] = {{924, 449}, kPourPoint, kPourPoint};
// The first picture stands 20 above the y of its panel slot: 494 + 20 = 514 here, 429 + 20 = 449
// for the liquid and 364 + 20 = 384 for the white bottle.
inline constexpr Vec2 kColourBottlePoints[] = {{924, 514}, kPourPoint, kPourPoint};
inline constexpr Vec2 kWhiteBottlePoints[] = {{924, 384}, kPourPoint, kPourPoint};
// A tick mark at the centre, starting at scale zero. It gets its tool's z and must follow the
// tool's rows to be drawn over it.
constexpr NodeRow tick(int z, CW::Sprite* CW::*member) {
    return {.picture = kTick, .z = z, .position = kTickPoint, .start = Start::ScaleZero, .sprite = member};
}
// Builds a three-picture tool. With firstScale 2, member 1 is drawn at double size at its own
// point, while members 2 and 3 keep scale 1 at kPourPoint.
constexpr NodeRow bottles(layout::NumberPattern pattern, int z, std::span<const Vec2> points, CW::Sprites CW::*family) {
    return {.kind = NodeKind::Family,
            .pattern = pattern,
            .z = z,
            .start = Start::Hidden,
            .firstScale = 2,
            .family = family,
            .count = 3,
            .points = points};
}
// The steam waits where the iron will be: the iron starts at x = 1410.4, and 500 to the left of
// that is 910.4, the x of the steam, at the same y of 90. The iron's anchor lies near its left
// edge, so that part of the iron meets the steam. The dryer's particles sit 90 to the left of the
// dryer and 30 above it.
inline constexpr NodeRow kToolRows[] = {
    bottles("liquid_%dqxvj.png", 12, kLiquidBottlePoints, &CW::liquidBottles),
    tick(12, &CW::liquidTick),
    {.kind = NodeKind::Particle,
     .picture = "BrushBubblek.plist",
     .z = 12,
     .position = {925.7f, 344.4f},
     .start = Start::Hidden,
     .particle = &CW::brushBubbles},
    {.picture = "brush2qxvj.png", .z = 12, .position = {924, 319}, .start = Start::Hidden, .sprite = &CW::brush},
    tick(12, &CW::brushTick),
    bottles("c_wahing_bottlel_%dqxvj.png", 15, kColourBottlePoints, &CW::colourBottles),
    tick(15, &CW::colourBottleTick),
    bottles("w_wahing_bottlel_%dqxvj.png", 15, kWhiteBottlePoints, &CW::whiteBottles),
    tick(15, &CW::whiteBottleTick),
    {.picture = "washing_powderqxvj.png", .z = 15, .position = {1254.5f, 124.8f}, .sprite = &CW::powderBox},
    {.picture = "spoonqxvj.png", .z = 15, .position = {1289.6f, 200.4f}, .sprite = &CW::spoon},
    {.picture = "spoon_powderqxvj.png", .z = 15, .position = {1249.1f, 217.2f}, .sprite = &CW::spoonPowder},
    tick(15, &CW::powderTick),
    {.picture = "drayarqxvj.png", .z = 17, .position = {924, 364}, .start = Start::Hidden, .sprite = &CW::dryer},
    {.kind = NodeKind::Particle,
     .picture = "Dryer_Patlu.plist",
     .z = 17,
     .position = {834, 394},
     .start = Start::Hidden,
     .particle = &CW::dryerParticle},
    tick(17, &CW::dryerTick),
    {.kind = NodeKind::Particle,
     .picture = "Iron_Particle.plist",
     .z = 17,
     .position = {910.4f, 90.0f},
     .start = Start::Hidden,
     .particle = &CW::ironSteam},
    {.picture = "ironqxvj.png", .z = 17, .position = {1410.4f, 90.0f}, .anchor = {0.05f, 0.35f}, .sprite = &CW::iron},
};

// --- 11. Wash timer and curtain ------------------------------------------------------------
inline constexpr NodeRow kTimerRows[] = {
    {.picture = "watchqxvj.png",
     .z = kTopZ,
     .position = {496.5f, 123.6f},
     .start = Start::Hidden,
     .sprite = &CW::watch,
     .motion = Motion::JumpInPlace},
    {.picture = "watch_stick_01qxvj.png",
     .z = kTopZ,
     .position = {496.3f, 117.6f},
     .start = Start::Hidden,
     .anchor = {0.5f, 0.1f},
     .sprite = &CW::watchStick1,
     .motion = Motion::JumpInPlace},
    {.picture = "watch_stick_02qxvj.png",
     .z = kTopZ,
     .position = {496.3f, 117.6f},
     .start = Start::Hidden,
     .anchor = {0.17f, 0.5f},
     .sprite = &CW::watchStick2,
     .motion = Motion::JumpInPlace},
    {.picture = "black_screenqxvj.png",
     .z = 500,
     .position = kCentre,
     .start = Start::Transparent,
     .sprite = &CW::blackScreen},
};

// --- 12. Hot-spots and wetness markers -----------------------------------------------------
inline constexpr Vec2 kParkedPQ[] = {kParkP, kParkQ, kParkQ, kParkP, kParkQ, kParkQ, kParkP, kParkQ, kParkQ, kParkP};
inline constexpr Vec2 kStainHotSpotPoints[] = {kParkP, kParkQ, kParkQ};
// Unlike the parked hot-spots, these stand in place from the start, over the left and the right
// machine door. hotSpots() doubles their size.
inline constexpr Vec2 kMachineTargetPoints[] = {{300.2f, 398.4f}, {697.7f, 398.4f}};
// Builds hidden marker sprites at z 30 that all use the same picture. Their scale therefore sets
// how large an area each one covers.
constexpr NodeRow hotSpots(CW::Sprites CW::*family, int count, std::span<const Vec2> points, float scale = 1) {
    return {.kind = NodeKind::Family,
            .picture = kHotSpot,
            .z = 30,
            .start = Start::Hidden,
            .scaleX = scale,
            .scaleY = scale,
            .family = family,
            .count = count,
            .points = points};
}
// The wet overlays reuse the shadow pictures, scale and points of the drying line, but at z 30
// instead of 10. Overlay k thus has the outline of shadow k and would be drawn over the hung
// cloth.
inline constexpr NodeRow kHotSpotRows[] = {
    {.picture = kHotSpot, .z = 30, .position = {3452.5f, 235.2f}, .start = Start::Hidden, .sprite = &CW::ironHotSpot},
    {.kind = NodeKind::Family,
     .pattern = "s_cloth_shadow_%dqxvj.png",
     .z = 30,
     .start = Start::Hidden,
     .scaleX = 0.8f,
     .scaleY = 0.8f,
     .family = &CW::wetOverlays,
     .count = 10,
     .points = kHangSpots},
    hotSpots(&CW::hangHotSpots, 10, kParkedPQ),
    hotSpots(&CW::machineTargets, 2, kMachineTargetPoints, 2),
    hotSpots(&CW::loadHotSpots, 10, kParkedPQ),
    hotSpots(&CW::stainHotSpots, 3, kStainHotSpotPoints),
    {.picture = kHotSpot, .z = 30, .position = {3452.5f, 235.2f}, .start = Start::Hidden, .sprite = &CW::dryerHotSpot},
};

// --- 13. Progress bars and 14. the hint hand -----------------------------------------------
inline constexpr Vec2 kBarPoint{36, 310.2f};
// The frame waits off the left edge, and moving it by 498 takes it from x = -462 to 36, where the
// bars stand. The bars need no hiding because they start at 0 %. All nine share one point, so at
// most one should be filled at a time. The frame comes first to stay behind them.
inline constexpr NodeRow kBarRows[] = {
    {.picture = "progressbar_1qxvj.png", .z = 20, .position = {-462, 309}, .sprite = &CW::barFrame},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kBarPoint,
     .bars = &CW::ironBars,
     .count = 5},
    {.kind = NodeKind::Bar, .picture = "progressbar_2qxvj.png", .z = 20, .position = kBarPoint, .bar = &CW::dryerBar},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kBarPoint,
     .bars = &CW::stainBars,
     .count = 3},
    {.picture = kArrow, .z = kTopZ, .position = {2227.2f, 319.2f}, .start = Start::Hidden, .sprite = &CW::hintHand},
};

}  // namespace laundry
