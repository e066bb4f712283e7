// The seventh phase: the ten washed clothes are hung on the line one at a
// time, in a fixed order. A tap on the basket brings up cloth k and the
// outline of its place, and the cloth is dragged until its hot spot meets the
// place. Cloth k is taken at step 96 + 3k, carried at 97 + 3k and hung at
// 98 + 3k; after the tenth the basket leaves and the dryer comes in.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
using sound::play;
}  // namespace

int Cloth_Washing::hangingCloth() const { return (step - kHanging) / kHangSteps + 1; }

Cloth_Washing::Sprite* Cloth_Washing::basketCloth(int k) const {
    return k <= 5 ? whitePiles[static_cast<size_t>(k)] : colourPiles[static_cast<size_t>(k - 5)];
}

void Cloth_Washing::takeHangCloth() {
    if (!touches(basket)) {
        return;
    }
    // Taken again within half a second of a release, the cloth still flying
    // back stops in the basket and its basket cloth does not show again.
    pickUpTool(step + 1, lineBasketCloth(), lineCloth());
    play(kPress);
    lineShadow()->setVisible(true);
    lineCloth()->setVisible(true);
}

CW::Sprite* Cloth_Washing::lineCloth() const { return hangCloths[static_cast<size_t>(hangingCloth())]; }
CW::Sprite* Cloth_Washing::lineBasketCloth() const { return basketCloth(hangingCloth()); }
CW::Sprite* Cloth_Washing::lineShadow() const { return hangShadows[static_cast<size_t>(hangingCloth())]; }

void Cloth_Washing::carryHangCloth() {
    const auto k = static_cast<size_t>(hangingCloth());
    Sprite* cloth = hangCloths[k];
    Sprite* hotSpot = hangHotSpots[k];
    cloth->setPosition(finger);
    hotSpot->setPosition(finger);
    if (!dropsOn(hotSpot, wetOverlays[k])) {
        return;
    }
    step += 1;
    hotSpot->setPosition(layout::at(kGone));
    hotSpot->setVisible(false);
    play("open_the_popup.mp3");
    scheduleOnce(&CW::Touchwood_Sound, 1);
    cloth->runAction(engine::JumpTo::create(1, hangShadows[k]->getPosition(), 100, 1));
    show_later::hide(hangShadows[k], 1);
    scheduleOnce(&CW::Etc_Method, 1);
    if (k < kHangCloths) {
        stepLater(1.1f, step + 1);
        return;
    }

    // The last cloth: the wet patches take their drying size, the basket leaves and the dryer comes.
    for (size_t m = 1; m < wetOverlays.size(); ++m) {
        wetOverlays[m]->runAction(engine::ScaleTo::create(1, 2));
    }
    for (Sprite* part : {basket, basketOverlay, topBasket}) {
        part->runAction(engine::EaseBackIn::create(engine::MoveBy::create(1, {800, 0})));
    }
    for (Sprite* part : {dryerSlot, dryerThumb, dryerThumbGrey}) {
        slide::comeIn(part, 1, 1, {kPanelSlide, 0});
    }
    slide::plain(barFrame, 1, 1, kBarSlide);
    unlockBurst(dryerThumbGrey, 2);
    for (size_t m = 1; m < hangArrows.size(); ++m) {
        show_later::show(hangArrows[m], 2);
    }
    scheduleOnce(&CW::ToolBack_Sound, 1);
    slideHintLater(2, layout::at(kDryerHintFrom), layout::at(kDryerHintTo));
    stepLater(2.1f, kDryer);
}
