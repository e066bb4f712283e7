// Plays the washroom's toilet clean-up the way a child would: the level is
// entered until it draws this problem, then the toilet bot plays it from its
// start to its end and leaves through the level's own next button.
#include <gtest/gtest.h>

#include "playthrough/WashroomBot.h"
#include "playthrough/WashroomToiletBot.h"

namespace {

using namespace washroom_bot;

TEST(WashroomToiletPlaythrough, AChildPlaysTheToiletToItsEndAndLeavesByTheNextButton) {
    constexpr uint32_t kSeed = 11;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    Timing timing;
    WashroomBot entry(host, kSeed);
    entry.enter(1);
    ASSERT_NE(entry.scene(), nullptr) << entry.seedAndEntries();
    timing.simStart = host.now();

    WashroomToiletBot bot(host);
    EXPECT_EQ(bot.play(), "") << entry.seedAndEntries();
    entry.expectAdBreak();
    timing.print("toilet clean-up", host.now());
}

}  // namespace
