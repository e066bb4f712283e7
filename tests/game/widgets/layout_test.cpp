// The scenes' layout helpers: numbered names, placed sprites and later calls.
#include "game/widgets/Layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "support/GameHost.h"

namespace {

// Checks three free helpers used to build scenes: one makes a numbered file name, one adds a
// placed sprite to a parent and one runs a call after a delay. The name helper needs no game host,
// while the other two work on real nodes.
TEST(Layout, ANumberGoesWhereThePatternSaysAsPrintfWritesIt) {
    struct Case {
        layout::NumberPattern pattern;
        int number;
        const char* name;
    };
    // The number may stand anywhere in the pattern, and a minus sign is kept. An empty pattern
    // gives an empty name, without the number.
    const Case cases[] = {
        {"RCFDirt_%d.png", 3, "RCFDirt_3.png"},
        {"RCF0%dHint.png", 4, "RCF04Hint.png"},
        {"%d.png", 12, "12.png"},
        {"Character_%d", -1, "Character_-1"},
        {{}, 5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout::numbered(c.pattern, c.number), c.name);
    }
}

TEST(Layout, ASpriteStandsAtTheDesignPointWithItsZAndScale) {
    gametest::GameHost host;
    host.launch();
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* sprite = layout::addSprite(scene, "lock.png", {100, 200}, 7, 0.5f);
    EXPECT_EQ(sprite->getParent(), scene);
    EXPECT_EQ(sprite->getPictureName(), "lock.png");
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(sprite->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5f);
}

// Calls with equal delays run in the order they were added. At 0.55 s "a" and "b" have run. The
// delayed call is an action of the node, so stopping its actions cancels "c", due at 1.0 s.
TEST(Layout, LaterCallsComeAfterTheirDelayAndNotOnceTheNodeStops) {
    gametest::GameHost host;
    host.show([] { return engine::Scene::create(); });
    engine::Node* node = host.director().getRunningScene();
    std::string calls;
    layout::later(node, 0.5f, [&] { calls += "a"; });
    layout::later(node, 0.5f, [&] { calls += "b"; });
    layout::later(node, 1.0f, [&] { calls += "c"; });
    host.advance(0.45f);
    EXPECT_EQ(calls, "");
    host.advance(0.1f);
    EXPECT_EQ(calls, "ab");
    node->stopAllActions();
    host.advance(1.0f);
    EXPECT_EQ(calls, "ab");
}

}  // namespace
