// The guest room's three touch handlers. The touch-began handler runs a fixed
// series of blocks, each guarded by the marker of its own phase, so only the
// running phase's block acts; moves carry the picked object and run its drop
// test; a let-go short of the target sends the object home by the release rule
// of its kind (the LooseKind rows of the data header).
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

// The touch-began blocks, in the order they are tried.
const RoomCleaning::BeganBlock RoomCleaning::kBeganBlocks[] = {
    {&RC::dustbin, kDropRuns, &RC::garbagePicked},
    {&RC::basket, kDropRuns, &RC::clothPicked},
};

bool RoomCleaning::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (touchLock != 0) {
        return true;
    }
    for (const BeganBlock& row : kBeganBlocks) {
        if ((this->*row.marker)->getTag() == row.tag && (this->*row.block)()) {
            break;
        }
    }
    if (touchLock == 1) {
        dragTouch = touch->getId();
    }
    return true;
}

bool RoomCleaning::continuesTheDrag(const engine::Touch* touch) const {
    return touchLock == 1 && touch->getId() == dragTouch;
}

void RoomCleaning::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!continuesTheDrag(touch)) {
        return;
    }
    touchPoint = convertToNodeSpace(touch->getLocation());
    for (const LooseKind* kind : kLooseKinds) {
        if (engine::Sprite* piece = carried(*kind)) {
            piece->setPosition({touchPoint.x, touchPoint.y + kind->rideAbove});
            (this->*kind->dropTest)();
        }
    }
}

void RoomCleaning::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (!continuesTheDrag(touch)) {
        return;
    }
    touchPoint = convertToNodeSpace(touch->getLocation());
    for (const LooseKind* kind : kLooseKinds) {
        releaseLoose(*kind);
    }
}

bool RoomCleaning::garbagePicked() { return loosePicked(kGarbage); }

bool RoomCleaning::clothPicked() { return loosePicked(kClothing); }

bool RoomCleaning::loosePicked(const LooseKind& kind) {
    const std::vector<engine::Sprite*>& family = this->*kind.family;
    for (size_t i = 1; i < family.size(); ++i) {
        engine::Sprite* piece = family[i];
        if (piece->getTag() != kInRoom || !piece->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        sound::play("button_touch.mp3");
        pieceNo = static_cast<int>(i);
        touchLock = 1;
        piece->setTag(kInHand);
        piece->stopAllActions();
        piece->setScale(1);
        piece->setLocalZOrder(kCarriedZ);
        toolHome = piece->getPosition();
        hideHand();
        ArrowHand(kind.carryArrow);
        if (kind.remindsAgain) {
            unschedule(&RoomCleaning::DustbinParticle);
        }
        break;
    }
    return false;
}

engine::Sprite* RoomCleaning::carried(const LooseKind& kind) {
    if ((this->*kind.marker)->getTag() != kDropRuns) {
        return nullptr;
    }
    // `pieceNo` keeps the last number of an earlier step (garbage runs to 10,
    // the clothes are four): a number past this family is nothing in the hand.
    engine::Sprite* piece = member(this->*kind.family, pieceNo);
    return piece != nullptr && piece->getTag() == kInHand ? piece : nullptr;
}

void RoomCleaning::releaseLoose(const LooseKind& kind) {
    engine::Sprite* piece = carried(kind);
    if (piece == nullptr) {
        return;
    }
    sound::play("return_tool.mp3");
    if (kind.hidesArrow) {
        Hand_Vilmo_Kes_View->HideArrow2(1);
    }
    piece->setTag(kInRoom);
    piece->runAction(engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, toolHome),
                                              engine::CallFunc::create([this, piece, &kind] {
                                                  piece->setLocalZOrder(kind.zAtHome);
                                                  OneWayHand(kind.hintAfterReturn);
                                              })));
    scheduleOnce(&RoomCleaning::touchmanage, kReturnSeconds);
    if (kind.remindsAgain) {
        scheduleOnce(&RoomCleaning::DustbinParticle, kDustbinReminder);
    }
}
