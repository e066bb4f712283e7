// Plays level 3, the restaurant, the way a child would: read what each seated
// guest wants from the order bubble, build that dish at its station (taking
// chicken and sausage off the grill once cooked), tap it to serve, and when an
// ingredient it needs has run out, tap its thumbnail to open the shop and buy
// it, through the not-enough-coins pop-up's video button when short. Ten
// served guests end the level; the bot checks the coins against the stored
// total and leaves through the next button into the ad break.
//
// The child comes back to the restaurant with the pantry nearly empty (every
// ingredient at 1, as counters carry over between visits), so the shop is
// needed from the first orders on, before any coins have been earned.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Storage.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/GameApp.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/restaurant/Shop_item_purchase_View.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

using namespace restaurant;
constexpr uint32_t kSeed = 7;
// A child's pause between two taps.
constexpr float kTapPause = 0.2f;

class RestaurantBot {
public:
    RestaurantBot(gametest::GameHost& host, Restaurant_View* view) : m_host(host), m_view(view) {}

    int videos = 0;
    int purchases = 0;
    int purchasesWithCoins = 0;
    int shopTrips = 0;

    /// Serves until ten guests are served; false when the bot got stuck.
    bool play(double maxSeconds) {
        const double start = m_host.now();
        while (m_view->served_count < kServesToWin) {
            if (m_host.now() - start > maxSeconds) {
                ADD_FAILURE() << "ten serves not reached in " << maxSeconds << " s (seed " << kSeed << ")";
                return false;
            }
            const int seat = neediestSeat();
            if (seat == 0) {
                m_host.advance(0.25f);
                continue;
            }
            const std::string dish = m_view->bubbles[seat]->getName();
            if (!prepare(dish)) {
                return false;
            }
            serve(dish);
        }
        return true;
    }

private:
    bool restaurantOnTop() const { return m_host.director().getRunningScene() == m_view->getScene(); }

    void tap(const engine::Node* node) {
        m_host.tap(m_host.centreOnScreen(node));
        m_host.advance(kTapPause);
    }

    void tapPicture(const std::string& picture) {
        const auto nodes = m_host.findByPicture(picture);
        ASSERT_EQ(nodes.size(), 1u) << picture;
        tap(nodes[0]);
    }

    bool waitFor(const std::function<bool()>& done, float seconds, const char* what) {
        if (!m_host.runUntil(done, seconds)) {
            ADD_FAILURE() << "waited in vain for " << what << " (seed " << kSeed << ")";
            return false;
        }
        return true;
    }

    // The seated guest whose patience bar is the shortest, read from the bubbles.
    int neediestSeat() const {
        int best = 0;
        for (int i = 1; i <= kSeats; ++i) {
            const std::string& order = m_view->bubbles[i]->getName();
            if (order.empty() || order == kLeftSeat || m_view->bubbles[i]->getScale() == 0) {
                continue;
            }
            if (best == 0 || m_view->patienceBars[i]->getPercentage() < m_view->patienceBars[best]->getPercentage()) {
                best = i;
            }
        }
        return best;
    }

    // Makes sure ingredient `row` has a unit, buying it in the shop when it is empty.
    bool ensure(int row) {
        if (*kIngredientTable[row].counter >= 1) {
            return true;
        }
        ++shopTrips;
        tap(m_view->ingredientThumb(row));
        auto* shop = dynamic_cast<Shop_item_purchase_View*>(m_host.director().getRunningScene()->getChildren()[0]);
        if (shop == nullptr) {
            ADD_FAILURE() << "the empty thumbnail opened no shop";
            return false;
        }
        char item[40];
        std::snprintf(item, sizeof item, "shop_Screen_iteam_%d.png", row + 1);
        tapPicture(item);
        if (*kIngredientTable[row].counter == 0) {
            // Short of coins: the pop-up's video button gives 30, then buy again.
            if (!waitFor([shop] { return shop->coinPopupState == 1; }, 2, "the not-enough-coins pop-up")) {
                return false;
            }
            tapPicture("VIDEO_BUTTONrest.png");
            ++videos;
            if (!waitFor([shop] { return shop->busy == 0; }, 3, "the shop after the video")) {
                return false;
            }
            tapPicture(item);
        } else {
            ++purchasesWithCoins;
        }
        if (*kIngredientTable[row].counter != kRefillTo) {
            ADD_FAILURE() << item << " was not refilled";
            return false;
        }
        ++purchases;
        if (!waitFor([shop] { return shop->busy == 0; }, 2, "the shop after paying")) {
            return false;
        }
        tapPicture("Doneshopscene.png");
        return waitFor([this] { return restaurantOnTop(); }, 1, "the restaurant after the shop");
    }

    // Waits while a station still shows a dish being served.
    bool waitWhile(int Restaurant_View::*state, int value) {
        return waitFor([this, state, value] { return m_view->*state != value; }, 3, "a station reset");
    }

    bool prepare(const std::string& dish) {
        if (dish == "Icecream") {
            return prepareIcecream();
        }
        if (dish == "Coffy") {
            return prepareCoffee();
        }
        if (dish == "Donut") {
            return prepareDonut();
        }
        if (dish == "Chiken") {
            return prepareChicken();
        }
        return prepareHotdog();
    }

    bool prepareIcecream() {
        if (!waitWhile(&Restaurant_View::icecream_step, 8)) {
            return false;
        }
        while (m_view->icecream_step < 7) {
            const int k = m_view->icecream_step;
            if (!ensure(kIcecreamToppings[k])) {
                return false;
            }
            tap(m_view->thumbnails[Ice1 + k - 1]);
        }
        return true;
    }

    bool prepareCoffee() {
        if (!waitWhile(&Restaurant_View::coffee_state, 3)) {
            return false;
        }
        if (m_view->coffee_state == 0) {
            if (!ensure(CoffeeRow)) {
                return false;
            }
            tap(m_view->thumbnails[CoffeeThumb]);
        }
        return waitFor([this] { return m_view->coffee_state == 2; }, 3, "the coffee");
    }

    bool prepareDonut() {
        if (!waitWhile(&Restaurant_View::donut_state, 5)) {
            return false;
        }
        struct Step {
            int state;
            IngredientRow row;
            Thumb thumb;
        };
        for (const Step& step :
             {Step{0, DonutRow, DonutThumb}, Step{1, CoffeeCreamRow, Ice4}, Step{2, SprinkleRow, Ice7}}) {
            if (m_view->donut_state != step.state) {
                continue;
            }
            if (!ensure(step.row)) {
                return false;
            }
            tap(m_view->thumbnails[step.thumb]);
        }
        return m_view->donut_state == 3;
    }

    bool prepareChicken() {
        if (!waitWhile(&Restaurant_View::chicken_state, 4)) {
            return false;
        }
        if (m_view->chicken_burnt == 1) {
            tap(m_view->panChicken);
            if (!waitFor([this] { return m_view->chicken_state == 0; }, 2, "the bin")) {
                return false;
            }
        }
        if (m_view->chicken_state == 0) {
            if (!ensure(ChickenRow)) {
                return false;
            }
            tap(m_view->thumbnails[ChickenBowl]);
        }
        if (m_view->chicken_state != 3) {
            if (!waitFor([this] { return m_view->chicken_state == 2; }, 4, "the chicken to cook")) {
                return false;
            }
            tap(m_view->panChicken);
        }
        return m_view->chicken_state == 3;
    }

    bool prepareHotdog() {
        if (!waitWhile(&Restaurant_View::hotdog_state, 5)) {
            return false;
        }
        if (m_view->hotdog_burnt == 1) {
            tap(m_view->sausage);
            if (!waitFor([this] { return m_view->hotdog_state == 0; }, 2, "the bin")) {
                return false;
            }
        }
        if (m_view->hotdog_state == 0 && !m_view->hotdogTray->isVisible()) {
            if (!ensure(BreadRow)) {
                return false;
            }
            tap(m_view->thumbnails[BreadBowl]);
        }
        if (m_view->hotdog_state == 0 && !m_view->sausage->isVisible()) {
            if (!ensure(SausageRow)) {
                return false;
            }
            tap(m_view->thumbnails[SausageBowl]);
        }
        if (m_view->hotdog_state != 4) {
            if (!waitFor([this] { return m_view->hotdog_state == 3; }, 4, "the sausage to cook")) {
                return false;
            }
            tap(m_view->sausage);
        }
        return m_view->hotdog_state == 4;
    }

    // Taps the ready dish; it goes to whoever ordered it, if anyone still does.
    void serve(const std::string& dish) {
        engine::Sprite* node = dish == "Icecream" ? m_view->icecreamDish
                               : dish == "Coffy"  ? m_view->coffeeCup
                               : dish == "Donut"  ? m_view->donut
                               : dish == "Chiken" ? m_view->trayChicken
                                                  : m_view->hotdogTray;
        ASSERT_EQ(node->getName(), dish);
        tap(node);
    }

    gametest::GameHost& m_host;
    Restaurant_View* m_view;
};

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

    RestaurantBot bot(host, view);
    ASSERT_TRUE(bot.play(400));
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
    host.tap(host.centreOnScreen(panel->nextButton));
    ASSERT_TRUE(host.runUntil(
        [&host] { return dynamic_cast<Loading_AD*>(host.director().getRunningScene()->getChildren()[0]) != nullptr; },
        1));
    EXPECT_EQ(LEVELNO, 4);

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf(
        "restaurant playthrough (seed %u): %d serves, %d shop trips, %d videos, %d items bought, "
        "%.1f simulated s, %.3f wall s\n",
        kSeed, served, bot.shopTrips, bot.videos, bot.purchases, host.now() - simStart, wall);
}

}  // namespace
