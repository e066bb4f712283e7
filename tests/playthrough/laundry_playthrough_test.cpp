// Plays the laundry from its set-up to the ad break the way a child would, on
// a 2048x1536 tablet under a 90-pixel banner: gathering, stains, loading,
// detergent, washing, unloading, hanging, drying, taking down, ironing and
// folding, and the customers, then the next button.
#include <gtest/gtest.h>

#include "bots/LaundryLevelBot.h"
#include "game/app/Globals.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "playthrough/PlaythroughTiming.h"
#include "support/GameHost.h"

namespace {

TEST(LaundryPlaythrough, AChildPlaysTheLaundryFromItsSetUpToTheAdBreak) {
    constexpr uint32_t kSeed = 5;
    gametest::GameHost host(gametest::tabletUnderBanner(kSeed));
    host.launch();
    LEVELNO = 5;
    host.show(&Cloth_Washing::createScene);
    gametest::PlaythroughTiming timing{"laundry"};
    timing.simStart = host.now();
    bots::LaundryLevelBot bot(host, kSeed);
    ASSERT_TRUE(bot.inLevel());

    ASSERT_TRUE(bot.play()) << bot.failure();
    ASSERT_TRUE(bot.leave()) << bot.failure();
    EXPECT_EQ(LEVELNO, 6) << "seed " << kSeed;
    timing.print("whole level", host.now());
}

}  // namespace
