// Room repair's frame: the three touch handlers and how they hand each touch to
// the block of the current step, the early-release rule, the lamp-top side
// track that runs on opacity markers beside the step, the lock, the helpers
// the jobs share, and the end of the level.

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/room_repair/RoomCleaningFixing_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/coin_panal.h"

using namespace room_repair;

namespace {
using layout::later;
using layout::numbered;
using sound::audio;
using sound::play;
}  // namespace

// Taps, by waiting value in ascending order.
const RoomCleaningFixing::StepBlock RoomCleaningFixing::kBeganBlocks[] = {
    {0, &RCF::bottleTapped},        {2, &RCF::wiperPicked},
    {4, &RCF::wallWindowTapped},    {5, &RCF::detergentPicked},
    {7, &RCF::spongePickedForDip},  {9, &RCF::spongePickedForWall},
    {11, &RCF::sprayPicked},        {13, &RCF::napkinPicked},
    {15, &RCF::pictureTapped},      {17, &RCF::fruitBasketTapped, true},
    {18, &RCF::beeTapped},          {20, &RCF::dirtyFruitPicked},
    {23, &RCF::cleanFruitTaken},    {26, &RCF::sofaTapped},
    {27, &RCF::stuffingTapped},     {29, &RCF::sofaThreadTapped},
    {31, &RCF::springTapped},       {33, &RCF::vacuumPicked},
    {35, &RCF::repairWindowTapped}, {36, &RCF::paneThumbTapped},
    {39, &RCF::lampTapped},         {40, &RCF::lampTopLifted},
    {41, &RCF::glassPicked},        {43, &RCF::bulbPicked},
    {45, &RCF::lampThumbPicked},    {47, &RCF::switchTapped},
    {48, &RCF::pillowTapped},       {49, &RCF::lumpPicked},
    {52, &RCF::oldPillowPicked},    {54, &RCF::materialThumbPicked},
    {56, &RCF::materialTapped},     {57, &RCF::scissorsThumbPicked},
    {59, &RCF::threadTapped},       {61, &RCF::cottonBowlTapped},
    {64, &RCF::threadTapped},
};

// Drags, by in-use value in ascending order.
const RoomCleaningFixing::StepBlock RoomCleaningFixing::kMovedBlocks[] = {
    {1, &RCF::bottleCarried},     {3, &RCF::waterRubbed},        {6, &RCF::detergentPoured},
    {8, &RCF::spongeDipped},      {10, &RCF::wallScrubbed},      {12, &RCF::footprintsSprayed},
    {14, &RCF::footprintsWiped},  {21, &RCF::dirtyFruitCarried}, {24, &RCF::cleanFruitCarried},
    {30, &RCF::needleToStuffing}, {34, &RCF::vacuumed},          {37, &RCF::paneCarried},
    {42, &RCF::glassCarried},     {44, &RCF::bulbCarried},       {46, &RCF::newLampCarried},
    {50, &RCF::lumpCarried},      {53, &RCF::oldPillowCarried},  {55, &RCF::materialCarried},
    {58, &RCF::scissorsCarried},  {60, &RCF::needleToPillow},    {62, &RCF::cottonCarried},
    {65, &RCF::needleToCover},
};

// How a release row names a sprite: one member, or the member of a family
// that a number chooses, or none.
namespace {
using SpriteRef = RoomCleaningFixing::SpriteRef;
// Builds a reference to a fixed member; family and number stay null, which is how spriteOf tells
// the two forms apart.
constexpr SpriteRef one(engine::Sprite* RCF::*sprite) { return {sprite, nullptr, nullptr}; }
// Stores the family and the number as member pointers, so the choice is made at release time with
// the number's value at that moment.
constexpr SpriteRef chosen(std::vector<engine::Sprite*> RCF::*family, int RCF::*number) {
    return {nullptr, family, number};
}
constexpr SpriteRef none{};
}  // namespace

// What a tool let go at its in-use value does.
// clang-format off
const RoomCleaningFixing::ReleaseRule RoomCleaningFixing::kReleaseRules[22] = {
    {1,  false, 1,  false, one(&RCF::bottle),       true,  one(&RCF::fallenBottle),  false, &RCF::bottleReleased,         0},
    {3,  true,  2,  false, one(&RCF::wiper),        false, none,                     false, nullptr,                      2},
    {6,  false, 4,  false, one(&RCF::detergent),    false, none,                     false, nullptr,                      5},
    {8,  false, 5,  false, one(&RCF::sponge),       false, none,                     false, nullptr,                      7},
    {10, true,  6,  true,  one(&RCF::sponge),       false, none,                     false, &RCF::spongeReleasedFromWall, 9},
    {12, true,  7,  false, one(&RCF::spray),        false, none,                     false, &RCF::sprayReleased,          11},
    {14, true,  8,  true,  one(&RCF::napkin),       false, none,                     false, nullptr,                      13},
    {21, false, 10, true,  chosen(&RCF::carriedDirtyFruits, &RCF::dirtyFruitIndex), true,
                           chosen(&RCF::dirtyFruits, &RCF::dirtyFruitIndex),          true,  &RCF::dirtyFruitReleased,     20},
    {24, false, 11, true,  chosen(&RCF::carriedCleanFruits, &RCF::cleanFruitIndex), true,
                           none,                                                      false, &RCF::cleanFruitReleased,     23},
    {30, false, 14, false, one(&RCF::needle),       true,  none,                     false, nullptr,                      29},
    {34, true,  16, true,  one(&RCF::vacuum),       true,  one(&RCF::vacuumThumb),   false, &RCF::vacuumReleased,         33},
    {37, false, 18, true,  chosen(&RCF::panes, &RCF::paneIndex), true,
                           chosen(&RCF::paneThumbs, &RCF::paneIndex),                 false, &RCF::paneReleased,           36},
    {42, false, 21, false, one(&RCF::roomGlass),    true,  one(&RCF::popupGlass),    false, nullptr,                      41},
    {44, false, 21, false, one(&RCF::roomBulb),     true,  one(&RCF::popupBulb),     false, nullptr,                      43},
    {46, false, 22, false, one(&RCF::roomLamp),     true,  one(&RCF::lampThumb),     false, nullptr,                      45},
    {50, false, 25, true,  chosen(&RCF::roomLumps, &RCF::lumpIndex), true,
                           chosen(&RCF::lumps, &RCF::lumpIndex),                      false, &RCF::lumpReleased,           49},
    {53, false, 26, false, one(&RCF::roomPillow),   true,  one(&RCF::popupPillow),   false, nullptr,                      52},
    {55, false, 27, false, one(&RCF::material),     true,  one(&RCF::materialThumb), false, nullptr,                      54},
    {58, true,  29, false, one(&RCF::scissors),     true,  one(&RCF::scissorsThumb), false, nullptr,                      57},
    {60, false, 30, false, one(&RCF::needle),       true,  none,                     false, nullptr,                      59},
    {62, false, 31, false, one(&RCF::cotton),       true,  none,                     false, &RCF::cottonReleased,         61},
    {65, false, 0,  false, one(&RCF::needle),       true,  none,                     false, nullptr,                      64},
};
// clang-format on

// --- Touch handlers -------------------------------------------------------------------------

bool RoomCleaningFixing::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    // The lock stops new taps only. Moves and releases do not look at it, so a tool picked up with
    // busy set to 1 can still be dragged and let go.
    if (busy != 0) {
        return true;
    }
    runBeganBlock(step);
    // Tried after the step's block whatever that block returned, because the lamp top is governed
    // by its own opacity and not by the step.
    lampTopTapped();
    return true;
}

// One tap acts on one block, but for the tap that opens the fruit close-up,
// which is tried at once against the bees of the value it sets.
bool RoomCleaningFixing::runBeganBlock(int value) {
    if (stepKind(value) != StepKind::Waiting) {
        return false;
    }
    for (const StepBlock& row : kBeganBlocks) {
        if (row.step != value) {
            continue;
        }
        // A block returns false when the touch missed its target; the step then stays and the same
        // block is tried on the next tap.
        if (!(this->*row.block)()) {
            return false;
        }
        if (row.triesNextBlock) {
            // The step is read again here, after the block has changed it. Only the row for 17
            // carries the flag, so this goes one level deep, and the outcome of the second try
            // does not alter the result.
            runBeganBlock(step);
        }
        return true;
    }
    return false;
}

void RoomCleaningFixing::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (stepKind(step) == StepKind::InUse) {
        for (const StepBlock& row : kMovedBlocks) {
            if (row.step == step) {
                (this->*row.block)();
                // The block may have changed the step, as vacuumed does from 34 to 1000 or 35.
                // Leaving the loop keeps the new value from being matched against later rows
                // within the same move.
                break;
            }
        }
    }
    lampTopDragged();
}

void RoomCleaningFixing::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    lampTopReleased();
    releaseTool();
}

// --- The release rule -----------------------------------------------------------------------

void RoomCleaningFixing::releaseTool() {
    // Looks for the row of the current step. A step without a row, such as one that waits for a
    // tap, falls through and the lift of the finger changes nothing. Row 34, for example, stops
    // the vacuum's loop, gives hint 16 if no heap is gone yet, sends the vacuum home and goes back
    // to step 33.
    for (const ReleaseRule& rule : kReleaseRules) {
        if (rule.inUse != step) {
            continue;
        }
        // The carried item is read before the extra work changes the numbers
        // that choose it; a number of 0 means nothing is carried.
        engine::Sprite* carried = spriteOf(rule.carried);
        // Leaves before the loop, hint, sound, lock or step is touched.
        if (carried == nullptr) {
            return;
        }
        // The resting copy is looked up early for the same reason as the carried item:
        // cleanFruitReleased, for one, lowers the index that chooses its fruit.
        engine::Sprite* copy = spriteOf(rule.restingCopy);
        if (rule.stopsLoop) {
            stopLoop();
        }
        // A hint of 0 means none, as in the row for 65. With hintOnlyWhileNoPart set, the hint is
        // left out once the player has finished a part, and this is tested before the extra work
        // can change partCount.
        if (rule.hint != 0 && (!rule.hintOnlyWhileNoPart || partCount == 0)) {
            OneWayHand(rule.hint);
        }
        play("return_tool.mp3");
        // Extra work before the flight home: the spray's stop of its own actions
        // must not cancel that flight.
        if (rule.extra != nullptr) {
            (this->*rule.extra)(carried, copy);
        }
        // Most tools return to toolHome, noted by pickUpTool; a row can choose itemHome instead.
        sendHome(carried, rule.toItemHome ? itemHome : toolHome, rule.hides);
        if (copy != nullptr) {
            // The copy left at the resting place is shown only after a delay, while the carried
            // one is on its way back.
            copy->runAction(
                engine::Sequence::create(engine::DelayTime::create(kRestingCopyDelay), engine::Show::create()));
        }
        // The lock taken at pick-up stays on until this fires, so a tap in the meantime is ignored
        // although the step already waits for one.
        scheduleOnce(&RCF::touch_manage, kReleaseUnlock);
        step = rule.stepAfter;
        return;
    }
}

// Resolves the three forms in order: a fixed member, a numbered member of a family, or null for
// none. A number out of range also gives null.
engine::Sprite* RoomCleaningFixing::spriteOf(const SpriteRef& ref) {
    if (ref.sprite != nullptr) {
        return this->*ref.sprite;
    }
    return ref.family != nullptr ? familyMember(this->*ref.family, this->*ref.number) : nullptr;
}

engine::Sprite* RoomCleaningFixing::familyMember(const std::vector<engine::Sprite*>& family, int number) {
    // Families count from 1, so 0 is never a member. With a vector of 7 entries, 1 to 6 are valid
    // and 0 and 7 give null. The lower bound is tested first, which keeps a negative number out of
    // the unsigned cast.
    return number >= 1 && static_cast<size_t>(number) < family.size() ? family[static_cast<size_t>(number)] : nullptr;
}

void RoomCleaningFixing::bottleReleased(engine::Sprite* /*carried*/, engine::Sprite* /*copy*/) {
    bottleShadow->setVisible(false);
}

void RoomCleaningFixing::spongeReleasedFromWall(engine::Sprite* /*carried*/, engine::Sprite* /*copy*/) {
    Hand_RoomCleaningFixing_View->HideAllArrow2(6);
    bubbleParticle->setVisible(false);
}

void RoomCleaningFixing::sprayReleased(engine::Sprite* carried, engine::Sprite* /*copy*/) {
    // Ends the spray's running actions before its picture is set back, so none of them can change
    // it again afterwards.
    carried->stopAllActions();
    carried->setTexture("RCFSpray_Off.png");
    sprayAnimating = 0;
    sprayParticle->setVisible(false);
    // Puts the sponge one below the bucket's front, so that the front is drawn over it.
    sponge->setLocalZOrder(bucketFront->getLocalZOrder() - 1);
}

void RoomCleaningFixing::dirtyFruitReleased(engine::Sprite* carried, engine::Sprite* copy) {
    // Undoes the raised drawing order that an item can get while it is carried to the bin, and
    // puts both bin halves back to normal size.
    carried->setLocalZOrder(0);
    dustbinFront->setScale(1);
    dustbinBack->setScale(1);
    // Marks the resting fruit as free again, so it no longer counts as taken.
    copy->setOpacity(kFree);
}

void RoomCleaningFixing::cleanFruitReleased(engine::Sprite* carried, engine::Sprite* /*copy*/) {
    Hand_RoomCleaningFixing_View->HideArrow2(1);
    // Takes back the count of the fruit that did not arrive. The picture name is built now and
    // kept in the callback: with basketCount going from 3 to 2 it holds the picture for 2, even if
    // the count changes before the delay ends.
    basketCount -= 1;
    later(this, kRestingCopyDelay,
          [this, name = numbered("BlankRCFBasket_%d.png", basketCount)] { emptyBasket->setTexture(name); });
    carried->setOpacity(kFree);
    // Lowered last and only after releaseTool has fetched the carried sprite, so the fruit flying
    // home is still the one that was held.
    cleanFruitIndex -= 1;
}

void RoomCleaningFixing::vacuumReleased(engine::Sprite* /*carried*/, engine::Sprite* /*copy*/) {
    // Clears the arrows of all six heaps; vacuumPicked sets them again for the heaps still free.
    Hand_RoomCleaningFixing_View->HideAllArrow2(6);
}

void RoomCleaningFixing::paneReleased(engine::Sprite* /*carried*/, engine::Sprite* /*copy*/) {
    // The index is at least 1 here, because releaseTool returns early when no pane is carried.
    panePlaces[static_cast<size_t>(paneIndex)]->setVisible(false);
}

void RoomCleaningFixing::lumpReleased(engine::Sprite* /*carried*/, engine::Sprite* copy) { copy->setOpacity(kFree); }

void RoomCleaningFixing::cottonReleased(engine::Sprite* /*carried*/, engine::Sprite* /*copy*/) {
    // Gives back the piece that was let go too soon. The bowl's picture follows after the delay,
    // with its name fixed at the moment of release.
    partCount -= 1;
    later(this, kRestingCopyDelay,
          [this, name = numbered("RCFCotton_Bowl%d.png", partCount)] { cottonBowl->setTexture(name); });
}

// --- The lamp-top side track ----------------------------------------------------------------

void RoomCleaningFixing::lampTopTapped() {
    // The lamp top's opacity is its state: kTaken means it can be picked up, kInHand that it
    // follows the finger, kRefitted that it is done. Releasing it early leads from kInHand back to
    // kTaken.
    if (lampTop->getOpacity() != kTaken || !lampTop->getBoundingBox().containsPoint(touchPoint)) {
        return;
    }
    hideHand();
    play("button_touch123.mp3");
    // Noted before the first drag moves the sprite, as lampTopReleased flies it back to this
    // point.
    toolHome = lampTop->getPosition();
    lampTop->setOpacity(kInHand);
    busy = 1;
}

void RoomCleaningFixing::lampTopDragged() {
    if (lampTop->getOpacity() != kInHand) {
        return;
    }
    lampTop->setPosition(touchPoint);
    lampTop->setGlobalZOrder(2);
    const engine::Rect box = lampTop->getBoundingBox();
    bool refitted = false;
    // One test point inside the lamp top's box is enough; once one is found, the remaining points
    // are not tested.
    for (Vec2 point : kLampTopTestPoints) {
        refitted = refitted || box.containsPoint(layout::at(point));
    }
    if (!refitted) {
        return;
    }
    lampTop->setPosition(layout::at(kLampTopRefitPlace));
    praise();
    later(this, 0.5f, [this] { ToolOut(10); });
    // With this value the tap, drag and release handlers all leave the lamp top alone, so lifting
    // the finger does not send it home from its refitted place.
    lampTop->setOpacity(kRefitted);
}

bool RoomCleaningFixing::lampTopReleased() {
    if (lampTop->getOpacity() != kInHand) {
        return false;
    }
    OneWayHand(34);
    play("return_tool.mp3");
    lampTop->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)));
    // Makes the lamp top ready for another try; the lock holds that off until touch_manage runs.
    lampTop->setOpacity(kTaken);
    scheduleOnce(&RCF::touch_manage, kReleaseUnlock);
    return true;
}

// --- The lock and the end ---------------------------------------------------------------------

void RoomCleaningFixing::touch_manage(float /*seconds*/) { busy = 0; }

// Opens two ways out of the level: the next button, shown at once, and a timed change to the
// reception scene, which is created only when the timer fires.
void RoomCleaningFixing::View_End_Method(float /*seconds*/) {
    engine::Sprite* next = coin_RoomCleaningFixing_View->nextButton;
    next->setPosition(layout::at(kNextButtonPlace));
    next->setVisible(true);
    engine::ParticleSystem* end = engine::ParticleSystem::create("View_End.plist");
    end->setPosition(layout::at(kEndParticlePlace));
    end->setScale(1);
    end->setVisible(true);
    // At 5000 the particles are drawn over the coin panel at 100 and the hand at 200.
    addChild(end, 5000);
    play("particles_sound.mp3");
    play("cheer.mp3");
    play("Claping.mp3");
    // A replaced scene's actions never run, so a tap on the next button within
    // these 3 s wins over the hand-over.
    later(this, kHandOverSeconds, [] { engine::Director::getInstance()->replaceScene(Reception_View::createScene()); });
}

// --- Helpers the jobs share -----------------------------------------------------------------

bool RoomCleaningFixing::pickUpTool(engine::Sprite* touched, int inUse, engine::Sprite* tool, Touched afterwards) {
    if (!touched->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    hideHand();
    play("button_touch123.mp3");
    if (tool == nullptr) {
        tool = touched;
    } else {
        tool->setVisible(true);
        if (afterwards == Touched::Hides) {
            touched->setVisible(false);
        }
    }
    // Must be read at pick-up, since the drag blocks overwrite the tool's position with the touch
    // point. Release and the finished jobs both fly back to it.
    toolHome = tool->getPosition();
    busy = 1;
    step = inUse;
    return true;
}

// For tools that fill the bar: the loop starts paused and is heard only once resumeLoop is called,
// and the bar is brought in if it is not there yet.
bool RoomCleaningFixing::pickUpBarTool(engine::Sprite* tool, int inUse, const char* loop) {
    if (!pickUpTool(tool, inUse)) {
        return false;
    }
    startLoop(loop, true);
    applyBarRule();
    return true;
}

void RoomCleaningFixing::enterTransit(int transit) {
    // The transit value takes the step away from its blocks for a moment. 1000, for instance, has
    // no row among the drags, so vacuumed is not called again until the step changes.
    step = transit;
    for (const TransitReturn& back : kTransitReturns) {
        if (back.transit != transit) {
            continue;
        }
        // Only the value this callback was made for is turned back: a job that
        // has moved on meanwhile (two frames in one tap, the fifth and sixth
        // heap in one move) must not be undone.
        later(this, back.seconds, [this, back] {
            if (step == back.transit) {
                step = back.waiting;
            }
        });
        return;
    }
}

void RoomCleaningFixing::burst(const char* plist, engine::Vec2 at, float scale) {
    // The member holds only the latest burst; each one emits for half a second.
    particle = engine::ParticleSystem::create(plist);
    particle->setPosition(at);
    particle->setScale(scale);
    particle->setDuration(0.5f);
    addChild(particle, 10);
}

void RoomCleaningFixing::applyBarRule() {
    // The background's opacity works as a one-time switch: the first call finds kFree and brings
    // the bar, and later calls do nothing while it stays kTaken.
    if (barBack->getOpacity() == kFree) {
        barBack->setOpacity(kTaken);
        ProgressBarCome();
    }
}

void RoomCleaningFixing::addToBar(double increment) {
    // The sum is made in double and rounded to float once, so small steps lose less than they
    // would if the increment were rounded first.
    bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + increment));
}

void RoomCleaningFixing::startLoop(const char* sound, bool paused) {
    // There is one loop id. Starting another loop replaces it, and from then on stop, resume and
    // pause act on the new sound only.
    loopSoundId = audio()->playEffect(sound, true);
    if (paused) {
        // The sound is started and then held at once, so a job can let it be heard through
        // resumeLoop only while the tool is really working.
        audio()->pauseEffect(loopSoundId);
    } else {
        audio()->resumeEffect(loopSoundId);
    }
}

void RoomCleaningFixing::stopLoop() { audio()->stopEffect(loopSoundId); }

void RoomCleaningFixing::resumeLoop() { audio()->resumeEffect(loopSoundId); }

void RoomCleaningFixing::pauseLoop() { audio()->pauseEffect(loopSoundId); }

void RoomCleaningFixing::hideHand() { Hand_RoomCleaningFixing_View->HideHand(); }

void RoomCleaningFixing::praise() { Hand_RoomCleaningFixing_View->Appriciation(); }

void RoomCleaningFixing::sendHome(engine::Sprite* sprite, engine::Vec2 home, bool hides) {
    engine::FiniteTimeAction* flight = engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, home));
    // Hiding is chained behind the flight, so the tool vanishes on arrival. Without hides it stays
    // in view at its home, as the wiper does.
    if (hides) {
        sprite->runAction(engine::Sequence::create(flight, engine::Hide::create()));
    } else {
        sprite->runAction(flight);
    }
}

void RoomCleaningFixing::openPopup(engine::Node* popup) {
    // Moves and grows together, from wherever the pop-up stands to the origin at full sprite
    // scale.
    popup->runAction(engine::Spawn::create(
        engine::EaseBackIn::create(engine::MoveTo::create(kPopupSeconds, design::point(0, 0))),
        engine::EaseBackIn::create(engine::ScaleTo::create(kPopupSeconds, design::spriteScale()))));
}

void RoomCleaningFixing::closePopup(engine::Node* popup) {
    // Shrinks the pop-up to nothing but leaves it in the tree, so its children stay reachable and
    // openPopup can grow it again.
    popup->runAction(
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kPopupSeconds, design::point(0, 0))),
                              engine::EaseBackOut::create(engine::ScaleTo::create(kPopupSeconds, 0))));
}

void RoomCleaningFixing::dustbinShake() {
    // Front and back are separate sprites, so each gets its own sequence built from the same
    // steps; starting both here keeps the halves together.
    for (engine::Sprite* part : {dustbinFront, dustbinBack}) {
        std::vector<engine::FiniteTimeAction*> steps;
        for (const ShakeStep& shake : kDustbinShake) {
            steps.push_back(engine::Spawn::create(engine::ScaleTo::create(kShakeStepSeconds, 1, shake.scaleY),
                                                  engine::RotateTo::create(kShakeStepSeconds, shake.rotation)));
        }
        part->runAction(engine::Sequence::create(steps));
    }
}

// Tests an item that the caller has already moved to the finger. It returns false for each move
// that does not touch the bin, and on a hit it takes over the item's position, order and actions.
bool RoomCleaningFixing::binDrop(engine::Sprite* item, bool raiseWhileCarried) {
    if (raiseWhileCarried) {
        item->setLocalZOrder(dustbinFront->getLocalZOrder() + 1);
    }
    if (!item->getBoundingBox().intersectsRect(dustbinFront->getBoundingBox())) {
        return false;
    }
    const Vec2 drop = layout::at(kBinDropPoint);
    // Puts the item behind the bin's front so it seems to fall inside. With the front at 5, a
    // raised item is carried at 6 and drops at 4.
    item->setLocalZOrder(dustbinFront->getLocalZOrder() - 1);
    item->setPosition(drop);
    play("item_dust.mp3");
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::JumpTo::create(kDropSeconds, drop, kDropJumpHeight, 1), engine::RotateBy::create(kDropSeconds, 360),
            engine::MoveTo::create(kDropSeconds, layout::at(kBinSinkPoint)), engine::ScaleTo::create(kDropSeconds, 0)),
        engine::Hide::create()));
    // The actions have not moved the item yet, so the burst appears at the drop point set above.
    burst("clean.plist", item->getPosition(), 1);
    return true;
}

// True as soon as one of the bucket's test points lies inside the tool's box. Points are used, not
// the bucket's own box, so a tool that merely brushes its edge does not count. It changes nothing
// and can be asked on each move.
bool RoomCleaningFixing::overBucket(const engine::Sprite* tool) const {
    const engine::Rect box = tool->getBoundingBox();
    for (Vec2 point : kBucketTestPoints) {
        if (box.containsPoint(layout::at(point))) {
            return true;
        }
    }
    return false;
}
