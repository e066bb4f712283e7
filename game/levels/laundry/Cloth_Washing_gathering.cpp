// The first phase: the ten dirty clothes lie on the floor and the child drags
// each into the basket, in any order. Each cloth has its own flag (0 on the
// floor, 1 in the hand, 2 in the basket, 3 for all once the phase is done).
// When the tenth lands the full basket leaves, the curtain falls and the
// stain close-up comes in with its first hint.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
}  // namespace

// Every free cloth under the finger is picked up: two that overlap come together.
void Cloth_Washing::pickUpFloorCloths() {
    for (size_t k = 1; k <= static_cast<size_t>(kFloorClothCount); ++k) {
        if (takeUp(floorClothState[k], floorCloths[k])) {
            raise(floorCloths, k, kHeldClothZ, 0);
        }
    }
}

void Cloth_Washing::carryFloorCloths() {
    for (int k = 1; k <= kFloorClothCount; ++k) {
        Sprite* cloth = floorCloths[static_cast<size_t>(k)];
        if (!carried(floorClothState[static_cast<size_t>(k)], cloth, topBasket)) {
            continue;
        }
        floorClothState[static_cast<size_t>(k)] = 2;
        throwIntoBasket(cloth, layout::at(kBasketLanding), design::spriteScale(), false);
        landInBasket(&CW::Dustbin_Particle, BasketMove::Shake);
        unschedule(kTrashParticles[k - 1]);
    }
}

// Runs on every move, after the cloth blocks, so the tenth drop completes the
// phase in its own event.
void Cloth_Washing::gatheringDone() {
    for (int k = 1; k <= kFloorClothCount; ++k) {
        if (floorClothState[static_cast<size_t>(k)] != 2) {
            return;
        }
    }
    floorClothState.fill(3);
    step = kGatheringDone;
    hintFrom = layout::at(kStainHintFrom);
    hintTo = layout::at(kStainHintTo);

    // The full basket leaves to the right; moves add up, so a shake still
    // running from the last drop goes on during it.
    std::vector<Sprite*> leaving{basket, topBasket, basketOverlay};
    leaving.insert(leaving.end(), floorCloths.begin() + 1, floorCloths.end());
    for (Sprite* part : leaving) {
        slide::leave(part, kBasketLeaves, 1, kBasketExit);
    }
    scheduleOnce(&CW::ToolBack_Sound, kBasketLeaves);
    curtain(kGatherCurtain);
    later(this, kStainViewSwap, [this] {
        background->setVisible(false);
        stainBackground->setVisible(true);
    });
    for (Sprite* part : {stainCloths[1], stainDirts[1]}) {
        slide::comeIn(part, kStainClothIn, 1, kStainClothSlide);
    }
    scheduleOnce(&CW::ToolCome_Sound, kStainClothIn);
    for (Sprite* part : {liquidSlot, liquidThumb, liquidThumbGrey}) {
        slide::comeIn(part, kLiquidPanelIn, 1, {kPanelSlide, 0});
    }
    for (Sprite* part : {brushSlot, brushThumb, brushThumbGrey}) {
        slide::comeIn(part, kBrushPanelIn, 1, {kPanelSlide, 0});
    }
    schedule(&CW::ToolBack_Sound2, kBrushPanelIn - kLiquidPanelIn, 1, kLiquidPanelIn);
    later(this, kStainHintAt, [this] { stainRings[1]->setVisible(true); });
    unlockBurst(liquidThumbGrey, kStainHintAt);
    later(this, kStainHintAt, [this] { GenRightPointer_Method(1); });
    later(this, kStainsReady, [this] { step = kStainLiquid1; });
}

void Cloth_Washing::returnFloorCloths() {
    for (size_t k = 1; k <= static_cast<size_t>(kFloorClothCount); ++k) {
        if (letGo(floorClothState[k], {&floorCloths[k], 1})) {
            scheduleOnce(kTrashScales[k - 1], kHomeSeconds);
            scheduleOnce(&CW::TrashZorder_Decrease, kHomeSeconds);
        }
    }
}
