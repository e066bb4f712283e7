// Plays the washroom's toilet clean-up the way a child would: the level is entered
// until it draws this problem, then played from its start through the tools
// built so far.
#include <gtest/gtest.h>

#include "playthrough/WashroomBot.h"

namespace {

using namespace washroom_bot;

TEST(WashroomToiletPlaythrough, AChildPlaysTheToiletThroughItsTools) {
    constexpr uint32_t kSeed = 11;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    Timing timing;
    WashroomBot bot(host, kSeed);
    bot.enter(1);
    ASSERT_NE(bot.scene(), nullptr) << bot.seedAndEntries();
    timing.simStart = host.now();

    bot.waitFor(1, 5, 1);
    bot.waitFor(1, 6, 3);
    timing.print("toilet clean-up", host.now());
}

}  // namespace
