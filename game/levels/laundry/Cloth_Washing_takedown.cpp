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
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
using sound::play;
}  // namespace

// Only the first free cloth under the finger is taken.
void Cloth_Washing::takeDownCloth() {
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        if (takeUp(takeDownState[k], hangCloths[k])) {
            raise(hangCloths, k, kHeldDownZ, kHungZ);
            return;
        }
    }
}

void Cloth_Washing::carryDownCloths() {
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        Sprite* cloth = hangCloths[k];
        if (!carried(takeDownState[k], cloth, topBasket)) {
            continue;
        }
        takeDownState[k] = 2;
        throwIntoBasket(cloth, layout::at(kDownLanding), kDownScale, true);
        show_later::show(basketCloth(static_cast<int>(k)), 1);
        landInBasket(&CW::Basket_Particle, BasketMove::Wobble);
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
        slide::leave(part, 1, 1, {800, 0});
    }
    scheduleOnce(&CW::ToolBack_Sound, 1);
    curtain(2);
    show_later::hide(hangBackground, 2.5f);
    show_later::show(ironBackground, 2.5f);
    for (Sprite* part : {ironCloth1[1], wrinkles[1], ironCloth1[2], wrinkles[2]}) {
        slide::comeIn(part, 3, 1, kIronPieceSlide);
    }
    slide::comeIn(iron, 3, 1, {kPanelSlide, 0});
    slide::plain(barFrame, 3, 1, kBarSlide);
    scheduleOnce(&CW::ToolCome_Sound, 3);
    show_later::show(foldArrows[1], 4);
    show_later::show(foldArrows[2], 4);
    schedule(&CW::ToolBack_Sound2, 0.2f, 1, 4);
    slideHintLater(4, layout::at(kIronHintFrom), layout::at(kFirstIronHintTo));
    stepLater(4.1f, kIroning);
}

// Every held cloth flies to the one saved home; no hint.
void Cloth_Washing::returnDownCloths() {
    for (size_t k = 1; k <= static_cast<size_t>(kHangCloths); ++k) {
        letGo(takeDownState[k], {&hangCloths[k], 1});
    }
}
