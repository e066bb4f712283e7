// Every node the guest room builds, in the order the set-up adds them (equal z
// draws in order of arrival): where each stands, in which parent, at what z,
// and how it starts. Families are numbered from 1; a numbered family writes the
// member's number into its picture pattern, the others share one picture.
// Parked nodes stand 500 beside their place of use and slide in by 500.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/NodeTable.h"

namespace guest_room {

// The Guests, Panel and Bar rows give nothing but their kind. They are there to hold a place in
// the order, so moving one changes what it is drawn over among nodes of equal z.
enum class NodeKind { Sprite, Empty, Family, Layer, Particle, Guests, Panel, Bar };
// A close-up's layer has a row of its own, which stands before the rows that name it as parent.
// Keep that order when adding nodes, since a child needs its layer to exist.
enum class Parent { Room, DrawerZoom, CurtainZoom, BlanketZoom, FridgeZoom };
using Start = node_table::Start;

// Rows are written with designated initializers, which C++ accepts only in the order the fields
// are declared here. Moving a field means reordering the rows that name it; a field left out takes
// the default given below.
struct NodeRow {
    NodeKind kind = NodeKind::Sprite;
    const char* picture = nullptr;    // picture or plist
    // Used in place of a shared picture: the pattern "KZMU_d_obj_%d.png" gives member 3 the
    // picture KZMU_d_obj_3.png. Families such as the screws and the flowers set the picture field
    // instead.
    layout::NumberPattern pattern{};  // a numbered family's pictures, by member number
    Parent parent = Parent::Room;
    // Counts among the children of the same parent. The done button's 8 orders it inside the
    // curtain close-up and does not lift it over the held tool, which has 5 in the room while the
    // close-up itself has 3.
    int z = 0;
    // For the flowers both uses meet: members 1 to 11 take their listed points, and the remaining
    // ones get this position.
    Vec2 position{};  // a single node, or the members a family's points do not reach
    // Decides what has to be undone to show the node. A hidden one needs setVisible, one at scale
    // zero needs a scale action, as the flowers get, and one that starts as both needs both.
    Start start = Start::Shown;
    float scale = 1;
    float rotation = 0;
    // More than looks: hint tests read opacity as the state of a spot, so the default of 255 also
    // makes a node count as ready. Changing it for a visual effect can take the node out of a
    // hint.
    int opacity = 255;
    // This and the next three are pointers to members: they name the field that receives the node
    // without needing an object, which lets the table be a constant. A row sets the one that fits
    // its kind.
    engine::Sprite* RC::*sprite = nullptr;
    std::vector<engine::Sprite*> RC::*family = nullptr;
    engine::Layer* RC::*layer = nullptr;
    engine::ParticleSystem* RC::*system = nullptr;
    // May be larger than the number of points, as with the flowers, but a family with fewer
    // members than points would leave the last points unused.
    int count = 0;                       // family size
    // Members count from 1 and the span from 0, so member n stands at points[n - 1]. A span owns
    // nothing; it must view an array that lives as long as the table, as the constants below do.
    std::span<const Vec2> points{};      // family points, from member 1
    // Rotation can be state as well: the drill holes use 0 and 1 to tell an open hole from a done
    // one, a turn too small to notice.
    std::span<const float> rotations{};  // family rotations, from member 1
    std::span<const int> opacities{};    // family opacities, from member 1
    // As members count from 1, the default 0 raises none. Made pillow 2 uses it: with local z 1 it
    // is drawn over pillows 1 and 3, which stay at 0.
    int raised = 0;                      // the family member at local z `raisedZ`
    int raisedZ = 0;
    bool stopped = false;  // a particle system that waits for its tool
};

// The middle of a design area of 1024 by 768. A node parked 500 to the right of its place, such as
// the dustbin at x 1445, is therefore outside the picture until it slides in.
inline constexpr Vec2 kCentre{512, 384};

// In this and the following point lists the order is the member number, and for a numbered family
// that number also picks the picture. Swapping two entries swaps where two different pictures
// stand.
inline constexpr Vec2 kDustCleanerPoints[] = {{607, 526}, {635, 532}, {667, 566}, {663, 499}};
inline constexpr Vec2 kSpongeDirtPoints[] = {{717, 645}, {755, 637}};
inline constexpr Vec2 kWaterBroomPoints[] = {{283, 258}, {637, 88}, {803, 33}};
inline constexpr Vec2 kDustBroomPoints[] = {{357, 200}, {557, 97}, {603, 109}, {872, 141}};
inline constexpr Vec2 kClothPoints[] = {{571, 354}, {227, 193}, {469, 43}, {151, 69}};
// Filled in order of landing, not by cloth number: the first cloth dropped goes to (841, 91). The
// spots lie around x 886, where the basket stands once it has slid in by 500 from 1386, so they
// have to move with it.
inline constexpr Vec2 kBasketSpots[] = {{841, 91}, {895, 92}, {919, 121}, {883, 127}};
// The row takes its count from kGarbagePieces, so the list and that constant must change together.
// The order also sets which piece is hinted first: the hand and the reminder glow both take the
// lowest number still in the room, starting with (738, 126).
inline constexpr Vec2 kGarbagePoints[] = {{738, 126}, {371, 212}, {315, 151}, {164, 250}, {973, 225},
                                          {270, 96},  {43, 117},  {482, 194}, {319, 291}, {612, 162}};
inline constexpr Vec2 kMessyPillowPoints[] = {{704, 406}, {788, 308}, {802, 412}};
// Pairs by number with the messy pillows. The drag hint for pillow 2 runs from (788, 308) in the
// list above to (754, 409) here.
inline constexpr Vec2 kPillowPoints[] = {{710, 415}, {754, 409}, {807, 403}};
inline constexpr Vec2 kPaintingPoints[] = {{836, 562}, {771, 519}, {712, 560}};
// Same numbering as the crooked paintings, with slightly different centres: painting 3 goes from
// (712, 560) to (700, 566). Adjust both lists when a painting is moved on the wall.
inline constexpr Vec2 kStraightPaintingPoints[] = {{838, 567}, {769, 522}, {700, 566}};
// Parked points: sliding in by 500 takes 1451 to 951 and 1455 to 955, which are exactly the points
// of kZoomObjectPoints. The objects thus appear in the close-up where their shadows stood in the
// room, so change the two lists together.
inline constexpr Vec2 kDrawerShadowPoints[] = {{1451, 477}, {1451, 399}, {1451, 321}, {1451, 243}, {1455, 162}};
inline constexpr Vec2 kDrawerObjectPoints[] = {{403, 126}, {38, 186}, {523, 320}, {758, 210}, {627, 37}};
// The gaps are not uniform: four entries are 78 apart, while the fifth is 81 below the fourth and
// 4 further right. Keep the list written out rather than working it out from a step.
inline constexpr Vec2 kZoomObjectPoints[] = {{951, 477}, {951, 399}, {951, 321}, {951, 243}, {955, 162}};
// The targets inside the drawer. Shadow n takes object n, so the hint drags object 1 from (951,
// 477) to (265, 340).
inline constexpr Vec2 kZoomShadowPoints[] = {{265, 340}, {746, 397}, {434, 440}, {346, 538}, {667, 570}};
inline constexpr Vec2 kBrokenPiecePoints[] = {{249, 355}, {698, 385}};
// The eye cannot tell 254 from 255, but the hint tests can: piece 1 starts as ready and piece 2
// does not. Giving both 255 would make both match the ready test at once.
inline constexpr int kBrokenPieceOpacities[] = {255, 254};
inline constexpr Vec2 kDrillHolePoints[] = {{177, 744}, {175, 700}};
// Hole 2 starts as done, so the drill cannot reach it before hole 1 is drilled.
inline constexpr float kDrillHoleTurns[] = {0, 1};
// Numbered like the drill holes, each a little to the right of and below its hole: screw 1 at
// (190, 741) against hole 1 at (177, 744).
inline constexpr Vec2 kScrewPoints[] = {{190, 741}, {189, 696}};
// Parked beside the close-up, 81 apart from 502 down to 178. Sliding in by 500 brings them to x
// 955, in line with their panel, which goes from 1456 to 956.
inline constexpr Vec2 kDesignThumbPoints[] = {{1455, 502}, {1455, 421}, {1455, 340}, {1455, 259}, {1455, 178}};
inline constexpr Vec2 kFridgeDirtPoints[] = {{525, 206}, {378, 252}, {641, 302}, {620, 487}, {418, 495}};
inline constexpr Vec2 kTowelDirtPoints[] = {{518, 513}, {650, 372}, {512, 243}};
// Eleven points for the flowers that can grow. FlowerGernrate draws a number from 1 to
// kPlacedFlowers, so that constant must not pass the length of this list, or a flower would grow
// at the parked point where nobody sees it.
inline constexpr Vec2 kFlowerPoints[] = {{346, 643}, {519, 517}, {654, 644}, {861, 481}, {772, 272}, {603, 120},
                                         {905, 111}, {484, 272}, {299, 374}, {206, 134}, {88, 414}};
/// Flowers 12 to 30 wait out of sight.
inline constexpr Vec2 kFlowerParked{5300, 50};

using K = NodeKind;
using P = Parent;
using S = Start;

// clang-format off
inline const NodeRow kNodeRows[] = {
    // The room.
    {.picture = "KZMU_hotel_.badroom_bg.png", .position = kCentre, .sprite = &RC::roomBg},
    {.picture = "KZMU_1_dustbin.png", .z = 1, .position = {1445, 88}, .sprite = &RC::dustbin},
    {.picture = "KZMU_broken_curtain_bg.png", .position = {356, 471}, .sprite = &RC::curtainWindow},
    {.picture = "Bg_Curtain_stick.png", .position = {346, 619}, .start = S::Hidden, .rotation = 4,
     .sprite = &RC::roomCurtainRod},
    {.picture = "KZMU_bg_Curtain_1.png", .position = {349, 506}, .start = S::Hidden, .rotation = -1,
     .sprite = &RC::roomCurtain},
    {.kind = K::Guests},
    {.picture = "KZMU_Refrigerator_bg_dust.png", .position = {962, 322}, .sprite = &RC::fridgeDust},
    {.picture = "KZMU_Refrigerator_door_open.png", .position = {894, 322}, .sprite = &RC::fridgeDoorOpen},
    {.picture = "KZMU_Refrigerator_door_close.png", .position = {962, 320}, .start = S::Hidden,
     .sprite = &RC::fridgeDoorClosed},
    {.picture = "KZMU_n_p_blanket.png", .position = {595, 292}, .sprite = &RC::messyBlanket},
    {.picture = "KZMU_blanket.png", .position = {571, 319}, .start = S::Hidden, .sprite = &RC::madeBlanket},
    {.kind = K::Family, .pattern = "KZMU_n_p_pillows_%d.png", .family = &RC::messyPillow, .count = 3,
     .points = kMessyPillowPoints},
    {.kind = K::Family, .pattern = "KZMU_pillow_%d.png", .start = S::Hidden, .family = &RC::pillow, .count = 3,
     .points = kPillowPoints, .raised = 2, .raisedZ = 1},
    {.picture = "KZMU_dust_use.png", .position = {950, 542}, .sprite = &RC::wallStain},
    {.kind = K::Family, .pattern = "KZMU_painting_%d.png", .family = &RC::painting, .count = 3,
     .points = kPaintingPoints},
    {.kind = K::Family, .pattern = "KZMU_painting_p_%d.png", .start = S::Hidden, .family = &RC::paintingStraight,
     .count = 3, .points = kStraightPaintingPoints},
    {.kind = K::Family, .pattern = "KZMU_dust_clenar_u_%d.png", .family = &RC::dustCleanerDirt, .count = 4,
     .points = kDustCleanerPoints},
    {.kind = K::Family, .pattern = "KZMU_sponge_use_%d.png", .family = &RC::spongeDirt, .count = 2,
     .points = kSpongeDirtPoints},
    {.picture = "KZMU_glass_clener_use.png", .position = {365, 506}, .sprite = &RC::glassDirt},
    {.kind = K::Family, .pattern = "KZMU_w_b_use_%d.png", .z = 1, .family = &RC::waterBroomDirt, .count = 3,
     .points = kWaterBroomPoints},
    {.kind = K::Family, .pattern = "KZMU_dust_u_%d.png", .family = &RC::dustBroomDirt, .count = 4,
     .points = kDustBroomPoints},
    {.kind = K::Family, .pattern = "KZMU_clouth_%d.png", .family = &RC::cloth, .count = kClothes,
     .points = kClothPoints},
    {.kind = K::Family, .pattern = "KZMU_drower_obj_%d.png", .family = &RC::drawerObject, .count = 5,
     .points = kDrawerObjectPoints},
    {.kind = K::Family, .pattern = "KZMU_garbeg_%d.png", .family = &RC::garbage, .count = kGarbagePieces,
     .points = kGarbagePoints},

    // The tool panel.
    {.kind = K::Panel},

    // The drawer and its close-up.
    {.picture = "KZMU_panel_button_p.png", .position = {1455, 326}, .sprite = &RC::drawerPanel},
    {.kind = K::Family, .pattern = "drower_obje_shadow_%d.png", .opacity = 200, .family = &RC::drawerShadow,
     .count = 5, .points = kDrawerShadowPoints},
    {.picture = "KZMU_cover_anim_5.png", .z = 5, .position = {590, 414}, .start = S::Hidden, .scale = 0.2f,
     .sprite = &RC::coverAnim},
    {.kind = K::Layer, .z = 3, .start = S::ScaleZero, .layer = &RC::drawerZoom},
    {.picture = "KZMU_drower_zoom_bg.png", .parent = P::DrawerZoom, .position = kCentre, .sprite = &RC::drawerZoomBg},
    {.picture = "KZMU_open_drower.png", .parent = P::DrawerZoom, .position = kCentre, .sprite = &RC::openDrawer},
    {.picture = "KZMU_panel_button_p.png", .parent = P::DrawerZoom, .position = {955, 326},
     .sprite = &RC::drawerZoomPanel},
    {.kind = K::Family, .pattern = "KZMU_d_obj_shadow_%d.png", .parent = P::DrawerZoom, .family = &RC::zoomShadow,
     .count = 5, .points = kZoomShadowPoints},
    {.kind = K::Family, .pattern = "KZMU_d_obj_%d.png", .parent = P::DrawerZoom, .scale = 0.3f,
     .family = &RC::zoomObject, .count = 5, .points = kZoomObjectPoints},

    // The curtain-rod close-up.
    {.kind = K::Layer, .z = 3, .start = S::ScaleZero, .layer = &RC::curtainZoom},
    {.picture = "KZMU_Curtain_holder_zoom_bg.png", .parent = P::CurtainZoom, .position = kCentre,
     .sprite = &RC::curtainZoomBg},
    {.kind = K::Family, .picture = "KZMU_drill_machin_use.png", .parent = P::CurtainZoom, .opacity = 0,
     .family = &RC::drillHole, .count = 2, .points = kDrillHolePoints, .rotations = kDrillHoleTurns},
    {.picture = "KZMU_Curtain_stick.png", .parent = P::CurtainZoom, .position = {513, 687}, .rotation = -5,
     .sprite = &RC::curtainRod},
    {.kind = K::Family, .pattern = "KZMU_broken_curtain_%d.png", .parent = P::CurtainZoom, .family = &RC::brokenPiece,
     .count = 2, .points = kBrokenPiecePoints, .opacities = kBrokenPieceOpacities},
    {.picture = "KZMU_Curtain_1.png", .parent = P::CurtainZoom, .z = 3, .position = {513, 451}, .start = S::Hidden,
     .sprite = &RC::zoomCurtain},
    {.picture = "done_button.png", .parent = P::CurtainZoom, .z = 8, .position = {950, 63}, .start = S::Hidden,
     .sprite = &RC::doneButton},
    {.picture = "KZMU_back_hook.png", .parent = P::CurtainZoom, .position = {178, 720}, .start = S::Hidden,
     .sprite = &RC::backHook},
    {.picture = "KZMU_top_hook.png", .parent = P::CurtainZoom, .z = 2, .position = {185, 718}, .start = S::Hidden,
     .sprite = &RC::topHook},
    {.kind = K::Family, .picture = "KZMU_screw_anim_1.png", .parent = P::CurtainZoom, .z = 2, .start = S::Hidden,
     .family = &RC::screw, .count = 2, .points = kScrewPoints},
    {.picture = "KZMU_panel_button_p.png", .parent = P::CurtainZoom, .position = {1456, 356},
     .start = S::HiddenScaleZero, .sprite = &RC::designPanel},
    {.kind = K::Family, .pattern = "KZMU_Curtain_thume_%d.png", .parent = P::CurtainZoom,
     .start = S::HiddenScaleZero, .family = &RC::designThumb, .count = 5, .points = kDesignThumbPoints},
    {.picture = "KZMU_Curtain_1.png", .parent = P::CurtainZoom, .z = 3, .position = {1456, 356},
     .start = S::ScaleZero, .sprite = &RC::designPreview},

    // The basket, the bed and fridge close-ups, the fridge's things, the dimmer and the flowers.
    {.picture = "KZMU_basket.png", .position = {1386, 76}, .sprite = &RC::basket},
    {.picture = "KZMU_top_basket.png", .z = 2, .position = {1386, 76}, .sprite = &RC::basketFront},
    {.kind = K::Layer, .z = 3, .start = S::ScaleZero, .layer = &RC::blanketZoom},
    {.picture = "KZMU_blanket_zoom_bg.png", .parent = P::BlanketZoom, .position = kCentre,
     .sprite = &RC::blanketZoomBg},
    {.picture = "KZMU_blanket_n_p.png", .parent = P::BlanketZoom, .position = {579, 382},
     .sprite = &RC::zoomMessyBlanket},
    {.picture = "KZMU_blanket_anim_1.png", .parent = P::BlanketZoom, .position = {503, 381}, .start = S::Hidden,
     .sprite = &RC::blanketAnim},
    {.kind = K::Layer, .z = 3, .start = S::ScaleZero, .layer = &RC::fridgeZoom},
    {.picture = "KZMU_Refrigerator_zoom_view.png", .parent = P::FridgeZoom, .position = kCentre,
     .sprite = &RC::fridgeZoomBg},
    {.kind = K::Family, .pattern = "KZMU_towel_use_dust_%d.png", .parent = P::FridgeZoom, .family = &RC::towelDirt,
     .count = 3, .points = kTowelDirtPoints},
    {.kind = K::Family, .pattern = "KZMU_R_dust_%d.png", .parent = P::FridgeZoom, .family = &RC::fridgeDirt,
     .count = 5, .points = kFridgeDirtPoints},
    {.picture = "KZMU_bottle.png", .position = {583, 450}, .start = S::Hidden, .sprite = &RC::bottle},
    {.picture = "KZMU_towel.png", .position = {582, 356}, .start = S::Hidden, .sprite = &RC::towel},
    {.picture = "Exit_PopUp_trans-bg_RC.png", .position = kCentre, .start = S::Hidden, .sprite = &RC::dimmer},
    {.kind = K::Family, .picture = "Particle_flower.png", .position = kFlowerParked, .start = S::ScaleZero,
     .family = &RC::flower, .count = kFlowerCount, .points = kFlowerPoints},

    // The tool in the hand, its contact box, the big tick, the tools' particles and the bar.
    {.kind = K::Empty, .z = 5, .position = kCentre, .sprite = &RC::heldTool},
    {.picture = "CloseNormal.png", .z = 10, .position = {5102, 384}, .start = S::Hidden, .sprite = &RC::hotSpot},
    {.picture = "right_button.png", .z = 5, .position = kCentre, .start = S::ScaleZero, .sprite = &RC::bigTick},
    {.kind = K::Particle, .picture = "soapbubble_car 3.plist", .z = 1, .position = {5120, 384},
     .system = &RC::bubbleParticle},
    {.kind = K::Particle, .picture = "VQ_sprayParticle.plist", .z = 6, .position = {9060, 552},
     .system = &RC::sprayMist},
    {.kind = K::Particle, .picture = "Vimor_spray.plist", .z = 6, .position = {906, 552}, .start = S::Hidden,
     .rotation = 180, .system = &RC::sprayParticle},
    {.kind = K::Particle, .picture = "dirtDust_1.plist", .z = 2, .position = {906, 552}, .scale = 0.5f,
     .system = &RC::dustParticle, .stopped = true},
    {.kind = K::Particle, .picture = "Water_Mob_Particle.plist", .z = 2, .position = {906, 552},
     .system = &RC::waterParticle, .stopped = true},
    {.kind = K::Bar},
};
// clang-format on

inline constexpr Vec2 kBarParked{1200, 193};
inline constexpr Vec2 kThumbInSlot{51, 54};
inline constexpr Vec2 kLockInSlot{53, 50};
inline constexpr float kTickScale = 0.15f;
// Higher than the close-up layers at 3 and the held tool at 5, so a node of the room with this z
// is covered by neither. The two spray particles share the value 6 and come after the panel in the
// table.
inline constexpr int kRightSlotZ = 6;

}  // namespace guest_room
