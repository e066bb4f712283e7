// Job 3: the wall close-up zooms in from the window; detergent goes into the
// bucket, the sponge is dipped and scrubs six dirt spots, the spray covers the
// footprints and the napkin wipes them; then the close-up zooms out and the
// four pictures on the room wall are tapped clean.

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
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
using layout::later;
using layout::numbered;
using sound::play;

// One fading move on a spot or footprint; true when it is now done.
bool fadeOnce(engine::Sprite* dirt) {
    // Both callers skip a sprite already at or below `kFadeDone`, so the subtraction starts above
    // zero and the cast to `uint8_t` can't wrap round to 255. A new caller needs the same check
    // first.
    dirt->setOpacity(static_cast<uint8_t>(dirt->getOpacity() - 1));
    return dirt->getOpacity() <= kFadeDone;
}
}  // namespace

// Slides and scales `wallLayer` at the same time over `kPopupSeconds`. The step moves to 5 at
// once, although the tool is called in half a second later. A tap off the window changes nothing.
bool RoomCleaningFixing::wallWindowTapped() {
    if (!window->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    hideHand();
    play("Vimor_zoom_in_sfx.mp3");
    wallLayer->runAction(
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kPopupSeconds, design::point(0, 0))),
                              engine::ScaleTo::create(kPopupSeconds, design::spriteScale())));
    later(this, 0.5f, [this] { ToolCome(2); });
    busy = 1;
    step = 5;
    return true;
}

bool RoomCleaningFixing::detergentPicked() { return pickUpTool(detergent, 6); }

// Works as a drag: the bottle follows the finger in front of the bucket, and false leaves the step
// as it is until the two meet.
bool RoomCleaningFixing::detergentPoured() {
    detergent->setPosition(touchPoint);
    detergent->setLocalZOrder(bucketFront->getLocalZOrder() + 1);
    if (!overBucket(detergent)) {
        return false;
    }
    play("pour_seeds.mp3");
    detergent->setTexture("RCFDetergent_Use2.png");
    detergent->setPosition(layout::at(kPourPlace));
    // The pouring picture lasts 2.0 s, as long as the powder shows, and after a 0.3 s rest the
    // flight home starts at 2.3 s. The tool change below is given 3.0 s, so change these times
    // together.
    detergent->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.0f),
                                 engine::CallFunc::create([this] { detergent->setTexture("RCFDetergent_Use.png"); }),
                                 engine::DelayTime::create(0.3f),
                                 engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome))));
    powderParticle->runAction(
        engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(2.0f), engine::Hide::create()));
    brushParticle->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(2.0f)));
    toolOutThenCome(3.0f, 2, 3);
    step = 7;
    return true;
}

bool RoomCleaningFixing::spongePickedForDip() { return pickUpTool(sponge, 8); }

bool RoomCleaningFixing::spongeDipped() {
    sponge->setPosition(touchPoint);
    sponge->setLocalZOrder(bucketFront->getLocalZOrder() + 1);
    if (!overBucket(sponge)) {
        return false;
    }
    sponge->setPosition(layout::at(kDipPlace));
    // During the drag the sponge is one above the bucket's front; now it goes one below, so the
    // front covers it as it sinks to `kSoakPlace`.
    sponge->setLocalZOrder(bucketFront->getLocalZOrder() - 1);
    sponge->runAction(engine::MoveTo::create(0.5f, layout::at(kSoakPlace)));
    later(this, 0.3f, [] { play("water_splash.mp3"); });
    // The splash shows from 0.4 s to 0.9 s, just after its sound at 0.3 s and around the sponge's
    // arrival at 0.5 s.
    splashParticle->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::Show::create(),
                                                       engine::DelayTime::create(0.5f), engine::Hide::create()));
    scheduleOnce(&RCF::touch_manage, 0.6f);
    OneWayHand(6);
    step = 9;
    return true;
}

bool RoomCleaningFixing::spongePickedForWall() {
    if (!pickUpBarTool(sponge, 10, "sponge.mp3")) {
        return false;
    }
    // Arrows go up over the spots that still have dirt, so a sponge picked up again midway doesn't
    // point at finished ones. The arrow number is the spot number, which `wallScrubbed` uses to
    // hide it.
    for (int i = 1; i <= 6; ++i) {
        engine::Sprite* spot = dirtSpots[static_cast<size_t>(i)];
        if (spot->getOpacity() > kFadeDone) {
            Hand_RoomCleaningFixing_View->Arrow2Indi(spot->getPosition() + kArrowOffset, 1.0f, 0.4f, -1, i);
        }
    }
    return true;
}

// Runs once for a move of the sponge. A move takes one unit of opacity from a spot the sponge
// overlaps, so a spot fades by rubbing and not by time; a move across two spots fades both and
// fills the bar twice.
bool RoomCleaningFixing::wallScrubbed() {
    sponge->setPosition(touchPoint);
    sponge->setLocalZOrder(bucketFront->getLocalZOrder() + 1);
    for (int i = 1; i <= 6; ++i) {
        engine::Sprite* spot = dirtSpots[static_cast<size_t>(i)];
        if (!sponge->getBoundingBox().intersectsRect(spot->getBoundingBox()) || spot->getOpacity() <= kFadeDone) {
            continue;
        }
        sponge->setLocalZOrder(bucketFront->getLocalZOrder() - 1);
        addToBar(kScrubIncrement);
        const bool done = fadeOnce(spot);
        resumeLoop();
        bubbleParticle->setVisible(true);
        Hand_RoomCleaningFixing_View->HideArrow2(i);
        if (!done) {
            continue;
        }
        // `partCount` keeps the number of finished spots between moves. A spot can't be counted
        // twice, because at `kFadeDone` or below the test at the top of the loop skips it.
        partCount += 1;
        Hand_RoomCleaningFixing_View->HideArrow2(i);
        play("particles_sparkle12.mp3");
        burst("okicon.plist", spot->getPosition(), 1);
        praise();
        spot->setOpacity(0);
        bubbleParticle->setVisible(false);
        pauseLoop();
    }
    if (partCount != 6) {
        return true;
    }
    bubbleParticle->setVisible(false);
    // The footprints and pictures count with the same field. Left at 6, it would reach 9 after
    // three wiped footprints and end that job early.
    partCount = 0;
    stopLoop();
    sendHome(sponge, toolHome, false);
    toolOutThenCome(1.0f, 3, 4);
    step = 11;
    return true;
}

bool RoomCleaningFixing::sprayPicked() { return pickUpBarTool(spray, 12, "Vimor_spray.mp3"); }

// Progress is kept in the bar, not per footprint: an overlapped footprint adds `kSprayIncrement`,
// so a move over three of them adds three increments.
bool RoomCleaningFixing::footprintsSprayed() {
    spray->setPosition(touchPoint);
    for (int k = 1; k <= 9; ++k) {
        if (!spray->getBoundingBox().intersectsRect(footprints[static_cast<size_t>(k)]->getBoundingBox())) {
            continue;
        }
        // The flag lets the endless two-picture animation start once; without it, further moves
        // would stack more copies on the spray.
        if (sprayAnimating == 0) {
            spray->runAction(engine::RepeatForever::create(
                engine::Animate::create(engine::Animation::create({"RCFSpray_Off.png", "RCFSpray_On.png"}, 0.25f))));
            sprayAnimating = 1;
        }
        bar->setPercentage(bar->getPercentage() + kSprayIncrement);
        resumeLoop();
        sprayParticle->setVisible(true);
    }
    if (bar->getPercentage() < kSprayDone) {
        return true;
    }
    // The bar alone decides the end, so some footprints may not have been touched. All nine get
    // the same opacity here, which is where the napkin's fading starts.
    for (int k = 1; k <= 9; ++k) {
        footprints[static_cast<size_t>(k)]->setOpacity(kSprayedFootprint);
    }
    praise();
    sprayParticle->setVisible(false);
    stopLoop();
    bar->setPercentage(100);
    sprayAnimating = 0;
    // The endless animation has to stop before the texture is set, or its next frame would replace
    // it. It also has to stop before `sendHome`, since stopping later would cancel any action
    // started there.
    spray->stopAllActions();
    spray->setTexture("RCFSpray_Off.png");
    sendHome(spray, toolHome, false);
    toolOutThenCome(1.0f, 4, 5);
    step = 13;
    return true;
}

bool RoomCleaningFixing::napkinPicked() { return pickUpBarTool(napkin, 14, "towel.mp3"); }

// Fades footprints as `wallScrubbed` fades spots. One footprint needs `kSprayedFootprint` minus
// `kFadeDone` moves over it, and the job ends when `partCount` reaches 9.
bool RoomCleaningFixing::footprintsWiped() {
    napkin->setPosition(touchPoint);
    for (int k = 1; k <= 9; ++k) {
        engine::Sprite* footprint = footprints[static_cast<size_t>(k)];
        if (!napkin->getBoundingBox().intersectsRect(footprint->getBoundingBox()) ||
            footprint->getOpacity() <= kFadeDone) {
            continue;
        }
        addToBar(kWipeIncrement);
        const bool done = fadeOnce(footprint);
        resumeLoop();
        if (!done) {
            continue;
        }
        partCount += 1;
        play("particles_sparkle12.mp3");
        burst("okicon.plist", footprint->getPosition(), 1);
        praise();
        footprint->setOpacity(0);
    }
    if (partCount != 9) {
        return true;
    }
    // Fills the bar whatever the single increments added up to, as the count of footprints ends
    // this job.
    bar->setPercentage(100);
    partCount = 0;
    stopLoop();
    sendHome(napkin, toolHome, false);
    later(this, 1.0f, [this] { ToolOut(5); });
    step = 15;
    return true;
}

// Opacity serves as the state of a picture: `kFree` can be tapped, `kTaken` is done, so a second
// tap on the same picture is ignored. The loop doesn't stop at the first hit, so where two
// pictures overlap one tap takes both.
bool RoomCleaningFixing::pictureTapped() {
    bool acted = false;
    for (int i = 1; i <= 4; ++i) {
        engine::Sprite* frame = frames[static_cast<size_t>(i)];
        if (!frame->getBoundingBox().containsPoint(touchPoint) || frame->getOpacity() != kFree) {
            continue;
        }
        acted = true;
        partCount += 1;
        frame->setOpacity(kTaken);
        Hand_RoomCleaningFixing_View->HideArrow2(i);
        frame->setTexture(numbered("RCFFrame_0%d.png", i));
        play("starTouch.mp3");
        burst("toolsParticle.plist", frame->getPosition(), 1);
        praise();
        // Taps one to three give counts 1 to 3 and go back through `enterTransit(16)`; the fourth
        // gives 4, clears the count for the next job and moves on to step 17.
        if (partCount <= 3) {
            busy = 1;
            enterTransit(16);
            scheduleOnce(&RCF::touch_manage, 0.6f);
        } else {
            partCount = 0;
            OneWayHand(9);
            step = 17;
            scheduleOnce(&RCF::touch_manage, 0.6f);
        }
    }
    return acted;
}
