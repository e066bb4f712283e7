// Every node the washroom's set-up builds from a table, in the order it adds
// them (equal z draws in order of arrival). The set-up runs the blocks in this
// order: the rooms of the four problems, the top buttons, the close-up layers,
// then (after the markers) the tool panels, tools and hit boxes of problems 1
// to 3, the bar frames and bars, and the hint hand. Each problem fills its own
// blocks; families are numbered from 1.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/widgets/Layout.h"

namespace washroom {

// Describes the washroom's scene as compile-time tables: a row says what to create, under which
// parent, where, how it first looks and which DV member receives the result. The rows hold
// pointers to DV members, not to objects, so the tables need no DV instance and the set-up can
// apply them to the one it is building. Row order carries meaning, because nodes of equal z draw
// in the order they are added: frames come before icons, icons before locks, and a tool before its
// badge. Point arrays and constants stand ahead of the tables that use them, and some are shared
// on purpose so that a picture and its hit box line up. Much of the content starts hidden, at
// scale 0 or outside the 1024 by 768 screen, and waits there for the steps of the level.
enum class NodeKind { Sprite, Family, Layer, Bar, Particle };
// Each value but Scene names a layer that a row of kCloseUpRows creates, so rows with such a
// parent can be built only after that row. Children take their positions in the layer's own
// coordinates and shrink with it: while the layer is at scale 0 they can't be seen, even when
// their own start is Shown.
enum class Parent { Scene, PipeCloseUp, ToiletCloseUp, PipeRepairCloseUp, TapCloseUp, ElectricBoxCloseUp };
// Hidden and ScaleZero both keep a node out of sight but are undone differently: a Hidden node
// keeps its scale and must be made visible, a ScaleZero node must be scaled up. Hit boxes use
// Hidden because scale 0 would shrink their bounding box to nothing.
enum class Start { Shown, Hidden, ScaleZero };
enum class Motion { None, Pulse };

// One row of a table. Rows are written with designated initializers, which C++ accepts only in the
// order the fields are declared here, so moving a field breaks the tables. A row sets the one
// member pointer that fits its kind and leaves the others null. The close-up backgrounds set none,
// so no DV member refers to them.
struct NodeRow {
    NodeKind kind = NodeKind::Sprite;
    // A family that has a picture and no pattern uses this one picture for all its members, as the
    // panel frames do. Layer rows leave it null.
    const char* picture = nullptr;
    Parent parent = Parent::Scene;
    int z = 0;
    // Given in the parent's coordinates. In a family it serves the members that `points` doesn't
    // cover, so a family without points stacks all its members here.
    Vec2 position{};
    Start start = Start::Shown;
    float scale = 1;
    float scaleY = 0;  // 0: the same as `scale`
    float rotation = 0;
    DV::Sprite* DV::*sprite = nullptr;
    // Receives the whole family, where `sprite` receives a single node; this is why hit boxes that
    // come in families are written out and don't go through hitBoxRow.
    DV::Sprites DV::*family = nullptr;
    engine::Layer* DV::*layer = nullptr;
    DV::Bar* DV::*bar = nullptr;
    DV::Particle* DV::*particle = nullptr;  // `picture` is its plist
    // Number of members in a family. It is written by hand and not taken from `points`, so a
    // change to a point array needs the same change here, or members and points no longer pair up.
    int count = 0;
    // Gives each member its own picture by putting its number in place of %d. With count 2,
    // "Duck_Dirty%dqxvj.png" yields Duck_Dirty1qxvj.png and Duck_Dirty2qxvj.png.
    layout::NumberPattern pattern{};
    // Entry i belongs to member i + 1, since members are numbered from 1. The span doesn't own its
    // points: it must view an array of static storage, such as the constants below, or the row
    // can't be constexpr. It may be shorter than `count`; the liquid bottle has five members and
    // one point.
    std::span<const Vec2> points{};
    Motion motion = Motion::None;
};

// Five bars share this point and five more share the next one. They can be stacked because a bar
// is empty at first and shows nothing until it fills.
inline constexpr Vec2 kToiletBarPoint{982.535461f, 365.200287f};
// Stands 40 above the toilet's bar point (405.2 against 365.2), the same distance as between the
// two bar frames (404 against 364). Move a bar point and its frame together.
inline constexpr Vec2 kFireBarPoint{982.535461f, 405.200287f};
// Half of a 1024 by 768 screen. An x above 1024 or below 0 in the tables therefore puts a node's
// centre off-screen.
inline constexpr Vec2 kRoomCentre{512, 384};
// Lies above the close-up layers at z 10, so tools stay visible over an open close-up, and below
// the bars at z 20. The tables of problems 2 and 3 write 12 directly while their badges take this
// constant, so changing it alone would part those badges from their tools.
inline constexpr int kPanelZ = 12;

/// A tool's done badge or tick: "right_buttonqxvj.png" at the screen centre, at
/// z 12 and scale 0 until its tool is done.
constexpr NodeRow badgeRow(DV::Sprite* DV::*member) {
    // Badges share z 12 with the tools, so a badge draws over its tool only because its row comes
    // after the tool's row. Keep that order when adding a tool.
    return {.picture = "right_buttonqxvj.png",
            .z = kPanelZ,
            .position = kRoomCentre,
            .start = Start::ScaleZero,
            .sprite = member};
}

/// An invisible box "Gen_efaultqxvj.png": only its bounding box matters.
constexpr NodeRow hitBoxRow(int z, Vec2 position, DV::Sprite* DV::*member, float scale = 1) {
    // Sets one scale for both directions, as scaleY stays 0. A box that needs different width and
    // height must set scaleY itself, as the socket targets do, or be rescaled after the build.
    return {.picture = "Gen_efaultqxvj.png",
            .z = z,
            .position = position,
            .start = Start::Hidden,
            .scale = scale,
            .sprite = member};
}

/// A progress bar at z 20, empty at first.
constexpr NodeRow barRow(const char* picture, Vec2 position, DV::Bar* DV::*member) {
    // Leaves the start at Shown, so a bar needs no extra step to appear once it has progress to
    // show.
    return {.kind = NodeKind::Bar, .picture = picture, .z = 20, .position = position, .bar = member};
}

/// A tool's mist or bubbles, hidden at z 12 until the tool is picked up.
constexpr NodeRow particleRow(const char* plist, Vec2 position, DV::Particle* DV::*member, float scale = 1) {
    // At equal z the row's place decides whether the particles draw over or under their tool: the
    // spray bottle's mist comes after the bottle and covers it, the sponge's bubbles come before
    // the sponge and lie beneath it.
    return {.kind = NodeKind::Particle,
            .picture = plist,
            .z = kPanelZ,
            .position = position,
            .start = Start::Hidden,
            .scale = scale,
            .particle = member};
}

// --- Problem 1, the toilet: its room -----------------------------------------------------
// The room is built in three runs with the smells and the flies between them
// (Door_View_toilet.cpp); what waits off-screen right is moved in by the steps.
inline constexpr Vec2 kDirtyDuckPoints[] = {{380.394348f, 658.800415f}, {266.816803f, 645.600464f}};
// Lies around kBasketPoint, so that the ducks sit in the basket while it waits off-screen right.
// Duck 1 is 36.1 right of the basket's point and 38.4 above it (1348.1 - 1312, 85.2 - 46.8). Ducks
// and basket must move by the same distance to keep this fit.
inline constexpr Vec2 kCleanDuckPoints[] = {{1348.056396f, 85.200218f}, {1310.197174f, 78.000183f}};
// Each dust has its own picture, so the order matters: the first point belongs to
// Dust_floor1qxvj.png, the second to Dust_floor2qxvj.png.
inline constexpr Vec2 kFloorDustPoints[] = {{806.760681f, 103.200233f}, {255.999908f, 81.600189f}};
// Both patches use the same picture, so the order here decides only which member of the family
// stands where.
inline constexpr Vec2 kLiquidPatchPoints[] = {{803.15509f, 78.000183f}, {333.521057f, 117.600204f}};
inline constexpr Vec2 kToiletDustPoints[] = {
    {302.873169f, 219.60025f}, {676.056396f, 254.400223f}, {678.760681f, 200.400208f}};
inline constexpr Vec2 kSprayMarkPoints[] = {{287.549194f, 253.200302f}, {663.436707f, 225.60025f}};
inline constexpr Vec2 kTubItemPoints[] = {{419.154907f, 284.400299f}, {302.873169f, 358.800293f}};
// Seven points for seven numbered pictures. Swapping two entries swaps the places of two different
// pieces, and the later number draws on top where they overlap.
inline constexpr Vec2 kGarbagePoints[] = {
    {515.605652f, 122.400177f}, {647.211304f, 115.200241f}, {198.309769f, 122.400177f}, {623.774719f, 204.000244f},
    {297.464722f, 82.800163f},  {740.957886f, 64.800163f},  {804.957886f, 148.800201f}};
// Used twice: for the foam pictures in the toilet close-up and for the hit boxes that mark the
// foam spots. Sharing the array keeps spot i under foam i. The pictures belong to the close-up
// layer and the boxes to the scene, so they match on screen only while the layer is unmoved and at
// full scale.
inline constexpr Vec2 kFoamSpotPoints[] = {
    {338.028137f, 350.400299f}, {527.323914f, 400.800323f}, {702.197266f, 336.000275f}};
// Shared by the back and the front of the basket, which are two pictures that must stay exactly
// aligned; move both by the same amount.
inline constexpr Vec2 kBasketPoint{1312, 46.800152f};
// Shared by the dustbin's back and front in the same way. At x 1442 it is well right of the
// screen's edge at 1024, so the dustbin can start Shown.
inline constexpr Vec2 kDustbinPoint{1441.971985f, 46.800152f};

// All rows have z 0, so their order is the drawing order: the basket's back, then the ducks, then
// the basket's front, which makes the clean ducks appear inside the basket. The basket and the
// clean ducks start Shown because they stand off-screen; the rest would be in view and starts
// Hidden.
inline constexpr NodeRow kToiletRoomRows[] = {
    {.picture = "toilet_bgqxvj.png", .position = kRoomCentre, .start = Start::Hidden, .sprite = &DV::toiletRoom},
    {.picture = "toilet_upqxvj.png",
     .position = {293.85907f, 264.000275f},
     .start = Start::Hidden,
     .sprite = &DV::toiletOverlay},
    {.picture = "Toilet_Dirtqxvj.png",
     .position = {675.154968f, 330.000305f},
     .start = Start::Hidden,
     .sprite = &DV::toilet},
    {.picture = "Bascketqxvj.png", .position = kBasketPoint, .sprite = &DV::basketBack},
    {.kind = NodeKind::Family,
     .start = Start::Hidden,
     .family = &DV::dirtyDucks,
     .count = 2,
     .pattern = "Duck_Dirty%dqxvj.png",
     .points = kDirtyDuckPoints},
    {.kind = NodeKind::Family,
     .family = &DV::cleanDucks,
     .count = 2,
     .pattern = "Duck_Clean%dqxvj.png",
     .points = kCleanDuckPoints},
    {.picture = "up_Bascketqxvj.png", .position = kBasketPoint, .sprite = &DV::basketFront},
};
// The garbage comes after the dustbin's back, and the dustbin's front has z 6, so a piece brought
// to the dustbin draws between the two. The front also covers z 0 nodes added later, such as those
// of the next run. The liquid patches start at scale 0, so they must be scaled up and not merely
// shown.
inline constexpr NodeRow kToiletFloorRows[] = {
    {.kind = NodeKind::Family,
     .start = Start::Hidden,
     .family = &DV::floorDusts,
     .count = 2,
     .pattern = "Dust_floor%dqxvj.png",
     .points = kFloorDustPoints},
    {.kind = NodeKind::Family,
     .picture = "liquid_use550qxvj.png",
     .start = Start::ScaleZero,
     .family = &DV::liquidPatches,
     .count = 2,
     .points = kLiquidPatchPoints},
    {.kind = NodeKind::Family,
     .start = Start::Hidden,
     .family = &DV::toiletDusts,
     .count = 3,
     .pattern = "Toilet_Dust%dqxvj.png",
     .points = kToiletDustPoints},
    {.kind = NodeKind::Family,
     .family = &DV::sprayMarks,
     .count = 2,
     .pattern = "Spray_use%dqxvj.png",
     .points = kSprayMarkPoints},
    {.kind = NodeKind::Family,
     .start = Start::Hidden,
     .family = &DV::tubItems,
     .count = 2,
     .pattern = "Tub_dust0%dqxvj.png",
     .points = kTubItemPoints},
    {.picture = "2_Dustbinqxvj.png", .position = kDustbinPoint, .sprite = &DV::dustbinBack},
    {.kind = NodeKind::Family,
     .start = Start::Hidden,
     .family = &DV::garbage,
     .count = 7,
     .pattern = "Garbage%dqxvj.png",
     .points = kGarbagePoints},
    {.picture = "2_Dustbin50qxvj.png", .z = 6, .position = kDustbinPoint, .sprite = &DV::dustbinFront},
};
// A run of its own so that the stain is added after the smells and the flies; at equal z it would
// draw under them if it were moved into an earlier run.
inline constexpr NodeRow kToiletStainRows[] = {
    {.picture = "Smoke_messqxvj.png",
     .position = {516.507019f, 165.60022f},
     .start = Start::Hidden,
     .sprite = &DV::smokeStain},
};
// --- Problem 1, the toilet: what its two close-ups hold beyond their backgrounds ----------
// The pipe pieces, the pipe's smells and the waterfalls are built in Door_View_toilet.cpp.
inline constexpr Vec2 kPipeCrumbPoints[] = {
    {332.619629f, 256.800232f}, {329.915436f, 211.200287f}, {603.042297f, 423.600342f}, {568.788757f, 447.600372f},
    {496.676056f, 62.400146f},  {508.394379f, 81.600189f},  {831.098694f, 662.400452f}, {812.169128f, 658.800415f},
    {851.831116f, 619.200378f}, {855.436768f, 198.000244f}, {848.225464f, 237.600266f}, {859.943787f, 285.60025f}};
// Points are in the pipe layer's coordinates, which match the scene's while the layer is unmoved
// and at full scale. The crumbs start Hidden on their own account, so opening the close-up doesn't
// reveal them: they need a separate step.
inline constexpr NodeRow kPipeCloseUpRows[] = {
    {.kind = NodeKind::Family,
     .parent = Parent::PipeCloseUp,
     .start = Start::Hidden,
     .family = &DV::pipeCrumbs,
     .count = 12,
     .pattern = "Dirt%d_pipeqxvj.png",
     .points = kPipeCrumbPoints},
};
// The flush turns about its anchor (0, 0.4), set after the build; the bowl draws over it.
inline constexpr NodeRow kToiletCloseUpRows[] = {
    {.picture = "Flushqxvj.png",
     .parent = Parent::ToiletCloseUp,
     .position = {749.971863f, 512.400391f},
     .sprite = &DV::flushHandle},
    {.picture = "Toilet_clean_qxvj.png", .parent = Parent::ToiletCloseUp, .position = kRoomCentre, .sprite = &DV::bowl},
    {.picture = "Dirtqxvj.png",
     .parent = Parent::ToiletCloseUp,
     .position = {512.901428f, 320.400299f},
     .sprite = &DV::bowlDirt},
    {.picture = "Waterqxvj.png",
     .parent = Parent::ToiletCloseUp,
     .position = {522.816895f, 246.000259f},
     .sprite = &DV::bowlWater},
};
// Shown at opacity 0 over the foam spots, turned like them (set after the build).
inline constexpr NodeRow kBowlFoamRows[] = {
    {.kind = NodeKind::Family,
     .picture = "Foamqxvj.png",
     .parent = Parent::ToiletCloseUp,
     .family = &DV::bowlFoams,
     .count = 3,
     .points = kFoamSpotPoints},
};

// --- Problem 2, the water leak: its room -------------------------------------------------
inline constexpr NodeRow kLeakRoomRows[] = {
    {.picture = "Water_llick_bgqxvj.png", .position = kRoomCentre, .start = Start::Hidden, .sprite = &DV::leakRoom},
};
// --- Problem 3, the fire room: its room and electric box ---------------------------------
inline constexpr NodeRow kFireRoomRows[] = {
    {.picture = "fire_Room_bgqxvj.png", .position = kRoomCentre, .start = Start::Hidden, .sprite = &DV::fireRoomBg},
};
// --- Problem 4, the hidden objects: its room ----------------------------------------------
inline constexpr NodeRow kHiddenRoomRows[] = {
    {.picture = "Hidden_object_bgqxvj.png", .position = kRoomCentre, .start = Start::Hidden, .sprite = &DV::hiddenRoom},
};

// --- The top buttons, in the order level, more games, next --------------------------------
inline constexpr NodeRow kTopButtonRows[] = {
    {.picture = "level_buttonqxvj.png", .z = kTopZ, .position = {58, 700.200439f}, .sprite = &DV::levelButton},
    {.picture = "more_games_buttonqxvj.png",
     .z = kTopZ,
     .position = {168, 700.200439f},
     .sprite = &DV::moreGamesButton,
     .motion = Motion::Pulse},
    {.picture = "next_buttonqxvj.png",
     .z = kTopZ,
     .position = {-202, 700.200439f},
     .sprite = &DV::nextButton,
     .motion = Motion::Pulse},
};

// --- The close-up layers with their first pictures ----------------------------------------
inline constexpr NodeRow kCloseUpRows[] = {
    {.kind = NodeKind::Layer, .z = 10, .start = Start::ScaleZero, .layer = &DV::pipeCloseUp},
    {.picture = "Pipe_clean_bgqxvj.png", .parent = Parent::PipeCloseUp, .position = kRoomCentre},
    {.kind = NodeKind::Layer, .z = 10, .start = Start::ScaleZero, .layer = &DV::toiletCloseUp},
    {.picture = "Toilet_clean_bgqxvj.png", .parent = Parent::ToiletCloseUp, .position = kRoomCentre},
    {.kind = NodeKind::Layer, .z = 10, .start = Start::ScaleZero, .layer = &DV::pipeRepairCloseUp},
    {.picture = "pipe_repair_bgqxvj.png", .parent = Parent::PipeRepairCloseUp, .position = kRoomCentre},
    {.kind = NodeKind::Layer, .z = 10, .start = Start::ScaleZero, .layer = &DV::tapCloseUp},
    {.picture = "Cock_repair_bgqxvj.png", .parent = Parent::TapCloseUp, .position = kRoomCentre},
    {.picture = "black_transqxvj.png",
     .z = 10,
     .position = kRoomCentre,
     .start = Start::Hidden,
     .sprite = &DV::boxDimmer},
    {.kind = NodeKind::Layer, .z = 10, .start = Start::ScaleZero, .layer = &DV::electricBoxCloseUp},
    {.picture = "ele_boxqxvj.png",
     .parent = Parent::ElectricBoxCloseUp,
     .position = {437.183075f, 386.400299f},
     .sprite = &DV::electricBox},
};

// --- Tool panels, tools in use and hit boxes, problem by problem --------------------------
// The set-up walks them in this order: the panels of problems 1, 2 and 3, then
// their tools in use, then the fire room's hit boxes (first of all hit boxes),
// then those of problems 1 and 2.

// --- Problem 3, the fire room: its panel (off-screen left), tools in use and hit boxes ---
// Slot k of the panel stands at y kFireSlotYs[k - 1]; everything starts 500 left of x 100.
inline constexpr float kFirePanelX = -400;
// Indexed from 0 while slots are counted from 1: slot 3 is kFireSlots[2], at y 354. The slots are
// 120 apart, and a move of 500 to the right brings each from x -400 to x 100, where its tool in
// use waits.
inline constexpr Vec2 kFireSlots[] = {
    {kFirePanelX, 594}, {kFirePanelX, 474}, {kFirePanelX, 354}, {kFirePanelX, 234}, {kFirePanelX, 114}};
// The five frames come first, then an icon and its lock for each slot, so that a lock covers its
// icon and both cover the frame. Only the fan's lock and the screwdriver's start hidden, which
// leaves the other four tools looking locked. The screwdriver's slot lies exactly on the
// cleaner's, so the two must not be brought in together. Its icon is the first picture of the
// screwdriver tool, turned and shrunk to 0.45 to fit the frame.
inline constexpr NodeRow kFirePanelTable[] = {
    {.kind = NodeKind::Family,
     .picture = "panel_buttonqxvj.png",
     .z = 12,
     .family = &DV::firePanelButtons,
     .count = 5,
     .points = kFireSlots},
    {.picture = "Fan_iconqxvj.png", .z = 12, .position = kFireSlots[0], .sprite = &DV::fanIcon},
    {.picture = "Button_Fire_lockqxvj.png",
     .z = 12,
     .position = kFireSlots[0],
     .start = Start::Hidden,
     .sprite = &DV::fanLock},
    {.picture = "Co2_iconqxvj.png", .z = 12, .position = kFireSlots[1], .sprite = &DV::co2Icon},
    {.picture = "Button_co2_lockqxvj.png", .z = 12, .position = kFireSlots[1], .sprite = &DV::co2Lock},
    {.picture = "Cleaner_thumbqxvj.png", .z = 12, .position = kFireSlots[2], .sprite = &DV::cleanerIcon},
    {.picture = "Button_brush_lockqxvj.png", .z = 12, .position = kFireSlots[2], .sprite = &DV::cleanerLock},
    {.picture = "Paper_thumbqxvj.png", .z = 12, .position = kFireSlots[3], .sprite = &DV::paperIcon},
    {.picture = "Button_cleaner_lockqxvj.png", .z = 12, .position = kFireSlots[3], .sprite = &DV::paperLock},
    {.picture = "Broom_thumbqxvj.png", .z = 12, .position = kFireSlots[4], .sprite = &DV::fireBroomIcon},
    {.picture = "Cleaner_lock_Button_iconqxvj.png", .z = 12, .position = kFireSlots[4], .sprite = &DV::fireBroomLock},
    // The electric box's screwdriver slot, at the third slot's height.
    {.picture = "Button_iconqxvj.png", .z = 12, .position = kFireSlots[2], .sprite = &DV::boxDriverPanelButton},
    {.picture = "Driver_use1qxvj.png",
     .z = 12,
     .position = kFireSlots[2],
     .scale = 0.45f,
     .rotation = 80,
     .sprite = &DV::boxDriverIcon},
    {.picture = "driver_lockqxvj.png",
     .z = 12,
     .position = kFireSlots[2],
     .start = Start::Hidden,
     .sprite = &DV::boxDriverLock},
};
// Part 1 stands exactly on the first slot once the panel is in (-400 + 500 = 100, y 594). The
// other two are offset from it by about (18.1, -16.8) and (3.7, -12), so the three must move
// together to keep the fan whole.
inline constexpr Vec2 kFanPartPoints[] = {{100, 594}, {118.084366f, 577.200439f}, {103.661819f, 582.000427f}};
// Tools wait hidden at x 100, on or within 4 units of their panel slot, so that a tool shown in
// place of its icon seems to come from the panel. If a slot moves, its tool must move too, since
// these positions are written out and not derived from kFireSlots. The cleaner and the screwdriver
// have no points, so both pictures of each lie on one spot.
inline constexpr NodeRow kFireToolTable[] = {
    {.kind = NodeKind::Family,
     .z = 12,
     .start = Start::Hidden,
     .family = &DV::fanParts,
     .count = 3,
     .pattern = "Border%dqxvj.png",
     .points = kFanPartPoints},
    badgeRow(&DV::fanTick),
    {.picture = "Co2_useqxvj.png",
     .z = 12,
     .position = {100, 474},
     .start = Start::Hidden,
     .rotation = 45,
     .sprite = &DV::co2Tool},
    badgeRow(&DV::co2Tick),
    {.kind = NodeKind::Family,
     .z = 12,
     .position = {100, 354},
     .start = Start::Hidden,
     .family = &DV::cleanerTool,
     .count = 2,
     .pattern = "Cleaner_use%dqxvj.png"},
    badgeRow(&DV::cleanerTick),
    {.picture = "Paper_useqxvj.png",
     .z = 12,
     .position = {100, 232.800232f},
     .start = Start::Hidden,
     .sprite = &DV::paperTool},
    badgeRow(&DV::paperTick),
    {.picture = "Broom_useqxvj.png",
     .z = 12,
     .position = {97.351967f, 110.400169f},
     .start = Start::Hidden,
     .sprite = &DV::fireBroomTool},
    badgeRow(&DV::fireBroomTick),
    {.kind = NodeKind::Family,
     .z = 12,
     .position = {100, 354},
     .start = Start::Hidden,
     .family = &DV::boxDriverTool,
     .count = 2,
     .pattern = "Driver_use%dqxvj.png"},
    badgeRow(&DV::boxDriverTick),
};
// The middle of the three sockets, in the same order as the plug boxes below: box i is meant to be
// compared with socket i.
inline constexpr Vec2 kSocketPoints[] = {
    {427.267548f, 286.800262f}, {550.760559f, 288.000275f}, {669.746521f, 289.200256f}};
// The socket points moved 3000 to the right (427.27 becomes 3427.27). A hidden box still has a
// bounding box, so parking it far off-screen keeps it from overlapping a socket before it is moved
// in.
inline constexpr Vec2 kPlugHitBoxPoints[] = {
    {3427.267578f, 286.800262f}, {3550.760498f, 288.000275f}, {3669.746582f, 289.200256f}};
// Spots for the fireBoxes family, all on-screen. Its row gives no z, so the boxes have z 0 where
// the other hit boxes have 20 or 30; as they are never drawn from the start state, this changes
// nothing on screen.
inline constexpr Vec2 kFireBoxPoints[] = {
    {224.450577f, 199.200272f}, {401.126709f, 288.000275f}, {612.056396f, 292.800262f}, {493.971832f, 136.400162f}};
// Four tool boxes share this parking place. They overlap one another there, but not the targets in
// the room, whose centres all lie within the screen.
inline constexpr Vec2 kFireHitBoxPark{3534.535156f, 433.200317f};
// Invisible "Gen_efaultqxvj.png" boxes: only their bounding boxes matter.
inline constexpr NodeRow kFireHitBoxTable[] = {
    hitBoxRow(30, {3512, 384}, &DV::fanHitBox),
    hitBoxRow(30, kRoomCentre, &DV::smokeTarget, 10),
    {.kind = NodeKind::Family,
     .picture = "Gen_efaultqxvj.png",
     .z = 20,
     .start = Start::Hidden,
     .scale = 2,
     .scaleY = 1,
     .family = &DV::socketTargets,
     .count = 3,
     .points = kSocketPoints},
    {.kind = NodeKind::Family,
     .picture = "Gen_efaultqxvj.png",
     .z = 20,
     .start = Start::Hidden,
     .scale = 2,
     .scaleY = 1,
     .family = &DV::plugHitBoxes,
     .count = 3,
     .points = kPlugHitBoxPoints},
    hitBoxRow(30, {547.154907f, 312.000305f}, &DV::boardSlotTarget, 0.5f),
    hitBoxRow(20, {2339.831055f, 452.40036f}, &DV::boxDriverHitBox, 0.5f),
    hitBoxRow(30, {875.2677f, 637.200378f}, &DV::boxTapTarget, 3),
    hitBoxRow(30, kFireHitBoxPark, &DV::fireBroomHitBox, 0.5f),
    hitBoxRow(30, kFireHitBoxPark, &DV::paperHitBox, 0.5f),
    hitBoxRow(30, kFireHitBoxPark, &DV::cleanerHitBox, 0.5f),
    {.kind = NodeKind::Family,
     .picture = "Gen_efaultqxvj.png",
     .start = Start::Hidden,
     .scale = 1.5f,
     .family = &DV::fireBoxes,
     .count = 4,
     .points = kFireBoxPoints},
    hitBoxRow(30, kFireHitBoxPark, &DV::co2HitBox),
};
// The span takes its length from the array, so a row added to the table is picked up without
// another change. It also gives tables of different lengths one type, which lets them be walked
// alike.
inline constexpr std::span<const NodeRow> kFirePanelRows{kFirePanelTable};
// Walked after the panels of all three problems, so at the shared z 12 the tools draw over every
// panel.
inline constexpr std::span<const NodeRow> kFireToolRows{kFireToolTable};
// Covers both the boxes that travel with tools and the fixed targets they are tested against;
// position tells them apart, off-screen or in the room.
inline constexpr std::span<const NodeRow> kFireHitBoxRows{kFireHitBoxTable};

// --- Problem 2, the water leak: its tool panel (off-screen left), tools in use and hit boxes ---
inline constexpr Vec2 kLeakPanelPoint{-400, 354};
// The panel point moved 500 to the right, so a tool appears exactly where its icon stands once the
// panel is in.
inline constexpr Vec2 kLeakToolPoint{100, 354};
// Off-screen parking for this room's hit boxes. Its x is written differently from
// kFireHitBoxPark's (3534.535217 and 3534.535156), but floats near 3534 are about 0.00024 apart,
// so both literals give the same value.
inline constexpr Vec2 kLeakHitBoxPoint{3534.535217f, 433.200317f};
// Two slots, tube and screwdriver, on one and the same point. Brought in together, the
// screwdriver's frame, added later, would cover the tube's, so they have to come in one at a time.
// Each slot runs frame, icon, lock, and both locks start hidden.
inline constexpr NodeRow kLeakPanelTable[] = {
    {.picture = "Button_iconqxvj.png", .z = 12, .position = kLeakPanelPoint, .sprite = &DV::tubeFrame},
    {.picture = "panel_fix_tubeqxvj.png", .z = 12, .position = kLeakPanelPoint, .sprite = &DV::tubeIcon},
    {.picture = "pipe_Fix_lockqxvj.png",
     .z = 12,
     .position = kLeakPanelPoint,
     .start = Start::Hidden,
     .sprite = &DV::tubeLock},
    {.picture = "Button_iconqxvj.png", .z = 12, .position = kLeakPanelPoint, .sprite = &DV::leakDriverFrame},
    {.picture = "Use_Driver1qxvj.png",
     .z = 12,
     .position = kLeakPanelPoint,
     .scale = 0.35f,
     .rotation = 70,
     .sprite = &DV::leakDriverIcon},
    {.picture = "driver_lockqxvj.png",
     .z = 12,
     .position = kLeakPanelPoint,
     .start = Start::Hidden,
     .sprite = &DV::leakDriverLock},
};
// Both tools wait on the same spot, as their panel slots do. The screwdriver's two pictures are
// stacked there, so showing both at once would draw the second over the first.
inline constexpr NodeRow kLeakToolTable[] = {
    {.picture = "use_fix_tubeqxvj.png",
     .z = 12,
     .position = kLeakToolPoint,
     .start = Start::Hidden,
     .sprite = &DV::tubeTool},
    badgeRow(&DV::tubeBadge),
    {.kind = NodeKind::Family,
     .z = 12,
     .position = kLeakToolPoint,
     .start = Start::Hidden,
     .family = &DV::leakDriverTool,
     .count = 2,
     .pattern = "Use_Driver%dqxvj.png"},
    badgeRow(&DV::leakDriverBadge),
};
// Both boxes park on the same point and so overlap each other until one is moved; a test between
// the two would succeed there.
inline constexpr NodeRow kLeakHitBoxTable[] = {
    hitBoxRow(30, kLeakHitBoxPoint, &DV::leakDriverHitBox),
    hitBoxRow(30, kLeakHitBoxPoint, &DV::pipeHitBox),
};

// A view of the table above; the array has static storage, so the span stays valid for the whole
// run of the program.
inline constexpr std::span<const NodeRow> kLeakPanelRows{kLeakPanelTable};
// Tools of the leak, walked between those of problem 1 and those of problem 3.
inline constexpr std::span<const NodeRow> kLeakToolRows{kLeakToolTable};
// Walked last of the hit boxes, after those of the fire room and of the toilet.
inline constexpr std::span<const NodeRow> kLeakHitBoxRows{kLeakHitBoxTable};

// --- Problem 1, the toilet: its panels, tools in use and hit boxes ---
// The first panel comes in from x -400 to x 100; its lock starts hidden.
inline constexpr float kPanelX = -400;
// Also copied as the first three rows of kToiletPanelRowsAll. Build one table or the other:
// building both would add the air spray's panel twice and leave the DV members pointing at just
// one of the two sets.
inline constexpr NodeRow kToiletPanelRowsFirst[] = {
    {.picture = "Button_iconqxvj.png", .z = kPanelZ, .position = {kPanelX, 100}, .sprite = &DV::airSprayFrame},
    {.picture = "Fresh_spray_iconqxvj.png", .z = kPanelZ, .position = {kPanelX, 100}, .sprite = &DV::airSprayIcon},
    {.picture = "Spray_button_lockqxvj.png",
     .z = kPanelZ,
     .position = {kPanelX, 100},
     .start = Start::Hidden,
     .sprite = &DV::airSprayLock},
};
// The same five heights as in kFireSlots, 120 apart, but a separate list: a change here leaves the
// fire room's panel where it is.
inline constexpr float kSlotYs[] = {594, 474, 354, 234, 114};
// Slot n is entry n - 1. Frames, icons and locks all take their positions from here, so a slot
// moves as a whole; the tools in use don't, and have to be changed by hand.
inline constexpr Vec2 kPanelFramePoints[] = {
    {kPanelX, kSlotYs[0]}, {kPanelX, kSlotYs[1]}, {kPanelX, kSlotYs[2]}, {kPanelX, kSlotYs[3]}, {kPanelX, kSlotYs[4]}};
// Four panels share x -400, and some share heights, so they are meant to come in one after
// another. In the second panel only the liquid's lock starts hidden, so it is the first tool
// offered. The fourth panel takes its frames from subspan(1, 2), entries 1 and 2 at y 474 and 354,
// which is where the foam and brush icons stand; the two choices must change together. Within a
// slot the order is frame, icon, lock.
inline constexpr NodeRow kToiletPanelRowsAll[] = {
    kToiletPanelRowsFirst[0],
    kToiletPanelRowsFirst[1],
    kToiletPanelRowsFirst[2],
    // The second panel: five frames, then each slot's thumbnail and lock.
    {.kind = NodeKind::Family,
     .picture = "panel_buttonqxvj.png",
     .z = kPanelZ,
     .family = &DV::toolPanelFrames,
     .count = 5,
     .points = kPanelFramePoints},
    {.picture = "liquid_thumbqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[0], .sprite = &DV::liquidIcon},
    {.picture = "liquid_button_lockqxvj.png",
     .z = kPanelZ,
     .position = kPanelFramePoints[0],
     .start = Start::Hidden,
     .sprite = &DV::liquidLock},
    {.picture = "Brooom_thumbqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[1], .sprite = &DV::broomIcon},
    {.picture = "broom_button_lockqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[1], .sprite = &DV::broomLock},
    {.picture = "Net_thumbqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[2], .sprite = &DV::netIcon},
    {.picture = "net_button_lockqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[2], .sprite = &DV::netLock},
    {.picture = "Spray_thumbqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[3], .sprite = &DV::sprayIcon},
    {.picture = "cleaner_button_lockqxvj.png",
     .z = kPanelZ,
     .position = kPanelFramePoints[3],
     .sprite = &DV::sprayLock},
    {.picture = "Sponge_thumbqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[4], .sprite = &DV::spongeIcon},
    {.picture = "Sponge_button_lockqxvj.png",
     .z = kPanelZ,
     .position = kPanelFramePoints[4],
     .sprite = &DV::spongeLock},
    // The third panel: the fly spray, its lock hidden.
    {.picture = "Button_iconqxvj.png", .z = kPanelZ, .position = {kPanelX, 100}, .sprite = &DV::flySprayFrame},
    {.picture = "Fly_spray_thumbqxvj.png", .z = kPanelZ, .position = {kPanelX, 100}, .sprite = &DV::flySprayIcon},
    {.picture = "fly_spray_button_lockqxvj.png",
     .z = kPanelZ,
     .position = {kPanelX, 100},
     .start = Start::Hidden,
     .sprite = &DV::flySprayLock},
    // The fourth panel: two frames, the foam (its lock hidden) and the brush.
    {.kind = NodeKind::Family,
     .picture = "panel_buttonqxvj.png",
     .z = kPanelZ,
     .family = &DV::bowlPanelFrames,
     .count = 2,
     .points = std::span(kPanelFramePoints).subspan(1, 2)},
    {.picture = "Foam_thumbqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[1], .sprite = &DV::foamIcon},
    {.picture = "Foam_lockqxvj.png",
     .z = kPanelZ,
     .position = kPanelFramePoints[1],
     .start = Start::Hidden,
     .sprite = &DV::foamLock},
    {.picture = "Brush_thumbqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[2], .sprite = &DV::brushIcon},
    {.picture = "brush_lockqxvj.png", .z = kPanelZ, .position = kPanelFramePoints[2], .sprite = &DV::brushLock},
};
// Views the full table, the air spray's three rows included, so kToiletPanelRowsFirst needs no
// span of its own.
inline constexpr std::span<const NodeRow> kToiletPanelRows{kToiletPanelRowsAll};
// An array of one, because `points` takes a span. It covers the first picture only, at (100, 594),
// where slot 1 stands once its panel is in; the other four fall back to the row's position (100,
// 100).
inline constexpr Vec2 kLiquidBottleSlot[] = {{100, 594}};
// On-screen, unlike the points of the air and fly sprays' mists, which lie 3000 further right.
// Only the Hidden start keeps the spray's and the foam's mist out of view.
inline constexpr Vec2 kSprayMistRest{662.535278f, 452.40036f};
// Everything here has z 12, so the order of rows is the whole layering. The spray bottle's mist
// follows its bottle and draws over it, while the foam's mist precedes the foam tool and draws
// under it. The brush's foam follows the brush and stands about (96.5, -52.8) from it, a distance
// to keep when the brush moves. Tools wait at x 100 near the height of their slot, as in the other
// rooms.
inline constexpr NodeRow kToiletToolRowsList[] = {
    // The air spray's mist comes first, so it draws above the panels and under the spray.
    particleRow("Pink_Spray.plist", {3662.535278f, 452.40036f}, &DV::airSprayMist),
    {.kind = NodeKind::Family,
     .z = kPanelZ,
     .position = {100, 100},
     .start = Start::Hidden,
     .family = &DV::airSprayTool,
     .count = 2,
     .pattern = "Fresh_spray_use%dqxvj.png"},
    badgeRow(&DV::airSprayBadge),
    // The liquid bottle waits at its slot; its pouring frames 2 to 5 at the first panel's slot.
    {.kind = NodeKind::Family,
     .z = kPanelZ,
     .position = {100, 100},
     .start = Start::Hidden,
     .family = &DV::liquidBottleTool,
     .count = 5,
     .pattern = "Liq_bottle_ani0%dqxvj.png",
     .points = kLiquidBottleSlot},
    badgeRow(&DV::liquidBadge),
    {.picture = "Brooom_useqxvj.png",
     .z = kPanelZ,
     .position = {100, 474},
     .start = Start::Hidden,
     .sprite = &DV::broomTool},
    badgeRow(&DV::broomBadge),
    // The net: its catch draws between its back and its front.
    {.picture = "Net_backqxvj.png",
     .z = kPanelZ,
     .position = {100, 354},
     .start = Start::Hidden,
     .rotation = -45,
     .sprite = &DV::netBack},
    {.picture = "Green_netqxvj.png", .z = kPanelZ, .position = {538.929504f, 288.000275f}, .sprite = &DV::netCatch},
    {.picture = "Net_upqxvj.png",
     .z = kPanelZ,
     .position = {100, 354},
     .start = Start::Hidden,
     .rotation = -45,
     .sprite = &DV::netFront},
    badgeRow(&DV::netBadge),
    {.kind = NodeKind::Family,
     .z = kPanelZ,
     .position = {100, 234},
     .start = Start::Hidden,
     .family = &DV::sprayBottleTool,
     .count = 2,
     .pattern = "spray_bottle_use0%dqxvj.png"},
    particleRow("Green_Spray.plist", kSprayMistRest, &DV::sprayMist),
    badgeRow(&DV::sprayBadge),
    // The sponge's and the brush's bubbles draw under their tool.
    particleRow("BrushBubblek.plist", {100, 114}, &DV::spongeBubbles, 0.6f),
    {.picture = "Use_Spongeqxvj.png",
     .z = kPanelZ,
     .position = {100, 114},
     .start = Start::Hidden,
     .sprite = &DV::spongeTool},
    badgeRow(&DV::spongeBadge),
    particleRow("Yellow_Spray.plist", {3662.535278f, 452.40036f}, &DV::flySprayMist),
    {.picture = "Fly_spray_useqxvj.png",
     .z = kPanelZ,
     .position = {100, 100},
     .start = Start::Hidden,
     .sprite = &DV::flySprayTool},
    badgeRow(&DV::flySprayBadge),
    particleRow("Green_Spray.plist", kSprayMistRest, &DV::foamMist),
    {.kind = NodeKind::Family,
     .z = kPanelZ,
     .position = {100, 474},
     .start = Start::Hidden,
     .rotation = -25,
     .family = &DV::foamTool,
     .count = 2,
     .pattern = "Foam_use%dqxvj.png"},
    badgeRow(&DV::foamBadge),
    particleRow("BrushBubblek.plist", {185.690002f, 328.800262f}, &DV::brushBubbles),
    {.picture = "Brush_useqxvj.png",
     .z = kPanelZ,
     .position = {100, 354},
     .start = Start::Hidden,
     .sprite = &DV::brushTool},
    {.picture = "Foamqxvj.png",
     .z = kPanelZ,
     .position = {196.506927f, 301.200256f},
     .start = Start::Hidden,
     .sprite = &DV::brushFoam},
    badgeRow(&DV::brushBadge),
};
// Walked first of the three tool tables, so where tools of different problems overlap, these draw
// lowest.
inline constexpr std::span<const NodeRow> kToiletToolRows{kToiletToolRowsList};
// Hidden boxes: only their bounding boxes are used.
inline constexpr Vec2 kToiletHitBoxPark{3534.535217f, 433.200317f};
// Boxes parked far right go with tools and are moved to be tested; boxes inside the screen are the
// targets. duckPlaces takes the dirty ducks' own starting points, so place i marks where duck i
// stood and stays there when the duck is moved. smellArea is scaled by 7 at the screen centre to
// cover a wide part of the room. The air spray's box parks at (3512, 384), the screen centre plus
// 3000.
inline constexpr NodeRow kToiletHitBoxRowsList[] = {
    {.kind = NodeKind::Family,
     .picture = "Gen_efaultqxvj.png",
     .z = 30,
     .start = Start::Hidden,
     .scale = 2,
     .family = &DV::duckPlaces,
     .count = 2,
     .points = kDirtyDuckPoints},
    hitBoxRow(30, kToiletHitBoxPark, &DV::brushHitBox),
    // Scaled 6 by 2 after the build.
    hitBoxRow(30, {516.507019f, 358.800293f}, &DV::bowlArea),
    hitBoxRow(30, kToiletHitBoxPark, &DV::foamHitBox),
    // Scaled 3 by 1.5 and turned after the build.
    {.kind = NodeKind::Family,
     .picture = "Gen_efaultqxvj.png",
     .z = 30,
     .start = Start::Hidden,
     .family = &DV::foamSpots,
     .count = 3,
     .points = kFoamSpotPoints},
    hitBoxRow(30, kToiletHitBoxPark, &DV::spongeHitBox),
    hitBoxRow(30, kToiletHitBoxPark, &DV::netHitBox),
    hitBoxRow(30, kToiletHitBoxPark, &DV::broomHitBox),
    hitBoxRow(30, kRoomCentre, &DV::smellArea, 7),
    hitBoxRow(30, {3512, 384}, &DV::airSprayHitBox),
};
// Walked after the fire room's boxes and before the leak's. The order has no visible effect, since
// all these boxes start hidden.
inline constexpr std::span<const NodeRow> kToiletHitBoxRows{kToiletHitBoxRowsList};

// --- The bar frames, then the ten bars ----------------------------------------------------
inline constexpr NodeRow kBarRows[] = {
    {.picture = "progressbar_1qxvj.png", .z = 20, .position = {1485.239624f, 364}, .sprite = &DV::toiletBarFrame},
    {.picture = "progressbar_1qxvj.png", .z = 20, .position = {1485.239624f, 404}, .sprite = &DV::fireBarFrame},
    barRow("progressbar_2qxvj.png", kToiletBarPoint, &DV::smellBar),
    barRow("progressbar_2qxvj.png", kToiletBarPoint, &DV::floorDustBar),
    barRow("progressbar_2qxvj.png", kToiletBarPoint, &DV::spongeBar),
    barRow("progressbar_2qxvj.png", kToiletBarPoint, &DV::foamBar),
    barRow("progressbar_2qxvj.png", kToiletBarPoint, &DV::brushBar),
    barRow("progressbar_2qxvj.png", kFireBarPoint, &DV::smokeBar),
    barRow("progressbar_2qxvj.png", kFireBarPoint, &DV::co2Bar),
    barRow("progressbar_2qxvj.png", kFireBarPoint, &DV::stainBar),
    barRow("progressbar_2qxvj.png", kFireBarPoint, &DV::paperBar),
    barRow("progressbar_2qxvj.png", kFireBarPoint, &DV::broomBar),
};

// --- The hint hand ------------------------------------------------------------------------
inline constexpr NodeRow kHintRows[] = {
    {.picture = "Hand_Indicatorqxvj.png",
     .z = kTopZ,
     .position = {2227.154785f, 319.200287f},
     .start = Start::Hidden,
     .sprite = &DV::hintHand},
};

}  // namespace washroom
