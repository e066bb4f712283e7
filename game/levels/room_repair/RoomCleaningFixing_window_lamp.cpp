// Jobs 6 and 7: four panes are dragged into the broken window; then the lamp
// opens in a close-up, its top jumps off, the broken glass and bulb go into the
// dustbin, a new lamp is fitted and switched on. Refitting the lamp top is the
// side track in _touch.cpp.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/room_repair/RoomCleaningFixing_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace room_repair;

namespace {
using layout::at;
using layout::later;
using sound::play;
}  // namespace

bool RoomCleaningFixing::repairWindowTapped() {
    if (!window->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    blackScreen->setVisible(true);
    hideHand();
    play("pop_up_open.mp3");
    openPopup(windowPopup);
    OneWayHand(18);
    scheduleOnce(&RCF::touch_manage, 0.6f);
    busy = 1;
    step = 36;
    return true;
}

// Chooses the pane for `paneCarried`, which finds it again through `paneIndex`. The thumbnail is
// hidden but keeps its `kFree` opacity; it becomes `kTaken` when the pane lands.
bool RoomCleaningFixing::paneThumbTapped() {
    for (int i = 1; i <= 4; ++i) {
        engine::Sprite* thumb = paneThumbs[static_cast<size_t>(i)];
        if (!thumb->getBoundingBox().containsPoint(touchPoint) || thumb->getOpacity() != kFree) {
            continue;
        }
        hideHand();
        paneIndex = i;
        thumb->setVisible(false);
        panes[static_cast<size_t>(i)]->setVisible(true);
        panePlaces[static_cast<size_t>(i)]->setVisible(true);
        // Stores where the pane rests before the drag moves it; once `paneCarried` has run, that
        // position is lost from the sprite itself.
        toolHome = panes[static_cast<size_t>(i)]->getPosition();
        busy = 1;
        step = 37;
        return true;
    }
    return false;
}

bool RoomCleaningFixing::paneCarried() {
    // The null check comes before `paneIndex` is used to index `panePlaces` directly, so keep this
    // order.
    engine::Sprite* pane = familyMember(panes, paneIndex);
    if (pane == nullptr) {
        return false;
    }
    engine::Sprite* place = panePlaces[static_cast<size_t>(paneIndex)];
    pane->setPosition(touchPoint);
    // The pane is compared with the place of its own number, so crossing another gap does nothing.
    // Touching boxes are enough; the pane then snaps to the exact position.
    if (!pane->getBoundingBox().intersectsRect(place->getBoundingBox())) {
        return false;
    }
    partCount += 1;
    pane->setPosition(place->getPosition());
    place->setVisible(false);
    familyMember(paneThumbs, paneIndex)->setOpacity(kTaken);
    play("particles_sparkle12.mp3");
    burst("okicon.plist", pane->getPosition(), 1);
    praise();
    busy = 1;
    // Panes one to three leave counts 1 to 3 and go through `enterTransit(38)`. The fourth falls
    // through to the repaired window.
    if (partCount <= 3) {
        enterTransit(38);
        scheduleOnce(&RCF::touch_manage, 0.5f);
        return true;
    }
    partCount = 0;
    // The loose panes hide in the same call that gives the popup and the room window their new
    // pictures, so the panes aren't drawn over the new picture.
    for (int i = 1; i <= 4; ++i) {
        panes[static_cast<size_t>(i)]->setVisible(false);
    }
    popupWindow->setTexture("RCFWindow.png");
    window->setTexture("RCFWindow_Repaired.png");
    blackScreen->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::Hide::create()));
    later(this, 1.0f, [] { play("popup_close.mp3"); });
    // The finished window stays for 1.0 s, then shrinks to nothing while the black screen hides
    // and the closing sound plays. `Hide` comes last, or the shrinking wouldn't be seen.
    windowPopup->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kPopupSeconds, at({0, 0}))),
                              engine::EaseBackOut::create(engine::ScaleTo::create(kPopupSeconds, 0))),
        engine::Hide::create()));
    later(this, 1.2f, [this] { OneWayHand(19); });
    scheduleOnce(&RCF::touch_manage, 1.6f);
    step = 39;
    return true;
}

bool RoomCleaningFixing::lampTapped() {
    if (!blinkLamp->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    hideHand();
    blackScreen->setVisible(true);
    play("pop_up_open.mp3");
    openPopup(lampPopup);
    later(this, 0.1f, [this] { OneWayHand(20); });
    scheduleOnce(&RCF::touch_manage, 0.6f);
    busy = 1;
    step = 40;
    return true;
}

bool RoomCleaningFixing::lampTopLifted() {
    if (!lampTop->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    hideHand();
    // The jump ends where it began, so the top hops in place for 0.3 s and then flies and turns
    // for 0.5 s. It lands at 0.8 s, before the tool is called in at 1.0 s.
    lampTop->runAction(engine::Sequence::create(engine::JumpTo::create(0.3f, lampTop->getPosition(), 100, 1),
                                                engine::Spawn::create(engine::MoveTo::create(0.5f, at(kLampTopLanding)),
                                                                      engine::RotateBy::create(0.5f, kLampTopTurn))));
    later(this, 1.0f, [this] { ToolCome(10); });
    busy = 1;
    step = 41;
    return true;
}

// The finger takes `popupGlass`, but `glassCarried` moves `roomGlass`, which is why that sprite is
// passed as well. The bulb and the new lamp work the same way.
bool RoomCleaningFixing::glassPicked() { return pickUpTool(popupGlass, 42, roomGlass); }

bool RoomCleaningFixing::glassCarried() {
    roomGlass->setPosition(touchPoint);
    // Until `binDrop` reports a drop, the step stays at 42 and the glass goes on following the
    // finger.
    if (!binDrop(roomGlass, true)) {
        return false;
    }
    later(this, 0.3f, [this] { OneWayHand(21); });
    runAction(engine::CallFunc::create([this] { praise(); }));
    scheduleOnce(&RCF::touch_manage, 1.5f);
    step = 43;
    return true;
}

bool RoomCleaningFixing::bulbPicked() { return pickUpTool(popupBulb, 44, roomBulb); }

bool RoomCleaningFixing::bulbCarried() {
    roomBulb->setPosition(touchPoint);
    if (!binDrop(roomBulb, true)) {
        return false;
    }
    runAction(engine::CallFunc::create([this] { praise(); }));
    toolOutThenCome(1.5f, 6, 11);
    step = 45;
    return true;
}

bool RoomCleaningFixing::lampThumbPicked() { return pickUpTool(lampThumb, 46, roomLamp); }

bool RoomCleaningFixing::newLampCarried() {
    roomLamp->setPosition(touchPoint);
    // `popupLamp` marks the socket: its box is the drop target although the sprite is shown
    // further down. On a hit the carried `roomLamp` hides and `popupLamp` takes over at the same
    // position.
    if (!roomLamp->getBoundingBox().intersectsRect(popupLamp->getBoundingBox())) {
        return false;
    }
    later(this, 0.1f, [this] { OneWayHand(23); });
    praise();
    roomLamp->setPosition(popupLamp->getPosition());
    popupLamp->setVisible(true);
    roomLamp->setVisible(false);
    lampSwitch->setVisible(true);
    scheduleOnce(&RCF::touch_manage, 0.6f);
    step = 47;
    return true;
}

// Swaps `popupLamp` for `lampOnUpper` in the close-up and also updates the lamp in the room, so
// both views agree.
bool RoomCleaningFixing::switchTapped() {
    if (!lampSwitch->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    play("light_on.mp3");
    hideHand();
    lampSwitch->setTexture("RCFSwitch_OFF.png");
    lampSwitch->setPosition(at(kSwitchOnPlace));
    lampOnUpper->setVisible(true);
    popupLamp->setVisible(false);
    praise();
    // The lamp's running actions stop before the repaired picture is set, so that none of them can
    // change it afterwards.
    blinkLamp->stopAllActions();
    blinkLamp->setTexture("RCFRepaired_lamp.png");
    OneWayHand(34);
    // Marks the top through its opacity, with the same value that used thumbnails and cleaned
    // pictures get.
    lampTop->setOpacity(kTaken);
    scheduleOnce(&RCF::touch_manage, 0.6f);
    busy = 1;
    step = 48;
    return true;
}
