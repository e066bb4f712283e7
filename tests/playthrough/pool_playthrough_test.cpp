// Plays level 6, the swimming pool, from its set-up to the ad break and on
// into level 7, on a tablet under the banner, through touches alone.
#include <gtest/gtest.h>

#include <random>

#include "bots/PoolLevelBot.h"
#include "engine/nodes/Scene.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "playthrough/PlaythroughTiming.h"
#include "support/GameHost.h"

namespace {

// Plays the pool from wherever it stands to its end, leaves by the next button
// and follows the ad break into level 7.
void playToLevelSeven(gametest::GameHost& host, uint32_t seed) {
    bots::PoolLevelBot bot(host, seed);
    ASSERT_TRUE(bot.play()) << bot.failure();
    ASSERT_TRUE(bot.leave()) << bot.failure();
    EXPECT_EQ(LEVELNO, 7) << "seed " << seed;
    EXPECT_TRUE(host.runUntil(
        [&host] {
            engine::Scene* running = host.director().getRunningScene();
            return running->getChildrenCount() == 1 &&
                   dynamic_cast<RoomCleaning*>(running->getChildren()[0]) != nullptr;
        },
        12))
        << "the ad break did not open level 7; seed " << seed;
}

#ifdef __SANITIZE_ADDRESS__
constexpr const char* kBuild = "asan";
#else
constexpr const char* kBuild = "plain";
#endif

TEST(PoolPlaythrough, PlaysTheLevelThroughTouches) {
    constexpr uint32_t kSeed = 6;
    gametest::GameHost host{gametest::tabletUnderBanner(kSeed)};
    host.launch();
    LEVELNO = 6;
    host.show(&Pool_Cleaning_View::createScene);
    gametest::PlaythroughTiming timing{"pool"};
    timing.simStart = host.now();
    playToLevelSeven(host, kSeed);
    timing.print(kBuild, host.now());
}

// A child's random touches first, one finger or two, taps and scribbles over
// the pool while the first jobs come up; the level must still play to its
// end from wherever they left it.
TEST(PoolPlaythrough, RandomTouchesFirstNeverLockTheLevel) {
    constexpr uint32_t kSeed = 7;
    gametest::GameHost host{gametest::tabletUnderBanner(kSeed)};
    host.launch();
    LEVELNO = 6;
    host.show(&Pool_Cleaning_View::createScene);
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<float> x(0, 1024);
    // Below the top buttons: the level button's pop-up would take the child elsewhere.
    std::uniform_real_distribution<float> y(0, 560);
    for (int gesture = 0; gesture < 150; ++gesture) {
        const engine::Vec2 from{x(random), y(random)};
        const int fingers = random() % 4 == 0 ? 2 : 1;
        for (int f = 0; f < fingers; ++f) {
            host.press(from + engine::Vec2(40.0f * static_cast<float>(f), 0), f);
        }
        const engine::Vec2 to{x(random), y(random)};
        for (int step = 1; step <= 8; ++step) {
            host.move(from + (to - from) * (static_cast<float>(step) / 8.0f), 0);
            host.frames(1);
        }
        for (int f = fingers - 1; f >= 0; --f) {
            host.release(to, f);
        }
        host.frames(static_cast<int>(random() % 20));
    }
    ASSERT_EQ(open_check, 0) << "seed " << kSeed;
    playToLevelSeven(host, kSeed);
}

}  // namespace
