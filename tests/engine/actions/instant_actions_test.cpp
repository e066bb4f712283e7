// Instant actions: each does its one thing in the frame it is reached, flips
// only sprites, and RemoveSelf takes the node out (ending its actions when it
// cleans up, keeping them when it does not).
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "action_test_support.h"

namespace {

namespace eng = engine;
using action_test::ProbeAction;
using ActionInstant = action_test::RunningScene;

// prepare puts the sprite in a state the action has to change, where a new sprite would pass
// anyway: Show starts from a hidden sprite. make is a function so that the action is created
// inside the running test, not while the table is built.
struct InstantCase {
    const char* name;
    std::function<void(eng::Sprite*)> prepare;
    std::function<eng::FiniteTimeAction*()> make;
    std::function<void(eng::Sprite*)> check;
};
class ActionInstantEffect : public action_test::RunningScene, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(ActionInstantEffect, HappensInTheFirstFrame) {
    const InstantCase& c = GetParam();
    eng::Sprite* sprite = addSprite();
    c.prepare(sprite);
    sprite->runAction(c.make());
    host.frames(1);
    c.check(sprite);
    // Zero after a single frame means the action was also dropped in the frame that ran it.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

// The last argument uses each name unchanged as the test's name, so a new row needs a unique name
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ActionInstantEffect,
    ::testing::Values(InstantCase{"Show", [](eng::Sprite* s) { s->setVisible(false); },
                                  [] { return eng::Show::create(); },
                                  [](eng::Sprite* s) { EXPECT_TRUE(s->isVisible()); }},
                      InstantCase{"Hide", [](eng::Sprite*) {}, [] { return eng::Hide::create(); },
                                  [](eng::Sprite* s) { EXPECT_FALSE(s->isVisible()); }},
                      InstantCase{"ToggleTwice", [](eng::Sprite*) {},
                                  [] {
                                      // Both toggles have to fit in one frame: visible, hidden,
                                      // visible. A sequence that spent a frame on each would leave
                                      // the sprite hidden and an action still running.
                                      return eng::Sequence::create(eng::ToggleVisibility::create(),
                                                                   eng::ToggleVisibility::create());
                                  },
                                  [](eng::Sprite* s) { EXPECT_TRUE(s->isVisible()); }},
                      InstantCase{"ShowReversed", [](eng::Sprite*) {}, [] { return eng::Show::create()->reverse(); },
                                  [](eng::Sprite* s) { EXPECT_FALSE(s->isVisible()); }},
                      InstantCase{"Place", [](eng::Sprite*) {},
                                  [] {
                                      return eng::Place::create({12.5f, -3});
                                  },
                                  [](eng::Sprite* s) { EXPECT_EQ(s->getPosition(), eng::Vec2(12.5f, -3)); }},
                      InstantCase{"FlipX", [](eng::Sprite*) {}, [] { return eng::FlipX::create(true); },
                                  [](eng::Sprite* s) {
                                      EXPECT_TRUE(s->isFlippedX());
                                      EXPECT_FALSE(s->isFlippedY());
                                  }},
                      InstantCase{"FlipYReversed", [](eng::Sprite* s) { s->setFlippedY(true); },
                                  [] { return eng::FlipY::create(true)->reverse(); },
                                  [](eng::Sprite* s) { EXPECT_FALSE(s->isFlippedY()); }}),
    [](const ::testing::TestParamInfo<InstantCase>& row) { return std::string(row.param.name); });

TEST_F(ActionInstant, FlipOnANodeThatIsNotASpriteDoesNothing) {
    eng::Node* node = addNode();
    node->runAction(eng::Sequence::create(eng::FlipX::create(true), eng::FlipY::create(true)));
    host.frames(1);
    // Zero shows that the sequence got past both flips instead of stalling on a target it cannot
    // flip.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionInstant, PlaceRefusesANonFinitePointAndHasNoReverse) {
    eng::Node* node = addNode({4, 4});
    node->runAction(eng::Place::create({std::numeric_limits<float>::quiet_NaN(), 0}));
    host.frames(1);
    // A NaN compares unequal to everything, itself included, so a NaN that reached the node would
    // fail here.
    EXPECT_EQ(node->getPosition(), eng::Vec2(4, 4));
    EXPECT_EQ(logLinesWith("Place: position"), 1u);
    (void)eng::Place::create({1, 1})->reverse();
    EXPECT_EQ(logLinesWith("Place: placing has no reverse"), 1u);
}

TEST_F(ActionInstant, CallFuncNGetsItsNodeAndAnEmptyFunctionIsHarmless) {
    eng::Node* node = addNode();
    eng::Node* seen = nullptr;
    node->runAction(eng::Sequence::create(eng::CallFuncN::create([&](eng::Node* n) { seen = n; }),
                                          eng::CallFunc::create(nullptr), eng::CallFuncN::create(nullptr)));
    host.frames(1);
    EXPECT_EQ(seen, node);
    // One refusal for each nullptr; the lambda given first adds no line.
    EXPECT_EQ(logLinesWith("an empty function refused"), 2u);
}

TEST_F(ActionInstant, RemoveSelfTakesTheNodeOutAndEndsItsActions) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    bool after = false;
    node->runAction(ProbeAction::create(5, &journal, "other"));
    // The delay takes six frames of 1/60 s, so the removal falls in the last frame run below, when
    // the probe has already started.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::RemoveSelf::create(),
                                          eng::CallFunc::create([&] { after = true; })));
    // Removal gives up the parent's reference. This extra one keeps the node alive for the checks
    // after the frames, and the release at the end balances it.
    node->retain();
    host.frames(6);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Cleaning up stopped the node's other action and the rest of the sequence.
    EXPECT_FALSE(after);
    EXPECT_EQ(journal, (std::vector<std::string>{"other.start", "other.stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

TEST_F(ActionInstant, RemoveSelfWithoutCleanupKeepsTheActionsForWhenTheNodeComesBack) {
    eng::Node* node = addNode();
    node->retain();
    int calls = 0;
    // The removal uses no time, so after one frame the sequence waits in its delay, with the node
    // already out of the scene.
    node->runAction(eng::Sequence::create(eng::RemoveSelf::create(false), eng::DelayTime::create(0.5f),
                                          eng::CallFunc::create([&] { ++calls; })));
    host.frames(1);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Sixty frames are 1 s, twice the delay, yet nothing is called: time stands still for the
    // actions of a node outside the scene.
    host.frames(60);
    EXPECT_EQ(calls, 0);
    scene->addChild(node);
    // The scene holds the node again, so the reference taken above can go. Before addChild it
    // could have been the last one.
    node->release();
    host.frames(30);
    EXPECT_EQ(calls, 1);
}

}  // namespace
