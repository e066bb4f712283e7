// Sprite-frame animation: each frame gives the sprite that picture by name
// (picture and size change), frames land on whole frames of 1/60 s, loops
// repeat the frames, and restoring puts the first picture back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "action_test_support.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"

namespace {

namespace eng = engine;

// Each test runs an Animate on a sprite in the fixture's live scene and reads the picture name, in
// some cases also the size, after a counted number of frames. One loop of the shared walk lasts
// 0.3 s, or 18 frames of 1/60 s, and the tests that play it take their frame counts from that.
class ActionAnimate : public action_test::RunningScene {
protected:
    // The base SetUp comes first because it makes the scene that addSprite hangs its sprites on.
    // No two pictures share a size, so a size check also tells which one is showing.
    void SetUp() override {
        RunningScene::SetUp();
        // Three walking pictures of different sizes, and a standing one.
        addPicture("walk_1.png", 10, 20);
        addPicture("walk_2.png", 12, 22);
        addPicture("walk_3.png", 14, 24);
        addPicture("stand.png", 30, 40);
    }
    static void addPicture(const std::string& name, int width, int height) {
        // Four bytes per pixel, all 255: a 10 by 20 picture takes 800 bytes. No image file is
        // read, as the tests look only at names and sizes.
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
        eng::Director::getInstance()->getTextureCache()->addTexture(
            eng::Texture::createFromPixels(name, width, height, std::move(pixels)));
    }
    eng::Sprite* standingSprite() {
        eng::Sprite* sprite = addSprite();
        sprite->setTexture("stand.png");
        return sprite;
    }
    // Builds a new animation at each call, so a test can switch on restoring for its own alone.
    // The length is 3 pictures x 0.1 s x loops: 18 frames for walk(), 36 for walk(2).
    static eng::Animation* walk(unsigned loops = 1) {
        return eng::Animation::create({"walk_1.png", "walk_2.png", "walk_3.png"}, 0.1f, loops);
    }
};

TEST_F(ActionAnimate, EachFrameChangesPictureAndSizeOnItsDueFrame) {
    eng::Sprite* sprite = standingSprite();
    auto* animate = eng::Animate::create(walk());
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);
    std::vector<std::string> shown;
    // The name is read after the frame, so the first entry already stands at 1/60 s. Frame 6 lands
    // on 0.1 s, which belongs to the second picture: walk_1 is seen on frames 1 to 5, walk_2 on 6
    // to 11 and walk_3 from 12. Frames 19 and 20 lie past the run.
    for (int frame = 1; frame <= 20; ++frame) {
        host.frames(1);
        shown.push_back(sprite->getPictureName());
    }
    // 0.1 s per picture is six frames each; the run ends on the last picture.
    const std::vector<std::string> expected = {"walk_1.png", "walk_1.png", "walk_1.png", "walk_1.png", "walk_1.png",
                                               "walk_2.png", "walk_2.png", "walk_2.png", "walk_2.png", "walk_2.png",
                                               "walk_2.png", "walk_3.png", "walk_3.png", "walk_3.png", "walk_3.png",
                                               "walk_3.png", "walk_3.png", "walk_3.png", "walk_3.png", "walk_3.png"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(14, 24));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionAnimate, LoopsShowTheFramesAgainAndRestoreBringsBackThePicture) {
    eng::Sprite* sprite = standingSprite();
    eng::Animation* animation = walk(2);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(eng::Animate::create(animation));
    // Frame 19 is the first of the second loop; 17 more reach frame 36, where the run ends and the
    // standing picture returns.
    host.frames(19);
    EXPECT_EQ(sprite->getPictureName(), "walk_1.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(10, 20));
    host.frames(17);
    EXPECT_EQ(sprite->getPictureName(), "stand.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(30, 40));
}

TEST_F(ActionAnimate, StoppingHalfWayRestoresWhenAsked) {
    eng::Sprite* sprite = standingSprite();
    eng::Animation* animation = walk();
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(eng::Animate::create(animation));
    // Eight frames are 0.133 s, inside walk_2's share from 0.1 to 0.2 s, so the stop comes well
    // before the natural end.
    host.frames(8);
    EXPECT_EQ(sprite->getPictureName(), "walk_2.png");
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getPictureName(), "stand.png");
}

TEST_F(ActionAnimate, BuiltFrameByFrameAndReversed) {
    eng::Sprite* sprite = standingSprite();
    eng::Animation* animation = eng::Animation::create();
    animation->addSpriteFrameWithFile("walk_1.png");
    animation->addSpriteFrameWithFile("walk_2.png");
    animation->setDelayPerUnit(0.5f);
    auto* backwards = eng::Animate::create(animation)->reverse();
    EXPECT_EQ(backwards->getAnimation()->getFrames(), (std::vector<std::string>{"walk_2.png", "walk_1.png"}));
    sprite->runAction(backwards);
    host.frames(1);
    EXPECT_EQ(sprite->getPictureName(), "walk_2.png");
    host.frames(60);
    EXPECT_EQ(sprite->getPictureName(), "walk_1.png");
}

TEST_F(ActionAnimate, RunsInsideARepeatForeverWithoutDrift) {
    eng::Sprite* sprite = standingSprite();
    sprite->runAction(eng::RepeatForever::create(eng::Animate::create(walk())));
    // Ten rounds of 18 frames and one more. If each round lost a frame, frame 181 would be the
    // tenth of its round and show walk_2 instead.
    host.frames(18 * 10 + 1);
    EXPECT_EQ(sprite->getPictureName(), "walk_1.png");
    host.frames(6);
    EXPECT_EQ(sprite->getPictureName(), "walk_2.png");
}

TEST_F(ActionAnimate, BadInputIsRefusedWithALogLine) {
    EXPECT_EQ(eng::Animate::create(nullptr), nullptr);
    EXPECT_EQ(logLinesWith("Animate: a null animation"), 1u);

    eng::Animation* animation = eng::Animation::create();
    // Three bad settings, one log line each: the negative delay becomes 0, zero loops become 1 and
    // the empty name adds no frame.
    animation->setDelayPerUnit(-1);
    animation->setLoops(0);
    animation->addSpriteFrameWithFile("");
    EXPECT_EQ(animation->getDelayPerUnit(), 0.0f);
    EXPECT_EQ(animation->getLoops(), 1u);
    EXPECT_TRUE(animation->getFrames().empty());
    EXPECT_EQ(logLinesWith("Animation:"), 3u);

    // No frames: plays nothing and ends at once; a plain node is no sprite.
    eng::Sprite* sprite = standingSprite();
    sprite->runAction(eng::Animate::create(animation));
    eng::Node* node = addNode();
    node->runAction(eng::Animate::create(walk()));
    host.frames(1);
    EXPECT_EQ(sprite->getPictureName(), "stand.png");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    host.frames(20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
