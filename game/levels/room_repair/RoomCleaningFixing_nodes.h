// Every node room repair builds, in the order the set-up adds them (equal z
// draws in order of arrival): where each stands, in which parent, at what z,
// and how it starts (shown, hidden, or at scale 0 until a job scales it in).
// Families are numbered from 1: a numbered family writes the member's number
// into its picture pattern, the others share one picture.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/room_repair/RoomCleaningFixing_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/NodeTable.h"

namespace room_repair {

// Sprite is the default kind, so rows for single pictures leave kind out. A Family row stands for
// several sprites kept in one vector, a Layer row for a container that other rows name as parent,
// and a Particle row for a system loaded from a plist. Guest and Bar have one row each and set no
// member pointer: the Guest row gives only a position, the Bar row nothing besides its kind.
enum class NodeKind { Sprite, Family, Layer, Particle, Guest, Bar };
// The node a row hangs under; its position is then counted from that node. A parent has to exist
// before its children, so the row that makes the wall layer, a pop-up layer, the sponge or the
// spray stands above the rows that name it. Keep that order when moving rows. Sponge and Spray
// hold one particle system each, which therefore travels with the tool as it moves.
enum class Parent { Room, Wall, FruitPopup, SofaPopup, WindowPopup, LampPopup, PillowPopup, Sponge, Spray };
using Start = node_table::Start;

// One line of the set-up table. The rows use designated initialisers, which C++ accepts only in
// the order the fields are declared, so moving a field here means reordering the rows that set it.
// Fields left out keep the defaults below: a row with only picture, position and sprite gives a
// visible room sprite at z 0 and scale 1.
struct NodeRow {
    NodeKind kind = NodeKind::Sprite;
    // Null in Layer, Guest and Bar rows and in families that use pattern instead; no row sets
    // both.
    const char* picture = nullptr;    // picture or plist
    // The %d becomes the member number, so member 3 of "RCFD_Frame0%d.png" shows RCFD_Frame03.png.
    // Two families may share a pattern, as dirtyFruits and carriedDirtyFruits do, so that equal
    // numbers show the same fruit in both.
    layout::NumberPattern pattern{};  // a numbered family's pictures, by member number
    Parent parent = Parent::Room;
    // Orders the children of one parent. dustbinBack is at 0 and dustbinFront at 2, so the carried
    // dirty fruits, added after the back at 0, draw between the two and seem to lie inside the
    // bin. The systems at -1 draw behind the sponge or spray that holds them. The pillow cover's 2
    // matters as well: cottonCarried puts the cotton at 3 to pass over it and at 1 to sink behind
    // it.
    int z = 0;
    // In design units. The pop-up layers leave it at the origin, so their children use the same
    // numbers as room nodes: the broken bulb is at (511, 444) both in the lamp pop-up and in the
    // room. Tools that wait to come in stand outside the design, at an x such as 1350 or -375.
    Vec2 position{};  // a single node, or every member of a family without points
    // ScaleZero on a pop-up layer also hides its children, so they may start Shown and appear when
    // the layer is scaled in. Hidden nodes keep their scale and need only setVisible or a Show
    // action.
    Start start = Start::Shown;
    // Equal to scaleY except for the splash particle, which is 0.6 by 1 and so loses width only.
    // The material starts at 0.7 both ways, and materialCarried grows it to the normal sprite
    // scale once it is laid.
    float scaleX = 1;
    float scaleY = 1;
    // The RCF member that receives the new sprite. A pointer to member names the field without
    // needing a level object, so the table can be one constant. A row sets at most one of sprite,
    // family, layer and system, the one that fits its kind.
    engine::Sprite* RCF::*sprite = nullptr;
    // Member numbers are also the vector's indexes: the pillow job reads pillowStitches[1] to
    // pillowStitches[39], so slot 0 is no member and that vector needs 40 entries.
    std::vector<engine::Sprite*> RCF::*family = nullptr;
    // Set for the wall close-up and the five pop-ups. Through it a job can open a close-up with
    // all its children at once, as pillowTapped does with pillowPopup.
    engine::Layer* RCF::*layer = nullptr;
    // Every Particle row sets it, and each of those rows starts Hidden.
    engine::ParticleSystem* RCF::*system = nullptr;
    // Points and rotations, where given, need at least this many entries. Loops in the jobs repeat
    // the number, such as the 39 in needleToPillow, and have to change with it.
    int count = 0;                                     // family size
    // A view, so the array behind it must outlive the table; namespace constants do. Entry k - 1
    // places member k. The carriedDirtyFruits row cuts entry 0 off kBasketPoints with subspan(1),
    // so member 1 still stands at kBasketPoints[1]. Left empty, the members share position, as the
    // popupBees do at kCentre.
    std::span<const Vec2> points{};                    // family points, from member 1
    // Runs in step with points. The footprints and the two pillow seams use it; other families
    // leave it empty.
    std::span<const float> rotations{};                // family rotations, from member 1
    // A member number and not an index, so 0 can mean that none is flipped. Both bee families flip
    // bee 3.
    int flipped = 0;                                   // the family member flipped in x
    // Only the honey bees set it; null gives a family no flights. Each inner span is one bee's own
    // list of legs, so the lists may differ in length.
    std::span<const BeeLeg> const* flights = nullptr;  // per member, flown for ever
    // Set for the background alone. Where the x and y factors differ, the picture changes its
    // proportions.
    bool windowScale = false;                          // scaled by the design mapping's own x and y factors
    bool blinks = false;                               // the room lamp's endless two-picture blink
};

// As in the arrays below, entry k - 1 belongs to member k: frame 1 hangs at (672, 601), frame 4 at
// (814, 504). Each frame has its own picture, so swapping two points swaps which picture hangs
// where.
inline constexpr Vec2 kFramePoints[] = {{672, 601}, {809, 612}, {686, 489}, {814, 504}};
// Around the dirty fruit basket, which stands at (152, 208). The last point belongs to the flipped
// bee.
inline constexpr Vec2 kHoneyBeePoints[] = {{126, 265}, {133, 214}, {181, 249}};
// Counted from the wall layer, not the room. Pairs by index with kFootprintTurns: footprint 5
// stands at (664, 336) turned by -10. A print added or dropped here has to change there and in the
// row's count too.
inline constexpr Vec2 kFootprintPoints[] = {{566, 679}, {664, 583}, {490, 549}, {593, 454}, {664, 336},
                                            {497, 315}, {607, 208}, {576, 87},  {728, 116}};
inline constexpr float kFootprintTurns[] = {-10, 10, 0, 0, -10, 0, -10, 0, 10};
// Also counted from the wall layer. Spot k shows RCFDirt_k.png, so the order ties each stain's
// shape to its place.
inline constexpr Vec2 kDirtPoints[] = {{404, 684}, {877, 183}, {278, 261}, {418, 154}, {122, 352}, {338, 498}};
// Places for cleanFruits, which start hidden here. carriedCleanFruits shows the same pictures by
// number but starts with all five members at (850, 176).
inline constexpr Vec2 kCleanFruitPoints[] = {{395, 314}, {466, 320}, {435, 302}, {446, 290}, {493, 283}};
// The dust row comes after popupSofa and before the spring and the stuffing, all at z 0, so the
// dust lies on the sofa but under those two.
inline constexpr Vec2 kDustPoints[] = {{565, 172}, {760, 342}, {367, 174}, {363, 369}, {296, 526}, {565, 466}};
// The seam runs from right to left, (682, 444) to (496, 482), with x falling by 7 to 12 a stitch
// and y never falling. Stitch 1 is the right-hand end.
inline constexpr Vec2 kSofaStitchPoints[] = {{682, 444}, {674, 446}, {666, 448}, {659, 450}, {647, 451},
                                             {637, 452}, {629, 453}, {620, 457}, {609, 457}, {598, 460},
                                             {588, 460}, {577, 465}, {568, 468}, {557, 470}, {548, 471},
                                             {538, 472}, {526, 475}, {515, 477}, {506, 480}, {496, 482}};
// Serves two families: paneThumbs, shown from the start, and panes, hidden. Pane k therefore
// starts exactly on thumb k, and moving a point here moves both. The column lies over the panel at
// (909, 380).
inline constexpr Vec2 kPaneThumbPoints[] = {{912, 530}, {914, 415}, {916, 307}, {915, 205}};
// Where the hidden hint pictures stand, left of the thumbs' column. Hint k has its own picture, so
// the order has to keep to the numbers in the picture names.
inline constexpr Vec2 kPanePlacePoints[] = {{554, 474}, {542, 369}, {585, 391}, {485, 402}};
// Used for the lumps in the pillow pop-up and for their hidden copies in the room. lumpPicked
// pairs the two by number, so lump 2 and its copy both stand at (512, 388).
inline constexpr Vec2 kLumpPoints[] = {{447, 398}, {512, 388}, {575, 388}};
// Three sides of the pillow, 15 + 9 + 15 = 39 stitches; the right side stays open for the cotton
// and is closed by kCoverStitchPoints. The order is the order of sewing: needleToPillow shows
// stitch k after its k-th move, so stitch 16 starts the left side and stitch 25 the bottom. The
// top has the larger y because y grows upwards.
inline constexpr Vec2 kPillowStitchPoints[] = {
    // Top, right to left.
    {744, 514},
    {715, 514},
    {683, 516},
    {651, 516},
    {620, 516},
    {586, 514},
    {556, 514},
    {524, 514},
    {491, 516},
    {458, 514},
    {425, 516},
    {389, 514},
    {357, 516},
    {329, 516},
    {296, 516},
    // Left, top to bottom.
    {284, 496},
    {284, 468},
    {284, 438},
    {285, 405},
    {285, 373},
    {285, 342},
    {285, 313},
    {285, 283},
    {285, 253},
    // Bottom, left to right.
    {296, 243},
    {329, 243},
    {357, 243},
    {389, 241},
    {425, 243},
    {458, 241},
    {491, 243},
    {524, 241},
    {556, 241},
    {586, 241},
    {620, 243},
    {651, 243},
    {683, 243},
    {715, 241},
    {744, 241}};
// Matches the three sides above: 15 turns of 70, 9 of -15 and 15 of 70. A stitch moved from one
// side to another needs its turn changed with it.
inline constexpr float kPillowStitchTurns[] = {70, 70, 70,  70,  70,  70,  70,  70,  70,  70,  70,  70, 70,
                                               70, 70, -15, -15, -15, -15, -15, -15, -15, -15, -15, 70, 70,
                                               70, 70, 70,  70,  70,  70,  70,  70,  70,  70,  70,  70, 70};
// The open right side, from the top at (721, 514) down to (709, 264). needleToCover shows stitch k
// after the moves of the k-th row of kCoverPath, so the two have to keep the same order and the
// same 11 entries.
inline constexpr Vec2 kCoverStitchPoints[] = {{721, 514}, {719, 490}, {720, 466}, {719, 439}, {718, 411}, {718, 385},
                                              {717, 357}, {715, 330}, {714, 304}, {713, 280}, {709, 264}};
// The first and last stitch stay straight; the nine between them lean by -10.
inline constexpr float kCoverStitchTurns[] = {0, -10, -10, -10, -10, -10, -10, -10, -10, -10, 0};

// The middle of a 1024 by 768 design. Pop-up art uses it too, which centres it because those
// layers sit at the origin.
inline constexpr Vec2 kCentre{512, 384};

using K = NodeKind;
using P = Parent;
using S = Start;

// clang-format off
inline const NodeRow kNodeRows[] = {
    // The room's fixed pieces.
    {.picture = "RCFBG.png", .position = kCentre, .sprite = &RCF::background, .windowScale = true},
    {.picture = "RCFBlink_Lamp.png", .position = {522, 403}, .sprite = &RCF::blinkLamp, .blinks = true},
    {.picture = "RCFBed.png", .position = {621, 241}, .sprite = &RCF::bed},
    {.picture = "RCFFinalpillow2.png", .position = {676, 354}, .sprite = &RCF::finalPillow},
    {.picture = "RCFRight_Pillow.png", .position = {842, 331}, .sprite = &RCF::rightPillow},
    {.kind = K::Guest, .position = {973, 135}},
    {.picture = "RCF01Pillow.png", .position = {578, 260}, .sprite = &RCF::tornPillow},
    {.kind = K::Family, .pattern = "RCFD_Frame0%d.png", .family = &RCF::frames, .count = 4, .points = kFramePoints},
    {.picture = "RCFBroken-Sofa.png", .position = {114, 300}, .sprite = &RCF::sofa},
    {.picture = "RCFWindow-_broken_02.png", .position = {220, 532}, .sprite = &RCF::window},
    {.picture = "RCFServing_table.png", .position = {169, 103}, .sprite = &RCF::servingTable},
    {.picture = "RCFDirtyFruit_Basket.png", .position = {152, 208}, .sprite = &RCF::fruitBasket},
    {.kind = K::Family, .picture = "RCFHoneyBee.png", .family = &RCF::honeyBees, .count = 3,
     .points = kHoneyBeePoints, .flipped = 3, .flights = kHoneyBeeFlights},

    // Jobs 1 and 2.
    {.picture = "RCFWater-Bottle_Shadow.png", .position = {91, 194}, .sprite = &RCF::bottleShadow},
    {.picture = "RCF02_Water_floor.png", .position = {841, 61}, .sprite = &RCF::water},
    {.picture = "RCF01_Broken_bottol.png", .position = {942, 67}, .sprite = &RCF::fallenBottle},
    {.picture = "RCFWater-Bottle.png", .position = {947, 76}, .start = S::Hidden, .sprite = &RCF::bottle},
    {.picture = "RCFWiper.png", .position = {1945, 272}, .sprite = &RCF::wiper},

    // Job 3: the wall close-up, then the tools in the room.
    {.kind = K::Layer, .position = kWallParked, .start = S::ScaleZero, .layer = &RCF::wallLayer},
    {.picture = "RCFWAll.png", .parent = P::Wall, .position = kCentre, .sprite = &RCF::wall},
    {.kind = K::Family, .picture = "RCFFoot-Print.png", .parent = P::Wall, .family = &RCF::footprints, .count = 9,
     .points = kFootprintPoints, .rotations = kFootprintTurns},
    {.kind = K::Family, .pattern = "RCFDirt_%d.png", .parent = P::Wall, .family = &RCF::dirtSpots, .count = 6,
     .points = kDirtPoints},
    {.picture = "RCFBuckey_Use.png", .position = {-375, 106}, .sprite = &RCF::bucket},
    {.picture = "RCFBuckey_Front_Use.png", .z = 2, .position = {-375, 106}, .sprite = &RCF::bucketFront},
    {.kind = K::Particle, .picture = "water_splash.plist", .z = 2, .position = {129, 178}, .start = S::Hidden,
     .scaleX = 0.6f, .system = &RCF::splashParticle},
    {.picture = "RCFDetergent_Use.png", .position = {1383, 98}, .sprite = &RCF::detergent},
    {.kind = K::Particle, .picture = "powernew.plist", .z = 10, .position = {118, 297}, .start = S::Hidden,
     .system = &RCF::powderParticle},
    {.kind = K::Particle, .picture = "brushuseparticle.plist", .z = 10, .position = {123, 188}, .start = S::Hidden,
     .system = &RCF::brushParticle},
    {.picture = "RCFSponge.png", .position = {1383, 98}, .sprite = &RCF::sponge},
    {.kind = K::Particle, .picture = "soap_particles_bubble.plist", .parent = P::Sponge, .z = -1,
     .position = {39.661823f, 25.200188f}, .start = S::Hidden, .system = &RCF::bubbleParticle},
    {.picture = "RCFSpray_Off.png", .position = {-391, 142}, .sprite = &RCF::spray},
    {.kind = K::Particle, .picture = "Vimor_spray.plist", .parent = P::Spray, .z = -1,
     .position = {109.556335f, 190.700256f}, .start = S::Hidden, .system = &RCF::sprayParticle},
    {.picture = "RCFNapkin.png", .position = {-391, 142}, .sprite = &RCF::napkin},
    {.picture = "RCFBlack_Screen.png", .position = kCentre, .start = S::Hidden, .sprite = &RCF::blackScreen},

    // Job 4: the fruit pop-up's backdrop, then the basket, bins, fruits and bees in the room.
    {.kind = K::Layer, .start = S::ScaleZero, .layer = &RCF::fruitPopup},
    {.picture = "RCFPopup_BG.png", .parent = P::FruitPopup, .position = {512, 375}, .sprite = &RCF::fruitPopupBg},
    {.picture = "RCFpopupFruit.png", .parent = P::FruitPopup, .position = kCentre, .sprite = &RCF::fruitPopupArt},
    {.picture = "RCFServing_table_popup.png", .parent = P::FruitPopup, .position = {463, 196},
     .sprite = &RCF::popupServingTable},
    {.picture = "RCFBasket.png", .position = kCentre, .start = S::ScaleZero, .sprite = &RCF::basket},
    {.picture = "RCFdustbin_back.png", .position = {1350, 176}, .sprite = &RCF::dustbinBack},
    {.kind = K::Family, .pattern = "RCFD_Dirty_Fruit_%d.png", .position = kCentre, .start = S::ScaleZero,
     .family = &RCF::dirtyFruits, .count = 5},
    {.kind = K::Family, .pattern = "RCFD_Dirty_Fruit_%d.png", .start = S::Hidden, .family = &RCF::carriedDirtyFruits,
     .count = 5, .points = std::span<const Vec2>(kBasketPoints).subspan(1)},
    {.kind = K::Family, .pattern = "RCFC_Clean_Fruit_%d.png", .start = S::Hidden, .family = &RCF::cleanFruits,
     .count = 5, .points = kCleanFruitPoints},
    {.picture = "RCFdustbin_up.png", .z = 2, .position = {1350, 176}, .sprite = &RCF::dustbinFront},
    {.picture = "RCFBasket_Front.png", .position = kCentre, .start = S::ScaleZero, .sprite = &RCF::basketFront},
    {.kind = K::Family, .picture = "RCFBee.png", .position = kCentre, .start = S::ScaleZero,
     .family = &RCF::popupBees, .count = 3, .flipped = 3},
    {.picture = "BlankRCFBasket_0.png", .position = {1350, 176}, .sprite = &RCF::emptyBasket},
    {.kind = K::Family, .pattern = "RCFC_Clean_Fruit_%d.png", .position = {850, 176}, .start = S::Hidden,
     .family = &RCF::carriedCleanFruits, .count = 5},

    // Job 5: the sofa pop-up, then the thread, stitches, needle and vacuum.
    {.kind = K::Layer, .start = S::ScaleZero, .layer = &RCF::sofaPopup},
    {.picture = "RCFPopupSofa.png", .parent = P::SofaPopup, .position = kCentre, .sprite = &RCF::sofaPopupBg},
    {.picture = "RCFPopUP_bg_.png", .parent = P::SofaPopup, .position = {517, 375}, .sprite = &RCF::sofaPopupFrame},
    {.picture = "RCFSofa.png", .parent = P::SofaPopup, .position = {504, 375}, .sprite = &RCF::popupSofa},
    {.kind = K::Family, .pattern = "RCFDust_%d.png", .parent = P::SofaPopup, .family = &RCF::dust, .count = 6,
     .points = kDustPoints},
    {.picture = "RCFSpring_1.png", .parent = P::SofaPopup, .position = {371, 418}, .sprite = &RCF::spring},
    {.picture = "RCFcotton_1.png", .parent = P::SofaPopup, .position = {575, 468}, .sprite = &RCF::stuffing},
    {.picture = "RCFcotton_4.png", .parent = P::SofaPopup, .position = {580, 466}, .start = S::Hidden,
     .sprite = &RCF::secondStuffing},
    {.picture = "RCFThread_THumb.png", .position = {1344, 183}, .sprite = &RCF::thread},
    {.kind = K::Family, .picture = "RCFstich_01.png", .parent = P::SofaPopup, .start = S::Hidden,
     .family = &RCF::sofaStitches, .count = 20, .points = kSofaStitchPoints},
    {.picture = "RCFNeedle_use.png", .position = {1344, 183}, .start = S::Hidden, .sprite = &RCF::needle},
    {.picture = "RCFVacumme_Thumb.png", .position = {1313, 130}, .sprite = &RCF::vacuumThumb},
    {.picture = "RCFVacumme_Use.png", .position = {1313, 130}, .start = S::Hidden, .sprite = &RCF::vacuum},

    // Job 6: the window pop-up.
    {.kind = K::Layer, .start = S::ScaleZero, .layer = &RCF::windowPopup},
    {.picture = "RCFPanel.png", .parent = P::WindowPopup, .position = {909, 380}, .sprite = &RCF::panePanel},
    {.picture = "RCFPopUPWindow.png", .parent = P::WindowPopup, .position = kCentre, .sprite = &RCF::windowPopupArt},
    {.picture = "RCFBroken_Window.png", .parent = P::WindowPopup, .position = {517, 375}, .sprite = &RCF::popupWindow},
    {.kind = K::Family, .pattern = "RCFThumb_%d.png", .parent = P::WindowPopup, .family = &RCF::paneThumbs,
     .count = 4, .points = kPaneThumbPoints},
    {.kind = K::Family, .pattern = "RCF0%dHint.png", .parent = P::WindowPopup, .start = S::Hidden,
     .family = &RCF::panePlaces, .count = 4, .points = kPanePlacePoints},
    {.kind = K::Family, .pattern = "RCFMirror_Use_%d.png", .parent = P::WindowPopup, .start = S::Hidden,
     .family = &RCF::panes, .count = 4, .points = kPaneThumbPoints},

    // Job 7: the lamp pop-up and the lamp's pieces in the room.
    {.kind = K::Layer, .start = S::ScaleZero, .layer = &RCF::lampPopup},
    {.picture = "RCFPopUPWindow.png", .parent = P::LampPopup, .position = kCentre, .sprite = &RCF::lampPopupArt},
    {.picture = "RCFLamp_Broken.png", .parent = P::LampPopup, .position = {511, 444}, .sprite = &RCF::popupBulb},
    {.picture = "RCFLamp_Broken.png", .position = {511, 444}, .start = S::Hidden, .sprite = &RCF::roomBulb},
    {.picture = "RCFLamp.png", .parent = P::LampPopup, .position = {510, 442}, .start = S::Hidden,
     .sprite = &RCF::popupLamp},
    {.picture = "RCFLamp_On.png", .parent = P::LampPopup, .position = {511, 465}, .start = S::Hidden,
     .sprite = &RCF::lampOnUpper},
    {.picture = "RCFLampBase.png", .parent = P::LampPopup, .position = {512, 266}, .sprite = &RCF::lampBase},
    {.picture = "RCFLamp_On.png", .parent = P::LampPopup, .position = {511, 456}, .start = S::Hidden,
     .sprite = &RCF::lampOnLower},
    {.picture = "RCFBrokenGlass.png", .parent = P::LampPopup, .position = {510, 472}, .sprite = &RCF::popupGlass},
    {.picture = "RCFBrokenGlass.png", .position = {510, 472}, .start = S::Hidden, .sprite = &RCF::roomGlass},
    {.picture = "RCFLamp_TOp.png", .parent = P::LampPopup, .position = {499, 447}, .sprite = &RCF::lampTop},
    {.picture = "RCFLamp_Thumb.png", .position = {1293, 140}, .sprite = &RCF::lampThumb},
    {.picture = "RCFLamp.png", .position = {793, 140}, .start = S::Hidden, .sprite = &RCF::roomLamp},
    {.picture = "RCFSwitch_ON.png", .parent = P::LampPopup, .position = {761, 494}, .start = S::Hidden,
     .sprite = &RCF::lampSwitch},

    // Job 8: the pillow pop-up and the pillow's tools.
    {.kind = K::Layer, .start = S::ScaleZero, .layer = &RCF::pillowPopup},
    {.picture = "RCFPopUPWindow.png", .parent = P::PillowPopup, .position = kCentre, .sprite = &RCF::pillowPopupArt},
    {.picture = "RCFPillow.png", .parent = P::PillowPopup, .position = kCentre, .sprite = &RCF::popupPillow},
    {.kind = K::Family, .picture = "RCFDirty_Cotton.png", .parent = P::PillowPopup, .family = &RCF::lumps, .count = 3,
     .points = kLumpPoints},
    {.kind = K::Family, .picture = "RCFDirty_Cotton.png", .start = S::Hidden, .family = &RCF::roomLumps, .count = 3,
     .points = kLumpPoints},
    {.picture = "RCFPillow.png", .position = kCentre, .start = S::Hidden, .sprite = &RCF::roomPillow},
    {.picture = "RCFMaterial_Thumb.png", .position = {1300, 141}, .sprite = &RCF::materialThumb},
    {.picture = "RCFMaterialUsw.png", .position = {1300, 141}, .start = S::Hidden, .scaleX = 0.7f, .scaleY = 0.7f,
     .sprite = &RCF::material},
    {.picture = "RCFPillow_Material.png", .parent = P::PillowPopup, .position = {512, 375}, .start = S::Hidden,
     .sprite = &RCF::pillowMaterial},
    {.picture = "RCFPillow+Stich.png", .parent = P::PillowPopup, .position = {512, 375}, .start = S::Hidden,
     .sprite = &RCF::pillowStich},
    {.kind = K::Family, .picture = "RCFstich_01.png", .parent = P::PillowPopup, .start = S::Hidden,
     .family = &RCF::pillowStitches, .count = 39, .points = kPillowStitchPoints, .rotations = kPillowStitchTurns},
    {.picture = "RCFPillow_Cover.png", .z = 2, .position = {388, 307}, .start = S::Hidden, .sprite = &RCF::pillowCover},
    {.picture = "RCFScissor_Thumb.png", .position = {1328, 122}, .sprite = &RCF::scissorsThumb},
    {.picture = "RCFScissor_Close_use.png", .position = {1330, 132}, .start = S::Hidden, .sprite = &RCF::scissors},
    {.picture = "RCFCotton_Bowl1.png", .position = {1318, 170}, .sprite = &RCF::cottonBowl},
    {.picture = "RCFCotton.png", .position = {1319, 222}, .start = S::Hidden, .sprite = &RCF::cotton},
    {.picture = "RCFPillow_Cover_Stich.png", .parent = P::PillowPopup, .position = {516, 387}, .start = S::Hidden,
     .sprite = &RCF::coverStich},
    {.kind = K::Family, .picture = "RCFstich_01.png", .parent = P::PillowPopup, .start = S::Hidden,
     .family = &RCF::coverStitches, .count = 11, .points = kCoverStitchPoints, .rotations = kCoverStitchTurns},

    // The progress bar and the hot-spot sprite.
    {.kind = K::Bar},
    {.picture = "CloseNormal.png", .position = {523, 563}, .start = S::Hidden, .scaleX = 1.5f, .scaleY = 1.5f,
     .sprite = &RCF::hotSpot},
};
// clang-format on

}  // namespace room_repair
