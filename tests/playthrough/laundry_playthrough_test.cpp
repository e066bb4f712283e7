// Plays the laundry from its set-up to the ad break the way a child would, on
// a 2048x1536 tablet under a 90-pixel banner: gathering, stains, loading,
// detergent, washing, unloading, hanging, drying, taking down, ironing and
// folding, and the customers, then the next button.
#include <gtest/gtest.h>

#include "game/app/Globals.h"
#include "playthrough/LaundryBot.h"

namespace {

using namespace laundry_bot;

TEST(LaundryPlaythrough, AChildPlaysTheLaundryFromItsSetUpToTheAdBreak) {
    constexpr uint32_t kSeed = 5;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    LEVELNO = 5;
    host.show(&Cloth_Washing::createScene);
    Timing timing;
    timing.simStart = host.now();
    LaundryBot bot(host, kSeed);

    ASSERT_EQ(bot.play(), "");
    ASSERT_EQ(bot.leaveByNextButton(), "");
    EXPECT_EQ(LEVELNO, 6) << "seed " << kSeed;
    timing.print("whole level", host.now());
}

}  // namespace
