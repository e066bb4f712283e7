// The laundry's detergent phase: the drawers open in either order and the
// phase moves on at the release, a bottle only pours on its own arrow, the
// grey thumbnails hand the panel on in order, the spoon's deliveries and the
// timeline after the second (85 at 3.1 s, 88 at 3.15 s, 89 at 6.2 s).
#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "laundry_fixture.h"

namespace {

using laundry_test::eng::Vec2;

struct LaundryDetergentTest : laundry_test::LaundryFixture {
    void SetUp() override { reach(75); }
    void openDrawers() {
        host.tap(screenOf(view->drawers[2]));
        host.tap(screenOf(view->drawers[1]));
        ASSERT_TRUE(waitFor(77, 3));
    }
    void pour(Cloth_Washing::Sprite* thumb, Cloth_Washing::Sprite* arrow, int next) {
        drag(screenOf(thumb), screenOf(arrow));
        host.release(screenOf(arrow));
        ASSERT_TRUE(waitFor(next, 7));
    }
    /// Carries the spoon onto drawer d's ring and lets go.
    void spoonInto(size_t d) {
        drag(screenOf(view->spoon), screenOf(view->powderRings[d]));
        host.release(screenOf(view->powderRings[d]));
    }
};

TEST_F(LaundryDetergentTest, TheDrawersOpenInEitherOrderAndThePanelComesAtTheRelease) {
    host.tap(screenOf(view->drawers[2]));
    EXPECT_TRUE(view->drawers[2]->isVisible());
    host.tap(screenOf(view->drawers[2]));
    EXPECT_EQ(view->drawerOpenState[2], 1) << "a second tap on an open drawer does nothing";
    EXPECT_EQ(view->step, 75);
    host.audio().clearCalls();
    host.tap(screenOf(view->drawers[1]));
    EXPECT_EQ(view->step, 76);
    host.advance(1.5f);
    EXPECT_EQ(playsOf("Pachhu_gayu.mp3"), 3) << "one return sound for each panel row";
    EXPECT_TRUE(waitFor(77, 1.2f));
    EXPECT_FALSE(view->colourBottleThumbGrey->isVisible());
    EXPECT_TRUE(view->whiteBottleThumbGrey->isVisible());
    EXPECT_TRUE(view->powderThumbGrey->isVisible());
}

TEST_F(LaundryDetergentTest, ABottlePoursOnlyOnItsOwnArrowAndHandsThePanelOn) {
    openDrawers();
    // Over drawer 2 the colour bottle finds no arrow of its own: let go, it flies home.
    drag(screenOf(view->colourBottleThumb), screenOf(view->drawers[2]));
    EXPECT_EQ(view->step, 78);
    host.release(screenOf(view->drawers[2]));
    EXPECT_EQ(view->step, 77);
    host.advance(0.55f);
    EXPECT_TRUE(view->colourBottleThumb->isVisible());

    pour(view->colourBottleThumb, view->colourPourArrow, 80);
    EXPECT_TRUE(view->colourBottleThumbGrey->isVisible());
    EXPECT_FALSE(view->whiteBottleThumbGrey->isVisible());
    pour(view->whiteBottleThumb, view->whitePourArrow, 83);
    EXPECT_TRUE(view->whiteBottleThumbGrey->isVisible());
    EXPECT_FALSE(view->powderThumbGrey->isVisible());
    EXPECT_FLOAT_EQ(view->hintHand->getRotation(), -180) << "the hand jumps over the powder";
}

TEST_F(LaundryDetergentTest, TheSecondSpoonfulFinishesThePowderInItsOwnMove) {
    openDrawers();
    pour(view->colourBottleThumb, view->colourPourArrow, 80);
    pour(view->whiteBottleThumb, view->whitePourArrow, 83);
    host.tap(screenOf(view->powderThumb));
    ASSERT_TRUE(waitFor(85, 1.2f));

    // Let go over the table, the spoon flies back and stays in view, with no hint.
    const Vec2 home = view->spoon->getPosition();
    drag(screenOf(view->spoon), screenOf(Vec2{600, 300}));
    host.release(screenOf(Vec2{600, 300}));
    EXPECT_EQ(view->step, 85);
    host.advance(0.55f);
    EXPECT_NEAR(view->spoon->getPosition().x, home.x, 0.01f);
    EXPECT_TRUE(view->spoon->isVisible());
    EXPECT_FALSE(view->hintHand->isVisible());

    spoonInto(2);
    EXPECT_EQ(view->step, 87);
    ASSERT_TRUE(waitFor(85, 3.2f));
    spoonInto(2);
    EXPECT_EQ(view->step, 85) << "a served drawer takes no second spoonful: the spoon is let go";
    host.advance(0.55f);
    drag(host.centreOnScreen(view->spoon), screenOf(view->powderRings[1]), 2);
    EXPECT_EQ(view->step, 88) << "before the finger is lifted";
    host.release(screenOf(view->powderRings[1]));
    const double done = host.now();
    ASSERT_TRUE(waitFor(85, 3.2f));
    EXPECT_NEAR(host.now() - done, 3.1, 0.02);
    ASSERT_TRUE(waitFor(88, 0.2f));
    EXPECT_NEAR(host.now() - done, 3.15, 0.02);
    ASSERT_TRUE(waitFor(89, 3.1f));
    EXPECT_NEAR(host.now() - done, 6.2, 0.02);
    EXPECT_TRUE(view->powderThumbGrey->isVisible());
    EXPECT_GT(view->colourBottleThumb->getPosition().x, 1024) << "the panel has left";
}

}  // namespace
