// The parking area's car wash, tools 7 to 12: the hose washes the four fire
// places, the soap raises thirty bubbles on the car, the hose rinses them
// off, a towel rubs off a dirt patch, the spray cleans four spots and a towel
// wipes the last mark; then the light switch is armed. Each move works at
// most one target, the first in order that qualifies; progress survives a
// release because it lives in the targets' opacities and tags.
#include <algorithm>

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

using namespace parking;

namespace {
/// The first target (numbered from 1) under the contact point that `ready` accepts, or 0.
template <typename Ready>
int firstHit(const std::vector<engine::Sprite*>& targets, const engine::Sprite* contact, Ready ready) {
    const engine::Rect box = contact->getBoundingBox();
    for (size_t i = 1; i < targets.size(); ++i) {
        if (ready(targets[i]) && targets[i]->getBoundingBox().intersectsRect(box)) {
            return static_cast<int>(i);
        }
    }
    return 0;
}
bool notClear(const engine::Sprite* s) { return s->getOpacity() != 0; }
void fade(engine::Sprite* s, int by) { s->setOpacity(static_cast<uint8_t>(std::clamp(s->getOpacity() + by, 0, 255))); }
}  // namespace

void Parking_View::addToBar(float percent) { bar->setPercentage(bar->getPercentage() + percent); }

// A rubbing sound plays only while the busy lock is off, and starts its wait.
void Parking_View::rubSound(const char* file, float wait) {
    if (idle()) {
        toolSoundId = play(file);
        background->runAction(engine::DelayTime::create(wait));
    }
}

// The job is done: the tool flies home, then the next one comes in.
void Parking_View::washStepDone(int tool, int thumbTag) {
    toolThumb[tool]->setTag(thumbTag);
    audio()->stopEffect(toolSoundId);
    bar->setPercentage(100);
    isDragging = false;
    sendHome(tool, {}, {.wait = kNextToolWait, .next = [this, tool] {
                            Exit_Progress_Bar();
                            Exit_Tool(tool, 1);
                            Enter_Tool(tool + 1, 2);
                        }});
}

void Parking_View::parkHotSpot() {
    hotSpot->setScale(1);
    hotSpot->setPosition(design::kParked);
}

void Parking_View::Tool7_Action() {
    const int c = firstHit(fireSpot, hotSpot, notClear);
    if (c == 0) {
        return;
    }
    Hand_Parking_View->HideHand();
    Hand_Parking_View->HideArrow1();
    fade(fireSpot[c], -5);
    fade(burnSpot[2], 1);
    fade(burnSpot[1], 1);
    ++debugCount;
    engine::log("%d", debugCount);
    addToBar(0.5f);
    if (fireSpot[c]->getOpacity() <= 9) {
        fireSmoke[c]->setVisible(false);
        fireSmoke[c]->stopSystem();
        fireSpot[c]->setOpacity(0);
        starBurst(at(kFireSpotPos[c]), 2.2f);
        ++stepCounter;
        show_arrow_hint();
    }
    if (stepCounter < kFires) {
        return;
    }
    stepCounter = 0;
    Hand_Parking_View->HideArrow1();
    Hand_Parking_View->HideHand();
    hoseSpray->stopSystem();
    hoseSpray->setVisible(false);
    burnSpot[1]->setOpacity(255);
    burnSpot[2]->setOpacity(255);
    starBurst(at(kBurnSpotPos[2]), 0.1f);
    parkHotSpot();
    washStepDone(7, kUsed);
}

void Parking_View::Tool8_Action() {
    const int b = firstHit(bubble, hotSpot, [](const engine::Sprite* s) { return s->getTag() == kArmed; });
    if (b == 0) {
        return;
    }
    rubSound("PV_soap_rubbing.mp3", kSoapWait);
    addToBar(kBubbleBar);
    Hand_Parking_View->HideArrow1();
    bubble[b]->setVisible(true);
    bubble[b]->setOpacity(255);
    bubble[b]->setTag(kUsed);
    pulse(bubble[b]);
    ++stepCounter;
    show_arrow_hint();
    if (stepCounter < kBubbles) {
        return;
    }
    parkHotSpot();
    Hand_Parking_View->HideArrow1();
    stepCounter = 0;
    starBurst(at(kCarBurst), 0.1f);
    washStepDone(8, kWashed);
}

void Parking_View::Tool9_Action() {
    const int b = firstHit(bubble, hotSpot, [](const engine::Sprite* s) { return s->getTag() == kUsed; });
    if (b == 0) {
        return;
    }
    addToBar(kBubbleBar);
    Hand_Parking_View->HideArrow1();
    bubble[b]->stopAllActions();
    bubble[b]->setScale(0);
    bubble[b]->setTag(kWashed);
    ++stepCounter;
    fade(burnSpot[2], -8);
    if (stepCounter < kBubbles) {
        return;
    }
    parkHotSpot();
    burnSpot[2]->setOpacity(0);
    hoseRinse->stopSystem();
    hoseRinse->setVisible(false);
    stepCounter = 0;
    starBurst(at(kCarBurst), 0.1f);
    washStepDone(9, kWashed);
}

void Parking_View::Tool10_Action() {
    if (towelDirt->getOpacity() == 0 || !towelDirt->getBoundingBox().intersectsRect(hotSpot->getBoundingBox())) {
        return;
    }
    Hand_Parking_View->HideArrow1();
    if (idle()) {
        towelDust->resetSystem();
        towelDust->setVisible(true);
    }
    rubSound("PV_towel_rub.mp3", kTowelRubWait);
    fade(towelDirt, -1);
    addToBar(0.4f);
    if (towelDirt->getOpacity() > 4) {
        return;
    }
    starBurst(at(kCarBurst), 0.1f);
    towelDirt->setOpacity(0);
    washStepDone(10, kWashed);
}

void Parking_View::Tool11_Action() {
    const int c = firstHit(sprayDirt, hotSpot, notClear);
    if (c == 0) {
        return;
    }
    Hand_Parking_View->HideArrow1();
    fade(sprayDirt[c], -5);
    addToBar(0.5f);
    if (sprayDirt[c]->getOpacity() <= 9) {
        ++stepCounter;
        sprayDirt[c]->setOpacity(0);
        starBurst(at(kSprayDirtPos[c]), 0.1f);
        show_arrow_hint();
    }
    if (stepCounter < 4) {
        return;
    }
    sprayMist->stopSystem();
    sprayMist->setVisible(false);
    stepCounter = 0;
    washStepDone(11, kWashed);
}

// The last wipe does not bring a tool in: it arms the light switch.
void Parking_View::Tool12_Action() {
    if (burnSpot[1]->getOpacity() == 0 || !burnSpot[1]->getBoundingBox().intersectsRect(hotSpot->getBoundingBox())) {
        return;
    }
    if (waterSplash->getNumberOfRunningActions() == 0) {
        waterSplash->resetSystem();
        waterSplash->setVisible(true);
    }
    rubSound("PV_towel_wipe.mp3", kWipeWait);
    Hand_Parking_View->HideArrow1();
    addToBar(0.4f);
    fade(burnSpot[1], -1);
    ++debugCount;
    engine::log("Temp Cnt %d", debugCount);
    if (burnSpot[1]->getOpacity() > 9) {
        return;
    }
    audio()->stopEffect(toolSoundId);
    bar->setPercentage(100);
    waterSplash->stopSystem();
    waterSplash->setVisible(false);
    starBurst(at(kCarBurst), 0.1f);
    burnSpot[1]->setOpacity(0);
    toolThumb[12]->setTag(kUsed);
    isDragging = false;
    sendHome(12, {},
             {.wait = kNextToolWait,
              .next =
                  [this] {
                      Exit_Progress_Bar();
                      Exit_Tool(12, 1);
                  }},
             {engine::DelayTime::create(2), steps::call([this] { show_light_hint(); })});
}
