// Keys: listeners get presses and releases with their code, the back key is
// code 6, unknown codes are dropped with one log line, and a layer's keypad
// switch turns its key handling on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Transition.h"
#include "engine/testing/HeadlessHost.h"

namespace {
namespace eng = engine;

// A game layer that writes down the keys it is handed.
class KeyLayer : public eng::Layer {
public:
    // The layer is autoreleased, so a parent or a retain() has to keep it alive. Tests that use a
    // layer after it leaves its scene retain it first.
    static KeyLayer* create() {
        auto* layer = new KeyLayer();
        layer->autorelease();
        return layer;
    }
    void onKeyPressed(eng::KeyCode code, eng::Event*) override { pressed.push_back(code); }
    void onKeyReleased(eng::KeyCode code, eng::Event*) override { released.push_back(code); }
    std::vector<eng::KeyCode> pressed;
    std::vector<eng::KeyCode> released;
};

class Keyboard : public ::testing::Test {
protected:
    // The frame makes the scene the running one before a test sends its first key.
    void SetUp() override {
        scene = eng::Scene::create();
        layer = KeyLayer::create();
        scene->addChild(layer);
        host.director().runWithScene(scene);
        host.frames(1);
    }
    eng::testing::HeadlessHost host;
    // Plain pointers that own nothing: the director keeps the scene and the scene keeps the layer.
    eng::Scene* scene = nullptr;
    KeyLayer* layer = nullptr;
};

TEST_F(Keyboard, TheBackKeyIsCodeSix) { EXPECT_EQ(static_cast<int>(eng::KeyCode::Back), 6); }

TEST_F(Keyboard, ListenersGetPressesAndReleasesWithTheirCode) {
    std::vector<std::string> seen;
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyPressed = [&](eng::KeyCode code, eng::Event* event) {
        // Handlers get the general Event type, so the type field is what tells a key event from
        // others.
        EXPECT_EQ(event->getType(), eng::Event::Type::Keyboard);
        seen.push_back("pressed " + std::to_string(static_cast<int>(code)));
    };
    listener->onKeyReleased = [&](eng::KeyCode code, eng::Event*) {
        seen.push_back("released " + std::to_string(static_cast<int>(code)));
    };
    host.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    host.keyPress(eng::KeyCode::Back);
    host.keyRelease(eng::KeyCode::Back);
    // Goes to the director as a bare number, without a press before it: a release is delivered
    // even if no press was seen.
    host.director().handleKeyReleased(35);
    EXPECT_EQ(seen, (std::vector<std::string>{"pressed 6", "released 6", "released 35"}));
}

TEST_F(Keyboard, UnknownKeyCodesAreDroppedWithOneLogLine) {
    // Switched on so that the empty lists at the end prove the codes were dropped, not that the
    // layer wasn't listening.
    layer->setKeypadEnabled(true);
    for (int code : {99999, -5, 201}) {
        SCOPED_TRACE(code);
        const size_t before = host.log().size();
        host.director().handleKeyPressed(code);
        host.director().handleKeyReleased(code);
        // One line for the press and one for the release, so each event is reported on its own.
        EXPECT_EQ(host.log().size(), before + 2);
    }
    EXPECT_TRUE(layer->pressed.empty());
    EXPECT_TRUE(layer->released.empty());
}

TEST_F(Keyboard, TheKeypadSwitchTurnsALayersKeyHandlingOnAndOff) {
    host.keyRelease(eng::KeyCode::Back);
    EXPECT_TRUE(layer->released.empty()) << "off by default";
    layer->setKeypadEnabled(true);
    layer->setKeypadEnabled(true);  // a second switch-on adds nothing
    EXPECT_TRUE(layer->isKeypadEnabled());
    host.keyPress(eng::KeyCode::Back);
    host.keyRelease(eng::KeyCode::Back);
    // Exactly one entry: a second listener from the repeated switch-on would have recorded the key
    // twice.
    EXPECT_EQ(layer->pressed, std::vector<eng::KeyCode>{eng::KeyCode::Back});
    EXPECT_EQ(layer->released, std::vector<eng::KeyCode>{eng::KeyCode::Back});
    layer->setKeypadEnabled(false);
    host.keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(layer->released.size(), 1u);
    layer->setKeypadEnabled(true);
    host.keyRelease(eng::KeyCode::Menu);
    EXPECT_EQ(layer->released.size(), 2u);
}

TEST_F(Keyboard, AKeypadSwitchedOnAgainAfterACleanupWorks) {
    // Keeps the layer alive between leaving its parent and being added again; the release further
    // down balances it once the scene holds the layer.
    layer->retain();
    layer->setKeypadEnabled(true);
    layer->removeFromParent();  // the cleanup takes the layer's listener away
    EXPECT_FALSE(layer->isKeypadEnabled());
    scene->addChild(layer);
    layer->release();
    host.keyRelease(eng::KeyCode::Back);
    // Returning to the scene doesn't bring the listener back. The switch reads as off after the
    // cleanup and has to be turned on again.
    EXPECT_TRUE(layer->released.empty());
    layer->setKeypadEnabled(true);
    host.keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(layer->released.size(), 1u);
    layer->setKeypadEnabled(false);
    host.keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(layer->released.size(), 1u);
}

TEST_F(Keyboard, KeysReachOnlyTheRunningSceneAndStillArriveWhilePaused) {
    layer->setKeypadEnabled(true);
    host.director().pause();
    host.keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(layer->released.size(), 1u) << "a paused game still hears the back key";
    host.director().resume();

    eng::Scene* top = eng::Scene::create();
    KeyLayer* topLayer = KeyLayer::create();
    top->addChild(topLayer);
    // Switched on before the scene runs; the layer hears keys once its scene is on top.
    topLayer->setKeypadEnabled(true);
    host.director().pushScene(top);
    // The frame lets the pushed scene take over before the key is sent.
    host.frames(1);
    host.keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(layer->released.size(), 1u) << "the pushed-over scene's layer hears nothing";
    EXPECT_EQ(topLayer->released.size(), 1u);

    host.director().popScene();
    host.frames(1);
    host.keyRelease(eng::KeyCode::Back);
    // The lower layer kept its switch on while covered, so it hears keys again after the pop: one
    // while paused and one now.
    EXPECT_EQ(layer->released.size(), 2u);
}

TEST_F(Keyboard, AKeyHandlerMaySwitchKeysOffAndReplaceTheScene) {
    layer->retain();  // read after its scene is gone
    layer->setKeypadEnabled(true);
    auto* listener = eng::EventListenerKeyboard::create();
    int calls = 0;
    // Changes the listeners and the scene while the key is still being delivered, so the
    // dispatcher must cope with both in the middle of its round.
    listener->onKeyReleased = [&](eng::KeyCode, eng::Event*) {
        ++calls;
        layer->setKeypadEnabled(false);
        host.director().replaceScene(eng::Scene::create());
    };
    // Registered on the scene, which is drawn below the layer: asked after it.
    host.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    host.keyRelease(eng::KeyCode::Back);
    host.frames(1);
    host.keyRelease(eng::KeyCode::Back);
    // The first key reaches the layer and then this listener, which switches the layer off and
    // replaces the scene. The second key reaches neither, so both counts stay at 1.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer->released.size(), 1u);
    layer->release();
}

TEST_F(Keyboard, NoKeysDuringAFade) {
    eng::Scene* next = eng::Scene::create();
    KeyLayer* nextLayer = KeyLayer::create();
    next->addChild(nextLayer);
    // Already switched on, so silence during the fade comes from the transition and not from the
    // switch.
    nextLayer->setKeypadEnabled(true);
    host.director().replaceScene(eng::TransitionFade::create(0.5f, next));
    host.frames(1);
    host.keyRelease(eng::KeyCode::Back);
    EXPECT_TRUE(nextLayer->released.empty());
    // Runs the 0.5 second fade to its end, after which the new scene gets keys without further
    // setup.
    host.frames(40);
    host.keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(nextLayer->released.size(), 1u);
}

}  // namespace
