// The guest dialogue and the problem router: the lift brings a guest, the desk
// dialogue is typed letter by letter, the phone rings, the call is typed the
// same way, and the level that mends the caller's problem opens. The SKIP
// buttons and the phone are tapped through the touch handler.
#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/reception/Reception_View_data.h"
#include "game/levels/reception/Reception_View_dialogue_data.h"
#include "game/shell/LevelOpener.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace reception;

namespace {
using layout::numbered;

// A node's box tested against a point of the world, in the node's parent's space.
bool hits(const engine::Node* node, Vec2 location) {
    // The bounding box is in the parent's coordinates, so the world point is converted to that
    // space first. That lets one test serve both skipDesk, which stands in the room, and skipCall,
    // which stands in callLayer. The node must already have a parent, as the pointer is used
    // directly.
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(location));
}

// Loops the animation on track 0, replacing what ran there. A null skeleton is passed over, so a
// caller need not know whether a guest has been made yet.
void animate(engine::Skeleton* skeleton, const char* animation) {
    if (skeleton != nullptr) {
        skeleton->setAnimation(0, animation, true);
    }
}
}  // namespace

// Chooses what this round brings. With the counter still at 0 the lift opens. Once viewOpen has
// raised liftkeycount to 3, the count restarts and a key board or lift visit is armed with even
// odds. Otherwise one draw in three opens the lift, and the other two ring the phone without
// making a new guest.
void Reception_View::keyliftmanage(float /*seconds*/) {
    const int n = liftmanageglobal;
    liftmanageglobal = n + 1;
    decorState = 2;
    if (n < 1) {
        scheduleOnce(&Reception_View::liftopen, 1);
    } else if (liftkeycount == 3) {
        liftkeycount = 0;
        armVisit(engine::random::uniformInt(1, 2) == 2 ? KeyBoardVisit : LiftVisit);
    } else if (engine::random::uniformInt(1, 3) == 2) {
        scheduleOnce(&Reception_View::liftopen, 1);
    } else {
        scheduleOnce(&Reception_View::telephonemethode, 1);
    }
}

// Runs both doors for 7 seconds: 2 to open, 3 held, 2 to close. The guest is made straight away
// and walks out between seconds 2 and 4, while the doors stand open (2 to 5), so these timings
// must change together.
void Reception_View::liftopen(float /*seconds*/) {
    decorState = 2;
    // The doors' anchors sit on their outer edges, so a scale to 0 in x opens them sideways.
    for (engine::Sprite* door : {leftDoor, rightDoor}) {
        door->runAction(engine::Sequence::create(engine::ScaleTo::create(kDoorSeconds, 0, 1),
                                                 engine::DelayTime::create(kDoorOpenSeconds),
                                                 engine::ScaleTo::create(kDoorSeconds, 1, 1)));
    }
    scheduleOnce(&Reception_View::cutomer_generate, 0);
}

// Draws a guest, stands it in the lift behind the doors, walks it to the desk and then hands over
// to textpanelcall. The number kept in whichCharacter later picks the wording, voices and pictures
// of both the desk talk and the call.
void Reception_View::cutomer_generate(float /*seconds*/) {
    const int g = engine::random::uniformInt(1, kGuests);
    whichCharacter = g;
    // A second guest replaces the first rather than standing beside it.
    if (guestSkeleton != nullptr) {
        guestSkeleton->removeFromParent();
    }
    const std::string& file = characterFile[g];
    guestSkeleton = engine::Skeleton::createWithFile(file + ".json", file + ".atlas", kGuestLoadScale);
    guestSkeleton->setTimeScale(kGuestTimeScale);
    guestSkeleton->setAnimation(0, "normal", true);
    guestSkeleton->setPosition(layout::at(kGuestSpot));
    // At z 1 the guest is covered by the doors at z 2 and the lift front at z 3 until the walk
    // starts.
    addChild(guestSkeleton, 1);
    for (const char* slot : kGuestHiddenSlots) {
        // The slot is written to directly, so each guest's skeleton has to contain all six of
        // these names.
        guestSkeleton->findSlot(slot)->color.a = 0;
    }
    engine::Skeleton* guest = guestSkeleton;
    const float facing = isLady(g) ? -1.0f : 1.0f;
    guest->runAction(engine::Sequence::create(
        engine::DelayTime::create(kWalkInWait), engine::CallFunc::create([guest, facing] {
            // Raised above the lift front just as the doors are fully open, so the guest appears
            // to step out of the lift.
            guest->setLocalZOrder(4);
            if (facing < 0) {
                // Mirrored before the scaling starts. Guest 4 then grows from a negative x scale
                // to -1.5, whereas starting from a positive one would squeeze the figure through
                // zero width on the way.
                guest->setScaleX(-1);
            }
        }),
        engine::Spawn::create(engine::MoveTo::create(kWalkInSeconds, layout::at(kGuestAtDesk)),
                              engine::ScaleTo::create(kWalkInSeconds, facing * kGuestDeskScale, kGuestDeskScale))));
    // The walk takes 4 seconds counted from here, 2 waiting and 2 moving, so the talk is prepared
    // as the guest arrives.
    scheduleOnce(&Reception_View::textpanelcall, kDialogueAfterWalkIn);
}

// Prepares a whole desk talk at once: all eight labels get their words for this guest, and the
// line counter goes back to 0 because Enter_Text_panel raises it before use.
void Reception_View::textpanelcall(float /*seconds*/) {
    deskLineNo = 0;
    deskDone = 0;
    for (int line = 1; line <= kDeskLines; ++line) {
        deskText[line] = deskLine(line, std::clamp(whichCharacter, 1, kGuests));
        deskLabel[static_cast<size_t>(line)]->setString(deskText[line]);
    }
    scheduleOnce(&Reception_View::Enter_Text_panel, kNextLineSeconds);
}

// Lifts the desk group to z 4, above dimOverlay and the level card at z 3 but below the call panel
// at z 5. Lowered to z 1, the group lies behind the lift doors and the dimming again.
void Reception_View::bringDeskForward(bool forward) {
    const int z = forward ? 4 : 1;
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{receptionist, tableSprite, phoneSprite, tableShadow, phoneGlow}) {
        node->setLocalZOrder(z);
    }
    tableShadow->setVisible(forward);
    phoneGlow->setVisible(forward);
}

void Reception_View::Enter_Text_panel(float /*seconds*/) {
    deskLineNo += 1;
    const int line = deskLineNo;
    const int g = std::clamp(whichCharacter, 1, kGuests);
    skipDesk->setPosition(layout::at(kSkipShown));
    // Makes the button tappable again, as skipTapped leaves it at kTaken after use.
    skipDesk->setOpacity(kReady);
    guestNameTag->setTexture(numbered("customername_%d.png", g));
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{deskNameTag, deskBubble[1], deskBubble[2], guestNameTag, dimOverlay}) {
        node->setVisible(true);
    }
    bringDeskForward(true);
    schedule(&Reception_View::type, kLetterSeconds);
    sound::audio()->playEffect(voiceFile(kDeskVoices, line, g));
    if (line % 2 == 1) {
        animate(receptionist, "tallking");
    } else {
        animate(guestSkeleton, "speak");
    }
}

// Reveals one letter by giving it the typed colour and full opacity. The index moves on even when
// the label has no letter object at that place, otherwise typing would stick there for good.
void Reception_View::typeNextLetter(engine::Label* label) {
    if (engine::LabelLetter* letter = label->getLetter(letterIndex)) {
        letter->setColor({kTypedColour.r, kTypedColour.g, kTypedColour.b});
        letter->setOpacity(kReady);
    }
    letterIndex += 1;
}

// One tick of the desk typing. "Okay!" takes five ticks for its letters, and the sixth finds the
// line complete, stops the ticking and books the next line a second later.
void Reception_View::type(float /*seconds*/) {
    const int line = std::clamp(deskLineNo, 1, kDeskLines);
    engine::Label* label = deskLabel[static_cast<size_t>(line)];
    // Lengths count letters (code points), so a line with a curly apostrophe
    // ends on its last letter rather than a few ticks later.
    const bool lineTyped = letterIndex >= label->getStringLength();
    if (lineTyped) {
        if (line >= 2) {
            deskLabel[static_cast<size_t>(line - 1)]->setOpacity(0);
        }
        animate(guestSkeleton, "normal");
        animate(receptionist, "normal_animation");
        if (line == kDeskLines) {
            label->setOpacity(0);
            hidestory();
            deskDone = 1;
        } else {
            scheduleOnce(&Reception_View::Enter_Text_panel, kNextLineSeconds);
        }
    }
    // After the last line, hidestory has already stopped the ticking and reset the index, so
    // nothing is left to do.
    if (deskDone == 1) {
        return;
    }
    if (lineTyped) {
        letterIndex = 0;
        unschedule(&Reception_View::type);
    } else {
        typeNextLetter(label);
    }
}

// Shared ending of both dialogues. letterIndex serves the desk and the call alike, so it must
// return to 0 here, or a talk skipped halfway would make the next one begin in mid-line. Labels
// count from 1, so entry 0 is left alone.
void Reception_View::closeLines(engine::Sprite* skip, const std::vector<engine::Label*>& labels) {
    sound::audio()->stopAllEffects();
    skip->setPosition(layout::at(kSkipParked));
    letterIndex = 0;
    for (size_t line = 1; line < labels.size(); ++line) {
        labels[line]->setOpacity(0);
    }
}

// Ends the desk talk, whether the last line was typed or SKIP was tapped, and books the phone.
void Reception_View::hidestory() {
    unschedule(&Reception_View::type);
    // Needed for a skip in the pause between two lines, when the next line is already booked and
    // would bring the panel back.
    unschedule(&Reception_View::Enter_Text_panel);
    closeLines(skipDesk, deskLabel);
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{deskNameTag, guestNameTag, deskBubble[1], deskBubble[2], dimOverlay}) {
        node->setVisible(false);
    }
    bringDeskForward(false);
    sound::audio()->stopAllEffects();
    if (guestSkeleton != nullptr) {
        animate(guestSkeleton, "normal");
        const Vec2 at = guestSkeleton->getPosition();
        // A short step of 20 to the left, then off to the right: from x 821 to 801, then to 1321.
        // These 2 seconds end before the phone is started at 3.
        guestSkeleton->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, {at.x - 20, at.y}),
                                                          engine::MoveTo::create(1.5f, {at.x + 500, at.y})));
    }
    scheduleOnce(&Reception_View::telephonemethode, kRingAfterDesk);
}

// Rings and shakes the phone, then sets phoneState to 1 after 2.5 seconds. Until then phoneTapped
// refuses the tap, although the arrow already points at the phone.
void Reception_View::telephonemethode(float /*seconds*/) {
    decorState = 2;
    engine::Sprite* phone = phoneSprite;
    // One shake of two seconds: the last call stops every action of the
    // phone, the endless repeat included, and puts it back at rest.
    phone->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kRingWait),
        engine::Spawn::create(engine::MoveTo::create(0.05f, phone->getPosition()), engine::CallFunc::create([phone] {
                                  phone->runAction(engine::RepeatForever::create(engine::Sequence::create(
                                      engine::RotateTo::create(0.01f, -5), engine::RotateTo::create(0.01f, 0),
                                      engine::RotateTo::create(0.01f, 5), engine::RotateTo::create(0.01f, 0))));
                              })),
        engine::DelayTime::create(kRingSeconds), engine::CallFunc::create([phone] {
            phone->stopAllActions();
            phone->setPosition(layout::at(kPhoneSpot));
            phone->setRotation(0);
            phone->setVisible(true);
        }))));
    layout::later(this, kRingWait, [] { sound::audio()->playEffect("phonering.mp3", true); });
    layout::later(this, kRingWait + kRingSeconds, [this] {
        phoneSprite->setLocalZOrder(tableSprite->getLocalZOrder());
        phoneState = 1;
    });
    Hand_Reception_View_View->Arrow1Indi(phoneSprite->getPosition(), 2, 1, -1);
}

bool Reception_View::phoneTapped(Vec2 location) {
    if (phoneState != 1 || !hits(phoneSprite, location)) {
        return false;
    }
    // Leaving state 1 at once keeps a second tap from starting another call.
    phoneState = 2;
    phoneSprite->setLocalZOrder(1);
    Hand_Reception_View_View->HideArrow1();
    sound::audio()->stopAllEffects();
    sound::play("button_touch.mp3");
    call_textpanelcall(0);
    return true;
}

// Draws the problem and fills in the level card, the room and the five call lines before the first
// is shown. With nine problems used, the draw repeats until it hits the tenth. After a reset, the
// problem just played may come up again.
void Reception_View::call_textpanelcall(float /*seconds*/) {
    // Each problem comes once before any comes again; when all ten were
    // used they are all freed and the draw starts afresh.
    for (;;) {
        problemNo = engine::random::uniformInt(1, kProblems);
        callLineNo = 0;
        if (level_open[problemNo] != 1) {
            break;
        }
        if (std::all_of(level_open + 1, level_open + kProblems + 1, [](int32_t used) { return used == 1; })) {
            std::fill(level_open + 1, level_open + kProblems + 1, 0);
        }
    }
    level_open[problemNo] = 1;
    const CallProblem& problem = kCallProblems[problemNo];
    // A phone round can come without a newly drawn guest, so the number is held within 1 to 5; a
    // value of 0 counts as guest 1.
    const int g = std::clamp(whichCharacter, 1, kGuests);
    levelCard->setTexture(numbered("level_%dwqk.png", problemNo));
    roomLabel->setString(problem.room);
    for (int line = 1; line <= kCallLines; ++line) {
        callText[line] = spoken(problem.lines[line], g);
        callLabel[static_cast<size_t>(line)]->setString(callText[line]);
    }
    scheduleOnce(&Reception_View::call_Enter_Text_panel, kNextLineSeconds);
}

void Reception_View::call_Enter_Text_panel(float /*seconds*/) {
    const int g = std::clamp(whichCharacter, 1, kGuests);
    callerPicture->setTexture(numbered("customernamepic_%d.png", g));
    callLineNo += 1;
    const int line = callLineNo;
    skipCall->setPosition(layout::at(kSkipShown));
    skipCall->setOpacity(kReady);
    callLayer->setVisible(true);
    levelCardLayer->setVisible(true);
    bringDeskForward(true);
    schedule(&Reception_View::call_type, kLetterSeconds);
    sound::audio()->playEffect(voiceFile(kCallProblems[std::clamp(problemNo, 1, kProblems)].voice, line, g));
    if (line % 2 == 0) {
        animate(receptionist, "tallking");
    }
}

// One tick of the call typing, with the same hold on the previous line as at the desk. The index
// and the schedule are cleared before either the next line or the ending follows.
void Reception_View::call_type(float /*seconds*/) {
    const int line = std::clamp(callLineNo, 1, kCallLines);
    engine::Label* label = callLabel[static_cast<size_t>(line)];
    if (letterIndex < label->getStringLength()) {
        typeNextLetter(label);
        return;
    }
    if (line >= 2) {
        callLabel[static_cast<size_t>(line - 1)]->setOpacity(0);
    }
    animate(receptionist, "normal_animation");
    letterIndex = 0;
    unschedule(&Reception_View::call_type);
    if (line < kCallLines) {
        scheduleOnce(&Reception_View::call_Enter_Text_panel, kNextLineSeconds);
    } else {
        label->setOpacity(0);
        callhidestory();
    }
}

// Reached from the last call line or from SKIP; both lead on to the level a second later.
void Reception_View::callhidestory() {
    unschedule(&Reception_View::call_type);
    unschedule(&Reception_View::call_Enter_Text_panel);
    closeLines(skipCall, callLabel);
    levelCardLayer->setVisible(false);
    callLayer->setVisible(false);
    bringDeskForward(false);
    sound::audio()->stopAllEffects();
    scheduleOnce(&Reception_View::viewOpen, kOpenAfterCall);
}

void Reception_View::viewOpen(float /*seconds*/) {
    // Counts finished calls; the third makes keyliftmanage arm a visit.
    liftkeycount += 1;
    const CallProblem& problem = kCallProblems[std::clamp(problemNo, 1, kProblems)];
    // LEVELNO names the level whose scene opens, never the problem number:
    // problems 2, 3 and 5 to 10 are played by levels of other numbers, and 10
    // is beyond the level table, which would strand the next button and the
    // ad break.
    LEVELNO = problem.level;
    if (problem.washroomProblem != 0) {
        // Level 4 plays four different problems, and this number tells them apart: problem 5 opens
        // it with 1, problem 4 with 3. For other levels the value stays as it was.
        Problem_Var = problem.washroomProblem;
    }
    engine::Director::getInstance()->replaceScene(level_opener::open(problem.level));
}

// Closes the dialogue whose SKIP was hit and returns true if the tap was used. An idle button is
// parked at x 1453, beyond the screen, so it is out of reach.
bool Reception_View::skipTapped(Vec2 location) {
    const std::pair<engine::Sprite*, void (Reception_View::*)()> skips[] = {{skipDesk, &Reception_View::hidestory},
                                                                            {skipCall, &Reception_View::callhidestory}};
    for (const auto& [skip, close] : skips) {
        if (!hits(skip, location) || skip->getOpacity() != kReady) {
            continue;
        }
        sound::audio()->stopAllEffects();
        sound::play("button_touch.mp3");
        (this->*close)();
        // One step below full opacity looks the same but fails the test above, so the button stays
        // spent until a new line sets it to kReady.
        skip->setOpacity(kTaken);
        return true;
    }
    return false;
}
