// The action manager's bookkeeping, with tiny test actions: order of calls in
// one frame, re-entrant stops and starts, counts that drop as soon as an action
// is done, tags, and actions that wait for their node to enter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/core_test_support.h"

namespace {
namespace eng = engine;
using coretest::CallAction;
using coretest::CountingAction;
using coretest::DelayedCall;

class ActionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        node = eng::Node::create();
        scene->addChild(node);
        host.director().runWithScene(scene);
        host.frames(1);
    }
    eng::testing::HeadlessHost host;
    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ActionManagerTest, CallbacksDueInOneFrameRunInTheOrderTheyWereStarted) {
    eng::Node* other = eng::Node::create();
    scene->addChild(other);
    node->runAction(DelayedCall::create(0.5f, [&] { calls.push_back("first"); }));
    other->runAction(DelayedCall::create(0.5f, [&] { calls.push_back("second"); }));
    node->runAction(DelayedCall::create(0.5f, [&] { calls.push_back("third"); }));
    host.frames(29);
    EXPECT_TRUE(calls.empty());
    host.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ActionManagerTest, ACallbackMayStopEveryActionOfItsNodeAndStartNewOnes) {
    node->runAction(CallAction::create([&] {
        calls.push_back("stopper");
        node->stopAllActions();
        node->runAction(CallAction::create([&] { calls.push_back("started inside"); }));
    }));
    node->runAction(CallAction::create([&] { calls.push_back("cancelled"); }));
    node->runAction(DelayedCall::create(0.1f, [&] { calls.push_back("cancelled too"); }));
    host.frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"stopper"}) << "what a callback starts waits for the next frame";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    host.frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"stopper", "started inside"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ACallbackMayRemoveItsNodeOrReplaceTheScene) {
    eng::Node* doomed = eng::Node::create();
    scene->addChild(doomed);
    doomed->runAction(CallAction::create([&] {
        doomed->removeFromParent();
        host.director().replaceScene(eng::Scene::create());
    }));
    doomed->runAction(CallAction::create([&] { calls.push_back("after removal"); }));
    node->runAction(DelayedCall::create(1, [&] { calls.push_back("old scene"); }));
    host.frames(100);
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(host.director().getRunningScene(), scene);
}

TEST_F(ActionManagerTest, TheCountDropsAsSoonAsAnActionIsDone) {
    auto steps = std::make_shared<int>(0);
    node->runAction(CountingAction::create(0.1f, steps));
    node->runAction(CountingAction::create(1, steps));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    host.frames(6);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(host.director().getActionManager()->getNumberOfRunningActions(), 1u);
    host.frames(54);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, GetAndStopByTag) {
    auto steps = std::make_shared<int>(0);
    eng::Action* a = node->runAction(CountingAction::create(1, steps));
    eng::Action* b = node->runAction(CountingAction::create(1, steps));
    eng::Action* c = node->runAction(CountingAction::create(1, steps));
    a->setTag(7);
    b->setTag(7);
    c->setTag(8);
    EXPECT_EQ(node->getActionByTag(7), a);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), b);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActionsByTag(7);
    node->stopActionByTag(42);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(c);
    node->stopAction(c);  // twice: harmless
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, AnActionRunsOnOneNodeAtATime) {
    auto steps = std::make_shared<int>(0);
    eng::Node* other = eng::Node::create();
    scene->addChild(other);
    eng::Action* action = node->runAction(CountingAction::create(1, steps));
    action->retain();  // kept past its end, to run it again
    const size_t before = host.log().size();
    node->runAction(action);
    other->runAction(action);
    EXPECT_EQ(host.log().size(), before + 2);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(action->getTarget(), node);
    host.frames(60);
    EXPECT_EQ(*steps, 60);

    // Once done, the same action may run again.
    other->runAction(action);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
    action->release();
}

TEST_F(ActionManagerTest, ActionsOfAPausedNodeStandStill) {
    auto steps = std::make_shared<int>(0);
    node->runAction(CountingAction::create(1, steps));
    host.frames(10);
    node->pause();
    host.frames(10);
    EXPECT_EQ(*steps, 10);
    node->resume();
    host.frames(10);
    EXPECT_EQ(*steps, 20);
}

TEST_F(ActionManagerTest, BadCallsAreRefusedWithOneLogLine) {
    eng::ActionManager* manager = host.director().getActionManager();
    const size_t before = host.log().size();
    manager->addAction(nullptr, node);
    manager->addAction(CallAction::create([] {}), nullptr);
    EXPECT_EQ(host.log().size(), before + 2);
    manager->removeAction(nullptr);
    manager->removeAllActionsFromTarget(nullptr);
    EXPECT_EQ(manager->getActionByTag(1, nullptr), nullptr);
    host.frames(1);
}

}  // namespace
