// Which pictures a frame draws: on screen now, the rest of the drawn tree
// soon, and nothing under a hidden node.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/FramePictures.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"

namespace {
namespace eng = engine;

enum class Listed { Now, Soon, No };

class FramePicturesTest : public ::testing::Test {
protected:
    // A 10 x 10 picture known to the cache by `name`.
    static eng::Texture* picture(const std::string& name) {
        eng::Texture* texture = eng::Texture::createFromPixels(name, 10, 10, std::vector<uint8_t>(400, 255));
        eng::Director::getInstance()->getTextureCache()->addTexture(texture);
        return texture;
    }
    static eng::Sprite* sprite(const std::string& name, eng::Vec2 at, eng::Node* parent) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(picture(name));
        sprite->setPosition(at);
        parent->addChild(sprite);
        return sprite;
    }
    [[nodiscard]] Listed listed(eng::Scene* scene, const std::string& name) const {
        eng::FramePictures pictures;
        eng::collectFramePictures(scene, {1024, 768}, pictures);
        auto in = [&name](const std::vector<eng::Texture*>& list) {
            return std::any_of(list.begin(), list.end(), [&name](eng::Texture* t) { return t->getName() == name; });
        };
        return in(pictures.now) ? Listed::Now : in(pictures.soon) ? Listed::Soon : Listed::No;
    }

    eng::testing::HeadlessHost host;
};

//  scene
//  ├─ shown          (500, 400)
//  ├─ edge           (-4, 400): its right half is on screen
//  ├─ far left       (-3000, 400)          ├─ far up   (500, 1000)
//  ├─ clear          opacity 0
//  ├─ hidden parent  (invisible) └─ inside (500, 400)
//  ├─ dim parent     opacity 0, cascading └─ dim child (500, 400)
//  ├─ scaled to 0    (500, 400)
//  ├─ moved in       parent at (-3000, 0) └─ child at (3500, 400)
//  └─ button         normal shown, pressed picture
TEST_F(FramePicturesTest, OnScreenPicturesAreNeededNowTheRestOfTheDrawnTreeSoonAndHiddenOnesNot) {
    eng::Scene* scene = eng::Scene::create();
    sprite("shown", {500, 400}, scene);
    sprite("edge", {-4, 400}, scene);
    sprite("far left", {-3000, 400}, scene);
    sprite("far up", {500, 1000}, scene);
    sprite("clear", {500, 400}, scene)->setOpacity(0);
    eng::Node* hidden = eng::Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    sprite("inside", {500, 400}, hidden);
    eng::Node* dim = eng::Node::create();
    dim->setOpacity(0);
    scene->addChild(dim);
    sprite("dim child", {500, 400}, dim)->setCascadeOpacityEnabled(true);
    sprite("scaled to 0", {500, 400}, scene)->setScale(0);
    eng::Node* away = eng::Node::create();
    away->setPosition(-3000, 0);
    scene->addChild(away);
    sprite("moved in", {3500, 400}, away);
    picture("normal");
    picture("pressed");
    eng::ui::Button* button = eng::ui::Button::create("normal", "pressed");
    button->setPosition(200, 200);
    scene->addChild(button);

    struct Case {
        const char* picture;
        Listed listed;
    };
    for (const Case& c : {Case{"shown", Listed::Now}, Case{"edge", Listed::Now}, Case{"far left", Listed::Soon},
                          Case{"far up", Listed::Soon}, Case{"clear", Listed::Soon}, Case{"inside", Listed::No},
                          Case{"dim child", Listed::Soon}, Case{"scaled to 0", Listed::Soon},
                          Case{"moved in", Listed::Now}, Case{"normal", Listed::Now}, Case{"pressed", Listed::Soon}}) {
        EXPECT_EQ(listed(scene, c.picture), c.listed) << c.picture;
    }
    hidden->setVisible(true);
    EXPECT_EQ(listed(scene, "inside"), Listed::Now) << "shown with its parent";
}

// A fade draws the old scene, then the new one: the new one's pictures are
// wanted soon from its start, so its middle never waits for them.
TEST_F(FramePicturesTest, AFadesNextSceneIsWantedSoonThenNow) {
    eng::Scene* first = eng::Scene::create();
    sprite("old", {500, 400}, first);
    host.director().runWithScene(first);
    host.frames(1);
    eng::Scene* second = eng::Scene::create();
    sprite("new", {500, 400}, second);
    host.director().replaceScene(eng::TransitionFade::create(1, second));
    host.frames(2);
    eng::Scene* fade = host.director().getRunningScene();
    ASSERT_NE(fade, second);
    EXPECT_EQ(listed(fade, "old"), Listed::Now);
    EXPECT_EQ(listed(fade, "new"), Listed::Soon);
    host.advance(0.6f);
    EXPECT_EQ(listed(fade, "old"), Listed::No);
    EXPECT_EQ(listed(fade, "new"), Listed::Now);
}

}  // namespace
