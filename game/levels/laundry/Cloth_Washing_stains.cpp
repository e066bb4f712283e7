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
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
using sound::play;

constexpr const char* kStar = "character give star.mp3";

}  // namespace

int Cloth_Washing::stainGarment() const { return (step - kStainLiquid1) / kStainSteps + 1; }

void Cloth_Washing::takeLiquid() {
    if (!touches(liquidThumb)) {
        return;
    }
    Sprite* bottle = liquidBottles[1];
    engine::Node* const tools[] = {bottle};
    pickUpTool(step + 1, liquidThumb, tools);
    play(kPress);
    bottle->setVisible(true);
}

void Cloth_Washing::pourLiquid() {
    const int k = stainGarment();
    const StainGarment& garment = kStainGarmentRows[k - 1];
    Sprite* bottle = liquidBottles[1];
    Sprite* ring = stainRings[static_cast<size_t>(k)];
    bottle->setPosition(finger);
    if (!dropsOn(bottle, ring)) {
        return;
    }
    step += 1;
    ring->setVisible(false);
    ring->setPosition(layout::at(kGone));
    startPour(liquidBottles, layout::at(garment.pourPoint));
    liquidSpots[static_cast<size_t>(k)]->runAction(
        engine::Sequence::create(engine::DelayTime::create(1), engine::ScaleTo::create(2.5f, 1)));
    showAfter(liquidThumb, 4.5f);
    showAfter(liquidThumbGrey, 6);
    flyTick(liquidTick, 4.5f, liquidThumbGrey);
    slideBy(barFrame, 5.5f, 1, kBarSlide, false);
    showAfter(brushThumbGrey, 6, false);
    scheduleOnce(&CW::Etc_Method, 3.5f);
    hintFrom = layout::at(kBrushHintFrom);
    hintTo = layout::at(garment.hintEnd);
    later(this, 6, [this] { GenRightPointer_Method(1); });

    playLater(5, kStar);
    unlockBurst(brushThumbGrey, 6);
    stepLater(6.1f, step + 1);
}

void Cloth_Washing::takeBrush() {
    if (!touches(brushThumb)) {
        return;
    }
    engine::Node* const tools[] = {brush, brushBubbles};
    // A brush taken again while its bubbles still fly home from an early
    // release: the flight is cut short, so the bubbles' home is where they
    // were going, not where they stopped.
    if (brushBubbles->getNumberOfRunningActions() > 0) {
        brushBubbles->setPosition(particleHome);
    }
    pickUpTool(step + 1, brushThumb, tools);
    play(kPress);
    const int k = stainGarment();
    unsigned& loop = scrubSoundId[static_cast<size_t>(k)];
    loop = sound::audio()->playEffect("rubbing_soap.mp3", true);
    sound::audio()->pauseEffect(loop);
    brushBubbles->setVisible(true);
    brush->setVisible(true);
    particleHome = brushBubbles->getPosition();
}

void Cloth_Washing::scrubStain() {
    const auto k = static_cast<size_t>(stainGarment());
    brush->setPosition(finger);
    stainHotSpots[k]->setPosition(finger + kHotSpotOffset);
    brushBubbles->setPosition(finger + kHotSpotOffset);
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
        if (percent >= kWindowLow && percent <= kWindowHigh) {
            stainClean(k);
        }
    }
}

void Cloth_Washing::stainClean(int k) {
    const auto g = static_cast<size_t>(k);
    stainBars[g]->setPercentage(100);
    step = kStainLiquid1 + kStainSteps * (k - 1) + kStainDone;
    liquidSpots[g]->setOpacity(0);
    stainDirts[g]->setOpacity(0);
    stainHotSpots[g]->setPosition(layout::at(kGone));
    sound::audio()->stopEffect(scrubSoundId[g]);

    brush->runAction(engine::Sequence::create(engine::EaseBackInOut::create(engine::MoveTo::create(1, toolHome)),
                                              engine::Hide::create()));
    brushBubbles->runAction(engine::Sequence::create(
        engine::EaseBackInOut::create(engine::MoveTo::create(1, particleHome)), engine::Hide::create()));
    showAfter(brushThumb, 1);
    showAfter(brushThumbGrey, 2.5f);
    brushTick->runAction(engine::Sequence::create(
        engine::DelayTime::create(1), engine::EaseBackOut::create(engine::ScaleTo::create(1, 1)),
        engine::Spawn::create(engine::EaseBackIn::create(engine::MoveTo::create(0.5f, brushThumbGrey->getPosition())),
                              engine::ScaleTo::create(0.5f, 0.1f)),
        engine::DelayTime::create(1.5f),
        engine::Spawn::create(engine::ScaleTo::create(0.01f, 0),
                              engine::MoveTo::create(0.01f, layout::at(kTickHome)))));
    for (engine::Node* node : {static_cast<engine::Node*>(barFrame), static_cast<engine::Node*>(stainBars[g])}) {
        slideBy(node, 1, 1, kBarSlide * -1.0f, false);
    }
    scheduleOnce(&CW::Etc_Method, 1);
    playLater(1.5f, kStar);

    const auto leave = [](engine::Node* node, float delay, engine::Vec2 by) {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::EaseBackIn::create(engine::MoveBy::create(1, by))));
    };
    if (k < kStainGarments) {
        leave(stainCloths[g], 2, kStainClothSlideOut);
        leave(stainDirts[g], 2, kStainClothSlideOut);
        slideBy(stainCloths[g + 1], 3, 1, kStainClothSlide, true);
        slideBy(stainDirts[g + 1], 3, 1, kStainClothSlide, true);
        showAfter(liquidThumbGrey, 4, false);
        resetTick(liquidTick, 4);
        showAfter(stainRings[g + 1], 4);
        if (k == 2) {
            scheduleOnce(&CW::ToolBack_Sound, 2.5f);
        }
        hintFrom = layout::at(kLiquidHintFrom);
        hintTo = layout::at(kLiquidHintTo);
        later(this, 4, [this] { GenRightPointer_Method(1); });
        unlockBurst(liquidThumbGrey, 4);
        stepLater(4.1f, step + kStainSteps - kStainDone);
        return;
    }

    // The last stain: the close-up and its panels leave and the machine room comes in.
    leave(stainCloths[g], 2.5f, kStainClothSlideOut);
    leave(stainDirts[g], 2.5f, kStainClothSlideOut);
    for (Sprite* part : {liquidSlot, liquidThumb, liquidThumbGrey, liquidTick}) {
        leave(part, 2.5f, kBarSlide);
    }
    for (Sprite* part : {brushSlot, brushThumb, brushThumbGrey, brushTick}) {
        leave(part, 2.7f, kBarSlide);
    }
    curtain(3.7f);
    showAfter(stainBackground, 4.2f, false);
    later(this, 4.2f, [this] {
        for (Sprite* part : {machineBackground, dial1a, dial1b, dial2a, dial2b}) {
            part->setVisible(true);
        }
        for (Sprites* family : {&machines, &machineSigns, &doors, &drumCloths, &loadCloths}) {
            for (size_t i = 1; i < family->size(); ++i) {
                (*family)[i]->setVisible(true);
            }
        }
    });
    showAfter(unloadArrows[1], 4.7f);
    showAfter(unloadArrows[2], 4.7f);
    scheduleOnce(&CW::ToolBack_Sound, 2.5f);
    stepLater(4.8f, kMachineDoors);
}
