// The sound action plays its effect when it starts and cuts it when it ends or
// is stopped.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/widgets/SoundAction.h"
#include "support/GameHost.h"

namespace {

using State = engine::AudioRecorder::EffectState;

// Runs the sound action on a bare sprite and follows its effect through the audio recorder by the
// effect's id. The recorder tells an effect that was cut (Stopped) from one that played out
// (Ended), and that difference is what the timing tests rest on. The id exists once the action has
// started, and has to be read before the action is finished or stopped.
struct SoundActionTest : ::testing::Test {
    gametest::GameHost host;
    engine::Sprite* node = nullptr;
    void SetUp() override {
        host.show([this] {
            engine::Scene* scene = engine::Scene::create();
            node = engine::Sprite::create();
            scene->addChild(node);
            return scene;
        });
    }
};

TEST_F(SoundActionTest, ALongEffectIsCutWhenTheDurationEnds) {
    SoundAction* action = SoundAction::create("Entry_SFX.mp3", 0.5f);
    node->runAction(action);
    host.frames(1);
    const unsigned id = action->getID();
    // An id of 0 would mean that no effect was started.
    ASSERT_NE(id, 0u);
    EXPECT_EQ(host.audio().effectState(id), State::Playing);
    // Together with the frame already run, this takes the action past its 0.5 s.
    host.advance(0.5f);
    EXPECT_EQ(host.audio().effectState(id), State::Stopped);
}

TEST_F(SoundActionTest, AShortEffectEndsByItselfAndTheLaterStopIsHarmless) {
    host.audio().setEffectLength("engine_tap.mp3", 0.1f);
    SoundAction* action = SoundAction::create("engine_tap.mp3", 0.5f);
    node->runAction(action);
    // The action is released once it is done: keep its id, not the action.
    const unsigned id = action->getID();
    // The effect lasts 0.1 s, so it is over by now while the action still runs. The action ends
    // before 0.6 s, and its stop must leave the state at Ended, not turn it into Stopped.
    host.advance(0.3f);
    EXPECT_EQ(host.audio().effectState(id), State::Ended);
    host.advance(0.3f);
    EXPECT_EQ(host.audio().effectState(id), State::Ended);
}

TEST_F(SoundActionTest, StoppingTheNodesActionsCutsTheEffectAtOnce) {
    SoundAction* action = SoundAction::create("Entry_SFX.mp3", 2.0f);
    // Inside a sequence the effect starts when its turn comes, here after 0.1 s, so the id is read
    // after advancing.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), action, nullptr));
    host.advance(0.5f);
    const unsigned id = action->getID();
    ASSERT_EQ(host.audio().effectState(id), State::Playing);
    // About 0.4 s of the 2 s have passed, so it is the stop and not the duration that cuts the
    // sound.
    node->stopAllActions();
    EXPECT_EQ(host.audio().effectState(id), State::Stopped);
}

TEST_F(SoundActionTest, ClonesAndReversesPlayTheSameSoundForTheSameTime) {
    SoundAction* action = SoundAction::create("Entry_SFX.mp3", 0.5f);
    // A sound has no backward form, so the reverse is a copy with the same file and duration.
    for (SoundAction* copy : {action->clone(), action->reverse()}) {
        EXPECT_EQ(copy->getFileName(), "Entry_SFX.mp3");
        EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    }
    // A negative duration creates no action, so callers get null.
    EXPECT_EQ(SoundAction::create("x.mp3", -1.0f), nullptr);
}

}  // namespace
