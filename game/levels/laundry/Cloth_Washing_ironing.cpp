// The tenth phase, five rounds of one cloth each: the iron is rubbed over the
// cloth's two wrinkles until the round's bar is full, both halves are tapped
// to fold them, and the folded cloth leaves as the next comes in. After the
// fifth the counter comes in with the first two customers. Round r uses the
// steps 134 + 5(r-1) (iron ready) to 138 + 5(r-1) (folded).
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Skeleton.h"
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

// The reverse of ironingRound: round 3 starts at 134 + 5 * 2 = 144.
constexpr int firstStepOf(int round) { return kIroning + kIronSteps * (round - 1); }
}  // namespace

// Whole division maps a round's five steps to one number: 134 to 138 give 1, 139 gives 2. It holds
// only during the ironing steps; elsewhere the result would index outside the round tables.
int Cloth_Washing::ironingRound() const { return (step - kIroning) / kIronSteps + 1; }

// Rounds count from 1 to 5 and are not checked. The table holds pointers, so the caller gets the
// member itself and no copy; its halves are entries 1 and 2.
const CW::Sprites& Cloth_Washing::ironHalves(int round) const {
    const Sprites* const rounds[] = {&ironCloth1, &ironCloth2, &ironCloth3, &ironCloth4, &ironCloth5};
    return *rounds[round - 1];
}

void Cloth_Washing::takeIron() {
    if (!touches(iron)) {
        return;
    }
    const auto r = static_cast<size_t>(ironingRound());
    pickUpTool(step + kIronHeld, nullptr, iron, ironSteam);
    // The steam goes home with the iron, onto its stand.
    particleHome = toolHome;
    play(kPress);
    // The loop is started and paused at once, so it exists but is silent. ironCloth passes its id
    // to scrub, which may resume it on a hit; the iron thus makes no rubbing noise until it meets
    // a wrinkle.
    ironSoundId[r] = sound::audio()->playEffect("Iron.mp3", true);
    sound::audio()->pauseEffect(ironSoundId[r]);
    play("machine_button.mp3");
}

void Cloth_Washing::ironCloth() {
    const auto r = static_cast<size_t>(ironingRound());
    iron->setPosition(finger);
    ironHotSpot->setPosition(finger);
    ironSteam->setPosition(finger);
    // Each round owns two neighbouring wrinkles: round 1 has 1 and 2, round 3 has 5 and 6. The
    // same numbering serves foldArrows.
    Sprite* const dirts[] = {wrinkles[2 * r - 1], wrinkles[2 * r]};
    if (scrub({.probe = ironHotSpot,
               .dirts = dirts,
               .decrement = kIronDecrement,
               .bar = ironBars[r],
               .loop = ironSoundId[r],
               .resumesOnHit = true}) > 0) {
        // The steam appears with the first hit and is not hidden between hits; ironingChecks hides
        // it when the bar is done.
        ironSteam->setVisible(true);
    }
}

// Round by round on every move: the wrinkles used up, then the bar's window.
void Cloth_Washing::ironingChecks() {
    // The round comes from the loop, not from `step`, so finished and future rounds are looked at
    // too. Their wrinkles and bars must not meet the tests below by accident.
    for (int round = 1; round <= kIronRounds; ++round) {
        const auto r = static_cast<size_t>(round);
        for (size_t half = 0; half < 2; ++half) {
            Sprite* wrinkle = wrinkles[2 * r - 1 + half];
            if (wrinkle->getOpacity() > kDryFloor) {
                continue;
            }
            // The burst points are shared by all rounds, one per half, since each cloth lies in
            // the same place. The spent wrinkle is moved away, leaving the other to be rubbed.
            rewardPatch(wrinkle, layout::at(kWrinkleBursts[half]), 0.5f, layout::at(kWrinkleGone));
            foldArrows[2 * r - 1 + half]->setVisible(false);
        }
        Bar* bar = ironBars[r];
        // The bar counts as full anywhere inside the window, so an increment need not land on an
        // exact value. It is then set to 100, which has to lie outside the window for this block
        // to run once per round.
        if (bar->getPercentage() < kWindowLow || bar->getPercentage() > kWindowHigh) {
            continue;
        }
        bar->setPercentage(100);
        step = firstStepOf(round) + kIroned;
        for (size_t half = 0; half < 2; ++half) {
            // Both wrinkles vanish, even if one still had some opacity left when the bar filled.
            wrinkles[2 * r - 1 + half]->setOpacity(0);
            foldArrows[2 * r - 1 + half]->setVisible(false);
        }
        ironHotSpot->setPosition(layout::at(kGone));
        iron->runAction(fly_home::easedTo(toolHome, 1));
        ironSteam->setVisible(false);
        ironSteam->runAction(engine::MoveTo::create(1, toolHome));
        sound::audio()->stopEffect(ironSoundId[r]);
        slide::plain(barFrame, 1, 1, kBarSlide * -1.0f);
        slide::plain(bar, 1, 1, kBarSlide * -1.0f);
        show_later::show(foldArrows[2 * r - 1], 2);
        show_later::show(foldArrows[2 * r], 2);
        // Taps on the halves count only 0.1 s after the arrows appear; until then the step stays
        // at kIroned.
        stepLater(2.1f, firstStepOf(round) + kFoldReady);
    }
}

// Half A first, then half B; either order over two taps.
void Cloth_Washing::foldHalf() {
    const int round = ironingRound();
    const auto r = static_cast<size_t>(round);
    const Sprites& halves = ironHalves(round);
    int* const states[] = {&foldStateA[r], &foldStateB[r]};
    for (size_t half = 0; half < 2; ++half) {
        // A half already folded is skipped, so tapping it twice cannot finish the round. The loop
        // does not stop at a hit: a touch that meets both halves folds both.
        if (*states[half] != 0 || !touches(halves[half + 1])) {
            continue;
        }
        *states[half] = 1;
        stopHint();
        play("button_touch_Wood.mp3");
        play("Cloth_Fold.mp3");
        Sprite* arrow = foldArrows[2 * r - 1 + half];
        arrow->stopAllActions();
        arrow->setVisible(false);
        arrow->setPosition(layout::at(kGone));
        halves[half + 1]->setVisible(false);
        wrapCloths[static_cast<size_t>(kFoldPictures[r - 1][half])]->setVisible(true);
        scheduleOnce(half == 0 ? &CW::Wrap_Particle : &CW::Wrap_Particle2, 0.1f);
    }
}

// The fold states go from 0 (flat) through 1 (tapped) to 2 (round closed). Setting both to 2 keeps
// a closed round from starting its exit again on a later call.
void Cloth_Washing::foldChecks() {
    for (int round = 1; round <= kIronRounds; ++round) {
        const auto r = static_cast<size_t>(round);
        if (foldStateA[r] != 1 || foldStateB[r] != 1) {
            continue;
        }
        foldStateA[r] = foldStateB[r] = 2;
        step = firstStepOf(round) + kFolded;
        // The folded pictures leave and come back to their places for a later round.
        for (int picture : kFoldPictures[r - 1]) {
            // The pictures wait 1 s, slide out for 1 s, hide, and only then jump back by the same
            // distance, so the return is not seen and the moves add up to zero.
            wrapCloths[static_cast<size_t>(picture)]->runAction(
                engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(1),
                                         engine::EaseBackIn::create(engine::MoveBy::create(1, kIronPieceSlide * -1.0f)),
                                         engine::Hide::create(), engine::MoveBy::create(0.01f, kIronPieceSlide)));
        }
        if (round < kIronRounds) {
            const Sprites& next = ironHalves(round + 1);
            // The next cloth starts at 2 s, just as the folded one is gone. After round 2 its
            // wrinkles are 2 * 2 + 1 = 5 and 6.
            for (Sprite* part : {next[1], wrinkles[2 * r + 1], next[2], wrinkles[2 * r + 2]}) {
                slide::comeIn(part, 2, 1, kIronPieceSlide);
            }
            slide::plain(barFrame, 2, 1, kBarSlide);
            show_later::show(foldArrows[2 * r + 1], 3);
            show_later::show(foldArrows[2 * r + 2], 3);
            scheduleOnce(&CW::ToolBack_Sound, 1);
            scheduleOnce(&CW::ToolCome_Sound, 2);
            slideHintLater(3, layout::at(kIronHintFrom), layout::at(kNextIronHintTo));
            // The iron can be taken again only once the cloth has arrived at 3 s; after round 2
            // this sets step 144.
            stepLater(3.1f, firstStepOf(round + 1));
            continue;
        }
        toTheCounter();
    }
}

// After the fifth cloth the ironing view gives way to the counter and its first two customers.
void Cloth_Washing::toTheCounter() {
    table->setLocalZOrder(15);
    scheduleOnce(&CW::Wrap_Particle, 0.1f);
    slide::leave(iron, 1, 1, kBarSlide);
    scheduleOnce(&CW::ToolBack_Sound, 1);
    curtain(2);
    show_later::hide(ironBackground, 2.5f);
    show_later::show(handoverBackground, 2.5f);
    // A move of 0.01 s is in effect a jump. The table and the package panel jump at 2.5 s, the
    // moment the backgrounds change, so the whole view switches together.
    table->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.5f), engine::MoveBy::create(0.01f, {0, 500})));
    std::vector<engine::Node*> panel{packagePanel};
    // Adds packages 1 to 4; the end of the range is not included.
    panel.insert(panel.end(), packages.begin() + 1, packages.begin() + 5);
    for (engine::Node* part : panel) {
        part->runAction(
            engine::Sequence::create(engine::DelayTime::create(2.5f), engine::MoveBy::create(0.01f, {kPanelSlide, 0})));
    }
    // The two customers come from opposite sides, one second apart. Each bubble and wanted cloth
    // waits until its customer's one-second slide is over: 3 + 1 = 4 s and 4 + 1 = 5 s.
    slide::comeIn(customers[1], 3, 1, {600, 0});
    slide::comeIn(customers[4], 4, 1, {-600, 0});
    show_later::show(leftBubble, 4);
    wantedCloths[1]->runAction(engine::Sequence::create(engine::DelayTime::create(4),
                                                        engine::EaseBackOut::create(engine::ScaleTo::create(1, 1))));
    show_later::show(rightBubble, 5);
    wantedCloths[2]->runAction(engine::Sequence::create(engine::DelayTime::create(5),
                                                        engine::EaseBackOut::create(engine::ScaleTo::create(1, 1))));
    // The second wanted cloth finishes growing at 6 s; the hint starts then, and handing over is
    // allowed 0.1 s later.
    slideHintLater(6, layout::at(kHandOverHintFrom), layout::at(kHandOverHintTo));
    stepLater(6.1f, kHandOver);
}
