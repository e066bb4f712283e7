// Room repair's hints and flights: the hint table, the arrow markers, the tool
// flights in and out with their larger extra work, the progress bar's slide,
// the fruit close-up's opening and closing with the bees' patrol, and the
// random bee sound.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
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
using layout::at;
using layout::later;
using sound::play;

// Turns a table entry into this scene's node. The sprite pointer is tried first; null means an
// unused slot, which both callers skip.
engine::Node* flightNode(RoomCleaningFixing* scene, const FlightMove& move) {
    if (move.sprite != nullptr) {
        return scene->*move.sprite;
    }
    if (move.system != nullptr) {
        return scene->*move.system;
    }
    return nullptr;
}

// A move together with a scale, as the fruit close-up opens and closes.
engine::FiniteTimeAction* moveAndScale(Vec2 to, float scale) {
    // The scale is relative to the design's sprite scale: 1 gives the normal size on this screen
    // and 0 makes the node vanish.
    return engine::Spawn::create(engine::MoveTo::create(kPopupSeconds, at(to)),
                                 engine::ScaleTo::create(kPopupSeconds, scale * design::spriteScale()));
}
}  // namespace

void RoomCleaningFixing::OneWayHand(int k) {
    // The range check comes first because it guards the table index; numbers such as 24, whose
    // entry is empty, also end here without a hand.
    if (k < 1 || k > 34 || kHints[k].kind == HintKind::None) {
        return;
    }
    const Hint& hint = kHints[k];
    if (hint.kind == HintKind::Drag) {
        Hand_RoomCleaningFixing_View->OneWayMove(at(hint.from), at(hint.to), kHintRotation, kDragHintDelay, 1.0f, -1);
    } else {
        Hand_RoomCleaningFixing_View->Blink(at(hint.from), kHintRotation, kTapHintDelay, 1.0f, -1);
    }
}

void RoomCleaningFixing::ArrowHand(int k) {
    // With 1, an arrow goes to each of the four frames whose opacity is still kFree, numbered like
    // its frame so it can be addressed singly. With 3, one arrow points into the fruit close-up.
    // Other numbers do nothing.
    if (k == 1) {
        for (int i = 1; i <= 4; ++i) {
            engine::Sprite* frame = frames[static_cast<size_t>(i)];
            if (frame->getOpacity() == kFree) {
                Hand_RoomCleaningFixing_View->Arrow2Indi(frame->getPosition() + kArrowOffset, 0.1f, 0.4f, -1, i);
            }
        }
    } else if (k == 3) {
        Hand_RoomCleaningFixing_View->Arrow2Indi(at({460, 399}), 0.1f, 0.5f, -1, 1);
    }
}

void RoomCleaningFixing::ToolCome(int n) {
    // Played before the lookup, so a number without a row still makes the sound but starts no
    // flight and schedules no touch_manage.
    play("panel_come.mp3");
    for (const ToolComeRow& row : kToolCome) {
        if (row.n != n) {
            continue;
        }
        for (const FlightMove& move : row.moves) {
            engine::Node* node = flightNode(this, move);
            if (node == nullptr) {
                continue;
            }
            // The order is set at once, even if the flight itself waits.
            if (move.zFirst != kKeepZ) {
                node->setLocalZOrder(move.zFirst);
            }
            engine::FiniteTimeAction* flight =
                engine::EaseBackInOut::create(engine::MoveTo::create(kComeSeconds, at(move.to)));
            node->runAction(move.delay > 0 ? engine::Sequence::create(engine::DelayTime::create(move.delay), flight)
                                           : flight);
        }
        // Chosen now and captured by value, because step may have changed by the time the hint is
        // shown 0.7 s later.
        const int hint = row.hintAt49 != 0 && step == 49 ? row.hintAt49 : row.hint;
        later(this, kComeHintDelay, [this, hint] { OneWayHand(hint); });
        scheduleOnce(&RCF::touch_manage, row.unlock);
        return;
    }
}

// Starts the flights and the row's further work in the same call; nothing here waits for a tool to
// be gone. What has to happen later is scheduled through next.
void RoomCleaningFixing::ToolOut(int n) {
    play("tool_fly_back.mp3");
    for (const ToolOutRow& row : kToolOut) {
        if (row.n != n) {
            continue;
        }
        for (const FlightMove& move : row.moves) {
            if (engine::Node* node = flightNode(this, move)) {
                node->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(kOutSeconds, at(move.to))));
            }
        }
        // Row 5 leaves this false because wallClosed slides the bar out itself.
        if (row.barOut) {
            ProgressBarOut();
        }
        if (row.hint != 0) {
            OneWayHand(row.hint);
        }
        // The closing methods do their own waiting where they need it, so nextDelay has to cover
        // their length.
        switch (row.extra) {
            case OutExtra::None:
                break;
            case OutExtra::WallClosed:
                wallClosed();
                break;
            case OutExtra::SofaClosed:
                sofaClosed();
                break;
            case OutExtra::LampClosed:
                lampClosed();
                break;
            case OutExtra::PillowClosed:
                pillowClosed();
                break;
        }
        switch (row.next) {
            case OutNext::Nothing:
                break;
            case OutNext::TouchManage:
                scheduleOnce(&RCF::touch_manage, row.nextDelay);
                break;
            case OutNext::FruitPopupClose:
                scheduleOnce(&RCF::FruitPopupClose, row.nextDelay);
                break;
            case OutNext::ViewEnd:
                scheduleOnce(&RCF::View_End_Method, row.nextDelay);
                break;
        }
        return;
    }
}

void RoomCleaningFixing::toolOutThenCome(float seconds, int out, int come) {
    // Both delays count from this call. A departure lasts 0.5 s, so the old tool has been gone for
    // half a second when the next one sets out. With (1.5, 6, 7), the dustbin leaves at 1.5 s and
    // the basket comes at 2.5 s.
    later(this, seconds, [this, out] { ToolOut(out); });
    later(this, seconds + 1.0f, [this, come] { ToolCome(come); });
}

// The end of the wall job: the close-up zooms out and the pictures get their arrows.
void RoomCleaningFixing::wallClosed() {
    // After a pause of one second the layer moves to its parking place while shrinking to nothing,
    // and is done at 1.5 s; the sound below waits for the same second.
    wallLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kPopupSeconds, at(kWallParked))),
                              engine::ScaleTo::create(kPopupSeconds, 0))));
    later(this, 1.0f, [] { play("Vimor_zoom_in_sfx.mp3"); });
    window->setTexture("RCFWindow_broken.png");
    ProgressBarOut();
    // Falls within the zoom-out, which runs from 1.0 to 1.5 s.
    later(this, 1.3f, [this] { ArrowHand(1); });
}

// The end of the sofa job: the room's sofa is new and the close-up closes.
void RoomCleaningFixing::sofaClosed() {
    sofa->setTexture("RCFNewSofa.png");
    // The dark screen disappears at the moment the close-up starts to shrink, so this pause, the
    // sound's and the close-up's must stay equal.
    blackScreen->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::Hide::create()));
    later(this, 1.0f, [] { play("popup_close.mp3"); });
    sofaPopup->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kPopupSeconds, at({0, 0}))),
                              engine::EaseBackOut::create(engine::ScaleTo::create(kPopupSeconds, 0)))));
    // Shown before the closing begins; row 9 of kToolOut has no hint of its own.
    later(this, 0.7f, [this] { OneWayHand(17); });
}

// The lamp top is back on the lamp: the lamp close-up closes.
void RoomCleaningFixing::lampClosed() {
    // Unlike the wall and the sofa, this closing has no pause, which is why its row gets by with
    // 0.6 s before touch_manage.
    blackScreen->setVisible(false);
    play("popup_close.mp3");
    closePopup(lampPopup);
    later(this, 0.3f, [this] { OneWayHand(33); });
}

// The pillow is ready: the room shows it and the close-up closes.
void RoomCleaningFixing::pillowClosed() {
    // Row 14 of kToolOut schedules View_End_Method 0.6 s after this, so the closing should stay
    // shorter than that.
    finalPillow->setTexture("RCFFinalpillow.png");
    tornPillow->setVisible(false);
    blackScreen->setVisible(false);
    play("popup_close.mp3");
    closePopup(pillowPopup);
}

void RoomCleaningFixing::ProgressBarCome() {
    // Emptied before the slide, so that the bar does not come in with the last job's value.
    bar->setPercentage(0);
    // The design mapping is applied to x alone; y stays the node's current height, already in
    // screen units.
    barBack->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(kBarSlideSeconds, {design::point(kBarShownX, 0).x, barBack->getPositionY()})));
}

void RoomCleaningFixing::ProgressBarOut() {
    barBack->setOpacity(kFree);
    barBack->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(kBarSlideSeconds, {design::point(kBarParkedX, 0).x, barBack->getPositionY()})));
}

void RoomCleaningFixing::FruitPopupOpen(float /*seconds*/) {
    blackScreen->setVisible(true);
    play("pop_up_open.mp3");
    // The close-up's bees, basket and fruits are animated one by one next to the panel, so a new
    // item in the close-up needs its own line here and in FruitPopupClose.
    fruitPopup->runAction(moveAndScale({0, 0}, 1));
    for (int i = 1; i <= 3; ++i) {
        popupBees[static_cast<size_t>(i)]->runAction(moveAndScale(kPopupBeePlaces[i], 1));
    }
    basket->runAction(moveAndScale(kBasketPlace, 1));
    for (int k = 1; k <= 5; ++k) {
        dirtyFruits[static_cast<size_t>(k)]->runAction(moveAndScale(kBasketPoints[k], 1));
    }
    basketFront->runAction(moveAndScale(kBasketPlace, 1));
    // Waits for the opening move to finish; started sooner, the patrol and the opening would both
    // be moving the bees.
    later(this, 0.5f, [this] { beePatrol(); });
    scheduleOnce(&RCF::touch_manage, 0.6f);
}

void RoomCleaningFixing::beePatrol() {
    for (int i = 1; i <= 3; ++i) {
        // Built separately for each bee, since the number of legs differs and a flip is added just
        // where the leg asks for one.
        std::vector<engine::FiniteTimeAction*> legs;
        for (const BeeLeg& leg : kBeePatrols[i]) {
            legs.push_back(engine::MoveTo::create(leg.seconds, at(leg.to)));
            legs.push_back(engine::JumpBy::create(kBeeJumpSeconds, {0, 0}, kBeeJumpHeight, 1));
            if (leg.flip != Flip::None) {
                legs.push_back(engine::FlipX::create(leg.flip == Flip::On));
            }
        }
        // Runs until it is stopped from outside, which beeTapped does for the bee that was hit.
        popupBees[static_cast<size_t>(i)]->runAction(engine::RepeatForever::create(engine::Sequence::create(legs)));
    }
}

void RoomCleaningFixing::FruitPopupClose(float /*seconds*/) {
    blackScreen->setVisible(false);
    play("popup_close.mp3");
    fruitPopup->runAction(moveAndScale({0, 0}, 0));
    basket->runAction(moveAndScale(kPopupCentre, 0));
    basketFront->runAction(moveAndScale(kPopupCentre, 0));
    // The clean fruits alone need shrinking: by this time the dirty ones have gone into the bin
    // and the pop-up bees were shrunk by their taps.
    for (int k = 1; k <= 5; ++k) {
        cleanFruits[static_cast<size_t>(k)]->runAction(moveAndScale(kPopupCentre, 0));
    }
    for (int i = 1; i <= 3; ++i) {
        // The room's honey bees fly round the dirty basket, so their flight ends when the clean
        // picture is set below.
        honeyBees[static_cast<size_t>(i)]->stopAllActions();
        honeyBees[static_cast<size_t>(i)]->setVisible(false);
    }
    fruitBasket->setTexture("RCFCleanFruit_Basket.png");
    later(this, 0.2f, [this] { OneWayHand(12); });
    // Follows the 0.5 s closing move by a tenth of a second.
    scheduleOnce(&RCF::touch_manage, 0.6f);
}

void RoomCleaningFixing::random_sound(float /*seconds*/) {
    static constexpr const char* kBeeSounds[4] = {"germs_out_1.mp3", "germs_out_2.mp3", "germs_out_3.mp3",
                                                  "germs_out_4.mp3"};
    // The mask keeps the two lowest bits and gives 0 to 3, one index for each of the four sounds.
    // It works because four is a power of two; a fifth sound would need another way to choose.
    play(kBeeSounds[engine::random::arc4random() & 3u]);
}
