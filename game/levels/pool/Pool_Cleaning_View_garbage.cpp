// The first job: the garbage net. Dragged over an item's ring, the net catches
// it (one at a time, the lowest-numbered first); carried over the bin's mouth,
// the item is dumped, the net jumps to the bin and flies home, and 3.1 s later
// the net is ready for the next. A net let go with an item drops it back in the
// pool. The tenth dump ends the job and makes the rake ready.
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/levels/pool/Pool_Cleaning_View_nodes.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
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
constexpr float kPraiseAfterCatch = 0.01f;
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 100;
constexpr float kNetHomeSeconds = 1.0f;
constexpr float kThrowAfter = 1.0f;
constexpr float kBinBurstAfter = 2.0f;
constexpr float kThumbBackAfter = 3.0f;
constexpr float kDoneCheckAfter = 0.01f;
constexpr float kBinBurstScale = 0.25f;
constexpr int kJobEnded = 15;
constexpr int kFlagFree = 0;
constexpr int kFlagInNet = 1;
constexpr int kFlagDumped = 2;
constexpr int kFlagDone = 3;
constexpr int kFlagLocked = 10;
constexpr int kFlagFalling = 500;

// The end of the job, counted from the tenth dump's Garbage_Done.
constexpr float kBinLeavesAfter = 3.0f;
constexpr float kTickAfter = 3.0f;
constexpr float kStarAfter = 3.5f;
constexpr float kBarBackInAfter = 3.5f;
constexpr float kRakeReadyAfter = 4.5f;
constexpr float kEtcAfter = 2.0f;
constexpr float kFlagsDoneAfter = 3.15f;
constexpr float kRakeStepAfter = 4.6f;
constexpr Vec2 kRakeHintFrom{54.08f, 319.2f};
constexpr Vec2 kRakeHintTo{267.72f, 79.2f};

// A jump to `to`, a wait, the flight home and a hide: the net's trip to the bin.
engine::Action* netTrip(Vec2 to, Vec2 home) {
    return engine::Sequence::create(
        engine::JumpTo::create(kJumpSeconds, layout::at(to), kJumpHeight, 1), engine::DelayTime::create(1.0f),
        engine::EaseBackInOut::create(engine::MoveTo::create(kNetHomeSeconds, home)), engine::Hide::create());
}

}  // namespace

bool Pool_Cleaning_View::garbageDrag() {
    const Vec2 carried = finger + kNetTopOffset;
    garbeg_cleaner->setPosition(finger);
    garbeg_cleaner_top->setPosition(carried);
    for (int k = 1; k <= kGarbageItems; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (garbageFlag[i] == kFlagFree &&
            garbeg_cleaner_top->getBoundingBox().intersectsRect(Round_garbeg[i]->getBoundingBox())) {
            // Caught: every other item is locked until the next reset.
            setStates(garbageFlag, kFlagLocked, k, kFlagInNet);
            Round_garbeg[i]->stopAllActions();
            Round_garbeg[i]->setVisible(false);
            park(Round_garbeg[i]);
            sound::play("button_touch123.mp3");
            garbeg[i]->stopAllActions();
            garbeg[i]->setVisible(false);
            garbeg_inNet[i]->setVisible(true);
            scheduleOnce(kSplashes[k], kSplashAfter);
            scheduleOnce(&Pool_Cleaning_View::rendomsound, kPraiseAfterCatch);
        }
        if (garbageFlag[i] == kFlagInNet) {
            garbeg_inNet[i]->setPosition(carried);
            garbeg[i]->setPosition(carried);
            if (Round_dustbin->getBoundingBox().intersectsRect(garbeg_inNet[i]->getBoundingBox())) {
                garbageDump(k);
                return false;
            }
        }
    }
    return false;
}

void Pool_Cleaning_View::garbageDump(int k) {
    const size_t i = static_cast<size_t>(k);
    step = 9636;
    setStates(garbageFlag, kFlagLocked, k, kFlagDumped);
    garbageCount += 1;
    sound::play("open_the_popup.mp3");
    layout::later(this, kThrowAfter, [] { sound::play("throw.mp3"); });
    garbeg_cleaner->runAction(netTrip(kNetJumpTo, toolHome));
    garbeg_cleaner_top->runAction(netTrip(kNetTopJumpTo, toolHome2));
    garbeg_inNet[i]->runAction(engine::Sequence::create(
        engine::JumpTo::create(kJumpSeconds, layout::at(kItemJumpTo), kJumpHeight, 1),
        engine::Spawn::create(engine::JumpTo::create(kJumpSeconds, layout::at(kItemIntoBin), kJumpHeight, 1),
                              engine::ScaleTo::create(kJumpSeconds, 0.7f * design::spriteScale())),
        engine::Hide::create(), engine::MoveTo::create(0.01f, layout::at(kItemGone))));
    showLater(garbeg_cleaner_thume, kThumbBackAfter);
    scheduleOnce(&Pool_Cleaning_View::Dustbin_Particle, kBinBurstAfter);
    layout::later(this, kDumpSeconds, [this] {
        // Once the tenth dump has ended the job, the net must not come back:
        // a tap while `step` read 1 here would leave it in the pool for good.
        if (garbageCount == kJobEnded) {
            return;
        }
        step = 1;
        setStates(garbageFlag, kFlagFree);
    });
    scheduleOnce(&Pool_Cleaning_View::Garbage_Done, kDoneCheckAfter);
}

bool Pool_Cleaning_View::garbageReleasedWithItem() {
    const int k = firstWith(garbageFlag, kFlagInNet);
    if (k == 0) {
        return false;
    }
    const size_t i = static_cast<size_t>(k);
    step = 999;
    garbageFlag[i] = kFlagFalling;
    sound::play("general_tools_back_to_place.mp3");
    garbeg_cleaner->runAction(
        engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, toolHome), engine::Hide::create()));
    garbeg_cleaner_top->runAction(
        engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, toolHome2), engine::Hide::create()));
    showLater(garbeg_cleaner_thume, kReturnSeconds);
    scheduleOnce(kSplashes[k], kReturnSeconds);
    // The item falls from the net back to its home and bobs again, up first;
    // its ring waits there and bobs with it, no longer turning.
    const Vec2 home = layout::at(kGarbagePoints[i - 1]);
    garbeg_inNet[i]->setVisible(false);
    garbeg[i]->setVisible(true);
    garbeg[i]->runAction(engine::Sequence::create(
        engine::MoveTo::create(kReturnSeconds, home),
        engine::CallFunc::create([item = garbeg[i]] { item->runAction(bobbing(kBobHeight)); })));
    Round_garbeg[i]->setPosition(home);
    Sprite* ring = Round_garbeg[i];
    layout::later(this, kReturnSeconds, [this, ring] {
        ring->setVisible(true);
        ring->runAction(bobbing(kBobHeight));
        step = 1;
        setStates(garbageFlag, kFlagFree);
    });
    return true;
}

void Pool_Cleaning_View::Garbage_Done(float /*seconds*/) {
    if (garbageCount != kGarbageItems) {
        return;
    }
    garbageCount = kJobEnded;
    step = 3;
    dustbin->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBinLeavesAfter),
        engine::EaseBackIn::create(engine::MoveBy::create(kSlideSeconds, {-kSlideDistance, 0}))));
    markUsed(garbeg_cleaner_bw_thume, kRakeReadyAfter);
    tickAward(right_button_garbegCleaner, garbeg_cleaner_bw_thume, kTickAfter);
    layout::later(this, kStarAfter, [] { sound::play("character give star.mp3"); });
    layout::later(this, kRakeReadyAfter, [this] {
        readySparkle(rake_bw_thume);
        for (Sprite* arrow : std::span(Hand_Indicator_rake).subspan(1)) {
            arrow->setVisible(true);
        }
    });
    makeCurrent(rake_bw_thume, kRakeReadyAfter);
    barMove(progressbar_1_right, -kSlideDistance, kBarBackInAfter);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, kEtcAfter);
    hintFrom = kRakeHintFrom;
    hintTo = kRakeHintTo;
    layout::later(this, kRakeReadyAfter, [this] { GenRightPointer_Method(1); });
    layout::later(this, kFlagsDoneAfter, [this] {
        setStates(garbageFlag, kFlagDone);
        step = 3;
    });
    stepLater(kRakeStepAfter, 4);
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
