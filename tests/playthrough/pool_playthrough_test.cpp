// Plays level 6, the swimming pool, from its set-up to the ad break and on
// into level 7, on a tablet under the banner, through touches alone.
#include <gtest/gtest.h>

#include "game/app/Globals.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "playthrough/PoolBot.h"
#include "support/GameHost.h"

namespace {

TEST(PoolPlaythrough, PlaysTheLevelThroughTouches) {
    constexpr uint32_t kSeed = 6;
    gametest::GameHost host{pool_bot::tabletUnderBanner(kSeed)};
    host.launch();
    LEVELNO = 6;
    host.show(&Pool_Cleaning_View::createScene);
    pool_bot::Timing timing;
    timing.simStart = host.now();
    pool_bot::PoolBot bot(host, kSeed);
    const std::string failure = bot.play();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(LEVELNO, 7) << "seed " << kSeed;
    timing.print("plain", host.now());
}

}  // namespace
