// The guest room's tool panel: the slots sliding in and out a group at a time
// on one shared counter, the unlock chain inside a group, the progress bar's
// entry and exit, and the input lock's release.
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/guest_room/GuestRoomMoves.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace guest_room;

void RoomCleaning::ToolCome(float /*seconds*/) {
    sound::play("Pachhu_gayu.mp3");
    const int n = ++toolCounter;
    engine::Sprite* slot = member(toolSlot, n);
    if (slot == nullptr) {
        return;
    }
    if (isRightSlot(n)) {
        slot->setVisible(true);
        slot->runAction(slide::by(-kParkOffset, kSlideSeconds));
    } else {
        slot->runAction(slide::by(kParkOffset, kSlideSeconds));
    }
    if (endsGroup(n)) {
        layout::later(roomBg, kArrowAfterGroup, [this] { ArrowHand(1); });
        scheduleOnce(&RoomCleaning::touchmanage, kOpenAfterGroup);
    }
}

void RoomCleaning::ToolOut(float /*seconds*/) {
    sound::play("Pachhu_gayu.mp3");
    const int n = ++toolCounter;
    engine::Sprite* slot = member(toolSlot, n);
    if (slot == nullptr) {
        return;
    }
    // Each slot leaves the way it came.
    slot->runAction(slide::by(isRightSlot(n) ? kParkOffset : -kParkOffset, kSlideSeconds));
    if (endsGroup(n)) {
        groupLeft(n);
    }
}

void RoomCleaning::UnLock(float /*seconds*/) {
    const int k = currentTool + 1;
    engine::Sprite* slot = member(toolSlot, k);
    if (slot == nullptr) {
        return;
    }
    // Ends a running tool animation and a running rub-sound guard.
    heldTool->stopAllActions();
    roomBg->stopAllActions();
    unlockBurst = unlockSlot(this, slot, toolLock[static_cast<size_t>(k)], [this] { ArrowHand(1); });
}

void RoomCleaning::touchmanage(float /*seconds*/) { touchLock = 0; }

void RoomCleaning::ProgressBarCome() {
    bar->setPercentage(0);
    barBack->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(kBarSlideSeconds, {layout::at({kBarInX, 0}).x, barBack->getPosition().y})));
}

void RoomCleaning::ProgressBarOut() {
    barBack->setOpacity(255);
    barBack->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(kBarSlideSeconds, {layout::at({kBarOutX, 0}).x, barBack->getPosition().y})));
}

void RoomCleaning::TapSound() { sound::play("button_touch.mp3"); }
