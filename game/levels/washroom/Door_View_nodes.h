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

enum class NodeKind { Sprite, Family, Layer, Bar };
enum class Parent { Scene, PipeCloseUp, ToiletCloseUp, PipeRepairCloseUp, TapCloseUp, ElectricBoxCloseUp };
enum class Start { Shown, Hidden, ScaleZero };
enum class Motion { None, Pulse };

struct NodeRow {
    NodeKind kind = NodeKind::Sprite;
    const char* picture = nullptr;
    Parent parent = Parent::Scene;
    int z = 0;
    Vec2 position{};
    Start start = Start::Shown;
    float scale = 1;
    float rotation = 0;
    DV::Sprite* DV::*sprite = nullptr;
    DV::Sprites DV::*family = nullptr;
    engine::Layer* DV::*layer = nullptr;
    DV::Bar* DV::*bar = nullptr;
    int count = 0;
    layout::NumberPattern pattern{};
    std::span<const Vec2> points{};
    Motion motion = Motion::None;
};

inline constexpr Vec2 kToiletBarPoint{982.535461f, 365.200287f};
inline constexpr Vec2 kFireBarPoint{982.535461f, 405.200287f};
inline constexpr Vec2 kRoomCentre{512, 384};

// --- Problem 1, the toilet: its room -----------------------------------------------------
inline constexpr NodeRow kToiletRoomRows[] = {
    {.picture = "toilet_bgqxvj.png", .position = kRoomCentre, .start = Start::Hidden, .sprite = &DV::toiletRoom},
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
    {.kind = NodeKind::Layer, .z = 10, .start = Start::ScaleZero, .layer = &DV::electricBoxCloseUp},
    {.picture = "ele_boxqxvj.png",
     .parent = Parent::ElectricBoxCloseUp,
     .position = {437.183075f, 386.400299f},
     .sprite = &DV::electricBox},
};

// --- Tool panels, tools in use and hit boxes, problem by problem --------------------------
// Empty until each problem's steps are built; the set-up already walks them in
// their place: the panels of problems 1, 2 and 3, then their tools in use,
// then their hit boxes.
inline constexpr std::span<const NodeRow> kToiletPanelRows{};
inline constexpr std::span<const NodeRow> kFirePanelRows{};
inline constexpr std::span<const NodeRow> kToiletToolRows{};
inline constexpr std::span<const NodeRow> kFireToolRows{};
inline constexpr std::span<const NodeRow> kFireHitBoxRows{};
inline constexpr std::span<const NodeRow> kToiletHitBoxRows{};

// --- Problem 2, the water leak: its tool panel (off-screen left), tools in use and hit boxes ---
inline constexpr Vec2 kLeakPanelPoint{-400, 354};
inline constexpr Vec2 kLeakToolPoint{100, 354};
inline constexpr Vec2 kLeakHitBoxPoint{3534.535217f, 433.200317f};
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
inline constexpr NodeRow kLeakToolTable[] = {
    {.picture = "use_fix_tubeqxvj.png",
     .z = 12,
     .position = kLeakToolPoint,
     .start = Start::Hidden,
     .sprite = &DV::tubeTool},
    {.picture = "right_buttonqxvj.png",
     .z = 12,
     .position = kRoomCentre,
     .start = Start::ScaleZero,
     .sprite = &DV::tubeBadge},
    {.kind = NodeKind::Family,
     .z = 12,
     .position = kLeakToolPoint,
     .start = Start::Hidden,
     .family = &DV::leakDriverTool,
     .count = 2,
     .pattern = "Use_Driver%dqxvj.png"},
    {.picture = "right_buttonqxvj.png",
     .z = 12,
     .position = kRoomCentre,
     .start = Start::ScaleZero,
     .sprite = &DV::leakDriverBadge},
};
inline constexpr NodeRow kLeakHitBoxTable[] = {
    {.picture = "Gen_efaultqxvj.png",
     .z = 30,
     .position = kLeakHitBoxPoint,
     .start = Start::Hidden,
     .sprite = &DV::leakDriverHitBox},
    {.picture = "Gen_efaultqxvj.png",
     .z = 30,
     .position = kLeakHitBoxPoint,
     .start = Start::Hidden,
     .sprite = &DV::pipeHitBox},
};

inline constexpr std::span<const NodeRow> kLeakPanelRows{kLeakPanelTable};
inline constexpr std::span<const NodeRow> kLeakToolRows{kLeakToolTable};
inline constexpr std::span<const NodeRow> kLeakHitBoxRows{kLeakHitBoxTable};

// --- The bar frames, then the ten bars ----------------------------------------------------
inline constexpr NodeRow kBarRows[] = {
    {.picture = "progressbar_1qxvj.png", .z = 20, .position = {1485.239624f, 364}, .sprite = &DV::toiletBarFrame},
    {.picture = "progressbar_1qxvj.png", .z = 20, .position = {1485.239624f, 404}, .sprite = &DV::fireBarFrame},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kToiletBarPoint,
     .bar = &DV::smellBar},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kToiletBarPoint,
     .bar = &DV::floorDustBar},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kToiletBarPoint,
     .bar = &DV::spongeBar},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kToiletBarPoint,
     .bar = &DV::foamBar},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kToiletBarPoint,
     .bar = &DV::brushBar},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kFireBarPoint,
     .bar = &DV::smokeBar},
    {.kind = NodeKind::Bar, .picture = "progressbar_2qxvj.png", .z = 20, .position = kFireBarPoint, .bar = &DV::co2Bar},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kFireBarPoint,
     .bar = &DV::stainBar},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kFireBarPoint,
     .bar = &DV::paperBar},
    {.kind = NodeKind::Bar,
     .picture = "progressbar_2qxvj.png",
     .z = 20,
     .position = kFireBarPoint,
     .bar = &DV::broomBar},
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
