// A steady frame allocates nothing: sounds named by long literals played over
// and over through the headless recorder, a looping sprite animation, and
// objects autoreleased every frame. Every operator new of this test binary is
// counted; only the counted stretches are looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actions/action_test_support.h"
#include "engine/actions/Actions.h"
#include "engine/media/AudioRecorder.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"
#include "engine/testing/CountingAllocations.h"

namespace {

namespace eng = engine;

// Names well past any short-string buffer.
constexpr const char* kLongSound = "Vimor_maker_pouring_powder_SHORT.mp3";
constexpr const char* kOtherLongSound = "Shaker_1_Kelvodrunt_MZ.mp3";
constexpr const char* kLongMusic = "BG_ZJ_Fountain_View_Finish.mp3";

using SteadyFrame = action_test::RunningScene;

// A node with the shape of a level's recurring event (a guest arriving): its
// method schedules itself again, and each call builds fresh actions for a
// child that has just stopped everything and for itself.
class Arrivals : public eng::Node {
public:
    static Arrivals* create() {
        auto* arrivals = new Arrivals();
        arrivals->autorelease();
        return arrivals;
    }
    void arrive(float /*seconds*/) {
        ++arrived;
        scheduleOnce(&Arrivals::arrive, 0.1f);
        guest->stopAllActions();
        guest->runAction(
            eng::Sequence::create(eng::MoveBy::create(0.05f, {10, 0}), eng::CallFunc::create([this] { ++seated; })));
        runAction(eng::Spawn::create(eng::DelayTime::create(0.05f), eng::ScaleTo::create(0.05f, 1)));
    }
    eng::Node* guest = nullptr;
    int arrived = 0;
    int seated = 0;

private:
    Arrivals() = default;
};

// Operator new calls made by `work`.
template <typename Work>
uint64_t allocationsOf(Work work) {
    const uint64_t before = eng::testing::allocationCount();
    work();
    return eng::testing::allocationCount() - before;
}

TEST_F(SteadyFrame, RecordingSoundCallsAllocatesNothingAndKeepsEveryCall) {
    eng::AudioRecorder& audio = host.audio();
    audio.setEffectLength(kOtherLongSound, 0.05f);
    // Each name is seen once first (its copy and its file search are made then).
    audio.playBackgroundMusic(kLongMusic, true);
    audio.stopEffect(audio.playEffect(kLongSound));
    audio.playEffect(kOtherLongSound);
    const size_t callsBefore = audio.calls().size();

    constexpr int kRounds = 500;
    unsigned lastLoop = 0;
    const uint64_t made = allocationsOf([&] {
        for (int round = 0; round < kRounds; ++round) {
            lastLoop = audio.playEffect(kLongSound, true);
            audio.pauseEffect(lastLoop);
            audio.resumeEffect(lastLoop);
            audio.stopEffect(lastLoop);
            audio.playEffect(kOtherLongSound);
            audio.setEffectsVolume(0.5f);
            audio.playBackgroundMusic(kLongMusic, true);
            audio.update(1.0f / 60);
        }
    });
    EXPECT_EQ(made, 0u);

    // Nothing was dropped to get there: every call is in the log, in order.
    ASSERT_EQ(audio.calls().size(), callsBefore + 7 * kRounds);
    const eng::AudioRecorder::Call& stop = audio.calls()[audio.calls().size() - 4];
    EXPECT_EQ(stop.method, "stopEffect");
    EXPECT_EQ(stop.file, kLongSound);
    EXPECT_EQ(stop.id, lastLoop);
    EXPECT_EQ(audio.effectFile(lastLoop), kLongSound);
    EXPECT_EQ(audio.effectState(lastLoop), eng::AudioRecorder::EffectState::Stopped);
    EXPECT_EQ(audio.callsOf("playEffect").size(), 2 + 2 * kRounds);
    EXPECT_EQ(audio.currentMusic(), kLongMusic);
}

TEST_F(SteadyFrame, LoopingAnimationSoundsAndAutoreleaseAllocateNothing) {
    const std::vector<std::string> pictures = {"a_picture_with_a_long_name_1.png", "a_picture_with_a_long_name_2.png",
                                               "a_picture_with_a_long_name_3.png"};
    const std::string standing = "a_picture_with_a_long_name_standing.png";
    for (const std::string& name : {pictures[0], pictures[1], pictures[2], standing}) {
        eng::Director::getInstance()->getTextureCache()->addTexture(
            eng::Texture::createFromPixels(name, 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)));
    }
    eng::Sprite* sprite = addSprite();
    sprite->setTexture(standing);
    sprite->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(pictures, 0.05f))));
    sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::CallFunc::create([this] { host.audio().playEffect(kLongSound); }), eng::DelayTime::create(0.1f))));
    // An action made and let go every frame, as a scene's handlers do.
    host.director().getScheduler()->scheduleUpdate(sprite, [](float) { eng::DelayTime::create(1); });
    host.frames(120);

    const size_t playsBefore = host.audio().effectsPlayed().size();
    const uint64_t made = allocationsOf([&] { host.frames(300); });
    EXPECT_EQ(made, 0u);
    EXPECT_GE(host.audio().effectsPlayed().size(), playsBefore + 45);
    host.director().getScheduler()->unscheduleUpdate(sprite);
}

TEST_F(SteadyFrame, AnEventThatSchedulesItselfAndBuildsActionsAllocatesNothing) {
    Arrivals* arrivals = Arrivals::create();
    scene->addChild(arrivals);
    arrivals->guest = eng::Node::create();
    arrivals->addChild(arrivals->guest);
    arrivals->scheduleOnce(&Arrivals::arrive, 0.1f);
    host.frames(120);

    const int arrivedBefore = arrivals->arrived;
    const uint64_t made = allocationsOf([&] { host.frames(300); });
    EXPECT_EQ(made, 0u);
    // One arrival every 0.1 s, each seating its guest.
    EXPECT_NEAR(arrivals->arrived - arrivedBefore, 50, 1);
    EXPECT_GE(arrivals->seated, arrivals->arrived - 1);
}

}  // namespace
