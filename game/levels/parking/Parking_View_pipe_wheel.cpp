// The parking area's pipe repair and valve wheel. A tap on the wall pipe opens
// its close-up with tools 3 to 6, used strictly in order: the cloth rubs the
// dirt off, the drill takes the old part out, the new part is fitted and its
// two seams are glued. The pop-up then closes and arms the valve spot, whose
// own close-up wants two taps on the cap; after the second turn the car wash
// begins with the hose.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/parking/Parking_View_data.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SoundAction.h"

using namespace parking;

namespace {

/// The drill's rectangle over the old part, which the drill and the new part must meet.
engine::Rect drillRect() {
    const Vec2 corner = at(kDrillRect.origin);
    const Vec2 far = at(kDrillRect.origin + Vec2(kDrillRect.size.width, kDrillRect.size.height));
    return {corner, {far.x - corner.x, far.y - corner.y}};
}
bool hits(const engine::Node* a, const engine::Rect& box) { return a->getBoundingBox().intersectsRect(box); }
}  // namespace

// --- The pipe pop-up ------------------------------------------------------------------------

void Parking_View::open_pipe_layer() {
    pipePopup->setPosition(Vec2(0, 0));
    pipePopup->runAction(engine::Spawn::create(engine::EaseBackOut::create(engine::ScaleTo::create(kPopupSeconds, 1)),
                                               playing("pop_up_open.mp3")));
    pipePopupPanel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPanelWait),
        engine::Spawn::create(
            engine::EaseBackIn::create(engine::MoveTo::create(kPanelSeconds, at(kPipePanelIn) + kPipePanelLift)),
            playing("Entry_SFX.mp3"))));
    for (int t = 3; t <= 6; ++t) {
        Enter_Tool_1(t, kPipeToolsIn);
    }
}

void Parking_View::Show_Hint_Open_Pipe_Layer() { armWithArrow(wallPipe); }

// The cloth: every move over the dirt's hidden copy wears it down by one.
void Parking_View::Tool3_Action() {
    if (!hits(hotSpot, pipeDirtShadow->getBoundingBox()) || pipePopupDirt->getOpacity() == 0) {
        return;
    }
    Hand_Parking_View->HideArrow1();
    const int opacity = pipePopupDirt->getOpacity() - 1;
    pipePopupDirt->setOpacity(static_cast<uint8_t>(opacity));
    ++debugCount;
    engine::log("Tool3_Dirt=%d,%d", debugCount, opacity);
    bar->setPercentage(bar->getPercentage() + kPipeRubBar);
    if (idle()) {
        toolSoundId = play("PV_towel_rub.mp3");
        background->runAction(engine::DelayTime::create(kTowelRubWait));
    }
    if (opacity > kPipeDirtDone) {
        return;
    }
    pipePopupDrip->stopSystem();
    pipePopupDrip->setVisible(false);
    toolThumb[3]->setTag(kUsed);
    pipePopupDirt->setOpacity(0);
    starBurst(at(kPipeDirtPos), 0.1f);
    hotSpot->setScale(1);
    audio()->stopEffect(toolSoundId);
    bar->setPercentage(100);
    const int tool = currentTool;
    sendHome(tool, {}, {.wait = kNextToolWait, .next = [this, tool] {
                            Exit_Progress_Bar();
                            Enable_Tool(tool + 1, 0);
                        }});
    isDragging = false;
}

// The drill: the first move over the old part runs the whole drilling.
void Parking_View::Tool4_Action() {
    if (!hits(hotSpot, drillRect()) || toolThumb[4]->getTag() != kArmed) {
        return;
    }
    isDragging = false;
    dustBurst->setVisible(true);
    dustBurst->resetSystem();
    Hand_Parking_View->HideHand();
    Hand_Parking_View->HideArrow1();
    toolThumb[4]->setTag(kUsed);
    const int tool = currentTool;
    std::vector<engine::FiniteTimeAction*> drilling;
    for (Vec2 point : kDrillPath) {
        drilling.push_back(engine::MoveTo::create(kDrillStepSeconds, at(point)));
    }
    drilling.push_back(call([this] {
        audio()->stopEffect(toolSoundId);
        pipePopupPart->runAction(engine::Spawn::create(engine::MoveBy::create(kPartFallSeconds, at({0, kPartFall})),
                                                       engine::RotateBy::create(kPartFallSeconds, 360),
                                                       SoundAction::create("YG_Dustbin_Catch.mp3", 0.76f)));
        drillBody->stopAllActions();
        dustBurst->setVisible(false);
    }));
    toolUse[4]->stopAllActions();
    sendHome(tool, std::move(drilling), {.landed = [this, tool] {
                 Enable_Tool(tool + 1, 0);
                 starBurst(at(kPipePartBurst), 1);
             }});
}

// The new part: fitted with a turn where the old one was; it stays there.
void Parking_View::Tool5_Action() {
    if (!hits(hotSpot, drillRect()) || toolThumb[5]->getTag() != kArmed) {
        return;
    }
    Hand_Parking_View->HideHand();
    Hand_Parking_View->HideArrow1();
    play("Pipe_Fit.mp3");
    isDragging = false;
    toolThumb[5]->setTag(kUsed);
    toolUse[5]->stopAllActions();
    toolUse[5]->runAction(engine::Spawn::create(engine::RotateBy::create(kFitSeconds, 360),
                                                engine::MoveTo::create(kFitSeconds, at(kPartFitted))));
    Enable_Tool(currentTool + 1, 1);
    // Fitting the part is praised as the drill and the glue are: a star
    // burst with its sound and a praise voice a second later.
    starBurst(at(kPipePartBurst), 1);
}

// The glue runs twice along each seam, then the pipe job winds down: the
// drip sound ends, the panel and the pop-up leave, and the valve is armed.
void Parking_View::Tool6_Action() {
    if (!hits(hotSpot, toolUse[5]->getBoundingBox()) || toolThumb[6]->getTag() != kArmed) {
        return;
    }
    Hand_Parking_View->HideHand();
    Hand_Parking_View->HideArrow1();
    starBurst(at(kPipePartBurst), 2.2f);
    isDragging = false;
    toolThumb[6]->setTag(kUsed);
    auto seam = [](Vec2 from, Vec2 to) {
        return engine::Repeat::create(
            engine::Sequence::create(
                engine::MoveTo::create(kGlueSeconds, at(from)),
                engine::Spawn::create(engine::MoveTo::create(kGlueSeconds, at(to)), playing("UJ_Glue.mp3"))),
            2);
    };
    const int tool = currentTool;
    toolUse[6]->stopAllActions();
    sendHome(tool,
             {seam(kGluePath[0], kGluePath[1]), engine::DelayTime::create(kGlueGap), seam(kGluePath[2], kGluePath[3])},
             {.landed =
                  [this] {
                      toolThumb[6]->setColor(kGrey);
                      dripTimer->stopAllActions();
                  },
              .wait = kNextToolWait,
              .next = [this] { Panal_And_Tool_Exit(); }},
             {engine::DelayTime::create(kPipeCloseWait), call([this] { close_pipe_layer(); }),
              engine::DelayTime::create(kPipeCloseWait), call([this] { Show_Hint_Wheel(); })});
}

void Parking_View::Panal_And_Tool_Exit() {
    pipePopupPanel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPanelWait),
        engine::Spawn::create(engine::EaseBackIn::create(engine::MoveTo::create(kPanelSeconds, at(kPipePanelOut))),
                              playing("Entry_SFX.mp3"))));
    // 1500 is a plain x, off the right edge whatever the mapping.
    for (int t = 3; t <= 6; ++t) {
        toolThumb[t]->runAction(
            engine::Sequence::create(engine::DelayTime::create(kThumbsOutWait),
                                     engine::MoveTo::create(kThumbSlideSeconds, {1500, toolPos[t].y})));
    }
}

void Parking_View::close_pipe_layer() {
    pipePopup->setPosition(design::kParked);
    pipePopup->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kPopupCloseSeconds, 0)));
    toolUse[5]->setPosition(design::kParked);
    wallPipe->runAction(engine::FadeOut::create(0));
    wallPipeDrip->stopSystem();
    starBurst(at(kWallDripPos), 0.5f);
}

// --- The wheel pop-up -----------------------------------------------------------------------

void Parking_View::Show_Hint_Wheel() { armWithArrow(wheelSpot); }

void Parking_View::open_pipe_wheel_popup() {
    wheelPopup->setPosition(Vec2(0, 0));
    wheelPopup->runAction(engine::Spawn::create(engine::EaseBackOut::create(engine::ScaleTo::create(kPopupSeconds, 1)),
                                                playing("pop_up_open.mp3")));
    Hand_Parking_View->Arrow1Indi(wheelCap->getPosition(), 0, 1, -1);
}

// One tap is one whole turn in two creaking half turns, then a pause.
void Parking_View::turnWheelCap() {
    play("tapbutton.mp3");
    Hand_Parking_View->HideArrow1();
    wheelCap->setTag(kWaiting);
    ++stepCounter;
    wheelCap->runAction(engine::Sequence::create(
        engine::Repeat::create(
            engine::Spawn::create(engine::RotateBy::create(kHalfTurnSeconds, 180), playing("ZJ_Wheel.mp3")), 2),
        engine::DelayTime::create(kWheelPause), call([this] { wheelTurned(); })));
}

void Parking_View::wheelTurned() {
    if (stepCounter > 1) {
        starBurst(wheelSpot->getPosition(), 1);
        close_pipe_wheel_popup();
        stepCounter = 0;
        return;
    }
    wheelCap->setTag(kArmed);
    Hand_Parking_View->Arrow1Indi(wheelCap->getPosition(), 0, 1, -1);
}

void Parking_View::close_pipe_wheel_popup() {
    wheelPopup->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseBackOut::create(engine::ScaleTo::create(kPopupSeconds, 0)),
                              playing("pop_up_open.mp3")),
        engine::Place::create(design::kParked), call([this] { Enter_Tool(7, 2); })));
}
