// Plays the washroom's hidden-object hunt the way a child would: the level is
// entered until it draws this problem, then the hunt bot delivers the fourteen
// objects in the order the guest asks for them and leaves through the level's
// own next button to the ad break.
#include <gtest/gtest.h>

#include "playthrough/WashroomBot.h"
#include "playthrough/WashroomHiddenBot.h"

namespace {

using namespace washroom_bot;

TEST(WashroomHiddenPlaythrough, AChildFindsAllFourteenObjectsAndLeavesByTheNextButton) {
    constexpr uint32_t kSeed = 14;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    Timing timing;
    WashroomBot entry(host, kSeed);
    entry.enter(4);
    ASSERT_NE(entry.scene(), nullptr) << entry.seedAndEntries();
    timing.simStart = host.now();

    WashroomHiddenBot bot(host);
    EXPECT_EQ(bot.play(), "") << entry.seedAndEntries();
    entry.expectAdBreak();
    timing.print("hidden-object hunt", host.now());
}

}  // namespace
