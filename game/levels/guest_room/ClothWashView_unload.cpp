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
#include "game/levels/guest_room/GuestRoomMoves.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace cloth_wash;

namespace {
constexpr float kOpenAfterLanding = 0.5f;
}  // namespace

bool ClothWashView::cleanClothPicked() {
    // Only a clean cloth still in the drum can be picked: one already in the
    // basket lies under the finger too, and must not be counted again.
    return pickCloth(clothUnderFinger(kClean), kToBasket, 6);
}

bool ClothWashView::carriesCleanCloth() const {
    const engine::Sprite* piece = pieceInHand();
    return piece != nullptr && piece->getTag() == kToBasket;
}

void ClothWashView::carryCleanCloth() {
    engine::Sprite* piece = pieceInHand();
    piece->setPosition(touchPoint + kClothRide);
    // The basket stands where it stood in the room, and takes the clean
    // clothes by the room's drop zone and fall.
    const guest_room::DropZone& drop = guest_room::kClothDrop;
    const engine::Rect area{layout::at(drop.zone.origin), drop.zone.size};
    if (!piece->getBoundingBox().intersectsRect(area)) {
        return;
    }
    sound::play("Puzzle_Put.mp3");
    const int n = ++doneCount;
    Hand_CWV_View->HideArrow2(kArrow);
    guest_room::squashOnLanding(basket);
    guest_room::squashOnLanding(basketFront);
    const engine::Vec2 opening = layout::at(drop.landing);
    Hand_CWV_View->Particle(opening, 1, guest_room::kDropBurstDelay, "clean.plist");
    piece->stopAllActions();
    piece->setPosition(opening);
    // The dropped cloth leaves the carried state at once, so no later move
    // can drop it a second time.
    piece->setTag(kBackInBasket);
    const engine::Vec2 spot = clothTarget[static_cast<size_t>(n >= 1 && n <= kClothes ? n : kClothes)];
    piece->runAction(engine::Sequence::create(guest_room::fallInto(drop, piece, spot),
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
