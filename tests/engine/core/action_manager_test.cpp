// The action manager: counts that drop as soon as an action is done, get and
// stop by tag, stopping everything, re-entrancy (callbacks that stop their own
// node's actions, start new ones, remove nodes or replace the scene), actions
// on nodes outside the running scene that wait until they enter, callbacks due
// in one frame that run in the order they were started, one node per action at
// a time, and bad calls refused with a log line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action_test_support.h"
#include "engine/core/ActionManager.h"

namespace {

namespace eng = engine;
using action_test::ProbeAction;
using ActionManaging = action_test::RunningScene;

eng::Sequence* later(float seconds, std::function<void()> call) {
    return eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(call)));
}

TEST_F(ActionManaging, TheCountDropsAsSoonAsAnActionIsDone) {
    eng::Node* node = addNode();
    size_t seenInCallback = 99;
    node->runAction(eng::MoveBy::create(0.1f, {1, 0}));
    node->runAction(later(0.1f, [&] { seenInCallback = node->getNumberOfRunningActions(); }));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    host.frames(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    host.frames(1);
    // The move ended earlier in the same frame; the sequence is still running its call.
    EXPECT_EQ(seenInCallback, 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(host.director().getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManaging, GetAndStopByTag) {
    eng::Node* node = addNode();
    auto* a = ProbeAction::create(1);
    auto* b = ProbeAction::create(1);
    auto* c = ProbeAction::create(1);
    a->setTag(7);
    b->setTag(7);
    c->setTag(8);
    node->runAction(a);
    node->runAction(b);
    node->runAction(c);
    EXPECT_EQ(node->getActionByTag(7), a);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(node->getActionByTag(7), b);
    node->runAction(ProbeAction::create(1))->setTag(8);
    node->stopAllActionsByTag(8);
    EXPECT_EQ(c->stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Stopping a tag nobody has, or an action twice, is harmless.
    node->stopActionByTag(42);
    node->stopAction(c);
    EXPECT_EQ(c->stops, 1);
    node->stopAllActions();
    EXPECT_EQ(b->stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // A finished action is no longer found by its tag.
    node->runAction(eng::DelayTime::create(0.1f))->setTag(5);
    host.frames(6);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
}

TEST_F(ActionManaging, ACallbackThatStopsItsNodesActionsCancelsTheirCallsInTheSameFrame) {
    eng::Node* node = addNode();
    eng::Node* other = addNode();
    // Only literals go in, so views of them are enough.
    std::vector<std::string_view> calls;
    std::vector<std::string> journal;
    node->runAction(ProbeAction::create(5, &journal, "long"));
    node->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f), eng::CallFunc::create([&] {
            calls.push_back("stopper");
            node->stopAllActions();
            // Started after the stop: it survives and runs next frame.
            node->runAction(eng::CallFunc::create([&] { calls.push_back("started by the stopper"); }));
        }),
        eng::CallFunc::create([&] { calls.push_back("after stopper"); })));
    node->runAction(later(0.5f, [&] { calls.push_back("same node, same frame"); }));
    other->runAction(later(0.5f, [&] { calls.push_back("other node"); }));
    host.frames(30);
    EXPECT_EQ(calls, (std::vector<std::string_view>{"stopper", "other node"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"long.start", "long.stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    host.frames(60);
    EXPECT_EQ(calls, (std::vector<std::string_view>{"stopper", "other node", "started by the stopper"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManaging, ACallbackMayStartNewActionsWhichCountFromTheNextFrame) {
    eng::Node* node = addNode();
    std::vector<int> firedIn;
    int frame = 0;
    node->runAction(later(0.5f, [&] {
        firedIn.push_back(frame);
        node->runAction(eng::CallFunc::create([&] { firedIn.push_back(frame); }));
        node->runAction(eng::MoveBy::create(0.5f, {30, 0}));
        node->runAction(later(0.5f, [&] { firedIn.push_back(frame); }));
    }));
    for (frame = 1; frame <= 59; ++frame) {
        host.frames(1);
    }
    EXPECT_EQ(firedIn, (std::vector<int>{30, 31}));
    EXPECT_LT(node->getPositionX(), 30);
    host.frames(1);
    EXPECT_EQ(firedIn, (std::vector<int>{30, 31, 60}));
    EXPECT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionManaging, ACallbackMayRemoveItsOwnNodeOrAnotherOne) {
    eng::Node* self = addNode();
    eng::Node* victim = addNode();
    bool selfAfter = false;
    bool victimCalled = false;
    self->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([&] {
                                              victim->removeFromParent();
                                              self->removeFromParent();
                                          }),
                                          eng::CallFunc::create([&] { selfAfter = true; })));
    victim->runAction(later(0.5f, [&] { victimCalled = true; }));
    host.frames(30);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(selfAfter);
    EXPECT_FALSE(victimCalled);
    host.frames(30);
    EXPECT_FALSE(selfAfter);
}

TEST_F(ActionManaging, ACallbackMayRemoveItsNodeAndReplaceTheSceneAtOnce) {
    eng::Node* doomed = addNode();
    eng::Node* stays = addNode();
    std::vector<std::string> calls;
    doomed->runAction(eng::CallFunc::create([&] {
        doomed->removeFromParent();
        host.director().replaceScene(eng::Scene::create());
    }));
    doomed->runAction(eng::CallFunc::create([&] { calls.push_back("after removal"); }));
    stays->runAction(later(1, [&] { calls.push_back("old scene"); }));
    host.frames(100);
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(host.director().getRunningScene(), scene);
}

TEST_F(ActionManaging, ACallbackMayReplaceTheSceneAndTheOldScenesPendingCallsNeverRun) {
    eng::Node* node = addNode();
    eng::Node* other = addNode();
    // Made ahead of time, so it must be kept until the director takes it.
    eng::Scene* next = eng::Scene::create();
    next->retain();
    eng::Node* inNext = eng::Node::create();
    next->addChild(inNext);
    std::vector<std::string> calls;
    node->runAction(later(0.5f, [&] {
        calls.push_back("replace");
        host.director().replaceScene(next);
    }));
    // Due in the same frame, after the replacing call: the leaving scene
    // stands still from that call on, so it never runs.
    other->runAction(later(0.5f, [&] { calls.push_back("same frame"); }));
    other->runAction(later(1.0f, [&] { calls.push_back("old scene later"); }));
    inNext->runAction(later(0.5f, [&] { calls.push_back("new scene"); }));
    host.frames(30);
    EXPECT_EQ(host.director().getRunningScene(), next);
    host.frames(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"replace", "new scene"}));
    next->release();
}

TEST_F(ActionManaging, ActionsOnANodeOutsideTheRunningSceneWaitUntilItEnters) {
    eng::Node* node = eng::Node::create();
    node->retain();
    int firedIn = 0;
    int frame = 0;
    node->runAction(later(0.5f, [&] { firedIn = frame; }));
    node->runAction(eng::MoveBy::create(0.5f, {10, 0}));
    for (frame = 1; frame <= 60; ++frame) {
        host.frames(1);
    }
    EXPECT_EQ(firedIn, 0);
    EXPECT_EQ(node->getPositionX(), 0);
    scene->addChild(node);
    node->release();
    for (frame = 1; frame <= 40; ++frame) {
        host.frames(1);
    }
    EXPECT_EQ(firedIn, 30);
    EXPECT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionManaging, CallbacksDueInOneFrameRunInTheOrderTheyWereStarted) {
    eng::Node* a = addNode();
    eng::Node* b = addNode();
    eng::Node* c = addNode();
    std::vector<std::string> calls;
    c->runAction(later(0.5f, [&] { calls.push_back("c1"); }));
    a->runAction(later(0.5f, [&] { calls.push_back("a1"); }));
    b->runAction(later(0.5f, [&] { calls.push_back("b1"); }));
    a->runAction(later(0.5f, [&] { calls.push_back("a2"); }));
    c->runAction(eng::Sequence::create(eng::DelayTime::create(0.25f), later(0.25f, [&] { calls.push_back("c2"); })));
    host.frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"c1", "a1", "b1", "a2", "c2"}));
}

TEST_F(ActionManaging, PausedNodesAndAPausedDirectorStandStill) {
    eng::Node* node = addNode();
    node->runAction(eng::MoveBy::create(1, {60, 0}));
    host.frames(30);
    node->pause();
    host.frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    node->resume();
    host.director().pause();
    host.frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    host.director().resume();
    host.frames(30);
    EXPECT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionManaging, ASubclassedActionRunsInsideEveryContainer) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    auto* probe = ProbeAction::create(0.2f, &journal, "p");
    node->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseIn::create(probe, 2), eng::Repeat::create(probe->clone(), 2)), probe->reverse()));
    host.frames(60);
    // Spawn members start together; at 0.2 s the eased probe ends, then the
    // repeat's first loop ends and its second starts.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.start", "p.start", "p.stop", "p.stop", "p.start", "p.stop",
                                                 "p~.start", "p~.stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// An action whose stop runs game code, the way a sound action cuts its sound.
class StopHook : public eng::ActionInterval {
public:
    static StopHook* create(float duration, std::function<void()> onStop, int* stops) {
        auto* action = new StopHook();
        action->initWithDuration(duration);
        action->m_onStop = std::move(onStop);
        action->m_stops = stops;
        action->autorelease();
        return action;
    }
    void stop() override {
        ++*m_stops;
        if (m_onStop) {
            std::function<void()> call = std::move(m_onStop);
            call();
        }
        ActionInterval::stop();
    }
    [[nodiscard]] StopHook* clone() const override { return create(m_duration, m_onStop, m_stops); }

private:
    std::function<void()> m_onStop;
    int* m_stops = nullptr;
};

TEST_F(ActionManaging, AStopThatStopsItsNodesOtherActionsIsSafeInAndOutOfTheStep) {
    eng::Node* node = addNode();
    int stops = 0;
    // Stopped by tag between frames: the first stop ends (and frees) the others
    // the outer call was about to stop.
    node->runAction(StopHook::create(
                        1, [&] { node->stopAllActions(); }, &stops))
        ->setTag(1);
    node->runAction(StopHook::create(1, nullptr, &stops))->setTag(1);
    node->runAction(StopHook::create(1, nullptr, &stops))->setTag(2);
    host.frames(1);
    node->stopAllActionsByTag(1);
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Ended by its time inside the step: its stop ends a later action of the node
    // and starts a new one, which runs from the next frame.
    stops = 0;
    bool ran = false;
    node->runAction(StopHook::create(
        0.1f,
        [&] {
            node->stopAllActions();
            node->runAction(eng::CallFunc::create([&] { ran = true; }));
        },
        &stops));
    node->runAction(StopHook::create(1, nullptr, &stops));
    host.frames(6);
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    host.frames(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManaging, ManyStoppedActionsLeaveTheOthersInOrderAndFoundByTag) {
    // Enough stops that the manager tidies its list away between frames.
    constexpr int kNodes = 300;
    std::vector<eng::Node*> nodes;
    std::vector<int> calls;
    for (int i = 0; i < kNodes; ++i) {
        nodes.push_back(addNode());
        nodes.back()->runAction(later(0.5f, [&calls, i] { calls.push_back(i); }))->setTag(i);
    }
    host.frames(10);
    for (int i = 0; i < kNodes; ++i) {
        if (i % 3 != 0) {
            nodes[static_cast<size_t>(i)]->stopActionByTag(i);
        }
    }
    EXPECT_EQ(host.director().getActionManager()->getNumberOfRunningActions(), static_cast<size_t>(kNodes / 3));
    EXPECT_NE(nodes[3]->getActionByTag(3), nullptr);
    EXPECT_EQ(nodes[4]->getActionByTag(4), nullptr);
    nodes[6]->stopAllActions();
    host.frames(20);
    std::vector<int> expected;
    for (int i = 0; i < kNodes; i += 3) {
        if (i != 6) {
            expected.push_back(i);
        }
    }
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(host.director().getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManaging, ACallbackMayClearTheWholeManager) {
    eng::Node* node = addNode();
    bool laterRan = false;
    node->runAction(eng::CallFunc::create([&] {
        host.director().getActionManager()->clear();
        node->runAction(eng::CallFunc::create([&] { laterRan = true; }));
    }));
    node->runAction(eng::CallFunc::create([&] { ADD_FAILURE() << "a cleared action ran"; }));
    host.frames(1);
    EXPECT_FALSE(laterRan);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    host.frames(1);
    EXPECT_TRUE(laterRan);
}

TEST_F(ActionManaging, AnActionRunsOnOneNodeAtATime) {
    eng::Node* node = addNode();
    eng::Node* other = addNode();
    auto* action = ProbeAction::create(1);
    // Kept past its end, to run it again.
    const eng::RefPtr<ProbeAction> keep = action;
    node->runAction(action);
    const size_t before = host.log().size();
    node->runAction(action);
    other->runAction(action);
    EXPECT_EQ(host.log().size(), before + 2);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(action->getTarget(), node);
    host.frames(60);
    EXPECT_EQ(action->updates, 60);
    EXPECT_EQ(action->starts, 1);
    // Once done, the same action may run again.
    other->runAction(action);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManaging, BadCallsAreRefusedWithOneLogLine) {
    eng::Node* node = addNode();
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    EXPECT_EQ(logLinesWith("runAction of a null action"), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    eng::ActionManager* manager = host.director().getActionManager();
    const size_t before = host.log().size();
    manager->addAction(nullptr, node);
    manager->addAction(ProbeAction::create(1), nullptr);
    EXPECT_EQ(host.log().size(), before + 2);
    manager->removeAction(nullptr);
    manager->removeAllActionsFromTarget(nullptr);
    EXPECT_EQ(manager->getActionByTag(1, nullptr), nullptr);
    host.frames(1);
}

}  // namespace
