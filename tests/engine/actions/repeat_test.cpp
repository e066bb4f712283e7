// Repeat and RepeatForever: loops inside one frame when the frame's time covers
// several, an unsigned count (-1 is practically forever), a cap on loops per
// step, and the refusal of an endless repeat of something that takes no time.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "action_test_support.h"

namespace {

namespace eng = engine;
using action_test::ProbeAction;
using ActionRepeat = action_test::RunningScene;

// With loops of 0.1 s, a step of 0.35 s completes three and leaves 0.05 s. That rest goes into a
// fourth loop within the same step, which is why there is one more start than stops and the probe
// stands half-way, at 0.5.
TEST_F(ActionRepeat, OneStepCoversSeveralLoopsAndCarriesTheRestIntoTheNext) {
    eng::Node* node = addNode();
    auto* probe = ProbeAction::create(0.1f);
    auto* repeat = eng::Repeat::create(probe, 10);
    node->runAction(repeat);
    step(0.35f);
    EXPECT_EQ(repeat->getCompletedLoops(), 3u);
    EXPECT_EQ(probe->starts, 4);
    EXPECT_EQ(probe->stops, 3);
    // Checked with a tolerance, since the rest is what remains after taking 0.1f off several times
    // in float.
    EXPECT_NEAR(probe->getElapsed(), 0.05f, 1e-5);
    EXPECT_NEAR(probe->lastT, 0.5f, 1e-4);
}

// Three loops of 0.1 s take 0.3 s, which is 18 frames of 1/60 s. After 17 frames the call behind
// the repeat must still be waiting, and frame 18 must both end the last loop and run the call. The
// journal shows each start paired with its own stop, the last loop included.
TEST_F(ActionRepeat, EndsAfterItsCountWithEveryLoopStopped) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    int calls = 0;
    node->runAction(eng::Sequence::create(eng::Repeat::create(ProbeAction::create(0.1f, &journal, "p"), 3),
                                          eng::CallFunc::create([&] { ++calls; })));
    host.frames(17);
    EXPECT_EQ(calls, 0);
    host.frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.start", "p.stop", "p.start", "p.stop", "p.start", "p.stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Each loop takes no time, so nothing is used up between loops and all three run in the first
// frame: 3 loops of 2 calls make 6.
TEST_F(ActionRepeat, RepeatsInstantActionsAllInOneFrame) {
    eng::Node* node = addNode();
    int calls = 0;
    auto* twice =
        eng::Sequence::create(eng::CallFunc::create([&] { ++calls; }), eng::CallFunc::create([&] { ++calls; }));
    node->runAction(eng::Repeat::create(twice, 3));
    host.frames(1);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionRepeat, MinusOneMeansPracticallyForever) {
    // Written the way game code writes it.
    auto* repeat = eng::Repeat::create(eng::DelayTime::create(1), -1);
    // The count is unsigned, so -1 converts to the largest value it can hold.
    EXPECT_EQ(repeat->getTimes(), UINT_MAX);
    eng::Node* node = addNode();
    node->runAction(repeat);
    // 100 s of one-second loops must count exactly 100. A rounding loss that built up over the
    // frames would show here as a missing loop.
    host.advance(100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(repeat->getCompletedLoops(), 100u);
}

// A count of zero is accepted and gives a real action, unlike a null inner action. It leaves the
// node in the first frame without running its inner action once.
TEST_F(ActionRepeat, ZeroTimesRunsNothingAndEnds) {
    eng::Node* node = addNode();
    int calls = 0;
    node->runAction(eng::Repeat::create(eng::CallFunc::create([&] { ++calls; }), 0));
    host.frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// No loop uses up time, so only the cap ends a step. Each of the two frames runs kMaxLoopsPerStep
// loops, and the action stays on the node because its count is far from reached.
TEST_F(ActionRepeat, AZeroLengthActionWithAHugeCountDoesNotHangAFrame) {
    eng::Node* node = addNode();
    unsigned calls = 0;
    node->runAction(eng::Repeat::create(eng::CallFunc::create([&] { ++calls; }), UINT_MAX));
    host.frames(2);
    EXPECT_EQ(calls, 2 * eng::Repeat::kMaxLoopsPerStep);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionRepeat, RefusesANullAction) {
    EXPECT_EQ(eng::Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(eng::RepeatForever::create(nullptr), nullptr);
    // Both classes log the same text, so the two refusals together make two lines.
    EXPECT_EQ(logLinesWith("null action cannot be repeated"), 2u);
}

// The call sits at the end of a 0.25 s loop, 15 frames long, and so fires in frames 15, 30, 45 and
// 60. Four loops of one unit each also put the node at x = 4, which shows that every loop moves on
// from where the last one ended.
TEST_F(ActionRepeat, ForeverLoopsOnWholeFramesAndNeverEnds) {
    eng::Node* node = addNode();
    std::vector<int> firedIn;
    // Declared outside the loop because the callback holds a reference to it and reads the number
    // of the frame being run.
    int frame = 0;
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(0.25f, {1, 0}), eng::CallFunc::create([&] { firedIn.push_back(frame); }))));
    for (frame = 1; frame <= 60; ++frame) {
        host.frames(1);
    }
    EXPECT_EQ(firedIn, (std::vector<int>{15, 30, 45, 60}));
    EXPECT_NEAR(node->getPositionX(), 4, 1e-4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// The step of 0.25 s ends two loops and leaves the third 0.05 s in. Stopping the outer action has
// to reach that third loop, which gives the last "p.stop" in the journal; the count of completed
// loops stays a matter of whole loops only.
TEST_F(ActionRepeat, ForeverStopsItsRunningLoopWhenStopped) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    auto* forever = eng::RepeatForever::create(ProbeAction::create(0.1f, &journal, "p"));
    node->runAction(forever);
    step(0.25f);
    EXPECT_EQ(forever->getCompletedLoops(), 2u);
    node->stopAction(forever);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.start", "p.stop", "p.start", "p.stop", "p.start", "p.stop"}));
}

// An endless repeat of something that takes no time would never let a frame end.
struct ZeroLengthCase {
    const char* name;
    // A function, not a finished action: the table is built when the tests are registered, before
    // any scene exists, so the action is made inside the test body.
    std::function<eng::ActionInterval*()> make;
};
class ActionRepeatForeverRefusal : public action_test::RunningScene,
                                   public ::testing::WithParamInterface<ZeroLengthCase> {};

// Refusal means a null result and exactly one log line, so a game that passes the result straight
// on to runAction() must also come through the next frames with nothing running.
TEST_P(ActionRepeatForeverRefusal, RefusesWithOneLogLine) {
    eng::RepeatForever* forever = eng::RepeatForever::create(GetParam().make());
    EXPECT_EQ(forever, nullptr);
    EXPECT_EQ(logLinesWith("RepeatForever: an action that takes no time"), 1u);
    // What the game does with the result: running null is ignored with a log line.
    eng::Node* node = addNode();
    node->runAction(forever);
    host.frames(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The rows reach a duration of zero in different ways: two intervals given no time, a sequence
// holding only instant actions, and a spawn with no members.
INSTANTIATE_TEST_SUITE_P(
    ZeroLength, ActionRepeatForeverRefusal,
    ::testing::Values(
        ZeroLengthCase{"ZeroDelay", [] { return eng::DelayTime::create(0); }},
        ZeroLengthCase{"ZeroMove",
                       [] {
                           // This move would change the position, yet it is refused all the same:
                           // what counts is the time it takes, not what it does.
                           return eng::MoveBy::create(0, {1, 1});
                       }},
        ZeroLengthCase{"InstantsOnly",
                       [] { return eng::Sequence::create(eng::CallFunc::create([] {}), eng::Show::create()); }},
        ZeroLengthCase{"EmptySpawn", [] { return eng::Spawn::create(std::vector<eng::FiniteTimeAction*>{}); }}),
    [](const ::testing::TestParamInfo<ZeroLengthCase>& row) { return std::string(row.param.name); });

// Four loops of 0.1 s move the node to x = 4 by 0.4 s, the reverse brings it back to 0 by 0.8 s,
// and the clone takes it to 4 again by 1.2 s. A reverse or clone that lost the count of 4 would
// miss these positions.
TEST_F(ActionRepeat, ReverseAndCloneRepeatAsOften) {
    auto* repeat = eng::Repeat::create(eng::MoveBy::create(0.1f, {1, 0}), 4);
    eng::Node* node = addNode();
    node->runAction(eng::Sequence::create(repeat, repeat->reverse(), repeat->clone()));
    step(0.8f);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
    step(0.4f);
    EXPECT_NEAR(node->getPositionX(), 4, 1e-4);
}

}  // namespace
