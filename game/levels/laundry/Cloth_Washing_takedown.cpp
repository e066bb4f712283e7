// The ninth phase: the ten dry clothes are dragged off the line into the
// basket, in any order. Each cloth has its own flag (0 on the line, 1 held,
// 2 in the basket, 3 once the phase is done) and `step` stays 132; after the
// tenth the view changes to the ironing table.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
using sound::play;
}  // namespace

// Only the first free cloth under the finger is taken.
void Cloth_Washing::takeDownCloth() {
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        Sprite* cloth = hangCloths[k];
        if (takeDownState[k] != 0 || !touches(cloth)) {
            continue;
        }
        takeDownState[k] = 1;
        cloth->stopAllActions();
        for (size_t m = 1; m <= static_cast<size_t>(kHangCloths); ++m) {
            hangCloths[m]->setLocalZOrder(m == k ? kHeldDownZ : kHungZ);
        }
        play(kPress);
        stopHint();
        toolHome = cloth->getPosition();
        return;
    }
}

void Cloth_Washing::carryDownCloths() {
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        if (takeDownState[k] != 1) {
            continue;
        }
        Sprite* cloth = hangCloths[k];
        cloth->setPosition(finger);
        if (!dropsOn(cloth, topBasket)) {
            continue;
        }
        takeDownState[k] = 2;
        cloth->stopAllActions();
        cloth->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpTo::create(kThrowSeconds, layout::at(kDownLanding), kThrowHeight, 1),
                                  engine::RotateBy::create(kThrowSeconds, 360),
                                  engine::ScaleTo::create(kThrowSeconds, kDownScale)),
            engine::Hide::create()));
        showAfter(basketCloth(static_cast<int>(k)), 1);
        scheduleOnce(&CW::Dustbin_Sound, 1);
        scheduleOnce(&CW::ThrowTrash_Sound, 0.5f);
        for (Sprite* part : {basket, topBasket, basketOverlay}) {
            part->runAction(
                engine::Sequence::create(engine::DelayTime::create(1), engine::RotateTo::create(0.1f, -kWobble),
                                         engine::RotateTo::create(0.1f, kWobble), engine::RotateTo::create(0.1f, 0)));
        }
        scheduleOnce(&CW::Basket_Particle, 1);
        unschedule(kHangClothParticles[k - 1]);
    }
}

// Runs on every move after the clothes', so the tenth landing completes in its own move.
void Cloth_Washing::takingDownDone() {
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        if (takeDownState[k] != 2) {
            return;
        }
    }
    takeDownState.fill(3);
    step = kTakenDown;
    std::vector<Sprite*> leaving{basket, topBasket, basketOverlay};
    leaving.insert(leaving.end(), whitePiles.begin() + 1, whitePiles.end());
    leaving.insert(leaving.end(), colourPiles.begin() + 1, colourPiles.end());
    for (Sprite* part : leaving) {
        part->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                 engine::EaseBackIn::create(engine::MoveBy::create(1, {800, 0}))));
    }
    scheduleOnce(&CW::ToolBack_Sound, 1);
    curtain(2);
    showAfter(hangBackground, 2.5f, false);
    showAfter(ironBackground, 2.5f);
    for (Sprite* part : {ironCloth1[1], wrinkles[1], ironCloth1[2], wrinkles[2]}) {
        slideBy(part, 3, 1, kIronPieceSlide, true);
    }
    slideBy(iron, 3, 1, {kPanelSlide, 0}, true);
    slideBy(barFrame, 3, 1, kBarSlide, false);
    scheduleOnce(&CW::ToolCome_Sound, 3);
    showAfter(foldArrows[1], 4);
    showAfter(foldArrows[2], 4);
    schedule(&CW::ToolBack_Sound2, 0.2f, 1, 4);
    hintFrom = layout::at(kIronHintFrom);
    hintTo = layout::at(kFirstIronHintTo);
    later(this, 4, [this] { GenRightPointer_Method(1); });
    stepLater(4.1f, kIroning);
}

// Every held cloth flies to the one saved home; no hint.
void Cloth_Washing::returnDownCloths() {
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        if (takeDownState[k] != 1) {
            continue;
        }
        takeDownState[k] = 0;
        play(kReturn);
        hangCloths[k]->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)));
    }
}
