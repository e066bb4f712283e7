#include "game/app/Globals.h"

#include <algorithm>
#include <iterator>

engine::Size ResolutionSize;
float Device_Resosultion_Height = 0;

int32_t Total_Coin = 0;
int32_t How_Many_Coin_Give = 0;

int32_t whichCharacter = 0;
int32_t LEVELNO = 0;
int32_t open_check = 0;

float StoreiconadX = 0;
float StoreiconadY = 0;

int32_t app_cnt = 0;

int32_t LockerManageVar[kLockerManageVarSize] = {};
engine::Sprite* Lock1[kLock1Size] = {};
int32_t Which_Level_Rev = 0;
int32_t fulladmanage[kFulladmanageSize] = {};

VantiroRewardListener* vantiroRewardListener = nullptr;

int32_t which_dress = 0;
int32_t which_hair = 0;
int32_t which_shoes = 0;
int32_t which_eyering = 0;

int32_t Donutbuy = 5;
int32_t icecreamstickbuy = 5;
int32_t icecreamcupbuy = 5;
int32_t breadbuy = 5;
int32_t Coffybuy = 5;
int32_t hotdogbowlbuy = 5;
int32_t cherrybuy = 5;
int32_t chikenbuy = 5;
int32_t creambuy = 5;
int32_t sprinkelbuy = 5;
int32_t pinkcreambuy = 5;
int32_t coffycreambuy = 5;

int32_t WashingViewChange = 0;
int32_t Problem_Var = 0;

int32_t errormanagefin = 0;
int32_t level_open[kLevelOpenSize] = {};
int32_t liftkeycount = 0;
int32_t liftmanageglobal = 0;
int32_t which_pot = 0;
int32_t which_tabel = 0;
int32_t which_clock = 0;

Hand_Indication* Hand_RoomCleaningFixing_View = nullptr;
coin_panal* coin_RoomCleaningFixing_View = nullptr;
Hand_Indication* Hand_GirlDressupView_View = nullptr;
coin_panal* coin_GirlDressupView_View = nullptr;
Hand_Indication* Hand_Restaurant_View_View = nullptr;
coin_panal* coin_Restaurant_View_View = nullptr;
Hand_Indication* Hand_Shop_item_purchase_View_View = nullptr;
coin_panal* coin_Shop_item_purchase_View_View = nullptr;
Hand_Indication* Hand_Level_Scene_View = nullptr;
vimor_Hand_Indication* Hand_Vilmo_Kes_View = nullptr;
coin_panal* coin_Vilmo_Kes_View = nullptr;
vimor_Hand_Indication* Hand_CWV_View = nullptr;
coin_panal* coin_CWV_View = nullptr;
Hand_Indication* Hand_Reception_View_View = nullptr;
coin_panal* coin_Reception_View_View = nullptr;
Hand_Indication* Hand_KeymatchingView_View = nullptr;
coin_panal* coin_KeymatchingView_View = nullptr;
Hand_Indication* Hand_LiftcleaningView_View = nullptr;
coin_panal* coin_LiftcleaningView_View = nullptr;
Hand_Indication* Hand_Parking_View = nullptr;
coin_panal* coin_Parking_View = nullptr;

void resetGlobals() {
    ResolutionSize = engine::Size();
    Device_Resosultion_Height = 0;
    Total_Coin = 0;
    How_Many_Coin_Give = 0;
    whichCharacter = 0;
    LEVELNO = 0;
    open_check = 0;
    StoreiconadX = 0;
    StoreiconadY = 0;
    app_cnt = 0;
    std::fill(std::begin(LockerManageVar), std::end(LockerManageVar), 0);
    std::fill(std::begin(Lock1), std::end(Lock1), nullptr);
    Which_Level_Rev = 0;
    std::fill(std::begin(fulladmanage), std::end(fulladmanage), 0);
    vantiroRewardListener = nullptr;
    which_dress = which_hair = which_shoes = which_eyering = 0;
    for (int32_t* counter : {&Donutbuy, &icecreamstickbuy, &icecreamcupbuy, &breadbuy, &Coffybuy, &hotdogbowlbuy,
                             &cherrybuy, &chikenbuy, &creambuy, &sprinkelbuy, &pinkcreambuy, &coffycreambuy}) {
        *counter = 5;
    }
    WashingViewChange = 0;
    Problem_Var = 0;
    errormanagefin = 0;
    std::fill(std::begin(level_open), std::end(level_open), 0);
    liftkeycount = 0;
    liftmanageglobal = 0;
    which_pot = which_tabel = which_clock = 0;
    Hand_RoomCleaningFixing_View = nullptr;
    coin_RoomCleaningFixing_View = nullptr;
    Hand_GirlDressupView_View = nullptr;
    coin_GirlDressupView_View = nullptr;
    Hand_Restaurant_View_View = nullptr;
    coin_Restaurant_View_View = nullptr;
    Hand_Shop_item_purchase_View_View = nullptr;
    coin_Shop_item_purchase_View_View = nullptr;
    Hand_Level_Scene_View = nullptr;
    Hand_Vilmo_Kes_View = nullptr;
    coin_Vilmo_Kes_View = nullptr;
    Hand_CWV_View = nullptr;
    coin_CWV_View = nullptr;
    Hand_Reception_View_View = nullptr;
    coin_Reception_View_View = nullptr;
    Hand_KeymatchingView_View = nullptr;
    coin_KeymatchingView_View = nullptr;
    Hand_LiftcleaningView_View = nullptr;
    coin_LiftcleaningView_View = nullptr;
    Hand_Parking_View = nullptr;
    coin_Parking_View = nullptr;
}
