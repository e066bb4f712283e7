// The laundry's hand-over: a package goes only onto its own picture once the
// picture has grown to exactly 1, the queues change customer on their own
// timings, and the next button raises the level and fades to the ad break,
// which opens the pool.
#include <gtest/gtest.h>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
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

}  // namespace
