/*
 * Checks a node that shows part of a lent sprite by percentage, and the actions that animate that
 * percentage. The fixture puts a scene on the director and steps one frame before it creates the
 * timer, so a test begins with the timer already in a running scene. Setter tests read the value
 * back at once, while action tests step the host's clock, where 60 frames make one second.
 * Out-of-range input is expected to be clamped, and NaN to leave the previous value in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/ProgressActions.h"
#include "engine/core/Director.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"

namespace eng = engine;

namespace {

class ProgressTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        host.director().runWithScene(scene);
        host.frames(1);
        sprite = eng::Sprite::create("bar_fill.png");
        timer = eng::ProgressTimer::create(sprite);
        scene->addChild(timer);
    }

    eng::testing::HeadlessHost host;
    eng::Scene* scene = nullptr;
    eng::Sprite* sprite = nullptr;
    eng::ProgressTimer* timer = nullptr;
};

}  // namespace

TEST_F(ProgressTimerTest, DefaultsAndTheSpritesSize) {
    EXPECT_EQ(timer->kind(), eng::NodeKind::ProgressTimer);
    EXPECT_EQ(timer->getType(), eng::ProgressTimer::Type::Radial);
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->getMidpoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(timer->getSprite(), sprite);
    EXPECT_EQ(timer->getContentSize(), sprite->getContentSize());
    EXPECT_EQ(timer->pictureName(), "bar_fill.png");
    EXPECT_EQ(timer->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // The sprite was not added to the scene, so the one hit is the timer itself, which answers
    // with its sprite's picture name.
    EXPECT_EQ(host.findByPicture("bar_fill.png").size(), 1u);
    // The sprite is lent, not a child.
    EXPECT_EQ(timer->getChildrenCount(), 0u);
    EXPECT_NE(eng::ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndNaNRefused) {
    struct Case {
        float set;
        float expected;
    };
    // Infinity can still be ordered, so it clamps like a large number. The last row leaves 37.25
    // behind for the NaN check after the loop.
    const Case cases[] = {{50, 50}, {-3, 0}, {100.5f, 100}, {1e30f, 100}, {-INFINITY, 0}, {37.25f, 37.25f}};
    for (const Case& c : cases) {
        timer->setPercentage(c.set);
        EXPECT_EQ(timer->getPercentage(), c.expected) << c.set;
    }
    timer->setPercentage(NAN);
    EXPECT_EQ(timer->getPercentage(), 37.25f);
    EXPECT_TRUE(host.logContains("NaN"));
    // Adding past 100 lands exactly on 100, as a bar filled in steps relies on.
    timer->setPercentage(99);
    // 99 + 1.39 is 100.39, which the clamp brings back to 100.
    timer->setPercentage(timer->getPercentage() + 1.39f);
    EXPECT_EQ(timer->getPercentage(), 100);
}

TEST_F(ProgressTimerTest, MidpointAndRateClampedToTheUnitSquare) {
    timer->setMidpoint({1.5f, -0.5f});
    EXPECT_EQ(timer->getMidpoint(), eng::Vec2(1, 0));
    timer->setBarChangeRate({2, -1});
    EXPECT_EQ(timer->getBarChangeRate(), eng::Vec2(1, 0));
    // One NaN coordinate refuses the whole point: the valid y of 0.5 is not taken over either.
    timer->setMidpoint({NAN, 0.5f});
    EXPECT_EQ(timer->getMidpoint(), eng::Vec2(1, 0));
    timer->setReverseDirection(true);
    EXPECT_TRUE(timer->isReverseDirection());
}

TEST_F(ProgressTimerTest, BarShowsThePartThatGrowsFromTheMidpoint) {
    timer->setType(eng::ProgressTimer::Type::Bar);
    struct Case {
        eng::Vec2 midpoint;
        eng::Vec2 rate;
        float percent;
        eng::Rect shown;
    };
    // The rate picks the axes that grow; an axis with rate 0 stays at full size. The origin is the
    // midpoint times the hidden share: at 25 percent from midpoint x 1, the width is 0.25 and x is
    // 1 * (1 - 0.25) = 0.75.
    const Case cases[] = {
        {{0, 1}, {1, 0}, 30, {0, 0, 0.3f, 1}},          // left to right
        {{0.5f, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},       // upward over the full width
        {{1, 0}, {0, 1}, 100, {0, 0, 1, 1}},            // full
        {{1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},     // right to left
        {{0.5f, 0.5f}, {1, 1}, 0, {0.5f, 0.5f, 0, 0}},  // empty, at the centre
    };
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        const eng::Rect shown = timer->getBarVisibleRect();
        EXPECT_NEAR(shown.origin.x, c.shown.origin.x, 1e-6);
        EXPECT_NEAR(shown.origin.y, c.shown.origin.y, 1e-6);
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-6);
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-6);
    }
    // A quarter of 360 degrees. The type is still Bar here, so the sweep follows the percentage
    // alone.
    timer->setPercentage(25);
    EXPECT_FLOAT_EQ(timer->getRadialSweepDegrees(), 90);
}

TEST_F(ProgressTimerTest, ProgressToStartsWhereTheTimerIsAndEndsExactly) {
    timer->setPercentage(60);
    timer->runAction(eng::ProgressTo::create(1.0f, 0));
    host.frames(30);
    // Going from 60 to 0 in 60 frames moves 1 percent a frame, so the tolerance allows for being
    // one frame off.
    EXPECT_NEAR(timer->getPercentage(), 30, 1.5);
    host.frames(30);
    EXPECT_EQ(timer->getPercentage(), 0) << "exactly 0, not a hair above";
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);

    // Started later, it starts from the value at its start, not at its creation.
    eng::ProgressTo* toFull = eng::ProgressTo::create(0.5f, 100);
    toFull->retain();
    timer->setPercentage(20);
    timer->runAction(toFull);
    // From 20, one of 30 frames adds 80 / 30, giving about 22.7. Starting from the 0 held at
    // creation would give about 3.3 and fail the lower bound.
    host.frames(1);
    EXPECT_GT(timer->getPercentage(), 20);
    EXPECT_LT(timer->getPercentage(), 30);
    host.advance(1);
    EXPECT_EQ(timer->getPercentage(), 100);
    toFull->release();
}

TEST_F(ProgressTimerTest, ProgressFromToSetsTheStartAndEndsOnTheTarget) {
    timer->setPercentage(5);
    timer->runAction(eng::ProgressFromTo::create(0.3f, 100, 33.3f));
    // 66.7 percent over 18 frames is about 3.7 a frame, so the value is near 96.3. Starting from
    // the timer's own 5 would fail the lower bound.
    host.frames(1);
    EXPECT_LT(timer->getPercentage(), 100);
    EXPECT_GT(timer->getPercentage(), 90);
    host.advance(0.3f);
    EXPECT_EQ(timer->getPercentage(), 33.3f);

    eng::ProgressFromTo* back = eng::ProgressFromTo::create(0.3f, 100, 33.3f)->reverse();
    EXPECT_EQ(back->getFromPercentage(), 33.3f);
    EXPECT_EQ(back->getToPercentage(), 100);
    eng::ProgressTo* copy = eng::ProgressTo::create(2, 70)->clone();
    EXPECT_EQ(copy->getDuration(), 2);
    EXPECT_EQ(copy->getTargetPercentage(), 70);
}

TEST_F(ProgressTimerTest, ActionsOnOtherNodesAndBadArgumentsDoNothing) {
    eng::Sprite* other = eng::Sprite::create("x.png");
    scene->addChild(other);
    other->runAction(eng::ProgressTo::create(0.1f, 50));
    host.frames(10);
    EXPECT_TRUE(host.logContains("not a progress timer"));

    timer->setPercentage(40);
    timer->runAction(eng::ProgressTo::create(0.1f, NAN));
    host.frames(10);
    EXPECT_EQ(timer->getPercentage(), 40) << "a NaN target holds the timer still";
    timer->runAction(eng::ProgressTo::create(-1, 10));
    host.frames(1);
    EXPECT_EQ(timer->getPercentage(), 10) << "a bad duration becomes 0";
}
