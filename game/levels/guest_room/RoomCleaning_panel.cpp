// The guest room's tool panel: the slots sliding in and out a group at a time
// on one shared counter, the unlock chain inside a group, the progress bar's
// entry and exit, and the input lock's release.
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace guest_room;

namespace {
engine::Action* slide(float dx) { return engine::EaseBackOut::create(engine::MoveBy::create(kSlideSeconds, {dx, 0})); }
}  // namespace

void RoomCleaning::ToolCome(float /*seconds*/) {
    sound::play("Pachhu_gayu.mp3");
    const int n = ++toolCounter;
    engine::Sprite* slot = member(toolSlot, n);
    if (slot == nullptr) {
        return;
    }
    if (isRightSlot(n)) {
        slot->setVisible(true);
        slot->runAction(slide(-kParkOffset));
    } else {
        slot->runAction(slide(kParkOffset));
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
    slot->runAction(slide(isRightSlot(n) ? kParkOffset : -kParkOffset));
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
    sound::play("character give star.mp3");
    unlockBurst = engine::ParticleSystem::create("success.plist");
    unlockBurst->setPosition(slot->getPosition());
    unlockBurst->setScale(1);
    unlockBurst->stopSystem();
    addChild(unlockBurst, 10);
    // Ends a running tool animation and a running rub-sound guard.
    heldTool->stopAllActions();
    roomBg->stopAllActions();
    engine::ParticleSystem* burst = unlockBurst;
    toolLock[static_cast<size_t>(k)]->runAction(engine::Sequence::create(
        engine::DelayTime::create(kUnlockHideAfter), engine::Hide::create(), engine::CallFunc::create([this, burst] {
            sound::play("starTouch 3.mp3");
            ArrowHand(1);
            burst->resetSystem();
        })));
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
