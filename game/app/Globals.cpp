/*
 * Defines the state that scenes share and gives it two kinds of upkeep. While the program starts,
 * kStartValues copies the initial bytes of the variables defined above it, and resetGlobals later
 * writes those bytes back. Separately, kHands, kVimorHands and kCoinPanels hold the addresses of
 * the widget pointers, so a forgetDestroyedWidget overload can null the ones that still name a
 * dying node. A new global therefore needs an entry in kStartValues, and a new widget pointer
 * needs one in the matching address table too.
 */
#include "game/app/Globals.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

// Objects in one source file are initialised from top to bottom, so this and the other globals
// must stay above kStartValues. A snapshot taken before its global was initialised would record
// the wrong start value.
engine::Size ResolutionSize;
float Device_Resosultion_Height = 0;

int32_t Total_Coin = 0;
int32_t How_Many_Coin_Give = 0;

int32_t whichCharacter = 0;
// 0 is not a level number: createLevelScene returns null for it, so a level must be set before a
// scene is asked for. The dress-up's next button adds 1 to move on, for example from 2 to 3.
int32_t LEVELNO = 0;
int32_t open_check = 0;

float StoreiconadX = 0;
float StoreiconadY = 0;

int32_t app_cnt = 0;

// The empty braces zero all elements. With 11 elements the valid indexes are 0 to 10, so level
// numbers 1 to 9 index it directly and element 0 belongs to no level.
int32_t LockerManageVar[kLockerManageVarSize] = {};
engine::Sprite* Lock1[kLock1Size] = {};
int32_t Which_Level_Rev = 0;
int32_t fulladmanage[kFulladmanageSize] = {};

VantiroRewardListener* vantiroRewardListener = nullptr;

// The dress-up reads and writes these four through the pointers in its family table. While one is
// 0, the character wears item 1 of that family, but the global itself stays 0 until the player
// chooses.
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

// These pointers own nothing. Setting one to null, here or in a reset, does not delete the widget
// it named.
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

namespace {
// What resetGlobals puts back: the bytes of every global as its definition
// above set it, copied before main runs, so each start value is written in one
// place only.
class StartValue {
public:
    // Taking a reference keeps arrays whole: for LockerManageVar, T is int32_t[11], so sizeof(T)
    // is 44 bytes and the entire array is saved, not just a pointer to its first element.
    template <typename T>
    explicit StartValue(T& global) : m_global(&global), m_bytes(sizeof(T)) {
        // A type that owns memory, such as std::string, would be corrupted by a raw byte copy, so
        // adding one to the list stops the build here.
        static_assert(std::is_trivially_copyable_v<T>, "a global is put back by copying its bytes");
        std::memcpy(m_bytes.data(), &global, sizeof(T));
    }
    // Overwrites the global in place without running constructors or destructors, and can be
    // repeated because the saved bytes are never changed.
    void restore() const { std::memcpy(m_global, m_bytes.data(), m_bytes.size()); }

private:
    // The type is erased so that integers, floats, arrays and pointers fit in one list. The byte
    // count lives on as the size of m_bytes.
    void* m_global;
    std::vector<unsigned char> m_bytes;
};

// The order of entries does not matter, since each restores only its own global. A global left out
// would keep its last value through resetGlobals, and nothing would report it.
const StartValue kStartValues[] = {StartValue(ResolutionSize),
                                   StartValue(Device_Resosultion_Height),
                                   StartValue(Total_Coin),
                                   StartValue(How_Many_Coin_Give),
                                   StartValue(whichCharacter),
                                   StartValue(LEVELNO),
                                   StartValue(open_check),
                                   StartValue(StoreiconadX),
                                   StartValue(StoreiconadY),
                                   StartValue(app_cnt),
                                   StartValue(LockerManageVar),
                                   StartValue(Lock1),
                                   StartValue(Which_Level_Rev),
                                   StartValue(fulladmanage),
                                   StartValue(vantiroRewardListener),
                                   StartValue(which_dress),
                                   StartValue(which_hair),
                                   StartValue(which_shoes),
                                   StartValue(which_eyering),
                                   StartValue(Donutbuy),
                                   StartValue(icecreamstickbuy),
                                   StartValue(icecreamcupbuy),
                                   StartValue(breadbuy),
                                   StartValue(Coffybuy),
                                   StartValue(hotdogbowlbuy),
                                   StartValue(cherrybuy),
                                   StartValue(chikenbuy),
                                   StartValue(creambuy),
                                   StartValue(sprinkelbuy),
                                   StartValue(pinkcreambuy),
                                   StartValue(coffycreambuy),
                                   StartValue(WashingViewChange),
                                   StartValue(Problem_Var),
                                   StartValue(errormanagefin),
                                   StartValue(level_open),
                                   StartValue(liftkeycount),
                                   StartValue(liftmanageglobal),
                                   StartValue(which_pot),
                                   StartValue(which_tabel),
                                   StartValue(which_clock),
                                   StartValue(Hand_RoomCleaningFixing_View),
                                   StartValue(coin_RoomCleaningFixing_View),
                                   StartValue(Hand_GirlDressupView_View),
                                   StartValue(coin_GirlDressupView_View),
                                   StartValue(Hand_Restaurant_View_View),
                                   StartValue(coin_Restaurant_View_View),
                                   StartValue(Hand_Shop_item_purchase_View_View),
                                   StartValue(coin_Shop_item_purchase_View_View),
                                   StartValue(Hand_Level_Scene_View),
                                   StartValue(Hand_Vilmo_Kes_View),
                                   StartValue(coin_Vilmo_Kes_View),
                                   StartValue(Hand_CWV_View),
                                   StartValue(coin_CWV_View),
                                   StartValue(Hand_Reception_View_View),
                                   StartValue(coin_Reception_View_View),
                                   StartValue(Hand_KeymatchingView_View),
                                   StartValue(coin_KeymatchingView_View),
                                   StartValue(Hand_LiftcleaningView_View),
                                   StartValue(coin_LiftcleaningView_View),
                                   StartValue(Hand_Parking_View),
                                   StartValue(coin_Parking_View)};

// The globals that point at a scene's tutorial-hand layer or coin panel.
Hand_Indication** const kHands[] = {
    &Hand_RoomCleaningFixing_View,      &Hand_GirlDressupView_View,  &Hand_Restaurant_View_View,
    &Hand_Shop_item_purchase_View_View, &Hand_Level_Scene_View,      &Hand_Reception_View_View,
    &Hand_KeymatchingView_View,         &Hand_LiftcleaningView_View, &Hand_Parking_View};
// The two hand classes are only forward declared here, so the compiler knows of no relation
// between them and their pointers need separate tables.
vimor_Hand_Indication** const kVimorHands[] = {&Hand_Vilmo_Kes_View, &Hand_CWV_View};
// Ten panels stand against eleven hand pointers, because Hand_Level_Scene_View has no coin panel
// beside it.
coin_panal** const kCoinPanels[] = {&coin_RoomCleaningFixing_View, &coin_GirlDressupView_View,
                                    &coin_Restaurant_View_View,    &coin_Shop_item_purchase_View_View,
                                    &coin_Vilmo_Kes_View,          &coin_CWV_View,
                                    &coin_Reception_View_View,     &coin_KeymatchingView_View,
                                    &coin_LiftcleaningView_View,   &coin_Parking_View};

// The tables store addresses of the globals, so the comparison sees what each one holds at the
// time of the call. The node is compared by address and never dereferenced, which lets a widget
// call this during its own destruction. A null node changes nothing: it matches only globals that
// are already null.
template <typename T, size_t N>
void clearEvery(T** const (&globals)[N], const T* node) {
    // The loop goes on after a match, so several globals naming the same node are all cleared.
    for (T** global : globals) {
        if (*global == node) {
            *global = nullptr;
        }
    }
}
}  // namespace

// Works on memory only: Total_Coin returns to 0 here, but this code does not touch the stored
// total. Widget pointers become null while their nodes live on.
void resetGlobals() {
    for (const StartValue& value : kStartValues) {
        value.restore();
    }
}

// The argument's type selects the overload and with it the table, so a coin panel is never
// compared with hand pointers.
void forgetDestroyedWidget(const Hand_Indication* hand) { clearEvery(kHands, hand); }

void forgetDestroyedWidget(const vimor_Hand_Indication* hand) { clearEvery(kVimorHands, hand); }

void forgetDestroyedWidget(const coin_panal* panel) { clearEvery(kCoinPanels, panel); }
