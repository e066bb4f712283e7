// The parking area's nodes that the set-up builds from one table, in the order
// it adds them (equal z draws in order of arrival): the scenery, the pipe, the
// wheel, the car wash, the light and their pop-ups, the injury panel and the
// contact point. Each row says where the node stands, in which parent, at
// what z, and how it starts. The guest, the cars, the tools, the fires and the
// litter and the progress bar have builders of their own (_setup.cpp).
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/parking/Parking_View_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/NodeTable.h"

namespace parking {

enum class NodeKind { Sprite, Particle, Layer, Family, Character, Cars, Tools, FireAndLitter, Bar };
enum class Parent { Scene, PipePopup, WheelPopup, LightPopup };
using Start = node_table::Start;

struct NodeRow {
    NodeKind kind = NodeKind::Sprite;
    const char* picture = nullptr;
    layout::NumberPattern pattern{};
    Parent parent = Parent::Scene;
    int z = 0;
    Vec2 position{};
    Start start = Start::Shown;
    float scaleX = 1;
    float scaleY = 1;
    int tag = kArmed;
    int opacity = 255;
    bool stopped = false;  // a particle system that waits to be started
    bool endless = false;  // a particle system that runs until stopped (duration -1)
    engine::Sprite* PV::*sprite = nullptr;
    engine::ParticleSystem* PV::*system = nullptr;
    engine::Layer* PV::*layer = nullptr;
    std::vector<engine::Sprite*> PV::*family = nullptr;
    int count = 0;
    std::span<const Vec2> points{};  // from entry 1 of a numbered table
};

inline constexpr Vec2 kCentre{512, 384};
inline constexpr Vec2 kPopupParked{10000, 10000};
inline constexpr Vec2 kCablePos[4] = {{}, {578.7f, 403.2f}, {504.79f, 380.4f}, {587.72f, 408}};

/// Entries 1.. of a table numbered from 1.
template <size_t N>
constexpr std::span<const Vec2> numbered(const Vec2 (&table)[N]) {
    return std::span<const Vec2>(table).subspan(1);
}

using K = NodeKind;
using P = Parent;
using S = Start;

// clang-format off
inline const NodeRow kNodeRows[] = {
    // Scenery; the drip timer lies under the background.
    {.picture = "PV_BG_0.png", .position = kCentre, .sprite = &PV::background},
    {.picture = "PV_BG_2.png", .z = 3, .position = {557.97f, 526.8f}, .sprite = &PV::sceneryTop},
    {.picture = "PV_BG_1.png", .z = 3, .position = {512, 444}, .sprite = &PV::sceneryFront},
    {.picture = "PV_BG_1.png", .z = -1, .position = kCentre, .sprite = &PV::dripTimer},
    {.kind = K::Character},
    {.kind = K::Cars},
    {.kind = K::Tools},
    {.kind = K::Particle, .picture = "PV_FP_Dust_Particle.plist", .z = 1000, .position = {518, 445}, .scaleX = 2,
     .scaleY = 2, .stopped = true, .system = &PV::dustBurst},
    {.kind = K::Particle, .picture = "PV_Water_Particle.plist", .z = 21, .position = kPopupParked,
     .start = S::Hidden, .stopped = true, .endless = true, .system = &PV::waterSplash},
    {.kind = K::FireAndLitter},

    // The wall pipe and its pop-up.
    {.picture = "PV_Water_Pipe.png", .z = 10, .position = {58.59f, 726}, .tag = kWaitingOrUsed,
     .sprite = &PV::wallPipe},
    {.kind = K::Particle, .picture = "PV_Water_drop_part.plist", .z = 4, .position = {51.38f, 732},
     .system = &PV::wallPipeDrip},
    {.kind = K::Layer, .z = 90, .position = kPopupParked, .start = S::ScaleZero, .layer = &PV::pipePopup},
    {.picture = "PV_Black_BG.png", .parent = P::PipePopup, .position = kCentre, .sprite = &PV::pipePopupShade},
    {.picture = "PV_Popup_Bg.png", .parent = P::PipePopup, .position = kCentre, .sprite = &PV::pipePopupFrame},
    {.picture = "PV_popup_up.png", .parent = P::PipePopup, .position = kCentre, .sprite = &PV::pipePopupTop},
    {.picture = "PV_Main_Water_Pipe.png", .parent = P::PipePopup, .position = {544.45f, 354},
     .sprite = &PV::pipePopupPipe},
    {.picture = "PV_Use_Tool_5_0.png", .parent = P::PipePopup, .position = {353.35f, 451.2f},
     .sprite = &PV::pipePopupPart},
    {.picture = "PV_Side_panal.png", .parent = P::PipePopup, .position = {1500, 384}, .sprite = &PV::pipePopupPanel},
    {.picture = "PV_Tool_3_Dirt.png", .parent = P::PipePopup, .position = kPipeDirtPos, .sprite = &PV::pipePopupDirt},
    {.picture = "PV_Tool_3_Dirt.png", .position = kPipeDirtPos, .start = S::Hidden, .sprite = &PV::pipeDirtShadow},
    {.kind = K::Particle, .picture = "PV_Water_drop_part.plist", .parent = P::PipePopup, .position = {448, 416},
     .system = &PV::pipePopupDrip},

    // The wheel and its pop-up.
    {.picture = "A_dummy_dot.png", .z = 11, .position = {73.92f, 360}, .start = S::Hidden, .scaleX = 3, .scaleY = 3,
     .tag = kWaitingOrUsed, .sprite = &PV::wheelSpot},
    {.kind = K::Layer, .z = 90, .position = kPopupParked, .start = S::ScaleZero, .layer = &PV::wheelPopup},
    {.picture = "PV_Black_BG.png", .parent = P::WheelPopup, .position = kCentre, .sprite = &PV::wheelPopupShade},
    {.picture = "PV_Popup_Bg.png", .parent = P::WheelPopup, .position = kCentre, .sprite = &PV::wheelPopupFrame},
    {.picture = "PV_Pipe.png", .parent = P::WheelPopup, .position = {382.2f, 385.2f}, .sprite = &PV::wheelPopupPipe},
    {.picture = "PV_Top_Rounder.png", .parent = P::WheelPopup, .position = {504.79f, 379.2f}, .sprite = &PV::wheelCap},

    // The car wash.
    {.picture = "PV_Tool_Dirt_10_1.png", .z = 4, .position = kTowelDirtPos, .sprite = &PV::towelDirt},
    {.kind = K::Particle, .picture = "YW_Dust_Particle.plist", .z = 5, .position = {38, 17}, .stopped = true,
     .system = &PV::towelDust},
    {.kind = K::Family, .pattern = "PV_Tool_Dirt_7_%d.png", .z = 3, .opacity = 0, .family = &PV::burnSpot, .count = 2,
     .points = numbered(kBurnSpotPos)},
    {.kind = K::Family, .picture = "PV_Bubble.png", .z = 5, .opacity = 0, .family = &PV::bubble, .count = 30,
     .points = numbered(kBubblePos)},
    {.kind = K::Family, .pattern = "PV_Tool_Dirt_11_%d.png", .z = 4, .family = &PV::sprayDirt, .count = 4,
     .points = numbered(kSprayDirtPos)},

    // The light and its cable pop-up.
    {.picture = "PV_Light_Blink.png", .position = {573.3f, 528}, .opacity = 0, .sprite = &PV::lightBlink},
    {.picture = "A_dummy_dot.png", .z = -1, .position = {561.58f, 685.2f}, .scaleX = 10, .scaleY = 2,
     .tag = kWaiting, .sprite = &PV::lightSwitch},
    {.kind = K::Layer, .z = 90, .position = kPopupParked, .start = S::ScaleZero, .layer = &PV::lightPopup},
    {.picture = "PV_Black_BG.png", .parent = P::LightPopup, .position = kCentre, .sprite = &PV::lightPopupShade},
    {.picture = "PV_Popup_Bg.png", .parent = P::LightPopup, .position = kCentre, .sprite = &PV::lightPopupFrame},
    {.picture = "KU_Mani_Board_1.png", .parent = P::LightPopup, .position = kCentre, .sprite = &PV::lightBoard},
    {.kind = K::Family, .pattern = "KU_Cable_%d_1.png", .parent = P::LightPopup, .family = &PV::cable, .count = 3,
     .points = numbered(kCablePos)},
    {.kind = K::Family, .picture = "A_dummy_dot.png", .z = -1, .tag = kCableNotInPlay, .family = &PV::cableEnd,
     .count = 3, .points = numbered(kCableEndPos)},
    {.kind = K::Family, .picture = "A_dummy_dot.png", .z = -1, .tag = kCableNotInPlay, .family = &PV::socket,
     .count = 3, .points = numbered(kSocketPos)},
    {.picture = "KU_Mani_Board_2.png", .parent = P::LightPopup, .position = {517.41f, 528},
     .sprite = &PV::lightBoardCover},
    {.kind = K::Particle, .picture = "ElectricEffect.plist", .z = 210, .position = kPopupParked, .start = S::Hidden,
     .endless = true, .system = &PV::electricSpark},

    // The injury panel, the progress bar and the contact point.
    {.picture = "PV_Side_panal.png", .z = 8, .position = {-200, 384}, .sprite = &PV::toolPanel},
    {.kind = K::Particle, .picture = "UJ_Heart_Particle.plist", .z = 21, .position = {870, 435}, .stopped = true,
     .system = &PV::heartBeat},
    {.kind = K::Bar},
    {.picture = "A_dummy_dot.png", .z = 1000, .position = {1200, 92}, .start = S::Hidden, .sprite = &PV::hotSpot},
};
// clang-format on

}  // namespace parking
