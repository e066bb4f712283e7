// Job 5: the sofa opens in a close-up; the stuffing is tapped twice, the
// needle sews a seam of twenty stitches by itself, the spring is tapped four
// times and the vacuum takes six heaps of dust; the close-up closes on a new sofa.

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Layer.h"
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
using layout::numbered;
using sound::play;

}  // namespace

// Moves the level from step 26 to 27. The lock set here outlasts the tap by 0.6 s, so taps during
// the opening of the close-up do not reach stuffingTapped.
bool RoomCleaningFixing::sofaTapped() {
    if (!sofa->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    blackScreen->setVisible(true);
    hideHand();
    OneWayHand(13);
    play("pop_up_open.mp3");
    openPopup(sofaPopup);
    scheduleOnce(&RCF::touch_manage, 0.6f);
    busy = 1;
    step = 27;
    return true;
}

bool RoomCleaningFixing::stuffingTapped() { return tapStuffingOrSpring(0); }

bool RoomCleaningFixing::springTapped() { return tapStuffingOrSpring(1); }

// Shared by both tap jobs; the row picks the sprite, pictures, sound, hints and following step
// from kTapStages. It returns false on a miss and leaves all state alone.
bool RoomCleaningFixing::tapStuffingOrSpring(int row) {
    const TapStage& stage = kTapStages[row];
    engine::Sprite* sprite = this->*stage.sprite;
    if (!sprite->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    hideHand();
    play(stage.sound);
    // The opacity doubles as the marker of the first tap: it resets partCount to 1 once, whatever
    // an earlier job left there, and the next lines make it 2. Tap n therefore ends with partCount
    // n + 1.
    if (sprite->getOpacity() == kFree) {
        partCount = 1;
        sprite->setOpacity(kTaken);
    }
    partCount += 1;
    sprite->setTexture(numbered(stage.pictureFamily, partCount));
    // With a lastCount of 2, the first tap gives 2 and stays in this branch, while the second
    // gives 3 and ends the job. So lastCount is the number of taps needed.
    if (partCount <= stage.lastCount) {
        OneWayHand(stage.hintBetweenTaps);
        enterTransit(stage.transit);
        scheduleOnce(&RCF::touch_manage, 0.5f);
    } else {
        sprite->setVisible(false);
        if (stage.shownAtEnd != nullptr) {
            (this->*stage.shownAtEnd)->setVisible(true);
        }
        // Copied out because the callback runs half a second later and should hold only the number
        // it needs.
        const int come = stage.comeAtEnd;
        later(this, 0.5f, [this, come] { ToolCome(come); });
        partCount = 0;
        step = stage.after;
    }
    busy = 1;
    return true;
}

// The thread stays in view while the needle is carried, which is why the release row for 30 names
// no resting copy to bring back.
bool RoomCleaningFixing::sofaThreadTapped() { return pickUpTool(thread, 30, needle, Touched::Stays); }

bool RoomCleaningFixing::needleToStuffing() {
    // The needle is moved to the finger before the test, so the box compared below is the one at
    // the current touch.
    needle->setPosition(touchPoint);
    if (!needle->getBoundingBox().intersectsRect(secondStuffing->getBoundingBox())) {
        return false;
    }
    // From here the needle sews alone. The whole route is queued as one sequence: the moves of a
    // stitch, then a callback that shows it, twenty times over, then the flight home.
    needle->setPosition(at(kSeamStart));
    std::vector<engine::FiniteTimeAction*> seam;
    for (int k = 1; k <= 20; ++k) {
        const SeamRow& row = kSeamPath[k - 1];
        for (int m = 0; m < row.count; ++m) {
            seam.push_back(engine::MoveTo::create(kSeamMoveSeconds, at(row.moves[static_cast<size_t>(m)])));
        }
        // The callback takes k by value, as it runs long after the loop has ended. Where
        // kSeamPictures has a row for this stitch, the stuffing changes its picture at the same
        // moment.
        seam.push_back(engine::CallFunc::create([this, k] {
            sofaStitches[static_cast<size_t>(k)]->setVisible(true);
            for (const StitchPicture& change : kSeamPictures) {
                if (change.stitch == k) {
                    secondStuffing->setTexture(change.picture);
                }
            }
        }));
    }
    seam.push_back(engine::MoveTo::create(kHomeSeconds, toolHome));
    seam.push_back(engine::Hide::create());
    seam.push_back(engine::DelayTime::create(0.5f));
    seam.push_back(engine::CallFunc::create([this] { ToolOut(8); }));
    needle->runAction(engine::Sequence::create(seam));
    runAction(sound::repeated("taka_levena.mp3", kSeamSounds, kSeamSoundGap));
    later(this, kSeamPraise, [this] { praise(); });
    later(this, kSeamHint, [this] { OneWayHand(15); });
    // The step changes at once, while the needle is still sewing. 31 has no row among the drags or
    // the release rules, so moving or lifting the finger cannot pull the needle off its route.
    step = 31;
    return true;
}

bool RoomCleaningFixing::vacuumPicked() {
    if (!pickUpTool(vacuumThumb, 34, vacuum)) {
        return false;
    }
    startLoop("dryer_new.mp3", false);
    // Arrows go only to heaps still free, so picking the vacuum up again after an early release
    // points at what is left. The heap number is also the arrow's number, which vacuumed uses to
    // hide it.
    for (int i = 1; i <= 6; ++i) {
        engine::Sprite* heap = dust[static_cast<size_t>(i)];
        if (heap->getOpacity() == kFree) {
            Hand_RoomCleaningFixing_View->Arrow2Indi(heap->getPosition(), 1.0f, 0.4f, -1, i);
        }
    }
    return true;
}

bool RoomCleaningFixing::vacuumed() {
    vacuum->setPosition(touchPoint);
    // Dust is tested against a separate hot spot that is kept at a fixed offset from the finger,
    // not against the whole vacuum picture.
    hotSpot->setPosition(touchPoint + kVacuumHotSpotOffset);
    for (int i = 1; i <= 6; ++i) {
        engine::Sprite* heap = dust[static_cast<size_t>(i)];
        // The opacity marker makes each heap count once, even though its box may still touch the
        // hot spot while it shrinks.
        if (!hotSpot->getBoundingBox().intersectsRect(heap->getBoundingBox()) || heap->getOpacity() != kFree) {
            continue;
        }
        partCount += 1;
        heap->setOpacity(kTaken);
        Hand_RoomCleaningFixing_View->HideArrow2(i);
        heap->runAction(engine::Spawn::create(engine::ScaleTo::create(kHeapSeconds, 0),
                                              engine::MoveTo::create(kHeapSeconds, heap->getPosition() + kHeapDrift)));
        runAction(engine::CallFunc::create([this] { praise(); }));
        // Heaps one to five go through the transit value. The sixth skips it, since the step is
        // set to 35 below.
        if (partCount <= 5) {
            enterTransit(1000);
        }
    }
    if (partCount != 6) {
        return true;
    }
    step = 35;
    partCount = 0;
    // The loop has to be stopped here: with the step at 35, the release row for 34 no longer
    // matches when the finger lifts.
    stopLoop();
    vacuum->runAction(engine::Sequence::create(
        engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)), engine::Hide::create()));
    vacuumThumb->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Show::create()));
    later(this, 1.0f, [this] { ToolOut(9); });
    return true;
}
