// The second phase: three garments come into the close-up in turn. On each
// the child drops the stain liquid on the turning ring, then scrubs the spot
// with the brush until its bar is full. After the third the close-up gives way
// to the machine room. Garment k uses the steps 3 + 6(k-1) to 8 + 6(k-1).
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
using sound::play;

constexpr const char* kStar = "character give star.mp3";

}  // namespace

// Works for every step of a garment's round, since the integer division drops the offset within
// it: step 10 gives (10 - 3) / 6 + 1 = 2. It holds only while `step` is inside this phase.
int Cloth_Washing::stainGarment() const { return (step - kStainLiquid1) / kStainSteps + 1; }

void Cloth_Washing::takeLiquid() {
    if (!touches(liquidThumb)) {
        return;
    }
    Sprite* bottle = liquidBottles[1];
    pickUpTool(step + 1, liquidThumb, bottle);
    play(kPress);
    bottle->setVisible(true);
}

void Cloth_Washing::pourLiquid() {
    const int k = stainGarment();
    // The data rows count from 0, while the sprite families below count from 1.
    const StainGarment& garment = kStainGarmentRows[k - 1];
    Sprite* bottle = liquidBottles[1];
    Sprite* ring = stainRings[static_cast<size_t>(k)];
    bottle->setPosition(finger);
    if (!dropsOn(bottle, ring)) {
        return;
    }
    // Leaving the held step at once keeps the next move from pouring again and a release from
    // sending the bottle home a second time.
    step += 1;
    ring->setVisible(false);
    // Hiding is not enough: the drop test compares bounding boxes and ignores visibility.
    ring->setPosition(layout::at(kGone));
    startPour(liquidBottles, layout::at(garment.pourPoint));
    // The spot grows from 1 s to 3.5 s, just while the two pouring frames alternate.
    liquidSpots[static_cast<size_t>(k)]->runAction(
        engine::Sequence::create(engine::DelayTime::create(1), engine::ScaleTo::create(2.5f, 1)));
    // The bottle is home at 4.5 s (1 s jump, 2.5 s pour, 1 s flight), so its thumbnail returns
    // then. The tick starts at the same moment, grows for 1 s and flies for 0.5 s, landing at 6 s
    // as the grey thumbnail appears.
    show_later::show(liquidThumb, 4.5f);
    show_later::show(liquidThumbGrey, 6);
    flyTick(liquidTick, 4.5f, liquidThumbGrey);
    slide::plain(barFrame, 5.5f, 1, kBarSlide);
    show_later::hide(brushThumbGrey, 6);
    scheduleOnce(&CW::Etc_Method, 3.5f);
    slideHintLater(6, layout::at(kBrushHintFrom), layout::at(garment.hintEnd));

    playLater(5, kStar);
    unlockBurst(brushThumbGrey, 6);
    // The target is worked out now, not when the timer fires: garment 1 stands at 5 here and goes
    // to 6, where the brush can be taken.
    stepLater(6.1f, step + 1);
}

void Cloth_Washing::takeBrush() {
    if (!touches(brushThumb)) {
        return;
    }
    pickUpTool(step + 1, brushThumb, brush, brushBubbles);
    play(kPress);
    const int k = stainGarment();
    unsigned& loop = scrubSoundId[static_cast<size_t>(k)];
    loop = sound::audio()->playEffect("rubbing_soap.mp3", true);
    // The loop starts silent; `scrub` resumes it on a hit, and an early release or `stainClean`
    // stops it by this id.
    sound::audio()->pauseEffect(loop);
    brushBubbles->setVisible(true);
    brush->setVisible(true);
}

void Cloth_Washing::scrubStain() {
    const auto k = static_cast<size_t>(stainGarment());
    brush->setPosition(finger);
    // This offset hot spot, not the brush sprite, is what `scrub` tests against the liquid.
    stainHotSpots[k]->setPosition(finger + kHotSpotOffset);
    brushBubbles->setPosition(finger + kHotSpotOffset);
    // Only the liquid spot is hit-tested; the stain under it fades by the same amount as its
    // companion.
    Sprite* const dirts[] = {liquidSpots[k]};
    Sprite* const companions[] = {stainDirts[k]};
    scrub({.probe = stainHotSpots[k],
           .dirts = dirts,
           .companions = companions,
           .decrement = 1,
           .bar = stainBars[k],
           .loop = scrubSoundId[k],
           .resumesOnHit = true});
}

// Runs on every move whatever the step: a bar can only rise while its brush scrubs.
void Cloth_Washing::stainsClean() {
    for (int k = 1; k <= kStainGarments; ++k) {
        const float percent = stainBars[static_cast<size_t>(k)]->getPercentage();
        // The window must be at least as wide as one scrub increment, or a bar could step over it.
        if (percent >= kWindowLow && percent <= kWindowHigh) {
            stainClean(k);
        }
    }
}

void Cloth_Washing::stainClean(int k) {
    const auto g = static_cast<size_t>(k);
    // The percentage is the only guard in `stainsClean`, so a finished bar has to stand outside
    // the window, or all of this would start again on the next move.
    stainBars[g]->setPercentage(100);
    // The brush's release rule no longer matches from here on, so this method itself must stop the
    // loop and send the brush and bubbles home.
    step = kStainLiquid1 + kStainSteps * (k - 1) + kStainDone;
    liquidSpots[g]->setOpacity(0);
    stainDirts[g]->setOpacity(0);
    stainHotSpots[g]->setPosition(layout::at(kGone));
    sound::audio()->stopEffect(scrubSoundId[g]);

    brush->runAction(engine::Sequence::create(fly_home::easedTo(toolHome, 1), engine::Hide::create()));
    brushBubbles->runAction(engine::Sequence::create(fly_home::easedTo(particleHome, 1), engine::Hide::create()));
    show_later::show(brushThumb, 1);
    show_later::show(brushThumbGrey, 2.5f);
    flyTick(brushTick, 1, brushThumbGrey);
    // Waits until the tick has landed at 2.5 s, then shrinks it and puts it back for the next
    // garment.
    resetTick(brushTick, 4);
    for (engine::Node* node : {static_cast<engine::Node*>(barFrame), static_cast<engine::Node*>(stainBars[g])}) {
        slide::plain(node, 1, 1, kBarSlide * -1.0f);
    }
    scheduleOnce(&CW::Etc_Method, 1);
    playLater(1.5f, kStar);

    if (k < kStainGarments) {
        slide::leave(stainCloths[g], 2, 1, kStainClothSlideOut);
        slide::leave(stainDirts[g], 2, 1, kStainClothSlideOut);
        slide::comeIn(stainCloths[g + 1], 3, 1, kStainClothSlide);
        slide::comeIn(stainDirts[g + 1], 3, 1, kStainClothSlide);
        show_later::hide(liquidThumbGrey, 4);
        resetTick(liquidTick, 4);
        show_later::show(stainRings[g + 1], 4);
        if (k == 2) {
            scheduleOnce(&CW::ToolBack_Sound, 2.5f);
        }
        slideHintLater(4, layout::at(kLiquidHintFrom), layout::at(kLiquidHintTo));
        unlockBurst(liquidThumbGrey, 4);
        // Gives the next garment's first step, 3 + 6k: 9 after the first garment, 15 after the
        // second.
        stepLater(4.1f, step + kStainSteps - kStainDone);
        return;
    }

    // The last stain: the close-up and its panels leave and the machine room comes in.
    slide::leave(stainCloths[g], 2.5f, 1, kStainClothSlideOut);
    slide::leave(stainDirts[g], 2.5f, 1, kStainClothSlideOut);
    for (Sprite* part : {liquidSlot, liquidThumb, liquidThumbGrey, liquidTick}) {
        slide::leave(part, 2.5f, 1, kBarSlide);
    }
    for (Sprite* part : {brushSlot, brushThumb, brushThumbGrey, brushTick}) {
        slide::leave(part, 2.7f, 1, kBarSlide);
    }
    // The backgrounds are swapped at 4.2 s, under this curtain, so the two times must be moved
    // together.
    curtain(3.7f);
    show_later::hide(stainBackground, 4.2f);
    later(this, 4.2f, [this] {
        for (Sprite* part : {machineBackground, dial1a, dial1b, dial2a, dial2b}) {
            part->setVisible(true);
        }
        for (Sprites* family : {&machines, &machineSigns, &doors, &drumCloths, &loadCloths}) {
            // Slot 0 is skipped because the families count from 1.
            for (size_t i = 1; i < family->size(); ++i) {
                (*family)[i]->setVisible(true);
            }
        }
    });
    show_later::show(unloadArrows[1], 4.7f);
    show_later::show(unloadArrows[2], 4.7f);
    scheduleOnce(&CW::ToolBack_Sound, 2.5f);
    stepLater(4.8f, kMachineDoors);
}
