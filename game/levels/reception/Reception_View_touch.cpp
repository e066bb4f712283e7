// The reception's touches: the key board and the lift button that open the two
// close-up scenes, and the decoration of the pot, the table and the clock
// (object, thumbnail and done taps, the thumbnails' flights). The guest
// dialogue's SKIP and phone taps are in _dialogue.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/reception/Reception_View_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/SoundAction.h"

using namespace reception;

namespace {
using layout::numbered;

// Running actions double as a timer: coolDownSprite gets a bare DelayTime to lock taps for that
// long, and this test reads the lock.
bool busy(const engine::Node* node) { return node->getNumberOfRunningActions() > 0; }

// A gentle grow and back, on an object closed after decorating and on a chosen thumbnail.
engine::Action* nod(float factor, float seconds) {
    // Both scales are absolute, so the node ends at 1 whatever it had before, and the whole takes
    // twice `seconds`: nod(1.05f, 0.2f) lasts 0.4 s.
    return engine::Sequence::create(engine::ScaleTo::create(seconds, factor), engine::ScaleTo::create(seconds, 1));
}
}  // namespace

// Dialogue and scene-changing taps come first, and the first that matches ends the handling. After
// them decorState decides: 0 looks for an object to open, 1 accepts thumbnails and Done.
bool Reception_View::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    // The guest dialogue's SKIP buttons stand off-screen and its phone is
    // unarmed unless the dialogue runs.
    if (skipTapped(touch->getLocation()) || keyBoardTapped() || liftButtonTapped() ||
        phoneTapped(touch->getLocation())) {
        return true;
    }
    const int stateOnEntry = decorState;
    if (decorState == 0) {
        objectTapped();
    }
    if (decorState != 1 || stateOnEntry == 2) {
        return true;
    }
    // The tap that has just opened an object gets here too; the lock that Open_Change_Thumb
    // started on coolDownSprite makes thumbnailTapped refuse it, so that tap cannot pick a
    // thumbnail.
    thumbnailTapped();
    doneTapped();
    return true;
}

void Reception_View::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
}

void Reception_View::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
}

// Opacity serves as a one-shot flag: kReady takes a tap, and kTaken, set once the scene change is
// requested, turns down a further one. Effects are stopped before the click sound starts, or the
// click would be cut off too.
bool Reception_View::keyBoardTapped() {
    if (!keyBoardArmed || keyBoard->getOpacity() != kReady || !keyBoard->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    Hand_Reception_View_View->HideArrow1();
    sound::audio()->stopAllEffects();
    sound::play("button_touch.mp3");
    engine::Director::getInstance()->replaceScene(KeymatchingView::createScene());
    keyBoard->setOpacity(kTaken);
    return true;
}

bool Reception_View::liftButtonTapped() {
    if (!liftArmed || liftButton->getOpacity() != kReady || !liftButton->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    Hand_Reception_View_View->HideArrow1();
    sound::audio()->stopAllEffects();
    liftButton->stopAllActions();
    liftButton->setVisible(false);
    sound::play("button_touch.mp3");
    engine::Director::getInstance()->replaceScene(LiftcleaningView::createScene());
    liftButton->setOpacity(kTaken);
    return true;
}

// Areas are tried from 1 to 3 and the first hit wins. An accepted tap sets currentObject before
// Open_Change_Thumb, which reads it, and closes all three tags until Hide_Change_Thumb reopens
// them.
bool Reception_View::objectTapped() {
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* area = this->*kDecorations[k].touchArea;
        if (!area->getBoundingBox().containsPoint(touchPoint) || busy(coolDownSprite) || currentObject == k ||
            area->getTag() != kAreaOpen) {
            continue;
        }
        decorState = 1;
        sound::play("tapbutton.mp3");
        currentObject = k;
        Hand_Reception_View_View->HideAllArrow2(3);
        Open_Change_Thumb();
        for (int j = 1; j <= 3; ++j) {
            (this->*kDecorations[j].touchArea)->setTag(kAreaClosed);
        }
        return true;
    }
    return false;
}

bool Reception_View::thumbnailTapped() {
    if (currentObject < 1 || currentObject > 3 || busy(coolDownSprite)) {
        return false;
    }
    for (int i = 1; i <= 5; ++i) {
        engine::Sprite* thumb = changeThumb[static_cast<size_t>(i)];
        // The chosen thumbnail nods endlessly and so counts as busy: tapping it again does
        // nothing, while the other four can be picked once the lock ends.
        if (!thumb->getBoundingBox().containsPoint(touchPoint) || busy(thumb) || thumb->getTag() != -1) {
            continue;
        }
        const Decoration& d = kDecorations[currentObject];
        sound::play("tapbutton.mp3");
        doneButton->setOpacity(kReady);
        doneButton->setPosition(layout::at(kDoneShown));
        // Stops the previous choice's nod and resets its size. The new nod has to start after this
        // loop, which would stop it as well.
        for (size_t j = 1; j <= 5; ++j) {
            changeThumb[j]->setScale(1);
            changeThumb[j]->stopAllActions();
        }
        thumb->runAction(engine::RepeatForever::create(static_cast<engine::ActionInterval*>(nod(1.05f, 0.2f))));

        engine::Sprite* object = this->*d.object;
        object->setTexture(numbered(d.usePattern, i));
        object->setVisible(true);
        std::vector<engine::FiniteTimeAction*> squash;
        for (const Vec2& s : kSquash) {
            squash.push_back(engine::ScaleTo::create(kSquashStepSeconds, s.x, s.y));
        }
        object->runAction(engine::Sequence::create(squash));
        if (currentObject == 2) {
            tableShadow->setTexture(numbered(kTableShadowPattern, i));
        }
        *d.global = i;
        // Holds off further object and thumbnail taps for a moment; doneTapped does not look at
        // the lock, so the choice can be confirmed at once.
        coolDownSprite->runAction(engine::DelayTime::create(kChoiceLockSeconds));
        Hand_Reception_View_View->Particle(thumbOrigin[currentObject], 1, kChoiceBurstDelay, d.burst);
        return true;
    }
    return false;
}

bool Reception_View::doneTapped() {
    if (doneButton->getOpacity() != kReady || !doneButton->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    doneButton->setOpacity(kTaken);
    sound::play("button_touch.mp3");
    doneButton->setPosition(layout::at(kDoneParked));
    // Reopens the areas at once but clears currentObject later, from a delayed action, so the
    // lines below still find the object to nod.
    Hide_Change_Thumb(kHideThumbsAfter);
    if (currentObject >= 1 && currentObject <= 3) {
        (this->*kDecorations[currentObject].object)->runAction(nod(1.1f, kPulseSeconds));
    }
    return true;
}

void Reception_View::Open_Change_Thumb() {
    const int k = currentObject;
    for (int i = 1; i <= 5; ++i) {
        engine::Sprite* thumb = changeThumb[static_cast<size_t>(i)];
        // Another object can be opened while the last one's delayed hide is still waiting.
        // Stopping the actions drops that hide, which would otherwise park the new thumbnails and
        // set currentObject to 0.
        thumb->stopAllActions();
        thumb->setScale(1);
        thumb->setPosition(design::kParked);
        thumb->setTexture(numbered(kDecorations[k].thumbPattern, i));
        thumb->runAction(engine::Sequence::create(
            engine::DelayTime::create(0), engine::Place::create(thumbOrigin[k]),
            engine::Spawn::create(
                engine::EaseBounceOut::create(engine::MoveTo::create(kThumbFlightSeconds, thumbSpot[k][i])),
                SoundAction::create("Entry_SFX.mp3", kThumbFlightSeconds))));
    }
    coolDownSprite->runAction(engine::DelayTime::create(kThumbFlightSeconds));
}

// Each thumbnail gets its own delayed hide, beside any nod still going; stopAllActions in the
// callback ends that nod. Until it fires, currentObject keeps its number, so objectTapped refuses
// the same object but can take another.
void Reception_View::Hide_Change_Thumb(float delay) {
    for (size_t i = 1; i <= 5; ++i) {
        engine::Sprite* thumb = changeThumb[i];
        thumb->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, thumb] {
                                         thumb->stopAllActions();
                                         thumb->setPosition(design::kParked);
                                         currentObject = 0;
                                     })));
    }
    for (int k = 1; k <= 3; ++k) {
        (this->*kDecorations[k].touchArea)->setTag(kAreaOpen);
    }
    decorState = 0;
}
