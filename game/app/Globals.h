// Every game-wide global: all state that crosses scenes. Each starts at 0 (or
// null) when the process starts, except the twelve ingredient counters, which
// start at 5. Only the coin total is mirrored to storage, and it is set back to
// 0 at every start.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}
class VantiroRewardListener;
class Hand_Indication;
class vimor_Hand_Indication;
class coin_panal;

// Start-up and screen.
extern engine::Size ResolutionSize;
extern float Device_Resosultion_Height;

// Coins, and the one key the store keeps them under.
inline constexpr const char* kCoinStoreKey = "TotalGameCoin";
extern int32_t Total_Coin;
extern int32_t How_Many_Coin_Give;

// The run's guest character (1..5) and level (1..9 once chosen).
extern int32_t whichCharacter;
extern int32_t LEVELNO;

// 1 while the exit pop-up is shown.
extern int32_t open_check;

// Design position of the current scene's icon ad.
extern float StoreiconadX;
extern float StoreiconadY;

// Index of the last praise voice played (1..10), shared by both hand layers.
extern int32_t app_cnt;

// Level-select lock state, indexed by level number.
constexpr int kLockerManageVarSize = 11;
constexpr int kLock1Size = 20;
constexpr int kFulladmanageSize = 15;
extern int32_t LockerManageVar[kLockerManageVarSize];
extern engine::Sprite* Lock1[kLock1Size];
extern int32_t Which_Level_Rev;
extern int32_t fulladmanage[kFulladmanageSize];

// The one registered rewarded-video listener (not owned).
extern VantiroRewardListener* vantiroRewardListener;

// The outfit chosen in the dress-up (0 until chosen, else 1..10).
extern int32_t which_dress;
extern int32_t which_hair;
extern int32_t which_shoes;
extern int32_t which_eyering;

// The twelve ingredient counters, in the shop's order; each starts at 5.
extern int32_t Donutbuy;
extern int32_t icecreamstickbuy;
extern int32_t icecreamcupbuy;
extern int32_t breadbuy;
extern int32_t Coffybuy;
extern int32_t hotdogbowlbuy;
extern int32_t cherrybuy;
extern int32_t chikenbuy;
extern int32_t creambuy;
extern int32_t sprinkelbuy;
extern int32_t pinkcreambuy;
extern int32_t coffycreambuy;

// Hand-over flag from the washing-machine scene back to guest-room cleaning.
extern int32_t WashingViewChange;
// The washroom problem to play, 1..4.
extern int32_t Problem_Var;

// The reception's state.
constexpr int kLevelOpenSize = 11;
extern int32_t errormanagefin;
extern int32_t level_open[kLevelOpenSize];
extern int32_t liftkeycount;
extern int32_t liftmanageglobal;
extern int32_t which_pot;
extern int32_t which_tabel;
extern int32_t which_clock;

// Each scene's tutorial-hand layer and coin panel (plain pointers; the scene's
// tree owns them). Each is cleared when the node it points at is destroyed.
extern Hand_Indication* Hand_RoomCleaningFixing_View;
extern coin_panal* coin_RoomCleaningFixing_View;
extern Hand_Indication* Hand_GirlDressupView_View;
extern coin_panal* coin_GirlDressupView_View;
extern Hand_Indication* Hand_Restaurant_View_View;
extern coin_panal* coin_Restaurant_View_View;
extern Hand_Indication* Hand_Shop_item_purchase_View_View;
extern coin_panal* coin_Shop_item_purchase_View_View;
extern Hand_Indication* Hand_Level_Scene_View;
extern vimor_Hand_Indication* Hand_Vilmo_Kes_View;
extern coin_panal* coin_Vilmo_Kes_View;
extern vimor_Hand_Indication* Hand_CWV_View;
extern coin_panal* coin_CWV_View;
extern Hand_Indication* Hand_Reception_View_View;
extern coin_panal* coin_Reception_View_View;
extern Hand_Indication* Hand_KeymatchingView_View;
extern coin_panal* coin_KeymatchingView_View;
extern Hand_Indication* Hand_LiftcleaningView_View;
extern coin_panal* coin_LiftcleaningView_View;
extern Hand_Indication* Hand_Parking_View;
extern coin_panal* coin_Parking_View;

/// True for a level number that indexes the level arrays (1..9).
constexpr bool isLevelNumber(int level) { return level >= 1 && level <= 9; }

/// Puts every global back to its start value (a fresh process, for tests).
void resetGlobals();

/// Clears each hand or coin-panel global above that points at the given node.
/// The widgets call it as they are destroyed, so no global names a freed node;
/// a global that names another scene's widget is left as it is.
void forgetDestroyedWidget(const Hand_Indication* hand);
void forgetDestroyedWidget(const vimor_Hand_Indication* hand);
void forgetDestroyedWidget(const coin_panal* panel);
