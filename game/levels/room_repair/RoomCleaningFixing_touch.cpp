// Room repair's frame: the three touch handlers and how they hand each touch to
// the block of the current step, the early-release rule, the lamp-top side
// track that runs on opacity markers beside the step, the lock, the helpers
// the jobs share, and the end of the level.
#include <cstdio>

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

// What a tool let go at its in-use value does.
// clang-format off
const RoomCleaningFixing::ReleaseRule RoomCleaningFixing::kReleaseRules[22] = {
    {1,  false, 1,  false, &RCF::bottleTool,        true,  &RCF::fallenBottleCopy,  false, &RCF::bottleReleased,         0},
    {3,  true,  2,  false, &RCF::wiperTool,         false, nullptr,                 false, nullptr,                      2},
    {6,  false, 4,  false, &RCF::detergentTool,     false, nullptr,                 false, nullptr,                      5},
    {8,  false, 5,  false, &RCF::spongeTool,        false, nullptr,                 false, nullptr,                      7},
    {10, true,  6,  true,  &RCF::spongeTool,        false, nullptr,                 false, &RCF::spongeReleasedFromWall, 9},
    {12, true,  7,  false, &RCF::sprayTool,         false, nullptr,                 false, &RCF::sprayReleased,          11},
    {14, true,  8,  true,  &RCF::napkinTool,        false, nullptr,                 false, nullptr,                      13},
    {21, false, 10, true,  &RCF::carriedDirtyFruit, true,  &RCF::dirtyFruitCopy,    true,  &RCF::dirtyFruitReleased,     20},
    {24, false, 11, true,  &RCF::carriedCleanFruit, true,  nullptr,                 false, &RCF::cleanFruitReleased,     23},
    {30, false, 14, false, &RCF::needleTool,        true,  nullptr,                 false, nullptr,                      29},
    {34, true,  16, true,  &RCF::vacuumTool,        true,  &RCF::vacuumThumbCopy,   false, &RCF::vacuumReleased,         33},
    {37, false, 18, true,  &RCF::carriedPane,       true,  &RCF::paneThumbCopy,     false, &RCF::paneReleased,           36},
    {42, false, 21, false, &RCF::roomGlassTool,     true,  &RCF::popupGlassCopy,    false, nullptr,                      41},
    {44, false, 21, false, &RCF::roomBulbTool,      true,  &RCF::popupBulbCopy,     false, nullptr,                      43},
    {46, false, 22, false, &RCF::roomLampTool,      true,  &RCF::lampThumbCopy,     false, nullptr,                      45},
    {50, false, 25, true,  &RCF::carriedLump,       true,  &RCF::lumpCopy,          false, &RCF::lumpReleased,           49},
    {53, false, 26, false, &RCF::roomPillowTool,    true,  &RCF::popupPillowCopy,   false, nullptr,                      52},
    {55, false, 27, false, &RCF::materialTool,      true,  &RCF::materialThumbCopy, false, nullptr,                      54},
    {58, true,  29, false, &RCF::scissorsTool,      true,  &RCF::scissorsThumbCopy, false, nullptr,                      57},
    {60, false, 30, false, &RCF::needleTool,        true,  nullptr,                 false, nullptr,                      59},
    {62, false, 31, false, &RCF::cottonTool,        true,  nullptr,                 false, &RCF::cottonReleased,         61},
    {65, false, 0,  false, &RCF::needleTool,        true,  nullptr,                 false, nullptr,                      64},
};
// clang-format on

// --- Touch handlers -------------------------------------------------------------------------

bool RoomCleaningFixing::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (busy != 0) {
        return true;
    }
    runBeganBlock(step);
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
        if (!(this->*row.block)()) {
            return false;
        }
        if (row.triesNextBlock) {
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
    for (const ReleaseRule& rule : kReleaseRules) {
        if (rule.inUse != step) {
            continue;
        }
        // The carried item is read before the extra work changes the numbers
        // that choose it; a number of 0 means nothing is carried.
        engine::Sprite* carried = (this->*rule.carried)();
        if (carried == nullptr) {
            return;
        }
        engine::Sprite* copy = rule.restingCopy != nullptr ? (this->*rule.restingCopy)() : nullptr;
        if (rule.stopsLoop) {
            stopLoop();
        }
        if (rule.hint != 0 && (!rule.hintOnlyWhileNoPart || partCount == 0)) {
            OneWayHand(rule.hint);
        }
        play("return_tool.mp3");
        // Extra work before the flight home: the spray's stop of its own actions
        // must not cancel that flight.
        if (rule.extra != nullptr) {
            (this->*rule.extra)();
        }
        sendHome(carried, rule.toItemHome ? itemHome : toolHome, rule.hides);
        if (copy != nullptr) {
            copy->runAction(
                engine::Sequence::create(engine::DelayTime::create(kRestingCopyDelay), engine::Show::create()));
        }
        scheduleOnce(&RCF::touch_manage, kReleaseUnlock);
        step = rule.stepAfter;
        return;
    }
}

engine::Sprite* RoomCleaningFixing::carriedDirtyFruit() {
    return dirtyFruitIndex >= 1 && dirtyFruitIndex <= 5 ? carriedDirtyFruits[static_cast<size_t>(dirtyFruitIndex)]
                                                        : nullptr;
}
engine::Sprite* RoomCleaningFixing::dirtyFruitCopy() {
    return dirtyFruitIndex >= 1 && dirtyFruitIndex <= 5 ? dirtyFruits[static_cast<size_t>(dirtyFruitIndex)] : nullptr;
}
engine::Sprite* RoomCleaningFixing::carriedCleanFruit() {
    return cleanFruitIndex >= 1 && cleanFruitIndex <= 5 ? carriedCleanFruits[static_cast<size_t>(cleanFruitIndex)]
                                                        : nullptr;
}
engine::Sprite* RoomCleaningFixing::carriedPane() {
    return paneIndex >= 1 && paneIndex <= 4 ? panes[static_cast<size_t>(paneIndex)] : nullptr;
}
engine::Sprite* RoomCleaningFixing::paneThumbCopy() {
    return paneIndex >= 1 && paneIndex <= 4 ? paneThumbs[static_cast<size_t>(paneIndex)] : nullptr;
}
engine::Sprite* RoomCleaningFixing::carriedLump() {
    return lumpIndex >= 1 && lumpIndex <= 3 ? roomLumps[static_cast<size_t>(lumpIndex)] : nullptr;
}
engine::Sprite* RoomCleaningFixing::lumpCopy() {
    return lumpIndex >= 1 && lumpIndex <= 3 ? lumps[static_cast<size_t>(lumpIndex)] : nullptr;
}

void RoomCleaningFixing::bottleReleased() { bottleShadow->setVisible(false); }

void RoomCleaningFixing::spongeReleasedFromWall() {
    Hand_RoomCleaningFixing_View->HideAllArrow2(6);
    bubbleParticle->setVisible(false);
}

void RoomCleaningFixing::sprayReleased() {
    spray->stopAllActions();
    spray->setTexture("RCFSpray_Off.png");
    sprayAnimating = 0;
    sprayParticle->setVisible(false);
    sponge->setLocalZOrder(bucketFront->getLocalZOrder() - 1);
}

void RoomCleaningFixing::dirtyFruitReleased() {
    carriedDirtyFruit()->setLocalZOrder(0);
    dustbinFront->setScale(1);
    dustbinBack->setScale(1);
    dirtyFruitCopy()->setOpacity(kFree);
}

void RoomCleaningFixing::cleanFruitReleased() {
    Hand_RoomCleaningFixing_View->HideArrow2(1);
    basketCount -= 1;
    later(this, kRestingCopyDelay,
          [this, name = numbered("BlankRCFBasket_%d.png", basketCount)] { emptyBasket->setTexture(name); });
    carriedCleanFruit()->setOpacity(kFree);
    cleanFruitIndex -= 1;
}

void RoomCleaningFixing::vacuumReleased() { Hand_RoomCleaningFixing_View->HideAllArrow2(6); }

void RoomCleaningFixing::paneReleased() { panePlaces[static_cast<size_t>(paneIndex)]->setVisible(false); }

void RoomCleaningFixing::lumpReleased() { lumpCopy()->setOpacity(kFree); }

void RoomCleaningFixing::cottonReleased() {
    partCount -= 1;
    later(this, kRestingCopyDelay,
          [this, name = numbered("RCFCotton_Bowl%d.png", partCount)] { cottonBowl->setTexture(name); });
}

// --- The lamp-top side track ----------------------------------------------------------------

void RoomCleaningFixing::lampTopTapped() {
    if (lampTop->getOpacity() != kTaken || !lampTop->getBoundingBox().containsPoint(touchPoint)) {
        return;
    }
    hideHand();
    play("button_touch123.mp3");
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
    for (Vec2 point : kLampTopTestPoints) {
        refitted = refitted || box.containsPoint(design::point(point.x, point.y));
    }
    if (!refitted) {
        return;
    }
    lampTop->setPosition(design::point(kLampTopRefitPlace.x, kLampTopRefitPlace.y));
    praise();
    later(this, 0.5f, [this] { ToolOut(10); });
    lampTop->setOpacity(kRefitted);
}

bool RoomCleaningFixing::lampTopReleased() {
    if (lampTop->getOpacity() != kInHand) {
        return false;
    }
    OneWayHand(34);
    play("return_tool.mp3");
    lampTop->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)));
    lampTop->setOpacity(kTaken);
    scheduleOnce(&RCF::touch_manage, kReleaseUnlock);
    return true;
}

// --- The lock and the end ---------------------------------------------------------------------

void RoomCleaningFixing::touch_manage(float /*seconds*/) { busy = 0; }

void RoomCleaningFixing::View_End_Method(float /*seconds*/) {
    engine::Sprite* next = coin_RoomCleaningFixing_View->nextButton;
    next->setPosition(design::point(kNextButtonPlace.x, kNextButtonPlace.y));
    next->setVisible(true);
    engine::ParticleSystem* end = engine::ParticleSystem::create("View_End.plist");
    end->setPosition(design::point(kEndParticlePlace.x, kEndParticlePlace.y));
    end->setScale(1);
    end->setVisible(true);
    addChild(end, 5000);
    play("particles_sound.mp3");
    play("cheer.mp3");
    play("Claping.mp3");
    // A replaced scene's actions never run, so a tap on the next button within
    // these 3 s wins over the hand-over.
    later(this, kHandOverSeconds, [] { engine::Director::getInstance()->replaceScene(Reception_View::createScene()); });
}

// --- Helpers the jobs share -----------------------------------------------------------------

void RoomCleaningFixing::enterTransit(int transit) {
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
    particle = engine::ParticleSystem::create(plist);
    particle->setPosition(at);
    particle->setScale(scale);
    particle->setDuration(0.5f);
    addChild(particle, 10);
}

void RoomCleaningFixing::applyBarRule() {
    if (barBack->getOpacity() == kFree) {
        barBack->setOpacity(kTaken);
        ProgressBarCome();
    }
}

void RoomCleaningFixing::addToBar(double increment) {
    bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + increment));
}

void RoomCleaningFixing::startLoop(const char* sound, bool paused) {
    loopSoundId = audio()->playEffect(sound, true);
    if (paused) {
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
    if (hides) {
        sprite->runAction(engine::Sequence::create(flight, engine::Hide::create()));
    } else {
        sprite->runAction(flight);
    }
}

void RoomCleaningFixing::openPopup(engine::Node* popup) {
    popup->runAction(engine::Spawn::create(
        engine::EaseBackIn::create(engine::MoveTo::create(kPopupSeconds, design::point(0, 0))),
        engine::EaseBackIn::create(engine::ScaleTo::create(kPopupSeconds, design::spriteScale()))));
}

void RoomCleaningFixing::closePopup(engine::Node* popup) {
    popup->runAction(
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kPopupSeconds, design::point(0, 0))),
                              engine::EaseBackOut::create(engine::ScaleTo::create(kPopupSeconds, 0))));
}

void RoomCleaningFixing::dustbinShake() {
    for (engine::Sprite* part : {dustbinFront, dustbinBack}) {
        std::vector<engine::FiniteTimeAction*> steps;
        for (const ShakeStep& shake : kDustbinShake) {
            steps.push_back(engine::Spawn::create(engine::ScaleTo::create(kShakeStepSeconds, 1, shake.scaleY),
                                                  engine::RotateTo::create(kShakeStepSeconds, shake.rotation)));
        }
        part->runAction(engine::Sequence::create(steps));
    }
}

bool RoomCleaningFixing::binDrop(engine::Sprite* item, bool raiseWhileCarried) {
    if (raiseWhileCarried) {
        item->setLocalZOrder(dustbinFront->getLocalZOrder() + 1);
    }
    if (!item->getBoundingBox().intersectsRect(dustbinFront->getBoundingBox())) {
        return false;
    }
    const Vec2 drop = design::point(kBinDropPoint.x, kBinDropPoint.y);
    item->setLocalZOrder(dustbinFront->getLocalZOrder() - 1);
    item->setPosition(drop);
    play("item_dust.mp3");
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(kDropSeconds, drop, kDropJumpHeight, 1),
                              engine::RotateBy::create(kDropSeconds, 360),
                              engine::MoveTo::create(kDropSeconds, design::point(kBinSinkPoint.x, kBinSinkPoint.y)),
                              engine::ScaleTo::create(kDropSeconds, 0)),
        engine::Hide::create()));
    burst("clean.plist", item->getPosition(), 1);
    return true;
}

bool RoomCleaningFixing::overBucket(const engine::Sprite* tool) const {
    const engine::Rect box = tool->getBoundingBox();
    for (Vec2 point : kBucketTestPoints) {
        if (box.containsPoint(design::point(point.x, point.y))) {
            return true;
        }
    }
    return false;
}
