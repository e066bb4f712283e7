// The washing machine's tables: the marker values its nodes carry, the drum and
// basket spots, the hint hands and arrows, the sounds it preloads and its
// timings. Positions are points on the 1024x768 canvas, times seconds.
#pragma once

#include "engine/core/Math.h"
#include "game/levels/guest_room/ClothWashView.h"

namespace cloth_wash {

using engine::Vec2;
using CWV = ClothWashView;

inline constexpr int kClothes = 4;
inline constexpr int kTools = 2;
inline constexpr int kBottle = 1;
inline constexpr int kPowder = 2;

// --- Marker values ---------------------------------------------------------------------------
// doorClosed: 0 before loading (a tap opens it), 1 opened.
inline constexpr int kDoorShut = 0;
inline constexpr int kDoorOpened = 1;
// cloth[k].
inline constexpr int kClothParked = 0;
inline constexpr int kInBasket = 1;
inline constexpr int kToDrum = 2;
inline constexpr int kInDrum = 3;
inline constexpr int kClean = 4;
inline constexpr int kToBasket = 5;
inline constexpr int kBackInBasket = 10;
// doorOpen: 1 every cloth in, the door may be closed; 2 closed.
inline constexpr int kLoaded = 1;
inline constexpr int kDoorClosedAgain = 2;
// drawer.
inline constexpr int kDrawerMayOpen = 1;
inline constexpr int kDrawerOpen = 2;
inline constexpr int kDrawerFilled = 3;
inline constexpr int kDrawerClosed = 4;
// toolSlot[i]; the bottle's tile also turns 254 once used.
inline constexpr int kSlotIdle = 0;
inline constexpr int kSlotPicked = 1;
inline constexpr int kSlotUsed = 2;
inline constexpr int kUnused = 255;
inline constexpr int kUsedUp = 254;
// powerButton.
inline constexpr int kMayPress = 1;
inline constexpr int kPressed = 4;
// knob.
inline constexpr int kMayTurn = 1;
inline constexpr int kWashing = 4;
inline constexpr int kTurnedBack = 5;
inline constexpr int kUnloading = 6;
// basket: 2 once the last clean cloth is in.
inline constexpr int kBasketFull = 2;
// spoonState.
inline constexpr int kNoSpoon = 0;
inline constexpr int kSpoonReady = 1;
inline constexpr int kSpoonHeld = 2;
inline constexpr int kPowderPoured = 3;

// --- Places ----------------------------------------------------------------------------------
inline constexpr Vec2 kCentre{512, 384};
/// Parked nodes stand this far right of their place and slide in by it.
inline constexpr float kParkOffset = 500;
inline constexpr float kSlideSeconds = 1;
inline constexpr float kQuickSlideSeconds = 0.2f;
inline constexpr float kSlideWait = 0.7f;

/// The clothes in the basket, parked 500 right of these.
inline constexpr Vec2 kClothInBasket[kClothes] = {{841, 91}, {895, 92}, {919, 121}, {883, 127}};
/// The n-th cloth dropped in the drum lands on the n-th spot.
inline constexpr Vec2 kDrumSpots[kClothes] = {{503, 408}, {464, 361}, {528, 367}, {507, 333}};
/// The n-th clean cloth dropped in the basket lands on the n-th spot.
inline constexpr Vec2 kBasketSpots[kClothes] = {{841, 91}, {895, 92}, {919, 121}, {883, 127}};
/// The tool tiles, parked 500 right of these.
inline constexpr Vec2 kToolSlots[kTools] = {{949, 482}, {949, 346}};
inline constexpr Vec2 kThumbInSlot{51, 54};
inline constexpr Vec2 kLockInSlot{53, 50};
inline constexpr float kTickScale = 0.15f;

inline constexpr const char* kThumbNames[kTools] = {"KZMU_wahing_bottlel_thume.png", "KZMU_washing_powder_thume.png"};
inline constexpr const char* kLockNames[kTools] = {"wahing_bottlel_thume.png", "washing_powder_thume.png"};

// The carried things ride this far from the finger.
inline constexpr Vec2 kClothRide{0, 20};
inline constexpr Vec2 kBottleRide{0, 100};
inline constexpr Vec2 kSpoonRide{-30, 0};
inline constexpr int kCarriedZ = 10;
inline constexpr int kClothZ = 1;

// The spoon.
inline constexpr Vec2 kSpoonHome{888, 217};
inline constexpr float kSpoonTurn = -30;
inline constexpr Vec2 kSpoonPour{410, 730};
inline constexpr Vec2 kPowderOnSpoon{33, 31};
inline constexpr Vec2 kStreamOnSpoon{30, 47};
inline constexpr float kStreamTurn = 40;
inline constexpr float kStreamLife = 0.3f;

// The bottle's pour.
inline constexpr Vec2 kBottlePour{430, 677};
inline constexpr float kPourTurn = -40;

// The drum's turning picture.
inline constexpr const char* kDrumFrames[] = {"KZMU_washing_anim_1.png", "KZMU_washing_anim_2.png"};
inline constexpr const char* kBottleFrames[] = {"KZMU_wahing_bottlel_anim_1.png", "KZMU_wahing_bottlel_anim_2.png"};
inline constexpr float kFrameSeconds = 0.2f;
inline constexpr float kDrumTurnSeconds = 5;
inline constexpr int kPourFrames = 10;

// The bar, kept off-screen for the whole scene.
inline constexpr Vec2 kBarParked{1200, 193};
inline constexpr float kBarInX = 979;
inline constexpr float kBarOutX = 1200;

// --- Timings -----------------------------------------------------------------------------------
inline constexpr float kStartLock = 0.5f;
inline constexpr float kReturnSeconds = 0.5f;
inline constexpr float kDropTurnSeconds = 0.3f;
inline constexpr float kPanelInterval = 0.2f;
inline constexpr float kToolComeAfter = 0.6f;
inline constexpr float kToolOutAfter = 4.3f;
inline constexpr float kPourAfter = 0.5f;
inline constexpr float kPourSeconds = 2;
inline constexpr float kUnlockAfterPour = 4;
inline constexpr float kUnlockHideAfter = 0.5f;
inline constexpr float kWashDelay = 0.2f;
inline constexpr float kWashSeconds = 5;
inline constexpr float kPopAfterEnd = 2.5f;
inline constexpr float kEndSlideAfter = 1;

// --- Hints -------------------------------------------------------------------------------------
inline constexpr int kForever = -1;

/// A hand hint: a tap at `from`, or a drag from `from` to `to`.
struct HandHint {
    int n;
    bool drag;
    Vec2 from;
    Vec2 to;
    float delay;
};
inline constexpr HandHint kHandHints[] = {
    {1, false, {484, 355}, {}, 1},          // tap the door
    {2, true, {887, 121}, {502, 351}, 1},   // a cloth from the basket to the drum
    {3, false, {259, 352}, {}, 1.7f},       // tap the open door to close it
    {6, true, {816, 202}, {352, 678}, 0},   // the spoon from the bag to the drawer
    {10, true, {502, 351}, {887, 121}, 1},  // a clean cloth from the drum to the basket
};

/// Where an arrow hint stands.
enum class ArrowAt { Fixed, NextTile, Drawer };
struct ArrowHint {
    int n;
    ArrowAt at;
    Vec2 point;  // the point itself for Fixed, an offset from the node otherwise
    float delay;
    float scale;
};
inline constexpr ArrowHint kArrowHints[] = {
    {1, ArrowAt::Fixed, {502, 351}, 0.2f, 1},   // the drum, while a cloth is carried
    {2, ArrowAt::NextTile, {0, 110}, 0.2f, 1},  // the next tool on the panel
    {3, ArrowAt::Drawer, {0, 85}, 0, 0.7f},     // the drawer, while the bottle or spoon is carried
    {6, ArrowAt::Fixed, {883, 180}, 0.2f, 1},   // the basket, while a clean cloth is carried
};
/// Every hint arrow uses this sprite of the hint layer's second set.
inline constexpr int kArrow = 1;
/// The let-go of a carried thing hides this many arrows.
inline constexpr int kArrowsToHide = 10;

inline constexpr const char* kPreloads[] = {
    "cheer.mp3",
    "syruf_pour.mp3",
    "magic_wand_success.mp3",
    "character give star.mp3",
    "starTouch 3.mp3",
    "Pachhu_gayu.mp3",
    "button_touch.mp3",
    "Entry_SFX.mp3",
    "washing-machine-3.mp3",
    "bubble_pop 2.mp3",
    "maker_pouring_powder.mp3",
    "Puzzle_Put.mp3",
    "XK_Dustbin_Catch.mp3",
    "return_tool.mp3",
};

/// The icon ad's point.
inline constexpr Vec2 kIconAdPoint{78, 666};

}  // namespace cloth_wash
