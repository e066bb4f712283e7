// Plays the washroom's fire room the way a child would: the level is entered
// until it draws this problem, then played from its start to its end, and left
// through the level's own next button to the ad break.
#include <gtest/gtest.h>

#include "playthrough/WashroomBot.h"
#include "playthrough/WashroomFireBot.h"

namespace {

using namespace washroom_bot;

TEST(WashroomFirePlaythrough, AChildPlaysTheProblemAndLeavesByTheNextButton) {
    constexpr uint32_t kSeed = 13;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    Timing timing;
    WashroomBot bot(host, kSeed);
    bot.enter(3);
    ASSERT_NE(bot.scene(), nullptr) << bot.seedAndEntries();
    timing.simStart = host.now();

    WashroomFireBot fire(host);
    const std::string failure = fire.play();
    ASSERT_EQ(failure, "") << bot.seedAndEntries();
    bot.leaveByNextButton();
    timing.print("fire room", host.now());
}

}  // namespace
