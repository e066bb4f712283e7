// The parking area's light board: a tap on the lamp's switch opens the board
// with three loose cables; each is joined by holding one of its two markers
// and moving the finger. After the third the pop-up closes and the lamp,
// which has blinked since the set-up, stays lit.
#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/parking/Parking_View_data.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"

using namespace parking;

void Parking_View::Open_Light_Popup() {
    currentTool = kCableTool;
    lightPopup->runAction(engine::Sequence::create(
        engine::Place::create({0, 0}),
        engine::Spawn::create(engine::EaseBackOut::create(engine::ScaleTo::create(kPopupSeconds, 1)),
                              playing("pop_up_open.mp3")),
        engine::CallFunc::create([this] { show_hand_hint(currentTool); })));
    for (int k = 1; k <= 3; ++k) {
        cableEnd[k]->setTag(kArmed);
        socket[k]->setTag(kArmed);
    }
}

void Parking_View::show_light_hint() {
    armWithArrow(lightSwitch);
    hotSpot->setScale(1);
}

void Parking_View::Wire_Joint() {
    const int k = heldCable;
    audio()->stopEffect(toolSoundId);
    Hand_Parking_View->HideHand();
    hotSpot->setPosition(design::kParked);
    electricSpark->setVisible(false);
    cableEnd[k]->setTag(kWaiting);
    socket[k]->setTag(kWaiting);
    isDragging = false;
    cable[k]->setTexture(layout::numbered("KU_Cable_%d_2.png", k));
    Hand_Parking_View->Particle1(cable[k]->getPosition(), 1, 0.2f, "QM_attrection_star.plist");
    ++stepCounter;
    show_hand_hint(currentTool);
    if (stepCounter < 3) {
        return;
    }
    electricSpark->stopSystem();
    electricSpark->setScale(0);
    electricSpark->setPosition(design::kParked);
    Hand_Parking_View->HideHand();
    layout::later(this, 1, [this] { Close_Light_Popup(); });
    stepCounter = 0;
}

void Parking_View::Close_Light_Popup() {
    lightPopup->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseBackOut::create(engine::ScaleTo::create(kPopupSeconds, 0)),
                              playing("pop_up_open.mp3")),
        engine::Place::create(design::kParked), engine::CallFunc::create([this] {
            lightBlink->stopAllActions();
            lightBlink->runAction(engine::FadeIn::create(1));
            Enter_Injury_Panal();
        })));
}
