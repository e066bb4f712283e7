// The scheduler's rules as the game uses them: one pending call per (target,
// key), repeat counts, delays, self-rescheduling, pausing, and timings that land
// on whole frames of 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/core_test_support.h"

namespace {
namespace eng = engine;
using coretest::CallAction;
using coretest::ProbeNode;

// A running scene with one node on it. Frame numbers in the tests are counted
// from the moment the test schedules (between two frames, as a touch handler
// would), so "fires in frame 90" means 90 frames after that moment.
class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        node = ProbeNode::create(counts);
        scene->addChild(node);
        host.director().runWithScene(scene);
        // One frame has to pass before the tests schedule on the node, so that its scene is
        // running: timers on a node outside a running scene do not count time yet. `base` is read
        // after that frame, which makes the next one frame 1.
        host.frames(1);
        base = frame();
    }
    [[nodiscard]] uint64_t frame() { return host.director().getFrameCount(); }
    // A callback that writes down the frame it runs in, relative to `base`.
    eng::ScheduleCallback recorder(std::vector<uint64_t>& into) {
        // `base` is read when the callback runs, not when the recorder is made, so a test may move
        // it after scheduling. `into` is held by reference and must outlive the frames the test
        // runs.
        return [this, &into](float) { into.push_back(frame() - base); };
    }

    eng::testing::HeadlessHost host;
    coretest::LifeCountsPtr counts = coretest::makeCounts();
    // The fixture borrows both pointers and neither retains nor releases them.
    eng::Scene* scene = nullptr;
    ProbeNode* node = nullptr;
    uint64_t base = 0;
};

// `repeat` counts the calls after the first, so a case with repeat 2 lists three frames. `frames`
// is relative to the moment of scheduling.
struct RepeatCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<uint64_t> frames;
};

TEST_F(SchedulerTest, RepeatCountsDelaysAndIntervalsLandOnWholeFrames) {
    // Seconds times 60 give the frames: a delay of 1 s and an interval of 0.2 s give 60, then
    // steps of 12. A delay of 0.01 s is over within frame 1. Its second call is due at 1.01 s,
    // which is 60.6 frames, and so lands in frame 61.
    const RepeatCase cases[] = {
        {"once after 1.5 s fires in frame 90", 0, 0, 1.5f, {90}},
        {"once after 0 s fires in the next frame", 0, 0, 0, {1}},
        {"repeat 2 is three calls, first at the delay", 0.5f, 2, 1.0f, {60, 90, 120}},
        {"five runs at 1, 1.2, 1.4, 1.6, 1.8 s", 0.2f, 4, 1.0f, {60, 72, 84, 96, 108}},
        {"without a delay the first call waits one interval", 0.1f, 3, 0, {6, 12, 18, 24}},
        {"a short first delay keeps its leftover", 1.0f, 3, 0.01f, {1, 61, 121, 181}},
        {"interval 0 means every frame", 0, 2, 0, {1, 2, 3}},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint64_t> calls;
        // The host keeps running from case to case, so the count starts again here. The longest
        // case ends in frame 181. The rest of the 400 frames would expose a call too many, and
        // leave the key free for the next case.
        base = frame();
        node->schedule(recorder(calls), c.interval, c.repeat, c.delay, "timer");
        host.frames(400);
        EXPECT_EQ(calls, c.frames);
        EXPECT_FALSE(node->isScheduled("timer"));
    }
}

TEST_F(SchedulerTest, RepeatsForeverByDefault) {
    std::vector<uint64_t> calls;
    node->schedule(recorder(calls), 0.5f, "tick");
    // 600 frames are 10 s, or 20 intervals of 30 frames. The last call is due exactly in the last
    // frame, so rounding that built up over the intervals would show as a missing call.
    host.frames(600);
    ASSERT_EQ(calls.size(), 20u);
    EXPECT_EQ(calls.front(), 30u);
    EXPECT_EQ(calls.back(), 600u);
    EXPECT_TRUE(node->isScheduled("tick"));
}

TEST_F(SchedulerTest, SchedulingAPendingKeyReplacesItAndRestartsItsWait) {
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    node->scheduleOnce(recorder(first), 1.0f, "unlock");
    host.frames(30);
    // Replaced in frame 30, the key waits its full 60 frames again and fires in frame 90. Had the
    // old wait been kept, the call would come in frame 60.
    node->scheduleOnce(recorder(second), 1.0f, "unlock");
    host.frames(200);
    EXPECT_TRUE(first.empty()) << "the replaced callback must not run";
    EXPECT_EQ(second, std::vector<uint64_t>{90});
}

TEST_F(SchedulerTest, ReschedulingTakesTheNewIntervalAndRepeatCount) {
    std::vector<uint64_t> calls;
    node->schedule(recorder(calls), 0.5f, eng::Scheduler::kRepeatForever, 0, "pulse");
    host.frames(45);
    ASSERT_EQ(calls, std::vector<uint64_t>{30});
    // From frame 45 the new interval is 15 frames, and repeat 1 means two calls: 60 and 75. The
    // old endless timer would also have fired in frame 60 and then in 90, so the list ending at 75
    // shows that it is gone.
    node->schedule(recorder(calls), 0.25f, 1, 0, "pulse");
    host.frames(300);
    EXPECT_EQ(calls, (std::vector<uint64_t>{30, 60, 75}));
}

TEST_F(SchedulerTest, ACallbackThatSchedulesItselfAgainSurvives) {
    std::vector<uint64_t> calls;
    // Declared before it is assigned because the lambda refers to it by name when it schedules
    // itself again.
    eng::ScheduleCallback again;
    again = [&](float) {
        calls.push_back(frame() - base);
        if (calls.size() < 3) {
            // The key is taken again while its own one-shot call is still running. Clearing up the
            // finished call must not remove this new entry, or the list would stop at 30.
            node->scheduleOnce(again, 0.5f, "retry");
        }
    };
    node->scheduleOnce(again, 0.5f, "retry");
    host.frames(300);
    EXPECT_EQ(calls, (std::vector<uint64_t>{30, 60, 90}));
    EXPECT_FALSE(node->isScheduled("retry"));
}

TEST_F(SchedulerTest, ARepeatingCallbackMayRescheduleItsOwnKey) {
    // The last of three calls schedules the key again as a one-shot: that new
    // entry must outlive the end of the old repeat.
    std::vector<uint64_t> calls;
    node->schedule(
        [&](float) {
            calls.push_back(frame() - base);
            if (calls.size() == 3) {
                // The added 1000 marks calls of the new entry. It is scheduled in frame 90 and
                // waits 60 frames, so it records 1150; a plain 150 would have come from the old
                // repeat.
                node->scheduleOnce([&](float) { calls.push_back(1000 + frame() - base); }, 1.0f, "wave");
            }
        },
        0.5f, 2, 0.5f, "wave");
    host.frames(400);
    EXPECT_EQ(calls, (std::vector<uint64_t>{30, 60, 90, 1150}));
}

TEST_F(SchedulerTest, UnscheduleFromInsideTheCallback) {
    int calls = 0;
    node->schedule(
        [&](float) {
            // Interval 0 calls in each frame, so the third call removes the key in frame 3 and the
            // other 47 frames must stay silent.
            if (++calls == 3) {
                node->unschedule("every frame");
            }
        },
        0, "every frame");
    host.frames(50);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(node->isScheduled("every frame"));
}

TEST_F(SchedulerTest, DelayZeroIsNeverSynchronous) {
    // Between frames: not now, in the next frame.
    int direct = 0;
    node->scheduleOnce([&](float) { ++direct; }, 0, "now");
    EXPECT_EQ(direct, 0);
    host.frames(1);
    EXPECT_EQ(direct, 1);

    // From inside another scheduled callback: the frame after.
    std::vector<uint64_t> calls;
    // Counting restarts here: the outer call comes after 30 frames, and the inner one, with delay
    // 0, in frame 31 rather than again in frame 30.
    base = frame();
    node->scheduleOnce(
        [&](float) {
            calls.push_back(frame() - base);
            node->scheduleOnce(recorder(calls), 0, "inner");
        },
        0.5f, "outer");
    host.frames(60);
    EXPECT_EQ(calls, (std::vector<uint64_t>{30, 31}));
}

TEST_F(SchedulerTest, CallbacksScheduledByAnActionWaitForTheNextFrame) {
    // An action's callback runs in the action step of a frame; what it
    // schedules counts from the next frame, like an action it would start.
    std::vector<uint64_t> calls;
    uint64_t actionFrame = 0;
    node->runAction(CallAction::create([&] {
        // Both waits are measured from the frame the action runs in. If that frame counted towards
        // them, the results would be 0 and 59 instead of 1 and 60.
        actionFrame = frame();
        node->scheduleOnce([&](float) { calls.push_back(frame() - actionFrame); }, 0, "soon");
        node->scheduleOnce([&](float) { calls.push_back(frame() - actionFrame); }, 1.0f, "later");
    }));
    host.frames(100);
    EXPECT_EQ(calls, (std::vector<uint64_t>{1, 60}));
}

TEST_F(SchedulerTest, PerFrameUpdateOnAndOff) {
    node->scheduleUpdate();
    host.frames(10);
    EXPECT_EQ(counts->updates, 10);
    node->unscheduleUpdate();
    host.frames(10);
    EXPECT_EQ(counts->updates, 10);
    node->scheduleUpdate();
    node->scheduleUpdate();  // a second call replaces the first
    // Two registrations side by side would add 10 in these five frames and give 20, not 15.
    host.frames(5);
    EXPECT_EQ(counts->updates, 15);
}

TEST_F(SchedulerTest, PerFrameUpdatesRunByPriorityAndOncePerFrameWhateverIsAddedMeanwhile) {
    eng::Scheduler* scheduler = host.director().getScheduler();
    std::vector<std::string> order;
    // The scheduler gets only the addresses of these integers, as four distinct targets; their
    // values are not used.
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    scheduler->scheduleUpdate(
        &b, [&](float) { order.push_back("b"); }, 5);
    bool added = false;
    scheduler->scheduleUpdate(
        &a,
        [&](float) {
            order.push_back("a");
            // Added in the middle of the list while it runs: waits for the next frame.
            if (!added) {
                added = true;
                scheduler->scheduleUpdate(
                    &c, [&](float) { order.push_back("c"); }, -10);
                scheduler->scheduleUpdate(
                    &d, [&](float) { order.push_back("d"); }, 0);
            }
        },
        0);
    host.frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    order.clear();
    host.frames(1);
    // Lower priorities run first: c at -10, b at 5. Both a and d have 0 and keep the order they
    // were added in.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "d", "b"}));
    // The callbacks refer to locals of this test, while the host belongs to the fixture and
    // outlives them, so the entries are removed before the test returns.
    for (void* target :
         {static_cast<void*>(&a), static_cast<void*>(&b), static_cast<void*>(&c), static_cast<void*>(&d)}) {
        scheduler->unscheduleUpdate(target);
    }
}

TEST_F(SchedulerTest, MemberFunctionKeys) {
    node->scheduleOnce(&ProbeNode::tick, 1.0f);
    host.frames(30);
    node->scheduleOnce(&ProbeNode::tick, 1.0f);   // restarts: one call at 90
    node->scheduleOnce(&ProbeNode::tock, 0.25f);  // another method, another key
    EXPECT_TRUE(node->isScheduled(&ProbeNode::tick));
    host.frames(200);
    // The probe records absolute frame numbers, hence `base` on the expected side. The tock was
    // scheduled in frame 30 and waits 15 frames, which gives 45.
    EXPECT_EQ(node->ticks, std::vector<uint64_t>{base + 90});
    EXPECT_EQ(node->tocks, std::vector<uint64_t>{base + 45});

    node->schedule(&ProbeNode::tick, 0.5f);
    host.frames(60);
    node->unschedule(&ProbeNode::tick);
    host.frames(60);
    // One call is left from the first part, and two come from the 60 frames at a 30-frame
    // interval. The 60 frames after unscheduling add none.
    EXPECT_EQ(node->ticks.size(), 3u);
    EXPECT_FALSE(node->isScheduled(&ProbeNode::tick));
}

TEST(SchedulerStandalone, AKeyIsOneEntryPerTargetAndFreeAgainOnceItEnds) {
    eng::Scheduler scheduler;
    // Each integer serves twice: its address is the target and its value counts the calls. Adding
    // 1, 10 and 100 tells the callbacks apart, so 11 means that both entries of the second target
    // ran once.
    int first = 0;
    int second = 0;
    const std::string key = "blink";
    // The same key on two targets, and two keys on one target: three entries.
    scheduler.schedule(
        &first, key, [&](float) { ++first; }, 0, 0, 0.1f);
    scheduler.schedule(
        &second, key, [&](float) { ++second; }, 0, 0, 0.1f);
    scheduler.schedule(
        &second, "other", [&](float) { second += 10; }, 0, 0, 0.1f);
    EXPECT_EQ(scheduler.timerCount(), 3u);
    scheduler.unschedule(&first, key);
    EXPECT_FALSE(scheduler.isScheduled(&first, key));
    EXPECT_TRUE(scheduler.isScheduled(&second, key));
    // There is no host here, so the test drives the scheduler by hand. The delay of 0.1 s is about
    // six steps, and ten leave some to spare.
    for (int frame = 0; frame < 10; ++frame) {
        scheduler.update(1.0f / 60);
    }
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 11);
    // A one-off call that has run frees its key, which can be scheduled anew.
    EXPECT_EQ(scheduler.timerCount(), 0u);
    EXPECT_FALSE(scheduler.isScheduled(&second, key));
    scheduler.schedule(
        &second, key, [&](float) { second += 100; }, 0, 0, 0.1f);
    EXPECT_TRUE(scheduler.isScheduled(&second, key));
    for (int frame = 0; frame < 10; ++frame) {
        scheduler.update(1.0f / 60);
    }
    EXPECT_EQ(second, 111);
}

TEST_F(SchedulerTest, PausedTargetsDoNotCountTime) {
    std::vector<uint64_t> calls;
    node->scheduleOnce(recorder(calls), 1.0f, "wait");
    node->scheduleUpdate();
    host.frames(30);
    node->pause();
    host.frames(100);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(counts->updates, 30);
    node->resume();
    // Of the 60 frames to wait, 30 passed before the pause and 30 are left. The frame counter ran
    // on through the 100 paused frames, so the call is recorded at 30 + 100 + 30 = 160.
    host.frames(100);
    EXPECT_EQ(calls, std::vector<uint64_t>{160});
}

TEST_F(SchedulerTest, TimersOfANodeOutsideARunningSceneStartWhenItEnters) {
    std::vector<uint64_t> calls;
    eng::Node* later = eng::Node::create();
    // The test holds its own reference while the node has no parent, and gives it back once the
    // scene has it as a child.
    later->retain();
    later->scheduleOnce(recorder(calls), 0.5f, "wait");
    host.frames(100);
    EXPECT_TRUE(calls.empty());
    base = frame();
    scene->addChild(later);
    later->release();
    host.frames(100);
    EXPECT_EQ(calls, std::vector<uint64_t>{30});
}

TEST_F(SchedulerTest, ALongFrameRunsEveryIntervalItCovers) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.1f, "tick");
    // A single step of 1 s covers ten intervals of 0.1 s. The tenth ends right at the end of the
    // step, where a rounding error could lose it.
    host.director().mainLoop(1.0f);
    EXPECT_EQ(calls, 10);
}

TEST_F(SchedulerTest, BadTimesAndTargetsAreRefusedWithOneLogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const size_t before = host.log().size();
    int calls = 0;
    node->scheduleOnce([&](float) { ++calls; }, nan, "nan delay");
    node->scheduleOnce([&](float) { ++calls; }, -3.0f, "negative delay");
    node->schedule([&](float) { ++calls; }, -1.0f, 0, 0, "negative interval");
    EXPECT_EQ(host.log().size(), before + 3);
    host.frames(1);
    EXPECT_EQ(calls, 3) << "bad times fall back to 0: the next frame";

    eng::Scheduler* scheduler = host.director().getScheduler();
    // A null target, a null callback and a null update target are refused with one line each,
    // which makes six with the three above.
    scheduler->schedule(
        nullptr, "k", [&](float) { ++calls; }, 0);
    scheduler->schedule(node, "k", nullptr, 0);
    scheduler->scheduleUpdate(nullptr, [&](float) { ++calls; });
    EXPECT_EQ(host.log().size(), before + 6);
    // Removing an unknown key, or one from a null target, has to be harmless. The count staying at
    // 3 also shows that no refused entry was kept.
    scheduler->unschedule(node, "never scheduled");
    scheduler->unschedule(nullptr, "k");
    host.frames(2);
    EXPECT_EQ(calls, 3);
}

TEST(SchedulerStandalone, PostedTasksRunAtTheStartOfTheNextFrame) {
    eng::testing::HeadlessHost host;
    std::vector<int> order;
    host.director().getScheduler()->performInMainThread([&] { order.push_back(1); });
    host.director().getScheduler()->performInMainThread([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    host.frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // A posted task runs once, so a second frame must not add to the list.
    host.frames(1);
    EXPECT_EQ(order.size(), 2u);
}

}  // namespace
