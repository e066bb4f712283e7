// The first job: the garbage net (its catch, carry and delivery are the nets'
// own, Pool_Cleaning_View_nets.cpp). A caught item splashes; carried over the
// bin's mouth it is dumped into the bin with a burst; one let go splashes
// back into the pool and bobs again. The tenth dump ends the job and makes
// the rake ready.
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/levels/pool/Pool_Cleaning_View_nodes.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

using P = Pool_Cleaning_View;

// Item k's splash method, from 1.
constexpr void (P::*kSplashes[])(float) = {
    nullptr,
    &P::Splash_Particle21,
    &P::Splash_Particle22,
    &P::Splash_Particle23,
    &P::Splash_Particle24,
    &P::Splash_Particle25,
    &P::Splash_Particle26,
    &P::Splash_Particle27,
    &P::Splash_Particle28,
    &P::Splash_Particle29,
    &P::Splash_Particle30,
};

constexpr float kSplashAfter = 0.001f;
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 100;
constexpr float kBinBurstAfter = 2.0f;
constexpr float kDoneCheckAfter = 0.01f;
constexpr float kBinBurstScale = 0.25f;
constexpr int kFlagDone = 3;

// The end of the job, counted from the tenth dump's Garbage_Done.
constexpr float kBinLeavesAfter = 3.0f;
constexpr float kTickAfter = 3.0f;
constexpr float kBarBackInAfter = 3.5f;
constexpr float kEtcAfter = 2.0f;
constexpr float kFlagsDoneAfter = 3.15f;
constexpr Vec2 kRakeHintFrom{54.08f, 319.2f};
constexpr Vec2 kRakeHintTo{267.72f, 79.2f};

}  // namespace

void Pool_Cleaning_View::garbageCaught(int k) { scheduleOnce(kSplashes[k], kSplashAfter); }

void Pool_Cleaning_View::garbageDelivered(int k) {
    // The item jumps out of the net and falls into the bin, shrinking.
    garbeg_inNet[static_cast<size_t>(k)]->runAction(engine::Sequence::create(
        engine::JumpTo::create(kJumpSeconds, layout::at(kItemJumpTo), kJumpHeight, 1),
        engine::Spawn::create(engine::JumpTo::create(kJumpSeconds, layout::at(kItemIntoBin), kJumpHeight, 1),
                              engine::ScaleTo::create(kJumpSeconds, 0.7f * design::spriteScale())),
        engine::Hide::create(), engine::MoveTo::create(0.01f, layout::at(kItemGone))));
    scheduleOnce(&Pool_Cleaning_View::Dustbin_Particle, kBinBurstAfter);
    scheduleOnce(&Pool_Cleaning_View::Garbage_Done, kDoneCheckAfter);
}

void Pool_Cleaning_View::garbageLetGo(int k) { scheduleOnce(kSplashes[k], kReturnSeconds); }

void Pool_Cleaning_View::garbageBackHome(int k) {
    // Back home the item bobs again, up first, and its ring with it, no longer turning.
    garbeg[static_cast<size_t>(k)]->runAction(bobbing(kBobHeight));
    Round_garbeg[static_cast<size_t>(k)]->runAction(bobbing(kBobHeight));
}

void Pool_Cleaning_View::Garbage_Done(float /*seconds*/) {
    if (garbageCount != kGarbageItems) {
        return;
    }
    garbageCount = kNetJobEnded;
    step = 3;
    slide::leave(dustbin, kBinLeavesAfter, kSlideSeconds, {-kSlideDistance, 0});
    hintFrom = kRakeHintFrom;
    hintTo = kRakeHintTo;
    endRow({.thumb = &P::garbeg_cleaner_thume,
            .at = kTickAfter,
            .showsThumb = false,
            .next = &P::rake_thume,
            .hint = 1,
            .step = 4});
    layout::later(this, kTickAfter + kUsedAfterTick, [this] {
        for (Sprite* arrow : std::span(Hand_Indicator_rake).subspan(1)) {
            arrow->setVisible(true);
        }
    });
    barMove(progressbar_1_right, -kSlideDistance, kBarBackInAfter);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, kEtcAfter);
    layout::later(this, kFlagsDoneAfter, [this] {
        setStates(garbageFlag, kFlagDone);
        step = 3;
    });
}

void Pool_Cleaning_View::splash(int k) {
    cyanSplash[static_cast<size_t>(k)] =
        burst("cyanSplash.plist", layout::at(kGarbagePoints[static_cast<size_t>(k - 1)]), 1, 10);
}

void Pool_Cleaning_View::splashWithSound(int k) {
    splash(k);
    sound::play("splash_on_water.mp3");
}

void Pool_Cleaning_View::Splash_Particle21(float) { splashWithSound(1); }
void Pool_Cleaning_View::Splash_Particle22(float) { splashWithSound(2); }
void Pool_Cleaning_View::Splash_Particle23(float) { splashWithSound(3); }
void Pool_Cleaning_View::Splash_Particle24(float) { splashWithSound(4); }
void Pool_Cleaning_View::Splash_Particle25(float) { splashWithSound(5); }
void Pool_Cleaning_View::Splash_Particle26(float) { splashWithSound(6); }
void Pool_Cleaning_View::Splash_Particle27(float) { splashWithSound(7); }
void Pool_Cleaning_View::Splash_Particle28(float) { splashWithSound(8); }
void Pool_Cleaning_View::Splash_Particle29(float) { splashWithSound(9); }
void Pool_Cleaning_View::Splash_Particle30(float) { splashWithSound(10); }

void Pool_Cleaning_View::Splash_Particle(float /*seconds*/) {
    effectParticle = burst("cyanSplash.plist", layout::at(kDrainSplash), 1, 10);
}

void Pool_Cleaning_View::Dustbin_Particle(float /*seconds*/) {
    effectParticle = burst("Gen_Par.plist", layout::at(kDustbinBurst), kBinBurstScale, 10);
    sound::play("particles_sound.mp3");
    scheduleOnce(&Pool_Cleaning_View::rendomsound, kPraiseDelay);
}

void Pool_Cleaning_View::Splash_ParticleMethod(float /*seconds*/) {
    sound::play("splash_on_water.mp3");
    for (int k = 1; k <= kGarbageItems; ++k) {
        if (!garbeg[static_cast<size_t>(k)]->isVisible()) {
            splash(k);
        }
    }
}
