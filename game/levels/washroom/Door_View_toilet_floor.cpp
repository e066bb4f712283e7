// The toilet clean-up's first half, on the room's floor and walls: the air
// spray over the smell, the garbage thrown into the bin, the liquid poured on
// two spots, the broom over the poured patches, the net that fishes two items
// out of the tub and empties them into the bin, and the spray bottle over two
// spots. The dispatch and release tables that call these blocks are in
// Door_View_toilet.cpp.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/levels/washroom/Door_View_moves.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace washroom;

namespace {
using layout::later;
using sound::audio;

/// The end of a job over two spots (the liquid, the spray bottle): the badge
/// flies onto the tool's lock, the bar frame leaves, the next tool unlocks with
/// its markers, and the counter holds the done value until the next is ready.
struct TwoSpotEnd {
    // Pointers to members let one function close both jobs on whichever view it is given. Spots
    // are numbered 1 and 2 in the array of three.
    std::array<int, 3> DV::*spots;
    // The value after this one opens the next tool's step: 14 leads to 15 for the broom, 30 to 31
    // for the sponge.
    int done;
    DV::Sprite* DV::*lock;
    DV::Sprite* DV::*badge;
    DV::Sprite* DV::*nextLock;
    DV::Sprites DV::*nextMarkers;
    Vec2 hintFrom;
    Vec2 hintTo;
};
constexpr TwoSpotEnd kLiquidEnd{&DV::liquidSpotState,
                                14,
                                &DV::liquidLock,
                                &DV::liquidBadge,
                                &DV::broomLock,
                                &DV::floorDustMarkers,
                                {62.197014f, 430.800354f},
                                {329.014038f, 108.000206f}};
constexpr TwoSpotEnd kSprayEnd{&DV::spraySpotState,      30,
                               &DV::sprayLock,           &DV::sprayBadge,
                               &DV::spongeLock,          &DV::spongeMarkers,
                               {66.704048f, 69.600182f}, {290.253418f, 219.60025f}};

bool closeTwoSpotJob(Door_View& view, const TwoSpotEnd& end) {
    // Nothing is changed until closeJob agrees, so a job with one spot still open can be asked
    // again after the next release.
    if (!closeJob(view.*end.spots, 1, 2)) {
        return false;
    }
    view.problemStep[1] = end.done;
    showLater(view.*end.lock, 4.7f);
    view.flyBadge(view.*end.badge, view.*end.lock, 3.2f);
    // The negative slide is the reverse of the one in broomDone and spongeDone, which end the jobs
    // that follow, so the frame's relative moves balance out.
    Door_View::slideBy(view.toiletBarFrame, 3.7f, -kSlide, false);
    view.unlockBurst(view.*end.nextLock, 4.7f);
    hideLater(view.*end.nextLock, 4.7f);
    showLater(view.*end.nextMarkers, 4.7f);
    view.scheduleOnce(&DV::Etc_Method, 2);
    view.slideHintLater(4.7f, end.hintFrom, end.hintTo);
    // The last pour or spray still has a timer that sets its own pick-up step (11 or 27) at 3.1 s.
    // Writing the done value again at 3.15 s overrides it; otherwise the counter would fall back
    // to the finished job until 4.8 s.
    view.stepLater(1, 3.15f, end.done);
    view.stepLater(1, 4.8f, end.done + 1);
    return true;
}
}  // namespace

// --- The air spray ---------------------------------------------------------------------------

bool Door_View::airSprayPickUp() {
    if (!pickUpTool(1, 7, airSprayIcon, {airSprayTool[1], airSprayTool[2], airSprayMist, airSprayHitBox})) {
        return false;
    }
    // Runs until airSprayDone stops the actions on both frames and the mist.
    startInUseBlink(airSprayTool[1], airSprayTool[2], airSprayMist);
    startScrubLoop(scrubStep(1, 7));
    return true;
}

bool Door_View::airSprayScrub() {
    for (Sprite* frame : std::span(airSprayTool).subspan(1)) {
        frame->setPosition(finger);
    }
    airSprayMist->setPosition(finger + Vec2{35, 60});
    // 50 further right than the mist and level with it, so the smell is hit ahead of the spray and
    // not under the finger.
    airSprayHitBox->setPosition(finger + Vec2{85, 60});
    Sprite* const targets[] = {smellArea};
    // One area stands for the whole smell, so a hit anywhere in it counts, and the visible smell
    // and stain move just on strokes that score.
    if (scrub(scrubStep(1, 7), airSprayHitBox, targets) > 0) {
        // The smell and its stain drift down as the air clears.
        roomSmell->runAction(engine::MoveBy::create(0.01f, {0, -10}));
        // The steps are relative and add up: 30 scoring strokes move the stain 300 down.
        smokeStain->runAction(engine::MoveBy::create(0.01f, {0, -10}));
    }
    return true;
}

bool Door_View::airSprayDone() {
    if (!scrubCompleted(1, 7)) {
        return false;
    }
    smellArea->setOpacity(0);
    // The smell drops far out of view and is then hidden, while the stain sinks by 500 without
    // being hidden here.
    roomSmell->runAction(engine::Sequence::create(engine::MoveBy::create(1, {0, -1500}), engine::Hide::create()));
    smokeStain->runAction(engine::MoveBy::create(1, {0, -500}));
    airSprayHitBox->setPosition(layout::at(kTargetParking));
    for (Sprite* frame : {airSprayTool[1], airSprayTool[2]}) {
        // Stopped before the flights begin, since the blink would otherwise keep switching the
        // frames on and off as they fly.
        frame->stopAllActions();
    }
    // The frames lie on top of each other, so one flies shown and the other hidden, and the player
    // sees a single can going home.
    flyHome(airSprayTool[1], DV::Flight::ShowFlyHide, toolHome);
    flyHome(airSprayTool[2], DV::Flight::HideFly, toolHome);
    airSprayMist->stopAllActions();
    airSprayMist->stopSystem();
    // The mist has a resting place of its own, apart from toolHome. The flight time is written out
    // here because an argument after it is needed.
    flyHome(airSprayMist, DV::Flight::HideFly, layout::at(kMistRest), kHomeSeconds, false);
    showLater(airSprayIcon, kIconBackSeconds);
    audio()->stopEffect(sprayLoopId);

    showLater(airSprayLock, 2.5f);
    // The star voice starts twice at the same moment, from two callbacks.
    flyBadge(airSprayBadge, airSprayLock, 1, 2);
    slideBy(toiletBarFrame, 0.5f, kSlide, false);
    slideBy(smellBar, 0.5f, kSlide, false);
    for (Sprite* node : {airSprayFrame, airSprayIcon, airSprayLock, airSprayBadge}) {
        slideOut(node, 2.5f);
    }

    constexpr void (Door_View::*kPulses[])(float) = {&DV::TrashScale_1, &DV::TrashScale_2, &DV::TrashScale_3,
                                                     &DV::TrashScale_4, &DV::TrashScale_5, &DV::TrashScale_6,
                                                     &DV::TrashScale_7};
    constexpr void (Door_View::*kMarks[])(float) = {&DV::Trash_Particle1, &DV::Trash_Particle2, &DV::Trash_Particle3,
                                                    &DV::Trash_Particle4, &DV::Trash_Particle5, &DV::Trash_Particle6,
                                                    &DV::Trash_Particle7};
    for (auto pulse : kPulses) {
        // The pulses start one second after the bin begins to slide in. garbagePickUp cancels an
        // item's pulse when it is taken.
        scheduleOnce(pulse, 4.5f);
    }
    for (auto mark : kMarks) {
        // These reminders repeat at 10 s intervals after a wait of 9.5 s. garbageCarry cancels the
        // one belonging to an item as soon as that item goes into the bin.
        schedule(mark, 10, 19, 9.5f);
    }
    // The bin's halves come in with -kSlide and leave with kSlide in garbageDone. netSecondCatch
    // and netEmpty repeat the pair, so the relative moves cancel each time.
    for (Sprite* bin : {dustbinBack, dustbinFront}) {
        slideBy(bin, 3.5f, -kSlide, true);
    }
    scheduleOnce(&DV::ToolCome_Sound, 3.5f);
    scheduleOnce(&DV::ToolBack_Sound, 2.5f);
    scheduleOnce(&DV::Etc_Method, 1);
    slideHintLater(4.5f, {739.154968f, 116.400169f}, {923.042419f, 166.800217f});
    stepLater(1, 4.6f, 9);
    return true;
}

// --- The garbage -----------------------------------------------------------------------------
namespace {
using Method = void (Door_View::*)(float);
// The null at index 0 lines the table up with garbage, whose items count from 1. Loops over it
// must start at 1 so that the null is not used as a callback.
constexpr Method kTrashPulses[] = {nullptr,           &DV::TrashScale_1, &DV::TrashScale_2, &DV::TrashScale_3,
                                   &DV::TrashScale_4, &DV::TrashScale_5, &DV::TrashScale_6, &DV::TrashScale_7};
constexpr Method kTrashMarks[] = {nullptr,
                                  &DV::Trash_Particle1,
                                  &DV::Trash_Particle2,
                                  &DV::Trash_Particle3,
                                  &DV::Trash_Particle4,
                                  &DV::Trash_Particle5,
                                  &DV::Trash_Particle6,
                                  &DV::Trash_Particle7};
constexpr Vec2 kBinMouth{975.577637f, 201.600235f};
// Above the 0 given to the other items, so the one in hand is drawn over them.
constexpr int kCarriedZ = 5;

}  // namespace

// Every free item under the finger is taken, so one tap can take several.
bool Door_View::garbagePickUp() {
    bool taken = false;
    for (size_t k = 1; k < garbage.size(); ++k) {
        Sprite* item = garbage[k];
        // The state is tested before takeUp, so an item that is already carried or thrown is not
        // picked up again.
        if (garbageState[k] != 0 || !takeUp(item, {item}, {}, item->getPosition())) {
            continue;
        }
        garbageState[k] = 1;
        // A let-go item's pulse and the z reset would otherwise start on it in the hand.
        unschedule(kTrashPulses[k]);
        unschedule(&DV::TrashZorder_Decrease);
        for (size_t other = 1; other < garbage.size(); ++other) {
            // Each item taken resets the others to 0. If one tap takes items 2 and 5, item 2 gets
            // 5 first and falls back to 0 when item 5 is taken, leaving item 5 on top.
            garbage[other]->setLocalZOrder(other == k ? kCarriedZ : 0);
        }
        taken = true;
    }
    return taken;
}

bool Door_View::garbageCarry() {
    for (size_t k = 1; k < garbage.size(); ++k) {
        Sprite* item = carriedToFinger(garbageState, garbage, k);
        // The null test comes first and skips items that are not in the hand, so dropsOn is not
        // given a null sprite.
        if (item == nullptr || !dropsOn(item, dustbinFront)) {
            continue;
        }
        // 0 is free, 1 in the hand and 2 in the bin. garbageDone hands the 2 to closeJob, so the
        // values must stay in step.
        garbageState[k] = 2;
        item->stopAllActions();
        // The item jumps, turns and shrinks to half size within 1 s and then hides, which is when
        // the bin's sound and particles are due.
        item->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpTo::create(1, layout::at(kBinMouth), 250, 1),
                                  engine::RotateBy::create(1, 360), engine::ScaleTo::create(1, 0.5f)),
            engine::Hide::create()));
        scheduleOnce(&DV::Dustbin_Sound, 1);
        scheduleOnce(&DV::ThrowTrash_Sound, 0.5f);
        dustbinBack->runAction(wobble());
        dustbinFront->runAction(wobble());
        scheduleOnce(&DV::Etc_Method, 1);
        scheduleOnce(&DV::Dustbin_Particle, 1);
        unschedule(kTrashMarks[k]);
    }
    return true;
}

bool Door_View::garbageDone() {
    // The job closes on state 2, so an item still in the hand at 1 keeps it open.
    if (!closeJob(garbageState, 2, 3)) {
        return false;
    }
    problemStep[1] = 10;
    std::vector<engine::Node*> leaving = {dustbinBack, dustbinFront};
    // The thrown items are hidden but lie at the bin's mouth, so they leave along with it. Index 0
    // is skipped because items count from 1.
    leaving.insert(leaving.end(), garbage.begin() + 1, garbage.end());
    // The 1 s wait lets the last item finish its throw before the bin moves off.
    for (engine::Node* node : leaving) {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                 engine::EaseBackIn::create(engine::MoveBy::create(1, {kSlide, 0}))));
    }
    unlockBurst(liquidLock, 3);
    const std::array<std::array<Sprite*, 3>, 5> slots = {{{toolPanelFrames[1], liquidIcon, liquidLock},
                                                          {toolPanelFrames[2], broomIcon, broomLock},
                                                          {toolPanelFrames[3], netIcon, netLock},
                                                          {toolPanelFrames[4], sprayIcon, sprayLock},
                                                          {toolPanelFrames[5], spongeIcon, spongeLock}}};
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        for (Sprite* node : slots[slot]) {
            // Slot 0 starts in at 2 s and slot 4 at 2.8 s. The markers and the hint come one
            // second after the last start, at 3.8 s, and step 11 follows at 3.9 s.
            slideBy(node, 2.0f + 0.2f * static_cast<float>(slot), kSlide, true);
        }
    }
    showLater(liquidSpotMarkers, 3.8f);
    schedule(&DV::ToolBack_Sound2, 0.2f, 4, 2.0f);
    scheduleOnce(&DV::ToolBack_Sound, 1);
    scheduleOnce(&DV::Etc_Method, 2);
    slideHintLater(3.8f, {64.901215f, 544.800415f}, {296.563293f, 86.400169f});
    stepLater(1, 3.9f, 11);
    return true;
}

// An item let go outside the bin flies back to where the last one was taken.
void Door_View::garbageReturn() {
    returnCarried(garbageState, [this](size_t k) {
        flyHome(garbage[k], DV::Flight::Fly, toolHome);
        // These are the two timers that garbagePickUp cancels, so an item caught again within half
        // a second does not start to pulse or lose its height in the hand.
        scheduleOnce(kTrashPulses[k], 0.5f);
        scheduleOnce(&DV::TrashZorder_Decrease, 0.5f);
    });
}

// --- The liquid bottle -----------------------------------------------------------------------
namespace {
// Entry k - 1 belongs to spot k.
constexpr Vec2 kPourPoints[] = {{716.619812f, 219.60025f}, {251.492859f, 259.200256f}};
}  // namespace

bool Door_View::liquidPickUp() {
    // Just frame 1 is carried. Frames 2 to 5 belong to the pouring and are placed by liquidPour.
    if (!pickUpTool(1, 12, liquidIcon, {liquidBottleTool[1]}, liquidSpotState)) {
        return false;
    }
    liquidBottleTool[1]->setVisible(true);
    return true;
}

bool Door_View::liquidPour() {
    Sprite* bottle = liquidBottleTool[1];
    bottle->setPosition(finger);
    size_t spot = 0;
    // The search ends at the first spot hit, so one pour serves one spot even if the bottle is
    // over both markers; sprayMove, by contrast, can take both.
    for (size_t k = 1; k <= 2 && spot == 0; ++k) {
        if (liquidSpotState[k] == 0 && dropsOn(bottle, liquidSpotMarkers[k])) {
            spot = k;
        }
    }
    if (spot == 0) {
        return false;
    }
    // Step 13 holds during the pour, and the 3.1 s timer at the end returns the counter to 11 for
    // the other spot.
    problemStep[1] = 13;
    liquidSpotState[spot] = 1;
    park(liquidSpotMarkers[spot]);
    sound::play(kDropSound);
    later(this, 1.2f, [] { sound::play("cream_squeez.mp3"); });

    const Vec2 pour = layout::at(kPourPoints[spot - 1]);
    // The bottle jumps for 1 s, stays hidden from 1 s to 2 s while the pouring frames play, and
    // flies home until 3 s. toolHome is used as it stands, while the table's point first goes
    // through layout::at.
    bottle->runAction(engine::Sequence::create(
        engine::JumpTo::create(1, pour + Vec2{0, 50}, 100, 1), engine::Hide::create(), engine::DelayTime::create(1),
        engine::Show::create(), engine::EaseBackInOut::create(engine::MoveTo::create(1, toolHome)),
        engine::Hide::create()));
    // Four frames of 0.25 s fill the second in which the bottle is hidden: frame 2 starts at 1 s,
    // frame 3 at 1.25 s, frame 4 at 1.5 s and frame 5 at 1.75 s.
    for (size_t k = 2; k <= 5; ++k) {
        liquidBottleTool[k]->setPosition(pour);
        liquidBottleTool[k]->runAction(
            engine::Sequence::create(engine::DelayTime::create(1 + 0.25f * static_cast<float>(k - 2)),
                                     engine::Show::create(), engine::DelayTime::create(0.25f), engine::Hide::create()));
    }
    // The patch grows from 2 s to 3 s, after the pouring frames have ended, and the particles
    // follow when it has its full size.
    liquidPatches[spot]->runAction(
        engine::Sequence::create(engine::DelayTime::create(2), engine::ScaleTo::create(1, design::spriteScale())));
    showLater(liquidIcon, 3);
    scheduleOnce(spot == 1 ? &DV::Liquid_Particle1 : &DV::Liquid_Particle2, 3);
    stepLater(1, 3.1f, 11);
    return true;
}

// The counter holds 14 and then goes to 15, the broom's turn.
bool Door_View::liquidDone() { return closeTwoSpotJob(*this, kLiquidEnd); }

// --- The broom -------------------------------------------------------------------------------
namespace {
constexpr PatchSparkle kPatchSparkles[] = {{{823.887451f, 86.400169f}, 0.5f}, {{324.506989f, 114.000214f}, 0.5f}};
// The hit box hangs 180 below the finger, so the patches are swept by the lower end of the broom
// and not by the hand.
constexpr Vec2 kBroomReach{0, -180};
}  // namespace

bool Door_View::broomPickUp() {
    if (!pickUpTool(1, 16, broomIcon, {broomTool, broomHitBox})) {
        return false;
    }
    broomTool->setVisible(true);
    startScrubLoop(scrubStep(1, 16));
    return true;
}

// Each patch is scrubbed on its own so that the floor dust under it goes with it;
// one move over both counts twice.
bool Door_View::broomScrub() {
    broomTool->setPosition(finger);
    // broomPickUp, this method and broomDone share the key 1, 16, so the family scrubbed here is
    // the one whose completion is tested.
    broomHitBox->setPosition(finger + kBroomReach);
    const ScrubFamily& family = scrubStep(1, 16);
    for (size_t k = 1; k <= 2; ++k) {
        Sprite* const patch[] = {liquidPatches[k]};
        if (scrub(family, broomHitBox, patch) > 0) {
            // The sum must be raised to 0 before it is narrowed: an opacity of 2 with a change of
            // -3 gives -1, which would wrap to 255 and bring the dust back. The upper end is not
            // limited, so the change has to be a lowering one.
            const int lowered = static_cast<int>(floorDusts[k]->getOpacity() + family.change);
            floorDusts[k]->setOpacity(static_cast<uint8_t>(std::max(lowered, 0)));
        }
    }
    return true;
}

bool Door_View::broomPatches() {
    // Deals with finished patches one by one; broomDone closes the job once the whole scrub is
    // complete.
    finishTargets(liquidPatches, kPatchSparkles, floorDustMarkers);
    return true;
}

bool Door_View::broomDone() {
    if (!scrubCompleted(1, 16)) {
        return false;
    }
    clearTargets(liquidPatches, floorDustMarkers, broomHitBox);
    flyHome(broomTool, DV::Flight::FlyHide, toolHome, 1);
    showLater(broomIcon, 1);
    // The loop runs until it is stopped by its id; sending the broom home does not end it.
    audio()->stopEffect(broomLoopId);
    slideBy(toiletBarFrame, 1, kSlide, false);
    slideBy(floorDustBar, 1, kSlide, false);
    showLater(broomLock, 2.5f);
    flyBadge(broomBadge, broomLock, 1);
    unlockBurst(netLock, 2.5f);
    hideLater(netLock, 2.5f);
    // Just the first item is marked now. netFirstCatch shows the second marker when the net is
    // back, which keeps the catches in order.
    showLater(netItemMarkers[1], 2.5f);
    scheduleOnce(&DV::Etc_Method, 1);
    slideHintLater(2.5f, {62.197014f, 326.400299f}, {470.535187f, 308.400299f});
    stepLater(1, 2.6f, 18);
    return true;
}

// --- The net ---------------------------------------------------------------------------------
namespace {
// The hit box and the catch both sit at this offset, up and right of the finger, so the catch is
// drawn where the net reaches.
constexpr Vec2 kNetReach{55, 80};
// The catch waits here, hidden, between the first and the second pick-up, and netPickUpWithCatch
// reads this position as its home.
constexpr Vec2 kCatchRest{167.661865f, 421.200317f};
constexpr Vec2 kNetRest{286.647797f, 451.200348f};
constexpr Vec2 kCatchFullRest{355.154877f, 522.000366f};

}  // namespace

bool Door_View::netPickUp() {
    // The catch is not in the list because the net is still empty at this point; it is first shown
    // fading in during netFirstCatch.
    if (!pickUpTool(1, 19, netIcon, {netBack, netFront, netHitBox})) {
        return false;
    }
    netBack->setVisible(true);
    netFront->setVisible(true);
    return true;
}

// From the second pick-up on the net carries its catch, which has a home of its own.
bool Door_View::netPickUpWithCatch() {
    if (!pickUpTool(1, 22, netIcon, {netBack, netFront, netCatch, netHitBox})) {
        return false;
    }
    for (Sprite* sprite : {netBack, netFront, netCatch}) {
        sprite->setVisible(true);
    }
    // Read now, before netDrops moves the catch to the finger. The brush uses the same field for
    // its bubbles, so the value holds for the tool in hand alone.
    toolHome2 = netCatch->getPosition();
    return true;
}

// The full net rests beside the tub and is taken from there, not from the panel.
bool Door_View::netPickUpResting() {
    // takeUp is not given a step, unlike pickUpTool, so the counter is set by hand below once the
    // net has been taken.
    if (!takeUp(netBack, {netBack, netFront, netCatch, netHitBox}, {}, netBack->getPosition())) {
        return false;
    }
    problemStep[1] = 25;
    toolHome2 = netCatch->getPosition();
    return true;
}

// The move and the drop test shared by the three net steps. It returns false while the net is just
// being carried; on a hit it sets the step to `value`, parks `parked` and leaves the animation to
// the caller.
bool Door_View::netDrops(bool withCatch, const Sprite* target, int value, Sprite* parked) {
    netBack->setPosition(finger);
    netFront->setPosition(finger);
    netHitBox->setPosition(finger + kNetReach);
    if (withCatch) {
        netCatch->setPosition(finger + kNetReach);
    }
    if (!dropsOn(netHitBox, target)) {
        return false;
    }
    problemStep[1] = value;
    // For the two catches this removes the marker that was hit. netEmpty passes the net's own hit
    // box instead, because its target is the bin, which must stay in place to receive the catch.
    park(parked);
    sound::play(kDropSound);
    later(this, 1, [] { sound::play("trees_shake2.mp3"); });
    return true;
}

bool Door_View::netFirstCatch() {
    if (!netDrops(false, netItemMarkers[1], 20, netItemMarkers[1])) {
        return false;
    }
    // One second each for the jump, the sweep to the left and the flight home. At 3 s the icon and
    // the next marker appear, and step 21 follows at 3.1 s.
    for (Sprite* net : {netBack, netFront}) {
        net->runAction(engine::Sequence::create(jumpTo(1, {475.830902f, 216.000259f}, 100),
                                                engine::MoveBy::create(1, {-200, 0}), flyTo(toolHome, 1),
                                                engine::Hide::create()));
    }
    // The catch waits out the net's jump and then fades in over the same second and the same -200
    // as the sweep, so it seems to gather in the net.
    netCatch->runAction(
        engine::Sequence::create(engine::DelayTime::create(1),
                                 engine::Spawn::create(engine::MoveBy::create(1, {-200, 0}), engine::FadeIn::create(1)),
                                 flyTo(layout::at(kCatchRest), 1), engine::Hide::create()));
    // The item fades out in the very second in which the catch fades in, so one appears to turn
    // into the other.
    tubItems[1]->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeOut::create(1)));
    showLater(netIcon, 3);
    showLater(netItemMarkers[2], 3);
    scheduleOnce(&DV::Etc_Method, 2);
    slideHintLater(3, {62.197014f, 326.400299f}, {279.436523f, 315.600281f});
    stepLater(1, 3.1f, 21);
    return true;
}

bool Door_View::netSecondCatch() {
    if (!netDrops(true, netItemMarkers[2], 23, netItemMarkers[2])) {
        return false;
    }
    // The full net comes to rest beside the tub, shown, where it is taken again.
    for (Sprite* net : {netBack, netFront}) {
        net->runAction(engine::Sequence::create(jumpTo(1, {271.211113f, 290.400299f}, 100),
                                                engine::MoveBy::create(1, {-200, 0}), flyTo(layout::at(kNetRest), 1)));
    }
    // The catch has its own landing point, about 57 right of and 74 above that of the net, so it
    // stays inside the net through the jump and the sweep.
    netCatch->runAction(engine::Sequence::create(jumpTo(1, {327.99984f, 364.800293f}, 100),
                                                 engine::MoveBy::create(1, {-200, 0}),
                                                 flyTo(layout::at(kCatchFullRest), 1)));
    tubItems[2]->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeOut::create(1)));
    // At 2 s the second item has just faded out, so the smell goes when the tub is empty.
    hideLater(tubSmell, 2);
    for (Sprite* bin : {dustbinBack, dustbinFront}) {
        slideBy(bin, 3, -kSlide, true);
    }
    scheduleOnce(&DV::ToolCome_Sound, 3);
    scheduleOnce(&DV::Etc_Method, 2);
    slideHintLater(4, {312.788666f, 493.200348f}, {921.239624f, 166.800217f});
    stepLater(1, 4.1f, 24);
    return true;
}

bool Door_View::netEmpty() {
    if (!netDrops(true, dustbinFront, 26, netHitBox)) {
        return false;
    }
    for (Sprite* net : {netBack, netFront}) {
        // The net was last taken from its rest beside the tub, so going back to where it was taken
        // would leave it there. The icon's position leads it back to the panel.
        net->runAction(engine::Sequence::create(jumpTo(1, {745.464905f, 86.400169f}, 100), engine::DelayTime::create(1),
                                                flyTo(netIcon->getPosition(), 1), engine::Hide::create()));
    }
    // The catch jumps with the net for 1 s, is thrown for 1 s while shrinking to half, and hides
    // at 2 s, in time with the bin's particles.
    netCatch->runAction(engine::Sequence::create(
        jumpTo(1, {816.676208f, 151.200256f}, 100),
        engine::Spawn::create(jumpTo(1, {940.169189f, 188.000214f}, 250), engine::ScaleTo::create(1, 0.5f)),
        engine::Hide::create()));
    for (Sprite* bin : {dustbinBack, dustbinFront}) {
        // The bin waits 2 s, until the catch has landed, before it leaves.
        bin->runAction(engine::Sequence::create(engine::DelayTime::create(2),
                                                engine::EaseBackIn::create(engine::MoveBy::create(1, {kSlide, 0}))));
    }
    showLater(netIcon, 3);
    showLater(netLock, 4.5f);
    flyBadge(netBadge, netLock, 3);
    unlockBurst(sprayLock, 4.5f);
    hideLater(sprayLock, 4.5f);
    showLater(sprayMarkers, 4.5f);
    scheduleOnce(&DV::ThrowTrash_Sound, 1);
    scheduleOnce(&DV::ToolBack_Sound, 2);
    scheduleOnce(&DV::Dustbin_Particle, 2);
    slideHintLater(4.5f, {73.915314f, 190.800217f}, {292.957672f, 196.800217f});
    stepLater(1, 4.6f, 27);
    return true;
}

// --- The spray bottle ------------------------------------------------------------------------
namespace {
constexpr Vec2 kSprayBottleAt[] = {{241.577362f, 178.800201f}, {573.295776f, 145.200241f}};
constexpr Vec2 kSprayMistAt[] = {{261.323853f, 248.800232f}, {589.845154f, 210.000259f}};

/// The spraying: a jump to the spot, four toggles 0.25 s apart (starting with
/// a hide when `hideFirst`), the flight home and a hide.
engine::Action* spraying(Vec2 to, bool hideFirst, Vec2 home) {
    // With hideFirst the sprite hides at 1.25 s, shows at 1.5 s, hides at 1.75 s and shows at 2 s,
    // so it is seen flying home. Without it the order is reversed and the flight is unseen.
    std::vector<engine::FiniteTimeAction*> steps{jumpTo(1, to, 100)};
    for (int toggle = 0; toggle < 4; ++toggle) {
        steps.push_back(engine::DelayTime::create(0.25f));
        // Even toggles follow hideFirst and odd ones do the opposite. Two sprites given opposite
        // flags therefore alternate, one shown while the other is hidden.
        const bool hide = (toggle % 2 == 0) == hideFirst;
        steps.push_back(hide ? static_cast<engine::FiniteTimeAction*>(engine::Hide::create()) : engine::Show::create());
    }
    steps.push_back(flyTo(home, 1));
    steps.push_back(engine::Hide::create());
    return engine::Sequence::create(steps);
}
}  // namespace

bool Door_View::sprayPickUp() {
    if (!pickUpTool(1, 28, sprayIcon, {sprayBottleTool[1], sprayBottleTool[2], sprayMist}, spraySpotState)) {
        return false;
    }
    // Frame 2 and the mist are not shown here; they come into view through their first toggle in
    // the spraying.
    sprayBottleTool[1]->setVisible(true);
    return true;
}

// Both spots are tested in the same move, so one move over both rings sprays both.
bool Door_View::sprayMove() {
    // The mist does not follow the finger; it jumps to its own point once a spot is hit.
    for (Sprite* frame : std::span(sprayBottleTool).subspan(1)) {
        frame->setPosition(finger);
    }
    constexpr Method kSparkles[] = {&DV::GreenSpray_Particle1, &DV::GreenSpray_Particle2};
    for (size_t k = 1; k <= 2; ++k) {
        // Frame 1 alone is tested, and the state keeps a sprayed spot from being sprayed twice.
        if (spraySpotState[k] != 0 || !dropsOn(sprayBottleTool[1], sprayMarkers[k])) {
            continue;
        }
        problemStep[1] = 29;
        spraySpotState[k] = 1;
        park(sprayMarkers[k]);
        sound::play(kDropSound);
        // Frame 1 hides first and frame 2 shows first, so exactly one of them is seen at each
        // stage; frame 1 is the one shown on the way home.
        sprayBottleTool[1]->runAction(spraying(kSprayBottleAt[k - 1], true, toolHome));
        sprayBottleTool[2]->runAction(spraying(kSprayBottleAt[k - 1], false, toolHome));
        sprayMist->runAction(spraying(kSprayMistAt[k - 1], false, toolHome));
        // The mark appears between 1 s and 2 s, while the mist puffs. These are the same spots
        // that the sponge later scrubs off.
        sprayMarks[k]->runAction(
            engine::Sequence::create(engine::DelayTime::create(1), engine::FadeTo::create(1, 255)));
        showLater(sprayIcon, 3);
        scheduleOnce(&DV::Spray_Sound, 1);
        scheduleOnce(kSparkles[k - 1], 2);
        stepLater(1, 3.1f, 27);
    }
    return true;
}

// The counter holds 30 and then goes to 31, the sponge's turn.
bool Door_View::sprayDone() { return closeTwoSpotJob(*this, kSprayEnd); }
