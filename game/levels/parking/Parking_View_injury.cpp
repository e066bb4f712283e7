// The parking area's last job and the ending: the injury panel brings tools
// 13 to 18 for the hurt guest, three at a time. The heart check and the drink
// are placed on their spot; the towel rubs the three injuries off; the cream
// and the two care tools act on the face. After tool 18 the panel leaves, the
// guest turns happy and steps forward, and a full-screen star burst plays.
// Nothing follows: the exit pop-up is the only way out.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/parking/Parking_View_data.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"

using namespace parking;

namespace {
/// The slots the towel hides, by injury spot.
constexpr const char* kInjurySlot[4] = {nullptr, "Face_injari", "left_hand_Dust", "Right_hand_Dust"};

/// Tools 16 to 18 on the face: where each is placed, its sound, the slot it shows.
struct FaceTool {
    Vec2 place;
    const char* sound;
    const char* slot;
};
// Row 0 belongs to tool 16, so faceTool reads row tool - 16, which is valid for 16 to 18.
constexpr FaceTool kFaceTools[3] = {
    {{901.41f, 549.6f}, "ZU_Cream.mp3", "Face_Cream_Drop"},
    {{891.49f, 578.4f}, "UJ_Put_Sound.mp3", "Patto_Use"},
    {{893.3f, 578.4f}, "UJ_Put_Sound.mp3", "Tap_Use"},
};
}  // namespace

// The slot is used straight from the lookup, so the name must exist in the loaded guest's
// skeleton.
void Parking_View::showSlot(const char* slot, float alpha) { character->findSlot(slot)->color.a = alpha; }

// Runs once the light pop-up has shrunk away. The panel waits 0.3 s and slides for 0.5 s, so it
// stands in place after 0.8 s.
void Parking_View::Enter_Injury_Panal() {
    toolPanel->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, at({76, 384}))),
                              playing("pop_up_open.mp3"))));
    // Tool13_Action ignores a thumb that is not kArmed, so tool 13 is armed here by hand; 14 and
    // 15 get their turn through Enable_Tool from the tool before.
    toolThumb[13]->setColor(engine::Color3B::WHITE);
    toolThumb[13]->setTag(kArmed);
    for (int t = 13; t <= 15; ++t) {
        Enter_Tool_1(t, 0.7f);
    }
}

// Tools 13 and 14: placed on their point for 2 s, then home.
void Parking_View::placeTool(int tool, Vec2 target) {
    // Clearing the tracks drops the looping animation at once, so the drinking need not wait for
    // it; "normal" is queued behind to loop again.
    if (tool == 14) {
        character->clearTracks();
        character->setAnimation(0, "eating", false);
        character->addAnimation(0, "normal", true);
    }
    play("UJ_Put_Sound.mp3");
    Hand_Parking_View->HideHand();
    Hand_Parking_View->HideArrow1();
    // Leaving kArmed makes the callers' test fail on the next move, so the placement is not
    // started twice.
    toolThumb[tool]->setTag(kUsed);
    isDragging = false;
    if (tool == 13) {
        heartBeat->setVisible(true);
        heartBeat->resetSystem();
    }
    toolSoundId = audio()->playEffect(tool == 13 ? "YG_heart_beat.mp3" : "UJ_Girl_Drink.mp3", true);
    toolUse[tool]->stopAllActions();
    sendHome(tool, {engine::Place::create(target), engine::DelayTime::create(2), call([this, tool] {
                        if (tool == 13) {
                            heartBeat->stopSystem();
                            heartBeat->setVisible(false);
                        } else {
                            toolUse[14]->setTexture("PV_Use_Tool_14_1.png");
                        }
                        audio()->stopEffect(toolSoundId);
                    })},
             {.landed = [this, target] { starBurst(target, 0); },
              .wait = kNextToolWait,
              .next = [this, tool] { Enable_Tool(tool + 1, 0); }});
}

void Parking_View::Tool13_Action() {
    if (toolThumb[13]->getTag() == kArmed && toolUse[13]->getBoundingBox().containsPoint(at(kHeartSpot))) {
        placeTool(13, at(kHeartSpot));
    }
}

void Parking_View::Tool14_Action() {
    // mouthSpot was already mapped in buildCharacter, so unlike kHeartSpot it must not go through
    // at() again.
    if (toolThumb[14]->getTag() == kArmed && toolUse[14]->getBoundingBox().containsPoint(mouthSpot)) {
        placeTool(14, mouthSpot);
    }
}

// Each call wears one spot down by 10. From 255 a spot reaches 15 on the 24th call, which is under
// the limit of 19 and finishes it. Three spots take 72 calls, and 72 times 1.39 is 100.08, so
// steps of 1.39 just fill the bar.
void Parking_View::Tool15_Action() {
    const engine::Rect contact = hotSpot->getBoundingBox();
    int c = 0;
    for (int i = 1; i <= 3 && c == 0; ++i) {
        // Opacity 0 marks a finished spot; skipping it keeps it from being counted twice. The loop
        // ends at the first hit, so a contact over two spots wears the lower-numbered one.
        if (injurySpot[i]->getOpacity() != 0 && injurySpot[i]->getBoundingBox().intersectsRect(contact)) {
            c = i;
        }
    }
    if (c == 0) {
        return;
    }
    injurySpot[c]->setOpacity(static_cast<uint8_t>(std::max(0, injurySpot[c]->getOpacity() - 10)));
    Hand_Parking_View->HideArrow1();
    addToBar(1.39f);
    ++debugCount;
    engine::log("temp_cnt %d", debugCount);
    rubSound("PV_towel_rub.mp3", kTowelRubWait);
    if (injurySpot[c]->getOpacity() <= 19) {
        injurySpot[c]->setOpacity(0);
        show_arrow_hint();
        ++stepCounter;
        starBurst(at(kInjurySpotPos[c]), 0.1f);
        // The spot's opacity is just the wear count; the injury itself is a skeleton slot, hidden
        // here in one step.
        showSlot(kInjurySlot[c], 0);
    }
    if (stepCounter < 3) {
        return;
    }
    // The wheel and the cables count with the same stepCounter, so it goes back to zero after use.
    stepCounter = 0;
    toolThumb[15]->setTag(kWashed);
    toolThumb[15]->setColor(kGrey);
    audio()->stopEffect(toolSoundId);
    bar->setPercentage(100);
    isDragging = false;
    sendHome(15, {}, {.wait = kNextToolWait, .next = [this] {
                          Exit_Progress_Bar();
                          Exit_Tool(13, 0.5f);
                          Exit_Tool(14, 1);
                          Exit_Tool(15, 1.5f);
                          for (int t = 16; t <= 18; ++t) {
                              Enter_Tool_1(t, 2);
                          }
                      }});
}

// Tools 16 to 18 act on the first move over the face, at their fixed place.
void Parking_View::faceTool(int tool) {
    // injurySpot[1] serves as the face area: the towel took its opacity to 0, but its box still
    // stands.
    if (toolThumb[tool]->getTag() != kArmed ||
        !injurySpot[1]->getBoundingBox().intersectsRect(hotSpot->getBoundingBox())) {
        return;
    }
    const FaceTool& row = kFaceTools[tool - 16];
    toolThumb[tool]->setTag(kCableNotInPlay);
    Hand_Parking_View->HideHand();
    toolSoundId = play(row.sound);
    // Both movements end where they began: tool 16 goes up 10 and back down, the others make one
    // full turn. The cast gives the two branches a common pointer type, which the conditional
    // operator needs.
    engine::FiniteTimeAction* work =
        tool == 16 ? static_cast<engine::FiniteTimeAction*>(engine::Sequence::create(
                         engine::MoveBy::create(0.5f, {0, 10}), engine::MoveBy::create(0.5f, {0, -10})))
                   : engine::RotateBy::create(0.5f, 360);
    toolUse[tool]->stopAllActions();
    sendHome(tool, {engine::Place::create(at(row.place)), work, call([this, row] {
                        showSlot(row.slot, 1);
                        starBurst(at(kInjurySpotPos[1]), 0);
                    })},
             {.wait = kNextToolWait, .next = [this, tool] {
                  // Tool 16 hands on to 17 and 17 to 18; 18 has no successor and starts the
                  // ending.
                  if (tool < 18) {
                      Enable_Tool(tool + 1, 0);
                  } else {
                      ending();
                  }
              }});
    isDragging = false;
}

void Parking_View::Tool16_Action() { faceTool(16); }
void Parking_View::Tool17_Action() { faceTool(17); }
void Parking_View::Tool18_Action() { faceTool(18); }

void Parking_View::ending() {
    toolThumb[18]->setColor(kGrey);
    Exit_Tool(16, 0.5f);
    Exit_Tool(17, 1);
    Exit_Tool(18, 1.5f);
    toolPanel->runAction(engine::Sequence::create(
        engine::DelayTime::create(2),
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, at({-300, 384}))),
                              playing("pop_up_open.mp3"))));
    character->addAnimation(0, "happy", true, 0);
    Final_Move_Character();
    Hand_Parking_View->Full_Screen_Particle(at({512, 384}), 1, 1, "fullscreen_star.plist");
}

// Both parts of the spawn start together, so the guest rises to z 10 as the step begins. Until
// then it shares z 4 with the main car, which was added later and is drawn over it.
void Parking_View::Final_Move_Character() {
    character->runAction(engine::Spawn::create(engine::MoveTo::create(0.2f, characterEndPos),
                                               call([this] { character->setLocalZOrder(10); })));
}
