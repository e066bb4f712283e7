/*
 * Builds the hidden hand and arrow sprites once in init and then reuses them: a hint places a
 * sprite and runs a sequence on it, and the matching hide call stops that sequence and parks the
 * sprite. Particle bursts take another path: burst creates a system for one of three slots, holds
 * it quiet for the delay, then starts it with a sound and asks Appriciation for a praise voice.
 * The voice rotation lives in the global app_cnt, while the cool-down belongs to the layer.
 */
#include "game/widgets/TutorialHandLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"

namespace {
void playEffect(const char* file) {
    engine::Director::getInstance()->getAudioPlayer()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// Scenes pass -1 for hints that run until hidden: as an unsigned count that is
// practically endless.
unsigned repeatCount(int repeat) { return static_cast<unsigned>(repeat); }

constexpr float kPraiseCoolDown = 1.6f;
}  // namespace

// Appriciation has the size of this table written into its limits 9 and 10, so adding or removing
// a voice means changing those too.
const char* const TutorialHandLayer::kPraiseVoices[10] = {
    "amazing.mp3",
    "awesome.mp3",
    "perfect.mp3",
    "fantastic.mp3",
    "great.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
    "excellent.mp3",
};

bool TutorialHandLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // At scale 0 this sprite is not seen; it carries the praise cool-down as a running action,
    // apart from the hand, whose stopAllActions calls would otherwise cut the wait short.
    praiseTimer = engine::Sprite::create(m_look.handPicture);
    praiseTimer->setScale(0);
    addChild(praiseTimer, 0);

    hand = engine::Sprite::create(m_look.handPicture);
    hand->setAnchorPoint(m_look.anchor);
    hand->setScale(0, 0);
    hand->setOpacity(0);
    hand->setRotation(m_look.handRotation);
    hand->setPosition(design::kParked);
    addChild(hand, 0);

    singleArrow = engine::Sprite::create(m_look.handPicture);
    singleArrow->setAnchorPoint(m_look.anchor);
    singleArrow->setScale(1);
    singleArrow->setVisible(false);
    singleArrow->setPosition(design::kParked);
    addChild(singleArrow, 0);

    // The null at index 0 lets an arrow's number serve as its index: with m_look.arrowCount at 3
    // the vector holds 4 entries and arrowCount() gives 3.
    arrows.assign(1, nullptr);
    for (int i = 1; i <= m_look.arrowCount; ++i) {
        engine::Sprite* marker = engine::Sprite::create(m_look.arrowPicture);
        marker->setAnchorPoint(m_look.anchor);
        marker->setScale(1);
        marker->setRotation(m_look.arrowRotation);
        marker->setVisible(false);
        marker->setPosition(design::kParked);
        addChild(marker, 0);
        arrows.push_back(marker);
    }
    return true;
}

engine::Sprite* TutorialHandLayer::arrow(int number) const {
    if (number < 1 || number > arrowCount()) {
        return nullptr;
    }
    return arrows[static_cast<size_t>(number)];
}

void TutorialHandLayer::OneWayMove(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float scale,
                                   int repeat) {
    // Running hints are not stopped here: callers call HideHand first.
    hand->setPosition(from);
    hand->setRotation(static_cast<float>(rotation));
    hand->setScale(scale, scale);
    // One round is a 1 s move and a 0.5 s fade, so a delay of 2 and a repeat of 3 end after 6.5 s.
    // The jump back to `from` comes after the fade, which keeps the return out of sight.
    hand->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Repeat::create(
            engine::Sequence::create(engine::FadeTo::create(0, 255), engine::MoveTo::create(1.0f, to),
                                     engine::FadeTo::create(0.5f, 0), engine::MoveTo::create(0, from)),
            repeatCount(repeat)),
        engine::FadeTo::create(0, 0), engine::MoveTo::create(0, design::kParked)));
}

void TutorialHandLayer::Blink(engine::Vec2 point, int rotation, float delay, float scale, int repeat) {
    // Stopping everything first lets a tap hint replace a running drag hint without a HideHand
    // call. No hide step closes the sequence below, so the hand stays at `point` after the last
    // pulse.
    hand->stopAllActions();
    hand->setPosition(point);
    hand->setRotation(static_cast<float>(rotation));
    hand->setScale(scale, scale);
    hand->setOpacity(255);
    hand->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Repeat::create(
            engine::Sequence::create(engine::ScaleTo::create(1.0f, 0.9f), engine::ScaleTo::create(1.0f, 1.0f)),
            repeatCount(repeat))));
}

void TutorialHandLayer::HideHand() {
    hand->stopAllActions();
    hand->setOpacity(0);
    hand->setPosition(design::kParked);
}

void TutorialHandLayer::hop(engine::Sprite* marker, engine::Vec2 point, float delay, float scale, int repeat) {
    marker->setScale(scale);
    marker->setPosition(point);
    // A jump with a zero offset lands where it began, so the hops do not drift. With a delay of 1
    // and a repeat of 5, the marker shows at 1 s, hops for 5 x 0.4 s, and is hidden and parked at
    // 3 s.
    marker->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::Repeat::create(engine::JumpBy::create(0.4f, {0, 0}, 10, 1), repeatCount(repeat)),
        engine::Hide::create(), engine::MoveTo::create(0, design::kParked)));
}

void TutorialHandLayer::Arrow1Indi(engine::Vec2 point, float delay, float scale, int repeat) {
    hop(singleArrow, point, delay, scale, repeat);
}

void TutorialHandLayer::HideArrow1() {
    singleArrow->stopAllActions();
    singleArrow->setVisible(false);
    singleArrow->setPosition(design::kParked);
}

void TutorialHandLayer::Arrow2Indi(engine::Vec2 point, float delay, float scale, int repeat, int arrowNumber) {
    if (engine::Sprite* marker = arrow(arrowNumber)) {
        hop(marker, point, delay, scale, repeat);
    }
}

void TutorialHandLayer::HideArrow2(int arrowNumber) {
    if (engine::Sprite* marker = arrow(arrowNumber)) {
        marker->stopAllActions();
        marker->setPosition(design::kParked);
    }
}

void TutorialHandLayer::HideAllArrow2(int count) {
    // Works on the sprites directly, so an override of the virtual HideArrow2 is not run. A count
    // above arrowCount() is cut to it, and 0 or less does nothing.
    for (int i = 1; i <= count && i <= arrowCount(); ++i) {
        engine::Sprite* marker = arrows[static_cast<size_t>(i)];
        marker->stopAllActions();
        marker->setVisible(false);
        marker->setPosition(design::kParked);
    }
}

void TutorialHandLayer::burst(Slot slot, engine::Vec2 point, float scale, float delay, const std::string& file) {
    engine::ParticleSystem** held = slot == Slot::Burst         ? &burstParticle
                                    : slot == Slot::SecondBurst ? &secondBurstParticle
                                                                : &fullScreenParticle;
    // An earlier system stays in the layer; only the slot moves on to the new one.
    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    *held = system;
    system->setScale(scale);
    system->setPosition(point);
    // Emission is stopped before the system joins the layer, so the burst waits for the
    // resetSystem call in the delayed callback.
    system->stopSystem();
    addChild(system, 0);

    const bool fullScreen = slot == Slot::FullScreen;
    layout::later(this, delay, [this, held, fullScreen] {
        if (*held != nullptr) {
            (*held)->resetSystem();
        }
        playEffect(fullScreen ? "ZQ_Full_Screen.mp3" : "tool_complete.mp3");
        Appriciation();
    });
    if (fullScreen) {
        layout::later(this, delay + 1.0f, [] { playEffect("cheer.mp3"); });
    }
}

void TutorialHandLayer::Particle(engine::Vec2 point, float scale, float delay, const std::string& file) {
    burst(Slot::Burst, point, scale, delay, file);
}

void TutorialHandLayer::Particle1(engine::Vec2 point, float scale, float delay, const std::string& file) {
    burst(Slot::SecondBurst, point, scale, delay, file);
}

void TutorialHandLayer::Full_Screen_Particle(engine::Vec2 point, float scale, float delay, const std::string& file) {
    burst(Slot::FullScreen, point, scale, delay, file);
}

void TutorialHandLayer::Appriciation() {
    if (app_cnt > 9) {
        app_cnt = 0;
    }
    if (praiseTimer->getNumberOfRunningActions() > 0) {
        return;
    }
    // The count rises only when a voice plays, so calls dropped by the cool-down skip no voice.
    // From 0 it becomes 1 and plays index 0; from 9 it becomes 10 and plays index 9, and the next
    // call wraps it to 0 first.
    ++app_cnt;
    praiseTimer->runAction(engine::DelayTime::create(kPraiseCoolDown));
    engine::log("cnt %d", app_cnt);
    // app_cnt is 1..10 here; the clamp keeps a corrupted global from indexing out.
    const int index = app_cnt < 1 ? 0 : (app_cnt > 10 ? 9 : app_cnt - 1);
    playEffect(kPraiseVoices[index]);
}
