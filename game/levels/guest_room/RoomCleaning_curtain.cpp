// The guest room's curtain: the close-up opens from the broken curtain, the
// two torn pieces are thrown away (the second only after the first), the
// drill, the hook, the screws and the screwdriver go to the points their
// arrows mark (the arrows' boxes are the targets), the rod is straightened,
// a design is chosen, and done closes the close-up and brings the basket.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

namespace {
using layout::later;

constexpr float kZoomSeconds = 0.5f;
constexpr float kDesignsShowAfter = 0.5f;
constexpr float kDesignGrowSeconds = 0.1f;
constexpr float kCurtainOpenAfter = 0.7f;
constexpr float kPieceFlightSeconds = 1.0f;
constexpr float kPieceOpenAfter = 1.0f;
// Longer than the 1.0 s flight of a torn piece, so the second piece has left before the tools come
// in.
constexpr float kGroup3After = 1.2f;
constexpr float kRodSeconds = 0.2f;
constexpr float kRodTopY = 718;
constexpr float kDesignSlideAfter = 0.5f;
constexpr float kDesignSlideSeconds = 0.2f;
constexpr float kPreviewSeconds = 0.7f;
constexpr float kBasketComesAfter = 1.0f;
constexpr float kBasketSlideSeconds = 0.2f;
// The basket starts at 1.0 s and slides for 0.2 s, so touchmanage runs at 1.2 s, as it arrives.
constexpr float kOpenAfterDone = 1.2f;

// Builds the way back of a tool: wait at its rest, move home, then hide. Hide comes last so that
// the tool stays in sight on its way. `home` is copied, so a later change of `toolHome` does not
// bend a return already running.
engine::FiniteTimeAction* homeAndHide(float after, engine::Vec2 home) {
    return engine::Sequence::create(engine::DelayTime::create(after),
                                    engine::EaseBackIn::create(engine::MoveTo::create(kToolBackSeconds, home)),
                                    engine::Hide::create());
}
}  // namespace

// --- Touch-began blocks -----------------------------------------------------------------------

bool RoomCleaning::curtainWindowTapped() {
    // The tag of curtainWindow carries the step of the whole curtain job: 2 here, 3 when both
    // pieces are gone, 5 for the straight rod and 10 after done.
    if (!curtainWindow->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    sound::play("popup_open.mp3");
    touchLock = 1;
    curtainWindow->setTag(2);
    hideHand();
    curtainZoom->runAction(engine::ScaleTo::create(kZoomSeconds, 1));
    // Copies the thumbnails without the null at index 0 and adds their panel, so that all of them
    // go through the same hide, wait and show.
    std::vector<engine::Sprite*> designs(designThumb.begin() + 1, designThumb.end());
    designs.push_back(designPanel);
    for (engine::Sprite* design : designs) {
        design->runAction(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(kDesignsShowAfter),
                                                   engine::Show::create(),
                                                   engine::ScaleTo::create(kDesignGrowSeconds, 1)));
    }
    OneWayHand(5);
    scheduleOnce(&RoomCleaning::touchmanage, kCurtainOpenAfter);
    return true;
}

// Throws a torn piece off to the left. A piece can be taken while its opacity is kReady, and
// kFinished then keeps it from being counted again during its flight.
bool RoomCleaning::brokenPieceTapped() {
    for (size_t i = 1; i < brokenPiece.size(); ++i) {
        engine::Sprite* piece = brokenPiece[i];
        if (piece->getOpacity() != kReady || !piece->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        sound::play("curtain_effect_sound 2.mp3");
        touchLock = 1;
        ++doneCount;
        hideHand();
        // The second piece comes away only once the first is gone.
        if (i == 1) {
            brokenPiece[2]->setOpacity(kReady);
        }
        piece->setOpacity(kFinished);
        // The target lies left of the screen edge and 20 lower than the piece: one at height 500
        // ends at 480. The praise waits for the end of the flight.
        piece->runAction(engine::Sequence::create(
            engine::MoveTo::create(kPieceFlightSeconds, {-kParkOffset, piece->getPosition().y - 20}),
            engine::CallFunc::create([] { Hand_Vilmo_Kes_View->Appriciation(); })));
        // After piece 1 the next hint shows and touchmanage runs once the flight is over. After
        // piece 2 no touchmanage is scheduled here, because the incoming group takes over the
        // lock. The count goes back to 0 since drillWork counts its holes from there.
        if (doneCount == 1) {
            OneWayHand(6);
            scheduleOnce(&RoomCleaning::touchmanage, kPieceOpenAfter);
        } else {
            // The third group comes in; its last slot opens the lock.
            curtainWindow->setTag(3);
            doneCount = 0;
            toolCounter = kGroups[2].counter;
            schedule(&RoomCleaning::ToolCome, kPanelRepeatSeconds, 3, kGroup3After);
        }
    }
    return false;
}

bool RoomCleaning::curtainRodTapped() {
    if (!curtainRod->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    sound::play("button_touch.mp3");
    touchLock = 1;
    currentTool = 0;
    curtainWindow->setTag(5);
    hideHand();
    // The move and the turn are two actions running side by side on the rod, both 0.2 s long. Its
    // depth changes only when the turn has ended.
    curtainRod->runAction(engine::MoveTo::create(kRodSeconds, {curtainRod->getPosition().x, kRodTopY}));
    curtainRod->runAction(engine::Sequence::create(
        engine::RotateTo::create(kRodSeconds, 0), engine::CallFunc::create([this] { curtainRod->setLocalZOrder(1); })));
    // Makes a new action on each call, because one action object cannot run on several nodes at
    // once.
    auto slideIn = [] {
        return engine::EaseBackIn::create(engine::MoveBy::create(kDesignSlideSeconds, {-kParkOffset, 0}));
    };
    // The panel and the thumbnails start together at 0.5 s and slide for 0.2 s, so they stand
    // still at 0.7 s, when touchmanage runs. The sound hangs on the panel alone and so plays once.
    designPanel->runAction(engine::Sequence::create(engine::DelayTime::create(kDesignSlideAfter),
                                                    engine::CallFunc::create([] { sound::play("Panel Entry.mp3"); }),
                                                    slideIn()));
    for (size_t i = 1; i < designThumb.size(); ++i) {
        designThumb[i]->runAction(engine::Sequence::create(engine::DelayTime::create(kDesignSlideAfter), slideIn()));
    }
    scheduleOnce(&RoomCleaning::touchmanage, kCurtainOpenAfter);
    return false;
}

// Handles both a choice and the done button. Choosing leaves curtainWindow's tag as it is, so the
// player can try one design after another until done moves the step on. The button is tested only
// when no thumbnail was hit.
bool RoomCleaning::curtainDesignTapped() {
    for (size_t i = 1; i < designThumb.size(); ++i) {
        engine::Sprite* thumb = designThumb[i];
        if (!thumb->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        sound::play("button_touch.mp3");
        touchLock = 1;
        // Must be set before CurtainTextureChange runs. It also names the preview picture:
        // thumbnail 3 gives KZMU_Curtain_3.png.
        curtainDesign = static_cast<int>(i);
        thumb->runAction(
            engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.9f), engine::ScaleTo::create(0.2f, 1)));
        designPreview->setTexture(layout::numbered("KZMU_Curtain_%d.png", curtainDesign));
        designPreview->setPosition(touchPoint);
        designPreview->setScale(0);
        // The preview grows from nothing at the finger while it flies to the curtain, then hides.
        // The burst, CurtainTextureChange and touchmanage all wait the same 0.7 s, so the change
        // happens as the preview arrives.
        designPreview->runAction(engine::Sequence::create(
            engine::Show::create(),
            engine::Spawn::create(engine::MoveTo::create(kPreviewSeconds, zoomCurtain->getPosition()),
                                  engine::ScaleTo::create(kPreviewSeconds, 1)),
            engine::Hide::create()));
        burst(zoomCurtain->getPosition(), 1, kPreviewSeconds);
        scheduleOnce(&RoomCleaning::CurtainTextureChange, kPreviewSeconds);
        scheduleOnce(&RoomCleaning::touchmanage, kPreviewSeconds);
        return true;
    }
    // The visibility test is needed because a hidden button still has a bounding box that could
    // contain the finger.
    if (!doneButton->isVisible() || !doneButton->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    sound::play("popup_close.mp3");
    touchLock = 1;
    curtainWindow->setTag(10);
    doneButton->setVisible(false);
    curtainZoom->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kZoomSeconds, 0)));
    burst(roomCurtain->getPosition(), 1, kPreviewSeconds);
    auto slideIn = [] { return slide::by(-kParkOffset, kBasketSlideSeconds); };
    basket->runAction(engine::Sequence::create(engine::DelayTime::create(kBasketComesAfter),
                                               engine::CallFunc::create([] { sound::play("Entry_SFX.mp3"); }),
                                               slideIn()));
    // The basket's back and front are separate pictures and must use the same wait and slide to
    // stay together. The hint and the tag kDropRuns are set at the end of the slide, so dropping
    // begins with the basket in place.
    basketFront->runAction(engine::Sequence::create(engine::DelayTime::create(kBasketComesAfter), slideIn(),
                                                    engine::CallFunc::create([this] {
                                                        OneWayHand(8);
                                                        basket->setTag(kDropRuns);
                                                    })));
    scheduleOnce(&RoomCleaning::touchmanage, kOpenAfterDone);
    return false;
}

// --- The curtain tools at work ---------------------------------------------------------------

void RoomCleaning::drillWork(int i) {
    const auto n = static_cast<size_t>(i);
    heldTool->setPosition({touchPoint.x, touchPoint.y + 100});
    heldTool->setLocalZOrder(7);
    // The hot spot is the working point, apart from the drill's own position. With the finger at
    // (400, 300) the drill sits at (400, 400) and the hot spot at (360, 425), and that spot is
    // what has to meet the arrow.
    hotSpot->setPosition({touchPoint.x - 40, touchPoint.y + 125});
    for (int k = 1; k <= 2; ++k) {
        engine::Sprite* hole = drillHole[static_cast<size_t>(k)];
        if (!touchesArrow(hotSpot->getBoundingBox(), k) || hole->getRotation() != 0) {
            continue;
        }
        sound::play("drill 2.mp3");
        ++doneCount;
        Hand_Vilmo_Kes_View->HideArrow2(k);
        toolSlot[n]->setTag(kToolDone);
        hole->setRotation(1);
        hole->runAction(engine::FadeIn::create(kDrillSeconds));
        // Hole 2 opens to the drill once hole 1 is drilled.
        if (k == 1) {
            drillHole[2]->setRotation(0);
        }
        // The drill snaps to a fixed rest for this hole, stays while the hole fades in over the
        // same kDrillSeconds, then goes home.
        heldTool->setPosition(layout::at(kDrillRests[k]));
        heldTool->runAction(homeAndHide(kDrillSeconds, toolHome));
        // The count is read when the callback runs. After hole 1 it is 1, so nothing is done here
        // and the wait below shows the arrow. After hole 2 it has already been put back to 0, so
        // this callback shows it.
        toolThumb[n]->runAction(engine::Sequence::create(engine::DelayTime::create(kDrillAgainAfter),
                                                         engine::Show::create(), engine::CallFunc::create([this] {
                                                             if (doneCount == 0) {
                                                                 ArrowHand(1);
                                                             }
                                                         })));
        burst(hole->getPosition(), 1, kDrillBurstAfter);
        // After the first hole the slot gets its working tag back for another go. After the second
        // the tool is marked done and the next one unlocked.
        if (doneCount == 1) {
            later(roomBg, kDrillAgainAfter, [this, n] {
                toolSlot[n]->setTag(kInRoom);
                ArrowHand(1);
            });
            scheduleOnce(&RoomCleaning::touchmanage, kDrillAgainAfter);
        } else if (doneCount == 2) {
            doneCount = 0;
            markDone(i, kDrillAgainAfter, true);
            tickAndUnlock(i, kDrillSeconds, kDrillUnlockAfter, kDrillHappyAfter);
        }
    }
}

// The target is the topHook picture itself, tested against the whole held hook, and not an arrow
// box with a hot spot as for the drill. It counts only while topHook has the opacity kReady.
void RoomCleaning::hookWork(int i) {
    heldTool->setPosition({touchPoint.x, touchPoint.y + 100});
    heldTool->setVisible(true);
    if (topHook->getOpacity() != kReady || !heldTool->getBoundingBox().intersectsRect(topHook->getBoundingBox())) {
        return;
    }
    sound::play("bubble_pop.mp3");
    Hand_Vilmo_Kes_View->HideArrow2(1);
    // The thumbnail stays hidden: the hook stays on the curtain.
    markDone(i, kPlaceSeconds, false);
    // The held hook jumps and hides before the two fixed halves appear, so it seems to become
    // them.
    heldTool->runAction(
        engine::Sequence::create(engine::JumpTo::create(kPlaceSeconds, backHook->getPosition(), kJumpHeight, 1),
                                 engine::Hide::create(), engine::CallFunc::create([this] {
                                     backHook->setVisible(true);
                                     topHook->setVisible(true);
                                 })));
    burst(topHook->getPosition(), 0.6f, 0);
    tickAndUnlock(i, kPlaceSeconds, kPlacedUnlockAfter, kPlacedHappyAfter);
}

// Places two screws from one panel slot. A screw's opacity is its state: kReady takes a screw,
// kFinished means it is in. Hence screwdriverWork, which asks for kFinished, can work only on
// screws placed here.
void RoomCleaning::screwWork(int i) {
    const auto n = static_cast<size_t>(i);
    heldTool->setPosition({touchPoint.x, touchPoint.y + 100});
    heldTool->setVisible(true);
    for (int k = 1; k <= 2; ++k) {
        engine::Sprite* s = screw[static_cast<size_t>(k)];
        if (!touchesArrow(heldTool->getBoundingBox(), k) || s->getOpacity() != kReady) {
            continue;
        }
        sound::play("bubble_pop.mp3");
        ++doneCount;
        Hand_Vilmo_Kes_View->HideArrow2(k);
        s->setOpacity(kFinished);
        toolSlot[n]->setTag(kToolDone);
        heldTool->runAction(engine::Sequence::create(
            engine::JumpTo::create(kPlaceSeconds, s->getPosition(), kScrewJumpHeight, 1), engine::Hide::create()));
        // The fixed screw appears after kPlaceSeconds, just as the held one ends its jump and
        // hides.
        show_later::show(s, kPlaceSeconds);
        burst(s->getPosition(), 0.6f, 0);
        if (doneCount == 1) {
            // The second screw waits in the panel.
            later(roomBg, kPlaceSeconds, [this, n] {
                toolSlot[n]->setTag(kInHand);
                ArrowHand(1);
            });
            scheduleOnce(&RoomCleaning::touchmanage, kPlaceSeconds);
        } else {
            doneCount = 0;
            markDone(i, kPlaceSeconds, false);
            tickAndUnlock(i, kPlaceSeconds, kPlacedUnlockAfter, kPlacedHappyAfter);
        }
    }
}

void RoomCleaning::screwdriverWork(int i) {
    const auto n = static_cast<size_t>(i);
    heldTool->setPosition({touchPoint.x - 80, touchPoint.y + 50});
    heldTool->setLocalZOrder(7);
    // The tip is 55 left of the held picture: with the finger at (400, 300) the screwdriver is at
    // (320, 350) and the hot spot at (265, 350).
    hotSpot->setPosition({touchPoint.x - 135, touchPoint.y + 50});
    for (int k = 1; k <= 2; ++k) {
        engine::Sprite* s = screw[static_cast<size_t>(k)];
        if (!touchesArrow(hotSpot->getBoundingBox(), k) || s->getOpacity() != kFinished) {
            continue;
        }
        sound::play("Vimor_Screw_Fitting.mp3");
        ++doneCount;
        Hand_Vilmo_Kes_View->HideArrow2(k);
        // The third state of a screw: 253 is no longer kFinished, so a tightened screw is not
        // turned again.
        s->setOpacity(253);
        toolSlot[n]->setTag(kToolDone);
        s->runAction(engine::Animate::create(engine::Animation::create(
            std::vector<std::string>(std::begin(kScrewFrames), std::end(kScrewFrames)), kScrewFrameSeconds)));
        heldTool->setPosition(layout::at(kScrewdriverRests[k]));
        // Drifts 20 to the left while the screw turns, then goes home with no further wait, since
        // the turn itself was the pause.
        heldTool->runAction(
            engine::Sequence::create(engine::MoveBy::create(kScrewTurnSeconds, {-20, 0}), homeAndHide(0, toolHome)));
        toolThumb[n]->runAction(engine::Sequence::create(engine::DelayTime::create(kScrewdriverBackAfter),
                                                         engine::Show::create(),
                                                         engine::CallFunc::create([this] { ArrowHand(1); })));
        burst(s->getPosition(), 1, kScrewTurnSeconds);
        // The first screw brings the tool back for another go. The second sends the whole group
        // out, so the ticks are started directly here instead of through tickAndUnlock, which
        // would unlock a next tool.
        if (doneCount == 1) {
            later(roomBg, kScrewTurnSeconds, [this, n] {
                toolSlot[n]->setTag(kInRoom);
                ArrowHand(1);
            });
            scheduleOnce(&RoomCleaning::touchmanage, kScrewdriverBackAfter);
        } else if (doneCount == 2) {
            // The curtain is fixed: the third group leaves.
            doneCount = 0;
            markDone(i, kScrewdriverBackAfter, true);
            flyBigTick(kScrewTurnSeconds, "magic_wand_success.mp3");
            showSmallTick(i, kScrewdriverTickAfter, true);
            groupOut(i, kScrewdriverGroupOutAfter);
            scheduleOnce(&RoomCleaning::ChangeAnimation, kScrewTurnSeconds);
        }
    }
}
