// The laundry's hand-over: a package goes only onto its own picture once the
// picture has grown to exactly 1, the queues change customer on their own
// timings, a package taken while it slides in stays within reach, the tenth
// hand-over (not the ninth) brings the next button, and the next button
// raises the level and fades to the ad break, which opens the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/shell/Loading_AD.h"
#include "laundry_fixture.h"

namespace {

using laundry_test::eng::Vec2;

struct LaundryCustomersTest : laundry_test::LaundryFixture {
    void SetUp() override { reach(184); }
    /// Carries package k onto `onto`'s picture and lets go.
    void carry(size_t k, const engine::Node* onto) {
        drag(screenOf(view->packages[k]), screenOf(onto), 5);
        host.release(screenOf(onto));
        host.frames(1);
    }
    /// Waits until package k is asked for and rests, then hands it over.
    void handOver(size_t k) {
        ASSERT_TRUE(host.runUntil(
            [this, k] {
                return view->wantedCloths[k]->getScaleX() == 1 && view->packages[k]->getNumberOfRunningActions() == 0;
            },
            8))
            << "package " << k << " is never asked for";
        carry(k, view->wantedCloths[k]);
        ASSERT_EQ(view->packageState[k], 2) << "package " << k;
    }
    template <typename T>
    bool runs() {
        const engine::Scene* running = host.director().getRunningScene();
        return running->getChildrenCount() == 1 && dynamic_cast<T*>(running->getChildren()[0]) != nullptr;
    }
};

TEST_F(LaundryCustomersTest, APackageGoesOnlyOntoItsOwnPictureOnceItHasGrown) {
    host.advance(0.1f);
    // Package 1 over the right bubble, which asks for package 2.
    carry(1, view->wantedCloths[2]);
    EXPECT_EQ(view->packageState[1], 0);
    host.advance(0.55f);
    carry(2, view->wantedCloths[2]);
    EXPECT_EQ(view->packageState[2], 2);
    EXPECT_EQ(view->rightDelivered, 1);

    // Package 3's picture grows in from 2 s to 3 s after; until it stands at 1 it asks for nothing.
    host.advance(2.5f);
    ASSERT_LT(view->wantedCloths[3]->getScaleX(), 1.5f);
    ASSERT_NE(view->wantedCloths[3]->getScaleX(), 1);
    const Vec2 home = view->packages[3]->getPosition();
    carry(3, view->wantedCloths[3]);
    EXPECT_EQ(view->packageState[3], 0);
    host.advance(0.6f);
    EXPECT_NEAR(view->packages[3]->getPosition().x, home.x, 0.01f) << "let go, it flies home";
    EXPECT_FLOAT_EQ(view->wantedCloths[3]->getScaleX(), 1);
    carry(3, view->wantedCloths[3]);
    EXPECT_EQ(view->packageState[3], 2);
}

// The customers stand behind the counter, under their queues' thought
// bubbles: each must show its head over the counter and stay under the bubble.
TEST_F(LaundryCustomersTest, EveryCustomersHeadShowsOverTheCounterAndUnderTheBubbles) {
    host.advance(2);
    const float counterTop = view->table->getBoundingBox().getMaxY();
    ASSERT_LT(counterTop, 400) << "the counter is back in front of the queues";
    const float bubbleBottom =
        std::min(view->leftBubble->getBoundingBox().getMinY(), view->rightBubble->getBoundingBox().getMinY());
    for (size_t k = 1; k <= 5; ++k) {
        const float head = view->customers[k]->getBoundingBox().getMaxY();
        EXPECT_GT(head, counterTop + 60) << "customer " << k;
        EXPECT_LT(head, bubbleBottom) << "customer " << k;
    }
}

TEST_F(LaundryCustomersTest, TheLeftQueueChangesCustomerAfterItsSecondPackage) {
    carry(1, view->wantedCloths[1]);
    ASSERT_TRUE(host.runUntil([this] { return view->wantedCloths[4]->getScaleX() == 1; }, 3.2f));
    const double delivered = host.now();
    carry(4, view->wantedCloths[4]);
    ASSERT_EQ(view->leftDelivered, 2);
    const float atCounter = view->customers[1]->getPosition().x;
    const float waiting = view->customers[5]->getPosition().x;
    host.advance(2.9f);
    EXPECT_FLOAT_EQ(view->customers[5]->getPosition().x, waiting) << "the next customer waits for the first to go";
    host.advance(0.2f);
    EXPECT_NEAR(view->customers[1]->getPosition().x, atCounter - 600, 0.01f);
    ASSERT_TRUE(host.runUntil([this] { return view->wantedCloths[5]->getScaleX() == 1; }, 3));
    EXPECT_NEAR(host.now() - delivered, 5, 0.1);
    EXPECT_NEAR(view->customers[5]->getPosition().x, waiting + 600, 0.01f);
    EXPECT_TRUE(view->leftBubble->isVisible());
    EXPECT_GT(view->packages[5]->getPosition().x, 1024) << "the next batch waits for the fourth delivery";
}

TEST_F(LaundryCustomersTest, TheNextButtonRaisesTheLevelAndFadesToTheAdBreakThatOpensThePool) {
    bots::LaundryBot bot(host, kSeed);
    ASSERT_EQ(bot.serveCustomers(), "");
    EXPECT_EQ(view->deliveredCount, 10);
    EXPECT_GT(view->packagePanel->getPosition().x, 1024) << "the panel has left";

    host.tap(screenOf(view->nextButton));
    EXPECT_EQ(LEVELNO, 6);
    EXPECT_FALSE(view->nextButton->isVisible()) << "a second tap finds nothing";
    host.tap(screenOf(view->nextButton));
    EXPECT_EQ(LEVELNO, 6);
    host.advance(0.7f);
    EXPECT_FALSE(runs<Loading_AD>()) << "still fading";
    ASSERT_TRUE(host.runUntil([this] { return runs<Loading_AD>(); }, 0.3f));
    ASSERT_TRUE(host.runUntil([this] { return runs<Pool_Cleaning_View>(); }, 10));
}

TEST_F(LaundryCustomersTest, APackageTakenByItsEdgeWhileSlidingInIsLetGoWithinReach) {
    for (size_t k : {1, 2, 4, 3}) {
        handOver(k);
    }
    // Packages 5 to 8 slide in over 1 s; package 5 is caught by the edge that is already on screen.
    const engine::Sprite* five = view->packages[5];
    ASSERT_TRUE(host.runUntil(
        [this, five] {
            return screenOf(Vec2{five->getBoundingBox().getMinX(), five->getPositionY()}).x < 1014;
        },
        2));
    const Vec2 edge{five->getBoundingBox().getMinX() + 4, five->getPositionY()};
    ASSERT_FALSE(bots::onScreen(five, host.centreOnScreen(five))) << "its centre is still off screen";
    host.press(screenOf(edge));
    ASSERT_EQ(view->packageState[5], 1);
    host.move(screenOf(Vec2{700, 300}));
    host.frames(1);
    host.release(screenOf(Vec2{700, 300}));
    host.advance(1.1f);
    EXPECT_EQ(view->packageState[5], 0);
    EXPECT_NEAR(five->getPositionX(), 941.1f, 0.01f) << "on its spot in the panel";
    EXPECT_TRUE(bots::onScreen(five, host.centreOnScreen(five)));

    // The rest of the packages can be served from there.
    for (size_t k : {5, 6, 8, 7, 9, 10}) {
        handOver(k);
    }
    EXPECT_EQ(view->deliveredCount, 10);
}

TEST_F(LaundryCustomersTest, TheNinthHandOverEndsNothingTheTenthBringsTheButtonAndTwoTapsLeaveOnce) {
    for (size_t k : {1, 2, 4, 3, 5, 6, 8, 7, 9}) {
        handOver(k);
    }
    host.advance(3.1f);
    EXPECT_FALSE(bots::onScreen(view->nextButton, host.centreOnScreen(view->nextButton)));
    EXPECT_LT(view->packagePanel->getPositionX(), 1024) << "the panel stays for the last package";
    handOver(10);
    ASSERT_TRUE(host.runUntil(
        [this] { return bots::onScreen(view->nextButton, host.centreOnScreen(view->nextButton)); }, 3.2f));
    host.advance(0.1f);
    EXPECT_EQ(view->leftDelivered, 5);
    EXPECT_EQ(view->rightDelivered, 5);

    host.advance(1);
    EXPECT_NEAR(view->nextButton->getPositionX(), 178, 0.01f);
    EXPECT_FALSE(view->nextButton->getBoundingBox().intersectsRect(view->levelButton->getBoundingBox()))
        << "the next button stops beside the level button, not over it";

    // Two taps in one frame.
    host.sdk().clearCalls();
    const Vec2 next = screenOf(view->nextButton);
    host.tap(next);
    host.tap(next);
    EXPECT_EQ(LEVELNO, 6);
    ASSERT_TRUE(host.runUntil([this] { return runs<Pool_Cleaning_View>(); }, 12));
    EXPECT_EQ(LEVELNO, 6);
    EXPECT_EQ(host.director().getSceneCount(), 1u) << "no scene stacked";
    size_t adBreaks = 0;
    for (const auto& call : host.sdk().calls()) {
        adBreaks += call.method.find("interstitial") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(adBreaks, 1u);
}

}  // namespace

namespace {

// A bot taking over mid-phase (as the monkey's does after random input) serves
// only the packages still in the panel, counting from what the scene says.
TEST_F(LaundryCustomersTest, ABotTakingOverAfterFourHandOversServesTheOtherSix) {
    for (size_t k : {1, 2, 4, 3}) {
        handOver(k);
    }
    ASSERT_EQ(view->deliveredCount, 4);
    bots::LaundryBot bot(host, kSeed);
    ASSERT_EQ(bot.serveCustomers(), "");
    EXPECT_EQ(view->deliveredCount, 10);
    EXPECT_TRUE(bots::onScreen(view->nextButton, host.centreOnScreen(view->nextButton)));
}

}  // namespace
