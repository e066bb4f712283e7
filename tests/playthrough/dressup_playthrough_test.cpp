// Plays level 2, the receptionist dress-up, through its bot
// (bots/DressupBot.h): hair, dress, earrings and shoes picked across pages,
// then out through the next button into the ad break. Coming back shows the
// chosen outfit.
#include <gtest/gtest.h>

#include "bots/DressupBot.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "playthrough/PlaythroughTiming.h"
#include "support/GameHost.h"

namespace {

void expectWorn(const bots::DressupBot& bot, int hair, int earrings, int dress, int shoes) {
    EXPECT_EQ(bot.worn(GirlDressupView::Hair), hair);
    EXPECT_EQ(bot.worn(GirlDressupView::Earrings), earrings);
    EXPECT_EQ(bot.worn(GirlDressupView::Dress), dress);
    EXPECT_EQ(bot.worn(GirlDressupView::Shoes), shoes);
}

TEST(DressupPlaythrough, AChildDressesTheReceptionistAndMovesOn) {
    gametest::PlaythroughTiming timing{"dress-up"};
    gametest::GameHost host;
    host.launch();
    LEVELNO = 2;
    host.show([] { return createLevelScene(2); });
    timing.simStart = host.now();
    bots::DressupBot bot(host);
    ASSERT_NE(bot.scene(), nullptr);

    // First entry: item 1 of every family, panel closed, taps on spots do nothing.
    expectWorn(bot, 1, 1, 1, 1);
    EXPECT_EQ(bot.scene()->busy, 1);

    ASSERT_TRUE(bot.play()) << bot.failure();
    EXPECT_EQ(which_hair, 7);
    EXPECT_EQ(which_dress, 5);
    EXPECT_EQ(which_eyering, 3);
    EXPECT_EQ(which_shoes, 8);
    expectWorn(bot, 7, 3, 5, 8);

    ASSERT_TRUE(bot.leave()) << bot.failure();
    EXPECT_EQ(LEVELNO, 3);

    // Coming back shows the chosen outfit.
    host.show([] { return createLevelScene(2); });
    ASSERT_NE(bot.scene(), nullptr);
    expectWorn(bot, 7, 3, 5, 8);
    timing.print("the whole level", host.now());
}

}  // namespace
