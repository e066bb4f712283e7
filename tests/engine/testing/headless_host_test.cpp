// The headless host, as game tests and playthrough bots use it: touches in
// design points through the real view conversion, node finders, the log
// capture, and stepping time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/core_test_support.h"

namespace {
namespace eng = engine;
using coretest::makeCounts;
using coretest::ProbeScene;

// Writes down every touch a whole-screen listener hears: phase, id, the design
// point and the view pixel.
struct TouchLog {
    struct Entry {
        std::string phase;
        int id = 0;
        eng::Vec2 design;
        eng::Vec2 view;
    };
    std::vector<Entry> entries;

    // The callbacks keep a plain pointer to this log, so it must stay where it is for as long as
    // touches can arrive.
    void attach(eng::Node* node) {
        auto* listener = eng::EventListenerTouchOneByOne::create();
        auto note = [this](const char* phase, eng::Touch* touch) {
            // Both points are taken from the same touch, so a test can check the design point and
            // the view pixel of one event against each other.
            entries.push_back({phase, touch->getId(), touch->getLocation(), touch->getLocationInView()});
        };
        listener->onTouchBegan = [note](eng::Touch* touch, eng::Event*) {
            note("began", touch);
            // Claiming the touch is what brings its later moves and its end to this listener.
            return true;
        };
        listener->onTouchMoved = [note](eng::Touch* touch, eng::Event*) { note("moved", touch); };
        listener->onTouchEnded = [note](eng::Touch* touch, eng::Event*) { note("ended", touch); };
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    [[nodiscard]] std::vector<std::string> phases() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) {
            out.push_back(e.phase);
        }
        return out;
    }
};

// The points pass through scaling and back in floats, so they are compared within a small
// tolerance and not for equality.
void expectNear(eng::Vec2 actual, eng::Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(HeadlessHost, TouchesInDesignPointsGoThroughTheViewConversion) {
    struct ConversionCase {
        const char* what;
        bool view;
        bool design;
        eng::Vec2 point;
        eng::Vec2 expectedView;
    };
    // View pixels count down from the top and design points up from the bottom. With no scaling, y
    // 200 on a frame 1536 high becomes 1536 - 200 = 1336. With 1024 x 768 on 2048 x 1536
    // everything doubles, so (100, 200) becomes (200, 1536 - 400) = (200, 1136).
    const ConversionCase cases[] = {
        {"no view: the frame is the design space", false, false, {100, 200}, {100, 1336}},
        {"a view without a design resolution", true, false, {2000, 1500}, {2000, 36}},
        {"1024x768 exact fit on a 2048x1536 frame", true, true, {100, 200}, {200, 1136}},
        {"the far corner", true, true, {1024, 768}, {2048, 0}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::testing::HostOptions options;
        options.frameSize = {2048, 1536};
        // Each case builds its own host, so a view set in one case can't reach the next.
        eng::testing::HeadlessHost host(options);
        if (c.view) {
            host.director().setView(eng::View::create("game"));
            if (c.design) {
                host.director().getView()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
            }
        }
        eng::Scene* scene = eng::Scene::create();
        TouchLog touches;
        touches.attach(scene);
        host.director().runWithScene(scene);
        host.frames(1);

        // An id other than 0 shows that the number is carried through to the listener and not just
        // left at its default.
        host.press(c.point, 4);
        host.release(c.point, 4);
        ASSERT_EQ(touches.entries.size(), 2u);
        EXPECT_EQ(touches.entries[0].id, 4);
        expectNear(touches.entries[0].design, c.point);
        expectNear(touches.entries[0].view, c.expectedView);
    }
}

TEST(HeadlessHost, TapAndDragSendWholeGestures) {
    eng::testing::HostOptions options;
    // This frame has another shape than the 1024 x 768 design, so x and y scale differently: 1280
    // / 1024 = 1.25 and 800 / 768 = about 1.0417. Swapped axes or one shared factor would show in
    // the last check.
    options.frameSize = {1280, 800};
    eng::testing::HeadlessHost host(options);
    host.director().setView(eng::View::create("game"));
    host.director().getView()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
    eng::Scene* scene = eng::Scene::create();
    TouchLog touches;
    touches.attach(scene);
    host.director().runWithScene(scene);
    host.frames(1);

    const uint64_t before = host.director().getFrameCount();
    host.tap({300, 400});
    EXPECT_EQ(host.director().getFrameCount(), before) << "a tap takes no frame";
    EXPECT_EQ(touches.phases(), (std::vector<std::string>{"began", "ended"}));

    touches.entries.clear();
    // Four moves split the way of (400, 200) into steps of (100, 50): (200, 150), (300, 200),
    // (400, 250), (500, 300). Entry 0 is the press, 1 to 4 are the moves and 5 is the release at
    // the last point.
    host.drag({100, 100}, {500, 300}, 4);
    EXPECT_EQ(touches.phases(), (std::vector<std::string>{"began", "moved", "moved", "moved", "moved", "ended"}));
    EXPECT_EQ(host.director().getFrameCount(), before + 5) << "one frame after the press and after each move";
    expectNear(touches.entries[1].design, {200, 150});
    expectNear(touches.entries[4].design, {500, 300});
    expectNear(touches.entries[5].design, {500, 300});
    // 500 * 1.25 = 625 across, and 300 * 800 / 768 = 312.5 up from the bottom, which is taken from
    // 800 because the view counts from the top.
    expectNear(touches.entries[4].view, {625, 800 - 312.5f});
}

// The finders look at the running scene in drawing order:
//
//   scene                          drawn 2nd (after its negative child)
//   ├── back    "tool.png"  z -1   drawn 1st
//   ├── layer               z 0    drawn 4th (after its negative child)
//   │   ├── low   "tool.png" z -2  drawn 3rd
//   │   └── high  "tool.png" z 3   drawn 5th
//   └── other   "other.png" z 0    drawn 6th (added after the layer)
TEST(HeadlessHost, FindersReturnNodesOfTheShownSceneInDrawingOrder) {
    eng::testing::HeadlessHost host;
    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* back = eng::Sprite::create("tool.png");
    eng::Layer* layer = eng::Layer::create();
    eng::Sprite* low = eng::Sprite::create("tool.png");
    eng::Sprite* high = eng::Sprite::create("tool.png");
    eng::Sprite* other = eng::Sprite::create("other.png");
    scene->addChild(back, -1);
    scene->addChild(layer);
    // The child with the higher z is added first, so the expected order can only come from sorting
    // by z and not from the order of adding.
    layer->addChild(high, 3);
    layer->addChild(low, -2);
    scene->addChild(other);
    other->setName("other one");
    layer->setName("layer");
    host.director().runWithScene(scene);
    host.frames(1);

    // The layer's children come after the back sprite, since a whole subtree is drawn at its
    // parent's place. A z of -2 inside the layer doesn't put the low sprite before one at -1 in
    // the scene.
    EXPECT_EQ(host.findByPicture("tool.png"), (std::vector<eng::Node*>{back, low, high}));
    EXPECT_EQ(host.findByPicture("other.png"), std::vector<eng::Node*>{other});
    EXPECT_TRUE(host.findByPicture("none.png").empty());
    EXPECT_EQ(host.findByName("layer"), layer);
    EXPECT_EQ(host.findByName("other one"), other);
    EXPECT_EQ(host.findByName("nobody"), nullptr);
    // The scene itself counts: scene, back, layer, low, high and other.
    EXPECT_EQ(host.allNodes().size(), 6u);

    // During a fade the finders look at the scene being faded to.
    eng::Scene* next = eng::Scene::create();
    eng::Sprite* arriving = eng::Sprite::create("tool.png");
    next->addChild(arriving);
    // The fade lasts a second and only one frame is run, so the finders are asked in the middle of
    // it. The three sprites of the old scene with the same picture must not turn up.
    host.director().replaceScene(eng::TransitionFade::create(1, next));
    host.frames(1);
    EXPECT_EQ(host.findByPicture("tool.png"), std::vector<eng::Node*>{arriving});
}

TEST(HeadlessHost, CentreOnScreenOfANestedScaledNode) {
    eng::testing::HeadlessHost host;
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    eng::Node* holder = eng::Node::create();
    holder->setPosition(100, 50);
    holder->setScale(2);
    layer->addChild(holder);
    eng::Sprite* sprite = eng::Sprite::create();
    // A rectangle gives the sprite a known size of 40 x 20 without any picture. With the anchor at
    // its corner and the position (10, 10), its centre lies at (30, 20) in the holder.
    sprite->setTextureRect({0, 0, 40, 20});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 10);
    holder->addChild(sprite);
    host.director().runWithScene(scene);
    host.frames(1);

    // holder space (30, 20) -> (100 + 60, 50 + 40)
    expectNear(host.centreOnScreen(sprite), {160, 90});
    layer->setScale(0.5f);  // about the screen centre
    // Scaling the layer by a half brings each point halfway to the screen centre (512, 384): (160,
    // 90) becomes (336, 237).
    expectNear(host.centreOnScreen(sprite), {512 + (160 - 512) * 0.5f, 384 + (90 - 384) * 0.5f});
    // At scale 0 the whole layer shrinks to the point it scales about, so the centre still has a
    // finite answer.
    layer->setScale(0);
    expectNear(host.centreOnScreen(sprite), {512, 384});
    EXPECT_EQ(host.centreOnScreen(nullptr), eng::Vec2(0, 0));
}

TEST(HeadlessHost, CapturesTheLogAndStepsWholeFrames) {
    eng::testing::HeadlessHost host;
    eng::log("a line with %d and %s", 42, "text");
    // The line break at the end is cut off and makes no empty entry of its own, so the two calls
    // give two lines.
    eng::log("two lines\n");
    ASSERT_EQ(host.log().size(), 2u);
    EXPECT_EQ(host.log()[0], "a line with 42 and text");
    EXPECT_EQ(host.log()[1], "two lines");
    EXPECT_TRUE(host.logContains("with 42"));
    EXPECT_FALSE(host.logContains("absent"));

    host.director().runWithScene(eng::Scene::create());
    host.frames(3);
    EXPECT_EQ(host.director().getFrameCount(), 3u);
    // Time is turned into whole frames at 60 a second: 1.5 s is 90 frames, and 3 + 90 = 93.
    host.advance(1.5f);
    EXPECT_EQ(host.director().getFrameCount(), 93u);
    EXPECT_NEAR(host.now(), 93.0 / 60, 1e-4);
    // 0.004 s is 0.24 of a frame, which gives no frame at all.
    host.advance(0.004f);  // less than half a frame
    EXPECT_EQ(host.director().getFrameCount(), 93u);
}

TEST(HeadlessHost, RunUntilStopsWhenDoneOrOutOfTime) {
    eng::testing::HeadlessHost host;
    eng::Scene* scene = eng::Scene::create();
    host.director().runWithScene(scene);
    bool flag = false;
    scene->scheduleOnce([&](float) { flag = true; }, 0.5f, "flag");
    EXPECT_TRUE(host.runUntil([&] { return flag; }, 2));
    // Half a second is 30 frames. The tolerance of one leaves room for the frame in which the
    // timer starts to count.
    EXPECT_NEAR(static_cast<double>(host.director().getFrameCount()), 31, 1);

    const uint64_t before = host.director().getFrameCount();
    // A condition that never holds uses up the whole limit, 1 s or 60 frames, and the result says
    // that it was time that ran out.
    EXPECT_FALSE(host.runUntil([] { return false; }, 1));
    EXPECT_EQ(host.director().getFrameCount(), before + 60);
    // The condition is asked before the first step, so one that already holds costs no frame.
    EXPECT_TRUE(host.runUntil([] { return true; }, 1));
    EXPECT_EQ(host.director().getFrameCount(), before + 60) << "done at once: no frame";
}

TEST(HeadlessHost, TheFrameObserverSeesEveryFrameHoweverItIsStepped) {
    eng::testing::HeadlessHost host;
    host.director().runWithScene(eng::Scene::create());
    std::vector<uint64_t> seen;
    // The observer runs after the frame has been counted, so the first number it sees is 1 and not
    // 0.
    host.setFrameObserver([&] { seen.push_back(host.director().getFrameCount()); });
    host.frames(2);
    host.advance(2.0f / 60);
    int polls = 0;
    // The first two polls are false and each is followed by a frame; the third stops the wait.
    // With two frames from frames() and two from advance() that makes six.
    host.runUntil([&] { return ++polls > 2; }, 1);
    EXPECT_EQ(seen, (std::vector<uint64_t>{1, 2, 3, 4, 5, 6})) << "each frame once, after it ran";
    host.setFrameObserver({});
    host.frames(1);
    EXPECT_EQ(seen.size(), 6u) << "an empty observer removes it";
}

TEST(HeadlessHost, BadStepsAndPointsAreHandled) {
    eng::testing::HeadlessHost host;
    eng::Scene* scene = eng::Scene::create();
    TouchLog touches;
    touches.attach(scene);
    host.director().runWithScene(scene);
    host.frames(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // Negative counts, negative times and times that are not finite must run nothing. The frame
    // count stays at the 1 from the set-up above.
    host.frames(-3);
    host.advance(nan);
    host.advance(-1);
    EXPECT_FALSE(host.runUntil([] { return false; }, nan));
    EXPECT_FALSE(host.runUntil([] { return false; }, -5));
    EXPECT_FALSE(host.runUntil([] { return false; }, inf)) << "an endless wait is refused, not run";
    EXPECT_EQ(host.director().getFrameCount(), 1u);

    const size_t before = host.log().size();
    // One bad coordinate is enough to refuse a point. Each of the three calls logs one line and no
    // touch reaches the listener.
    host.press({nan, 10});
    host.move({10, inf});
    host.release({nan, nan});
    EXPECT_TRUE(touches.entries.empty());
    EXPECT_EQ(host.log().size(), before + 3);
    host.drag({0, 0}, {10, 10}, 0);  // no moves: press, a frame, release
    EXPECT_EQ(touches.phases(), (std::vector<std::string>{"began", "ended"}));
}

TEST(HeadlessHost, LeavingResetsTheDirector) {
    // The counts are shared with the scene and live outside the block, so they can be read after
    // the scene is gone.
    auto counts = makeCounts();
    {
        eng::testing::HeadlessHost host;
        host.director().runWithScene(ProbeScene::create(counts));
        host.frames(1);
        EXPECT_EQ(counts->enters, 1);
    }
    // Closing the block destroyed the host. The scene must have left the stage properly before it
    // was deleted, so both counts are checked.
    EXPECT_EQ(counts->exits, 1);
    EXPECT_EQ(counts->deletes, 1);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);

    // The director is reached through a single instance, so a frame count or log lines left from
    // the first host would show up in this one.
    eng::testing::HeadlessHost second;
    EXPECT_EQ(second.director().getFrameCount(), 0u);
    EXPECT_TRUE(second.log().empty());
}

}  // namespace
