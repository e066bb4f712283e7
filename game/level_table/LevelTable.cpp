/*
 * Builds a level's scene by using its number as an index into a table of createScene functions.
 * The position in the table is the level number, so reordering the entries renumbers the levels.
 */
#include "game/level_table/LevelTable.h"

#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/washroom/Door_View.h"

namespace {
using SceneFactory = engine::Scene* (*)();

// Index 0 is unused: levels are numbered from 1.
constexpr SceneFactory kLevelTable[] = {
    nullptr,
    &RoomCleaningFixing::createScene,
    &GirlDressupView::createScene,
    &Restaurant_View::createScene,
    &Door_View::createScene,
    &Cloth_Washing::createScene,
    &Pool_Cleaning_View::createScene,
    &RoomCleaning::createScene,
    &Reception_View::createScene,
    &Parking_View::createScene,
};
}  // namespace

engine::Scene* createLevelScene(int level) {
    // The check must come before the lookup: 0 would call the null entry and 10 would read past
    // the ten-entry table.
    if (!isLevelNumber(level)) {
        return nullptr;
    }
    // Level 2, for example, calls GirlDressupView::createScene, and each call builds a new scene.
    return kLevelTable[level]();
}
