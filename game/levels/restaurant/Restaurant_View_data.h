// The restaurant's tables: the seats, the five orders, the sides the guests
// walk in from, where the kitchen's nodes stand, the twelve ingredients with
// their thumbnails and pictures, the orders in which thumbnails are tested, and
// the shop's items. Shared by the restaurant and its ingredient shop.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/app/Globals.h"

namespace restaurant {

constexpr int kSeats = 3;
constexpr int kGuests = 5;
constexpr int kOrders = 5;
constexpr int kIngredients = 12;

// --- guests and seats -------------------------------------------------------------

struct Seat {
    float guestX;
    engine::Vec2 bubble;
};
// Index by seat 1..3; 0 unused.
constexpr Seat kSeatTable[kSeats + 1] = {{}, {450, {563, 637}}, {200, {292, 637}}, {700, {801, 637}}};
constexpr float kGuestY = 33;
constexpr float kCoinY = 456;

struct GuestSide {
    float waitX;   // where the guest waits off-screen, and is put back after leaving
    float leaveX;  // where the guest walks out to
};
// Index by guest 1..5; 0 unused. Guests 1..3 come from the right, 4 and 5 from the left.
constexpr GuestSide kGuestSides[kGuests + 1] = {{},           {1500, -500}, {1500, -500},
                                                {1500, -500}, {-500, 1500}, {-500, 1500}};

// The skeleton slots no guest shows in the restaurant.
constexpr const char* kHiddenGuestSlots[] = {"Face_Cream_Drop", "Patto_Use",      "Tap_Use",
                                             "Face_injari",     "left_hand_Dust", "Right_hand_Dust"};

// Index by order 1..5: the bubble's picture and the dish name the bubble carries.
struct Order {
    const char* bubblePicture;
    const char* dish;
};
constexpr Order kOrderTable[kOrders + 1] = {{"", ""},
                                            {"think_pop_1.png", "Chiken"},
                                            {"think_pop_2.png", "Coffy"},
                                            {"think_pop_3.png", "Icecream"},
                                            {"think_pop_4.png", "Donut"},
                                            {"think_pop_5.png", "Hotdog"}};
// The name a bubble carries once its guest is leaving: no dish bears it.
constexpr const char* kLeftSeat = "Outobject";

// --- timings (seconds) ------------------------------------------------------------

constexpr float kFirstWaveDelay = 5;
constexpr float kPatienceCheckInterval = 0.1f;
constexpr float kWalkInSeconds = 2;
constexpr float kBubbleGrowSeconds = 0.5f;
constexpr float kPatienceSeconds = 15;
constexpr float kSadFaceSeconds = 0.84f;
constexpr float kFreeSeatAfter = 5;
constexpr float kLeaveWaitSeconds = 1;
constexpr float kWalkOutSeconds = 4;
constexpr float kCoffeePourSeconds = 2;
constexpr float kCookSeconds = 3;
constexpr float kBurnSeconds = 10;
constexpr float kLastUnitGrace = 2;
constexpr float kServeFlightSeconds = 0.5f;
constexpr float kServeLeaveAfter = 1;
constexpr float kThrowAwayResetAfter = 1.3f;
constexpr float kUpdateStopAfter = 0.5f;
constexpr float kLevelCompleteAfter = 2;
constexpr int kServesToWin = 10;

// --- the kitchen ------------------------------------------------------------------

// Ice-cream thumbnails 1..7; 0 unused. Thumbnail 7 is the donut's sprinkles.
constexpr engine::Vec2 kIcecreamThumbs[8] = {{},         {54, 406},  {484, 120}, {899, 376},
                                             {956, 291}, {265, 218}, {809, 76},  {180, 280}};
constexpr engine::Vec2 kTrays[4] = {{402, 315}, {572, 315}, {399, 220}, {592, 220}};
constexpr engine::Vec2 kChickenBars{877, 206};
constexpr engine::Vec2 kHotdogBars{803, 367};
constexpr engine::Vec2 kCoffeeCupHome{265, 346};
constexpr engine::Vec2 kIcecreamDishHome{396, 354};
constexpr engine::Vec2 kDonutHome{575, 320};
constexpr engine::Vec2 kDonutToppingHome{575, 327};
constexpr engine::Vec2 kTrayChickenHome{398, 230};
constexpr engine::Vec2 kHotdogTrayHome{594, 226};
constexpr engine::Vec2 kSausageHome{752, 320};
constexpr engine::Vec2 kPanChickenHome{782, 248};
constexpr engine::Vec2 kHelpButton{968, 494};
constexpr engine::Vec2 kBinParticle{149, 58};
constexpr engine::Vec2 kBinJump{150, 80};
constexpr engine::Vec2 kBinDrop{150, -65};
constexpr engine::Vec2 kNextButton{255, 704};

// The wobble every station tap plays on its thumbnail: six scales of 0.1 s.
struct ScalePair {
    float x;
    float y;
};
constexpr ScalePair kWobble[6] = {{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.1f, 0.9f}, {0.9f, 1}, {1, 1}};
constexpr float kWobbleStepSeconds = 0.1f;

// The bin lid's frames as burnt food drops in.
constexpr const char* kBinLidFrames[] = {"Door3wqk.png", "Door2wqk.png", "Door1wqk.png", "Door2wqk.png",
                                         "Door3wqk.png"};
constexpr float kBinLidFrameSeconds = 0.25f;

// --- ingredients ------------------------------------------------------------------

// The twelve tappable ingredient thumbnails of the kitchen.
enum Thumb {
    Ice1,
    Ice2,
    Ice3,
    Ice4,
    Ice5,
    Ice6,
    Ice7,
    CoffeeThumb,
    DonutThumb,
    ChickenBowl,
    BreadBowl,
    SausageBowl,
    kThumbCount
};

struct Ingredient {
    int32_t* counter;
    Thumb thumb;
    const char* normalPicture;
    const char* lockPicture;
};
// In the shop's order: shop item i (1..12) refills row i - 1.
inline const Ingredient kIngredientTable[kIngredients] = {
    {&Donutbuy, DonutThumb, "Donut_thumbrest.png", "Donut_thumb_lockrest.png"},
    {&icecreamstickbuy, Ice6, "icecream_thumb_6.png", "icecream_thumb_lock_6.png"},
    {&icecreamcupbuy, Ice1, "icecream_thumb_1.png", "icecream_thumb_lock_1.png"},
    {&breadbuy, BreadBowl, "Bread_Bowlrest.png", "Bread_Bowl_lockrest.png"},
    {&Coffybuy, CoffeeThumb, "Cofee_thumbrest.png", "Cofee_thumb_lockrest.png"},
    {&hotdogbowlbuy, SausageBowl, "Dog_Bowlrest.png", "Dog_Bowl_lockrest.png"},
    {&cherrybuy, Ice5, "icecream_thumb_5.png", "icecream_thumb_lock_5.png"},
    {&chikenbuy, ChickenBowl, "Chicken_bowlrest.png", "Chicken_bowl_lockrest.png"},
    {&creambuy, Ice2, "icecream_thumb_2.png", "icecream_thumb_lock_2.png"},
    {&sprinkelbuy, Ice7, "icecream_thumb_7.png", "icecream_thumb_lock_7.png"},
    {&pinkcreambuy, Ice3, "icecream_thumb_3.png", "icecream_thumb_lock_3.png"},
    {&coffycreambuy, Ice4, "icecream_thumb_4.png", "icecream_thumb_lock_4.png"},
};
// Ingredient rows by name, for the stations' code.
enum IngredientRow {
    DonutRow,
    StickRow,
    CupRow,
    BreadRow,
    CoffeeRow,
    SausageRow,
    CherryRow,
    ChickenRow,
    CreamRow,
    SprinkleRow,
    PinkCreamRow,
    CoffeeCreamRow
};

// Where each kitchen thumbnail stands (other than the ice-cream ones above).
constexpr engine::Vec2 kCoffeeThumb{39, 296};
constexpr engine::Vec2 kDonutThumb{311, 129};
constexpr engine::Vec2 kChickenBowl{975, 135};
constexpr engine::Vec2 kBreadBowl{640, 128};
constexpr engine::Vec2 kSausageBowl{105, 202};

// Ice-cream topping k (1..6): the ingredient it uses; 0 unused.
constexpr IngredientRow kIcecreamToppings[7] = {CupRow,         CupRow,    CreamRow, PinkCreamRow,
                                                CoffeeCreamRow, CherryRow, StickRow};

// The order in which a tap on an empty thumbnail is looked for.
constexpr IngredientRow kShopOpenOrder[kIngredients] = {CupRow,      CreamRow,   PinkCreamRow, CoffeeCreamRow,
                                                        CherryRow,   StickRow,   CoffeeRow,    DonutRow,
                                                        SprinkleRow, ChickenRow, BreadRow,     SausageRow};
// The order in which thumbnails get their normal picture back after the shop.
constexpr IngredientRow kUnlockOrder[kIngredients] = {CoffeeRow,      CupRow,    CreamRow,   PinkCreamRow,
                                                      CoffeeCreamRow, CherryRow, StickRow,   SprinkleRow,
                                                      DonutRow,       BreadRow,  ChickenRow, SausageRow};

// --- the shop ---------------------------------------------------------------------

constexpr int kItemPrice = 30;
constexpr int kRefillTo = 5;
constexpr int kPaymentCoins = 5;
constexpr float kPaymentUnlockSeconds = 0.8f;
constexpr float kPopupOpenSeconds = 0.5f;
constexpr float kVideoPopupCloseDelay = 1;
constexpr float kVideoUnlockSeconds = 1.5f;

// Item i (1..12) in row i - 1: its picture and where it stands; it refills
// ingredient row i - 1.
struct ShopItem {
    const char* picture;
    engine::Vec2 position;
};
constexpr ShopItem kShopItems[kIngredients] = {
    {"shop_Screen_iteam_1.png", {276.7323f, 588.000427f + 70}},
    {"shop_Screen_iteam_2.png", {515.6057f, 583.200378f + 70}},
    {"shop_Screen_iteam_3.png", {749.0706f, 591.600403f + 70}},
    {"shop_Screen_iteam_4.png", {280.3380f, 415.200317f + 70}},
    {"shop_Screen_iteam_5.png", {530.9296f, 420.000366f + 70}},
    {"shop_Screen_iteam_6.png", {759.8875f, 424.800354f + 70}},
    {"shop_Screen_iteam_7.png", {269.5210f, 255.60025f + 70}},
    {"shop_Screen_iteam_8.png", {514.7042f, 253.200302f + 70}},
    {"shop_Screen_iteam_9.png", {758.9860f, 250.800247f + 70}},
    {"shop_Screen_iteam_10.png", {264.1126f, 98.400154f + 70}},
    {"shop_Screen_iteam_11.png", {506.5916f, 100.800179f + 70}},
    {"shop_Screen_iteam_12.png", {757.1832f, 102.000206f + 70}},
};
constexpr float kTagColumns[3] = {272, 522, 772};
constexpr float kTagRows[4] = {584, 421, 260, 109};
constexpr float kLabelOffsetX = -10;
constexpr engine::Vec2 kDoneButton{507, 36};
constexpr engine::Vec2 kVideoButton{512, 258};

}  // namespace restaurant
