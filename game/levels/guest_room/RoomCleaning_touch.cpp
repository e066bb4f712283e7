// The guest room's three touch handlers. The touch-began handler runs a fixed
// series of blocks, each guarded by the marker of its own phase, so only the
// running phase's block acts; a move works the tool in the hand (by the tool
// table) and then carries the picked object and runs its drop test; a let-go
// short of the target sends the tool or object home by its release rule (the
// tool's companion in kToolPicks, the LooseKind rows for loose objects). The
// helpers the tools and the objects share are at the end.
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/GuestRoomMoves.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

// The touch-began blocks, in the order they are tried. A row with a marker
// runs only while that node has the tag; the others test their own markers.
const RoomCleaning::BeganBlock RoomCleaning::kBeganBlocks[] = {
    {nullptr, 0, &RC::flowerTapped},
    {nullptr, 0, &RC::toolPicked},
    {&RC::dustbin, kDropRuns, &RC::garbagePicked},
    {&RC::drawerPanel, 1, &RC::drawerObjectPicked},
    {&RC::drawerPanel, 2, &RC::drawerCoverTapped},
    {&RC::drawerPanel, 3, &RC::zoomObjectPicked},
    {&RC::curtainWindow, 1, &RC::curtainWindowTapped},
    {&RC::curtainWindow, 2, &RC::brokenPieceTapped},
    {&RC::curtainWindow, 4, &RC::curtainRodTapped},
    {&RC::curtainWindow, 5, &RC::curtainDesignTapped},
    {&RC::basket, kDropRuns, &RC::clothPicked},
    {nullptr, 0, &RC::blanketTapped},
    {&RC::fridgeDust, 1, &RC::fridgeTapped},
    {&RC::fridgeDoorOpen, 1, &RC::fridgeDoorTapped},
    {nullptr, 0, &RC::paintingTapped},
    {nullptr, 0, &RC::pillowTapped},
    {nullptr, 0, &RC::secondPillowPicked},
};

// What a move does with tool i in the hand.
const RoomCleaning::ToolWork RoomCleaning::kToolWork[kToolCount + 1] = {
    {nullptr},        {&RC::rubWork},   {&RC::sprayWork},       {&RC::rubWork}, {&RC::rubWork},
    {&RC::sprayWork}, {&RC::rubWork},   {&RC::rubWork},         {&RC::rubWork}, {&RC::drillWork},
    {&RC::hookWork},  {&RC::screwWork}, {&RC::screwdriverWork}, {&RC::rubWork}, {&RC::rubWork},
    {&RC::placeWork}, {&RC::placeWork}, {&RC::freshenerWork},
};

bool RoomCleaning::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (touchLock != 0) {
        return true;
    }
    for (const BeganBlock& row : kBeganBlocks) {
        if (row.marker != nullptr && (this->*row.marker)->getTag() != row.tag) {
            continue;
        }
        if ((this->*row.block)()) {
            break;
        }
    }
    dragFinger.began(touch, touchLock == 1);
    return true;
}

void RoomCleaning::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!dragFinger.follows(touch, touchLock == 1, this, touchPoint)) {
        return;
    }
    if (currentTool >= 1) {
        for (int i = 1; i <= kToolCount; ++i) {
            if (toolSlot[static_cast<size_t>(i)]->getTag() == kInHand) {
                // Read into a local first: in the one-expression form GCC's
                // bounds check reads a wrong index after the call.
                const auto work = kToolWork[i].work;
                (this->*work)(i);
            }
        }
    }
    for (const LooseKind* kind : kLooseKinds) {
        if (engine::Sprite* piece = carried(*kind)) {
            piece->setPosition({touchPoint.x, touchPoint.y + kind->rideAbove});
            piece->setLocalZOrder(kCarriedZ);
            (this->*kind->dropTest)();
        }
    }
    zoomObjectCarried();
    secondPillowCarried();
}

void RoomCleaning::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (!dragFinger.follows(touch, touchLock == 1, this, touchPoint)) {
        return;
    }
    // The step this touch started is over: a later touch with the same id,
    // begun while the room was locked, carries and drops nothing.
    dragFinger.letGo();
    releaseTool();
    for (const LooseKind* kind : kLooseKinds) {
        releaseLoose(*kind);
    }
    releaseZoomObject();
    releaseSecondPillow();
}

// --- Tools: the let-go ----------------------------------------------------------------------

void RoomCleaning::releaseTool() {
    if (currentTool < 1 || currentTool > kToolCount) {
        return;
    }
    // This ends a running rub-sound guard, and with it a between-uses callback
    // of the drill, the screws or the screwdriver that has not fired yet.
    roomBg->stopAllActions();
    engine::Sprite* slot = toolSlot[static_cast<size_t>(currentTool)];
    if (slot->getTag() != kInHand) {
        return;
    }
    sound::audio()->stopEffect(rubSoundId);
    sound::play("return_tool.mp3");
    slot->setTag(kInRoom);
    // The dust cleaner's frame animation ends with the let-go: each re-pick
    // starts its own, and two running at once make the picture flicker.
    heldTool->stopActionByTag(kToolFramesTag);
    heldTool->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::MoveTo::create(kReturnSeconds, toolHome)), engine::Hide::create()));
    toolThumb[static_cast<size_t>(currentTool)]->runAction(
        engine::Sequence::create(engine::DelayTime::create(kReturnSeconds), engine::Show::create(),
                                 engine::CallFunc::create([this] { ArrowHand(1); })));
    for (int k = 1; k <= 10; ++k) {
        Hand_Vilmo_Kes_View->HideArrow2(k);
    }
    parkCompanion(currentTool);
    scheduleOnce(&RoomCleaning::touchmanage, kReturnSeconds);
}

void RoomCleaning::parkCompanion(int tool) {
    switch (kToolPicks[tool].companion) {
        case Companion::None:
            break;
        case Companion::Bubbles:
            bubbleParticle->setPosition(layout::at(kCompanionParked));
            break;
        case Companion::Dust:
            dustParticle->stopSystem();
            dustParticle->setPosition(layout::at(kCompanionParked));
            break;
        case Companion::Water:
            waterParticle->stopSystem();
            waterParticle->setPosition(layout::at(kCompanionParked));
            break;
        case Companion::Mist:
            sprayMist->setPosition(layout::at(kCompanionParked));
            break;
    }
}

// --- Loose objects: pick, carry and let go --------------------------------------------------

bool RoomCleaning::garbagePicked() { return loosePicked(kGarbage); }

bool RoomCleaning::drawerObjectPicked() { return loosePicked(kDrawerThing); }

bool RoomCleaning::clothPicked() { return loosePicked(kClothing); }

bool RoomCleaning::loosePicked(const LooseKind& kind) {
    const std::vector<engine::Sprite*>& family = this->*kind.family;
    for (size_t i = 1; i < family.size(); ++i) {
        engine::Sprite* piece = family[i];
        if (piece->getTag() != kInRoom || !piece->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        sound::play("button_touch.mp3");
        pieceNo = static_cast<int>(i);
        touchLock = 1;
        piece->setTag(kInHand);
        if (kind.liftsAtPick) {
            piece->stopAllActions();
            piece->setScale(1);
            piece->setLocalZOrder(kCarriedZ);
        }
        toolHome = piece->getPosition();
        hideHand();
        if (kind.liftsAtPick) {
            ArrowHand(kind.carryArrow);
        }
        if (kind.remindsAgain) {
            unschedule(&RoomCleaning::DustbinParticle);
        }
        break;
    }
    return false;
}

engine::Sprite* RoomCleaning::carried(const LooseKind& kind) {
    if ((this->*kind.marker)->getTag() != kDropRuns) {
        return nullptr;
    }
    // `pieceNo` keeps the last number of an earlier step (garbage runs to 10,
    // the clothes are four): a number past this family is nothing in the hand.
    engine::Sprite* piece = member(this->*kind.family, pieceNo);
    return piece != nullptr && piece->getTag() == kInHand ? piece : nullptr;
}

void RoomCleaning::releaseLoose(const LooseKind& kind) {
    engine::Sprite* piece = carried(kind);
    if (piece == nullptr) {
        return;
    }
    sound::play("return_tool.mp3");
    if (kind.hidesArrow) {
        Hand_Vilmo_Kes_View->HideArrow2(1);
    }
    piece->setTag(kInRoom);
    piece->runAction(engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, toolHome),
                                              engine::CallFunc::create([this, piece, &kind] {
                                                  piece->setLocalZOrder(kind.zAtHome);
                                                  OneWayHand(kind.hintAfterReturn);
                                              })));
    scheduleOnce(&RoomCleaning::touchmanage, kReturnSeconds);
    if (kind.remindsAgain) {
        scheduleOnce(&RoomCleaning::DustbinParticle, kDustbinReminder);
    }
}

// --- Shared helpers --------------------------------------------------------------------------

void RoomCleaning::burst(engine::Vec2 at, float scale, float delay, const char* plist) {
    Hand_Vilmo_Kes_View->Particle(at, scale, delay, plist);
}

void RoomCleaning::pointArrow(engine::Vec2 at, float delay, float scale, int number) {
    if (engine::Sprite* arrow = Hand_Vilmo_Kes_View->arrow(number)) {
        arrow->setFlippedY(true);
    }
    Hand_Vilmo_Kes_View->Arrow2Indi(at, delay, scale, kForever, number);
}

bool RoomCleaning::touchesArrow(const engine::Rect& box, int number) const {
    const engine::Sprite* arrow = Hand_Vilmo_Kes_View->arrow(number);
    return arrow != nullptr && box.intersectsRect(arrow->getBoundingBox());
}

void RoomCleaning::landOn(engine::Sprite* thing, engine::Vec2 to) {
    squashOnLanding(thing);
    thing->runAction(engine::Spawn::create(engine::JumpTo::create(kLandSeconds, to, kJumpHeight, 1),
                                           engine::RotateBy::create(kLandSeconds, kLandTurn)));
}

void RoomCleaning::tapFirst(const std::vector<engine::Sprite*>& family, int tag, int opacity, size_t upTo) {
    for (size_t i = 1; i < family.size() && i <= upTo; ++i) {
        if ((tag < 0 || family[i]->getTag() == tag) && (opacity < 0 || family[i]->getOpacity() == opacity)) {
            Hand_Vilmo_Kes_View->TapEffect(family[i]->getPosition(), 0, 1, kForever, 0);
            return;
        }
    }
}
