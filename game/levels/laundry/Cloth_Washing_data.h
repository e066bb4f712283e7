// The laundry's tables: step values, timings, the intro, the floor clothes,
// the bursts and the per-step burst table Etc_Method looks `step` up in, and
// the shapes of the release and scrub rules every phase fills in. Positions
// are design points on the 1024x768 canvas.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "game/levels/laundry/Cloth_Washing.h"

namespace laundry {

using engine::Vec2;
using CW = Cloth_Washing;

// --- Step values ---------------------------------------------------------------------------
inline constexpr int kGathering = 1;      // any free floor cloth may be picked up
inline constexpr int kGatheringDone = 2;  // busy: the basket leaves, the stains come in
inline constexpr int kStainLiquid1 = 3;   // the stain phase's first ready value

// --- Timings -------------------------------------------------------------------------------
inline constexpr float kHomeSeconds = 0.5f;       // an early release's flight home
inline constexpr float kThumbBackSeconds = 0.5f;  // the thumbnail shows again
inline constexpr float kHintAfterRelease = 0.5f;
inline constexpr float kPraiseDelay = 0.25f;
inline constexpr float kFadeSeconds = 0.8f;  // the next button's fade to the ad break
inline constexpr float kCurtainHalf = 0.5f;
inline constexpr float kPanelSlide = -500;  // the right-hand panels come in by this
inline constexpr int kTopZ = 100;
inline constexpr int kBurstZ = 5000;
inline constexpr float kButtonPulse = 0.9f;
inline constexpr float kIconPulse = 1.1f;

// --- Sounds --------------------------------------------------------------------------------
inline constexpr const char* kPress = "button_touch123.mp3";
inline constexpr const char* kReturn = "general_tools_back_to_place.mp3";
inline constexpr const char* kGenPar = "Gen_Par.plist";
inline constexpr const char* kIndication = "indication_particle.plist";
inline constexpr const char* kPreloaded[] = {"cheer.mp3", "Claping.mp3", "watchAlarm.mp3", "rubbing_cream.mp3",
                                             "washing-machine_Short.mp3"};

// --- The icon ad ---------------------------------------------------------------------------
inline constexpr Vec2 kIconAdPoint{949, 688};
inline constexpr Vec2 kIconFrameParked{2949, 678};
inline constexpr Vec2 kIconFrameShown{949, 678};

// --- The intro -----------------------------------------------------------------------------
inline constexpr float kWalkSeconds = 4;
inline constexpr Vec2 kWalkIn{600, 0};
inline constexpr float kGuestWait = 2.5f;
inline constexpr Vec2 kGuestLeaves{-800, 0};
inline constexpr float kBasketWait = 1;
inline constexpr float kShakeMoveSeconds = 0.2f;
inline constexpr float kShakeStep = 20;
inline constexpr Vec2 kBasketDrop{0, -200};
inline constexpr Vec2 kBasketRest{844.6f, 88.8f};
inline constexpr float kClothLandDelay = 7;
inline constexpr float kTableDelay = 8;
inline constexpr Vec2 kTableLeaves{0, -500};
inline constexpr Vec2 kFirstHintFrom{527.3f, 168.0f};
inline constexpr Vec2 kFirstHintTo{825.7f, 97.2f};
inline constexpr float kFirstHintDelay = 9;
inline constexpr float kGatheringStarts = 9.1f;
inline constexpr float kClothPulsesStart = 9;
inline constexpr float kHintBurstsStart = 14;
inline constexpr float kHintBurstEvery = 10;
inline constexpr unsigned kHintBurstRepeats = 19;  // 20 runs

/// A sound method of the intro: first call, interval and repeats after the first.
struct IntroSound {
    void (CW::*method)(float);
    float first;
    float interval;
    unsigned repeats;
};
inline constexpr IntroSound kIntroSounds[] = {
    {&CW::ToolBack_Sound2, 6.5f, 0, 0},
    {&CW::ToolBack_Sound, 8, 0, 0},
    {&CW::Walking_Sound, 0.01f, 1, 3},
    {&CW::Shake_Sound, 5, 0.2f, 3},
};
/// The two one-shot sounds of the intro, run as delayed calls on the layer.
struct IntroCall {
    float at;
    const char* sound;
};
inline constexpr IntroCall kIntroCalls[] = {{5.8f, "tool_aayu.mp3"}, {6.3f, "Ouch.mp3"}};

// --- The floor clothes ---------------------------------------------------------------------
inline constexpr int kFloorClothCount = 10;
inline constexpr Vec2 kClothsInBasket[] = {{-163.7f, 388.8f}, {-147.5f, 410.4f}, {-155.6f, 402.0f}, {-181.7f, 427.2f},
                                           {-121.4f, 430.8f}, {-151.1f, 385.2f}, {-139.4f, 387.6f}, {-114.1f, 369.6f},
                                           {-134.0f, 384.0f}, {-144.8f, 390.0f}};
inline constexpr Vec2 kClothsOnFloor[] = {{70.3f, 230.4f},  {556.2f, 204.0f}, {313.7f, 182.4f}, {204.6f, 324.0f},
                                          {520.1f, 337.2f}, {347.0f, 60.0f},  {530.9f, 48.0f},  {737.4f, 350.4f},
                                          {355.2f, 339.6f}, {91.0f, 86.4f}};
/// Cloth k's pulse: to its high scale and back to its rest, 0.5 s each way.
struct PulseScales {
    float high;
    float rest;
};
inline constexpr PulseScales kClothPulses[] = {{1.05f, 1},    {1.05f, 1},    {1.05f, 1},    {1.05f, 1},
                                               {1.05f, 1},    {0.85f, 0.8f}, {0.85f, 0.8f}, {0.85f, 0.8f},
                                               {0.85f, 0.8f}, {0.85f, 0.8f}};
/// Cloth k's pulse method and hint-burst method, the scheduler's keys.
inline constexpr void (CW::*kTrashScales[])(float) = {
    &CW::TrashScale_1, &CW::TrashScale_2, &CW::TrashScale_3, &CW::TrashScale_4, &CW::TrashScale_5,
    &CW::TrashScale_6, &CW::TrashScale_7, &CW::TrashScale_8, &CW::TrashScale_9, &CW::TrashScale_10};
inline constexpr void (CW::*kTrashParticles[])(float) = {
    &CW::Trash_Particle1, &CW::Trash_Particle2, &CW::Trash_Particle3, &CW::Trash_Particle4, &CW::Trash_Particle5,
    &CW::Trash_Particle6, &CW::Trash_Particle7, &CW::Trash_Particle8, &CW::Trash_Particle9, &CW::Trash_Particle10};
inline constexpr Vec2 kBasketLanding{847.3f, 102.0f};
inline constexpr float kThrowHeight = 250;
inline constexpr float kThrowSeconds = 1;
inline constexpr float kBasketShakeMove = 0.1f;
inline constexpr int kHeldClothZ = 5;

/// What the gathering's completion starts, timed from the tenth drop.
inline constexpr float kBasketLeaves = 1;
inline constexpr Vec2 kBasketExit{500, 0};
inline constexpr float kGatherCurtain = 2;
inline constexpr float kStainViewSwap = 2.5f;
inline constexpr float kStainClothIn = 3;
inline constexpr Vec2 kStainClothSlide{800, 0};
inline constexpr float kLiquidPanelIn = 4;
inline constexpr float kBrushPanelIn = 4.2f;
inline constexpr float kStainHintAt = 5.2f;
inline constexpr float kStainsReady = 5.3f;
inline constexpr Vec2 kStainHintFrom{893.3f, 404.4f};
inline constexpr Vec2 kStainHintTo{423.7f, 330.0f};

// --- Stain removal -------------------------------------------------------------------------
/// Garment k uses the steps kStainLiquid1 + 6(k-1) (liquid ready) to that + 5 (clean).
inline constexpr int kStainSteps = 6;
inline constexpr int kStainGarments = 3;
inline constexpr int kLiquidHeld = 1;  // offsets from a garment's first step
inline constexpr int kBrushReady = 3;
inline constexpr int kBrushHeld = 4;
inline constexpr int kStainDone = 5;
inline constexpr int kMachineDoors = 21;  // the loading phase's first ready value
struct StainGarment {
    Vec2 pourPoint;
    Vec2 hintEnd;  // where the brush's hint points after the pour
};
inline constexpr StainGarment kStainGarmentRows[] = {
    {{542.647949f, 381.600311f}, {423.661896f, 330.000305f}},
    {{603.943665f, 332.400299f}, {491.267609f, 268.800262f}},
    {{613.859131f, 355.200317f}, {423.661896f, 330.000305f}},
};
inline constexpr Vec2 kBrushHintFrom{892.394531f, 262.800262f};
inline constexpr Vec2 kLiquidHintFrom{893.295898f, 404.400299f};
inline constexpr Vec2 kLiquidHintTo{487.661957f, 284.400299f};
inline constexpr Vec2 kGone{2000, 2000};
inline constexpr Vec2 kTickHome{512, 384};
inline constexpr Vec2 kHotSpotOffset{0, 30};
inline constexpr float kPourJumpHeight = 100;
inline constexpr Vec2 kBarSlide{500, 0};
inline constexpr Vec2 kStainClothSlideOut{-800, 0};

// --- Loading the machines ------------------------------------------------------------------
inline constexpr int kDoorsOpen = 22;     // busy: the checklist comes in
inline constexpr int kGarmentReady = 23;  // turn i's garment is ready at 23 + 5i
inline constexpr int kLoadSteps = 5;
inline constexpr int kLastGarment = 68;
inline constexpr int kIconReady = 3;  // offset: its icon waits for the tap
inline constexpr int kDoorsToClose = 73;
inline constexpr int kDoorsClosed = 74;  // busy: the drawer arrows come
inline constexpr int kDetergent = 75;    // the detergent phase's first ready value
inline constexpr int kLoadTurns = 10;
inline constexpr int kDrumZ = 11;
/// Turn i loads garment 10 - i: the busy value a wrong machine sets, where the
/// garment lands in its drum, and where the hint points after its icon's tap.
struct LoadTurn {
    int wrongMachine;
    Vec2 landing;
    Vec2 nextHintTo;
};
inline constexpr LoadTurn kLoadTurnRows[] = {
    {666, {700.394409f, 387.600342f}, {278.535126f, 366.000305f}},
    {6669, {297.464722f, 386.400299f}, {682.366333f, 358.800293f}},
    {6668, {699.493042f, 392.400299f}, {283.943573f, 373.200287f}},
    {6667, {301.070343f, 382.800323f}, {682.366333f, 358.800293f}},
    {6666, {699.493042f, 390.000336f}, {279.436523f, 358.800293f}},
    {66656, {298.366119f, 386.400299f}, {682.366333f, 358.800293f}},
    {66646, {693.183228f, 386.400299f}, {279.436523f, 358.800293f}},
    {6663, {301.971771f, 379.200287f}, {682.366333f, 358.800293f}},
    {6662, {696.788879f, 386.400299f}, {279.436523f, 358.800293f}},
    {6661, {295.661896f, 378.000305f}, {}},
};
inline constexpr Vec2 kToMachine2From{454.309814f, 79.200211f};
inline constexpr Vec2 kToMachine2To{674.253601f, 369.600281f};
inline constexpr Vec2 kToMachine1From{428.168976f, 84.000191f};
inline constexpr Vec2 kToMachine1To{278.535126f, 366.000305f};
inline constexpr float kGarmentScale = 0.3f;
inline constexpr uint8_t kTickedSlot = 100;

// --- Detergent ---------------------------------------------------------------------------
inline constexpr int kDrawersOpen = 76;  // busy: the detergent panel comes in
inline constexpr int kColourBottle = 77;
inline constexpr int kWhiteBottle = 80;
inline constexpr int kPowder = 83;
inline constexpr int kPowderComing = 84;  // busy: the powder box and spoon come in
inline constexpr int kSpoon = 85;
inline constexpr int kSpoonHeld = 86;
inline constexpr int kPowderPoured = 87;  // busy: one spoonful goes into a drawer
inline constexpr int kPowderDone = 88;    // busy: the detergent panel leaves
inline constexpr int kDrawersToShut = 89;
inline constexpr int kDrawersShut = 90;  // busy: the dial arrows come
inline constexpr int kDials = 91;        // the washing phase's first ready value
/// One detergent bottle: its pictures by member, where it pours, the drawer
/// burst, and what its pour unlocks 6 s later.
struct BottleRow {
    int ready;
    CW::Sprites CW::*bottles;
    CW::Sprite* CW::*thumb;
    CW::Sprite* CW::*grey;
    CW::Sprite* CW::*tick;
    CW::Sprite* CW::*arrow;
    Vec2 pourPoint;
    void (CW::*bucket)(float);
    CW::Sprite* CW::*nextGrey;   // hidden, which offers the next thumbnail
    CW::Sprite* CW::*nextArrow;  // shown, or null
    int hintMode;                // 1 slides from hintFrom to hintTo, 2 jumps at hintAt
    Vec2 hintFrom;
    Vec2 hintTo;
};
inline constexpr BottleRow kBottleRows[] = {
    {kColourBottle,
     &CW::colourBottles,
     &CW::colourBottleThumb,
     &CW::colourBottleThumbGrey,
     &CW::colourBottleTick,
     &CW::colourPourArrow,
     {265.014f, 642.000f},
     &CW::Bucket_Particle1,
     &CW::whiteBottleThumbGrey,
     &CW::whitePourArrow,
     1,
     {897.803f, 333.600f},
     {550.761f, 603.600f}},
    {kWhiteBottle,
     &CW::whiteBottles,
     &CW::whiteBottleThumb,
     &CW::whiteBottleThumbGrey,
     &CW::whiteBottleTick,
     &CW::whitePourArrow,
     {660.732f, 637.200f},
     &CW::Bucket_Particle2,
     &CW::powderThumbGrey,
     nullptr,
     2,
     {923.944f, 313.200f},
     {}},
};
inline constexpr Vec2 kColourPourHintFrom{892.395f, 464.400f};
inline constexpr Vec2 kColourPourHintTo{154.141f, 614.400f};
inline constexpr Vec2 kSpoonHintFrom{719.324f, 176.400f};
inline constexpr Vec2 kSpoonHintTo{152.338f, 591.600f};
inline constexpr Vec2 kSpoonPowderOffset{-40, 10};
/// Where the spoon and its powder jump over drawer 1 and drawer 2.
inline constexpr Vec2 kSpoonJumps[] = {{213.634f, 718.801f}, {610.254f, 717.600f}};
inline constexpr Vec2 kPowderJumps[] = {{173.070f, 730.400f}, {569.690f, 725.600f}};

// --- Washing and unloading -----------------------------------------------------------------
inline constexpr int kWashing = 92;  // busy: the 9.1 s wash
inline constexpr int kDialsOff = 93;
inline constexpr int kMachinesOff = 94;  // busy: the door arrows come
inline constexpr int kUnloadDoors = 95;
inline constexpr int kBasketComing = 96;  // busy: the basket comes in
inline constexpr int kPiles = 97;
inline constexpr int kToTheLine = 98;  // busy: the view changes to the drying line
inline constexpr int kHanging = 99;    // the hanging phase's first ready value
inline constexpr float kWashSeconds = 8;
inline constexpr float kDrumTurn = 1080;
inline constexpr float kBigHandTurn = 35;
inline constexpr float kSmallHandTurn = 360;
inline constexpr unsigned kTimerTicks = 8;
inline constexpr Vec2 kPileLanding{852.733f, 142.800f};
inline constexpr Vec2 kUnloadHintFrom{268.620f, 368.400f};
inline constexpr Vec2 kUnloadHintTo{816.676f, 121.200f};
inline constexpr Vec2 kLineBasket{512, 88.8f};
inline constexpr Vec2 kLinePiles{512, 142.8f};
inline constexpr Vec2 kLineHintFrom{480.451f, 121.200f};
inline constexpr Vec2 kLineHintTo{811.268f, 614.400f};
inline constexpr float kPileHintEvery = 6;
inline constexpr unsigned kPileHintRepeats = 30;  // 31 runs

// --- Hanging up and drying ----------------------------------------------------------------
inline constexpr int kHangSteps = 3;        // cloth k is taken at 96 + 3k, carried at 97 + 3k
inline constexpr int kLastHangCloth = 126;  // cloth 10's tap step
inline constexpr int kHangCloths = 10;
inline constexpr int kDryer = 129;
inline constexpr int kDryingDone = 131;  // busy: the dryer leaves, the basket comes back
inline constexpr int kTakingDown = 132;  // the taking-down phase's first ready value
inline constexpr Vec2 kDryerHintFrom{1394, 334};
inline constexpr Vec2 kDryerHintTo{765.296f, 363.600f};
inline constexpr Vec2 kDryerAirOffset{-75, 65};
inline constexpr Vec2 kDryerHotSpotOffset{-140, 65};
inline constexpr double kDryerDecrement = 9.8;
inline constexpr int kDryFloor = 10;  // a marker at or below it is dry
inline constexpr float kShakeSeconds = 0.25f;
inline constexpr Vec2 kTakeDownHintFrom{466.929535f, 357.600281f};
inline constexpr Vec2 kTakeDownHintTo{489.464783f, 115.200241f};
inline constexpr float kHungHintEvery = 8;
inline constexpr unsigned kHungHintRepeats = 30;  // 31 runs
/// Hung cloth k's sparkle method, the scheduler's key.
inline constexpr void (CW::*kHangClothParticles[])(float) = {
    &CW::HangCloth_Particle1, &CW::HangCloth_Particle2, &CW::HangCloth_Particle3, &CW::HangCloth_Particle4,
    &CW::HangCloth_Particle5, &CW::HangCloth_Particle6, &CW::HangCloth_Particle7, &CW::HangCloth_Particle8,
    &CW::HangCloth_Particle9, &CW::HangCloth_Particle10};

// --- Taking down -------------------------------------------------------------------------
inline constexpr int kTakenDown = 133;  // busy: the ironing view comes in
inline constexpr int kIroning = 134;    // round 1's iron is ready
inline constexpr Vec2 kDownLanding{512, 190.800217f};
inline constexpr float kDownScale = 0.8f;
inline constexpr float kWobble = 5;
inline constexpr int kHeldDownZ = 16;
inline constexpr int kHungZ = 15;
inline constexpr Vec2 kIronHintFrom{882.479065f, 92.400154f};
inline constexpr Vec2 kFirstIronHintTo{653.521179f, 328.800262f};
inline constexpr Vec2 kIronPieceSlide{1000, 0};

// --- Ironing and folding -------------------------------------------------------------------
inline constexpr int kIronSteps = 5;  // round r's iron is ready at 134 + 5(r-1)
inline constexpr int kIronRounds = 5;
inline constexpr int kLastIronRound = kIroning + kIronSteps * (kIronRounds - 1);
inline constexpr int kIronHeld = 1;  // offsets from a round's first step
inline constexpr int kIroned = 2;
inline constexpr int kFoldReady = 3;
inline constexpr int kFolded = 4;
inline constexpr int kHandOver = 184;  // the hand-over's one ready value
inline constexpr double kIronDecrement = 1.96;
inline constexpr Vec2 kWrinkleBursts[] = {{679.662048f, 384.000336f}, {329.014038f, 380.40033f}};
inline constexpr Vec2 kWrinkleGone{-2000, -2000};
inline constexpr Vec2 kNextIronHintTo{466.929535f, 336.000275f};
/// The folded pictures round r's half A and half B show, by wrap cloth number.
inline constexpr int kFoldPictures[][2] = {{3, 4}, {1, 6}, {3, 2}, {5, 6}, {3, 2}};
inline constexpr Vec2 kHandOverHintFrom{910.422729f, 459.600372f};
inline constexpr Vec2 kHandOverHintTo{186.591446f, 588.000427f};

// --- Hand-over to the customers -------------------------------------------------------------
enum class Side { Left, Right };
/// Package k: the queue it goes to, the wanted picture brought in 2 s after
/// its delivery (0 for none), and its burst 1 s after.
struct PackageRow {
    Side side;
    int followUp;
    void (CW::*burst)(float);
};
inline constexpr PackageRow kPackageRows[] = {
    {Side::Left, 4, &CW::Thinking_Particle1},   {Side::Right, 3, &CW::Thinking_Particle2},
    {Side::Right, 0, &CW::Thinking_Particle1},  {Side::Left, 0, &CW::Thinking_Particle2},
    {Side::Left, 8, &CW::Thinking_Particle1},   {Side::Right, 7, &CW::Thinking_Particle2},
    {Side::Right, 10, &CW::Thinking_Particle1}, {Side::Left, 0, &CW::Thinking_Particle2},
    {Side::Left, 0, &CW::Thinking_Particle1},   {Side::Right, 0, &CW::Thinking_Particle2},
};
inline constexpr int kPackages = 10;
inline constexpr int kPerQueue = 5;
inline constexpr int kHeldPackageZ = 20;
inline constexpr int kPackageZ = 16;
inline constexpr Vec2 kCustomerWalk{600, 0};

// --- Bursts --------------------------------------------------------------------------------
struct BurstRow {
    const char* plist;
    Vec2 point;
    float scale;
    int z;
    bool praised = true;  // "particles_sound.mp3" and the praise voice 0.25 s later
};
inline constexpr BurstRow kDoorBursts[] = {{kGenPar, {298.366119f, 403.200317f}, 0.5f, kBurstZ},
                                           {kGenPar, {699.493042f, 400.800323f}, 0.5f, kBurstZ}};
inline constexpr BurstRow kBucketBursts[] = {{kGenPar, {173.971725f, 614.400452f}, 0.25f, kBurstZ},
                                             {kGenPar, {572.394409f, 614.400452f}, 0.25f, kBurstZ}};
inline constexpr BurstRow kButtonBursts[] = {{kGenPar, {290.253418f, 615.600403f}, 0.25f, kBurstZ},
                                             {kGenPar, {690.478943f, 613.200378f}, 0.25f, kBurstZ}};
inline constexpr BurstRow kWrapBursts[] = {{kGenPar, {676.957825f, 380.40033f}, 0.5f, kBurstZ},
                                           {kGenPar, {327.211182f, 380.40033f}, 0.5f, kBurstZ}};
// Both thinking bursts stand over the left customer's bubble.
inline constexpr BurstRow kThinkingBurst{"Back_Level_Button.plist", {216.337906f, 615.600403f}, 0.25f, kBurstZ};
inline constexpr BurstRow kDustbinBurst{kGenPar, {850.929688f, 152.400177f}, 0.5f, kBurstZ};
inline constexpr BurstRow kBasketBurst{kGenPar, {519.211243f, 147.600204f}, 0.5f, kBurstZ};
inline constexpr BurstRow kEndBurst{"View_End.plist", {384, 512}, 1, kBurstZ};

/// One row of Etc_Method: the burst for a step value, and whether the leave
/// and arrive sounds follow 1 s and 2 s later.
struct EtcRow {
    int step;
    Vec2 point;
    float scale;
    int z;
    bool leaveAndArrive;
};
// clang-format off
inline constexpr EtcRow kEtcRows[] = {
    {5,  {448.901367f, 366.000305f}, 0.25f, 10, false},
    {8,  {448.901367f, 366.000305f}, 0.25f, 10, true},
    {11, {521.014099f, 322.800262f}, 0.25f, 10, false},
    {14, {521.014099f, 322.800262f}, 0.25f, 10, true},
    {17, {515.605652f, 364.800293f}, 0.25f, 10, false},
    {20, {515.605652f, 364.800293f}, 0.25f, 10, true},
    {27, {956.394531f, 507.600372f}, 0.25f, 10, true},
    {32, {952.78894f,  427.200317f}, 0.25f, 13, false},
    {37, {955.493164f, 342.000336f}, 0.25f, 13, false},
    {42, {959.098755f, 272.400269f}, 0.25f, 13, false},
    {47, {955.493164f, 194.400192f}, 0.25f, 13, false},
    {52, {956.394531f, 507.600372f}, 0.25f, 10, false},
    {57, {952.78894f,  427.200317f}, 0.25f, 13, false},
    {62, {955.493164f, 342.000336f}, 0.25f, 13, false},
    {67, {959.098755f, 272.400269f}, 0.25f, 13, false},
    {72, {955.493164f, 194.400192f}, 0.25f, 13, false},
};
// clang-format on
/// Cloth k hung on the line sets 101 + 3(k-1); its burst stands at hang shadow k.
inline constexpr int kFirstHungStep = 101;
inline constexpr int kHungSteps = 10;
inline constexpr float kHungBurstScale = 0.5f;
inline constexpr int kHungBurstZ = 50;

// --- The rules every phase shares ----------------------------------------------------------

/// A node a rule names: a sprite or particle member, member `member` of a
/// sprite family, or the one the current step works on (`now`).
struct NodeRef {
    CW::Sprite* CW::*sprite = nullptr;
    CW::Sprites CW::*family = nullptr;
    int member = 0;
    CW::Particle* CW::*particle = nullptr;
    CW::Sprite* (CW::*now)() const = nullptr;
};
/// How a tool's companion goes home on an early release.
enum class CompanionWay {
    None,
    EasedThenHidden,   // the brush's bubbles: eased to particleHome, hidden on arrival
    Eased,             // the spoon's powder: eased to particleHome
    HiddenToParticle,  // the dryer's air, the iron's steam: hidden at once, straight to particleHome
    HiddenInPlace,     // the outline of a line place: hidden where it is
};
/// What letting go of a tool at its held value does: `step` goes back to the
/// ready value, the return sound plays, the tool flies to `toolHome` (hidden on
/// arrival when it came from a thumbnail or basket cloth, which shows again
/// 0.5 s later), its companion goes home, its loop stops, and the hint
/// restarts 0.5 s later where the row says so. A row with a stride stands for
/// the held values `held`, `held + stride`, ... up to `last`.
struct ReleaseRule {
    int held = 0;
    int stride = 0;
    int last = 0;
    NodeRef tool{};
    NodeRef comesBack{};  // none for a tool picked up in place
    NodeRef companion{};
    CompanionWay way = CompanionWay::None;
    unsigned& (*loop)(CW&) = nullptr;  // the tool's loop id, stopped; none when null
    bool hint = false;
    [[nodiscard]] constexpr bool matches(int step) const {
        return step == held || (stride > 0 && step > held && step <= last && (step - held) % stride == 0);
    }
};

/// One move of a scrubbing tool: each dirt sprite under the probe at opacity
/// kScrubFloor or more loses `decrement` (cut to a whole number), its
/// companion fades alike, and the bar gains one increment per hit.
struct ScrubJob {
    const CW::Sprite* probe = nullptr;
    std::span<CW::Sprite* const> dirts{};
    std::span<CW::Sprite* const> companions{};  // faded with dirt k, untested; may be empty
    double decrement = 1;
    CW::Bar* bar = nullptr;
    unsigned loop = 0;          // the tool's loop id
    bool resumesOnHit = false;  // a loop that starts paused plays from the first hit
};
inline constexpr int kScrubFloor = 11;
inline constexpr double kScrubIncrement = 0.408163265306122;  // 100/245
inline constexpr float kWindowLow = 97;
inline constexpr float kWindowHigh = 99;

}  // namespace laundry
