// Job 8: once the lamp top is back, the torn pillow opens in a close-up; the
// three dirty lumps and the old pillow go into the dustbin, new material is
// laid and cut by the scissors, the needle sews three sides by itself, three
// handfuls of cotton fill the cover and the needle sews it shut. The level
// then ends.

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
using layout::numbered;
using sound::play;

// True as soon as one point, mapped by at, lies in the tool's bounding box; the list may have any
// length, and an empty one gives false. The carry methods below use it as their drop test.
bool coversEither(const engine::Sprite* tool, std::span<const Vec2> points) {
    const engine::Rect box = tool->getBoundingBox();
    for (Vec2 point : points) {
        if (box.containsPoint(at(point))) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Needs a touch on the torn pillow and a lamp top whose opacity is kRefitted. Opacity serves as a
// state mark here, so fading the lamp top for looks would also open or close this job.
bool RoomCleaningFixing::pillowTapped() {
    if (!tornPillow->getBoundingBox().containsPoint(touchPoint) || lampTop->getOpacity() != kRefitted) {
        return false;
    }
    blackScreen->setVisible(true);
    hideHand();
    play("pop_up_open.mp3");
    openPopup(pillowPopup);
    later(this, 1.0f, [this] { ToolCome(10); });
    busy = 1;
    step = 49;
    return true;
}

// Lumps not marked kFree are passed over before pickUpTool is tried, so a lump already binned
// cannot be lifted twice. The number found goes into lumpIndex, which tells lumpCarried which room
// copy to move.
bool RoomCleaningFixing::lumpPicked() {
    for (int i = 1; i <= 3; ++i) {
        engine::Sprite* lump = lumps[static_cast<size_t>(i)];
        if (lump->getOpacity() != kFree || !pickUpTool(lump, 50, roomLumps[static_cast<size_t>(i)])) {
            continue;
        }
        lumpIndex = i;
        lump->setOpacity(kTaken);
        return true;
    }
    return false;
}

// Follows the finger until binDrop accepts the lump. Counting from zero, drops 1 and 2 go to step
// 51 for another lump; drop 3 puts partCount back to 0 and moves on to step 52, the old pillow.
bool RoomCleaningFixing::lumpCarried() {
    engine::Sprite* lump = familyMember(roomLumps, lumpIndex);
    if (lump == nullptr) {
        return false;
    }
    lump->setPosition(touchPoint);
    if (!binDrop(lump, true)) {
        return false;
    }
    partCount += 1;
    praise();
    scheduleOnce(&RCF::touch_manage, 1.1f);
    if (partCount <= 2) {
        enterTransit(51);
    } else {
        partCount = 0;
        later(this, 0.7f, [this] { OneWayHand(26); });
        step = 52;
    }
    return true;
}

bool RoomCleaningFixing::oldPillowPicked() { return pickUpTool(popupPillow, 53, roomPillow); }

bool RoomCleaningFixing::oldPillowCarried() {
    roomPillow->setPosition(touchPoint);
    // The old pillow is not raised over the dustbin while carried.
    if (!binDrop(roomPillow, false)) {
        return false;
    }
    praise();
    toolOutThenCome(1.0f, 6, 12);
    step = 54;
    return true;
}

bool RoomCleaningFixing::materialThumbPicked() { return pickUpTool(materialThumb, 55, material); }

// On a miss the material simply stays under the finger. On a hit it snaps to its place and grows
// from the 0.7 of its table row to the normal sprite scale.
bool RoomCleaningFixing::materialCarried() {
    material->setPosition(touchPoint);
    if (!coversEither(material, kMaterialTestPoints)) {
        return false;
    }
    material->setPosition(at(kMaterialLaidPlace));
    material->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(0.5f, design::spriteScale())));
    later(this, 0.2f, [this] { OneWayHand(28); });
    // Just after the 0.5 second growth has ended.
    scheduleOnce(&RCF::touch_manage, 0.6f);
    step = 56;
    return true;
}

// Swaps the dragged material, a room node, for pillowMaterial, its counterpart inside the pop-up.
bool RoomCleaningFixing::materialTapped() {
    if (!material->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    hideHand();
    play("button_touch123.mp3");
    material->setVisible(false);
    pillowMaterial->setVisible(true);
    ToolCome(13);
    busy = 1;
    step = 57;
    return true;
}

// The loop is started at pick-up, but resumeLoop is called only when the cut begins and stopLoop
// when it ends.
bool RoomCleaningFixing::scissorsThumbPicked() {
    if (!pickUpTool(scissorsThumb, 58, scissors)) {
        return false;
    }
    startLoop("A_Scissor_Loop.mp3", true);
    scissors->setRotation(-20);
    return true;
}

bool RoomCleaningFixing::scissorsCarried() {
    scissors->setPosition(touchPoint);
    if (!coversEither(scissors, kScissorsTestPoints)) {
        return false;
    }
    // This animation never ends by itself. It runs beside the cutting moves, and the callback
    // after the last leg stops it.
    scissors->runAction(engine::RepeatForever::create(engine::Animate::create(
        engine::Animation::create({"RCFScissor_Close_use.png", "RCFScissor_Open_use.png"}, 0.25f))));
    scissors->setPosition(at(kScissorsStart));
    resumeLoop();
    std::vector<engine::FiniteTimeAction*> cut;
    for (const CutLeg& leg : kCutLegs) {
        cut.push_back(engine::MoveTo::create(kCutLegSeconds, at(leg.to)));
        if (leg.turns) {
            // Runs long after the loop has finished, so it keeps its own copy of the leg. Rotation
            // and position change together, so that the scissors turn the corner in one jump.
            cut.push_back(engine::CallFunc::create([this, leg] {
                scissors->setRotation(leg.rotation);
                scissors->setPosition(at(leg.corner));
            }));
        }
    }
    cut.push_back(engine::CallFunc::create([this] {
        pillowStich->setVisible(true);
        pillowMaterial->setVisible(false);
        scissors->stopAllActions();
        // The animation may stop on either picture, so the closed one is set explicitly.
        scissors->setTexture("RCFScissor_Close_use.png");
        stopLoop();
        praise();
    }));
    cut.push_back(engine::Hide::create());
    scissors->runAction(engine::Sequence::create(cut));
    scissorsThumb->runAction(
        engine::Sequence::create(engine::DelayTime::create(kCutThumbBack), engine::Show::create()));
    // Timed from the start of the cut, like kCutThumbBack above. Changing kCutLegSeconds or the
    // number of legs means adjusting both constants.
    toolOutThenCome(kCutToolOut, 11, 14);
    step = 59;
    return true;
}

// The thread serves both seams: from step 59 it leads to 60, the three sides, otherwise to 65, the
// cover.
bool RoomCleaningFixing::threadTapped() { return pickUpTool(thread, step == 59 ? 60 : 65, needle, Touched::Stays); }

// Once the needle touches the pillow it sews alone: 39 times a move, then the stitch is shown.
// kSewingPoints is read from index 1, so it needs 40 entries.
bool RoomCleaningFixing::needleToPillow() {
    needle->setPosition(touchPoint);
    if (!coversEither(needle, kSewingTestPoints)) {
        return false;
    }
    needle->setPosition(at(kSewingStart));
    std::vector<engine::FiniteTimeAction*> sewing;
    for (int k = 1; k <= 39; ++k) {
        sewing.push_back(engine::MoveTo::create(kSewingMoveSeconds, at(kSewingPoints[k])));
        sewing.push_back(
            engine::CallFunc::create([this, k] { pillowStitches[static_cast<size_t>(k)]->setVisible(true); }));
    }
    // toolHome is read now, while the sequence is built, so a later change to it does not redirect
    // the needle.
    sewing.push_back(engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)));
    sewing.push_back(engine::Hide::create());
    sewing.push_back(engine::DelayTime::create(0.5f));
    sewing.push_back(engine::CallFunc::create([this] { ToolOut(12); }));
    sewing.push_back(engine::DelayTime::create(1.0f));
    sewing.push_back(engine::CallFunc::create([this] { ToolCome(15); }));
    needle->runAction(engine::Sequence::create(sewing));
    runAction(sound::repeated("taka_levena.mp3", kSewingSounds, kSewingSoundGap));
    later(this, kSewingDone, [this] { praise(); });
    // A timer apart from the needle's sequence, so kSewingDone has to follow kSewingMoveSeconds.
    // The single stitches and pillowStich give way to the cover.
    later(this, kSewingDone, [this] {
        for (int k = 1; k <= 39; ++k) {
            pillowStitches[static_cast<size_t>(k)]->setVisible(false);
        }
        pillowStich->setVisible(false);
        pillowCover->setVisible(true);
    });
    step = 61;
    return true;
}

bool RoomCleaningFixing::cottonBowlTapped() {
    if (!cottonBowl->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    hideHand();
    // The first tap marks the bowl and sets partCount to 1. The increment then makes it 2, so the
    // taps show RCFCotton_Bowl2.png, then 3, then 4.
    if (cottonBowl->getOpacity() == kFree) {
        partCount = 1;
        cottonBowl->setOpacity(kTaken);
    }
    partCount += 1;
    cottonBowl->setTexture(numbered("RCFCotton_Bowl%d.png", partCount));
    // The previous handful shrank to scale 0 as it sank, so the scale has to be restored.
    cotton->setScale(design::spriteScale());
    cotton->setVisible(true);
    cotton->setPosition(at(kCottonHome));
    toolHome = at(kCottonHome);
    // This tap leaves the lock as it is.
    step = 62;
    return true;
}

// Raises the cotton above the cover while carried and drops it behind, where it sinks and shrinks.
// Handfuls short of kHandfuls lead back to the bowl; the last one swaps the cover for coverStich
// after 0.5 seconds, when the cotton has gone.
bool RoomCleaningFixing::cottonCarried() {
    cotton->setPosition(touchPoint);
    cotton->setLocalZOrder(pillowCover->getLocalZOrder() + 1);
    if (!coversEither(cotton, kCottonTestPoints)) {
        return false;
    }
    cottonFills += 1;
    cotton->setPosition(at(kCottonDropPlace));
    cotton->setLocalZOrder(pillowCover->getLocalZOrder() - 1);
    cotton->runAction(
        engine::Spawn::create(engine::MoveTo::create(0.5f, at(kCottonSinkPoint)), engine::ScaleTo::create(0.5f, 0)));
    play("chair_slide.mp3");
    runAction(engine::CallFunc::create([this] { praise(); }));
    if (cottonFills < kHandfuls) {
        OneWayHand(31);
        enterTransit(63);
        scheduleOnce(&RCF::touch_manage, 0.6f);
        return true;
    }
    coverStich->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Show::create()));
    pillowCover->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Hide::create()));
    toolOutThenCome(0.5f, 13, 14);
    step = 64;
    return true;
}

bool RoomCleaningFixing::needleToCover() {
    needle->setPosition(touchPoint);
    if (!coversEither(needle, kCoverTestPoints)) {
        return false;
    }
    needle->setPosition(at(kCoverStart));
    runAction(sound::repeated("taka_levena.mp3", kCoverSounds, kCoverSoundGap));
    std::vector<engine::FiniteTimeAction*> sewing;
    for (int k = 1; k <= 11; ++k) {
        // Rows count from 0 and stitches from 1. A row may hold several moves, of which the first
        // count are used before its stitch appears.
        const SeamRow& row = kCoverPath[k - 1];
        for (int m = 0; m < row.count; ++m) {
            sewing.push_back(engine::MoveTo::create(kCoverMoveSeconds, at(row.moves[static_cast<size_t>(m)])));
        }
        sewing.push_back(
            engine::CallFunc::create([this, k] { coverStitches[static_cast<size_t>(k)]->setVisible(true); }));
    }
    // Part of the needle's own sequence, so the finished pillow waits for the last stitch whatever
    // the move time. The sewing sounds run separately and have to be timed to match.
    sewing.push_back(engine::CallFunc::create([this] {
        for (int k = 1; k <= 11; ++k) {
            coverStitches[static_cast<size_t>(k)]->setVisible(false);
        }
        praise();
        coverStich->setTexture("RCFReady_pillow.png");
    }));
    sewing.push_back(engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)));
    sewing.push_back(engine::Hide::create());
    sewing.push_back(engine::DelayTime::create(0.5f));
    sewing.push_back(engine::CallFunc::create([this] { ToolOut(12); }));
    sewing.push_back(engine::DelayTime::create(1.0f));
    sewing.push_back(engine::CallFunc::create([this] { ToolOut(14); }));
    needle->runAction(engine::Sequence::create(sewing));
    step = 66;
    return true;
}
