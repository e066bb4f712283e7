// The director's scene stack and frame loop: run, replace (plain and through a
// fade), push and pop, two changes in one frame, pause, end, stopping the
// animation, and the autorelease pool drained at the end of every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/core_test_support.h"

namespace {
namespace eng = engine;
using coretest::CountingAction;
using coretest::DelayedCall;
using coretest::LifeCountsPtr;
using coretest::makeCounts;
using coretest::ProbeNode;
using coretest::ProbeScene;

// Everything a scene can have going on, counted: an endless counting action, a
// repeating timer, a per-frame update and a touch listener over the whole
// screen. The scene's content node carries them all.
struct Busy {
    // Counts are held through shared handles, so a test can still read them after the scene or
    // node they describe has been deleted.
    LifeCountsPtr sceneCounts = makeCounts();
    LifeCountsPtr nodeCounts = makeCounts();
    std::shared_ptr<int> actionSteps = std::make_shared<int>(0);
    std::shared_ptr<int> timerCalls = std::make_shared<int>(0);
    std::shared_ptr<int> touches = std::make_shared<int>(0);
    // Borrowed pointers: the scene comes out of create() owned only by the autorelease pool, and
    // the node by its parent. A test that runs frames before giving the scene to the director, or
    // reads the node after the scene has left, must retain the scene first.
    ProbeScene* scene = nullptr;
    ProbeNode* node = nullptr;

    Busy() {
        scene = ProbeScene::create(sceneCounts);
        node = ProbeNode::create(nodeCounts);
        scene->addChild(node);
        node->runAction(CountingAction::create(1000, actionSteps));
        // The lambda takes its own copy of the shared counter instead of reaching through this, so
        // the timer depends on the counter alone and not on the Busy object.
        auto calls = timerCalls;
        // An interval of 0 fires once in each frame the node runs. The key is what isScheduled()
        // is asked about later to prove the timer is gone.
        node->schedule([calls](float) { ++*calls; }, 0, "every frame");
        node->scheduleUpdate();
        auto* listener = eng::EventListenerTouchOneByOne::create();
        auto hits = touches;
        listener->onTouchBegan = [hits](eng::Touch*, eng::Event*) {
            ++*hits;
            // Claims the touch. The count is taken at the press, so one tap adds exactly 1.
            return true;
        };
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    // Total of the three frame-driven counters.
    [[nodiscard]] int work() const { return *actionSteps + *timerCalls + nodeCounts->updates; }
};

// Separates the request from its effect: runWithScene() only notes the scene, and the next frame
// makes it current and sends both enter calls. Code that reads getRunningScene() straight after
// the request still sees the old state, here null.
TEST(Director, RunWithSceneEntersInTheFirstFrame) {
    eng::testing::HeadlessHost host;
    auto counts = makeCounts();
    ProbeScene* scene = ProbeScene::create(counts);
    host.director().runWithScene(scene);
    EXPECT_EQ(host.director().getRunningScene(), nullptr) << "a change takes effect in the frame step";
    EXPECT_EQ(counts->enters, 0);
    host.frames(1);
    EXPECT_EQ(host.director().getRunningScene(), scene);
    EXPECT_EQ(counts->enters, 1);
    EXPECT_EQ(counts->enterFinished, 1);
    EXPECT_TRUE(scene->isRunning());
}

// A renderer that only writes down that it was asked to draw.
class TraceRenderer : public eng::Renderer {
public:
    // Keeps a reference, so the vector must outlive the renderer; the test declares the vector
    // first for that reason.
    explicit TraceRenderer(std::vector<std::string>& trace) : m_trace(trace) {}
    void renderFrame(eng::Scene*) override { m_trace.push_back("draw"); }

private:
    std::vector<std::string>& m_trace;
};

// Each step of one frame writes a word to a shared trace, and the whole sequence is compared at
// once. The words are registered in a different order from the expected one, so the result shows
// the director's order and not the order of the calls.
TEST(Director, OneFrameRunsItsStepsInOrder) {
    eng::testing::HeadlessHost host;
    std::vector<std::string> trace;
    TraceRenderer renderer(trace);
    host.director().setRenderer(&renderer);
    auto sceneCounts = makeCounts();
    ProbeScene* scene = ProbeScene::create(sceneCounts);
    ProbeNode* node = ProbeNode::create(makeCounts());
    scene->addChild(node);
    host.director().runWithScene(scene);
    host.frames(1);
    // The entering frame has already drawn once; clearing drops that entry so the trace covers one
    // frame only.
    trace.clear();

    auto nextCounts = makeCounts();
    // Something autoreleased during the frame goes at its very end. (Timed
    // before the scene change: the leaving scene runs nothing after it.)
    auto looseCounts = makeCounts();
    // With a delay of 0 this timer is due in the very next frame. The node it creates is given to
    // nobody, so only the pool holds it, and looseCounts->deletes reaching 1 within that frame
    // shows the drain comes after the timers.
    node->scheduleOnce([&](float) { ProbeNode::create(looseCounts); }, 0, "loose");
    node->runAction(coretest::CallAction::create([&] { trace.push_back("action"); }));
    node->getScheduler()->scheduleUpdate(node, [&](float) { trace.push_back("update"); });
    node->scheduleOnce(
        [&](float) {
            trace.push_back("timer");
            // Asking for a scene from inside a timer must not swap scenes under the running
            // callbacks. The entry count is read at once to show the request is still pending,
            // while the checks after the frame show it was applied before that frame finished.
            host.director().replaceScene(ProbeScene::create(nextCounts));
            trace.push_back(nextCounts->enters == 0 ? "not entered yet" : "entered too early");
        },
        0, "timer");
    // Posted last, yet expected first in the trace: tasks for the main thread run ahead of
    // actions, updates and timers.
    host.director().getScheduler()->performInMainThread([&] { trace.push_back("posted task"); });
    host.frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"posted task", "action", "update", "timer", "not entered yet", "draw"}));
    EXPECT_EQ(nextCounts->enters, 1);
    EXPECT_EQ(sceneCounts->exits, 1);
    EXPECT_EQ(looseCounts->deletes, 1);
    // The renderer is a local declared after the host, so it is destroyed before the host.
    // Clearing the pointer keeps the director from holding a dead renderer while the host is torn
    // down.
    host.director().setRenderer(nullptr);
}

// Time must not pass for an action whose node is not running yet. The delay of 0.5 s is 30 frames
// at 60 per second, and it is measured from the entering frame, so the ten idle frames before it
// add nothing.
TEST(Director, ActionsStartedBeforeTheSceneRunsCountFromItsEntry) {
    eng::testing::HeadlessHost host;
    auto counts = makeCounts();
    ProbeScene* scene = ProbeScene::create(counts);
    int fired = 0;
    uint64_t firedIn = 0;
    scene->runAction(DelayedCall::create(0.5f, [&] {
        ++fired;
        firedIn = host.director().getFrameCount();
    }));
    // The ten frames below drain the pool, which would delete a scene nobody owns. The extra
    // reference is given back once the director has taken the scene.
    scene->retain();
    host.frames(10);  // nothing runs: the scene is not shown yet
    EXPECT_EQ(fired, 0);
    host.director().runWithScene(scene);
    scene->release();
    host.frames(1);
    const uint64_t entered = host.director().getFrameCount();
    // Twice the 30 frames needed, so an action firing a second time would be seen as well.
    host.frames(60);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedIn, entered + 30);
}

TEST(Director, ReplacedSceneNeverRunsItsActionsCallbacksOrListenersAgain) {
    eng::testing::HeadlessHost host;
    Busy old;
    old.scene->retain();  // kept alive, so only the director's cleanup can stop it
    host.director().runWithScene(old.scene);
    host.frames(10);
    host.tap({500, 400});
    EXPECT_EQ(*old.touches, 1);
    // Guards the later comparison: if the old scene had never worked, an unchanged count after the
    // replace would prove nothing.
    ASSERT_GT(old.work(), 0);

    auto nextCounts = makeCounts();
    ProbeScene* next = ProbeScene::create(nextCounts);
    host.director().replaceScene(next);
    host.frames(1);
    // Taken after the frame that applies the change, so the 100 frames that follow must add
    // nothing at all.
    const int workAtReplace = old.work();
    host.frames(100);
    host.tap({500, 400});
    EXPECT_EQ(host.director().getRunningScene(), next);
    EXPECT_EQ(old.work(), workAtReplace);
    EXPECT_EQ(*old.touches, 1);
    EXPECT_EQ(old.sceneCounts->exits, 1);
    // At least one cleanup is required and a repeated one is accepted, whereas the exit must
    // happen exactly once.
    EXPECT_GE(old.sceneCounts->cleanups, 1);
    EXPECT_EQ(old.node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(old.node->isScheduled("every frame"));
    EXPECT_EQ(nextCounts->enters, 1);
    EXPECT_EQ(host.director().getSceneCount(), 1u);
    // Balances the retain above. It comes last because the checks on old.node need the scene to
    // keep its child alive.
    old.scene->release();
}

// Every way a scene leaves the top, asked for between frames while a call
// action on the leaving scene is due in the very next frame and would ask for
// a scene of its own. The player's change must win and the call never run.
enum class Leave { Replace, Fade, FadeOfLength0, Pop, ReplaceStack, Push };

// One way of leaving, with the label that ends up in the generated test name.
struct LeaveCase {
    const char* name;
    Leave leave;
};

class DirectorLeaving : public ::testing::TestWithParam<LeaveCase> {};

// The change is asked between two frames, when the old scene's call is one frame from being due.
// The director has to stop the leaving scene before that frame's actions run; otherwise the call
// would ask for another scene and override the requested one.
TEST_P(DirectorLeaving, TheLeavingScenesCallDueInTheNextFrameNeverRuns) {
    const Leave leave = GetParam().leave;
    eng::testing::HeadlessHost host;
    eng::Scene* bottom = eng::Scene::create();
    host.director().runWithScene(bottom);
    host.frames(1);
    eng::Scene* leaving = bottom;
    // These two ways need a scene underneath. Popping the only scene would end the director, and
    // replacing a stack means more when it holds two scenes.
    if (leave == Leave::Pop || leave == Leave::ReplaceStack) {
        leaving = eng::Scene::create();
        host.director().pushScene(leaving);
        host.frames(1);
    }
    eng::Node* node = eng::Node::create();
    leaving->addChild(node);
    int calls = 0;
    // Due after two frames: the single frame run below uses up 1/60 s, which leaves the call to
    // fall exactly in the frame that applies the change.
    node->runAction(DelayedCall::create(2.0f / 60, [&] {
        ++calls;
        host.director().replaceScene(eng::Scene::create());
    }));
    host.frames(1);

    eng::Scene* next = eng::Scene::create();
    // Holds for the plain ways. The fades and the pop override it, because a fade is itself the
    // running scene at first and a pop brings back the bottom one.
    eng::Scene* expected = next;
    switch (leave) {
        case Leave::Replace:
            host.director().replaceScene(next);
            break;
        case Leave::Fade:
        case Leave::FadeOfLength0:
            // Even a fade of 0 seconds is the running scene for its first frame, so both lengths
            // expect the transition and not the scene it leads to.
            expected = eng::TransitionFade::create(leave == Leave::Fade ? 0.5f : 0.0f, next);
            host.director().replaceScene(expected);
            break;
        case Leave::Pop:
            expected = bottom;
            host.director().popScene();
            break;
        case Leave::ReplaceStack:
            host.director().replaceSceneStack(next);
            break;
        case Leave::Push:
            host.director().pushScene(next);
            break;
    }
    host.frames(1);
    EXPECT_EQ(host.director().getRunningScene(), expected);
    EXPECT_EQ(calls, 0);
    if (leave == Leave::Fade) {
        // The fade still shows the scene it leaves, standing still.
        EXPECT_EQ(static_cast<eng::TransitionFade*>(expected)->getOutScene(), leaving);
        // A fade of 0.5 s takes 30 frames; 40 leave some room, and the old call must still not
        // have run by then.
        host.frames(40);
        EXPECT_EQ(host.director().getRunningScene(), next);
        EXPECT_EQ(calls, 0);
    }
    // Push adds to the one scene present, giving 2. Pop and ReplaceStack go from 2 to 1, and the
    // replacing ways swap the single entry.
    const size_t expectedCount = leave == Leave::Push ? 2u : 1u;
    EXPECT_EQ(host.director().getSceneCount(), expectedCount);
}

INSTANTIATE_TEST_SUITE_P(Ways, DirectorLeaving,
                         ::testing::Values(LeaveCase{"Replace", Leave::Replace}, LeaveCase{"Fade", Leave::Fade},
                                           LeaveCase{"FadeOfLength0", Leave::FadeOfLength0},
                                           LeaveCase{"Pop", Leave::Pop}, LeaveCase{"ReplaceStack", Leave::ReplaceStack},
                                           LeaveCase{"Push", Leave::Push}),
                         [](const ::testing::TestParamInfo<LeaveCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names within a suite must differ.
                             return std::string(param.param.name);
                         });

// Input can arrive after a change is asked and before the frame that applies it. From the request
// on, the leaving scene must be deaf, also to the end of a touch it had already claimed.
TEST(Director, ALeavingScenesListenersHearNothingOnceItsChangeIsAsked) {
    eng::testing::HeadlessHost host;
    Busy old;
    int ends = 0;
    int keys = 0;
    auto* ender = eng::EventListenerTouchOneByOne::create();
    // Two listeners sit on the same node; without swallowing, this one does not keep the press
    // from the other.
    ender->setSwallowTouches(false);
    ender->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    ender->onTouchEnded = [&](eng::Touch*, eng::Event*) { ++ends; };
    old.node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(ender, old.node);
    auto* keyboard = eng::EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](eng::KeyCode, eng::Event*) { ++keys; };
    old.node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, old.node);
    host.director().runWithScene(old.scene);
    host.frames(1);

    // The press is claimed while the scene is still current, so the release below would normally
    // reach onTouchEnded.
    host.press({500, 400});
    // Recorded instead of assumed, so the check says only that nothing was added after the
    // request.
    const int touchesBefore = *old.touches;
    host.director().replaceScene(eng::Scene::create());
    // All in the gap before the frame that applies the change.
    host.release({500, 400});
    host.press({300, 300}, 1);
    host.keyPress(eng::KeyCode::Back);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(*old.touches, touchesBefore);
    EXPECT_EQ(keys, 0);
    host.frames(1);
    EXPECT_NE(host.director().getRunningScene(), old.scene);
}

// Repeats push and stack replacement three times to show that what is torn down is the old stack
// and never the scene just put in. Each round must end with exactly one scene.
TEST(Director, ReplacingTheStackLeavesTheNewSceneAlone) {
    eng::testing::HeadlessHost host;
    auto bottomCounts = makeCounts();
    host.director().runWithScene(ProbeScene::create(bottomCounts));
    host.frames(1);
    for (int round = 0; round < 3; ++round) {
        host.director().pushScene(eng::Scene::create());
        host.frames(1);
        host.director().replaceSceneStack(eng::Scene::create());
        host.frames(1);
        EXPECT_EQ(host.director().getSceneCount(), 1u);
    }
    // The bottom scene exited once, when the first push covered it. Dropping it from the stack
    // afterwards cleans it up and deletes it without a second exit.
    EXPECT_EQ(bottomCounts->exits, 1);
    EXPECT_GE(bottomCounts->cleanups, 1);
    EXPECT_EQ(bottomCounts->deletes, 1);
}

struct FadeCase {
    // Zero and negative lengths both behave as the shortest fade, one frame; 0.8 s gives 0.8 * 60
    // = 48 frames.
    float seconds;
    int fadeFrames;  // frames from the fade's start until the new scene runs alone
};

class DirectorFade : public ::testing::TestWithParam<FadeCase> {};

// Follows both scenes through a fade. The old one exits and stops in the first frame; the new one
// enters there and runs beneath the transition, but gets enterFinished and input only when the
// fade is over.
TEST_P(DirectorFade, NewSceneEntersAtTheStartAndRunsDuringTheFade) {
    const FadeCase c = GetParam();
    eng::testing::HeadlessHost host;
    Busy old;
    // Kept alive so that an unchanged work count shows the scene was stopped, not merely deleted.
    old.scene->retain();
    host.director().runWithScene(old.scene);
    host.frames(5);

    Busy next;
    std::vector<uint64_t> nextTimer;
    // 0.3 s is 18 frames. For the 48-frame fade the timer falls inside the fade, and for the
    // one-frame fades after it; either way it must fire at start + 18.
    next.node->scheduleOnce([&](float) { nextTimer.push_back(host.director().getFrameCount()); }, 0.3f, "early");
    auto* fade = eng::TransitionFade::create(c.seconds, next.scene);
    // Also covers the case of -2 seconds: a negative length still yields a usable transition.
    ASSERT_NE(fade, nullptr);
    host.director().replaceScene(fade);
    host.frames(1);
    const uint64_t start = host.director().getFrameCount();
    // Taken once the fade has begun; from here on the old scene may not add a single step.
    const int oldWork = old.work();
    EXPECT_EQ(next.sceneCounts->enters, 1) << "the new scene enters when the fade starts";
    EXPECT_EQ(next.sceneCounts->enterFinished, 0);
    EXPECT_EQ(old.sceneCounts->exits, 1);

    // During the fade: no input, the new scene's timers and actions run.
    for (int i = 1; i < c.fadeFrames; ++i) {
        host.tap({500, 400});
        host.frames(1);
        EXPECT_EQ(host.director().getRunningScene(), fade);
    }
    EXPECT_EQ(*next.touches, 0);
    EXPECT_EQ(*old.touches, 0);
    host.frames(1);
    EXPECT_EQ(host.director().getRunningScene(), next.scene);
    EXPECT_EQ(next.sceneCounts->enters, 1);
    EXPECT_EQ(next.sceneCounts->enterFinished, 1);
    EXPECT_EQ(host.director().getSceneCount(), 1u);

    // Leaves time for the 18-frame timer even when the fade lasted one frame, since 1 + 30 frames
    // is past 18.
    host.frames(30);
    host.tap({500, 400});
    EXPECT_EQ(*next.touches, 1) << "input comes back when the fade is over";
    EXPECT_EQ(old.work(), oldWork) << "the old scene stands still from the fade's start";
    EXPECT_EQ(*old.touches, 0);
    ASSERT_EQ(nextTimer.size(), 1u);
    EXPECT_EQ(nextTimer[0], start + 18);
    // With 48 fade frames and 30 more, the action can only exceed 48 steps if it also ran while
    // the fade was on.
    EXPECT_GT(*next.actionSteps, c.fadeFrames);
    old.scene->release();
}

INSTANTIATE_TEST_SUITE_P(Lengths, DirectorFade,
                         ::testing::Values(FadeCase{0.0f, 1}, FadeCase{0.8f, 48}, FadeCase{-2.0f, 1}));

// The scene faded to has already entered, so it cannot simply be dropped like a pending one: it
// needs its exit, its cleanup and its release, each checked below.
TEST(Director, AChangeAskedDuringAFadeWinsAndTheFadedToSceneExits) {
    // The new scene's own timer asks for another scene in the frame the fade
    // ends: that request wins, and the scene faded to must leave properly.
    eng::testing::HeadlessHost host;
    host.director().runWithScene(eng::Scene::create());
    host.frames(1);
    auto midCounts = makeCounts();
    ProbeScene* mid = ProbeScene::create(midCounts);
    auto lastCounts = makeCounts();
    ProbeScene* last = nullptr;
    // Scheduled before the fade starts but counted from the scene's entry, which is also the
    // fade's first frame. Both lengths are 0.5 s, so both end 30 frames later.
    mid->scheduleOnce(
        [&](float) {
            last = ProbeScene::create(lastCounts);
            host.director().replaceScene(last);
        },
        0.5f, "leave");
    host.director().replaceScene(eng::TransitionFade::create(0.5f, mid));
    host.frames(60);
    EXPECT_EQ(host.director().getRunningScene(), last);
    EXPECT_EQ(midCounts->enters, 1);
    EXPECT_EQ(midCounts->exits, 1);
    EXPECT_GE(midCounts->cleanups, 1);
    EXPECT_EQ(midCounts->deletes, 1);
    EXPECT_EQ(lastCounts->enters, 1);
    // The fade holds back input while it runs. Being overtaken by another change must not leave
    // the dispatcher switched off.
    EXPECT_TRUE(host.director().getEventDispatcher()->isEnabled());
}

TEST(Director, AChangeAskedJustAfterAFadeEndsWinsAndTheFadedToSceneExits) {
    // As above, but the other request comes after the fade has handed its new
    // scene over in the same frame.
    eng::testing::HeadlessHost host;
    host.director().runWithScene(eng::Scene::create());
    host.frames(1);
    auto midCounts = makeCounts();
    ProbeScene* mid = ProbeScene::create(midCounts);
    auto lastCounts = makeCounts();
    ProbeScene* last = nullptr;
    host.director().replaceScene(eng::TransitionFade::create(0.5f, mid));
    // Scheduling the scene's timer only after this frame puts it behind the fade's own timer, so
    // the handover comes first and the request second.
    host.frames(1);  // the fade starts; its own timer comes first from now on
    mid->scheduleOnce(
        [&](float) {
            last = ProbeScene::create(lastCounts);
            host.director().replaceScene(last);
        },
        0.5f, "leave");
    // Dropping a pending request writes a log line. The fade's own handover must not count as such
    // a request when the scene's timer overrides it.
    const size_t logLines = host.log().size();
    host.frames(60);
    EXPECT_EQ(host.director().getRunningScene(), last);
    EXPECT_EQ(midCounts->enters, 1);
    EXPECT_EQ(midCounts->exits, 1);
    EXPECT_GE(midCounts->cleanups, 1);
    EXPECT_EQ(midCounts->deletes, 1);
    EXPECT_EQ(lastCounts->enters, 1);
    EXPECT_EQ(host.director().getSceneCount(), 1u);
    EXPECT_EQ(host.log().size(), logLines) << "the game asked for one change only";
}

// Pushing over a scene suspends it without cleaning it up. Its one-second timer has to keep the
// time already used and finish the remainder after the pop, while the 100 covered frames do not
// count.
TEST(Director, PushedOverSceneStandsStillAndGoesOnWhereItStopped) {
    eng::testing::HeadlessHost host;
    Busy below;
    std::vector<uint64_t> halfDone;
    below.node->scheduleOnce([&](float) { halfDone.push_back(host.director().getFrameCount()); }, 1.0f, "half");
    host.director().runWithScene(below.scene);
    // The first frame enters the scene and the other 30 use up half of the timer's 60 frames.
    host.frames(31);  // the 1 s timer is half done

    auto topCounts = makeCounts();
    ProbeScene* top = ProbeScene::create(topCounts);
    host.director().pushScene(top);
    host.frames(1);
    // Read after the push has been applied, so it is the value that must hold for the whole time
    // the scene is covered.
    const int work = below.work();
    host.frames(100);
    host.tap({500, 400});
    EXPECT_EQ(host.director().getRunningScene(), top);
    EXPECT_EQ(host.director().getSceneCount(), 2u);
    EXPECT_EQ(below.work(), work);
    EXPECT_EQ(*below.touches, 0) << "a pushed-over scene's listener gets nothing";
    EXPECT_TRUE(halfDone.empty());
    EXPECT_EQ(below.sceneCounts->cleanups, 0) << "pushing over must not clean the scene up";

    host.director().popScene();
    host.frames(1);
    const uint64_t popped = host.director().getFrameCount();
    EXPECT_EQ(host.director().getRunningScene(), below.scene);
    EXPECT_EQ(topCounts->exits, 1);
    host.frames(40);
    ASSERT_EQ(halfDone.size(), 1u);
    // About 30 frames remain after the scene returns. One frame of tolerance allows for how the
    // frames that apply the push and the pop are counted.
    EXPECT_NEAR(static_cast<double>(halfDone[0]), static_cast<double>(popped + 30), 1.0);
    EXPECT_GT(below.work(), work);
    host.tap({500, 400});
    EXPECT_EQ(*below.touches, 1);
    EXPECT_EQ(topCounts->deletes, 1);
}

// A replace swaps only the topmost entry, whether plain or through a fade, so the count stays 2
// and the bottom scene is still there for the pop.
TEST(Director, ReplaceActsOnTheTopOfTheStackOnly) {
    eng::testing::HeadlessHost host;
    auto bottomCounts = makeCounts();
    ProbeScene* bottom = ProbeScene::create(bottomCounts);
    host.director().runWithScene(bottom);
    host.frames(1);
    host.director().pushScene(eng::Scene::create());
    host.frames(1);

    auto plainCounts = makeCounts();
    ProbeScene* plain = ProbeScene::create(plainCounts);
    host.director().replaceScene(plain);
    host.frames(1);
    EXPECT_EQ(host.director().getSceneCount(), 2u);
    EXPECT_EQ(host.director().getRunningScene(), plain);

    ProbeScene* faded = ProbeScene::create(makeCounts());
    // 0.2 s is 12 frames, so after 20 the fade has given its place on the stack to the scene it
    // carried.
    host.director().replaceScene(eng::TransitionFade::create(0.2f, faded));
    host.frames(20);
    EXPECT_EQ(host.director().getSceneCount(), 2u);
    EXPECT_EQ(host.director().getRunningScene(), faded);
    EXPECT_EQ(plainCounts->exits, 1);

    host.director().popScene();
    host.frames(1);
    EXPECT_EQ(host.director().getRunningScene(), bottom);
    // One enter from the first run and one from the pop, with a single exit in between when it was
    // covered. No cleanup may happen, as that would end the actions and timers it still has to
    // resume.
    EXPECT_EQ(bottomCounts->enters, 2);
    EXPECT_EQ(bottomCounts->exits, 1);
    EXPECT_EQ(bottomCounts->cleanups, 0);
}

// Only one change can be pending. A later request takes its place, the earlier scene is let go
// without ever entering, and one log line records the loss.
TEST(Director, TwoChangesInOneFrameTheLastWinsAndTheFirstIsReleasedWithoutEntering) {
    eng::testing::HeadlessHost host;
    host.director().runWithScene(eng::Scene::create());
    host.frames(1);

    auto firstCounts = makeCounts();
    auto secondCounts = makeCounts();
    ProbeScene* first = ProbeScene::create(firstCounts);
    ProbeScene* second = ProbeScene::create(secondCounts);
    const size_t logBefore = host.log().size();
    host.director().replaceScene(first);
    host.director().replaceScene(second);
    // Checked before any frame runs: the line is written at the moment the second request
    // displaces the first.
    EXPECT_EQ(host.log().size(), logBefore + 1);
    host.frames(1);
    EXPECT_EQ(host.director().getRunningScene(), second);
    EXPECT_EQ(firstCounts->enters, 0);
    EXPECT_EQ(firstCounts->deletes, 1) << "the first pending scene goes at the pool drain";
    EXPECT_EQ(secondCounts->enters, 1);

    // A push followed by a replace in the same frame: the replace wins.
    auto pushedCounts = makeCounts();
    ProbeScene* pushed = ProbeScene::create(pushedCounts);
    ProbeScene* replacing = ProbeScene::create(makeCounts());
    host.director().pushScene(pushed);
    host.director().replaceScene(replacing);
    host.frames(1);
    EXPECT_EQ(host.director().getRunningScene(), replacing);
    // A count of 2 would mean the push had still been carried out before the replace.
    EXPECT_EQ(host.director().getSceneCount(), 1u);
    EXPECT_EQ(pushedCounts->enters, 0);
    EXPECT_EQ(pushedCounts->deletes, 1);
}

// Writes down what kind of node it was stopped on.
class StopWitness final : public eng::ActionInterval {
public:
    // The vector is kept by reference and must outlive the action. Like other objects made by
    // create(), the result belongs to the pool until something retains it.
    static StopWitness* create(std::vector<eng::NodeKind>& kinds) {
        auto* action = new StopWitness(kinds);
        // Much longer than the two frames the test runs, so the action cannot stop by finishing; a
        // stop must come from cleanup.
        action->initWithDuration(10);
        action->autorelease();
        return action;
    }
    // Copies write to the same vector as the action they came from.
    [[nodiscard]] StopWitness* clone() const override { return create(m_kinds); }
    void stop() override {
        // The target's kind is noted before the base class handles the stop, and a stop without a
        // target records nothing.
        if (getTarget() != nullptr) {
            m_kinds.push_back(getTarget()->kind());
        }
        ActionInterval::stop();
    }

private:
    explicit StopWitness(std::vector<eng::NodeKind>& kinds) : m_kinds(kinds) {}
    std::vector<eng::NodeKind>& m_kinds;
};

TEST(Director, TheDroppedPendingSceneIsCleanedUpBeforeItGoes) {
    // Its set-up already started actions, timers and listeners on its nodes;
    // they end while the nodes are whole, not from inside their destructors.
    eng::testing::HeadlessHost host;
    host.director().runWithScene(eng::Scene::create());
    host.frames(1);
    std::vector<eng::NodeKind> stoppedOn;
    auto droppedCounts = makeCounts();
    ProbeScene* dropped = ProbeScene::create(droppedCounts);
    eng::Sprite* sprite = eng::Sprite::create();
    dropped->addChild(sprite);
    sprite->runAction(StopWitness::create(stoppedOn));
    int timerCalls = 0;
    // With a delay of 0 it would fire in the first frame the sprite ran, so a count of 0 shows the
    // dropped scene never ran at all.
    sprite->scheduleOnce([&](float) { ++timerCalls; }, 0, "never");
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    host.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, sprite);
    // Counted with the sprite's listener already in; afterwards exactly one fewer must remain.
    const size_t listeners = host.director().getEventDispatcher()->listenerCount();

    host.director().replaceScene(dropped);
    host.director().replaceScene(eng::Scene::create());
    host.frames(2);
    EXPECT_EQ(droppedCounts->enters, 0);
    EXPECT_EQ(droppedCounts->deletes, 1);
    // One entry of kind Sprite shows two things: the action was stopped once, and its target was
    // still a complete sprite at that moment.
    EXPECT_EQ(stoppedOn, std::vector<eng::NodeKind>{eng::NodeKind::Sprite});
    EXPECT_EQ(timerCalls, 0);
    EXPECT_EQ(host.director().getEventDispatcher()->listenerCount(), listeners - 1);
    // Asks the manager for the total over all nodes, so an action left behind by the deleted scene
    // would show here.
    EXPECT_EQ(host.director().getActionManager()->getNumberOfRunningActions(), 0u);
}

// A dropped fade must also let go of the scene it carries; otherwise the first scene would never
// be deleted. The 40 frames cover the 30 of the winning fade.
TEST(Director, TwoFadesAskedInOneFrameReleaseTheFirstAndItsScene) {
    eng::testing::HeadlessHost host;
    host.director().runWithScene(eng::Scene::create());
    host.frames(1);
    auto firstCounts = makeCounts();
    ProbeScene* first = ProbeScene::create(firstCounts);
    ProbeScene* second = ProbeScene::create(makeCounts());
    host.director().replaceScene(eng::TransitionFade::create(0.5f, first));
    host.director().replaceScene(eng::TransitionFade::create(0.5f, second));
    host.frames(40);
    EXPECT_EQ(host.director().getRunningScene(), second);
    EXPECT_EQ(firstCounts->enters, 0);
    EXPECT_EQ(firstCounts->deletes, 1);
}

TEST(Director, PauseStopsActionsAndTimersButInputStillArrives) {
    eng::testing::HeadlessHost host;
    Busy game;
    host.director().runWithScene(game.scene);
    host.frames(5);

    // A pop-up button above the game: claims and swallows taps inside its box.
    eng::Node* popup = eng::Node::create();
    popup->setContentSize({200, 100});
    popup->setPosition(400, 300);
    // The higher z order puts the pop-up in front of the scene's other content, so its listener is
    // asked before the game's.
    game.scene->addChild(popup, 10);
    int popupTaps = 0;
    auto* button = eng::EventListenerTouchOneByOne::create();
    button->setSwallowTouches(true);
    button->onTouchBegan = [popup](eng::Touch* touch, eng::Event*) {
        const eng::Vec2 p = popup->convertToNodeSpace(touch->getLocation());
        const eng::Size s = popup->getContentSize();
        // Returning false for a touch outside the box leaves it unclaimed, and so lets it go on to
        // the game's listener.
        return eng::Rect(0, 0, s.width, s.height).containsPoint(p);
    };
    button->onTouchEnded = [&](eng::Touch*, eng::Event*) {
        ++popupTaps;
        // Resuming from inside the handler is only possible because input is still delivered
        // during a pause.
        host.director().resume();
    };
    host.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(button, popup);

    host.director().pause();
    EXPECT_TRUE(host.director().isPaused());
    const int work = game.work();
    host.frames(50);
    EXPECT_EQ(game.work(), work);

    // Inside the pop-up, which sits at (400, 300) and measures 200 by 100.
    host.tap({500, 350});
    EXPECT_EQ(popupTaps, 1);
    EXPECT_EQ(*game.touches, 0) << "the swallowing pop-up stops the tap";
    EXPECT_FALSE(host.director().isPaused());
    host.frames(1);
    // Exactly one frame's worth of work: the 50 paused frames are not made up for after resuming.
    EXPECT_EQ(game.work(), work + 3);

    host.director().pause();
    host.tap({50, 50});  // outside the pop-up: the game's listener takes it
    EXPECT_EQ(*game.touches, 1);
}

// Ending is a request like any scene change and is carried out in the next frame. It then covers
// the whole stack, not just the running scene.
TEST(Director, EndExitsEveryScene) {
    eng::testing::HeadlessHost host;
    auto bottomCounts = makeCounts();
    auto topCounts = makeCounts();
    host.director().runWithScene(ProbeScene::create(bottomCounts));
    host.frames(1);
    host.director().pushScene(ProbeScene::create(topCounts));
    host.frames(1);
    host.director().end();
    EXPECT_FALSE(host.director().isEnded());
    host.frames(1);
    EXPECT_TRUE(host.director().isEnded());
    EXPECT_EQ(host.director().getRunningScene(), nullptr);
    // The bottom scene already exited when the other was pushed over it, so ending must not send
    // it a second exit.
    EXPECT_EQ(bottomCounts->exits, 1);
    EXPECT_EQ(topCounts->exits, 1);
    EXPECT_EQ(bottomCounts->deletes, 1);
    EXPECT_EQ(topCounts->deletes, 1);
    const uint64_t frames = host.director().getFrameCount();
    host.frames(5);
    // Once ended, the main loop does nothing more, and even the frame counter stands still.
    EXPECT_EQ(host.director().getFrameCount(), frames);
}

// With nothing left to show, a pop acts like end() and likewise takes effect in the next frame.
TEST(Director, PoppingTheLastSceneEnds) {
    eng::testing::HeadlessHost host;
    host.director().runWithScene(eng::Scene::create());
    host.frames(1);
    host.director().popScene();
    host.frames(1);
    EXPECT_TRUE(host.director().isEnded());
}

TEST(Director, NoFrameWorkWhileTheAnimationIsStopped) {
    eng::testing::HeadlessHost host;
    Busy game;
    host.director().runWithScene(game.scene);
    host.frames(5);
    host.director().stopAnimation();
    EXPECT_FALSE(host.director().isAnimating());
    const int work = game.work();
    const uint64_t frames = host.director().getFrameCount();
    host.frames(30);
    EXPECT_EQ(game.work(), work);
    // The frame counter stops too, so the calls from the host do not count as frames while the
    // animation is off.
    EXPECT_EQ(host.director().getFrameCount(), frames);
    host.director().startAnimation();
    host.frames(1);
    // One frame after the restart brings 3 units of work, so the 30 skipped frames are not caught
    // up.
    EXPECT_EQ(game.work(), work + 3);
}

// Three nodes with different owners go through the same drain: one without an owner, one held by
// its parent and one held by an explicit retain. Only the first may be deleted.
TEST(Director, PoolIsDrainedAtTheEndOfEveryFrame) {
    eng::testing::HeadlessHost host;
    auto scene = eng::Scene::create();
    host.director().runWithScene(scene);
    host.frames(1);

    auto looseCounts = makeCounts();
    auto childCounts = makeCounts();
    auto keptCounts = makeCounts();
    ProbeNode::create(looseCounts);
    scene->addChild(ProbeNode::create(childCounts));
    ProbeNode* kept = ProbeNode::create(keptCounts);
    kept->retain();
    host.frames(1);
    EXPECT_EQ(looseCounts->deletes, 1) << "an unretained node goes at the end of the frame";
    EXPECT_EQ(childCounts->deletes, 0) << "a child is retained by its parent";
    EXPECT_EQ(keptCounts->deletes, 0);
    EXPECT_EQ(eng::AutoreleasePool::instance().size(), 0u);
    kept->release();
    // The pool gave up its reference at the drain, so this release drops the last one and deletes
    // the node at once.
    EXPECT_EQ(keptCounts->deletes, 1);
}

// Makes the bad calls against one running scene and checks after each that something was logged,
// then checks that the scene, the total time and the frame interval are unchanged.
TEST(Director, BadScenesAndFrameTimesAreRefusedWithOneLogLine) {
    eng::testing::HeadlessHost host;
    auto counts = makeCounts();
    ProbeScene* scene = ProbeScene::create(counts);
    host.director().runWithScene(scene);
    host.frames(1);
    // Started after the first frame, so only the bad main loop calls below can raise the update
    // count.
    scene->scheduleUpdate();

    struct BadCall {
        const char* what;
        std::function<void()> call;
    };
    const BadCall calls[] = {
        {"null run", [&] { host.director().runWithScene(nullptr); }},
        {"null replace", [&] { host.director().replaceScene(nullptr); }},
        {"null push", [&] { host.director().pushScene(nullptr); }},
        {"null fade", [&] { host.director().replaceScene(eng::TransitionFade::create(1, nullptr)); }},
        {"negative fade", [&] { EXPECT_NE(eng::TransitionFade::create(-1, eng::Scene::create()), nullptr); }},
        {"NaN fade", [&] { (void)eng::TransitionFade::create(std::nanf(""), eng::Scene::create()); }},
        {"NaN frame", [&] { host.director().mainLoop(std::numeric_limits<float>::quiet_NaN()); }},
        {"negative frame", [&] { host.director().mainLoop(-1); }},
        {"infinite frame", [&] { host.director().mainLoop(std::numeric_limits<float>::infinity()); }},
        {"bad interval", [&] { host.director().setAnimationInterval(-1); }},
    };
    for (const BadCall& c : calls) {
        SCOPED_TRACE(c.what);
        const size_t before = host.log().size();
        c.call();
        EXPECT_GE(host.log().size(), before + 1);
        // Two lines are allowed because one entry can involve two refusals, as when a fade to a
        // null scene is asked for and its result is passed on to replaceScene().
        EXPECT_LE(host.log().size(), before + 2);
    }
    EXPECT_EQ(host.director().getRunningScene(), scene);
    // Only the one good frame adds time. The NaN, negative and infinite steps are taken as 0, so
    // none of them can spoil the running total.
    EXPECT_NEAR(host.director().getTotalTime(), 1.0 / 60, 1e-6) << "bad frames count as 0 s";
    EXPECT_FLOAT_EQ(host.director().getAnimationInterval(), 1.0f / 60);
    // The three frames with bad times still ran, each with one update; only their length was
    // rejected.
    EXPECT_EQ(counts->updates, 3);
}

// View points have y growing downwards and design points upwards, and ExactFit scales each axis on
// its own. For a 1280 by 800 frame, (128, 700) becomes x = 128 * 1024 / 1280 = 102.4 and y = (800
// - 700) * 768 / 800 = 96.
TEST(DirectorView, DesignResolutionWithExactFit) {
    struct ViewCase {
        eng::Size frame;
        eng::Vec2 viewPoint;
        eng::Vec2 designPoint;
    };
    const ViewCase cases[] = {
        {{2048, 1536}, {0, 0}, {0, 768}},        {{2048, 1536}, {2048, 1536}, {1024, 0}},
        {{2048, 1536}, {1024, 384}, {512, 576}}, {{1280, 800}, {640, 400}, {512, 384}},
        {{1280, 800}, {1280, 0}, {1024, 768}},   {{1280, 800}, {128, 700}, {102.4f, 96}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
        eng::testing::HostOptions options;
        options.frameSize = c.frame;
        // A fresh host for each case, so no view or design size carries over from the one before.
        eng::testing::HeadlessHost host(options);
        eng::Director& director = host.director();
        EXPECT_EQ(director.getWinSize(), c.frame) << "no view yet: the host's frame";
        director.setView(eng::View::create("game"));
        EXPECT_EQ(director.getWinSize(), c.frame) << "a view without a design resolution";
        director.getView()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
        EXPECT_EQ(director.getWinSize(), eng::Size(1024, 768));
        const eng::Vec2 gl = director.convertToGL(c.viewPoint);
        EXPECT_NEAR(gl.x, c.designPoint.x, 1e-3);
        EXPECT_NEAR(gl.y, c.designPoint.y, 1e-3);
        // The way back must undo the scaling and the flip, so the design point has to land on the
        // view point it came from.
        const eng::Vec2 back = director.convertToUI(c.designPoint);
        EXPECT_NEAR(back.x, c.viewPoint.x, 1e-3);
        EXPECT_NEAR(back.y, c.viewPoint.y, 1e-3);
        // A new scene takes its size from the design resolution and not from the frame in pixels.
        EXPECT_EQ(eng::Scene::create()->getContentSize(), eng::Size(1024, 768));
    }
}

TEST(DirectorView, BadSizesAreRefused) {
    eng::testing::HeadlessHost host;
    host.director().setView(eng::View::create("game"));
    eng::View* view = host.director().getView();
    // Sets a good state first, so the refused calls below have something to leave untouched.
    view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
    const size_t before = host.log().size();
    view->setDesignResolutionSize(0, 768, eng::ResolutionPolicy::ExactFit);
    view->setDesignResolutionSize(std::numeric_limits<float>::quiet_NaN(), 768, eng::ResolutionPolicy::ExactFit);
    view->setFrameSize({-5, 10});
    // One line for each refused call: the zero width, the NaN width and the negative frame.
    EXPECT_EQ(host.log().size(), before + 3);
    EXPECT_EQ(host.director().getWinSize(), eng::Size(1024, 768));
    const eng::Vec2 p = host.director().convertToGL({512, 384});
    // A size of 0 or NaN that got through would show up here as an infinite or NaN coordinate.
    EXPECT_TRUE(p.isFinite());
}

}  // namespace
