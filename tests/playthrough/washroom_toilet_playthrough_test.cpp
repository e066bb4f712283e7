// Plays the washroom's toilet clean-up the way a child would: the level is
// entered until it draws this problem, then the toilet bot plays it from its
// start to its end and leaves through the level's own next button.
#include <gtest/gtest.h>

#include "engine/nodes/Scene.h"
#include "game/app/Globals.h"
#include "game/shell/Loading_AD.h"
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
    EXPECT_EQ(LEVELNO, 5) << entry.seedAndEntries();
    EXPECT_TRUE(host.runUntil(
        [&host] {
            eng::Scene* running = host.director().getRunningScene();
            return running->getChildrenCount() == 1 && dynamic_cast<Loading_AD*>(running->getChildren()[0]) != nullptr;
        },
        1))
        << "no ad break; " << entry.seedAndEntries();
    timing.print("toilet clean-up", host.now());
}

}  // namespace
