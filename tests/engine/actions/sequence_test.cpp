// Sequences and spawns: time handed on across boundaries inside one frame,
// instant actions in the frame they are reached, timings on whole frames, and
// every sub-action stopped exactly once (when passed and when the container
// is stopped).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action_test_support.h"

namespace {

namespace eng = engine;
using action_test::ProbeAction;
using ActionSequence = action_test::RunningScene;
using ActionSpawn = action_test::RunningScene;

// Each container names the part inside it that its step goes on to; the
// action manager asks the memory for that chain ahead of the step.
TEST_F(ActionSequence, EachContainerNamesThePartItsStepGoesOnTo) {
    // The tree is built from the inside out: an endless loop over a sequence of a spawn (1 s), two
    // fades (2 s) and a call, so one round takes 3 s.
    auto* move = eng::MoveBy::create(1, {1, 0});
    auto* ease = eng::EaseSineIn::create(move);
    auto* probe = ProbeAction::create(1);
    auto* spawn = eng::Spawn::create(ease, probe);
    auto* fade = eng::FadeTo::create(1, 9);
    auto* repeat = eng::Repeat::create(fade, 2);
    auto* call = eng::CallFunc::create([] {});
    auto* sequence = eng::Sequence::create(spawn, repeat, call);
    auto* tree = eng::RepeatForever::create(sequence);
    // Walks from the root by getSteppedPart() until it gives null, which is what the innermost
    // action returns.
    const auto chain = [tree] {
        std::vector<const eng::Action*> parts;
        for (const eng::Action* part = tree; part != nullptr; part = part->getSteppedPart()) {
            parts.push_back(part);
        }
        return parts;
    };
    using Chain = std::vector<const eng::Action*>;
    // Before anything has started, the chain already leads to the first leaf. Of the spawn's
    // members it follows only the ease; the probe is not in the chain although the spawn runs it
    // too.
    EXPECT_EQ(chain(), (Chain{tree, sequence, spawn, ease, move}));

    addNode()->runAction(tree);
    step(0.5f);
    EXPECT_EQ(chain(), (Chain{tree, sequence, spawn, ease, move}));
    // Now at 1.5 s: the spawn ended at 1 s and the first fade is half-way, so the sequence must
    // name the repeat.
    step(1.0f);
    EXPECT_EQ(chain(), (Chain{tree, sequence, repeat, fade}));
    // The second fade ends at 3 s; the call runs in that frame and the loop
    // starts again with the spawn.
    step(1.5f);
    EXPECT_EQ(chain(), (Chain{tree, sequence, spawn, ease, move}));
    // A container with nothing in it has no part to name, so the walk ends there.
    EXPECT_EQ(eng::Sequence::create(std::vector<eng::FiniteTimeAction*>{})->getSteppedPart(), nullptr);
}

// The four moves take exactly the 1 s of the step. Each must reach its end value before the next
// one starts from it, giving 4 * 10 = 40, and the call behind them still belongs to the same step
// even though no time is left for it.
TEST_F(ActionSequence, OneLongStepFinishesEveryActionItCovers) {
    eng::Node* node = addNode();
    int calls = 0;
    node->runAction(eng::Sequence::create(eng::MoveBy::create(0.25f, {10, 0}), eng::MoveBy::create(0.25f, {10, 0}),
                                          eng::MoveBy::create(0.25f, {10, 0}), eng::MoveBy::create(0.25f, {10, 0}),
                                          eng::CallFunc::create([&] { ++calls; }), nullptr));
    step(1.0f);
    EXPECT_EQ(node->getPosition(), eng::Vec2(40, 0));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The first move uses 0.1 s of the 0.15 s and lands on its end. The remaining 0.05 s is half of
// the second move, so y is 50. Without the hand-over y would still be 0 after this step.
TEST_F(ActionSequence, LeftoverTimeCarriesIntoTheNextAction) {
    eng::Node* node = addNode();
    node->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, {100, 0}), eng::MoveBy::create(0.1f, {0, 100})));
    step(0.15f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
}

// A delay of d seconds then a call fires in frame round(d * 60), not one later.
struct DelayCase {
    float delay;
    // Counted from 1, the first frame after the action was run.
    int frame;
};
class ActionDelayFrames : public action_test::RunningScene, public ::testing::WithParamInterface<DelayCase> {};

// Runs five frames beyond the due one, so that a late call reports the frame it really fired in.
// If the call does not come at all, firedIn keeps its 0, which no row expects.
TEST_P(ActionDelayFrames, CallbackFiresInTheFrameItsTimeIsDue) {
    const DelayCase c = GetParam();
    eng::Node* node = addNode();
    int firedIn = 0;
    int frame = 0;
    node->runAction(
        eng::Sequence::create(eng::DelayTime::create(c.delay), eng::CallFunc::create([&] { firedIn = frame; })));
    while (frame < c.frame + 5) {
        // Raised before the frame is run, because the callback reads it during that frame.
        ++frame;
        host.frames(1);
    }
    EXPECT_EQ(firedIn, c.frame);
}

// A third of a second and a tenth have no exact float value, and 7.5 s adds up 450 frame times, so
// these rows show whether rounding pushes the call into the next frame. The zero delay is the one
// row outside the formula: it fires in frame 1, the first frame there is.
INSTANTIATE_TEST_SUITE_P(Delays, ActionDelayFrames,
                         ::testing::Values(DelayCase{0.5f, 30}, DelayCase{0.1f, 6}, DelayCase{0.25f, 15},
                                           DelayCase{1.0f, 60}, DelayCase{2.0f, 120}, DelayCase{0.0f, 1},
                                           DelayCase{1.0f / 3, 20}, DelayCase{7.5f, 450}));

// A strict comparison would find about 0.000002 s still missing after frame 30 and put the call
// into frame 31.
TEST_F(ActionSequence, FramesAHairShortOfTheirTimeStillFireOnTheDueFrame) {
    // 30 frames of 0.0166666 s add up to 0.499998 s: within the tolerance of 0.5.
    eng::Node* node = addNode();
    int firedIn = 0;
    int frame = 0;
    node->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([&] { firedIn = frame; })));
    for (frame = 1; frame <= 35; ++frame) {
        step(0.0166666f);
    }
    EXPECT_EQ(firedIn, 30);
}

// The delays end at 0.5, 1.0 and 1.2 s, so the calls belong in frames 30, 60 and 72. Each delay
// starts with what the one before left over; if that rest were dropped or rounded at a boundary,
// the later calls would drift. Running on to frame 100 also shows that no call comes twice.
TEST_F(ActionSequence, ChainedDelaysKeepLandingOnWholeFrames) {
    eng::Node* node = addNode();
    std::vector<int> firedIn;
    int frame = 0;
    auto mark = [&] { firedIn.push_back(frame); };
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create(mark),
                                          eng::DelayTime::create(0.5f), eng::CallFunc::create(mark),
                                          eng::DelayTime::create(0.2f), eng::CallFunc::create(mark)));
    for (frame = 1; frame <= 100; ++frame) {
        host.frames(1);
    }
    EXPECT_EQ(firedIn, (std::vector<int>{30, 60, 72}));
}

// An instant action uses none of the step's time, so the sequence goes through all four in the
// first frame, in their order, and is then finished.
TEST_F(ActionSequence, InstantActionsRunInTheFrameTheyAreReached) {
    eng::Node* node = addNode();
    std::vector<std::string> calls;
    node->runAction(eng::Sequence::create(eng::CallFunc::create([&] { calls.push_back("a"); }),
                                          eng::CallFunc::create([&] { calls.push_back("b"); }), eng::Hide::create(),
                                          eng::Place::create({5, 6})));
    host.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), eng::Vec2(5, 6));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// At 0.25 s the first probe (0.2 s) is over and the second is 0.05 s in. Passing the first stops
// it at once, while the second is stopped only by the stop of the whole sequence. The third was
// not reached, so it gets neither a start nor a stop.
TEST_F(ActionSequence, StopsEachActionWhenMovingPastItAndTheCurrentOneWhenStopped) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    auto* first = ProbeAction::create(0.2f, &journal, "a");
    auto* second = ProbeAction::create(0.2f, &journal, "b");
    auto* third = ProbeAction::create(0.2f, &journal, "c");
    // Read after the sequence has been stopped and released.
    const eng::RefPtr<ProbeAction> keepThird = third;
    node->runAction(eng::Sequence::create(first, second, third));
    step(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.stop", "b.start"}));
    // The last update before the stop must be exactly 1, so that an action which is overrun by a
    // long step still reaches its end state.
    EXPECT_EQ(first->lastT, 1.0f);
    node->stopAllActions();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.stop", "b.start", "b.stop"}));
    EXPECT_EQ(third->starts, 0);
    EXPECT_EQ(third->stops, 0);
}

// The first action counts as started as soon as the sequence runs on a node, before any time has
// passed. Stopping at that point therefore has to stop it, while the second one stays untouched.
TEST_F(ActionSequence, StoppedBeforeItsFirstStepStopsItsFirstAction) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    eng::Action* sequence = node->runAction(
        eng::Sequence::create(ProbeAction::create(1, &journal, "a"), ProbeAction::create(1, &journal, "b")));
    node->stopAction(sequence);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.stop"}));
}

// The sequence ends by itself in frame 12 (0.1 + 0 + 0.1 s); the other frames leave room for a
// second stop to show up. The delay of zero in the middle checks that a part without duration is
// passed without disturbing the order of stops around it.
TEST_F(ActionSequence, AFinishedSequenceStopsEveryActionExactlyOnce) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    node->runAction(eng::Sequence::create(ProbeAction::create(0.1f, &journal, "a"), eng::DelayTime::create(0),
                                          ProbeAction::create(0.1f, &journal, "b")));
    host.frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.stop", "b.start", "b.stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The inner sequence uses 0.1 s and must hand 0.4 s back to the outer one, which gives it to the
// next sequence and then reaches the last call. A level that kept its rest would leave y at 0 or
// the second call undone after this single step.
TEST_F(ActionSequence, NestedSequencesHandTimeOnAtEveryLevel) {
    eng::Node* node = addNode();
    int calls = 0;
    auto* inner = eng::Sequence::create(eng::MoveBy::create(0.1f, {1, 0}), eng::CallFunc::create([&] { ++calls; }));
    node->runAction(eng::Sequence::create(inner, eng::Sequence::create(eng::MoveBy::create(0.1f, {0, 1}), nullptr),
                                          eng::CallFunc::create([&] { ++calls; })));
    step(0.5f);
    EXPECT_EQ(node->getPosition(), eng::Vec2(1, 1));
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionSequence, NullArgumentsAreSkippedAndATrailingNullIsSilent) {
    auto* plain = eng::Sequence::create(eng::DelayTime::create(1), eng::DelayTime::create(2), nullptr);
    EXPECT_EQ(plain->getActionCount(), 2u);
    EXPECT_FLOAT_EQ(plain->getDuration(), 3);
    // Checked before the faulty lists below, because the log lines add up over the whole test.
    EXPECT_EQ(logLinesWith("Sequence"), 0u);

    // Of the three nulls only two are counted: the last one is taken as the end mark of the
    // argument list.
    auto* holes =
        eng::Sequence::create(nullptr, eng::DelayTime::create(1), nullptr, eng::DelayTime::create(1), nullptr);
    EXPECT_EQ(holes->getActionCount(), 2u);
    EXPECT_EQ(logLinesWith("Sequence: 2 null actions skipped"), 1u);

    // A vector knows its own length and needs no end mark, so here a null in last place counts as
    // skipped.
    auto* fromList = eng::Sequence::create(std::vector<eng::FiniteTimeAction*>{eng::DelayTime::create(1), nullptr});
    EXPECT_EQ(fromList->getActionCount(), 1u);
    EXPECT_EQ(logLinesWith("Sequence: 1 null actions skipped"), 1u);
}

// An empty list gives a usable action and a log line, not null, so the caller can run the result
// without a check. It leaves the node in the first frame.
TEST_F(ActionSequence, AnEmptySequenceEndsAtOnce) {
    eng::Node* node = addNode();
    node->runAction(eng::Sequence::create(std::vector<eng::FiniteTimeAction*>{}));
    EXPECT_EQ(logLinesWith("Sequence: no actions"), 1u);
    host.frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Both the order and each move are turned round: the reverse first goes down 20 in 0.2 s, then
// left 10 in 0.1 s. That is why its first part has the duration of the original's second part.
TEST_F(ActionSequence, ReverseRunsTheReversedActionsBackwards) {
    eng::Node* node = addNode({50, 50});
    auto* there = eng::Sequence::create(eng::MoveBy::create(0.1f, {10, 0}), eng::MoveBy::create(0.2f, {0, 20}));
    auto* back = there->reverse();
    ASSERT_EQ(back->getActionCount(), 2u);
    EXPECT_FLOAT_EQ(back->getActionAt(0)->getDuration(), 0.2f);
    node->runAction(eng::Sequence::create(there, back));
    step(0.35f);
    // Forward (0.3 s), then 0.05 s into the reversed 0.2 s climb.
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    // At 0.3 s the node is at (60, 70). A quarter of the 0.2 s descent takes off 5, which gives
    // 65.
    EXPECT_NEAR(node->getPositionY(), 65, 1e-3);
    host.frames(30);
    EXPECT_EQ(node->getPosition(), eng::Vec2(50, 50));
}

// The clone is made after the original has been run on the first node, and must not take over that
// node as its start. The relative move takes the second node from 100 to 105; the absolute one
// then brings both nodes to the same point.
TEST_F(ActionSequence, AClonePlaysFromItsOwnNodesStart) {
    eng::Node* a = addNode({0, 0});
    eng::Node* b = addNode({100, 100});
    auto* moves = eng::Sequence::create(eng::MoveBy::create(0.1f, {5, 0}), eng::MoveTo::create(0.1f, {7, 7}));
    a->runAction(moves);
    b->runAction(moves->clone());
    step(0.1f);
    EXPECT_EQ(b->getPosition(), eng::Vec2(105, 100));
    step(0.1f);
    EXPECT_EQ(a->getPosition(), eng::Vec2(7, 7));
    EXPECT_EQ(b->getPosition(), eng::Vec2(7, 7));
}

// After 0.15 s the short member has been stopped at its own end, not held until the spawn ends,
// and x is at three quarters of 20. The second step of 0.1 s gives the spawn its last 0.05 s and
// hands the other 0.05 s to the move in y, half of its 0.1 s.
TEST_F(ActionSpawn, RunsTogetherAndEndsWithTheLongestHandingOnItsLeftover) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    int calls = 0;
    auto* spawn = eng::Spawn::create(eng::MoveBy::create(0.2f, {20, 0}), ProbeAction::create(0.1f, &journal, "short"),
                                     eng::CallFunc::create([&] { ++calls; }), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.2f);
    node->runAction(eng::Sequence::create(spawn, eng::MoveBy::create(0.1f, {0, 10})));
    step(0.15f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"short.start", "short.stop"}));
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    step(0.1f);
    EXPECT_EQ(node->getPositionX(), 20);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-3);
}

// isDone() of every container, frame by frame and over a second run of the same
// action: the action manager and the containers around it read it to move on.
struct DoneCase {
    const char* name;
    // Called inside the test, since the table itself is set up before any scene exists.
    std::function<eng::FiniteTimeAction*()> make;
    // The first frame of 0.05 s after which the action is done (0: as soon as
    // it starts); -1 for never.
    int doneFrame;
};
class ActionDoneFlag : public action_test::RunningScene, public ::testing::WithParamInterface<DoneCase> {};

// Two runs of one object show that a new start clears the done state of the last run. Frame 0
// looks at the flag right after runAction(), before any step. The ten frames cover 0.5 s, longer
// than any finite row, so the flag must also stay set after the end.
TEST_P(ActionDoneFlag, IsDoneExactlyFromTheFrameItsTimeEndsInEveryRun) {
    const DoneCase& c = GetParam();
    eng::Node* node = addNode();
    // Holds the action through both runs; the node lets go of it at the end of the first.
    const eng::RefPtr<eng::FiniteTimeAction> action = c.make();
    ASSERT_NE(action.get(), nullptr);
    constexpr int kFrames = 10;
    for (int run = 1; run <= 2; ++run) {
        node->runAction(action.get());
        for (int frame = 0; frame <= kFrames; ++frame) {
            if (frame > 0) {
                step(0.05f);
            }
            // A negative doneFrame has to be tested first, as every frame number would be greater
            // than or equal to it.
            const bool done = c.doneFrame >= 0 && frame >= c.doneFrame;
            EXPECT_EQ(action->isDone(), done) << c.name << ", run " << run << ", frame " << frame;
            // The manager lets go of a done action in its step.
            if (frame > 0) {
                EXPECT_EQ(node->getNumberOfRunningActions(), done ? 0u : 1u)
                    << c.name << ", run " << run << ", frame " << frame;
            }
        }
        // Needed for the endless row, which would otherwise still be running on the node when the
        // second run begins.
        node->stopAllActions();
    }
}

// A probe without a journal, for rows that look only at when an action is done.
ProbeAction* probe(float seconds) { return ProbeAction::create(seconds); }

// All finite rows with a duration take 0.3 s, so at 0.05 s a frame they are done in frame 6. The
// two rows with nothing to run are done in frame 0, although the node drops them only in the step
// of frame 1.
INSTANTIATE_TEST_SUITE_P(
    Containers, ActionDoneFlag,
    ::testing::Values(
        DoneCase{"sequence", [] { return eng::Sequence::create(probe(0.1f), probe(0.2f)); }, 6},
        DoneCase{"spawn", [] { return eng::Spawn::create(probe(0.1f), probe(0.3f)); }, 6},
        DoneCase{"repeat", [] { return eng::Repeat::create(probe(0.1f), 3); }, 6},
        DoneCase{"repeat none", [] { return eng::Repeat::create(probe(0.1f), 0); }, 0},
        DoneCase{"empty sequence", [] { return eng::Sequence::create(std::vector<eng::FiniteTimeAction*>{}); }, 0},
        DoneCase{"eased sequence",
                 [] { return eng::EaseSineIn::create(eng::Sequence::create(probe(0.1f), probe(0.2f))); }, 6},
        DoneCase{"nested",
                 [] {
                     // The spawn lasts as long as its longer member, 0.15 s, and three loops of
                     // 0.05 s add another 0.15 s.
                     return eng::Sequence::create(eng::Spawn::create(probe(0.1f), probe(0.15f)),
                                                  eng::Repeat::create(probe(0.05f), 3));
                 },
                 6},
        DoneCase{"forever", [] { return eng::RepeatForever::create(eng::Sequence::create(probe(0.1f), probe(0.1f))); },
                 -1}),
    [](const ::testing::TestParamInfo<DoneCase>& row) {
        // Test names in gtest may hold only letters, digits and underscores, so "repeat none"
        // becomes "repeat_none". The names must also differ from one another.
        std::string name = row.param.name;
        for (char& letter : name) {
            letter = letter == ' ' ? '_' : letter;
        }
        return name;
    });

// Both members start before either is advanced, which gives the two starts in front. The first is
// stopped at 0.1 s, inside the step; the later stop of the spawn must reach only the second and
// not stop the first again.
TEST_F(ActionSpawn, StoppingItStopsTheMembersStillRunning) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    node->runAction(
        eng::Spawn::create(ProbeAction::create(0.1f, &journal, "a"), ProbeAction::create(1, &journal, "b")));
    step(0.2f);
    node->stopAllActions();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.stop", "b.stop"}));
}

// The reversed short move must wait 0.4 - 0.1 = 0.3 s, so that the way back mirrors the way there.
TEST_F(ActionSpawn, ReverseDelaysTheShorterMembersSoAllEndTogether) {
    eng::Node* node = addNode();
    auto* spawn = eng::Spawn::create(eng::MoveBy::create(0.4f, {40, 0}), eng::MoveBy::create(0.1f, {0, 10}));
    node->runAction(eng::Sequence::create(spawn, spawn->reverse()));
    step(0.4f);
    EXPECT_EQ(node->getPosition(), eng::Vec2(40, 10));
    step(0.2f);
    // Half-way back in x; the short climb back waits for the last 0.1 s.
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    // Without that wait the short move would have been over after 0.1 s, and y would already be 0
    // here.
    EXPECT_EQ(node->getPositionY(), 10);
    step(0.2f);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
}

}  // namespace
