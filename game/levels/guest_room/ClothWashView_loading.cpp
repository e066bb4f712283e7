// Steps 1 to 4 of the washing machine: the door opens and the basket with the
// four dirty clothes slides in; each cloth is dragged into the drum, where the
// n-th one dropped takes the n-th drum spot; the basket leaves and the open
// door is tapped shut.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/ClothWashView_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace cloth_wash;

namespace {
constexpr float kOpenAfterDoor = 1;
constexpr float kOpenAfterLoad = 1.7f;
constexpr float kOpenAfterShut = 0.5f;
constexpr float kBasketLeaves = 1;
constexpr float kTapHintDelay = 0.5f;
}  // namespace

bool ClothWashView::doorOpened() {
    if (doorClosed->getTag() != kDoorShut || !touched(doorClosed)) {
        return false;
    }
    startTapStep(touchPoint, 0);
    doorClosed->setTag(kDoorOpened);
    doorClosed->setVisible(false);
    doorOpen->setVisible(true);
    slideIn(basketFront, kSlideWait, kQuickSlideSeconds);
    slideIn(basket, kSlideWait, kQuickSlideSeconds);
    layout::later(basket, kSlideWait, [] { sound::play("Entry_SFX.mp3"); });
    for (int k = 1; k <= kClothes; ++k) {
        cloth[static_cast<size_t>(k)]->setTag(kInBasket);
        slideIn(cloth[static_cast<size_t>(k)], kSlideWait, kQuickSlideSeconds);
    }
    OneWayHand(2);
    unlockAfter(kOpenAfterDoor);
    return false;
}

bool ClothWashView::clothPicked() {
    // Only a cloth still waiting in the basket can be picked: one already in
    // the drum lies under the finger too, and picking it again would count it
    // twice and end the load with a dirty cloth left outside.
    return pickCloth(clothUnderFinger(kInBasket), kToDrum, 1);
}

bool ClothWashView::carriesDirtyCloth() const {
    const engine::Sprite* piece = pieceInHand();
    return piece != nullptr && piece->getTag() == kToDrum;
}

void ClothWashView::carryDirtyCloth() {
    engine::Sprite* piece = pieceInHand();
    piece->setPosition(touchPoint + kClothRide);
    if (!piece->getBoundingBox().intersectsRect(drumTarget->getBoundingBox())) {
        return;
    }
    sound::play("bubble_pop 2.mp3");
    const int n = ++doneCount;
    piece->setTag(kInDrum);
    Hand_CWV_View->HideArrow2(kArrow);
    // The n-th cloth dropped takes the n-th drum spot, whichever cloth it is.
    const engine::Vec2 spot = clothTarget[static_cast<size_t>(n)];
    piece->setPosition(spot);
    piece->setLocalZOrder(n);
    piece->runAction(engine::Sequence::create(engine::RotateBy::create(kDropTurnSeconds, 360),
                                              engine::CallFunc::create([this, n, spot] {
                                                  Hand_CWV_View->Particle(spot, 1, 0, "clean.plist");
                                                  if (n < kClothes) {
                                                      touchLock = 0;
                                                  } else {
                                                      doneCount = 0;
                                                  }
                                              })));
    if (n < kClothes) {
        return;
    }
    // The fourth cloth: the empty basket leaves and the door may be closed.
    slideOut(basket, kSlideWait, kBasketLeaves);
    layout::later(basket, kSlideWait, [] { sound::play("Pachhu_gayu.mp3"); });
    slideOut(basketFront, kSlideWait, kBasketLeaves);
    doorOpen->setTag(kLoaded);
    OneWayHand(3);
    unlockAfter(kOpenAfterLoad);
}

void ClothWashView::releaseDirtyCloth() {
    engine::Sprite* piece = pieceInHand();
    sound::play("return_tool.mp3");
    piece->setTag(kInBasket);
    piece->runAction(
        engine::Sequence::create(engine::EaseBackIn::create(engine::MoveTo::create(kReturnSeconds, toolHome)),
                                 engine::CallFunc::create([this, piece] {
                                     OneWayHand(2);
                                     piece->setLocalZOrder(basketFront->getLocalZOrder() - 1);
                                 })));
    hideAllArrows();
    unlockAfter(kReturnSeconds);
}

bool ClothWashView::doorShut() {
    if (doorOpen->getTag() != kLoaded || !touched(doorLeaf)) {
        return false;
    }
    startTapStep(touchPoint, 0);
    doorOpen->setTag(kDoorClosedAgain);
    doorOpen->setVisible(false);
    doorClosed->setVisible(true);
    drawer->setTag(kDrawerMayOpen);
    Hand_CWV_View->TapEffect(drawer->getPosition(), kTapHintDelay, 1, kForever, 0);
    unlockAfter(kOpenAfterShut);
    return false;
}
