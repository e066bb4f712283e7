// The third phase: the two machine doors are tapped open, the ten garments
// are dragged from the pile into their machines (odd ones into machine 1,
// even ones into machine 2, the wrong machine refuses them), each garment's
// icon is tapped onto the checklist, and the doors are tapped shut. Turn i
// (0 to 9) loads garment 10 - i on the steps 23 + 5i to 27 + 5i.
#include "engine/actions/Actions.h"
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

// Turn i's garment number, and the machine that takes it.
constexpr int garmentOf(int turn) { return kLoadTurns - turn; }
constexpr size_t machineOf(int garment) { return garment % 2 == 0 ? 2 : 1; }
}  // namespace

int Cloth_Washing::loadingTurn() const { return (step - kGarmentReady) / kLoadSteps; }

// One door per tap, door 1 first; `step` stays until the release after the second.
void Cloth_Washing::openDoor() { openMachineDoor(tapPair(doorOpenState, {doors.begin() + 1, doors.end()})); }

void Cloth_Washing::openMachineDoor(size_t d) {
    if (d == 0) {
        return;
    }
    play("door_open.mp3");
    unloadArrows[d]->setVisible(false);
    doors[d]->setVisible(false);
    openDoors[d]->setVisible(true);
    scheduleOnce(d == 1 ? &CW::Door_Particle1 : &CW::Door_Particle2, 0.01f);
}

void Cloth_Washing::doorsOpened() {
    if (!pairDone(doorOpenState)) {
        return;
    }
    step = kDoorsOpen;
    slide::comeIn(clothPanel, 0, 1, {kPanelSlide, 0});
    for (size_t n = 1; n <= 5; ++n) {
        slide::comeIn(panelCloths[n], 0, 1, {kPanelSlide, 0});
    }
    scheduleOnce(&CW::ToolCome_Sound, 0.01f);
    scheduleOnce(&CW::Etc_Method, 0.5f);
    slideHintLater(1, layout::at(kToMachine2From), layout::at(kToMachine2To));
    stepLater(1.1f, kGarmentReady);
}

void Cloth_Washing::takeGarment() {
    const int turn = loadingTurn();
    const auto c = static_cast<size_t>(garmentOf(turn));
    if (!touches(drumCloths[c])) {
        return;
    }
    pickUpTool(step + 1, nullptr, drumCloths[c]);
    play(kPress);
    if (turn >= 1) {
        drumCloths[c]->setLocalZOrder(kDrumZ);
    }
    if (turn >= 2) {
        drumCloths[c + 1]->setLocalZOrder(10);
    }
}

CW::Sprite* Cloth_Washing::loadingGarment() const { return drumCloths[static_cast<size_t>(garmentOf(loadingTurn()))]; }

void Cloth_Washing::carryGarment() {
    const int turn = loadingTurn();
    const int garment = garmentOf(turn);
    const auto c = static_cast<size_t>(garment);
    const size_t right = machineOf(garment);
    Sprite* cloth = drumCloths[c];
    Sprite* hotSpot = loadHotSpots[c];
    cloth->setPosition(finger);
    hotSpot->setPosition(finger);

    if (dropsOn(hotSpot, machineTargets[right])) {
        step += 1;
        hotSpot->setPosition(layout::at(kGone));
        hotSpot->setVisible(false);
        play("open_the_popup.mp3");
        cloth->runAction(
            engine::Spawn::create(engine::JumpTo::create(1, layout::at(kLoadTurnRows[turn].landing), 100, 1),
                                  engine::ScaleTo::create(1, kGarmentScale)));
        show_later::show(loadRings[c], 1);
        scheduleOnce(right == 2 ? &CW::Door_Particle2 : &CW::Door_Particle1, 1);
        stepLater(1.1f, step + 1);
    }
    // A landing has parked the hot spot, so this cannot match in the same move.
    if (dropsOn(hotSpot, machineTargets[3 - right])) {
        const int ready = step - 1;
        step = kLoadTurnRows[turn].wrongMachine;
        hotSpot->setPosition(layout::at(kGone));
        hotSpot->setVisible(false);
        play("no.mp3");
        cloth->runAction(fly_home::easedTo(toolHome, 1));
        slideHintLater(1, layout::at(right == 2 ? kToMachine2From : kToMachine1From),
                       layout::at(right == 2 ? kToMachine2To : kToMachine1To));
        stepLater(1.1f, ready);
    }
}

void Cloth_Washing::tickOffGarment() {
    const int turn = loadingTurn();
    const auto c = static_cast<size_t>(garmentOf(turn));
    Sprite* icon = loadCloths[c];
    if (!touches(icon)) {
        return;
    }
    step += 1;
    stopHint();
    play(kPress);
    loadRings[c]->setVisible(false);
    Sprite* slot = panelCloths[static_cast<size_t>(turn + 1)];
    icon->runAction(engine::Sequence::create(engine::EaseBackIn::create(engine::MoveTo::create(1, slot->getPosition())),
                                             engine::Hide::create()));
    slot->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeTo::create(0.01f, kTickedSlot)));
    scheduleOnce(&CW::Etc_Method, 1);

    if (turn == 4) {
        // The first five slots leave and the last five come in at their places.
        for (size_t n = 1; n <= 5; ++n) {
            slide::leave(panelCloths[n], 1.5f, 1, {-kPanelSlide, 0});
            slide::comeIn(panelCloths[n + 5], 2.5f, 1, {kPanelSlide, 0});
        }
        scheduleOnce(&CW::ToolBack_Sound, 1.5f);
        scheduleOnce(&CW::ToolCome_Sound, 2.5f);
        slideHintLater(2.5f, layout::at(kToMachine1From), layout::at(kLoadTurnRows[turn].nextHintTo));
        stepLater(2.6f, step + 1);
        return;
    }
    if (turn == kLoadTurns - 1) {
        for (size_t n = 6; n <= 10; ++n) {
            slide::leave(panelCloths[n], 1.5f, 1, {-kPanelSlide, 0});
        }
        slide::leave(clothPanel, 1.5f, 1, {-kPanelSlide, 0});
        scheduleOnce(&CW::ToolBack_Sound, 1.5f);
        show_later::show(openDoorArrows[1], 2.5f);
        show_later::show(openDoorArrows[2], 2.5f);
        stepLater(2.6f, kDoorsToClose);
        return;
    }
    slideHintLater(1, layout::at(kToMachine1From), layout::at(kLoadTurnRows[turn].nextHintTo));
    stepLater(1.1f, step + 1);
}

void Cloth_Washing::closeDoor() {
    if (const size_t d = tapPair(doorCloseState, {openDoors.begin() + 1, openDoors.end()}); d != 0) {
        play("door_close.mp3");
        openDoorArrows[d]->setVisible(false);
        openDoors[d]->setVisible(false);
        doors[d]->setVisible(true);
        // The shut door covers the garments in its drum.
        doors[d]->setLocalZOrder(12);
        scheduleOnce(d == 1 ? &CW::Door_Particle1 : &CW::Door_Particle2, 0.01f);
    }
}

void Cloth_Washing::doorsClosed() {
    if (!pairDone(doorCloseState)) {
        return;
    }
    pairToNext(kDoorsClosed, drawerArrows, kDetergent);
    scheduleOnce(&CW::Etc_Method, 0.5f);
}
