/*
 * Picks the concrete bot for a level number and hands it back as a LevelBot, so a caller can run
 * play() and then leave() without knowing the class.
 */
#include "bots/LevelBots.h"

#include "bots/DressupBot.h"
#include "bots/GuestRoomLevelBot.h"
#include "bots/LaundryLevelBot.h"
#include "bots/ParkingBot.h"
#include "bots/PoolLevelBot.h"
#include "bots/ReceptionBot.h"
#include "bots/RestaurantBot.h"
#include "bots/RoomRepairBot.h"
#include "bots/WashroomBot.h"

namespace bots {

std::unique_ptr<LevelBot> makeLevelBot(int level, engine::testing::HeadlessHost& host, uint32_t seed) {
    switch (level) {
        case 1:
            return std::make_unique<RoomRepairBot>(host, seed);
        case 2:
            return std::make_unique<DressupBot>(host, seed);
        case 3:
            return std::make_unique<RestaurantBot>(host, seed);
        case 4:
            return std::make_unique<WashroomBot>(host, seed);
        // Its leave() expects LEVELNO to be 6, the number that selects the next case.
        case 5:
            return std::make_unique<LaundryLevelBot>(host, seed);
        case 6:
            return std::make_unique<PoolLevelBot>(host, seed);
        case 7:
            return std::make_unique<GuestRoomLevelBot>(host, seed);
        case 8:
            return std::make_unique<ReceptionBot>(host, seed);
        case 9:
            return std::make_unique<ParkingBot>(host, seed);
        // Numbers such as 0 or 10 end here, so test the pointer before calling play().
        default:
            return nullptr;
    }
}

}  // namespace bots
