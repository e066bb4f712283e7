// Touch delivery: who is asked first, who claims, who swallows, several live
// touches, which scene's listeners take part, and listeners coming and going
// while a touch is being delivered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/core_test_support.h"

namespace {
namespace eng = engine;

// What every listener of a test writes down, in order: "<name> <phase> <id>".
using Trace = std::vector<std::string>;

// The callbacks keep a reference to `trace`, so it has to live as long as they may be called.
// `claims` is what began returns, and it is traced before the answer is given, so a refusing
// listener still leaves its line, such as "refuses began 0".
eng::EventListenerTouchOneByOne* makeListener(Trace& trace, const std::string& name, bool claims = true,
                                              bool swallows = false) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    // Each callback below stores its own copy of this lambda, so the captured name stays valid
    // after this function returns. The touch id at the end of the line keeps touches apart when
    // several are live.
    auto note = [&trace, name](const char* phase, eng::Touch* touch) {
        trace.push_back(name + " " + phase + " " + std::to_string(touch->getId()));
    };
    listener->onTouchBegan = [note, claims](eng::Touch* touch, eng::Event*) {
        note("began", touch);
        return claims;
    };
    listener->onTouchMoved = [note](eng::Touch* touch, eng::Event*) { note("moved", touch); };
    listener->onTouchEnded = [note](eng::Touch* touch, eng::Event*) { note("ended", touch); };
    listener->onTouchCancelled = [note](eng::Touch* touch, eng::Event*) { note("cancelled", touch); };
    return listener;
}

class TouchDispatch : public ::testing::Test {
protected:
    // Runs a frame on an empty scene before each test body, so that tests add their nodes and
    // listeners to a scene that has been started.
    void SetUp() override {
        scene = eng::Scene::create();
        host.director().runWithScene(scene);
        host.frames(1);
    }
    eng::EventDispatcher* dispatcher() { return host.director().getEventDispatcher(); }
    eng::Node* addNode(eng::Node* parent, const std::string& name, int z) {
        eng::Node* node = eng::Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }
    // The listener writes under the node's name, so the name must be set before this call. No
    // pointer is handed back; tests that drop such a listener do it through its node with
    // removeEventListenersForTarget.
    void listen(eng::Node* node, bool claims = true, bool swallows = false) {
        dispatcher()->addEventListenerWithSceneGraphPriority(makeListener(trace, node->getName(), claims, swallows),
                                                             node);
    }
    // The listeners asked for a began, in the order they were asked.
    Trace beganOrder() {
        Trace order;
        for (const std::string& line : trace) {
            // The spaces on both sides matter: "low began 0" counts, while a handwritten "top
            // began" without an id does not.
            if (line.find(" began ") != std::string::npos) {
                // Cuts at the first space, so a name like "top refuses" would come back as "top".
                // Tests with such names compare the whole trace instead.
                order.push_back(line.substr(0, line.find(' ')));
            }
        }
        return order;
    }

    eng::testing::HeadlessHost host;
    eng::Scene* scene = nullptr;
    Trace trace;
};

// The fixture tree, drawn bottom to top as the renderer would draw it:
//
//   scene
//   ├── back   z -1            drawn 1st
//   │   (the scene itself)
//   ├── panel  z 0             drawn 3rd (after its negative child)
//   │   ├── under z -1         drawn 2nd
//   │   ├── icon  z 0          drawn 4th
//   │   └── badge z 1          drawn 5th
//   └── later  z 0, added after panel: drawn 6th
//
// So the listeners are asked later, badge, icon, panel, under, back.
TEST_F(TouchDispatch, SceneGraphListenersAreAskedTopmostFirst) {
    eng::Node* back = addNode(scene, "back", -1);
    eng::Node* panel = addNode(scene, "panel", 0);
    eng::Node* under = addNode(panel, "under", -1);
    eng::Node* icon = addNode(panel, "icon", 0);
    eng::Node* badge = addNode(panel, "badge", 1);
    eng::Node* later = addNode(scene, "later", 0);
    // Registered in a jumbled order: registration order must not matter.
    for (eng::Node* node : {icon, back, later, under, badge, panel}) {
        listen(node);
    }
    // All six listeners claim without swallowing, so one tap is offered to the whole tree and
    // shows the complete order.
    host.tap({10, 10});
    EXPECT_EQ(beganOrder(), (Trace{"later", "badge", "icon", "panel", "under", "back"}));

    // A global z above 0 lifts a node over everything of global z 0.
    trace.clear();
    // The local z of back stays -1; the global z alone decides here, which is why back goes from
    // last to first.
    back->setGlobalZOrder(1);
    host.tap({10, 10});
    EXPECT_EQ(beganOrder(), (Trace{"back", "later", "badge", "icon", "panel", "under"}));

    // Setting the local z at run time moves the node after its equals.
    trace.clear();
    // With the global z back at 0, the local -1 puts back last again. Panel already had z 0, so
    // the call below changes only its place among equals: the drawing order becomes back, later,
    // under, panel, icon, badge, and the listeners are asked in reverse.
    back->setGlobalZOrder(0);
    panel->setLocalZOrder(0);
    host.tap({10, 10});
    EXPECT_EQ(beganOrder(), (Trace{"badge", "icon", "panel", "under", "later", "back"}));
}

// Negative priorities come before the scene graph listeners and positive ones after, lowest number
// first. Registering 3, -5, -10, 1 therefore gives -10, -5, node, 1, 3, whatever the order of the
// calls.
TEST_F(TouchDispatch, FixedPriorityListenersGoAroundTheSceneGraph) {
    listen(addNode(scene, "node", 0));
    dispatcher()->addEventListenerWithFixedPriority(makeListener(trace, "plus3"), 3);
    dispatcher()->addEventListenerWithFixedPriority(makeListener(trace, "minus5"), -5);
    dispatcher()->addEventListenerWithFixedPriority(makeListener(trace, "minus10"), -10);
    dispatcher()->addEventListenerWithFixedPriority(makeListener(trace, "plus1"), 1);
    host.tap({10, 10});
    EXPECT_EQ(beganOrder(), (Trace{"minus10", "minus5", "node", "plus1", "plus3"}));

    // Three registrations that must be turned down with a log line: priority 0, which is not open
    // to fixed listeners, a null listener and a null node. The lines are counted together, hence
    // the 3.
    const size_t before = host.log().size();
    dispatcher()->addEventListenerWithFixedPriority(makeListener(trace, "zero"), 0);
    dispatcher()->addEventListenerWithFixedPriority(nullptr, 2);
    dispatcher()->addEventListenerWithSceneGraphPriority(makeListener(trace, "no node"), nullptr);
    EXPECT_EQ(host.log().size(), before + 3);
}

// The refusing listener has the higher z, so it is asked first, and its false leaves the touch
// open to low. Having no claim, it hears neither the move nor the end, nor the cancel in the
// second half.
TEST_F(TouchDispatch, OnlyTheClaimerGetsTheRestOfTheTouch) {
    listen(addNode(scene, "low", 0));
    listen(addNode(scene, "refuses", 1), false);
    host.press({10, 10});
    host.move({20, 20});
    host.release({30, 30});
    EXPECT_EQ(trace, (Trace{"refuses began 0", "low began 0", "low moved 0", "low ended 0"}));

    trace.clear();
    host.press({10, 10});
    // The director takes touch positions in UI coordinates, so the scene point is converted before
    // it is handed over.
    host.director().handleTouchCancelled(0, host.director().convertToUI({10, 10}));
    EXPECT_EQ(trace, (Trace{"refuses began 0", "low began 0", "low cancelled 0"}));
}

TEST_F(TouchDispatch, InterruptedTouchesEndAsCancelledAndTheirRestGoesNowhere) {
    listen(addNode(scene, "low", 0));
    listen(addNode(scene, "refuses", 1), false);
    host.press({10, 10}, 0);
    host.press({40, 40}, 1);
    // Drops the four began lines, so the trace compared next holds nothing but what the
    // interruption causes.
    trace.clear();
    const size_t logLines = host.log().size();
    dispatcher()->interruptAllTouches();
    // Only claimers are told: low gets one cancel for each of its two touches, refuses gets none.
    EXPECT_EQ(trace, (Trace{"low cancelled 0", "low cancelled 1"}));
    // The fingers are still down after the interruption, so their moves and releases keep coming.
    // They must reach no listener and, unlike events of an id that was never pressed, add no log
    // line.
    host.move({20, 20}, 0);
    host.release({20, 20}, 0);
    host.release({40, 40}, 1);
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_EQ(host.log().size(), logLines) << "the rest of an interrupted touch is no fault";
    // New touches are delivered as usual.
    host.tap({10, 10});
    // Id 0 was interrupted and then released, and can now begin a fresh touch that runs to its
    // normal end.
    EXPECT_EQ(trace.back(), "low ended 0");
}

TEST_F(TouchDispatch, ASwallowingClaimerStopsLowerListenersAndANonSwallowingOneDoesNot) {
    listen(addNode(scene, "bottom", 0));
    eng::Node* middle = addNode(scene, "middle", 1);
    listen(middle, true, false);
    // This listener has swallowing on but refuses the touch. Swallowing takes effect only together
    // with a claim, so middle and bottom are still asked.
    listen(addNode(scene, "top refuses", 2), false, true);
    host.tap({10, 10});
    EXPECT_EQ(trace,
              (Trace{"top refuses began 0", "middle began 0", "bottom began 0", "middle ended 0", "bottom ended 0"}));

    trace.clear();
    // The old listener goes first, otherwise middle would have two listeners and be asked twice.
    // The new one claims and swallows, so bottom hears nothing of the next tap.
    dispatcher()->removeEventListenersForTarget(middle);
    listen(middle, true, true);
    host.tap({10, 10});
    EXPECT_EQ(trace, (Trace{"top refuses began 0", "middle began 0", "middle ended 0"}));
}

TEST_F(TouchDispatch, SeveralTouchesLiveAtOnceEachWithItsId) {
    // The left half claims what lands on it, the right half the rest.
    for (const char* side : {"left", "right"}) {
        eng::Node* node = addNode(scene, side, 0);
        auto* listener = makeListener(trace, side);
        const bool left = std::string(side) == "left";
        // The traced handler is copied before the member is overwritten, because the replacement
        // calls it.
        auto began = listener->onTouchBegan;
        listener->onTouchBegan = [began, left](eng::Touch* touch, eng::Event* event) {
            // The side is tested first, so a listener on the wrong side refuses without leaving a
            // trace line. At x 900 the left one compares false with true and refuses; the right
            // one compares false with false and goes on to the traced handler.
            return (touch->getLocation().x < 512) == left && began(touch, event);
        };
        listener->setSwallowTouches(true);
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    host.press({100, 100}, 1);
    host.press({900, 100}, 2);
    // Both touches are claimed and still down. The count falls to 0 only after both releases,
    // checked at the end.
    EXPECT_EQ(dispatcher()->liveTouchCount(), 2u);
    host.move({120, 100}, 1);
    host.move({880, 100}, 2);
    // Touch 2 ends while touch 1 is still moving, which shows that ending one leaves the claim on
    // the other in place.
    host.release({880, 100}, 2);
    host.move({140, 100}, 1);
    host.release({140, 100}, 1);
    EXPECT_EQ(trace, (Trace{"left began 1", "right began 2", "left moved 1", "right moved 2", "right ended 2",
                            "left moved 1", "left ended 1"}));
    EXPECT_EQ(dispatcher()->liveTouchCount(), 0u);
}

TEST_F(TouchDispatch, TheTouchCarriesItsLocations) {
    eng::Node* node = addNode(scene, "node", 0);
    std::vector<eng::Vec2> seen;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch* touch, eng::Event* event) {
        // The event names the node the listener was registered with as its current target.
        EXPECT_EQ(event->getCurrentTarget(), node);
        seen.push_back(touch->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](eng::Touch* touch, eng::Event*) {
        // After a single move the previous and the start location are both the press point (100,
        // 200), and the delta is (130 - 100, 180 - 200) = (30, -20).
        seen.push_back(touch->getPreviousLocation());
        seen.push_back(touch->getDelta());
        seen.push_back(touch->getStartLocation());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    host.press({100, 200});
    host.move({130, 180});
    EXPECT_EQ(seen, (std::vector<eng::Vec2>{{100, 200}, {100, 200}, {30, -20}, {100, 200}}));
}

TEST_F(TouchDispatch, MovesAndEndsWithoutABeganAreIgnoredWithOneLogLine) {
    listen(addNode(scene, "node", 0));
    const size_t before = host.log().size();
    // Ids 7, 8 and 9 were never pressed. The move, the end and the cancel each add exactly one log
    // line, and the listener hears none of them.
    host.move({10, 10}, 7);
    EXPECT_EQ(host.log().size(), before + 1);
    host.release({10, 10}, 8);
    EXPECT_EQ(host.log().size(), before + 2);
    host.director().handleTouchCancelled(9, {0, 0});
    EXPECT_EQ(host.log().size(), before + 3);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TouchDispatch, ABeganTwiceCancelsTheFirstWithOneLogLine) {
    listen(addNode(scene, "node", 0));
    host.press({10, 10}, 3);
    const size_t before = host.log().size();
    // Id 3 is still live, so its first touch is closed with a cancel before the second begins. The
    // claimer thus sees every began matched by a cancelled or an ended.
    host.press({50, 50}, 3);
    EXPECT_EQ(host.log().size(), before + 1);
    host.release({50, 50}, 3);
    EXPECT_EQ(trace, (Trace{"node began 3", "node cancelled 3", "node began 3", "node ended 3"}));
}

TEST_F(TouchDispatch, PausedNodesAndScenesOutOfSightGetNothing) {
    // Paused sits above awake and would be asked first, so its absence from the order comes from
    // the pause alone.
    eng::Node* paused = addNode(scene, "paused", 1);
    listen(paused);
    listen(addNode(scene, "awake", 0));
    paused->pause();
    host.tap({10, 10});
    EXPECT_EQ(beganOrder(), (Trace{"awake"}));

    // A node that is not in the running scene.
    trace.clear();
    eng::Node* loose = eng::Node::create();
    loose->setName("loose");
    // No parent holds this node, so the test keeps its own reference while the frames and taps run
    // and gives it back at the end.
    loose->retain();
    listen(loose);
    host.tap({10, 10});
    EXPECT_EQ(beganOrder(), (Trace{"awake"}));

    // The scene beneath a pushed one.
    trace.clear();
    eng::Scene* top = eng::Scene::create();
    listen(addNode(top, "on-top", 0));
    host.director().pushScene(top);
    // The frame lets the pushed scene take over before the tap. The listener of awake is still
    // registered but belongs to the scene beneath, so it is not asked.
    host.frames(1);
    host.tap({10, 10});
    EXPECT_EQ(beganOrder(), (Trace{"on-top"}));
    loose->release();
}

TEST_F(TouchDispatch, ListenersMayBeAddedAndRemovedWhileATouchIsDelivered) {
    eng::Node* low = addNode(scene, "low", 0);
    eng::Node* lower = addNode(scene, "lower", -1);
    listen(low);
    listen(lower);
    eng::Node* top = addNode(scene, "top", 1);

    // The top listener's began removes itself and the one below it, and adds
    // a new one that only takes part from the next touch on.
    auto* remover = eng::EventListenerTouchOneByOne::create();
    eng::Node* added = addNode(scene, "added", 2);
    remover->onTouchBegan = [&, remover](eng::Touch*, eng::Event*) {
        trace.push_back("top began");
        // The handler removes its own listener while it is running and goes on using its captures
        // afterwards, so the dispatcher has to keep the listener alive until the handler returns.
        dispatcher()->removeEventListener(remover);
        dispatcher()->removeEventListenersForTarget(low);
        listen(added);
        return true;
    };
    remover->onTouchEnded = [&](eng::Touch*, eng::Event*) { trace.push_back("top ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, top);

    host.tap({10, 10});
    // The remover claimed the touch but was removed, so "top ended" is missing. Low was removed
    // before its turn, lower still gets the whole touch, and added is left out although its z of 2
    // puts it above the rest.
    EXPECT_EQ(trace, (Trace{"top began", "lower began 0", "lower ended 0"}));

    trace.clear();
    host.tap({10, 10});
    EXPECT_EQ(trace, (Trace{"added began 0", "lower began 0", "added ended 0", "lower ended 0"}));
}

TEST_F(TouchDispatch, ABeganHandlerMayRemoveNodesAndReplaceTheScene) {
    eng::Node* low = addNode(scene, "low", 0);
    listen(low);
    eng::Node* top = addNode(scene, "top", 1);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        low->removeFromParent();
        top->removeFromParent();
        // By now both nodes have left the tree, among them the one this listener is attached to,
        // and the dispatcher still has to finish the offer after the handler returns.
        host.director().replaceScene(eng::Scene::create());
        return true;
    };
    listener->onTouchEnded = [&](eng::Touch*, eng::Event*) { trace.push_back("top ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, top);
    host.press({10, 10});
    EXPECT_TRUE(trace.empty());
    // Lets the new scene take over before the release. The log is measured after this frame, so
    // only lines caused by the release would count.
    host.frames(1);
    const size_t before = host.log().size();
    host.release({10, 10});
    EXPECT_TRUE(trace.empty()) << "the old scene's listener never runs again";
    EXPECT_EQ(host.log().size(), before) << "the end of a touch the scene change cut off is no fault";
}

TEST_F(TouchDispatch, AListenerThatChangesTheSceneIsTheLastOfItsSceneToHear) {
    // Neither listener swallows, so without the scene change both would hear
    // the same touch and the same key.
    eng::Node* low = addNode(scene, "low", 0);
    listen(low);
    int lowKeys = 0;
    auto* lowKeyboard = eng::EventListenerKeyboard::create();
    lowKeyboard->onKeyReleased = [&](eng::KeyCode, eng::Event*) { ++lowKeys; };
    dispatcher()->addEventListenerWithSceneGraphPriority(lowKeyboard, low);
    eng::Node* top = addNode(scene, "top", 1);
    auto* changer = eng::EventListenerTouchOneByOne::create();
    changer->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        host.director().replaceScene(eng::Scene::create());
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(changer, top);
    auto* keyChanger = eng::EventListenerKeyboard::create();
    keyChanger->onKeyReleased = [&](eng::KeyCode, eng::Event*) { host.director().pushScene(eng::Scene::create()); };
    dispatcher()->addEventListenerWithSceneGraphPriority(keyChanger, top);

    // The key half runs first: keyChanger sits higher and pushes a scene, so low must not hear the
    // same key.
    host.keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(lowKeys, 0);
    host.frames(1);
    // Goes back to the original scene for the touch half. Each scene change is followed by a
    // frame, so that it has taken effect before the next step.
    host.director().popScene();
    host.frames(1);
    // If another scene were running, the tap would miss both listeners and the empty trace below
    // would prove nothing.
    ASSERT_EQ(host.director().getRunningScene(), scene);
    host.tap({10, 10});
    EXPECT_TRUE(trace.empty());
}

TEST_F(TouchDispatch, NoTouchesDuringAFade) {
    eng::Scene* next = eng::Scene::create();
    listen(addNode(next, "next", 0));
    listen(addNode(scene, "old", 0));
    // A fixed priority listener belongs to no scene, so it shows that the fade holds back all
    // touches and not just those of the two scenes.
    dispatcher()->addEventListenerWithFixedPriority(makeListener(trace, "fixed"), 1);
    host.director().replaceScene(eng::TransitionFade::create(0.5f, next));
    host.frames(1);
    const size_t before = host.log().size();
    host.press({10, 10});
    // The touch stretches over several frames of the half-second fade, so its press, move and
    // release all fall inside it.
    host.frames(5);
    host.move({20, 20});
    host.release({20, 20});
    host.tap({10, 10});
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(host.log().size(), before) << "ordinary touches during a fade are no fault";
    // Runs past the end of the fade. After that the new scene's listener is asked, then the fixed
    // one with its positive priority, and the old scene's no longer.
    host.frames(40);
    host.tap({10, 10});
    EXPECT_EQ(beganOrder(), (Trace{"next", "fixed"}));
}

TEST_F(TouchDispatch, StopPropagationEndsTheOffer) {
    listen(addNode(scene, "low", 0));
    eng::Node* top = addNode(scene, "top", 1);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch*, eng::Event* event) {
        trace.push_back("top began");
        // Refusing alone would pass the touch on to low; stopping the event ends the offer
        // although nobody has claimed. No ended follows for the same reason.
        event->stopPropagation();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, top);
    host.tap({10, 10});
    EXPECT_EQ(trace, (Trace{"top began"}));
}

TEST_F(TouchDispatch, TouchesThroughASqueezedLayerLandOnTheRightPoint) {
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    // Anchored at the middle of the bottom edge, the layer shrinks towards y 0 and x 512. A point
    // on that centre line keeps its x, and its y is multiplied by 0.9.
    layer->setAnchorPoint({0.5f, 0});
    layer->setScaleY(0.9f);
    eng::Sprite* target = eng::Sprite::create();
    target->setTextureRect({0, 0, 100, 100});
    target->setPosition(512, 500);
    layer->addChild(target);

    std::vector<eng::Vec2> inLayer;
    std::vector<bool> hits;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch* touch, eng::Event*) {
        // The target's bounding box is in the coordinates of its parent, the layer, so the touch
        // has to be converted into the layer's space before the two are compared.
        const eng::Vec2 p = layer->convertToNodeSpace(touch->getLocation());
        inLayer.push_back(p);
        hits.push_back(target->getBoundingBox().containsPoint(p));
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    // 450 / 0.9 = 500 is the target's centre. The next tap gives 500 / 0.9 = 555.6, past the
    // target's top edge at 550, so a missing conversion would turn both hits around.
    host.tap({512, 450});  // drawn where the layer's (512, 500) is
    host.tap({512, 500});  // the layer's (512, 555.6): above the target
    host.tap({300, 0});
    // The checks below index the first three entries, so the test stops here if a tap was not
    // delivered.
    ASSERT_EQ(inLayer.size(), 3u);
    EXPECT_NEAR(inLayer[0].x, 512, 1e-3);
    EXPECT_NEAR(inLayer[0].y, 500, 1e-3);
    EXPECT_NEAR(inLayer[1].y, 500 / 0.9f, 1e-3);
    EXPECT_NEAR(inLayer[2].x, 300, 1e-3);
    EXPECT_NEAR(inLayer[2].y, 0, 1e-3);
    EXPECT_EQ(hits, (std::vector<bool>{true, false, false}));
}

}  // namespace
