// The guest room's panel tools in the hand: taking one up from its slot, the
// rubbing tools that wear dirt away move by move (kRubTools), the two sprays
// that work at the first contact, the bottle and the towel set down where the
// arrow points, and the freshener that fills the bar over the room. A finished
// tool flies home under a big tick and opens the next tool or sends its group
// out. The curtain tools are in _curtain.
#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/GuestRoomMoves.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

namespace {
using layout::later;

// Builds one pass through the pictures. The return type is the base Action, so callers that loop
// it cast back to ActionInterval, which is valid because an Animate is one.
engine::Action* frames(std::span<const char* const> pictures, float seconds) {
    return engine::Animate::create(
        engine::Animation::create(std::vector<std::string>(pictures.begin(), pictures.end()), seconds));
}

// Finds the row by tool number, not by index. The pointer leads into the constant table, so nobody
// has to free it; nullptr means the tool does not rub, and rubWork then does nothing.
const RubTool* rubToolOf(int tool) {
    for (const RubTool& row : kRubTools) {
        if (row.tool == tool) {
            return &row;
        }
    }
    return nullptr;
}
}  // namespace

// --- Taking a tool up ----------------------------------------------------------------------

bool RoomCleaning::toolPicked() {
    // The slots do not overlap, so at most one is hit; the loop goes on all the same.
    for (int i = 1; i <= kToolCount; ++i) {
        const auto n = static_cast<size_t>(i);
        // Both sides are in room coordinates, as the slots are children of the room. The lock test
        // covers tools not yet opened and also finished ones, because markDone brings the lock
        // back.
        if (toolSlot[n]->getBoundingBox().containsPoint(touchPoint) && !toolLock[n]->isVisible()) {
            takeUp(i);
        }
    }
    // False lets onTouchBegan go on to its later blocks even when a tool was just taken. The lock
    // set in takeUp does not stop that loop; it tells dragFinger that this touch carries
    // something.
    return false;
}

void RoomCleaning::takeUp(int i) {
    const auto n = static_cast<size_t>(i);
    const ToolPick& pick = kToolPicks[i];
    sound::play("button_touch.mp3");
    touchLock = 1;
    currentTool = i;
    toolThumb[n]->setVisible(false);
    Hand_Vilmo_Kes_View->HideArrow2(i);

    heldTool->setVisible(true);
    heldTool->setTexture(pick.held);
    if (i == 4) {
        engine::Action* animation = engine::RepeatForever::create(
            static_cast<engine::ActionInterval*>(frames(kDustCleanerFrames, kToolFrameSeconds)));
        // The tag lets releaseTool end just this loop by its tag when the cleaner is let go.
        animation->setTag(kToolFramesTag);
        heldTool->runAction(animation);
    } else if (i == 5) {
        sprayParticle->setRotation(0);
        sprayParticle->setPosition(layout::at(kGlassSprayAt));
    } else if (i == 6) {
        // One sprite serves as the held tool for all tools. sprayWork leaves it flipped for tool
        // 5, and without this reset tool 6 would appear mirrored.
        heldTool->setFlippedX(false);
    } else if (i == 11 && doneCount == 0) {
        // The second screw stays in the panel.
        toolThumb[n]->setVisible(true);
    } else if (i == 17) {
        // The sound loops, so its id has to be kept: releaseTool stops it on a let-go and
        // freshenerWork stops it when the bar is full.
        rubSoundId = sound::audio()->playEffect("spray.mp3", true);
    }
    ArrowHand(pick.arrowHint);
    // The opacity of barBack doubles as a flag. The first pick finds kReady and brings the bar in;
    // setting kFinished keeps a second pick of the same tool from bringing it in again.
    if (pick.bar && barBack->getOpacity() == kReady) {
        barBack->setOpacity(kFinished);
        ProgressBarCome();
    }
    heldTool->setPosition(toolSlot[n]->getPosition());
    // Every way home uses this point: the return in releaseTool, the flights of finishTool and
    // sprayWork, and the big tick. Picking a loose object overwrites it.
    toolHome = toolSlot[n]->getPosition();
    // This tag is what makes onTouchMoved call the tool's entry in kToolWork. Once it changes,
    // moves no longer work the tool.
    toolSlot[n]->setTag(kInHand);
}

// --- Rubbing ---------------------------------------------------------------------------------

void RoomCleaning::rubWork(int i) {
    // Runs once per move: places the tool and its companion, takes a contact box, then wears down
    // every spot the box touches. Progress lives in the opacity of the spots, the bar and
    // doneCount, none of which a let-go resets, so the tool can be picked up again midway.
    const RubTool* tool = rubToolOf(i);
    if (tool == nullptr) {
        return;
    }
    heldTool->setPosition(touchPoint + tool->heldOffset);
    heldTool->setVisible(true);
    if (i == 6) {
        heldTool->setTexture("KZMU_glass_clener1.png");
    }
    // A negative z in the row means the present order is kept; the same holds for companionZ.
    if (tool->heldZ >= 0) {
        heldTool->setLocalZOrder(tool->heldZ);
    }
    // Stays null for tools without bubbles, dust or water, and the code below then skips it. The
    // mist is moved by freshenerWork instead.
    engine::ParticleSystem* companion = nullptr;
    switch (kToolPicks[i].companion) {
        case Companion::Bubbles:
            companion = bubbleParticle;
            break;
        case Companion::Dust:
            companion = dustParticle;
            break;
        case Companion::Water:
            companion = waterParticle;
            break;
        default:
            break;
    }
    if (companion != nullptr) {
        companion->setPosition(touchPoint + tool->companionOffset);
        if (tool->companionZ >= 0) {
            companion->setLocalZOrder(tool->companionZ);
        }
    }
    if (tool->hotSpotContact) {
        // Has to come before the contact box is read below, or the test would use the place of the
        // previous move.
        hotSpot->setPosition(touchPoint + tool->hotSpotOffset);
    }
    const engine::Rect contact = (tool->hotSpotContact ? hotSpot : heldTool)->getBoundingBox();

    std::vector<engine::Sprite*> single;
    // A tool with one spot gets a list shaped like the families, with null at 0, so the loop from
    // 1 serves both kinds.
    if (tool->spot != nullptr) {
        single = {nullptr, this->*tool->spot};
    }
    const std::vector<engine::Sprite*>& spots = tool->spot != nullptr ? single : this->*tool->spots;
    for (size_t k = 1; k < spots.size(); ++k) {
        engine::Sprite* spot = spots[k];
        if (!contact.intersectsRect(spot->getBoundingBox())) {
            continue;
        }
        // Arrows are numbered by spot here, not by tool.
        Hand_Vilmo_Kes_View->HideArrow2(static_cast<int>(k));
        // The rub sound starts again at most once a guard length.
        engine::Node* guard = tool->guardOnTool ? static_cast<engine::Node*>(heldTool) : roomBg;
        // A running delay on the guard node means the sound is still recent. With a guard of 1 s,
        // ten touching moves within that second start the sound once.
        if (guard->getNumberOfRunningActions() == 0) {
            rubSoundId = sound::play(tool->sound);
            guard->runAction(engine::DelayTime::create(tool->guardSeconds));
            if (companion != nullptr && tool->guardStart != GuardStart::Nothing) {
                companion->resetSystem();
                if (tool->guardStart == GuardStart::RestartAndShow) {
                    companion->setVisible(true);
                }
            }
        }
        // Each touching move takes off one step: at a step of 5, ten moves bring 255 down to 205.
        // The step must not exceed kDirtLeft, or the cast to uint8_t would wrap to a high opacity.
        if (spot->getOpacity() >= kDirtLeft) {
            spot->setOpacity(static_cast<uint8_t>(spot->getOpacity() - tool->step));
            // The bar grows by a fixed amount per move and is not computed from the opacity.
            // Changing step, spot count or kDirtLeft therefore means adjusting the increment too.
            bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + tool->increment));
        } else if (spot->getRotation() == 0) {
            if (tool->spot != nullptr) {
                // The one spot of the wall sponge or the glass cleaner finishes the tool.
                sound::audio()->stopEffect(rubSoundId);
                spot->setRotation(1);
                spot->setOpacity(0);
                burst(spot->getPosition(), 1, 0.3f);
                finishTool(i);
                return;
            }
            ++doneCount;
            // Rotation 0 marks a spot that has not been counted. Without the change to 1, each
            // further move over the cleaned spot would raise doneCount again.
            spot->setRotation(1);
            spot->setOpacity(0);
            burst(spot->getPosition(), 1, 0);
            ArrowHand(tool->hintAfterSpot);
        }
    }
    // Element 0 is the null placeholder, so a list of six elements is complete at 5.
    if (tool->spot == nullptr && doneCount == static_cast<int>(spots.size()) - 1) {
        sound::audio()->stopEffect(rubSoundId);
        // The count is shared between tools, and takeUp also reads it for tool 11, so it has to go
        // back to zero before the next tool starts.
        doneCount = 0;
        finishTool(i);
    }
}

// --- The sprays --------------------------------------------------------------------------------

void RoomCleaning::sprayWork(int i) {
    // Any number other than the first row's takes the second row, so only the two spray tools may
    // be routed here.
    const Spray& spray = i == kSprays[0].tool ? kSprays[0] : kSprays[1];
    const auto n = static_cast<size_t>(i);
    heldTool->setPosition({touchPoint.x, touchPoint.y + 100});
    heldTool->setVisible(true);
    if (i == 5) {
        heldTool->setFlippedX(true);
    }
    engine::Sprite* target = this->*spray.target;
    if (!heldTool->getBoundingBox().intersectsRect(target->getBoundingBox())) {
        return;
    }
    rubSoundId = sound::audio()->playEffect("spray.mp3", true);
    // Set at the first contact so that onTouchMoved stops calling this method; otherwise every
    // further move would start another sound and animation. A let-go from now on also finds no
    // tool in the hand and leaves the flight home alone.
    toolSlot[n]->setTag(kToolDone);
    Hand_Vilmo_Kes_View->HideArrow2(1);
    heldTool->runAction(
        engine::RepeatForever::create(static_cast<engine::ActionInterval*>(frames(kSprayFrames, kToolFrameSeconds))));
    if (i == 5) {
        sprayParticle->setRotation(0);
        sprayParticle->setPosition(layout::at(kGlassSprayAt));
    }
    // The sequence runs on the particle, not on roomBg, whose actions releaseTool stops. Lifting
    // the finger therefore does not cut it short, and the looping sound still ends with the spray.
    sprayParticle->runAction(engine::Sequence::create(
        engine::Show::create(), engine::DelayTime::create(kSpraySeconds), engine::Hide::create(),
        engine::CallFunc::create([this] { sound::audio()->stopEffect(rubSoundId); })));
    heldTool->setPosition(layout::at(spray.restsAt));
    markDone(i, kSprayBackAfter, true);
    // Waits as long as the spray is shown, so the tool rests at its spot until the spray ends and
    // then flies home. The big tick below starts with the same delay.
    heldTool->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSpraySeconds),
        engine::EaseBackIn::create(engine::MoveTo::create(kToolBackSeconds, toolHome)), engine::Hide::create()));
    flyBigTick(kSpraySeconds, spray.tickSound);
    showSmallTick(i, kSprayTickAfter);
    burst(target->getPosition(), 1, kSprayBurstAfter);
    unlockNext(kSprayUnlockAfter, kSprayHappyAfter);
}

// --- The bottle and the towel ---------------------------------------------------------------

void RoomCleaning::placeWork(int i) {
    heldTool->setPosition({touchPoint.x, touchPoint.y + 100});
    heldTool->setLocalZOrder(7);
    // The hint arrow itself is the drop target. If arrow 1 does not exist the test is false and
    // the tool simply stays in the hand.
    if (!touchesArrow(heldTool->getBoundingBox(), 1)) {
        return;
    }
    sound::play("bubble_pop.mp3");
    Hand_Vilmo_Kes_View->HideArrow2(1);
    // The thumb does not come back, because the object now stands in the room.
    markDone(i, kPlaceSeconds, false);
    engine::Sprite* placed = i == 15 ? bottle : towel;
    // The held picture jumps to where the real sprite waits hidden, then the two change places.
    // The burst uses the same kPlaceSeconds and so falls on the landing.
    heldTool->runAction(engine::Sequence::create(
        engine::JumpTo::create(kPlaceSeconds, placed->getPosition(), kJumpHeight, 1), engine::Hide::create(),
        engine::CallFunc::create([placed] { placed->setVisible(true); })));
    burst(placed->getPosition(), 1, kPlaceSeconds);
    tickAndUnlock(i, kPlaceSeconds, kPlacedUnlockAfter, kPlacedHappyAfter);
}

// --- The freshener -------------------------------------------------------------------------------

void RoomCleaning::freshenerWork(int i) {
    heldTool->setPosition({touchPoint.x, touchPoint.y + 100});
    heldTool->setVisible(true);
    Hand_Vilmo_Kes_View->HideArrow2(1);
    // The mist sits up and to the left of the finger: a touch at (400, 200) puts the tool at (400,
    // 300) and the mist at (386, 362).
    const engine::Vec2 mist{touchPoint.x - 14, touchPoint.y + 162};
    hotSpot->setPosition(mist);
    sprayMist->setPosition(mist);
    if (!hotSpot->getBoundingBox().intersectsRect(roomBg->getBoundingBox())) {
        return;
    }
    // Each move over the room adds 1, so filling depends on the number of moves, not on time. The
    // move that finds the bar above kFreshenerFull sets it to 100 and finishes.
    if (bar->getPercentage() <= kFreshenerFull) {
        bar->setPercentage(bar->getPercentage() + 1);
        return;
    }
    sound::audio()->stopEffect(rubSoundId);
    bar->setPercentage(100);
    // The flourish parks the mist and sends the bar out.
    finishTool(i);
}

// --- The end of a tool ---------------------------------------------------------------------------

void RoomCleaning::finishTool(int i) {
    const Flourish& flourish = kFlourishes[i];
    // Comes first because it takes the slot out of kInHand, so no later move or let-go can act on
    // the tool while it flies home.
    markDone(i, flourish.home, true);
    parkCompanion(i);
    ProgressBarOut();
    heldTool->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::MoveTo::create(flourish.home, toolHome)), engine::Hide::create()));
    flyBigTick(0, "magic_wand_success.mp3", flourish.starAfterFlight);
    showSmallTick(i, kSmallTickAfter, flourish.starAfterTick);
    // The last tool of a group sends the slots out and schedules neither UnLock nor touchmanage
    // here; any other tool does both through unlockNext.
    if (endsGroup(i)) {
        groupOut(i, kGroupOutAfter);
        scheduleOnce(&RoomCleaning::ChangeAnimation, kHappyAfterTool);
    } else {
        unlockNext(kUnlockWait[i], kHappyAfterTool);
    }
}

void RoomCleaning::markDone(int i, float backAfter, bool thumbBack) {
    const auto n = static_cast<size_t>(i);
    toolSlot[n]->setTag(kToolDone);
    toolSlot[n]->setOpacity(kFinished);
    if (thumbBack) {
        show_later::show(toolThumb[n], backAfter);
    }
    // Appears after the same delay as the thumb and keeps toolPicked from taking the finished tool
    // again.
    show_later::show(toolLock[n], backAfter);
}

void RoomCleaning::flyBigTick(float lead, const char* sound, bool starAtEnd) {
    // The namespace has to be written out: inside the class the plain name finds this member,
    // which hides the free function.
    guest_room::flyBigTick(bigTick, roomBg->getPosition(), toolHome, lead, sound, starAtEnd);
}

// Both branches show the tick after the delay; star only adds a sound at that moment.
void RoomCleaning::showSmallTick(int i, float after, bool star) {
    engine::Sprite* tick = toolTick[static_cast<size_t>(i)];
    if (star) {
        tick->runAction(
            engine::Sequence::create(engine::DelayTime::create(after), engine::Show::create(),
                                     engine::CallFunc::create([] { sound::play("character give star.mp3"); })));
    } else {
        show_later::show(tick, after);
    }
}

// One delay serves both the small tick and the unlocking, so they happen together.
void RoomCleaning::tickAndUnlock(int i, float lead, float after, float happyAfter) {
    flyBigTick(lead, "magic_wand_success.mp3");
    showSmallTick(i, after);
    unlockNext(after, happyAfter);
}

void RoomCleaning::unlockNext(float after, float happyAfter) {
    scheduleOnce(&RoomCleaning::UnLock, after);
    // The touch opens kOpenAfterUnlock later than the unlock. happyAfter counts from this call and
    // not from the unlock, so the mood change can fall before or after either.
    scheduleOnce(&RoomCleaning::touchmanage, after + kOpenAfterUnlock);
    scheduleOnce(&RoomCleaning::ChangeAnimation, happyAfter);
}

// Acts only when the tool is the last of a group. The repeat count excludes the first call, so a
// group of tools 5 to 8 gives 3 repeats and four runs of ToolOut, one per slot. toolCounter is set
// first, so that those runs start from the group's own value.
void RoomCleaning::groupOut(int tool, float after) {
    for (const Group& group : kGroups) {
        if (group.last == tool) {
            toolCounter = group.counter;
            schedule(&RoomCleaning::ToolOut, kPanelRepeatSeconds, static_cast<unsigned>(group.last - group.first),
                     after);
            return;
        }
    }
}
