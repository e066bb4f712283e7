// The lift's tables: the nine tools (pictures, sounds, particles, hot-spot
// offsets, targets, bar increments and finish bursts), the thumbnails by step,
// where the nodes stand and the fixed spots of the bins, thumbnail and bar.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/levels/reception/LiftcleaningView.h"

namespace lift {

using Vec2 = engine::Vec2;
using LV = LiftcleaningView;

inline constexpr int kTools = 9;
inline constexpr int kTrashPieces = 9;
inline constexpr int kFlySpray = 6;
inline constexpr int kEndingStep = 21;
inline constexpr int kGarbagePick = 1;
inline constexpr int kGarbageDragged = 2;

/// Opacity markers: a garbage piece at rest, taken and binned; a fly alive and dead.
inline constexpr uint8_t kRest = 255;
inline constexpr uint8_t kTaken = 254;
inline constexpr uint8_t kBinned = 253;
/// A target's opacity counts its dirt; at this value or below it takes no more.
inline constexpr uint8_t kCleanEnough = 10;
/// A garbage piece waiting to be picked breathes to this scale and back, each way in this time.
inline constexpr float kTrashPulse = 0.9f;
inline constexpr float kTrashPulseSeconds = 0.5f;
/// The bar above this percentage finishes the tool.
inline constexpr double kFinishedAbove = 98;

constexpr int pickStep(int tool) { return 2 * tool + 1; }
constexpr int inUseStep(int tool) { return 2 * tool + 2; }

/// Where a tool's arrows go when it is picked.
enum class Arrows { OverTargets, Fixed, AtFirstFly };

struct Tool {
    const char* thumb;
    const char* inUse;
    const char* frames[2];  // the in-use sprite's two-picture loop, or none
    const char* particle;   // the tool's particle, or none
    Vec2 particleAt;
    float particleScale;
    float particleRotation;
    const char* loop;
    Arrows arrows;
    Vec2 arrowAt;  // Fixed only
    Vec2 hotSpotOffset;
    // The targets: a family, or one sprite.
    std::vector<engine::Sprite*> LV::*family;
    engine::Sprite* LV::*single;
    double increment;  // per erasing move; none for the fly spray
    const char* burst;
    Vec2 burstAt;  // used when the burst is not at the target
    bool burstAtTarget;
    float burstScale;
};

inline constexpr double kThird = 0.41 / 3;
inline constexpr double kHalf = 0.41 / 2;
inline constexpr Vec2 kCentre{512, 384};

// Tool 1..9; 0 unused.
inline const Tool kToolTable[kTools + 1] = {
    {},
    {"spongepwz.png",
     "spongeusepwz.png",
     {},
     "dirtDust.plist",
     {92, 0},
     0.5f,
     0,
     "rubbing_soap.mp3",
     Arrows::OverTargets,
     {},
     {0, 0},
     &LV::spongeDirt,
     nullptr,
     kThird,
     "end_part.plist",
     kCentre,
     false,
     0.8f},
    {"dust_clenarpwz.png",
     "dust_clenar_anim_1pwz.png",
     {"dust_clenar_anim_1pwz.png", "dust_clenar_anim_2pwz.png"},
     "L1_Dust.plist",
     {41, 78},
     1,
     0,
     "mechanical.mp3",
     Arrows::OverTargets,
     {},
     {0, 10},
     &LV::dustDirt,
     nullptr,
     kThird,
     "end_part.plist",
     kCentre,
     false,
     0.8f},
    {"glass_clener_toolpwz.png",
     "glass_clener_usepwz.png",
     {},
     "dirtDust.plist",
     {41, 78},
     1,
     0,
     "Vimor_broom1.mp3",
     Arrows::OverTargets,
     {},
     {0, 40},
     &LV::glassDirt,
     nullptr,
     kThird,
     "end_part.plist",
     kCentre,
     false,
     0.8f},
    {"water_broom_buttonpwz.png",
     "water_broompwz.png",
     {},
     "Water_Mob_Particle.plist",
     {58, 2},
     1,
     0,
     "Vimor_broom1.mp3",
     Arrows::OverTargets,
     {},
     {0, -150},
     &LV::broomDirt,
     nullptr,
     kThird,
     "end_part.plist",
     kCentre,
     false,
     0.8f},
    {"spray_bottlepwz.png",
     "spray_bottle_use1pwz.png",
     {"spray_bottle_use1pwz.png", "spray_bottle_use_2pwz.png"},
     "spray_car_repair.plist",
     {54, 147},
     -1,
     0,
     "cleaningSpray.mp3",
     Arrows::Fixed,
     {510, 340},
     {70, 25},
     nullptr,
     &LV::stain,
     0.41,
     "shoes_particle.plist",
     {},
     true,
     1},
    {"Fly_spray__buttonpwz.png",
     "Fly_spray_usepwz.png",
     {},
     "spray_car_repair.plist",
     {83, 123},
     -1,
     30,
     "cleaningSpray.mp3",
     Arrows::AtFirstFly,
     {},
     {70, 25},
     nullptr,
     nullptr,
     0,
     nullptr,
     {},
     false,
     1},
    {"Fresh_spray_buttonpwz.png",
     "spray_bottle_use1pwz.png",
     {"Fresh_spray_use1pwz.png", "Fresh_spray_use2pwz.png"},
     "spray_car_repair.plist",
     {43, 138},
     -1,
     0,
     "cleaningSpray.mp3",
     Arrows::Fixed,
     {550, 110},
     {70, 50},
     nullptr,
     &LV::smoke,
     0.41,
     "Back_Level_Button.plist",
     {},
     true,
     1},
    {"Paper_buttonpwz.png",
     "Paper_usepwz.png",
     {},
     nullptr,
     {},
     1,
     0,
     "brush_brushing_hair.mp3",
     Arrows::OverTargets,
     {},
     {0, 0},
     &LV::paperDirt,
     nullptr,
     kHalf,
     "end_part.plist",
     kCentre,
     false,
     0.8f},
    {"fix_tube_buttonpwz.png",
     "use_fix_tubepwz.png",
     {},
     nullptr,
     {},
     1,
     0,
     "Rubber_Squezkk.mp3",
     Arrows::OverTargets,
     {},
     {-63, 3},
     nullptr,
     &LV::crack,
     0.41,
     "shoes_particle.plist",
     {},
     true,
     1},
};

/// The thumbnail of a pick step; the even steps and any step outside 3..19 give the sponge's.
inline const char* thumbnailOfStep(int step) {
    if (step < 3 || step > 19 || step % 2 == 0) {
        return kToolTable[1].thumb;
    }
    return kToolTable[(step - 1) / 2].thumb;
}

/// Positions of the targets and the garbage, from member 1.
inline constexpr Vec2 kPaperDirtPoints[] = {{452, 463}, {660, 199}};
inline constexpr const char* kPaperDirtPictures[] = {"Paper_Dirtpwz1.png", "Paper_Dirtpwz2.png"};
inline constexpr Vec2 kSpongeDirtPoints[] = {{366, 133}, {539, 133}, {716, 126}};
inline constexpr Vec2 kDustDirtPoints[] = {{460, 500}, {449, 265}, {652, 279}};
inline constexpr Vec2 kGlassDirtPoints[] = {{461, 564}, {655, 454}, {456, 294}};
inline constexpr Vec2 kBroomDirtPoints[] = {{552, 37}, {425, 84}, {675, 78}};
inline constexpr Vec2 kTrashPoints[] = {{462, 96}, {727, 97}, {611, 40}, {378, 40}, {565, 93},
                                        {714, 43}, {374, 97}, {502, 39}, {646, 87}};

/// Fixed spots.
inline constexpr Vec2 kBinsIn{164, 81};
inline constexpr Vec2 kBinsOut{-336, 81};
inline constexpr Vec2 kThumbIn{165, 68};
inline constexpr Vec2 kThumbOut{-335, 68};
inline constexpr Vec2 kBarIn{965, 380};
inline constexpr Vec2 kBarOut{1265, 380};
inline constexpr Vec2 kBarTimerSpot{11, 19};
inline constexpr Vec2 kThumbArrow{163, 120};
inline constexpr Vec2 kBinArrow{165, 145};
inline constexpr Vec2 kBinMouth{162, 169};
inline constexpr Vec2 kBinBottom{162, 24};
inline constexpr Vec2 kHandFrom{566, 100};
inline constexpr Vec2 kHandTo{140, 130};
inline constexpr Vec2 kFly1Home{450, 410};
inline constexpr Vec2 kFly1Turn{699, 201};
inline constexpr Vec2 kFly2Home{668, 421};
inline constexpr Vec2 kFly2Turn{409, 208};
/// The in-use sprite follows the finger this far up and right.
inline constexpr Vec2 kToolGrip{40, 40};

/// The garbage hints: every 10 s from 14 s on, 20 in all.
inline constexpr float kTrashHintInterval = 10;
inline constexpr unsigned kTrashHintRepeats = 19;
inline constexpr float kTrashHintDelay = 14;
inline constexpr float kArrowScale = 0.6f;
/// The tag of a tool's flight home after an early release.
inline constexpr int kFlightTag = 7;

}  // namespace lift
