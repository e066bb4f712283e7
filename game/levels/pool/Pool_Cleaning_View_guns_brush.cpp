// The soap gun, the brush and the water gun. The soap gun foams the tiny
// bubbles its hot-spot passes (0.4 to its bar each) until the whole pool
// foams; the brush wears three spots on the floor until the green dust goes
// and the fourth panel comes in; the water gun washes the foam away, a bubble
// at a time, until the pipe close-up's thumb is ready.
#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

constexpr int kBubbles = 250;
constexpr Vec2 kSoapSpotOffset{-70, 15};
constexpr Vec2 kSoapSprayOffset{-70, 20};
constexpr Vec2 kSoapBubblesOffset{-100, 20};
constexpr Vec2 kWaterSpotOffset{-112, 44};
constexpr float kTinyBubble = 0.05f;  // at most this, a bubble is not yet foamed
constexpr float kFullBubble = 0.9f;   // at least this, a bubble is foamed
constexpr double kFoamFill = 0.4;
constexpr float kFoamWindowLow = 87;
constexpr float kBrushWindowLow = 97;
constexpr float kPulseScale = 1.1f;
constexpr Vec2 kBrushHintFrom{54.08f, 190.8f};
constexpr Vec2 kBrushHintTo{576.9f, 109.2f};
constexpr Vec2 kWaterGunHintFrom{65.8f, 452.4f};
constexpr Vec2 kWaterGunHintTo{572.39f, 123.6f};
constexpr Vec2 kPipeZoomTapSpot{100.96f, 432.0f};

engine::Action* foamPulse() {
    return engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                                                  engine::ScaleTo::create(kPulseSeconds, 1)));
}

// The done gun's or brush's bar front leaves with the back, 1 s after the end.
void barsLeave(Pool_Cleaning_View::Bar* front) { Pool_Cleaning_View::barMove(front, kSlideDistance, 1); }

}  // namespace

void Pool_Cleaning_View::sprayBubbles(Sprite* gun, Sprite* hotSpot, Vec2 offset, bool foams, Bar* bar) {
    gun->setPosition(finger);
    hotSpot->setPosition(finger + offset);
    const engine::Rect spot = hotSpot->getBoundingBox();
    for (size_t k = 1; k <= kBubbles; ++k) {
        Sprite* b = bubble[k];
        const bool changes = foams ? b->getScaleX() <= kTinyBubble : b->getScaleX() >= kFullBubble;
        if (!changes || !spot.intersectsRect(b->getBoundingBox())) {
            continue;
        }
        if (foams) {
            b->setScale(1);
            b->runAction(foamPulse());
        } else {
            Bubble100->setVisible(false);
            b->stopAllActions();
            b->setScale(0);
        }
        fill(bar, kFoamFill);
    }
}

bool Pool_Cleaning_View::soapGunDrag() {
    SoapSpray->setPosition(finger + kSoapSprayOffset);
    Bubble_Particle->setPosition(finger + kSoapBubblesOffset);
    sprayBubbles(soap_gun, Gen_efault_soapGun, kSoapSpotOffset, true, progressbar_2_soapGun);
    return false;
}

bool Pool_Cleaning_View::soapGunBar() {
    // A move over many bubbles may carry the bar past the top of its window
    // (95): the job ends the first time it reaches 87, so it cannot lock.
    if (!reached(progressbar_2_soapGun, kFoamWindowLow, soapGunDone)) {
        return false;
    }
    step = 47;
    // The whole pool foams, the bubbles the gun never reached too.
    for (size_t k = 1; k <= kBubbles; ++k) {
        bubble[k]->runAction(foamPulse());
    }
    Bubble100->setVisible(true);
    park(Gen_efault_soapGun);
    particlesHome(46, 1);
    hintFrom = kBrushHintFrom;
    hintTo = kBrushHintTo;
    endToolJob(soap_gun, soapGunSoundId, &Pool_Cleaning_View::soap_gun_thume, &Pool_Cleaning_View::brush_thume, 48);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 1);
    barsLeave(progressbar_2_soapGun);
    // The back goes out with the soap gun's bar and straight back over the brush's.
    barBackOutAndIn(0);
    return false;
}

bool Pool_Cleaning_View::brushBar() {
    if (!reached(progressbar_2_brush, kBrushWindowLow, brushDone)) {
        return false;
    }
    step = 50;
    for (size_t k = 1; k <= 3; ++k) {
        Gen_efault_brushSpot[k]->setOpacity(0);
    }
    pool_green_dust->setVisible(false);
    park(Gen_efault_brush);
    particlesHome(49, 1);
    hintFrom = kWaterGunHintFrom;
    hintTo = kWaterGunHintTo;
    // The panels change before the water gun is ready; its row is current from the start.
    endToolJob(brush, brushSoundId, &Pool_Cleaning_View::brush_thume, nullptr, -1);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 1);
    barsLeave(progressbar_2_brush);
    // The back waits out of sight while the fourth panel comes in.
    barBackOutAndIn(3.3f);
    slideOut(Panel::P3, 2.5f);
    slideIn(Panel::P4, 3.9f);
    layout::later(this, 5.1f, [this] { readySparkle(water_gun_bw_thume); });
    layout::later(this, 5.3f, [this] { GenRightPointer_Method(1); });
    stepLater(5.4f, 51);
    return false;
}

bool Pool_Cleaning_View::waterGunDrag() {
    cleaningSpray->setPosition(finger + kWaterSpotOffset);
    sprayBubbles(water_gun, Gen_efault_waterGun, kWaterSpotOffset, false, progressbar_2_waterGun);
    return false;
}

bool Pool_Cleaning_View::waterGunBar() {
    // As with the soap gun, the first reach of 87 ends the job.
    if (!reached(progressbar_2_waterGun, kFoamWindowLow, waterGunDone)) {
        return false;
    }
    step = 53;
    for (size_t k = 1; k <= kBubbles; ++k) {
        bubble[k]->stopAllActions();
        bubble[k]->setScale(0);
    }
    park(Gen_efault_waterGun);
    particlesHome(52, 1);
    hintTapSpot = kPipeZoomTapSpot;
    endToolJob(water_gun, waterGunSoundId, &Pool_Cleaning_View::water_gun_thume,
               &Pool_Cleaning_View::pipe_zoom_view_thume, 54, 2);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 1);
    barsLeave(progressbar_2_waterGun);
    barMove(progressbar_1_right, kSlideDistance, 1);
    return false;
}
