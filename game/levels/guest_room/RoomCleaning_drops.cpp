// The guest room's two drop phases: ten garbage pieces into the dustbin and
// four clothes into the laundry basket. A drop test runs on every move of a
// carried piece; a hit squashes the bin, flies the piece in and, after the
// last one, sends the bin away and moves the level on (the drawer panel after
// the garbage, the washing machine after the clothes).
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/GuestRoomMoves.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

namespace {
using layout::later;

engine::Rect zoneOf(const DropZone& drop) { return {layout::at(drop.zone.origin), drop.zone.size}; }

// Whether `piece` is carried and its box meets the zone: touching counts, the
// piece need not lie inside it.
bool hits(const engine::Sprite* piece, const DropZone& drop) {
    return piece != nullptr && piece->getTag() == kInHand && piece->getBoundingBox().intersectsRect(zoneOf(drop));
}
}  // namespace

void RoomCleaning::Tool1_Action() {
    engine::Sprite* piece = member(garbage, pieceNo);
    if (!hits(piece, kGarbageDrop)) {
        return;
    }
    sound::play("Puzzle_Put.mp3");
    Hand_Vilmo_Kes_View->HideArrow2(1);
    squashOnLanding(dustbin);
    Hand_Vilmo_Kes_View->Particle(layout::at(kGarbageDrop.landing), 1, kDropBurstDelay, "clean.plist");
    piece->stopAllActions();
    piece->setPosition(layout::at(kGarbageDrop.landing));
    ++doneCount;
    piece->setTag(kDropped);
    piece->runAction(engine::Sequence::create(fallInto(kGarbageDrop, piece, layout::at(kGarbageFinal)),
                                              engine::Hide::create(),
                                              engine::CallFunc::create([this] { garbageLanded(); })));
}

bool RoomCleaning::nextDropArmed(int pieces, int hint) {
    if (doneCount >= pieces) {
        return false;
    }
    hideHand();
    OneWayHand(hint);
    scheduleOnce(&RoomCleaning::touchmanage, kOpenAfterDrop);
    return true;
}

void RoomCleaning::garbageLanded() {
    if (nextDropArmed(kGarbagePieces, 1)) {
        scheduleOnce(&RoomCleaning::DustbinParticle, kDustbinReminder);
        if (guestCalm == 0) {
            guestCalm = 1;
            scheduleOnce(&RoomCleaning::NormalAnimation, 0);
        }
        return;
    }
    // The tenth piece: the dustbin leaves, and input stays locked until the
    // drawer panel has come in.
    unschedule(&RoomCleaning::DustbinParticle);
    hideHand();
    dustbin->setTag(kDropDone);
    doneCount = 0;
    dustbin->runAction(slide::after(kDustbinLeavesAfter, kParkOffset, kSlideSeconds));
    later(dustbin, kDustbinLeavesAfter, [] { sound::play("Pachhu_gayu.mp3"); });
    scheduleOnce(&RoomCleaning::PanelEntry, kPanelEntryAfter);
    scheduleOnce(&RoomCleaning::ChangeAnimation, kHappyAfterLastDrop);
}

void RoomCleaning::Tool2_Action() {
    engine::Sprite* piece = member(cloth, pieceNo);
    if (!hits(piece, kClothDrop)) {
        return;
    }
    sound::play("Puzzle_Put.mp3");
    const int k = ++doneCount;
    Hand_Vilmo_Kes_View->HideArrow2(1);
    squashOnLanding(basket);
    squashOnLanding(basketFront);
    Hand_Vilmo_Kes_View->Particle(layout::at(kClothDrop.landing), 1, kDropBurstDelay, "clean.plist");
    piece->stopAllActions();
    piece->setPosition(layout::at(kClothDrop.landing));
    piece->setTag(kDropped);
    // The k-th cloth lands on the k-th spot, whichever cloth it is.
    const engine::Vec2 spot = basketSpot[k >= 1 && k <= kClothes ? k : kClothes];
    piece->runAction(engine::Sequence::create(fallInto(kClothDrop, piece, spot),
                                              engine::CallFunc::create([this] { clothLanded(); })));
}

void RoomCleaning::clothLanded() {
    if (nextDropArmed(kClothes, 8)) {
        return;
    }
    // The fourth cloth: the full basket leaves and the washing machine is
    // pushed while it goes; input stays locked until the hand-over.
    hideHand();
    basket->setTag(kDropDone);
    doneCount = 0;
    basket->runAction(slide::after(kBasketLeavesAfter, kParkOffset, kSlideSeconds));
    basketFront->runAction(slide::after(kBasketLeavesAfter, kParkOffset, kSlideSeconds));
    for (size_t i = 1; i < cloth.size(); ++i) {
        cloth[i]->runAction(slide::after(kBasketLeavesAfter, kParkOffset, kSlideSeconds));
    }
    later(basket, kBasketLeavesAfter, [] { sound::play("Pachhu_gayu.mp3"); });
    later(basket, kWashPushAfter, [this] {
        engine::Director::getInstance()->pushScene(ClothWashView::createScene());
        scheduleUpdate();
    });
    scheduleOnce(&RoomCleaning::ChangeAnimation, kHappyAfterLastDrop);
}
