// Plays level 9, the parking area, through its bot (bots/ParkingBot.h), from
// its set-up to its ending, and leaves through the exit pop-up to the level
// select. Every touch goes through the banner squeeze.
#include <gtest/gtest.h>

#include <string>

#include "bots/ParkingBot.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "playthrough/PlaythroughTiming.h"
#include "support/GameHost.h"

namespace {

// On a tablet with a 90-pixel banner, so every touch goes through the squeeze.
TEST(ParkingPlaythrough, AChildPlaysTheWholeLevelAndLeavesByTheExitPopUp) {
    constexpr uint32_t kSeed = 9;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    gametest::PlaythroughTiming timing{"parking"};
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.host.seed = kSeed;
    options.bannerHeight = "90";
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 9;
    host.show([] { return createLevelScene(9); });
    timing.simStart = host.now();
    bots::ParkingBot bot(host, kSeed);
    ASSERT_NE(bot.scene(), nullptr);
    ASSERT_TRUE(bot.play()) << bot.failure();
    ASSERT_TRUE(bot.leave()) << bot.failure();
    timing.print("the whole level", host.now());
}

}  // namespace
