// Steps 8 to 13 of the washing machine: the filled drawer is tapped shut, the
// power button pressed, the knob turned to wash (the drum shows and turns for
// 5 s) and back, and the door opened on the clothes, now clean, while the
// basket slides in to take them.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/ClothWashView_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace cloth_wash;

namespace {
constexpr float kOpenAfterTap = 0.5f;
constexpr float kOpenAfterDoor = 1;
constexpr float kTapHintDelay = 0.5f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kTurnBurstDelay = 0.2f;
constexpr float kPowerOn = 90;
constexpr float kKnobWash = 180;
/// The wash's burst comes as the drum stops.
constexpr float kWashBurstDelay = kWashDelay + kWashSeconds;
}  // namespace

bool ClothWashView::drawerShut() {
    if (drawer->getTag() != kDrawerFilled || !touched(drawer)) {
        return false;
    }
    startTapStep(touchPoint, 0);
    drawer->setTag(kDrawerClosed);
    drawer->setVisible(false);
    powerButton->setTag(kMayPress);
    Hand_CWV_View->TapEffect(powerButton->getPosition(), kTapHintDelay, 1, kForever, 0);
    unlockAfter(kOpenAfterTap);
    return false;
}

bool ClothWashView::powerPressed() {
    if (powerButton->getTag() != kMayPress || !touched(powerButton)) {
        return false;
    }
    startTapStep(touchPoint, kTurnBurstDelay);
    powerButton->setTag(kPressed);
    powerButton->runAction(engine::RotateTo::create(kTurnSeconds, kPowerOn));
    knob->setTag(kMayTurn);
    Hand_CWV_View->TapEffect(knob->getPosition(), kTapHintDelay, 1, kForever, 0);
    unlockAfter(kOpenAfterTap);
    return false;
}

// At most one of the knob's four steps, by its tag.
bool ClothWashView::knobTurned() {
    switch (knob->getTag()) {
        case kMayTurn:
            if (touched(knob)) {
                startWash();
            }
            return false;
        case kWashing:
            if (touched(knob)) {
                knobTurnedBack();
            }
            return false;
        case kTurnedBack:
            if (touched(doorClosed)) {
                doorOpenedClean();
            }
            return false;
        case kUnloading:
            return cleanClothPicked();
        default:
            return false;
    }
}

void ClothWashView::startWash() {
    startTapStep(touchPoint, kTurnBurstDelay);
    knob->setTag(kWashing);
    knob->runAction(engine::RotateTo::create(kTurnSeconds, kKnobWash));
    // The wash runs 5 s whatever the player does meanwhile: the knob may be
    // turned back and the door opened before the drum stops.
    drumWater->runAction(engine::Sequence::create(
        engine::DelayTime::create(kWashDelay),
        engine::CallFunc::create([this] { soundId = sound::play("washing-machine-3.mp3"); }), engine::Show::create(),
        engine::DelayTime::create(kWashSeconds), engine::CallFunc::create([this] {
            sound::audio()->stopEffect(soundId);
            // Point at the knob only while it still waits to be turned back:
            // once the child has gone on, the hint of the step reached stays,
            // rather than a knob tap mixed into it.
            if (knob->getTag() == kWashing) {
                Hand_CWV_View->HideHand();
                Hand_CWV_View->TapEffect(knob->getPosition(), kTapHintDelay, 1, kForever, 0);
            }
        }),
        engine::Hide::create()));
    powerButton->runAction(
        engine::Sequence::create(engine::DelayTime::create(kWashDelay), engine::RotateTo::create(kWashSeconds, 0)));
    Hand_CWV_View->Particle(doorClosed->getPosition(), 1, kWashBurstDelay, "clean.plist");
    unlockAfter(kOpenAfterTap);
}

void ClothWashView::knobTurnedBack() {
    startTapStep(touchPoint, kTurnBurstDelay);
    knob->setTag(kTurnedBack);
    knob->runAction(engine::RotateTo::create(kTurnSeconds, 0));
    OneWayHand(1);
    unlockAfter(kOpenAfterTap);
}

void ClothWashView::doorOpenedClean() {
    startTapStep(touchPoint, 0);
    knob->setTag(kUnloading);
    doorClosed->setVisible(false);
    doorOpen->setVisible(true);
    slideIn(basketFront, kSlideWait, kQuickSlideSeconds);
    layout::later(basket, kSlideWait, [] { sound::play("Entry_SFX.mp3"); });
    slideIn(basket, kSlideWait, kQuickSlideSeconds);
    OneWayHand(10);
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    for (int k = 1; k <= kClothes; ++k) {
        const auto n = static_cast<size_t>(k);
        clothTarget[n] = layout::at(kBasketSpots[n - 1]);
        cloth[n]->setTag(kClean);
        cloth[n]->setTexture(textures->addImage(layout::numbered("KZMU_clean_cloth_%d.png", k)));
    }
    unlockAfter(kOpenAfterDoor);
}
