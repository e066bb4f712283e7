// The guest room's drawer: five things lying in the room are carried onto
// their own shadows on the drawer panel, the panel leaves and a tapping hand
// points at the drawer, whose close-up opens; there the same five things are
// carried from the side column into their places, judged by the thing's
// centre alone, and the close-up closes and brings the second tool group.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

namespace {
using layout::later;

constexpr int kCoverTapped = 3;
constexpr int kDrawerDone = 4;
constexpr float kZoomSeconds = 0.5f;
constexpr float kZoomHintAfter = 0.2f;
constexpr float kZoomOpenAfter = 0.7f;
constexpr float kZoomRidesAbove = 30;

engine::Action* leaveRight() { return slide::after(kPanelLeavesAfter, kParkOffset, kSlideSeconds); }
}  // namespace

// --- Touch-began blocks -----------------------------------------------------------------------

bool RoomCleaning::drawerCoverTapped() {
    if (!coverAnim->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    sound::play("popup_open.mp3");
    touchLock = 1;
    drawerPanel->setTag(kCoverTapped);
    hideHand();
    drawerZoom->runAction(engine::Sequence::create(engine::ScaleTo::create(kZoomSeconds, 1),
                                                   engine::DelayTime::create(kZoomHintAfter),
                                                   engine::CallFunc::create([this] { OneWayHand(3); })));
    scheduleOnce(&RoomCleaning::touchmanage, kZoomOpenAfter);
    return false;
}

bool RoomCleaning::zoomObjectPicked() {
    for (size_t d = 1; d < zoomObject.size(); ++d) {
        if (zoomShadow[d]->getTag() != kInRoom || !zoomObject[d]->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        sound::play("button_touch.mp3");
        pieceNo = static_cast<int>(d);
        touchLock = 1;
        zoomShadow[d]->setTag(kInHand);
        toolHome = zoomObject[d]->getPosition();
        hideHand();
        break;
    }
    return false;
}

// --- The room stage: onto the panel's shadows ----------------------------------------------------

bool RoomCleaning::thingLanded(engine::Sprite* thing, engine::Sprite* marked, engine::Sprite* place,
                               engine::Node* hintNode, int hint) {
    sound::play("bubble_pop.mp3");
    ++doneCount;
    marked->setTag(kDropped);
    marked->setOpacity(kFinished);
    landOn(thing, place->getPosition());
    burst(place->getPosition(), 1, kDropBurstDelay);
    hideHand();
    if (doneCount < kDrawerThings) {
        later(hintNode, kOpenAfterDrop, [this, hint] { OneWayHand(hint); });
        scheduleOnce(&RoomCleaning::touchmanage, kOpenAfterDrop);
        return false;
    }
    return true;
}

void RoomCleaning::drawerDropTest() {
    engine::Sprite* thing = member(drawerObject, pieceNo);
    engine::Sprite* shadow = member(drawerShadow, pieceNo);
    // Each thing goes onto the shadow of its own number only.
    if (thing == nullptr || shadow == nullptr || thing->getTag() != kInHand ||
        !thing->getBoundingBox().intersectsRect(shadow->getBoundingBox())) {
        return;
    }
    if (!thingLanded(thing, thing, shadow, drawerPanel, 2)) {
        return;
    }
    // The fifth: the panel slides out with its filled shadows and the hand
    // points at the drawer until it is tapped.
    drawerPanel->setTag(2);
    doneCount = 0;
    for (int m = 1; m <= kDrawerThings; ++m) {
        drawerShadow[static_cast<size_t>(m)]->runAction(leaveRight());
        drawerObject[static_cast<size_t>(m)]->runAction(leaveRight());
    }
    drawerPanel->runAction(leaveRight());
    later(drawerPanel, kPanelLeavesAfter, [] { sound::play("Pachhu_gayu.mp3"); });
    Hand_Vilmo_Kes_View->TapEffect(layout::at(kDrawerCover), kCoverHintDelay, kCoverHintScale, kForever, 0);
    scheduleOnce(&RoomCleaning::touchmanage, kDrawerOpenAfterLast);
    scheduleOnce(&RoomCleaning::ChangeAnimation, kDrawerHappyAfterLast);
}

// --- The close-up stage: into the drawer ---------------------------------------------------------

void RoomCleaning::zoomObjectCarried() {
    if (drawerPanel->getTag() != kCoverTapped) {
        return;
    }
    // A number left from the garbage (up to 10) is nothing in the hand here.
    engine::Sprite* shadow = member(zoomShadow, pieceNo);
    if (shadow == nullptr || shadow->getTag() != kInHand) {
        return;
    }
    engine::Sprite* thing = zoomObject[static_cast<size_t>(pieceNo)];
    thing->setScale(1);
    thing->setPosition({touchPoint.x, touchPoint.y + kZoomRidesAbove});
    thing->setLocalZOrder(kCarriedZ);
    // Only the thing's centre counts: a thing overlapping its place with an edge does not land.
    const engine::Rect box = thing->getBoundingBox();
    const engine::Rect centre{box.getMidX(), box.getMidY(), 1, 1};
    if (!centre.intersectsRect(shadow->getBoundingBox())) {
        return;
    }
    if (!thingLanded(thing, shadow, shadow, drawerZoomPanel, 3)) {
        return;
    }
    // The drawer is tidy: the close-up closes and the second group comes; its
    // last slot opens the lock.
    drawerPanel->setTag(kDrawerDone);
    heldTool->stopAllActions();
    doneCount = 0;
    drawerZoom->runAction(engine::Sequence::create(
        engine::DelayTime::create(kZoomClosesAfter), engine::CallFunc::create([] { sound::play("popup_close.mp3"); }),
        engine::EaseBackIn::create(engine::ScaleTo::create(kZoomSeconds, 0))));
    toolCounter = kGroups[1].counter;
    schedule(&RoomCleaning::ToolCome, kPanelRepeatSeconds, 3, kGroup2After);
    scheduleOnce(&RoomCleaning::ChangeAnimation, kGroup2HappyAfter);
}

void RoomCleaning::releaseZoomObject() {
    if (drawerPanel->getTag() != kCoverTapped) {
        return;
    }
    engine::Sprite* shadow = member(zoomShadow, pieceNo);
    if (shadow == nullptr || shadow->getTag() != kInHand) {
        return;
    }
    sound::play("return_tool.mp3");
    shadow->setTag(kInRoom);
    engine::Sprite* thing = zoomObject[static_cast<size_t>(pieceNo)];
    // It shrinks back to its size in the side column while it flies home.
    thing->runAction(engine::Spawn::create(engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, toolHome),
                                                                    engine::CallFunc::create([this, thing] {
                                                                        thing->setLocalZOrder(0);
                                                                        OneWayHand(3);
                                                                    })),
                                           engine::ScaleTo::create(kReturnSeconds, kZoomObjectSmall)));
    scheduleOnce(&RoomCleaning::touchmanage, kReturnSeconds);
}
