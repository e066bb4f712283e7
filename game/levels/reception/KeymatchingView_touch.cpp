// The key board's touches: pick a free key, drag it, and place it on its own
// slot or send it home; the ending after the eighth key.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/KeymatchingView_data.h"
#include "game/levels/reception/Reception_View.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace keyboard;

// Returns true even when no key was hit or the board is locked, so later moves and lifts may
// belong to a finger that holds nothing; heldKey sorts those out.
bool KeymatchingView::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (dragState != 0) {
        return true;
    }
    for (int k = 1; k <= kKeys; ++k) {
        engine::Sprite* key = keySprite[static_cast<size_t>(k)];
        // Held and placed keys fail the opacity test, so a key is picked up from its rest state
        // only. Where two free keys overlap, the lower number wins because the loop stops at the
        // first hit.
        if (key->getOpacity() != kFree || !key->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        sound::play("pick_up_tool.mp3");
        currentKey = k;
        dragState = 1;
        m_dragTouch = touch->getId();
        Hand_KeymatchingView_View->HideHand();
        // The key is at rest here: the lock after a miss lasts 0.6 s and the flight home 0.5 s, so
        // a position from mid-flight is not recorded as home.
        homeSpot = key->getPosition();
        key->setOpacity(kHeld);
        break;
    }
    return true;
}

// The opacity check matters after a miss: dragState stays 1 for another 0.6 s, but the dropped key
// is already back to kFree, so a late move cannot pull it out of its flight.
engine::Sprite* KeymatchingView::heldKey(engine::Touch* touch) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (dragState != 1 || touch->getId() != m_dragTouch || currentKey < 1 || currentKey > kKeys) {
        return nullptr;
    }
    engine::Sprite* key = keySprite[static_cast<size_t>(currentKey)];
    return key->getOpacity() == kHeld ? key : nullptr;
}

void KeymatchingView::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    engine::Sprite* key = heldKey(touch);
    if (key == nullptr) {
        return;
    }
    key->setPosition(touchPoint);
    // Touching boxes are enough, and the finger need not be lifted. The key is compared with its
    // own slot alone, so dragging it across other slots does nothing.
    if (key->getBoundingBox().intersectsRect(keySlot[static_cast<size_t>(currentKey)]->getBoundingBox())) {
        placeKey(key);
    }
}

// Runs in the middle of a drag. Setting dragState to 2 makes heldKey return null for the rest of
// the gesture, so the lift that follows does not send the key home.
void KeymatchingView::placeKey(engine::Sprite* key) {
    engine::Sprite* slot = keySlot[static_cast<size_t>(currentKey)];
    const int k = currentKey;
    dragState = 2;
    key->setOpacity(kPlaced);
    ++placedCount;
    key->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(kPlaceJumpSeconds, slot->getPosition(), kPlaceJumpHeight, 1),
                              engine::CallFunc::create([] { sound::play("bubble_pop.mp3"); })),
        engine::Hide::create()));
    // The slot takes on the key's picture after 1 s, just as the jump ends and the key sprite
    // hides. The number is captured by value because currentKey may change once the lock ends.
    layout::later(this, kPlaceLock, [slot, k] { slot->setTexture(layout::numbered("key_%dpwz.png", k)); });
    Hand_KeymatchingView_View->Particle1(slot->getPosition(), 1, 1, "shoes_particle.plist");
    // The lock is lifted for keys one to seven. After the eighth, touchmanage is not scheduled, so
    // the board stays locked until the reception replaces it.
    if (placedCount < kKeys) {
        scheduleOnce(&KeymatchingView::touchmanage, kPlaceLock);
        return;
    }
    Hand_KeymatchingView_View->Full_Screen_Particle(layout::at({512, 384}), 1, kFinalBurstDelay, "BAckgrpund_3.plist");
    layout::later(this, kBackToReception,
                  [] { engine::Director::getInstance()->replaceScene(Reception_View::createScene()); });
}

void KeymatchingView::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    engine::Sprite* key = heldKey(touch);
    if (key == nullptr) {
        return;
    }
    // Must come before the hint check below: if key 3 is the one dropped, it already counts as
    // free and the hint returns.
    key->setOpacity(kFree);
    key->runAction(
        engine::Spawn::create(engine::EaseBackInOut::create(engine::MoveTo::create(kMissFlightSeconds, homeSpot)),
                              engine::CallFunc::create([] { sound::play("tool_back_to_place.mp3"); })));
    scheduleOnce(&KeymatchingView::touchmanage, kMissLock);
    if (keySprite[kHintKey]->getOpacity() == kFree) {
        startHint(0);
    }
}
