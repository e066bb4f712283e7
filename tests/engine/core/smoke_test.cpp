/*
 * Runs a scene for one frame in a headless host and checks that a sprite with a missing picture
 * still measures 64 wide and that the log names the picture.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;

TEST(Smoke, SceneRunsAndSpriteWithMissingPictureGetsPlaceholder) {
    engine::testing::HeadlessHost host;
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("nope.png");
    scene->addChild(sprite);
    host.director().runWithScene(scene);
    host.frames(1);
    EXPECT_EQ(host.director().getRunningScene(), scene);
    EXPECT_EQ(sprite->getContentSize().width, 64);
    EXPECT_TRUE(host.logContains("nope.png"));
}
