// The ingredient shop over the restaurant: buying and its price, the
// not-enough-coins pop-up and its video button, the done button, the
// restaurant standing still beneath the shop, the thumbnails it unlocks
// afterwards, and what the shop must not lose or double: a refill bought
// during a last unit's grace, one item per tap, one shop per tap, and coins
// still flying when the shop goes.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Storage.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/GameApp.h"
#include "game/app/Globals.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/restaurant/Shop_item_purchase_View.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

using namespace restaurant;
// One frame at 60 per second, used to place a check just before or just after a timer runs out.
constexpr float kFrame = 1.0f / 60;

// Positions go through the design-space mapping, which may round the last bit.
void expectAt(const engine::Node* node, engine::Vec2 point) {
    EXPECT_NEAR(node->getPositionX(), point.x, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), point.y, 1e-3f);
}

struct ShopTest : ::testing::Test {
    gametest::GameHost host;
    Restaurant_View* view = nullptr;

    void SetUp() override {
        view = host.showLayer<Restaurant_View>();
        // Stops the repeating callback for every test, so that nothing it does can disturb the
        // seats and counters during the long advances.
        view->unschedule(&Restaurant_View::Custmor_Gernarate);
    }
    // Runs no frame afterwards, so two calls in a row land in the same frame. The double-tap tests
    // depend on this; other callers run the frames they need themselves.
    void tap(const engine::Node* node) { host.tap(host.centreOnScreen(node)); }
    // Sets the global and the stored value together. Several tests compare the two after a
    // purchase, which means nothing unless they start out equal.
    void setCoins(int coins) {
        Total_Coin = coins;
        engine::KeyValueStore* store = host.director().getKeyValueStore();
        store->setIntegerForKey(GameApp::kCoinKey, coins);
        store->flush();
    }
    // The default of -1 tells a key that was never written from a stored balance of 0.
    int storedCoins() { return host.director().getKeyValueStore()->getIntegerForKey(GameApp::kCoinKey, -1); }
    Shop_item_purchase_View* shop() { return host.shownLayer<Shop_item_purchase_View>(); }
    bool restaurantOnTop() { return host.director().getRunningScene() == view->getScene(); }
    // Empties ingredient `row` and taps its thumbnail, as a child does.
    Shop_item_purchase_View* openShopFrom(int row) {
        *kIngredientTable[row].counter = 0;
        // The row's counter stays at 0 after this, so a purchase of the same row is seen as 0
        // becoming 5. The scene change needs the following frame, and the result is null if no
        // shop came up.
        tap(view->ingredientThumb(row));
        host.frames(1);
        return shop();
    }
    // Only tries to leave: the done button may refuse, as it does under the pop-up, so callers
    // check restaurantOnTop() afterwards.
    void leaveShop(Shop_item_purchase_View* s) {
        tap(s->doneButton);
        host.frames(1);
    }
};

TEST_F(ShopTest, SetUpLaysOutTwelveItemsWithTagsPricesAndAHiddenPopUp) {
    Shop_item_purchase_View* s = openShopFrom(CoffeeRow);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < kIngredients; ++i) {
        expectAt(s->items[i], kShopItems[i].position);
        // Tags fill a grid of three columns row by row: item 7 belongs in column 7 % 3 = 1 and row
        // 7 / 3 = 2, both counted from 0.
        EXPECT_EQ(s->priceTags[i]->getPosition(), engine::Vec2(kTagColumns[i % 3], kTagRows[i / 3]));
        EXPECT_EQ(s->priceLabels[i]->getString(), "30");
        EXPECT_EQ(s->priceLabels[i]->getPosition(), engine::Vec2(kTagColumns[i % 3] - 10, kTagRows[i / 3]));
        for (int j = i + 1; j < kIngredients; ++j) {
            EXPECT_FALSE(s->items[i]->getBoundingBox().intersectsRect(s->items[j]->getBoundingBox())) << i << " " << j;
        }
    }
    // Written out as numbers because the loop compares positions with kShopItems itself and would
    // follow a wrong entry in that table.
    expectAt(s->items[11], {757.1832f, 172.000206f});
    EXPECT_FLOAT_EQ(s->coinPopup->getScale(), 0);
    EXPECT_EQ(coin_Shop_item_purchase_View_View->moreGamesButton->getPosition(), engine::Vec2(55, 704));
    EXPECT_EQ(coin_Shop_item_purchase_View_View->levelButton->getPosition(), engine::Vec2(155, 704));
    EXPECT_FALSE(coin_Shop_item_purchase_View_View->counterPanel->isVisible());
    EXPECT_EQ(s->iconFrame->getPosition(), engine::Vec2(2950, 670));
    EXPECT_EQ(s->busy, 0);
    EXPECT_EQ(s->coinPopupState, 0);
}

TEST_F(ShopTest, ThirtyCoinsBuyAnItemAndTwentyNineOpenThePopUp) {
    struct Case {
        int coins;
        bool bought;
    };
    // Both cases run on one restaurant. The paying case comes first and returns to it, and
    // openShopFrom empties the coffee again for the second.
    for (const Case& c : {Case{30, true}, Case{29, false}}) {
        SCOPED_TRACE(c.coins);
        setCoins(c.coins);
        Shop_item_purchase_View* s = openShopFrom(CoffeeRow);
        ASSERT_NE(s, nullptr);
        tap(s->items[CoffeeRow]);
        EXPECT_EQ(s->busy, 1);
        // The goods arrive with the tap, while the coins are checked a second later, once the
        // payment has run through.
        EXPECT_EQ(Coffybuy, c.bought ? 5 : 0);
        host.advance(1.0f);
        EXPECT_EQ(Total_Coin, c.bought ? c.coins - 30 : c.coins);
        EXPECT_EQ(storedCoins(), Total_Coin);
        EXPECT_FLOAT_EQ(s->coinPopup->getScale(), c.bought ? 0 : 1);
        EXPECT_EQ(s->coinPopupState, c.bought ? 0 : 1);
        // After a purchase the shop is free again, but behind the pop-up it stays busy, so no item
        // can be bought until the pop-up is closed.
        EXPECT_EQ(s->busy, c.bought ? 0 : 1);
        // The pop-up keeps the done button from working.
        leaveShop(s);
        EXPECT_EQ(restaurantOnTop(), c.bought);
        if (!c.bought) {
            tap(s->videoButton);
            // Items and the done button are tried again only after the 1.5 s that follow the video
            // button.
            host.advance(1.6f);
            leaveShop(s);
            ASSERT_TRUE(restaurantOnTop());
        }
    }
}

TEST_F(ShopTest, TheVideoButtonGivesThirtyCoinsOnceThePopUpStandsOpen) {
    setCoins(0);
    Shop_item_purchase_View* s = openShopFrom(ChickenRow);
    tap(s->items[ChickenRow]);
    host.advance(0.3f);
    tap(s->videoButton);  // still opening: nothing
    EXPECT_EQ(s->coinPopupState, 0);
    host.advance(0.3f);
    ASSERT_EQ(s->coinPopupState, 1);
    tap(s->videoButton);
    EXPECT_EQ(s->coinPopupState, 2);
    // Counted from the accepted video tap: at 0.8 s the coins are still short of 30, at 1.0 s all
    // have arrived, at 1.4 s items are still locked, and at 1.6 s the pop-up is gone and a
    // purchase works.
    host.advance(0.8f);
    EXPECT_LT(Total_Coin, 30);
    host.advance(0.2f);
    EXPECT_EQ(Total_Coin, 30);
    EXPECT_EQ(storedCoins(), 30);
    host.advance(0.4f);
    tap(s->items[ChickenRow]);
    EXPECT_EQ(chikenbuy, 0) << "items wait 1.5 s after the video button";
    host.advance(0.2f);
    EXPECT_FLOAT_EQ(s->coinPopup->getScale(), 0);
    tap(s->items[ChickenRow]);
    EXPECT_EQ(chikenbuy, 5);
    host.advance(1.0f);
    EXPECT_EQ(Total_Coin, 0);
}

TEST_F(ShopTest, TwoTapsOnDoneInOneFramePopOnlyTheShop) {
    Shop_item_purchase_View* s = openShopFrom(DonutRow);
    tap(s->doneButton);
    tap(s->doneButton);
    host.frames(2);
    EXPECT_TRUE(restaurantOnTop());
    // A second pop would have taken the restaurant away as well, so one scene must be left.
    EXPECT_EQ(host.director().getSceneCount(), 1u);
}

TEST_F(ShopTest, TheRestaurantStandsStillUnderTheShop) {
    tap(view->thumbnails[CoffeeThumb]);
    host.advance(1.0f);
    const engine::Vec2 cup = view->coffeeCup->getPosition();
    Shop_item_purchase_View* s = openShopFrom(CupRow);
    ASSERT_NE(s, nullptr);
    host.advance(5.0f);
    EXPECT_EQ(view->coffee_state, 1);
    EXPECT_FALSE(view->seat_taken[1]);
    leaveShop(s);
    ASSERT_TRUE(restaurantOnTop());
    // The coffee needs about 2 s of the restaurant's own time. One second passed before the shop,
    // and the 5 s inside it must not count. This stops a little short of the second one, and the
    // four frames below step over it.
    host.advance(1.0f - 3 * kFrame);
    EXPECT_EQ(view->coffee_state, 1);
    host.advance(4 * kFrame);
    EXPECT_EQ(view->coffee_state, 2);
    EXPECT_EQ(view->coffeeCup->getPosition(), cup);
}

TEST_F(ShopTest, AfterTheShopRefilledThumbnailsUnlockForHalfASecond) {
    setCoins(60);
    engine::Sprite* donutThumb = view->ingredientThumb(DonutRow);
    Shop_item_purchase_View* s = openShopFrom(DonutRow);
    // The lock picture is put on by hand so that its removal can be seen. The bread further down
    // gets the same treatment though it was never emptied, which shows whether the callback is
    // still running.
    donutThumb->setTexture(kIngredientTable[DonutRow].lockPicture);
    tap(s->items[DonutRow]);
    host.advance(1.0f);
    leaveShop(s);
    host.frames(1);
    EXPECT_EQ(donutThumb->getPictureName(), "Donut_thumbrest.png");

    // Within the half second the callback still unlocks what fills up...
    host.advance(0.3f);
    view->ingredientThumb(BreadRow)->setTexture(kIngredientTable[BreadRow].lockPicture);
    host.frames(1);
    EXPECT_EQ(view->ingredientThumb(BreadRow)->getPictureName(), "Bread_Bowlrest.png");
    // ...and after it, it has stopped.
    host.advance(0.3f);
    view->ingredientThumb(BreadRow)->setTexture(kIngredientTable[BreadRow].lockPicture);
    host.frames(2);
    EXPECT_EQ(view->ingredientThumb(BreadRow)->getPictureName(), "Bread_Bowl_lockrest.png");
}

TEST_F(ShopTest, ARefillBoughtDuringALastUnitsGraceIsKept) {
    setCoins(60);
    icecreamcupbuy = 1;
    tap(view->thumbnails[Ice1]);  // the last cup: locked, drops to 0 in 2 s
    tap(view->thumbnails[CoffeeThumb]);
    host.advance(1.0f);
    // Opened from the sausage because openShopFrom zeroes the row it is given, and the cup's
    // counter has to stay at 1 with its drop pending.
    Shop_item_purchase_View* s = openShopFrom(SausageRow);
    tap(s->items[CupRow]);
    host.advance(1.0f);
    EXPECT_EQ(icecreamcupbuy, 5);
    leaveShop(s);
    // Only about one second of the cup's 2 s was left when the shop opened, so the delayed drop
    // has its turn within this advance.
    host.advance(2.0f);
    EXPECT_EQ(icecreamcupbuy, 5) << "the delayed drop to 0 must not wipe the refill";
    EXPECT_EQ(view->ingredientThumb(CupRow)->getPictureName(), "icecream_thumb_1.png");
    EXPECT_EQ(Coffybuy, 4);
}

TEST_F(ShopTest, ALastUnitNotRefilledStillEmptiesAndKeepsItsLockAfterTheShop) {
    setCoins(60);
    creambuy = 1;
    tap(view->thumbnails[Ice1]);
    tap(view->thumbnails[Ice2]);  // the last cream
    host.advance(1.0f);
    Shop_item_purchase_View* s = openShopFrom(SausageRow);
    // Longer than the drop had left, yet the counter stays at 1 because the restaurant's timers
    // stand still under the shop.
    host.advance(3.0f);
    EXPECT_EQ(creambuy, 1);
    leaveShop(s);
    host.frames(1);
    // The counter is still 1 here and the unlocking callback is running, so a check for stock
    // alone would wrongly open the thumbnail. The last unit is already spoken for.
    EXPECT_EQ(view->ingredientThumb(CreamRow)->getPictureName(), "icecream_thumb_lock_2.png");
    host.advance(1.0f + 2 * kFrame);
    EXPECT_EQ(creambuy, 0);
    EXPECT_EQ(view->ingredientThumb(CreamRow)->getPictureName(), "icecream_thumb_lock_2.png");
}

TEST_F(ShopTest, OneTapBuysOneItemEvenWhereTwoItemsOverlap) {
    setCoins(30);
    Shop_item_purchase_View* s = openShopFrom(DonutRow);
    // Emptied so that an unwanted purchase of the second item would show up in its counter.
    icecreamstickbuy = 0;
    // Item 2 pushed onto item 1.
    s->items[1]->setPosition(s->items[0]->getPosition());
    tap(s->items[0]);
    host.advance(1.0f);
    EXPECT_EQ(Donutbuy, 5);
    EXPECT_EQ(icecreamstickbuy, 0);
    EXPECT_EQ(Total_Coin, 0);
    EXPECT_EQ(storedCoins(), 0);
}

TEST_F(ShopTest, OneTapPushesOneShopEvenWhereTwoEmptyThumbnailsOverlap) {
    Coffybuy = 0;
    icecreamcupbuy = 0;
    view->thumbnails[CoffeeThumb]->setPosition(view->thumbnails[Ice1]->getPosition());
    tap(view->thumbnails[Ice1]);
    host.frames(1);
    // The restaurant and one shop make two. The log is checked as well, since a second scene
    // change in the same frame is reported there.
    EXPECT_EQ(host.director().getSceneCount(), 2u);
    EXPECT_FALSE(host.logContains("two scene changes in one frame"));
    // A second touch in the same frame does not stack another shop either.
    leaveShop(shop());
    // Nothing was bought, so both ingredients are still empty and the same spot can open the shop
    // again, this time with two touches in one frame.
    ASSERT_TRUE(restaurantOnTop());
    tap(view->thumbnails[Ice1]);
    tap(view->thumbnails[Ice1]);
    host.frames(1);
    EXPECT_EQ(host.director().getSceneCount(), 2u);
    EXPECT_FALSE(host.logContains("two scene changes in one frame"));
}

TEST_F(ShopTest, CoinsStillFlyingWhenTheShopPopsAreKept) {
    setCoins(60);
    Shop_item_purchase_View* s = openShopFrom(BreadRow);
    tap(s->items[BreadRow]);
    // The shop accepts taps again before the last coins have landed, which is the gap this test
    // needs. The two assertions below confirm it before the shop is left.
    host.advance(kPaymentUnlockSeconds);
    ASSERT_EQ(s->busy, 0);
    ASSERT_NE(coin_Shop_item_purchase_View_View->pendingCoins(), 0) << "the last step is still flying";
    leaveShop(s);
    ASSERT_TRUE(restaurantOnTop());
    // The full price of 30 has to be taken from the 60, in the global, in the store and on the
    // restaurant's own counter, although the shop's panel went away in mid-payment.
    EXPECT_EQ(Total_Coin, 30);
    EXPECT_EQ(storedCoins(), 30);
    EXPECT_EQ(coin_Restaurant_View_View->counterLabel->getString(), "30");
}

}  // namespace
