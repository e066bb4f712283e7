// The second and third jobs, on the first panel. The rake wears three hidden
// spots and their green patches as it crosses them and fills its bar; a patch
// faded out bursts into stars, and the bar's window ends the job. The drain
// pipe is a drop: its first touch of the drain ring drains the dirty water,
// starts the frogs' croak, swaps the first panel for the second and makes the
// sponge mop ready.
#include <algorithm>
#include <cstdint>

#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

constexpr Vec2 kRakeSpotOffset{80, -30};
constexpr double kRakeWear = 2.94;
constexpr double kRakeFill = 100.0 / 245.0;
constexpr float kRakeWindowLow = 97;
constexpr int kBurstBelow = 10;  // a patch at this opacity or less bursts
constexpr uint8_t kSpent = 11;   // a burst patch's opacity: above the threshold for good
constexpr Vec2 kParkedSpot{2000, 2000};
constexpr Vec2 kPatchBursts[] = {{357.86f, 110.4f}, {832.0f, 138.0f}, {797.75f, 337.2f}};
constexpr float kPatchBurstScale = 0.5f;
constexpr int kPatchBurstZ = 5000;
constexpr float kPatchPraiseAfter = 0.01f;
constexpr float kHomeSeconds = 1.0f;
constexpr Vec2 kDrainHintFrom{52.28f, 190.8f};
constexpr Vec2 kDrainHintTo{543.55f, 160.8f};
constexpr Vec2 kMopHintFrom{49.58f, 447.6f};
constexpr Vec2 kMopHintTo{545.35f, 21.6f};
constexpr Vec2 kPipeIntoDrain{585.92f, 133.2f};

void park(engine::Sprite* sprite) { sprite->setPosition(layout::at(kParkedSpot)); }

}  // namespace

void Pool_Cleaning_View::wear(Sprite* sprite, double decrement) {
    sprite->setOpacity(static_cast<uint8_t>(std::max(0.0, static_cast<double>(sprite->getOpacity()) - decrement)));
}

void Pool_Cleaning_View::fill(Bar* bar, double increment) {
    bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + increment));
}

bool Pool_Cleaning_View::reached(Bar* bar, float low, bool& done) {
    if (done || bar->getPercentage() < low) {
        return false;
    }
    done = true;
    bar->setPercentage(100);
    return true;
}

void Pool_Cleaning_View::rakeDrag() {
    rake->setPosition(finger);
    Gen_efault_rake->setPosition(finger + kRakeSpotOffset);
    for (size_t k = 1; k <= 3; ++k) {
        Sprite* spot = Gen_efault_rakeSpot[k];
        if (spot->getOpacity() >= kSpent && Gen_efault_rake->getBoundingBox().intersectsRect(spot->getBoundingBox())) {
            wear(spot, kRakeWear);
            wear(water_green_part[k], kRakeWear);
            fill(progressbar_2_rake, kRakeFill);
            sound::audio()->resumeEffect(rakeSoundId);
        }
    }
}

void Pool_Cleaning_View::rakePatches() {
    for (size_t k = 1; k <= 3; ++k) {
        if (water_green_part[k]->getOpacity() > kBurstBelow) {
            continue;
        }
        effectParticle = burst("Gen_Par.plist", layout::at(kPatchBursts[k - 1]), kPatchBurstScale, kPatchBurstZ);
        sound::play("particles_sound.mp3");
        scheduleOnce(&Pool_Cleaning_View::rendomsound, kPatchPraiseAfter);
        for (Sprite* spent : {Gen_efault_rakeSpot[k], water_green_part[k]}) {
            spent->setOpacity(kSpent);
            park(spent);
        }
        Hand_Indicator_rake[k]->setVisible(false);
        Hand_Indicator_rake[k]->stopAllActions();
        park(Hand_Indicator_rake[k]);
    }
}

void Pool_Cleaning_View::rakeBar() {
    if (!reached(progressbar_2_rake, kRakeWindowLow, rakeDone)) {
        return;
    }
    step = 6;
    // Every patch bursts at the next move, those already burst included.
    for (size_t k = 1; k <= 3; ++k) {
        water_green_part[k]->setOpacity(0);
        Gen_efault_rakeSpot[k]->setOpacity(0);
        Hand_Indicator_rake[k]->setVisible(false);
        Hand_Indicator_rake[k]->stopAllActions();
        park(Hand_Indicator_rake[k]);
    }
    park(Gen_efault_rake);
    rake->stopAllActions();
    rake->runAction(engine::Sequence::create(
        engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)), engine::Hide::create()));
    sound::audio()->stopEffect(rakeSoundId);
    hintFrom = kDrainHintFrom;
    hintTo = kDrainHintTo;

    showLater(rake_thume, 1);
    barMove(progressbar_1_right, kSlideDistance, 1);
    barMove(progressbar_2_rake, kSlideDistance, 1);
    tickAward(right_button_rake, rake_bw_thume, 1);
    layout::later(this, 1.5f, [] { sound::play("character give star.mp3"); });
    markUsed(rake_bw_thume, 2.5f);
    makeCurrent(water_pipe_bw_thume, 2.5f);
    showLater(Round_drain, 2.5f);
    layout::later(this, 2.5f, [this] {
        readySparkle(water_pipe_bw_thume);
        GenRightPointer_Method(1);
    });
    stepLater(2.6f, 10);
}

void Pool_Cleaning_View::drainDrag() {
    water_pipe->setPosition(finger);
    Gen_efault_waterPipe->setPosition(finger);
    if (Gen_efault_waterPipe->getBoundingBox().intersectsRect(Round_drain->getBoundingBox())) {
        drainDone();
    }
}

void Pool_Cleaning_View::drainDone() {
    step = 12;
    Round_drain->setVisible(false);
    park(Round_drain);
    sound::play("open_the_popup.mp3");
    // The croak plays from here until the last frog is delivered.
    frogSoundId = sound::audio()->playEffect("Frog.mp3", true, 1, 0, 1);
    sound::audio()->resumeEffect(frogSoundId);
    water_pipe->runAction(engine::Sequence::create(
        engine::JumpTo::create(1, layout::at(kPipeIntoDrain), 100, 1), engine::DelayTime::create(2),
        engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)), engine::Hide::create()));
    hintFrom = kMopHintFrom;
    hintTo = kMopHintTo;

    dirty_top_water->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::Show::create(),
                                                        engine::DelayTime::create(0.7f), engine::FadeOut::create(2)));
    layout::later(this, 0.5f, [this] {
        sound::play("splash_on_water.mp3");
        Splash_Particle(0);
    });
    layout::later(this, 1, [] { sound::play("water_suck.mp3"); });
    Water_Pop->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::Show::create(),
                                                  engine::DelayTime::create(2), engine::Hide::create()));
    dirty_water->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeOut::create(2)));
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 3);
    showLater(water_pipe_thume, 4);
    tickAward(right_button_waterPipe, water_pipe_bw_thume, 4);
    layout::later(this, 4.5f, [] { sound::play("character give star.mp3"); });
    markUsed(water_pipe_bw_thume, 5.5f);
    slideOut(Panel::P1, 5.5f);
    slideIn(Panel::P2, 6.9f);
    barMove(progressbar_1_right, -kSlideDistance, 7.3f);
    layout::later(this, 8.3f, [this] {
        for (Sprite* ring : std::span(Round_algae).subspan(1)) {
            ring->setVisible(true);
        }
        readySparkle(sponge_mop_bw_thume);
        GenRightPointer_Method(1);
    });
    stepLater(8.4f, 13);
}
