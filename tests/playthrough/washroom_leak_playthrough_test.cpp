// Plays the washroom's water leak the way a child would: the level is entered
// until it draws this problem, then played from its start to its end, and left
// through the level's own next button to the ad break.
#include <gtest/gtest.h>

#include "playthrough/WashroomBot.h"

namespace {

using namespace washroom_bot;

TEST(WashroomLeakPlaythrough, AChildPlaysTheProblemAndLeavesByTheNextButton) {
    constexpr uint32_t kSeed = 12;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    Timing timing;
    WashroomBot bot(host, kSeed);
    bot.enter(2);
    ASSERT_NE(bot.scene(), nullptr) << bot.seedAndEntries();
    timing.simStart = host.now();

    bot.waitFor(2, 5, 1);
    bot.leaveByNextButton();
    timing.print("water leak", host.now());
}

}  // namespace
