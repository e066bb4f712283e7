// The eighth phase: the dryer is taken from its slot and moved over the hung
// clothes. Each cloth's invisible wet patch loses opacity under the dryer's
// hot spot and the bar grows; a patch used up gets a star and praise. When
// the bar is full the dryer flies home, the slot leaves and the basket comes
// back for taking down. `step` 129 ready, 130 held, 131 busy, 132 next.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/levels/laundry/Cloth_Washing_nodes.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
using sound::play;
}  // namespace

void Cloth_Washing::takeDryer() {
    if (!touches(dryerThumb)) {
        return;
    }
    pickUpTool(kDryer + 1, dryerThumb, dryer, dryerParticle);
    play(kPress);
    dryer->setVisible(true);
    dryerParticle->setVisible(true);
    dryerSoundId = sound::audio()->playEffect("dryer.mp3", true);
    play("machine_button.mp3");
}

namespace {
// The tag of a hung cloth's shake, which a new hit restarts.
constexpr int kShakeTag = 5101;
constexpr engine::Vec2 kShake{-5, 0};

engine::Vec2 lineSpot(size_t k) { return layout::at(kHangSpots[k - 1]); }

// A hit cloth shakes 5 units left and back from its place on the line. Moves
// add up, so a shake started while another runs, or a cloth put back while one
// runs, would leave it off its place: a new hit stops the last shake and starts
// from the place, and the shake ends on the place itself.
void shakeOnLine(engine::Sprite* cloth, engine::Vec2 spot) {
    cloth->stopAllActionsByTag(kShakeTag);
    cloth->setPosition(spot);
    engine::Action* shake = engine::Sequence::create(engine::MoveTo::create(kShakeSeconds, spot + kShake),
                                                     engine::MoveTo::create(kShakeSeconds, spot));
    shake->setTag(kShakeTag);
    cloth->runAction(shake);
}
}  // namespace

void Cloth_Washing::dryClothes() {
    dryer->setPosition(finger);
    dryerParticle->setPosition(finger + kDryerAirOffset);
    dryerHotSpot->setPosition(finger + kDryerHotSpotOffset);
    bool missed = false;
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        Sprite* patch = wetOverlays[k];
        if (!dropsOn(dryerHotSpot, patch)) {
            missed = true;
            continue;
        }
        Sprite* const dirts[] = {patch};
        if (scrub({.probe = dryerHotSpot, .dirts = dirts, .decrement = kDryerDecrement, .bar = dryerBar}) > 0) {
            shakeOnLine(hangCloths[k], lineSpot(k));
        }
    }
    // A move that misses a patch puts every cloth that is not shaking back on
    // its place; a shaking one gets there at the end of its shake.
    if (missed) {
        for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
            if (hangCloths[k]->getActionByTag(kShakeTag) == nullptr) {
                hangCloths[k]->setPosition(lineSpot(k));
            }
        }
    }
}

void Cloth_Washing::rewardDryClothes() {
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        Sprite* patch = wetOverlays[k];
        if (patch->getOpacity() > kDryFloor) {
            continue;
        }
        rewardPatch(patch, hangShadows[k]->getPosition(), 0.25f, layout::at(kGone));
        hangArrows[k]->setVisible(false);
        hangArrows[k]->stopAllActions();
        hangArrows[k]->setPosition(layout::at(kGone));
    }
}

// The bar stops at 100, so the first increment past it leaves exactly 100.
void Cloth_Washing::dryingDone() {
    if (dryerBar->getPercentage() != 100) {
        return;
    }
    dryerBar->setPercentage(99);
    step = kDryingDone;
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        wetOverlays[k]->setOpacity(0);
        hangArrows[k]->stopAllActions();
        hangArrows[k]->setVisible(false);
        hangArrows[k]->setPosition(layout::at(kGone));
    }
    dryerHotSpot->setPosition(layout::at(kGone));
    dryerParticle->setVisible(false);
    dryerParticle->runAction(engine::MoveTo::create(1, particleHome));
    dryer->runAction(engine::Sequence::create(fly_home::easedTo(toolHome, 1), engine::Hide::create()));
    sound::audio()->stopEffect(dryerSoundId);

    show_later::show(dryerThumb, 1);
    slide::plain(barFrame, 1, 1, kBarSlide * -1.0f);
    slide::plain(dryerBar, 1, 1, kBarSlide * -1.0f);
    flyTick(dryerTick, 1, dryerThumbGrey);
    playLater(1.5f, "character give star.mp3");
    show_later::show(dryerThumbGrey, 2.5f);
    for (Sprite* part : {dryerSlot, dryerThumb, dryerThumbGrey, dryerTick}) {
        slide::leave(part, 2.5f, 1, kBarSlide);
    }
    scheduleOnce(&CW::ToolBack_Sound, 2.5f);
    for (Sprite* part : {basket, basketOverlay, topBasket}) {
        slide::comeIn(part, 3.5f, 1, {-800, 0});
    }
    scheduleOnce(&CW::ToolCome_Sound, 3.5f);
    for (auto method : kHangClothParticles) {
        schedule(method, kHungHintEvery, kHungHintRepeats, 4.5f);
    }
    slideHintLater(4.5f, layout::at(kTakeDownHintFrom), layout::at(kTakeDownHintTo));
    stepLater(4.6f, kTakingDown);
}
