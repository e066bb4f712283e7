// The lift's touches: picking a garbage piece or the tool thumbnail, dragging
// the piece into the bin or working the tool over its dirt until the bar
// fills, and letting go early by the release rule.
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/LiftcleaningView_data.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Pulse.h"
#include "game/widgets/Sound.h"

using namespace lift;

// One row per in-use step: the garbage piece, then tools 1..9.
const LiftcleaningView::ReleaseRule LiftcleaningView::kReleaseRules[10] = {
    {kGarbageDragged, kGarbagePick, 0, true, 0.5f, 0.6f}, {inUseStep(1), pickStep(1), 3, false, 0.5f, 0.6f},
    {inUseStep(2), pickStep(2), 3, false, 0.5f, 0.6f},    {inUseStep(3), pickStep(3), 3, false, 0.5f, 0.6f},
    {inUseStep(4), pickStep(4), 3, false, 0.5f, 0.6f},    {inUseStep(5), pickStep(5), 1, false, 0.5f, 0.6f},
    {inUseStep(6), pickStep(6), 1, false, 0.5f, 0.6f},    {inUseStep(7), pickStep(7), 1, false, 0.5f, 0.6f},
    {inUseStep(8), pickStep(8), 2, false, 0.5f, 0.6f},    {inUseStep(9), pickStep(9), 1, false, 0.5f, 0.6f},
};

namespace {
using layout::at;
using layout::later;

// The tool whose in-use step `step` is, or 0.
int toolInUseAt(int step) {
    // Undoes the step numbering, in which in-use steps are even: step 8 gives (8 - 2) / 2 = tool
    // 3.
    return step >= inUseStep(1) && step <= inUseStep(kTools) && step % 2 == 0 ? (step - 2) / 2 : 0;
}
// Pick steps are the odd ones: step 7 gives (7 - 1) / 2 = tool 3. The step set after the last tool
// lies past the upper bound and gives 0, so toolPicked refuses touches during the ending.
int toolPickedAt(int step) {
    return step >= pickStep(1) && step <= pickStep(kTools) && step % 2 == 1 ? (step - 1) / 2 : 0;
}

// Compares bounding boxes, not drawn pixels, so an overlap of empty corners counts as contact.
bool meets(const engine::Sprite* a, const engine::Sprite* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// Four stages of 0.2 s, 0.8 s in all. The targets are absolute and end at scale 1 and angle 0, so
// repeated wobbles leave no drift.
void wobble(engine::Sprite* sprite) {
    constexpr float kY[4] = {1.1f, 1.2f, 1.1f, 1};
    constexpr float kTurn[4] = {-2, 0, 2, 0};
    std::vector<engine::FiniteTimeAction*> stages;
    for (int i = 0; i < 4; ++i) {
        stages.push_back(
            engine::Spawn::create(engine::ScaleTo::create(0.2f, 1, kY[i]), engine::RotateTo::create(0.2f, kTurn[i])));
    }
    sprite->runAction(engine::Sequence::create(stages));
}
}  // namespace

// Lists the sprites a tool works on: a family, one sprite, or the two flies when the table names
// neither. Families count from 1, so slot 0 is skipped and must exist. The order matters, because
// callers number the arrows by it.
std::vector<engine::Sprite*> LiftcleaningView::targetsOf(const Tool& tool) {
    if (tool.family != nullptr) {
        const std::vector<engine::Sprite*>& family = this->*tool.family;
        return {family.begin() + 1, family.end()};
    }
    if (tool.single != nullptr) {
        return {this->*tool.single};
    }
    return {fly1, fly2};
}

void LiftcleaningView::binWobble() {
    wobble(binFront);
    wobble(dustbin);
}

// Returns true even when nothing is picked, so the touch stays claimed. A finger that comes down
// while another holds something is turned away by dragState, and m_dragTouch ties the drag to the
// finger that began it.
bool LiftcleaningView::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (dragState != 0) {
        return true;
    }
    if (liftStep == kGarbagePick ? trashPicked() : toolPicked()) {
        m_dragTouch = touch->getId();
    }
    return true;
}

bool LiftcleaningView::trashPicked() {
    // Opacity doubles as a piece's state: kRest can be picked, kTaken is being carried, kBinned is
    // done. Where pieces overlap, the lowest index wins.
    for (int k = 1; k <= kTrashPieces; ++k) {
        engine::Sprite* piece = trash[static_cast<size_t>(k)];
        if (piece->getOpacity() != kRest || !piece->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        Hand_LiftcleaningView_View->HideHand();
        sound::play("button_touch.mp3");
        piece->setOpacity(kTaken);
        liftStep = kGarbageDragged;
        pickedTrash = k;
        // Remembered before the drag moves the piece, as releaseHeld flies it back to this spot.
        homeSpot = piece->getPosition();
        dragState = 1;
        Hand_LiftcleaningView_View->Arrow1Indi(at(kBinArrow), 0, 1, -1);
        binWobble();
        return true;
    }
    return false;
}

bool LiftcleaningView::toolPicked() {
    const int t = toolPickedAt(liftStep);
    if (t == 0 || !toolThumb->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    const Tool& tool = kToolTable[t];
    dragState = 1;
    sound::play("button_touch.mp3");
    homeSpot = toolThumb->getPosition();
    // From here onTouchMoved routes drags to toolWorked, and releaseHeld can find this tool's row.
    liftStep = inUseStep(t);
    Hand_LiftcleaningView_View->HideArrow1();
    engine::Sprite* sprite = toolInUse[static_cast<size_t>(t)];
    // A tool let go early may still be flying home, and that sequence ends in Hide. Left running,
    // it would pull the tool away from the finger and then make it vanish.
    sprite->stopActionByTag(kFlightTag);
    sprite->setPosition(homeSpot);
    sprite->setVisible(true);
    // The loop is started and paused at once, so the tool is silent until toolWorked or sprayFlies
    // resumes it by this id.
    toolSoundId = sound::audio()->playEffect(tool.loop, true);
    sound::audio()->pauseEffect(toolSoundId);

    if (tool.arrows == Arrows::OverTargets) {
        int index = 0;
        for (engine::Sprite* target : targetsOf(tool)) {
            // Counted for cleaned targets too, so that arrow numbers match the ones toolWorked and
            // finishTool hide.
            ++index;
            if (target->getOpacity() != 0) {
                Hand_LiftcleaningView_View->Arrow2Indi(target->getPosition() + Vec2(0, 20), 0, kArrowScale, -1, index);
            }
        }
    } else {
        const Vec2 point = tool.arrows == Arrows::Fixed ? at(tool.arrowAt) : fly1->getPosition();
        Hand_LiftcleaningView_View->Arrow2Indi(point, 0, kArrowScale, -1, 1);
    }
    // kTaken marks the bar as already in. A tool picked again after an early release therefore
    // keeps its bar and the progress on it.
    if (t != kFlySpray && barFrame->getOpacity() == kRest) {
        barFrame->setOpacity(kTaken);
        progressbar_Come(0);
    }
    return true;
}

void LiftcleaningView::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (dragState != 1 || touch->getId() != m_dragTouch) {
        return;
    }
    if (const int t = toolInUseAt(liftStep); t != 0) {
        toolWorked(t);
    } else if (liftStep == kGarbageDragged) {
        trashDragged();
    }
}

void LiftcleaningView::trashDragged() {
    const int k = pickedTrash;
    engine::Sprite* piece = trash[static_cast<size_t>(k)];
    if (piece->getOpacity() != kTaken) {
        return;
    }
    piece->setPosition(touchPoint);
    if (!meets(piece, binFront)) {
        return;
    }
    Hand_LiftcleaningView_View->HideArrow1();
    // Ends the pulse, which would otherwise work against the shrink to 0 below.
    piece->stopAllActions();
    // Leaves the dragged step at once: further moves no longer reach this method, and lifting the
    // finger finds no release rule, so the piece cannot be counted twice or fly back. ToolOut(1)
    // sets the step again 0.5 s later.
    liftStep = pickStep(1);
    piece->setOpacity(kBinned);
    ++trashBinned;
    sound::play("item_dust.mp3");
    piece->setPosition(at(kBinMouth));
    piece->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(0.6f, at(kBinMouth), 100, 1), engine::RotateBy::create(0.6f, 360),
                              engine::MoveTo::create(0.6f, at(kBinBottom)), engine::ScaleTo::create(0.6f, 0)),
        engine::Hide::create()));
    binWobble();
    later(this, 0.5f, [this] { ToolOut(1); });
    // Maps a piece to its own scheduled hint, so that binning piece 3 cancels Trash_Particle3 and
    // leaves the others running. Slot 0 is null because pieces count from 1.
    void (LiftcleaningView::*const hints[kTrashPieces + 1])(float) = {nullptr,
                                                                      &LiftcleaningView::Trash_Particle1,
                                                                      &LiftcleaningView::Trash_Particle2,
                                                                      &LiftcleaningView::Trash_Particle3,
                                                                      &LiftcleaningView::Trash_Particle4,
                                                                      &LiftcleaningView::Trash_Particle5,
                                                                      &LiftcleaningView::Trash_Particle6,
                                                                      &LiftcleaningView::Trash_Particle7,
                                                                      &LiftcleaningView::Trash_Particle8,
                                                                      &LiftcleaningView::Trash_Particle9};
    unschedule(hints[k]);
}

// Progress is paid per move event, not per second: a finger held still cleans nothing, and one
// move over two targets advances the bar twice.
void LiftcleaningView::toolWorked(int t) {
    const Tool& tool = kToolTable[t];
    engine::Sprite* sprite = toolInUse[static_cast<size_t>(t)];
    engine::ParticleSystem* particle = toolParticle[static_cast<size_t>(t)];
    sprite->setPosition(touchPoint + kToolGrip);
    // Contact is tested with this small marker at the tool's working end, not with the whole tool
    // sprite.
    hotSpot->setPosition(sprite->getPosition() + tool.hotSpotOffset);
    if (t == kFlySpray) {
        sprayFlies();
        return;
    }
    const bool severalTargets = tool.family != nullptr;
    int index = 0;
    for (engine::Sprite* target : targetsOf(tool)) {
        ++index;
        // Skipping targets at or below kCleanEnough also keeps the subtraction below from wrapping
        // under 0.
        if (!meets(hotSpot, target) || target->getOpacity() <= kCleanEnough) {
            continue;
        }
        if (particle != nullptr) {
            particle->setVisible(true);
        }
        sound::audio()->resumeEffect(toolSoundId);
        target->setOpacity(static_cast<uint8_t>(target->getOpacity() - 1));
        barTimer->setPercentage(static_cast<float>(static_cast<double>(barTimer->getPercentage()) + tool.increment));
        // Opacity falls by exactly 1 at a time, so equality is met once per target. Dropping it to
        // 0 then retires that target and its arrow. A single target stays at kCleanEnough until
        // finishTool clears it.
        if (severalTargets && target->getOpacity() == kCleanEnough) {
            Hand_LiftcleaningView_View->HideArrow2(index);
            target->setOpacity(0);
            Hand_LiftcleaningView_View->Particle(target->getPosition(), 1, 1, "startBlink.plist");
        }
    }
    // The bar alone decides the end, so some targets may still be dirty here; finishTool clears
    // them all.
    if (static_cast<double>(barTimer->getPercentage()) > kFinishedAbove) {
        finishTool(t);
    }
}

void LiftcleaningView::finishTool(int t) {
    const Tool& tool = kToolTable[t];
    barTimer->setPercentage(100);
    if (engine::ParticleSystem* particle = toolParticle[static_cast<size_t>(t)]; particle != nullptr) {
        particle->setVisible(false);
    }
    sound::audio()->stopEffect(toolSoundId);
    int index = 0;
    for (engine::Sprite* target : targetsOf(tool)) {
        target->setOpacity(0);
        Hand_LiftcleaningView_View->HideArrow2(++index);
    }
    const std::vector<engine::Sprite*> targets = targetsOf(tool);
    const Vec2 burstAt = tool.burstAtTarget ? targets.front()->getPosition() : at(tool.burstAt);
    Hand_LiftcleaningView_View->Particle(burstAt, tool.burstScale, 0, tool.burst);
    // Must come before ToolOut, whose later ToolCome picks the thumbnail from this step. dragState
    // 2 also makes the coming finger lift do nothing, so the tool is not released a second time.
    liftStep = pickStep(t + 1);
    dragState = 2;
    ToolOut(t + 1);
}

// Flies are not worn down like dirt: one contact kills, and the spray shows and sounds on any
// move. The bar plays no part.
void LiftcleaningView::sprayFlies() {
    toolParticle[kFlySpray]->setVisible(true);
    sound::audio()->resumeEffect(toolSoundId);
    for (engine::Sprite* fly : {fly1, fly2}) {
        // killFly changes the opacity, so this test counts a fly once however long the spray stays
        // on it.
        if (fly->getOpacity() == kRest && meets(hotSpot, fly)) {
            if (fly == fly1) {
                Hand_LiftcleaningView_View->HideArrow2(1);
            }
            killFly(fly);
        }
    }
    if (fliesKilled != 2) {
        return;
    }
    // Moves the count past 2 so that the ending cannot be started again.
    fliesKilled = 3;
    liftStep = pickStep(kFlySpray + 1);
    dragState = 2;
    // The second fly's burst starts after 1 s and is set to last 1 s, so the spray leaves as it
    // ends.
    later(this, 2, [this] {
        sound::audio()->stopEffect(toolSoundId);
        toolParticle[kFlySpray]->setVisible(false);
        ToolOut(kFlySpray + 1);
    });
}

void LiftcleaningView::killFly(engine::Sprite* fly) {
    ++fliesKilled;
    fly->setOpacity(kTaken);
    // Stopping the flight fixes the fly's position, which the burst reads 1 s later.
    fly->stopAllActions();
    fly->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::Hide::create()));
    later(this, 1, [this, fly] {
        beeBurst = engine::ParticleSystem::create("Bee.plist");
        beeBurst->setPosition(fly->getPosition());
        beeBurst->setScale(0.5f);
        beeBurst->setDuration(1);
        addChild(beeBurst);
        sound::play("Germ_kill_4.mp3");
    });
}

void LiftcleaningView::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (dragState != 1 || touch->getId() != m_dragTouch) {
        return;
    }
    releaseHeld();
}

// Looks up the held thing by liftStep. A piece already dropped in the bin has moved the step on,
// so no row matches and nothing flies back.
void LiftcleaningView::releaseHeld() {
    const ReleaseRule* rule = nullptr;
    for (const ReleaseRule& row : kReleaseRules) {
        if (row.inUse == liftStep) {
            rule = &row;
        }
    }
    if (rule == nullptr) {
        return;
    }
    liftStep = rule->stepAfter;
    // dragState is not changed here, so it still blocks new picks while this delay runs.
    scheduleOnce(&LiftcleaningView::touchmanage, rule->lock);
    // Builds a new action at each call, reading homeSpot at that moment. The captured row belongs
    // to a static table, so the pointer stays valid.
    auto flight = [rule, this] {
        return engine::Spawn::create(
            engine::EaseBackInOut::create(engine::MoveTo::create(rule->flightSeconds, homeSpot)),
            engine::CallFunc::create([] { sound::play("tool_back_to_place.mp3"); }));
    };
    if (rule->isTrash) {
        engine::Sprite* piece = trash[static_cast<size_t>(pickedTrash)];
        Hand_LiftcleaningView_View->HideArrow1();
        piece->setOpacity(kRest);
        // The pulse it kept while carried is started afresh, so two never stack.
        piece->stopAllActions();
        // The pulse may have been stopped in mid-swell, so the size is put back before a new one
        // starts.
        piece->setScale(1);
        piece->runAction(flight());
        piece->runAction(steps::pulse(kTrashPulse, kTrashPulseSeconds));
        return;
    }
    // For a tool, stepAfter is its own pick step, so this gives back the number of the tool just
    // released.
    const int t = toolPickedAt(rule->stepAfter);
    for (int i = 1; i <= rule->arrowsHidden; ++i) {
        Hand_LiftcleaningView_View->HideArrow2(i);
    }
    if (engine::ParticleSystem* particle = toolParticle[static_cast<size_t>(t)]; particle != nullptr) {
        particle->setVisible(false);
    }
    sound::audio()->stopEffect(toolSoundId);
    engine::Sprite* sprite = toolInUse[static_cast<size_t>(t)];
    engine::Action* home = engine::Sequence::create(flight(), engine::Hide::create());
    // The tag lets toolPicked cancel this flight, and the Hide at its end, if the tool is grabbed
    // again on the way.
    home->setTag(kFlightTag);
    sprite->runAction(home);
    Hand_LiftcleaningView_View->Arrow1Indi(at(kThumbArrow), 0.5f, 1, -1);
}
