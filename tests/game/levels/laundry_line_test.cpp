// The laundry's drying line: clothes hung in their order, judged by the hot
// spot under the finger, a cloth let go and taken again at once; the dryer's
// 25 hits per wet patch, the bar's completion at exactly 100, and the dryer
// taken again right after a release.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "laundry_fixture.h"

namespace {

using laundry_test::eng::Vec2;

struct LaundryHangingTest : laundry_test::LaundryFixture {
    void SetUp() override { reach(99); }
    /// Takes the next cloth from the basket and carries it onto place `place`; the finger stays down.
    void carryTo(size_t place) { drag(screenOf(view->basket), screenOf(view->wetOverlays[place]), 5); }
};

TEST_F(LaundryHangingTest, ClothesGoUpInTheirOrderOnlyOnTheirOwnPlaces) {
    // A tap without a move lets go at once: the cloth goes back into the basket.
    host.tap(screenOf(view->basket));
    EXPECT_EQ(view->step, 99);
    EXPECT_FALSE(view->whitePiles[1]->isVisible());
    host.advance(0.55f);
    EXPECT_TRUE(view->whitePiles[1]->isVisible());
    EXPECT_FALSE(view->hangCloths[1]->isVisible());

    for (size_t k = 1; k <= 2; ++k) {
        carryTo(k);
        EXPECT_EQ(view->step, static_cast<int>(98 + 3 * k));
        host.release(screenOf(view->wetOverlays[k]));
        host.tap(screenOf(view->basket));
        EXPECT_EQ(view->step, static_cast<int>(98 + 3 * k)) << "the basket waits while the cloth flies up";
        ASSERT_TRUE(waitFor(static_cast<int>(99 + 3 * k), 1.2f));
    }
    // Cloth 3 over cloth 1's place is not hung there.
    carryTo(1);
    EXPECT_EQ(view->step, 106);
    host.release(screenOf(view->wetOverlays[1]));
    EXPECT_EQ(view->step, 105);
    host.advance(0.55f);
    EXPECT_TRUE(view->whitePiles[3]->isVisible()) << "back in the basket";
}

TEST_F(LaundryHangingTest, AClothTakenAgainRightAfterARelease) {
    drag(screenOf(view->basket), screenOf(Vec2{600, 250}), 2);
    host.release(screenOf(Vec2{600, 250}));
    host.advance(0.2f);
    drag(screenOf(view->basket), screenOf(Vec2{620, 260}), 2);
    host.advance(0.5f);
    EXPECT_EQ(view->step, 100);
    EXPECT_TRUE(view->hangCloths[1]->isVisible()) << "its flight back does not hide it in the hand";
    EXPECT_FALSE(view->whitePiles[1]->isVisible()) << "nor does its basket cloth show again";
}

struct LaundryDryingTest : laundry_test::LaundryFixture {
    void SetUp() override { reach(129); }
    /// Where the finger goes so that the dryer's hot spot stands on cloth k's place.
    Vec2 overCloth(size_t k) const { return screenOf(view->hangShadows[k]->getPosition() + Vec2(140, -65)); }
    void rub(Vec2 at, int moves) {
        for (int i = 0; i < moves; ++i) {
            host.move(at + Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
            host.frames(1);
        }
    }
};

TEST_F(LaundryDryingTest, APatchDriesInTwentyFiveHitsAndTheBarFinishesAtExactlyAHundred) {
    host.press(screenOf(view->dryerThumb));
    ASSERT_EQ(view->step, 130);
    rub(overCloth(1), 24);
    EXPECT_EQ(view->wetOverlays[1]->getOpacity(), 15);
    EXPECT_TRUE(view->hangArrows[1]->isVisible());
    rub(overCloth(1), 1);
    EXPECT_EQ(view->wetOverlays[1]->getOpacity(), 11) << "rewarded in the event of its 25th hit";
    EXPECT_FALSE(view->hangArrows[1]->isVisible());
    // Cloth 4's patch, which overlaps cloth 1's, dried alongside; neither takes more hits.
    EXPECT_EQ(view->wetOverlays[4]->getOpacity(), 11);
    EXPECT_NEAR(view->dryerBar->getPercentage(), 50 * 100.0 / 245, 1e-3) << "one increment per patch hit";
    rub(overCloth(1), 5);
    EXPECT_NEAR(view->dryerBar->getPercentage(), 50 * 100.0 / 245, 1e-3) << "a rewarded patch takes no more hits";

    for (size_t k = 2; k <= 10 && view->step == 130; ++k) {
        rub(overCloth(k), 25);
    }
    EXPECT_EQ(view->step, 131);
    EXPECT_FLOAT_EQ(view->dryerBar->getPercentage(), 99) << "set below 100 so it finishes once";
    host.release(overCloth(10));
    EXPECT_EQ(view->step, 131) << "nothing is held after the completion";
    ASSERT_TRUE(waitFor(132, 4.7f));
    EXPECT_NEAR(view->basket->getPosition().x, 512, 0.01f) << "the basket is back for taking down";
}

// Every hit shakes its cloth 5 units left and back over half a second, and
// hits come every frame: however the shakes overlap, a cloth never strays
// more than a shake from its place on the line and ends exactly on it.
TEST_F(LaundryDryingTest, ShakenClothesStayOnTheirPlacesHoweverManyHitsComeIn) {
    const auto strayed = [this](size_t k) {
        return (view->hangCloths[k]->getPosition() - view->hangShadows[k]->getPosition()).length();
    };
    float furthest = 0;
    host.press(screenOf(view->dryerThumb));
    ASSERT_EQ(view->step, 130);
    for (size_t k = 1; k <= 10 && view->step == 130; ++k) {
        for (int i = 0; i < 25 && view->step == 130; ++i) {
            rub(overCloth(k), 1);
            for (size_t m = 1; m <= 10; ++m) {
                furthest = std::max(furthest, strayed(m));
            }
        }
    }
    ASSERT_EQ(view->step, 131);
    EXPECT_LE(furthest, 5.5f) << "a shake is a short jitter around the cloth's place";
    host.release(overCloth(10));
    host.advance(0.6f);
    for (size_t k = 1; k <= 10; ++k) {
        EXPECT_LE(strayed(k), 0.5f) << "cloth " << k;
    }
}

TEST_F(LaundryDryingTest, ADryerTakenAgainRightAfterAReleaseStaysInTheHandAndKeepsItsWork) {
    host.press(screenOf(view->dryerThumb));
    rub(overCloth(2), 10);
    host.release(overCloth(2));
    EXPECT_EQ(view->step, 129);
    host.advance(0.2f);
    host.press(screenOf(view->dryerThumb));
    EXPECT_EQ(view->step, 130);
    host.advance(0.5f);
    EXPECT_TRUE(view->dryer->isVisible()) << "its flight home is cut, so it does not hide in the hand";
    EXPECT_FALSE(view->dryerThumb->isVisible()) << "nor does its thumbnail come back";
    rub(overCloth(2), 1);
    EXPECT_EQ(view->wetOverlays[2]->getOpacity(), 255 - 110);
    EXPECT_NEAR(view->dryerBar->getPercentage(), 11 * 100.0 / 245, 1e-3);
}

}  // namespace

namespace {

// A drag the system cuts off lets go of the cloth as a lift would. A bot
// taking over hangs and dries every cloth from there.
TEST_F(LaundryHangingTest, ABotTakingOverAfterACutOffDragTouchesAgainAndGoesOn) {
    const Vec2 away = screenOf(Vec2{500, 400});
    host.press(screenOf(view->basket), 2);
    host.frames(1);
    host.move(away, 2);
    host.frames(1);
    ASSERT_EQ(view->step, 100);
    host.director().handleTouchCancelled(2, host.director().convertToUI(away));
    host.advance(1);
    ASSERT_EQ(view->step, 99) << "the cut-off touch let go of the cloth";

    bots::LaundryBot bot(host, kSeed);
    ASSERT_EQ(bot.playUntil(132), "");
    EXPECT_EQ(view->step, 132);
}

}  // namespace
