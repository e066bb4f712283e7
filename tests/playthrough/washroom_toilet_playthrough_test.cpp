// Plays the washroom's toilet clean-up the way a child would: the level is entered
// until it draws this problem, then played from its start to its end, and left
// through the level's own next button to the ad break.
#include <gtest/gtest.h>

#include "playthrough/WashroomBot.h"

namespace {

using namespace washroom_bot;

TEST(WashroomToiletPlaythrough, AChildPlaysTheProblemAndLeavesByTheNextButton) {
    constexpr uint32_t kSeed = 11;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    Timing timing;
    WashroomBot bot(host, kSeed);
    bot.enter(1);
    ASSERT_NE(bot.scene(), nullptr) << bot.seedAndEntries();
    timing.simStart = host.now();

    bot.waitFor(1, 5, 1);
    bot.leaveByNextButton();
    timing.print("toilet clean-up", host.now());
}

}  // namespace
