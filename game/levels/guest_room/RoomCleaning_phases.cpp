// The guest room's flow between the tool groups: what starts when each group
// has left, the guest's mood, the drawer panel's entry, the new curtain, the
// flowers, the end of the level and the hand-over poll that takes the room
// back from the washing machine.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

namespace {
using layout::later;
using layout::numbered;
}  // namespace

void RoomCleaning::hideHand() { Hand_Vilmo_Kes_View->HideHand(); }

// Called by ToolOut with the number of the slot that has just started to leave, when that slot
// ends its group: 4, 8, 12, 14 or 17. Input is still locked here, so a case has to arrange for its
// release, or the next phase cannot be played.
void RoomCleaning::groupLeft(int counter) {
    switch (counter) {
        case 4:
            // The garbage phase: the dustbin comes in and takes pieces once it stands.
            currentTool = 0;
            dustbin->runAction(slide::by(-kParkOffset, kSlideSeconds));
            // The tag that opens the bin for drops is set together with the hint, after the slide
            // has been started, so the hand does not point at a bin that is still outside.
            later(dustbin, kDustbinCallAfter, [this] {
                sound::play("Pachhu_gayu.mp3");
                OneWayHand(1);
                dustbin->setTag(kDropRuns);
            });
            scheduleOnce(&RoomCleaning::DustbinParticle, kDustbinReminder);
            scheduleOnce(&RoomCleaning::touchmanage, kOpenAfterGroup1);
            break;
        case 8:
            currentTool = 0;
            // The window's tag records how far the curtain work has come: 1 after the second
            // group, 4 after the third. Set it before input is released, as both cases do.
            curtainWindow->setTag(1);
            OneWayHand(4);
            scheduleOnce(&RoomCleaning::touchmanage, kOpenAfterGroup2);
            break;
        case 12:
            curtainWindow->setTag(4);
            OneWayHand(7);
            scheduleOnce(&RoomCleaning::touchmanage, kOpenAfterGroup3);
            break;
        case 14: {
            // Hidden at once, while the close-up is still open; that begins to shrink 0.7 s later,
            // so the room is already changed when it comes into view. The burst follows after 0.7
            // + 0.5 + 0.2 = 1.4 s, at a position copied into the callback.
            fridgeDust->setVisible(false);
            const engine::Vec2 at = fridgeDust->getPosition();
            fridgeZoom->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.7f), engine::CallFunc::create([] { sound::play("popup_close.mp3"); }),
                engine::EaseBackIn::create(engine::ScaleTo::create(0.5f, 0)), engine::DelayTime::create(0.2f),
                engine::CallFunc::create([at] { Hand_Vilmo_Kes_View->Particle(at, 1, 0, "progressDone.plist"); })));
            OneWayHand(12);
            fridgeDoorOpen->setTag(1);
            scheduleOnce(&RoomCleaning::touchmanage, kOpenAfterGroup4);
            break;
        }
        // No release of input is scheduled here, unlike in the other cases: FlowerGernrate gives
        // it back when the last flower has grown. The counter must start at 0, because that method
        // stops on an exact count.
        case 17:
            doneCount = 0;
            later(fridgeDoorOpen, kFlowersAfter,
                  [this] { schedule(&RoomCleaning::FlowerGernrate, kFlowerGrowSeconds); });
            break;
        default:
            break;
    }
}

// The three moods are separate nodes, and just one may be visible, so each switch sets all three.
// The happy one is temporary: NormalAnimation takes over after kHappySeconds.
void RoomCleaning::ChangeAnimation(float /*seconds*/) {
    guestNormal->setVisible(false);
    guestSad->setVisible(false);
    guestHappy->setVisible(true);
    scheduleOnce(&RoomCleaning::NormalAnimation, kHappySeconds);
}

void RoomCleaning::NormalAnimation(float /*seconds*/) {
    guestCalm = 1;
    guestNormal->setVisible(true);
    guestSad->setVisible(false);
    guestHappy->setVisible(false);
}

// A reminder for a player who has stopped dropping pieces. It lights up one piece, the
// lowest-numbered still in the room, and turns the guest sad. Clearing guestCalm is what lets the
// next landed piece call NormalAnimation; the last piece cancels the reminder.
void RoomCleaning::DustbinParticle(float /*seconds*/) {
    for (int i = 1; i <= kGarbagePieces; ++i) {
        if (garbage[static_cast<size_t>(i)]->getTag() == kInRoom) {
            engine::ParticleSystem* glow = engine::ParticleSystem::create("indication_particle.plist");
            glow->setPosition(garbage[static_cast<size_t>(i)]->getPosition());
            glow->setScale(1);
            addChild(glow, 3);
            break;
        }
    }
    guestCalm = 0;
    guestNormal->setVisible(false);
    guestHappy->setVisible(false);
    guestSad->setVisible(true);
}

void RoomCleaning::PanelEntry(float /*seconds*/) {
    sound::play("Pachhu_gayu.mp3");
    // The hint and the tag wait for the end of the slide, because OneWayHand(2) reads the shadow's
    // position when called. Asked earlier, it would send the hand to a point outside the picture.
    drawerPanel->runAction(
        engine::Sequence::create(slide::by(-kParkOffset, kSlideSeconds), engine::CallFunc::create([this] {
                                     OneWayHand(2);
                                     drawerPanel->setTag(1);
                                 })));
    // The shadows belong to the room, not to the panel, so they do not follow it and need the same
    // slide themselves.
    for (size_t i = 1; i < drawerShadow.size(); ++i) {
        drawerShadow[i]->runAction(slide::by(-kParkOffset, kSlideSeconds));
    }
    scheduleOnce(&RoomCleaning::touchmanage, kOpenAfterPanel);
}

void RoomCleaning::CurtainTextureChange(float /*seconds*/) {
    doneButton->setVisible(true);
    zoomCurtain->setVisible(true);
    // One design number picks both pictures: design 3 gives KZMU_Curtain_3.png in the close-up and
    // KZMU_bg_Curtain_3.png in the room. A new design needs both.
    zoomCurtain->setTexture(numbered("KZMU_Curtain_%d.png", curtainDesign));
    // Moved far outside the 1024 by 768 area rather than hidden, so its box leaves the room along
    // with its picture.
    curtainWindow->setPosition(layout::at({2000, 2000}));
    roomCurtain->setVisible(true);
    roomCurtainRod->setVisible(true);
    roomCurtain->setTexture(numbered("KZMU_bg_Curtain_%d.png", curtainDesign));
}

// Runs repeatedly and draws a random flower each time. A flower that has already grown is skipped
// without counting, so it can take more runs than there are flowers to grow. It ends only if
// kFlowersToGrow is no larger than kPlacedFlowers.
void RoomCleaning::FlowerGernrate(float /*seconds*/) {
    dimmer->setVisible(true);
    flowerIndex = engine::random::uniformInt(1, kPlacedFlowers);
    engine::Sprite* grown = flower[static_cast<size_t>(flowerIndex)];
    if (grown->getOpacity() == kFinished) {
        return;
    }
    sound::play("Button_Scale.mp3");
    ++doneCount;
    // Marks the flower as grown before its scale action starts, so a later draw of the same number
    // is turned away above, and the tap hint can find it.
    grown->setOpacity(kFinished);
    grown->runAction(engine::ScaleTo::create(kFlowerGrowSeconds, 1));
    if (doneCount != kFlowersToGrow) {
        return;
    }
    doneCount = 0;
    touchLock = 0;
    unschedule(&RoomCleaning::FlowerGernrate);
    tapFirst(flower, -1, kFinished, kFlowersWithHint);
}

void RoomCleaning::ViewComplte(float /*seconds*/) {
    sound::play("cheer.mp3");
    engine::ParticleSystem* confetti = engine::ParticleSystem::create("FinalPaper_2.plist");
    confetti->setPosition(layout::at(kConfettiPoint));
    confetti->setScale(1);
    // Gives the confetti a fixed running time, so it stops by itself and needs no later call.
    confetti->setDuration(kConfettiSeconds);
    addChild(confetti, 3);
    coin_Vilmo_Kes_View->nextButton->setPosition(layout::at(kNextButtonAtEnd));
}

// Started by clothLanded when it pushes the washing machine, then polls a global flag, which is
// how the other scene reports back. Until the flag says pending, a call changes nothing.
void RoomCleaning::update(float /*seconds*/) {
    // Only 1 means a hand-over is pending: 0 is before the first washing and 2
    // is a hand-over already taken, maybe by an earlier play of this level.
    if (WashingViewChange != kHandOverPending) {
        return;
    }
    // Marking the flag as taken and ending the poll make the hand-over happen once; otherwise the
    // hint and the release below would be set up again on the next frame.
    WashingViewChange = kHandOverTaken;
    unscheduleUpdate();
    painting[1]->setTag(1);
    later(painting[1], kHandOverHint, [this] { tapFirst(painting, -1, kReady); });
    // Same delay as the hint, so the input lock kept since the last cloth ends about when the hand
    // shows the first painting.
    scheduleOnce(&RoomCleaning::touchmanage, kHandOverHint);
}
