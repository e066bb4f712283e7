// Plays level 3, the restaurant, through its bot (bots/RestaurantBot.h): ten
// guests served, ingredients bought in the shop (through the
// not-enough-coins pop-up's video button when short); the test checks the
// coins against the stored total and leaves through the next button into the
// ad break.
//
// The child comes back to the restaurant with the pantry nearly empty (every
// ingredient at 1, as counters carry over between visits), so the shop is
// needed from the first orders on, before any coins have been earned.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bots/RestaurantBot.h"
#include "engine/core/Director.h"
#include "engine/core/Storage.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/GameApp.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/restaurant/Restaurant_View_data.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

using namespace restaurant;
constexpr uint32_t kSeed = 7;

TEST(RestaurantPlaythrough, AChildServesTenGuestsShopsForIngredientsAndMovesOn) {
    const auto wallStart = std::chrono::steady_clock::now();
    gametest::GameOptions options;
    options.host.seed = kSeed;
    gametest::GameHost host(options);
    host.launch();
    for (const Ingredient& ingredient : kIngredientTable) {
        *ingredient.counter = 1;
    }
    LEVELNO = 3;
    host.show([] { return createLevelScene(3); });
    const double simStart = host.now();
    auto* view = dynamic_cast<Restaurant_View*>(host.director().getRunningScene()->getChildren()[0]);
    ASSERT_NE(view, nullptr);

    bots::RestaurantBot bot(host, kSeed);
    ASSERT_TRUE(bot.play(400)) << bot.failure();
    EXPECT_EQ(view->served_count, kServesToWin);
    EXPECT_GE(bot.videos, 1) << "the bot never ran short of coins (seed " << kSeed << ")";
    EXPECT_GE(bot.purchasesWithCoins, 1) << "the bot never paid with coins (seed " << kSeed << ")";

    // The level ends: the next button at once, the level-complete pop-up 2 s later.
    coin_panal* panel = coin_Restaurant_View_View;
    EXPECT_EQ(panel->nextButton->getPosition(), kNextButton);
    ASSERT_TRUE(host.runUntil([view] { return view->levelCompletePicture->isVisible(); }, 3));
    ASSERT_TRUE(host.runUntil([view] { return view->goalPopup->getScale() == 1; }, 1));

    // Every coin has landed: 30 a serve and a video, less 30 an item.
    ASSERT_TRUE(host.runUntil([panel] { return panel->pendingCoins() == 0; }, 3));
    const int expected = 30 * (view->served_count + bot.videos - bot.purchases);
    EXPECT_EQ(Total_Coin, expected);
    EXPECT_EQ(host.director().getKeyValueStore()->getIntegerForKey(GameApp::kCoinKey, -1), expected);
    EXPECT_EQ(panel->counterLabel->getString(), std::to_string(expected));

    const int served = view->served_count;
    ASSERT_TRUE(bot.leave()) << bot.failure();
    EXPECT_EQ(LEVELNO, 4);

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf(
        "restaurant playthrough (seed %u): %d serves, %d shop trips, %d videos, %d items bought, "
        "%.1f simulated s, %.3f wall s\n",
        kSeed, served, bot.shopTrips, bot.videos, bot.purchases, host.now() - simStart, wall);
}

}  // namespace
