// The laundry's first phase: the floor clothes carried into the basket in any
// order, the completion that brings the stain close-up in, a cloth let go
// beside the basket, two clothes taken at once, and the hint bursts a drop ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

// The banner height is passed as text, unlike the numeric frame size.
gametest::GameOptions bigFrameUnderBanner() {
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.bannerHeight = "90";
    return options;
}

// Looks at direct children only, so an emitter nested deeper is not counted. Callers compare two
// readings, which keeps emitters that were already there out of the result.
int particlesIn(const eng::Node* parent) {
    int count = 0;
    for (eng::Node* child : parent->getChildren()) {
        count += dynamic_cast<eng::ParticleSystem*>(child) != nullptr ? 1 : 0;
    }
    return count;
}

struct LaundryGatheringTest : ::testing::Test {
    gametest::GameHost host{bigFrameUnderBanner()};
    Cloth_Washing* view = nullptr;
    // Host time just after the layer is shown, before the wait for step 1. The hint bursts are
    // timed from here, so the length of that wait does not shift them.
    double shownAt = 0;

    void SetUp() override {
        host.launch();
        LEVELNO = 5;
        view = host.showLayer<Cloth_Washing>();
        ASSERT_NE(view, nullptr);
        shownAt = host.now();
        // A fatal failure here keeps the test body from running, so each test can rely on a valid
        // view at step 1.
        ASSERT_TRUE(host.runUntil([this] { return view->step == 1; }, 10));
    }
    eng::Vec2 screenOf(const eng::Node* node) const { return host.centreOnScreen(node); }
    eng::Vec2 screenOf(eng::Vec2 roomPoint) const { return view->convertToWorldSpace(roomPoint); }
    /// Presses on cloth k and moves towards `to` in three moves, leaving the finger down.
    void drag(size_t k, eng::Vec2 to) {
        // Read before the press, because the cloth moves with the finger. The three moves then end
        // at one third, two thirds and exactly at the target, with a frame after each.
        const eng::Vec2 from = screenOf(view->floorCloths[k]);
        host.press(from);
        for (int i = 1; i <= 3; ++i) {
            host.move(from + (to - from) * (static_cast<float>(i) / 3.0f));
            host.frames(1);
        }
    }
};

TEST_F(LaundryGatheringTest, TheTenthClothInAnyOrderBringsTheStainsIn) {
    const eng::Vec2 basket = screenOf(view->topBasket);
    // Cloth indices start at 1, so the unsigned counter stops at 0 without wrapping. Cloth 1 is
    // the tenth drop here and the one expected to reach state 3.
    for (size_t k = 10; k >= 1; --k) {
        drag(k, basket);
        // Checked while the finger is still down: the drop is taken during the move, not at the
        // release.
        EXPECT_EQ(view->floorClothState[k], k == 1 ? 3 : 2) << "cloth " << k;
        EXPECT_EQ(view->step, k == 1 ? 2 : 1) << "the tenth drop completes the phase in its own move";
        host.release(basket);
        host.frames(1);
    }
    EXPECT_FALSE(view->hintHand->isVisible());

    host.advance(2.6f);
    EXPECT_FALSE(view->background->isVisible());
    EXPECT_TRUE(view->stainBackground->isVisible());
    EXPECT_GT(view->basket->getPosition().x, 1300) << "the full basket has left to the right";
    // The waits add up to 5.2 s with step still 2. The next 0.12 s must bring step 3, which pins
    // the change to that short window.
    host.advance(2.6f);
    EXPECT_EQ(view->step, 2);
    host.advance(0.12f);
    EXPECT_EQ(view->step, 3);
    EXPECT_NEAR(view->liquidThumb->getPosition().x, 924, 0.01f);
    EXPECT_NEAR(view->stainCloths[1]->getPosition().x, 512, 0.01f);
    EXPECT_TRUE(view->stainRings[1]->isVisible());
    EXPECT_TRUE(view->hintHand->isVisible()) << "the stain phase's first hint";
}

TEST_F(LaundryGatheringTest, AClothLetGoBesideTheBasketFliesHomeAndPulsesAgain) {
    const eng::Vec2 home = view->floorCloths[4]->getPosition();
    drag(4, screenOf(eng::Vec2{600, 600}));
    EXPECT_EQ(view->floorClothState[4], 1);
    EXPECT_EQ(view->floorCloths[4]->getLocalZOrder(), 5);
    EXPECT_FALSE(view->hintHand->isVisible());
    host.release(screenOf(eng::Vec2{600, 600}));
    host.frames(1);
    EXPECT_EQ(view->floorClothState[4], 0);
    EXPECT_EQ(view->step, 1);

    host.advance(0.55f);
    EXPECT_NEAR(view->floorCloths[4]->getPosition().x, home.x, 0.01f);
    EXPECT_NEAR(view->floorCloths[4]->getPosition().y, home.y, 0.01f);
    // Exactly one action means the flight has ended and the pulse was started once; a leftover
    // flight or a doubled pulse would give 2.
    EXPECT_EQ(view->floorCloths[4]->getNumberOfRunningActions(), 1) << "its pulse again";
    EXPECT_EQ(view->floorCloths[4]->getLocalZOrder(), 0);
    EXPECT_FALSE(view->hintHand->isVisible()) << "a release does not bring the hint back";
}

TEST_F(LaundryGatheringTest, TwoClothesUnderOneFingerGoTogetherAndComeBackToOneHome) {
    // Cloth 2 lying on cloth 1: one tap takes both.
    view->floorCloths[2]->setPosition(view->floorCloths[1]->getPosition() + eng::Vec2(10, 0));
    // Read after cloth 2 was shifted, so it lies 10 to the right of cloth 1's own place. Both must
    // land here within 0.01, so cloth 1 returning to its old spot would fail. Their y is equal, so
    // only x is compared.
    const eng::Vec2 laterHome = view->floorCloths[2]->getPosition();
    host.press(screenOf(view->floorCloths[1]));
    EXPECT_EQ(view->floorClothState[1], 1);
    EXPECT_EQ(view->floorClothState[2], 1);
    host.move(screenOf(eng::Vec2{400, 500}));
    host.frames(1);
    host.release(screenOf(eng::Vec2{400, 500}));
    host.advance(0.55f);
    for (size_t k : {1u, 2u}) {
        EXPECT_EQ(view->floorClothState[k], 0);
        EXPECT_NEAR(view->floorCloths[k]->getPosition().x, laterHome.x, 0.01f) << "cloth " << k;
    }
}

TEST_F(LaundryGatheringTest, AClothInTheBasketGetsNoMoreHintBurstsAndStaysThere) {
    drag(1, screenOf(view->topBasket));
    host.release(screenOf(view->topBasket));
    ASSERT_EQ(view->floorClothState[1], 2);
    host.advance(1.2f);
    host.tap(screenOf(view->floorCloths[1]));
    EXPECT_EQ(view->floorClothState[1], 2) << "a cloth in the basket cannot be taken again";

    // The first hint bursts fall due 14 s after the set-up: one for each cloth still on the floor.
    ASSERT_TRUE(host.runUntil([this] { return host.now() - shownAt > 13.5; }, 10));
    // Taken just past 13.5 s; the 0.6 s that follow carry the clock over the 14 s mark. Ten
    // clothes less the one in the basket leave 9 new emitters.
    const int before = particlesIn(view);
    host.advance(0.6f);
    EXPECT_EQ(particlesIn(view) - before, 9);
}

}  // namespace
