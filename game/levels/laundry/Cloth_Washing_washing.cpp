// The fifth and sixth phases: both machines are switched on by a dial, the
// drums turn for 8 s under the timer, both are switched off, both doors are
// opened, the basket comes in and the coloured and the white wash are dragged
// into it as two piles. Then the view changes to the drying line outside.
// The dials, doors and piles move on by their flags; `step` 91 to 99.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
using sound::play;

/// One washed pile: its flag, its sprites, the other pile, its hint sparkle and its pulse.
struct PileRow {
    // Holds 1 while the pile follows the finger, 2 once it is thrown into the basket and 3 once
    // pilesDone has started the change of view.
    int CW::*state;
    CW::Sprites CW::*own;
    CW::Sprites CW::*other;
    void (CW::*hint)(float);
    void (CW::*pulse)(float);
};
constexpr PileRow kPileRows[] = {
    {&CW::colourPileState, &CW::colourPiles, &CW::whitePiles, &CW::Color_Particle1, &CW::ColorScale_1},
    {&CW::whitePileState, &CW::whitePiles, &CW::colourPiles, &CW::White_Particle2, &CW::WhiteScale_2},
};

engine::FiniteTimeAction* afterWait(float seconds, engine::FiniteTimeAction* action) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), action);
}
}  // namespace

void Cloth_Washing::switchOn() { turnDials(dialState, 90); }

// Either dial of a machine switches it; both of its dials turn to `angle`.
void Cloth_Washing::turnDials(Flags<2>& flags, float angle) {
    // The order matters: machine m owns entries 2m - 2 and 2m - 1, so m = 1 turns dial1a and
    // dial1b, and m = 2 turns dial2a and dial2b.
    Sprite* const dials[] = {dial1a, dial1b, dial2a, dial2b};
    if (const size_t m = tapPair(flags, dials, 2); m != 0) {
        play("Wood_Rotate.mp3");
        playLater(1, "machine_button.mp3");
        dialArrows[m]->setVisible(false);
        for (Sprite* dial : {dials[2 * m - 2], dials[2 * m - 1]}) {
            // The angle is absolute, so the dials end at 90 or 0 whatever they showed before. The
            // turn takes 1 s, and the button sound is timed to its end.
            dial->runAction(engine::RotateTo::create(1, angle));
        }
        scheduleOnce(m == 1 ? &CW::Button_Particle1 : &CW::Button_Particle2, 0.01f);
    }
}

void Cloth_Washing::washStarts() {
    if (!pairDone(dialState)) {
        return;
    }
    step = kWashing;
    // Entry 0 is skipped, as in the pile loops. These cloths go at 1 s, the moment the turning
    // piles are shown.
    for (size_t c = 1; c < drumCloths.size(); ++c) {
        show_later::hide(drumCloths[c], 1);
    }
    for (Sprites* pile : {&colourPiles, &whitePiles}) {
        for (size_t k = 1; k < pile->size(); ++k) {
            (*pile)[k]->runAction(afterWait(
                1,
                engine::Sequence::create(engine::Show::create(), engine::RotateBy::create(kWashSeconds, kDrumTurn))));
        }
    }
    playLater(1, "washing-machine_Short.mp3");
    watch->runAction(
        afterWait(1, engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(kWashSeconds),
                                              engine::Hide::create())));
    watchStick1->runAction(afterWait(
        1, engine::Sequence::create(engine::Show::create(), engine::RotateBy::create(kWashSeconds, kBigHandTurn),
                                    engine::Hide::create())));
    watchStick2->runAction(afterWait(
        1, engine::Sequence::create(engine::Show::create(), engine::RotateBy::create(kWashSeconds, kSmallHandTurn),
                                    engine::Hide::create())));
    // The first call does not count as a repeat, so kTimerTicks - 1 repeats make kTimerTicks
    // calls, the first after 1 s, when the drums start.
    schedule(&CW::Oven_Timer_Sound, 1, kTimerTicks - 1, 1);
    scheduleOnce(&CW::Oven_Done_Sound, 1 + kWashSeconds);
    show_later::show(dialArrows[1], 1 + kWashSeconds);
    show_later::show(dialArrows[2], 1 + kWashSeconds);
    // With the 8 s wash the drums stop and the dial arrows return at 9 s; the step follows at 9.1
    // s, after both.
    stepLater(1.1f + kWashSeconds, kDialsOff);
}

// The stop needs flags of its own, because dialState is already complete once the wash has run.
void Cloth_Washing::switchOff() { turnDials(dialStopState, 0); }

void Cloth_Washing::machinesOff() {
    if (!pairDone(dialStopState)) {
        return;
    }
    pairToNext(kMachinesOff, unloadArrows, kUnloadDoors);
}

// The result is passed on unchecked, so openMachineDoor also gets the 0 that stands for no tap.
void Cloth_Washing::openForUnloading() { openMachineDoor(tapPair(unloadDoorState, {doors.begin() + 1, doors.end()})); }

void Cloth_Washing::basketComes() {
    if (!pairDone(unloadDoorState)) {
        return;
    }
    step = kBasketComing;
    for (Sprite* part : {basket, topBasket, basketOverlay}) {
        part->setScale(1);
        part->setLocalZOrder(11);
        part->setVisible(true);
        part->runAction(engine::EaseBackOut::create(engine::MoveTo::create(1, layout::at(kBasketRest))));
    }
    scheduleOnce(&CW::ColorScale_1, 1);
    scheduleOnce(&CW::WhiteScale_2, 1);
    // The sparkles repeat until their count runs out or carryPiles unschedules the one whose pile
    // has landed.
    schedule(&CW::Color_Particle1, kPileHintEvery, kPileHintRepeats, 1);
    schedule(&CW::White_Particle2, kPileHintEvery, kPileHintRepeats, 1);
    scheduleOnce(&CW::ToolBack_Sound, 0.01f);
    slideHintLater(1, layout::at(kUnloadHintFrom), layout::at(kUnloadHintTo));
    // The extra 0.1 s lets the 1 s glide of the basket end before the step changes.
    stepLater(1.1f, kPiles);
}

// The coloured pile is tried first; the piles stand apart, so one tap takes one.
void Cloth_Washing::pickPile() {
    for (const PileRow& pile : kPileRows) {
        Sprites& own = this->*pile.own;
        if (!takeUp(this->*pile.state, own[1])) {
            continue;
        }
        // The other pile is indexed over this pile's range, so both must hold the same number of
        // sprites.
        for (size_t k = 1; k < own.size(); ++k) {
            // Ends the pulse, which would otherwise go on scaling the sprites while they are
            // carried.
            own[k]->stopAllActions();
            // The held pile lies between the basket at 11 and its top part at 14, and over the
            // other pile at 12, so it seems to go inside.
            own[k]->setLocalZOrder(13);
            (this->*pile.other)[k]->setLocalZOrder(12);
        }
        topBasket->setLocalZOrder(14);
    }
}

void Cloth_Washing::carryPiles() {
    for (const PileRow& pile : kPileRows) {
        Sprites& own = this->*pile.own;
        if (this->*pile.state != 1) {
            continue;
        }
        for (size_t k = 1; k < own.size(); ++k) {
            own[k]->setPosition(finger);
        }
        if (!dropsOn(own[1], topBasket)) {
            continue;
        }
        // Set at once, so that the next move neither pulls the pile back to the finger nor throws
        // it again.
        this->*pile.state = 2;
        for (size_t k = 1; k < own.size(); ++k) {
            throwIntoBasket(own[k], layout::at(kPileLanding), 1, false);
        }
        landInBasket(&CW::Dustbin_Particle, BasketMove::Shake);
        unschedule(pile.hint);
    }
}

// Runs on every move after the piles', so the second drop changes the view in its own move.
void Cloth_Washing::pilesDone() {
    if (colourPileState != 2 || whitePileState != 2) {
        return;
    }
    // The value 3 fails the test above on later moves, so the change of view starts only once.
    colourPileState = whitePileState = 3;
    step = kToTheLine;
    // Wait 1 s, leave until 2 s, wait until 3 s, return until 4 s. The curtain at 2 s and the swap
    // of backgrounds at 2.5 s fall in the gap while the basket is away, and step changes at 4.1 s,
    // after the return. New actions are built for each node, since one action cannot drive
    // several.
    const auto leaveAndReturn = [](Sprite* node, engine::Vec2 back) {
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(1), engine::EaseBackIn::create(engine::MoveBy::create(1, kBasketExit)),
            engine::DelayTime::create(1), engine::EaseBackOut::create(engine::MoveTo::create(1, back))));
    };
    for (Sprite* part : {basket, topBasket, basketOverlay}) {
        leaveAndReturn(part, layout::at(kLineBasket));
    }
    for (Sprites* pile : {&colourPiles, &whitePiles}) {
        for (size_t k = 1; k < pile->size(); ++k) {
            (*pile)[k]->setLocalZOrder(13);
            leaveAndReturn((*pile)[k], layout::at(kLinePiles));
        }
    }
    curtain(2);
    later(this, 2.5f, [this] {
        machineBackground->setVisible(false);
        hangBackground->setVisible(true);
        for (Sprite* part : {machines[1], machines[2], machineSigns[1], machineSigns[2], openDoors[1], openDoors[2],
                             dial1a, dial1b, dial2a, dial2b}) {
            part->setVisible(false);
        }
    });
    // Both piles are now at 13, so the basket goes below them and its top part stays above.
    basket->setLocalZOrder(12);
    basketOverlay->setLocalZOrder(12);
    topBasket->setLocalZOrder(14);
    scheduleOnce(&CW::ToolBack_Sound, 1);
    scheduleOnce(&CW::ToolCome_Sound, 3);
    slideHintLater(4, layout::at(kLineHintFrom), layout::at(kLineHintTo));
    stepLater(4.1f, kHanging);
}

void Cloth_Washing::returnPile() {
    for (const PileRow& pile : kPileRows) {
        const Sprites& own = this->*pile.own;
        if (letGo(this->*pile.state, {own.begin() + 1, own.end()})) {
            // pickPile stopped the pulse, so a pile let go outside the basket has it started again
            // after kHomeSeconds.
            scheduleOnce(pile.pulse, kHomeSeconds);
        }
    }
}
