// The second and third jobs, on the first panel. The rake wears three hidden
// spots and their green patches as it crosses them and fills its bar; a patch
// faded out bursts into stars, and the bar's window ends the job. The drain
// pipe is a drop: its first touch of the drain ring drains the dirty water,
// starts the frogs' croak, swaps the first panel for the second and makes the
// sponge mop ready.
#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

constexpr float kRakeWindowLow = 97;
constexpr Vec2 kPatchBursts[] = {{357.86f, 110.4f}, {832.0f, 138.0f}, {797.75f, 337.2f}};
constexpr float kPatchBurstScale = 0.5f;
constexpr float kHomeSeconds = 1.0f;
constexpr Vec2 kDrainHintFrom{52.28f, 190.8f};
constexpr Vec2 kDrainHintTo{543.55f, 160.8f};
constexpr Vec2 kMopHintFrom{49.58f, 447.6f};
constexpr Vec2 kMopHintTo{545.35f, 21.6f};
constexpr Vec2 kPipeIntoDrain{585.92f, 133.2f};

}  // namespace

bool Pool_Cleaning_View::rakePatches() {
    for (size_t k = 1; k <= 3; ++k) {
        if (water_green_part[k]->getOpacity() <= kPatchBurstsAt) {
            burstPatch(water_green_part[k], Hand_Indicator_rake[k], kPatchBursts[k - 1], kPatchBurstScale);
            Gen_efault_rakeSpot[k]->setOpacity(kPatchSpent);
            park(Gen_efault_rakeSpot[k]);
        }
    }
    return false;
}

bool Pool_Cleaning_View::rakeBar() {
    if (!reached(progressbar_2_rake, kRakeWindowLow, rakeDone)) {
        return false;
    }
    step = 6;
    // Every patch bursts at the next move, those already burst included.
    for (size_t k = 1; k <= 3; ++k) {
        water_green_part[k]->setOpacity(0);
        Gen_efault_rakeSpot[k]->setOpacity(0);
        hideArrow(Hand_Indicator_rake[k]);
    }
    park(Gen_efault_rake);
    hintFrom = kDrainHintFrom;
    hintTo = kDrainHintTo;
    endToolJob(rake, rakeSoundId, &Pool_Cleaning_View::rake_thume, &Pool_Cleaning_View::water_pipe_thume, 10);
    barMove(progressbar_1_right, kSlideDistance, 1);
    barMove(progressbar_2_rake, kSlideDistance, 1);
    show_later::show(Round_drain, 2.5f);
    return false;
}

bool Pool_Cleaning_View::drainDrag() {
    water_pipe->setPosition(finger);
    Gen_efault_waterPipe->setPosition(finger);
    if (Gen_efault_waterPipe->getBoundingBox().intersectsRect(Round_drain->getBoundingBox())) {
        drainDone();
    }
    return false;
}

void Pool_Cleaning_View::drainDone() {
    step = 12;
    Round_drain->setVisible(false);
    park(Round_drain);
    sound::play("open_the_popup.mp3");
    // The croak plays from here until the last frog is delivered.
    frogSoundId = sound::audio()->playEffect("Frog.mp3", true, 1, 0, 1);
    sound::audio()->resumeEffect(frogSoundId);
    water_pipe->runAction(engine::Sequence::create(engine::JumpTo::create(1, layout::at(kPipeIntoDrain), 100, 1),
                                                   engine::DelayTime::create(2),
                                                   fly_home::easedTo(toolHome, kHomeSeconds), engine::Hide::create()));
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
    endRow({.thumb = &Pool_Cleaning_View::water_pipe_thume,
            .at = 4,
            .next = &Pool_Cleaning_View::sponge_mop_thume,
            .nextAt = 8.3f,
            .hint = 1,
            .step = 13,
            .changesPanel = true});
    barMove(progressbar_1_right, -kSlideDistance, 7.3f);
    layout::later(this, 8.3f, [this] {
        for (Sprite* ring : std::span(Round_algae).subspan(1)) {
            ring->setVisible(true);
        }
    });
}
