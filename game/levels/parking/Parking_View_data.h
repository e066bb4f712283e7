// The parking area's tables: the eighteen tools, the five guests, the seven
// parked cars and how the first five drive away, the fires and the litter,
// the hand and arrow hints, the carrying offsets and the timings. Positions
// are points on the 1024x768 canvas.
#pragma once

#include "engine/core/Math.h"
#include "game/levels/parking/Parking_View.h"
#include "game/widgets/CallStep.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

namespace parking {

using engine::Vec2;
using PV = Parking_View;

// The helpers every part of the level builds its actions with.
using layout::at;
using sound::audio;
using sound::play;
using steps::call;
using steps::playing;

// --- Tools ----------------------------------------------------------------------------------
/// Where a thumbnail is at the end of the set-up.
enum class ThumbStart {
    Waiting,   // at kThumbWaiting, tag -1
    Home,      // at its home, tag 10, z 3 (the extinguisher stands in the scene)
    PipeSide,  // 500 right of its home, local z 201; its in-use sprite z 1001
};

struct ToolRow {
    const char* thumb;
    const char* use;
    Vec2 home;
    ThumbStart start;
    bool grey;  // tinted grey with tag 100 until it is enabled
};

inline constexpr Vec2 kThumbWaiting{-700, 202.82f};
inline constexpr float kPipeSideShift = 500;
inline constexpr engine::Color3B kGrey{166, 166, 166};

// Index 0 is unused: tools are numbered from 1.
inline constexpr ToolRow kToolRows[PV::kTools + 1] = {
    {},
    {"PV_Thumb_Tool_1.png", "PV_Use_Tool_1.png", {111.77f, 97.2f}, ThumbStart::Waiting, false},
    {"PV_Thumb_Tool_2.png", "PV_Use_Tool_2.png", {722.93f, 518.4f}, ThumbStart::Home, false},
    {"PV_Thumb_Tool_3.png", "PV_Use_Tool_3.png", {952.79f, 562.8f}, ThumbStart::PipeSide, false},
    {"PV_Thumb_Tool_4.png", "PV_Use_Tool_4_0.png", {951.89f, 454.8f}, ThumbStart::PipeSide, true},
    {"PV_Thumb_Tool_5.png", "PV_Use_Tool_5.png", {947.38f, 357.6f}, ThumbStart::PipeSide, true},
    {"PV_Thumb_Tool_6.png", "PV_Use_Tool_6.png", {953.69f, 260.4f}, ThumbStart::PipeSide, true},
    {"PV_Thumb_Tool_7.png", "PV_Thumb_Tool_7.png", {-483, -158}, ThumbStart::Waiting, false},
    {"PV_Thumb_Tool_8.png", "PV_Use_Tool_8.png", {100, 85.2f}, ThumbStart::Waiting, false},
    {"PV_Thumb_Tool_7.png", "PV_Thumb_Tool_7.png", {-483, -158}, ThumbStart::Waiting, false},
    {"PV_Use_Tool_10.png", "PV_Use_Tool_10.png", {73.92f, 127.2f}, ThumbStart::Waiting, false},
    {"PV_Thumb_Tool_11.png", "PV_Thumb_Tool_11.png", {105.46f, 100.8f}, ThumbStart::Waiting, false},
    {"PV_Thumb_Tool_12.png", "PV_Thumb_Tool_12.png", {73.01f, 216}, ThumbStart::Waiting, false},
    {"PV_Thumb_Tool_13.png", "PV_Use_Tool_13.png", {80.23f, 495.6f}, ThumbStart::Waiting, false},
    {"PV_Thumb_Tool_14.png", "PV_Use_Tool_14.png", {76.62f, 358.8f}, ThumbStart::Waiting, true},
    {"PV_Thumb_Tool_15.png", "PV_Use_Tool_15.png", {79.32f, 252}, ThumbStart::Waiting, true},
    {"PV_Thumb_Tool_16.png", "PV_Use_Tool_16.png", {76.62f, 495.6f}, ThumbStart::Waiting, false},
    {"PV_Thumb_Tool_17.png", "PV_Use_Tool_17.png", {72.11f, 361.2f}, ThumbStart::Waiting, true},
    {"PV_Thumb_Tool_18.png", "PV_Use_Tool_18.png", {71.21f, 237.6f}, ThumbStart::Waiting, true},
};

/// The hoses (tools 7 and 9) are held 500 left of and 300 below the finger.
inline constexpr Vec2 kHoseGrab{-500, -300};
[[nodiscard]] constexpr bool isHose(int tool) { return tool == 7 || tool == 9; }
/// Tools that bring the progress bar in at pick-up.
[[nodiscard]] constexpr bool bringsBar(int tool) {
    return tool == 3 || tool == 7 || tool == 8 || tool == 9 || tool == 10 || tool == 11 || tool == 12 || tool == 15;
}
/// The bar stands at the right edge for the car wash and tool 15.
[[nodiscard]] constexpr bool barOnTheRight(int tool) { return (tool >= 7 && tool <= 12) || tool == 15; }

/// Where a held tool goes from the finger, and where its contact point rides
/// from the tool.
struct CarryRow {
    Vec2 tool;
    Vec2 contact;
};
inline constexpr CarryRow kCarry[PV::kTools + 1] = {
    {},
    {{0, 110}, {0, 0}},  // litter: the item itself is carried
    {{0, 120}, {-100, 60}},
    {{0, 120}, {0, 0}},
    {{30, 50}, {110, -25}},
    {{0, 120}, {0, 0}},
    {{0, 100}, {-65, 0}},
    {{-500, -300}, {620, 380}},
    {{0, 120}, {0, 0}},
    {{-500, -300}, {620, 380}},
    {{0, 120}, {0, 0}},
    {{0, 130}, {-40, 50}},
    {{0, 0}, {0, -130}},
    {{50, 100}, {85, 0}},
    {{0, 100}, {0, 0}},
    {{0, 100}, {0, 0}},
    {{0, 100}, {-5, 25}},
    {{0, 100}, {0, 0}},
    {{0, 100}, {0, 0}},
};

// --- Guests ---------------------------------------------------------------------------------
struct CharacterRow {
    float scale;
    Vec2 pos;
    Vec2 mouth;
    Vec2 end;
};
inline constexpr CharacterRow kCharacters[6] = {
    {},
    {0.7f, {887.89f, 169.2f}, {870.76f, 553.2f}, {546.25f, 43.2f}},
    {0.65f, {866, 200}, {871.66f, 550.8f}, {553.46f, 49.2f}},
    {0.65f, {865.35f, 201.6f}, {868.06f, 554.4f}, {564, 68.4f}},
    {0.65f, {868, 174}, {886.08f, 529.2f}, {563.38f, 45.6f}},
    {0.7f, {868, 151}, {887.89f, 536.4f}, {564.28f, 30}},
};
inline constexpr const char* kHiddenSlots[] = {"Face_Cream_Drop", "Patto_Use", "Tap_Use"};
inline constexpr float kCharacterTimeScale = 0.2f;
inline constexpr float kCharacterOffRight = 500;
inline constexpr float kCharacterEntrySeconds = 0.3f;
inline constexpr Vec2 kInjurySpotPos[4] = {{}, {879.77f, 583.2f}, {812.17f, 405.6f}, {928.45f, 387.6f}};
inline constexpr float kInjurySpotScale[4] = {0, 3, 2, 2};

// --- Cars -----------------------------------------------------------------------------------
/// How a tapped car leaves: by a move (`by`) or to a point (`to`).
struct CarRow {
    Vec2 pos;
    int z;
    Vec2 tyreA;
    Vec2 tyreB;
    const char* horn;
    float seconds;  // the drive, and the busy lock's wait
    int turns;      // each tyre turns this many times, 0.5 s a turn
    float turn;     // degrees a turn
    bool driveBy;   // true: move by `drive`; false: move to `drive`
    Vec2 drive;
};
inline constexpr int kDrivenCars = 5;
inline constexpr int kCars = 7;
inline constexpr float kTyreTurnSeconds = 0.5f;
inline constexpr CarRow kCarRows[kCars + 1] = {
    {},
    {{45.97f, 189.6f}, 7, {644.35f, 58.3f}, {213.47f, 60.7f}, "Car_Horn_3.mp3", 3, 6, 360, true, {1400, 0}},
    {{829.3f, 212.4f}, 6, {233.27f, 70.5f}, {680.37f, 76.5f}, "Car_Horn_2.mp3", 3, 6, -360, true, {-1500, 0}},
    {{30, 422}, 2, {54.06f, 8}, {247.87f, 6.8f}, "Car_Horn_1.mp3", 1, 2, -360, false, {-5, 422}},
    {{186.59f, 448.8f}, 1, {35.55f, 6.3f}, {108.56f, 7.5f}, "Car_Horn_1.mp3", 1, 2, -360, false, {145.13f, 448.8f}},
    {{704, 444}, 2, {35.37f, 6}, {181.4f, 9.6f}, "Car_Horn_1.mp3", 1, 2, -360, false, {565, 444}},
    {{968.11f, 454.8f}, 1, {186.82f, 6.8f}, {40.8f, 8}, nullptr, 0, 0, 0, false, {}},
    {{1059, 432}, 3, {63.49f, 14.6f}, {200.5f, 21.8f}, nullptr, 0, 0, 0, false, {}},
};

// --- Fire and litter ------------------------------------------------------------------------
inline constexpr int kFires = 4;
inline constexpr int kLitter = 4;
inline constexpr Vec2 kLitterPos[kLitter + 1] = {
    {}, {954.59f, 339.6f}, {306.48f, 435.6f}, {173.97f, 367.2f}, {535.44f, 144}};
inline constexpr Vec2 kFireSpotPos[kFires + 1] = {
    {}, {232.56f, 334.8f}, {402.93f, 360}, {619.27f, 351.6f}, {820.28f, 342}};
inline constexpr Vec2 kFirePos[kFires + 1] = {
    {}, {227.15f, 261.6f}, {402.03f, 288}, {620.17f, 284.4f}, {814.87f, 271.2f}};
/// The extinguisher's place while it sprays each fire: 100 below the mapped y.
inline constexpr Vec2 kExtinguisherPos[kFires + 1] = {
    {}, {313.69f, 349.2f}, {493.07f, 375.6f}, {710.31f, 363.6f}, {901.41f, 351.6f}};
inline constexpr float kExtinguisherDrop = 100;
/// The bin's mouth, which a carried item has to meet.
inline constexpr engine::Rect kBinMouth{58, 108, 110, 50};
inline constexpr Vec2 kBinDrop{109, 150};
inline constexpr Vec2 kBinBurst{109.07f, 90};
inline constexpr Vec2 kBinHint{109.07f, 148.8f};
inline constexpr Vec2 kLitterToolSpot{111.77f, 97.2f};

inline constexpr float kSweep = 100;
inline constexpr float kSweepSeconds = 0.5f;
inline constexpr float kFlameWait = 1.5f;
inline constexpr float kFlameShrink = 0.5f;
inline constexpr float kHomeSeconds = 0.5f;
inline constexpr float kNextFireWait = 0.5f;
inline constexpr float kBurstDelay = 1;
inline constexpr float kWobbleStep = 0.1f;
inline constexpr Vec2 kWobble[] = {{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.1f, 0.9f}, {0.9f, 1}, {1, 1}};
inline constexpr float kLitterRise = 80;
inline constexpr float kLitterRiseSeconds = 0.2f;
inline constexpr float kLitterFall = -200;
inline constexpr float kLitterFallSeconds = 0.5f;
inline constexpr float kLitterFallTurn = 720;
inline constexpr float kLitterFallScale = 0.2f;
inline constexpr float kLitterBackSeconds = 0.2f;
inline constexpr float kPulseScale = 1.05f;
inline constexpr float kPulseSeconds = 0.2f;

// --- The pipe and the wheel ----------------------------------------------------------------
inline constexpr Vec2 kPipePanelIn{950, 384};
/// The panel stands 30 above its mapped place.
inline constexpr Vec2 kPipePanelLift{0, 30};
inline constexpr Vec2 kPipePanelOut{1250, 384};
inline constexpr float kPopupSeconds = 0.5f;
inline constexpr float kPopupCloseSeconds = 0.3f;
inline constexpr float kPanelWait = 0.5f;
inline constexpr float kPanelSeconds = 0.3f;
inline constexpr float kPipeToolsIn = 0.7f;
inline constexpr float kThumbsOutWait = 0.3f;
inline constexpr float kNextToolWait = 0.5f;
inline constexpr float kPipeCloseWait = 1.5f;
/// The cloth wears the dirt by one a move; at 20 or less it is off.
inline constexpr int kPipeDirtDone = 20;
inline constexpr float kPipeRubBar = 0.425f;
inline constexpr float kTowelRubWait = 0.79f;
inline constexpr engine::Rect kDrillRect{281, 415, 100, 50};
inline constexpr Vec2 kDrillPath[] = {
    {260.51f, 475.2f}, {146.93f, 476.4f}, {258.7f, 579.6f}, {250.59f, 486}, {256, 475.2f}};
inline constexpr float kDrillStepSeconds = 0.5f;
inline constexpr float kPartFall = -700;
inline constexpr float kPartFallSeconds = 0.5f;
inline constexpr Vec2 kPipePartBurst{336.23f, 460.8f};
/// The drill's dust burst starts and ends in this grey blue, fully opaque.
inline constexpr engine::Color4F kDrillDust{105 / 255.0f, 115 / 255.0f, 133 / 255.0f, 1};
inline constexpr Vec2 kPartFitted{352.45f, 450};
inline constexpr float kFitSeconds = 0.3f;
/// Seam one runs from point 0 to 1, seam two from 2 to 3.
inline constexpr Vec2 kGluePath[4] = {{504.79f, 520.8f}, {503.89f, 429.6f}, {328.11f, 360}, {420.06f, 356.4f}};
inline constexpr float kGlueSeconds = 0.25f;
inline constexpr float kGlueGap = 0.2f;
inline constexpr Vec2 kWallDripPos{51.38f, 732};
inline constexpr float kHalfTurnSeconds = 0.5f;
inline constexpr float kWheelPause = 1;

// --- The car wash -------------------------------------------------------------------------
inline constexpr int kBubbles = 30;
inline constexpr float kBubbleBar = 3.33f;
inline constexpr float kSoapWait = 1.99f;
inline constexpr float kWipeWait = 0.77f;
inline constexpr Vec2 kCarBurst{536.34f, 289.2f};

// --- Timings --------------------------------------------------------------------------------
inline constexpr float kKeysAfter = 1.5f;
inline constexpr float kPickUpLock = 0.3f;
inline constexpr float kLitterLock = 0.5f;
inline constexpr float kReleaseLock = 0.5f;
inline constexpr float kThumbSlideSeconds = 0.5f;
inline constexpr float kBarSeconds = 0.3f;
inline constexpr float kBlinkFade = 0.1f;

// --- Tags -----------------------------------------------------------------------------------
inline constexpr int kArmed = -1;
inline constexpr int kWaiting = 10;
inline constexpr int kWaitingOrUsed = 20;
inline constexpr int kUsed = 100;
inline constexpr int kLitterNotInPlay = 200;
/// A car-wash tool that is done, and a rinsed bubble.
inline constexpr int kWashed = 200;
inline constexpr int kCableNotInPlay = 1000;

// --- Named points ---------------------------------------------------------------------------
inline constexpr Vec2 kPipeDirtPos{456, 382};
inline constexpr Vec2 kHoseHintStart{72.11f, 280.8f};
inline constexpr Vec2 kTowelDirtPos{573.3f, 265.2f};
inline constexpr Vec2 kHeartSpot{820.28f, 463.2f};
inline constexpr Vec2 kCableEndPos[4] = {{}, {602.14f, 416.4f}, {438.99f, 363.6f}, {552.56f, 396}};
inline constexpr Vec2 kSocketPos[4] = {{}, {628.28f, 429.6f}, {466.03f, 366}, {567.89f, 417.6f}};
inline constexpr Vec2 kBurnSpotPos[3] = {{}, {507.49f, 159.6f}, {525.52f, 316.8f}};
inline constexpr Vec2 kSprayDirtPos[5] = {{}, {331.72f, 348}, {814.87f, 340.8f}, {474.14f, 280.8f}, {539.94f, 270}};
inline constexpr Vec2 kBubblePos[31] = {{},
                                        {200.11f, 210},
                                        {206.42f, 283.2f},
                                        {285.75f, 313.2f},
                                        {283.04f, 237.6f},
                                        {274.93f, 165.6f},
                                        {359.66f, 189.6f},
                                        {361.46f, 264},
                                        {366.87f, 327.6f},
                                        {450.7f, 340.8f},
                                        {441.69f, 274.8f},
                                        {438.08f, 214.8f},
                                        {512.9f, 382.8f},
                                        {560.68f, 424.8f},
                                        {528.23f, 309.6f},
                                        {521.01f, 238.8f},
                                        {583.21f, 193.2f},
                                        {596.73f, 268.8f},
                                        {596.73f, 336},
                                        {675.15f, 332.4f},
                                        {673.35f, 264},
                                        {667.04f, 195.6f},
                                        {767.1f, 321.6f},
                                        {758.99f, 262.8f},
                                        {845.52f, 302.4f},
                                        {876.17f, 247.2f},
                                        {820.28f, 223.2f},
                                        {741.86f, 202.8f},
                                        {848.23f, 177.6f},
                                        {781.52f, 154.8f},
                                        {493.07f, 192}};

}  // namespace parking
