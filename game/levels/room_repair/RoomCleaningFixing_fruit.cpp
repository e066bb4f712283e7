// Job 4: the dirty fruit basket opens in a close-up, three bees are tapped
// away, five dirty fruits go into the dustbin and five clean ones from the
// empty basket into the fruit basket; the close-up closes on a clean basket.

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/room_repair/RoomCleaningFixing_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace room_repair;

namespace {
using layout::later;
using layout::numbered;
using sound::play;
}  // namespace

bool RoomCleaningFixing::fruitBasketTapped() {
    if (!fruitBasket->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    play("button_touch123.mp3");
    hideHand();
    // The opening runs from the scheduler and not inside this touch call; FruitPopupOpen itself
    // asks for touch_manage 0.6 s later.
    scheduleOnce(&RCF::FruitPopupOpen, 0);
    busy = 1;
    step = 18;
    return true;
}

bool RoomCleaningFixing::beeTapped() {
    for (int i = 1; i <= 3; ++i) {
        engine::Sprite* bee = familyMember(popupBees, i);
        // A tapped bee is merely shrunk, not removed, so the marker set below keeps it from being
        // counted twice.
        if (!bee->getBoundingBox().containsPoint(touchPoint) || bee->getOpacity() != kFree) {
            continue;
        }
        partCount += 1;
        bee->setOpacity(kTaken);
        // The patrol repeats for ever and would go on moving the bee while it shrinks.
        bee->stopAllActions();
        bee->runAction(engine::ScaleTo::create(0.2f, 0));
        burst("jums.plist", bee->getPosition(), 1);
        scheduleOnce(&RCF::random_sound, 0.1f);
        // Taps one and two pass through 19, which kTransitReturns pairs with 18 after 0.5 s, just
        // ahead of touch_manage at 0.6. The third tap resets the counter for the fruit and goes to
        // 20.
        if (partCount <= 2) {
            busy = 1;
            enterTransit(19);
            scheduleOnce(&RCF::touch_manage, 0.6f);
        } else {
            // The lock stays as it is: a dirty fruit may be picked at once.
            partCount = 0;
            step = 20;
            later(this, 0.5f, [this] { ToolCome(6); });
        }
        return true;
    }
    return false;
}

bool RoomCleaningFixing::dirtyFruitPicked() {
    for (int k = 1; k <= 5; ++k) {
        engine::Sprite* fruit = familyMember(dirtyFruits, k);
        if (!fruit->getBoundingBox().containsPoint(touchPoint) || fruit->getOpacity() != kFree) {
            continue;
        }
        hideHand();
        dustbinShake();
        play("button_touch.mp3");
        // Remembered before the drag, while the fruit still lies at its place in the basket.
        itemHome = fruit->getPosition();
        dirtyFruitIndex = k;
        fruit->setOpacity(kTaken);
        fruit->setVisible(false);
        // The fruit in the basket is hidden and a twin with the same number is dragged in its
        // stead, starting from the same point.
        engine::Sprite* twin = familyMember(carriedDirtyFruits, k);
        twin->setVisible(true);
        twin->setPosition(fruit->getPosition());
        step = 21;
        busy = 1;
        return true;
    }
    return false;
}

bool RoomCleaningFixing::dirtyFruitCarried() {
    engine::Sprite* fruit = familyMember(carriedDirtyFruits, dirtyFruitIndex);
    if (fruit == nullptr) {
        return false;
    }
    fruit->setPosition(touchPoint);
    // In front of the bin while dragged; on the drop it goes one below the bin's front, so that it
    // sinks behind that edge.
    fruit->setLocalZOrder(dustbinFront->getLocalZOrder() + 1);
    if (!fruit->getBoundingBox().intersectsRect(dustbinFront->getBoundingBox())) {
        return false;
    }
    partCount += 1;
    play("item_dust.mp3");
    const Vec2 drop = layout::at(kFruitDropPoint);
    fruit->setLocalZOrder(dustbinFront->getLocalZOrder() - 1);
    fruit->setPosition(drop);
    // JumpTo aims at the point where the fruit already is, so it contributes just the hop, while
    // MoveTo gives the way down into the bin.
    fruit->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::JumpTo::create(kDropSeconds, drop, kDropJumpHeight, 1), engine::RotateBy::create(kDropSeconds, 360),
            engine::MoveTo::create(kDropSeconds, layout::at(kFruitBinPoint)), engine::ScaleTo::create(kDropSeconds, 0)),
        engine::Hide::create()));
    dustbinShake();
    burst("clean.plist", drop, 1);
    familyMember(dirtyFruits, dirtyFruitIndex)->setOpacity(kInHand);
    // Fruits one to four go through 22 back to 20. After the fifth, the dustbin leaves at 1.5 s
    // and the basket of clean fruit comes at 2.5 s, whose own touch_manage follows at 3.6 s.
    if (partCount <= 4) {
        scheduleOnce(&RCF::touch_manage, 1.0f);
        praise();
        enterTransit(22);
    } else {
        // No praise for the fifth fruit.
        partCount = 0;
        toolOutThenCome(1.5f, 6, 7);
        step = 23;
    }
    return true;
}

bool RoomCleaningFixing::cleanFruitTaken() {
    // The index is raised below, after this test, so it runs from 1 to 5 and a sixth tap is
    // refused.
    if (!emptyBasket->getBoundingBox().containsPoint(touchPoint) || cleanFruitIndex >= 5) {
        return false;
    }
    hideHand();
    cleanFruitIndex += 1;
    ArrowHand(3);
    basketCount += 1;
    emptyBasket->setTexture(numbered("BlankRCFBasket_%d.png", basketCount));
    engine::Sprite* fruit = familyMember(carriedCleanFruits, cleanFruitIndex);
    fruit->setVisible(true);
    // Read before the first drag moves the fruit, so it holds the resting place.
    toolHome = fruit->getPosition();
    fruit->setOpacity(kTaken);
    step = 24;
    busy = 1;
    return true;
}

bool RoomCleaningFixing::cleanFruitCarried() {
    engine::Sprite* fruit = familyMember(carriedCleanFruits, cleanFruitIndex);
    if (fruit == nullptr) {
        return false;
    }
    fruit->setPosition(touchPoint);
    fruit->setLocalZOrder(basketFront->getLocalZOrder() + 1);
    // Requires the kTaken set by cleanFruitTaken; kRefitted replaces it below, so one fruit cannot
    // be counted twice.
    if (!fruit->getBoundingBox().intersectsRect(basketFront->getBoundingBox()) || fruit->getOpacity() != kTaken) {
        return false;
    }
    // Takes away the arrow that ArrowHand(3) showed under the same number, 1.
    Hand_RoomCleaningFixing_View->HideArrow2(1);
    partCount += 1;
    fruit->setOpacity(kRefitted);
    fruit->setVisible(false);
    engine::Sprite* placed = familyMember(cleanFruits, cleanFruitIndex);
    placed->setVisible(true);
    play("particles_sparkle12.mp3");
    burst("okicon.plist", placed->getPosition(), 1);
    praise();
    if (partCount <= 4) {
        enterTransit(25);
        scheduleOnce(&RCF::touch_manage, 0.5f);
    } else {
        partCount = 0;
        // ToolOut(7) in turn schedules FruitPopupClose after 0.6 s, so the close-up starts to
        // close about 1.1 s after the last fruit, although step is already 26.
        later(this, 0.5f, [this] { ToolOut(7); });
        step = 26;
    }
    return true;
}
