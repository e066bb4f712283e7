// Every plain sprite the washing machine builds, in the order the set-up adds
// them (equal z draws in order of arrival): its picture, place, z, tag and how
// it starts. The clothes, the tool tiles with their pictures, the spoon with
// its powder, and the bar are built beside the table, by their own builders.
// Parked nodes stand 500 right of their place of use and slide in by 500.
#pragma once

#include "engine/core/Math.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/ClothWashView_data.h"
#include "game/widgets/NodeTable.h"

namespace cloth_wash {

using Start = node_table::Start;

/// What the set-up builds at a row: a sprite, or the family or group named.
enum class NodeKind { Sprite, Empty, Drum, Clothes, Panel, Spoon, Bar };

struct NodeRow {
    NodeKind kind = NodeKind::Sprite;
    const char* picture = nullptr;
    Vec2 position{};
    int z = 0;
    Start start = Start::Shown;
    int tag = 0;
    engine::Sprite* CWV::*sprite = nullptr;
};

using K = NodeKind;
using S = Start;

// clang-format off
inline constexpr NodeRow kNodeRows[] = {
    {.picture = "KZMU_washing_zoom_bg.png", .position = kCentre, .sprite = &CWV::machineBg},
    {.picture = "KZMU_washing_on_off_btn.png", .position = {459, 642}, .sprite = &CWV::powerButton},
    {.picture = "KZMU_washing_on_off_btn.png", .position = {535, 640}, .sprite = &CWV::knob},
    {.picture = "KZMU_wahing_bottlel_anim_1.png", .position = {441, 668}, .start = S::Hidden,
     .sprite = &CWV::bottlePour},
    {.picture = "KZMU_washing_box.png", .position = {350, 630}, .z = 5, .start = S::Hidden, .sprite = &CWV::drawer},
    {.kind = K::Drum, .picture = "KZMU_washing_anim_2.png", .position = {510, 363}, .z = 5, .start = S::Hidden,
     .sprite = &CWV::drumWater},
    {.picture = "KZMU_washing_door_close.png", .position = kCentre, .z = 5, .sprite = &CWV::doorClosed},
    {.picture = "KZMU_N_washing_door_open.png", .position = {457, 357}, .start = S::Hidden,
     .sprite = &CWV::doorOpen},
    {.picture = "KZMU_washing_door_open.png", .position = {273, 358}, .start = S::Hidden, .sprite = &CWV::doorLeaf},
    {.picture = "KZMU_basket.png", .position = {886 + kParkOffset, 76}, .sprite = &CWV::basket},
    {.kind = K::Clothes},
    {.picture = "KZMU_top_basket.png", .position = {886 + kParkOffset, 76}, .z = 2, .sprite = &CWV::basketFront},
    {.kind = K::Panel},
    {.picture = "KZMU_washing_powder.png", .position = {811 + kParkOffset, 134}, .sprite = &CWV::powderBag},
    {.picture = "KZMU_bag_spoon.png", .position = {846 + kParkOffset, 212}, .sprite = &CWV::bagSpoon},
    {.kind = K::Spoon},
    {.kind = K::Empty, .position = kCentre, .z = 5, .sprite = &CWV::bottleTool},
    {.picture = "CloseNormal.png", .position = {502, 351}, .z = 10, .start = S::Hidden, .sprite = &CWV::drumTarget},
    {.picture = "right_button.png", .position = kCentre, .z = 5, .start = S::ScaleZero, .sprite = &CWV::bigTick},
    {.kind = K::Bar},
};
// clang-format on

}  // namespace cloth_wash
