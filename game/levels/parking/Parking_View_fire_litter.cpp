// The parking area's first two jobs: the extinguisher puts out one of the four
// fires per drag, then the bin comes in and the four pieces of litter are
// dragged into it; after the fourth the bin leaves and the wall pipe is armed.
#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/parking/Parking_View_data.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"

using namespace parking;

void Parking_View::starBurst(Vec2 point, float delay) {
    Hand_Parking_View->Particle(point, 1, delay, "QM_attrection_star.plist");
}

// --- The fires ------------------------------------------------------------------------------

void Parking_View::Tool2_Action() {
    const engine::Rect contact = hotSpot->getBoundingBox();
    int fire = 0;
    for (int d = 1; d <= kFires && fire == 0; ++d) {
        if (fireSpot[d]->getTag() == kArmed && fireSpot[d]->getBoundingBox().intersectsRect(contact)) {
            fire = d;
        }
    }
    if (fire == 0) {
        return;
    }
    Hand_Parking_View->HideHand();
    Hand_Parking_View->HideArrow1();
    toolThumb[currentTool]->setTag(kWaiting);
    ++stepCounter;
    fireSpot[fire]->setTag(kWaiting);
    fireSprayed(fire);
    isDragging = false;
    starBurst(at(kFireSpotPos[fire]), kBurstDelay);
}

// The flames die down while the extinguisher sweeps twice in front of them,
// then it goes home and the next fire (or the bin) is armed.
void Parking_View::fireSprayed(int fire) {
    fireParticle[fire]->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlameWait), engine::EaseBackOut::create(engine::ScaleTo::create(kFlameShrink, 0))));

    const int tool = currentTool;
    engine::Sprite* use = toolUse[tool];
    use->stopAllActions();
    const Vec2 up = at({0, kSweep});
    engine::FiniteTimeAction* sweep =
        engine::Sequence::create(engine::MoveBy::create(kSweepSeconds, up), engine::MoveBy::create(kSweepSeconds, -up));
    sendHome(tool,
             {engine::Place::create(at(kExtinguisherPos[fire]) - Vec2(0, kExtinguisherDrop)),
              engine::Repeat::create(sweep, 2), call([this, fire] {
                  audio()->stopEffect(toolSoundId);
                  fireSmoke[fire]->setVisible(true);
                  extinguisherSpray->setVisible(false);
                  extinguisherSpray->stopSystem();
                  play("general_tools_back_to_place.mp3");
              })},
             {.wait = kNextFireWait, .next = [this] { nextFire(); }});
}

void Parking_View::nextFire() {
    if (stepCounter < kFires) {
        toolThumb[currentTool]->setTag(kArmed);
        show_hand_hint(currentTool);
        return;
    }
    Enter_Tool(1, 0);
    audio()->stopEffect(fireSoundId);
    audio()->stopEffect(toolSoundId);
    stepCounter = 0;
}

// --- The litter -----------------------------------------------------------------------------

void Parking_View::Tool1_Action() {
    engine::Sprite* item = litter[heldLitter];
    const engine::Rect mouth{at(kBinMouth.origin), {kBinMouth.size.width, kBinMouth.size.height}};
    if (item->getTag() != kArmed || !item->getBoundingBox().intersectsRect(mouth)) {
        return;
    }
    for (engine::Sprite* bin : {toolUse[currentTool], toolThumb[currentTool]}) {
        std::vector<engine::FiniteTimeAction*> wobble;
        for (Vec2 scale : kWobble) {
            wobble.push_back(engine::ScaleTo::create(kWobbleStep, scale.x, scale.y));
        }
        bin->runAction(engine::Sequence::create(wobble));
    }
    isDragging = false;
    play("item_dust.mp3");
    Hand_Parking_View->HideArrow1();

    item->stopAllActions();
    item->setPosition(at(kBinDrop));
    ++stepCounter;
    const int thrown = stepCounter;
    item->setTag(kWaiting);
    item->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kLitterRiseSeconds, at({0, kLitterRise})), call([item] { item->setLocalZOrder(15); }),
         engine::Spawn::create(engine::MoveBy::create(kLitterFallSeconds, at({0, kLitterFall})),
                               engine::RotateTo::create(kLitterFallSeconds, kLitterFallTurn),
                               engine::ScaleTo::create(kLitterFallSeconds, kLitterFallScale)),
         engine::Hide::create(), call([item] { item->setScale(0); }), call([this, thrown] { litterFallen(thrown); })}));
    starBurst(at(kBinBurst), kBurstDelay);
}

// Each item's fall ends 0.7 s after its drop, and the next item may be
// dropped 0.5 s after the last was picked up, so falls overlap. Each fall
// therefore decides by the count at its own drop: read when it ends, the
// third item's fall would already see four, send the bin away and arm the
// pipe, and the fourth's would then see the count reset to 0, hide the pipe's
// arrow and leave the bin's picture standing at full size.
void Parking_View::litterFallen(int thrown) {
    if (thrown < kLitter) {
        show_hand_hint(currentTool);
        return;
    }
    Hand_Parking_View->HideHand();
    toolUse[currentTool]->setScale(0);
    toolThumb[currentTool]->setTag(kWaiting);
    Exit_Tool(currentTool, 0.5f);
    Show_Hint_Open_Pipe_Layer();
    stepCounter = 0;
}
