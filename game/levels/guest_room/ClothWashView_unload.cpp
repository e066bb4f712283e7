// Step 14 of the washing machine and its end: each clean cloth is dragged from
// the drum into the basket, where the n-th one dropped lands on the n-th
// basket spot; after the fourth the basket and the clothes leave, the scene
// writes the hand-back flag and, 2.5 s later, pops itself to the guest room.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/ClothWashView_data.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/SoundAction.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace cloth_wash;

namespace {
constexpr float kOpenAfterLanding = 0.5f;
}  // namespace

bool ClothWashView::cleanClothPicked() {
    // Only a clean cloth still in the drum can be picked: one already in the
    // basket lies under the finger too, and must not be counted again.
    const int k = clothUnderFinger(kClean);
    if (k == 0) {
        return false;
    }
    engine::Sprite* piece = cloth[static_cast<size_t>(k)];
    sound::play("button_touch.mp3");
    touchLock = 1;
    pieceNo = k;
    piece->setTag(kToBasket);
    piece->setLocalZOrder(kCarriedZ);
    Hand_CWV_View->HideHand();
    toolHome = piece->getPosition();
    ArrowHand(6);
    return true;
}

bool ClothWashView::carriesCleanCloth() const {
    const engine::Sprite* piece = pieceInHand();
    return piece != nullptr && piece->getTag() == kToBasket;
}

void ClothWashView::squash(engine::Sprite* node) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const guest_room::ScaleStep& step : guest_room::kSquash) {
        steps.push_back(engine::ScaleTo::create(guest_room::kSquashStepSeconds, step.x, step.y));
    }
    node->runAction(engine::Sequence::create(steps));
}

void ClothWashView::carryCleanCloth() {
    engine::Sprite* piece = pieceInHand();
    piece->setPosition(touchPoint + kClothRide);
    const engine::Rect area{layout::at(kBasketArea.origin), kBasketArea.size};
    if (!piece->getBoundingBox().intersectsRect(area)) {
        return;
    }
    sound::play("Puzzle_Put.mp3");
    const int n = ++doneCount;
    Hand_CWV_View->HideArrow2(kArrow);
    squash(basket);
    squash(basketFront);
    const engine::Vec2 opening = layout::at(kBasketArea.origin);
    Hand_CWV_View->Particle(opening, 1, kDropBurstDelay, "clean.plist");
    piece->stopAllActions();
    piece->setPosition(opening);
    // The dropped cloth leaves the carried state at once, so no later move
    // can drop it a second time.
    piece->setTag(kBackInBasket);
    const engine::Vec2 spot = clothTarget[static_cast<size_t>(n >= 1 && n <= kClothes ? n : kClothes)];
    piece->runAction(engine::Sequence::create(
        engine::MoveTo::create(kLiftSeconds, layout::at(kBasketLift)),
        engine::CallFunc::create([piece] { piece->setLocalZOrder(kClothZ); }),
        engine::Spawn::create(
            engine::MoveTo::create(kFallSeconds, spot), engine::RotateTo::create(kFallSeconds, kFallTurn),
            engine::ScaleTo::create(kFallSeconds, 1), SoundAction::create("XK_Dustbin_Catch.mp3", kFallSeconds)),
        engine::CallFunc::create([this] { cleanClothLanded(); })));
}

void ClothWashView::cleanClothLanded() {
    Hand_CWV_View->HideHand();
    if (doneCount < kClothes) {
        OneWayHand(10);
        unlockAfter(kOpenAfterLanding);
        return;
    }
    finish();
}

// The last clean cloth is in: everything leaves, the guest room is told, and
// the scene pops itself. Input stays locked to the end.
void ClothWashView::finish() {
    basket->setTag(kBasketFull);
    doneCount = 0;
    slideOut(basket, kEndSlideAfter, kSlideSeconds);
    slideOut(basketFront, kEndSlideAfter, kSlideSeconds);
    layout::later(basket, kEndSlideAfter, [] { sound::play("Pachhu_gayu.mp3"); });
    for (int k = 1; k <= kClothes; ++k) {
        slideOut(cloth[static_cast<size_t>(k)], kEndSlideAfter, kSlideSeconds);
    }
    WashingViewChange = guest_room::kHandOverPending;
    layout::later(basket, kPopAfterEnd, [] { engine::Director::getInstance()->popScene(); });
}

void ClothWashView::releaseCleanCloth() {
    engine::Sprite* piece = pieceInHand();
    sound::play("return_tool.mp3");
    piece->setTag(kClean);
    piece->runAction(
        engine::Sequence::create(engine::EaseBackIn::create(engine::MoveTo::create(kReturnSeconds, toolHome)),
                                 engine::CallFunc::create([this, piece] {
                                     OneWayHand(10);
                                     piece->setLocalZOrder(kClothZ);
                                 })));
    hideAllArrows();
    unlockAfter(kReturnSeconds);
}
