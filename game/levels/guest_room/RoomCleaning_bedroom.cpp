// The guest room after the washing: the crooked paintings tapped straight in
// turn, the messy pillows 1 and 3 tapped and pillow 2 carried onto its place,
// the bed close-up tapped smooth in four taps, the fridge's close-up and its
// door, and the last step, the grown flowers tapped away.
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

namespace {
using layout::later;

// The blanket's tag: each tap moves it on by one.
constexpr int kBlanketDone = 5;
// Pillow 2's tag is 1 while it may be carried and 3 once it has reached its place. The value 1
// also marks pillows 1 and 3 as tappable, so pillowTapped has to ask about pillow 2 before it
// loops.
constexpr int kPillowToCarry = 1;
constexpr int kPillowPlaced = 3;
constexpr int kTapped = 2;
constexpr float kZoomSeconds = 0.5f;
constexpr float kZoomHintAfter = 0.2f;
// The close-up grows for 0.5 s and its hint follows 0.2 s later, so this is their sum, 0.7 s:
// touchmanage runs when the hint appears. Change the three together.
constexpr float kBlanketOpenAfter = 0.7f;
constexpr float kFoldSeconds = 0.4f;
constexpr float kBedClosesAfter = 1.5f;
// Counted from the fourth tap: the close-up waits 1.5 s, shrinks for 0.5 s and bursts 0.2 s later,
// at 2.2 s. The 2.4 s here lets all of that play before touchmanage runs.
constexpr float kFridgeOpenAfter = 2.4f;
constexpr float kGroup4After = 0.7f;
constexpr float kGroup5After = 1.0f;
constexpr float kNextPaintingAfter = 0.2f;
constexpr float kPillowsAfter = 0.4f;
constexpr float kTapBurstScale = 0.2f;
constexpr float kEndAfterLastFlower = 1.0f;
// The highest index tested, not a size: with index 0 null, `flower` must hold at least 21 entries,
// since the lookup has no range check.
constexpr int kTappableFlowers = 20;
}  // namespace

// Takes away each grown flower under the finger. Hiding a flower also keeps it from being counted
// again, because hidden ones are skipped. The loop goes on after a hit, so overlapping flowers can
// go with one tap, and the false result lets the handler carry on after this block.
bool RoomCleaning::flowerTapped() {
    for (int i = 1; i <= kTappableFlowers; ++i) {
        engine::Sprite* f = flower[static_cast<size_t>(i)];
        // Only a grown flower counts: visible, marked 254 and at its full size.
        if (!f->isVisible() || f->getOpacity() != kFinished || f->getScale() != 1.0f ||
            !f->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        sound::play("button_touch.mp3");
        ++doneCount;
        hideHand();
        f->setVisible(false);
        engine::ParticleSystem* petals = engine::ParticleSystem::create("Flower.plist");
        petals->setPosition(f->getPosition());
        petals->setScale(1);
        addChild(petals, 20);
        // `doneCount` is shared with the other counted steps, such as the paintings and the drill
        // holes, so a step that reaches its total puts it back to 0 for the next one.
        if (doneCount == kFlowersToGrow) {
            dimmer->setVisible(false);
            doneCount = 0;
            scheduleOnce(&RoomCleaning::ViewComplte, kEndAfterLastFlower);
        }
    }
    return false;
}

// A step machine on messyBlanket's tag, 1 to 4, set to 1 when pillow 2 lands. The tag is read
// once, so one tap moves one stage even though the next stage's box may lie under the same point.
// At 5 no branch matches and taps fall through.
bool RoomCleaning::blanketTapped() {
    const int stage = messyBlanket->getTag();
    auto foldHint = [this] {
        blanketAnim->runAction(engine::Sequence::create(engine::DelayTime::create(kFoldSeconds),
                                                        engine::CallFunc::create([this] { OneWayHand(10); })));
    };
    // What the four stages share. The lock closes and the old hand goes before the stage starts
    // its own actions, so the hint that a stage queues afterwards is not the one hidden here.
    auto tapped = [this](const char* sound, int next) {
        sound::play(sound);
        touchLock = 1;
        messyBlanket->setTag(next);
        hideHand();
    };
    if (stage == 1 && messyBlanket->getBoundingBox().containsPoint(touchPoint)) {
        tapped("popup_open.mp3", 2);
        blanketZoom->runAction(engine::Sequence::create(engine::ScaleTo::create(kZoomSeconds, 1),
                                                        engine::DelayTime::create(kZoomHintAfter),
                                                        engine::CallFunc::create([this] { OneWayHand(10); })));
        scheduleOnce(&RoomCleaning::touchmanage, kBlanketOpenAfter);
        return true;
    }
    if (stage == 2 && zoomMessyBlanket->getBoundingBox().containsPoint(touchPoint)) {
        tapped("button_touch.mp3", 3);
        zoomMessyBlanket->setVisible(false);
        blanketAnim->setVisible(true);
        burst(blanketAnim->getPosition(), 1, kZoomHintAfter, "progressDone.plist");
        foldHint();
        scheduleOnce(&RoomCleaning::touchmanage, kFoldSeconds);
        return true;
    }
    if (stage == 3 && blanketAnim->getBoundingBox().containsPoint(touchPoint)) {
        tapped("button_touch.mp3", 4);
        blanketAnim->setTexture("KZMU_blanket_anim_2.png");
        burst(blanketAnim->getPosition(), 1, kZoomHintAfter, "progressDone.plist");
        foldHint();
        scheduleOnce(&RoomCleaning::touchmanage, kFoldSeconds);
        return true;
    }
    if (stage == 4 && blanketAnim->getBoundingBox().containsPoint(touchPoint)) {
        tapped("button_touch.mp3", kBlanketDone);
        messyBlanket->setVisible(false);
        madeBlanket->setVisible(true);
        blanketAnim->setTexture("KZMU_blanket_anim_3.png");
        burst(blanketAnim->getPosition(), 1, kZoomHintAfter, "progressDone.plist");
        const engine::Vec2 bed = messyBlanket->getPosition();
        // The burst belongs to the bed in the room, so it waits until the close-up has shrunk to 0
        // and no longer covers it.
        blanketZoom->runAction(engine::Sequence::create(
            engine::DelayTime::create(kBedClosesAfter),
            engine::CallFunc::create([] { sound::play("popup_close.mp3"); }),
            engine::EaseBackIn::create(engine::ScaleTo::create(kZoomSeconds, 0)),
            engine::DelayTime::create(kZoomHintAfter),
            engine::CallFunc::create([this, bed] { burst(bed, 1, 0, "progressDone.plist"); })));
        OneWayHand(11);
        // Hands the flow to the fridge: fridgeTapped moves this tag on from 1 to 2.
        fridgeDust->setTag(1);
        scheduleOnce(&RoomCleaning::touchmanage, kFridgeOpenAfter);
        return true;
    }
    return false;
}

bool RoomCleaning::fridgeTapped() {
    if (!fridgeDust->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    sound::play("popup_open.mp3");
    touchLock = 1;
    fridgeDust->setTag(kTapped);
    hideHand();
    fridgeZoom->runAction(engine::ScaleTo::create(kZoomSeconds, 1));
    // The fourth group comes in; its last slot opens the lock.
    toolCounter = kGroups[3].counter;
    // The wait of 0.7 s is longer than the 0.5 s zoom, so the tools start to come when the
    // close-up is fully open. `toolCounter` has to name the group before the first ToolCome call.
    schedule(&RoomCleaning::ToolCome, kPanelRepeatSeconds, 1, kGroup4After);
    return true;
}

// Swaps the open door for the closed one and calls in the fifth group. The hidden door keeps its
// position, so the burst can still be placed by it.
bool RoomCleaning::fridgeDoorTapped() {
    if (!fridgeDoorOpen->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    sound::play("fridgeclose.mp3");
    touchLock = 1;
    fridgeDoorOpen->setTag(kTapped);
    hideHand();
    fridgeDoorOpen->setVisible(false);
    fridgeDoorClosed->setVisible(true);
    burst(fridgeDoorOpen->getPosition(), 0.5f, 0);
    toolCounter = kGroups[4].counter;
    schedule(&RoomCleaning::ToolCome, kPanelRepeatSeconds, 2, kGroup5After);
    return true;
}

// Paintings are straightened in order, since a tap counts on tag 1 alone and each painting passes
// that tag to the one after it.
bool RoomCleaning::paintingTapped() {
    for (size_t i = 1; i < painting.size(); ++i) {
        engine::Sprite* crooked = painting[i];
        if (crooked->getTag() != 1 || !crooked->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        sound::play("button_touch.mp3");
        touchLock = 1;
        ++doneCount;
        crooked->setTag(kTapped);
        // The changed opacity takes this painting out of the hint search below, which looks for
        // kReady.
        crooked->setOpacity(kFinished);
        crooked->setVisible(false);
        paintingStraight[i]->setVisible(true);
        currentTool = 0;
        // Index 0 is null, so the number of paintings is the size less one: a vector of four
        // entries is finished at a count of 3.
        if (doneCount == static_cast<int>(painting.size()) - 1) {
            // All straight: the messy pillows are next.
            messyPillow[1]->setTag(1);
            doneCount = 0;
            later(painting[1], kPillowsAfter, [this] {
                tapFirst(messyPillow, 1, -1);
                touchLock = 0;
            });
        } else {
            if (engine::Sprite* next = member(painting, static_cast<int>(i) + 1)) {
                next->setTag(1);
            }
            // The new hint and the open lock come together after the wait. The hideHand call
            // further down runs first and clears the old hand.
            later(painting[1], kNextPaintingAfter, [this] {
                tapFirst(painting, -1, kReady);
                touchLock = 0;
            });
        }
        hideHand();
        burst(crooked->getPosition(), kTapBurstScale, 0);
        return true;
    }
    return false;
}

// Works in the order 1, 3, 2. Pillow 1 gives pillow 3 its tag, and pillow 3 prepares the carrying
// of pillow 2, which is not finished by a tap but by secondPillowCarried.
bool RoomCleaning::pillowTapped() {
    // While pillow 2 waits to be carried, the other pillows are not tested.
    if (messyPillow[2]->getTag() == kPillowToCarry) {
        return false;
    }
    for (size_t i = 1; i < messyPillow.size(); ++i) {
        engine::Sprite* messy = messyPillow[i];
        if (messy->getTag() != 1 || !messy->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        sound::play("button_touch.mp3");
        touchLock = 1;
        currentTool = 0;
        ++doneCount;
        messy->setTag(kTapped);
        messy->setOpacity(kFinished);
        messy->setVisible(false);
        pillow[i]->setVisible(true);
        if (i == 1) {
            messyPillow[3]->setTag(1);
            later(messyPillow[1], kNextPaintingAfter, [this] {
                tapFirst(messyPillow, 1, -1);
                touchLock = 0;
            });
        } else {
            // Pillows 1 and 3 are done: pillow 2 is carried onto its place.
            doneCount = 0;
            // Pillow 2 gets its tag only after the wait, in the same callback that shows the
            // dragging hand and opens the lock, so it cannot be picked up before its hint is
            // there.
            later(messyPillow[1], kPillowsAfter, [this] {
                Hand_Vilmo_Kes_View->OneWayMove(messyPillow[2]->getPosition(), pillow[2]->getPosition(), 0, 0, 1,
                                                kForever);
                touchLock = 0;
                messyPillow[2]->setTag(kPillowToCarry);
            });
        }
        hideHand();
        burst(messy->getPosition(), kTapBurstScale, 0);
        return true;
    }
    return false;
}

// Starts the carry. Arrow 1 is more than a hint: secondPillowCarried tests its box as the landing
// target. The opacity kFinished tells releaseSecondPillow that the pillow has been picked up.
bool RoomCleaning::secondPillowPicked() {
    engine::Sprite* messy = messyPillow[2];
    if (messy->getTag() != kPillowToCarry || !messy->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    sound::play("button_touch.mp3");
    touchLock = 1;
    currentTool = 0;
    hideHand();
    pointArrow(pillow[2]->getPosition(), 0, 0.5f, 1);
    // The place to go back to on an early let-go. It must be noted before the first move shifts
    // the pillow.
    toolHome = messy->getPosition();
    messy->setOpacity(kFinished);
    return true;
}

void RoomCleaning::secondPillowCarried() {
    engine::Sprite* messy = messyPillow[2];
    if (messy->getTag() != kPillowToCarry) {
        return;
    }
    messy->setPosition({touchPoint.x, touchPoint.y + kPillowRidesAbove});
    messy->setLocalZOrder(kCarriedZ);
    // It lands once its centre comes within the arrow over its place.
    const engine::Rect box = messy->getBoundingBox();
    if (!touchesArrow({box.getMidX(), box.getMidY(), kPillowBox, kPillowBox}, 1)) {
        return;
    }
    sound::play("bubble_pop.mp3");
    // The new tag ends the carry: further moves return at the top, and letting go no longer sends
    // the pillow home in the middle of its jump.
    messy->setTag(kPillowPlaced);
    Hand_Vilmo_Kes_View->HideArrow2(1);
    engine::Sprite* place = pillow[2];
    // The carried picture hides and the placed pillow shows at the end of the jump, so the swap is
    // not seen. The burst below waits the same kLandSeconds.
    messy->runAction(engine::Sequence::create(
        engine::JumpTo::create(kLandSeconds, place->getPosition(), kJumpHeight, 1), engine::Hide::create(),
        engine::CallFunc::create([place] { place->setVisible(true); })));
    burst(place->getPosition(), 1, kLandSeconds);
    messyBlanket->setTag(1);
    later(messy, kPillowOpenAfter, [this] {
        OneWayHand(9);
        touchLock = 0;
    });
    scheduleOnce(&RoomCleaning::ChangeAnimation, kLandSeconds);
}

// Sends a pillow home that was picked up but did not reach its place. A placed one has tag 3 and
// is left alone.
void RoomCleaning::releaseSecondPillow() {
    engine::Sprite* messy = messyPillow[2];
    if (messy->getTag() != kPillowToCarry || messy->getOpacity() != kFinished) {
        return;
    }
    sound::play("return_tool.mp3");
    Hand_Vilmo_Kes_View->HideArrow2(1);
    // The hint's start is read when the callback runs, after the move, so the hand sets out from
    // the pillow's home and not from where it was let go.
    messy->runAction(engine::Sequence::create(
        engine::MoveTo::create(kReturnSeconds, toolHome), engine::CallFunc::create([this, messy] {
            Hand_Vilmo_Kes_View->OneWayMove(messy->getPosition(), pillow[2]->getPosition(), 0, 0, 1, kForever);
        })));
    scheduleOnce(&RoomCleaning::touchmanage, kReturnSeconds);
}
