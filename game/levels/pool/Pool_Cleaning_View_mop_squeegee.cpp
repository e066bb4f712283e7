// The first two jobs of the second panel. The sponge mop wipes the four algae
// patches one ring at a time (24 to its bar each, the window from 95 after the
// fourth); the squeegee fades four dirty patches as it crosses them and fills
// its bar by 100/245 a hit, a faded patch bursting into stars, until the
// window from 97 makes the dust pan ready.
#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

constexpr Vec2 kMopSpotOffset{0, -150};
constexpr float kMopFill = 24;
constexpr float kMopWindowLow = 95;
constexpr float kAlgaeSlideSeconds = 1.0f;
constexpr float kSqueegeeWindowLow = 97;
constexpr Vec2 kSqueegeeBursts[] = {{164.96f, 157.2f}, {354.25f, 208.8f}, {644.51f, 388.8f}, {815.77f, 397.2f}};
constexpr float kSqueegeeBurstScale = 0.25f;
constexpr Vec2 kMopParked{-2000, -2000};
constexpr Vec2 kSqueegeeHintFrom{60.39f, 319.2f};
constexpr Vec2 kSqueegeeHintTo{354.25f, 189.6f};
constexpr Vec2 kDustPanHintFrom{56.79f, 184.8f};
constexpr Vec2 kDustPanHintTo{791.44f, 157.2f};

}  // namespace

bool Pool_Cleaning_View::mopDrag() {
    sponge_mop->setPosition(finger);
    Gen_efault_spongeMop->setPosition(finger + kMopSpotOffset);
    for (size_t k = 1; k <= 4; ++k) {
        Sprite* ring = Round_algae[k];
        if (!Gen_efault_spongeMop->getBoundingBox().intersectsRect(ring->getBoundingBox())) {
            continue;
        }
        // A wiped ring is parked for good, so each patch counts once.
        ring->setVisible(false);
        park(ring);
        greenari[k]->runAction(engine::MoveTo::create(kAlgaeSlideSeconds, Gen_efault_algaeHeap->getPosition()));
        progressbar_2_spongeMop->setPercentage(progressbar_2_spongeMop->getPercentage() + kMopFill);
        sound::audio()->resumeEffect(mopSoundId);
        return true;
    }
    return false;
}

bool Pool_Cleaning_View::mopBar() {
    if (!reached(progressbar_2_spongeMop, kMopWindowLow, mopDone)) {
        return false;
    }
    step = 15;
    Gen_efault_spongeMop->setPosition(layout::at(kMopParked));
    hintFrom = kSqueegeeHintFrom;
    hintTo = kSqueegeeHintTo;
    endToolJob(sponge_mop, mopSoundId, &Pool_Cleaning_View::sponge_mop_thume, &Pool_Cleaning_View::squeegee_thume, 16);
    barMove(progressbar_2_spongeMop, kSlideDistance, 1);
    // The back goes out with the mop's bar and straight back over the squeegee's.
    barBackOutAndIn(0);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 1);
    for (Sprite* arrow : std::span(Hand_Indicator_squeegee).subspan(1)) {
        show_later::show(arrow, kNextRowAfterJob);
    }
    return false;
}

bool Pool_Cleaning_View::squeegeePatches() {
    for (size_t k = 1; k <= 4; ++k) {
        if (squeegee_use[k]->getOpacity() <= kPatchBurstsAt) {
            burstPatch(squeegee_use[k], Hand_Indicator_squeegee[k], kSqueegeeBursts[k - 1], kSqueegeeBurstScale);
        }
    }
    return false;
}

bool Pool_Cleaning_View::squeegeeBar() {
    if (!reached(progressbar_2_squeegee, kSqueegeeWindowLow, squeegeeDone)) {
        return false;
    }
    step = 18;
    // Every patch bursts at the next move, those already burst included.
    for (size_t k = 1; k <= 4; ++k) {
        squeegee_use[k]->setOpacity(0);
        hideArrow(Hand_Indicator_squeegee[k]);
    }
    park(Gen_efault_squeegee);
    hintFrom = kDustPanHintFrom;
    hintTo = kDustPanHintTo;
    endToolJob(squeegee, squeegeeSoundId, &Pool_Cleaning_View::squeegee_thume, &Pool_Cleaning_View::dust_pan_thume,
               1900);
    barMove(progressbar_1_right, kSlideDistance, 1);
    barMove(progressbar_2_squeegee, kSlideDistance, 1);
    show_later::show(Round_dust, kNextRowAfterJob);
    return false;
}
