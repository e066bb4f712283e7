// The laundry's washing and unloading: either dial switches its machine, the
// wash starts at the release after the second and lasts 9.1 s with eight
// ticks, the machines off and the doors open, then the piles: either first,
// one let go over the machines, and the drop that changes the view.
#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "laundry_fixture.h"

namespace {

using laundry_test::eng::Vec2;

struct LaundryWashingTest : laundry_test::LaundryFixture {
    void SetUp() override { reach(91); }
    void tapOn(const engine::Node* node) {
        host.tap(screenOf(node));
        host.frames(1);
    }
};

TEST_F(LaundryWashingTest, EitherDialSwitchesItsMachineAndTheWashLastsNinePointOneSeconds) {
    tapOn(view->dial2b);
    EXPECT_EQ(view->dialState[2], 1);
    EXPECT_EQ(view->step, 91) << "the wash waits for the second machine";
    host.advance(1);
    EXPECT_FLOAT_EQ(view->dial2a->getRotation(), 90) << "both dials of the machine turn";
    host.audio().clearCalls();
    host.press(screenOf(view->dial1a));
    EXPECT_EQ(view->step, 91);
    host.release(screenOf(view->dial1a));
    EXPECT_EQ(view->step, 92);
    const double started = host.now();

    host.advance(4);
    tapOn(view->dial1b);
    EXPECT_EQ(view->dialStopState[1], 0) << "no dial answers during the wash";
    EXPECT_TRUE(view->colourPiles[1]->isVisible());
    EXPECT_FALSE(view->drumCloths[1]->isVisible());
    ASSERT_TRUE(waitFor(93, 6));
    EXPECT_NEAR(host.now() - started, 9.1, 0.02);
    EXPECT_EQ(playsOf("timer_clock_tick_loop12.mp3"), 8);
    EXPECT_EQ(playsOf("particles_sparkle12.mp3"), 1);
    EXPECT_FALSE(view->watch->isVisible());

    tapOn(view->dial1b);
    tapOn(view->dial2a);
    EXPECT_EQ(view->step, 94);
    ASSERT_TRUE(waitFor(95, 1.2f));
    EXPECT_TRUE(view->unloadArrows[2]->isVisible());
}

TEST_F(LaundryWashingTest, ThePilesGoInEitherOrderAndTheSecondDropChangesTheView) {
    tapOn(view->dial1a);
    tapOn(view->dial2a);
    ASSERT_TRUE(waitFor(93, 9.2f));
    tapOn(view->dial1a);
    tapOn(view->dial2a);
    ASSERT_TRUE(waitFor(95, 1.2f));
    tapOn(view->doors[2]);
    tapOn(view->doors[1]);
    ASSERT_TRUE(waitFor(97, 1.2f));

    // The coloured pile let go over the machines: all five go back to the first one's place.
    const Vec2 home = view->colourPiles[1]->getPosition();
    drag(screenOf(view->colourPiles[1]), screenOf(view->machines[2]));
    host.release(screenOf(view->machines[2]));
    EXPECT_EQ(view->colourPileState, 0);
    host.advance(0.55f);
    EXPECT_NEAR(view->colourPiles[5]->getPosition().x, home.x, 0.01f);
    EXPECT_EQ(view->colourPiles[1]->getNumberOfRunningActions(), 1) << "its pulse again";

    drag(screenOf(view->whitePiles[1]), screenOf(view->topBasket), 5);
    EXPECT_EQ(view->whitePileState, 2) << "the drop needs no lift";
    host.release(screenOf(view->topBasket));
    drag(screenOf(view->colourPiles[1]), screenOf(view->topBasket), 5);
    EXPECT_EQ(view->colourPileState, 3);
    EXPECT_EQ(view->step, 98) << "in the move of the second drop";
    host.release(screenOf(view->topBasket));
    ASSERT_TRUE(waitFor(99, 4.2f));
    EXPECT_TRUE(view->hangBackground->isVisible());
    EXPECT_FALSE(view->machines[1]->isVisible());
    host.advance(0.1f);
    EXPECT_NEAR(view->basket->getPosition().x, 512, 0.01f);
    EXPECT_NEAR(view->whitePiles[1]->getPosition().y, 142.8f, 0.01f);
}

}  // namespace
