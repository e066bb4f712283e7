// The soap gun, the brush and the water gun: 0.4 a bubble, each bubble once;
// a move over many bubbles that carries a gun's bar past its window still
// ends the job; the brush's one spot is enough; let-gos keep the foam.
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ProgressTimer.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;

const eng::Vec2 kSoapSpot{-70, 15};
const eng::Vec2 kWaterSpot{-112, 44};
const eng::Vec2 kHere{500, 300};

struct PoolGunTest : PoolTest {
    void take(int ready, eng::Sprite* thumb) {
        host->advance(2);
        view->step = ready;
        pressOn(thumb);
        ASSERT_EQ(view->step, ready + 1);
    }
    /// Gathers bubbles first..last where one gun spot covers them all.
    void gather(size_t first, size_t last, eng::Vec2 at) {
        for (size_t k = first; k <= last; ++k) {
            view->bubble[k]->setPosition(at);
        }
    }
};

// The bar used to end the job only when a move left it inside 87..95; a move
// over more than 20 bubbles jumped past 95 and the level could never go on.
TEST_F(PoolGunTest, ASoapGunMoveThatJumpsPastTheWindowStillEndsTheJob) {
    take(45, view->soap_gun_thume);
    gather(1, 25, kHere);
    view->progressbar_2_soapGun->setPercentage(86);
    moveTo(kHere - kSoapSpot);
    EXPECT_EQ(view->step, 47);
    EXPECT_FLOAT_EQ(view->progressbar_2_soapGun->getPercentage(), 100);
    EXPECT_TRUE(view->Bubble100->isVisible());
    // The whole pool foams, the bubbles the gun never reached too.
    host->advance(0.5f);
    EXPECT_NEAR(view->bubble[200]->getScaleX(), 1.1f, 0.01f);
    host->advance(2.2f);
    EXPECT_EQ(view->step, 48);
    EXPECT_FALSE(view->brush_bw_thume->isVisible());
    EXPECT_FALSE(view->SoapSpray->isVisible());
}

TEST_F(PoolGunTest, EachBubbleFoamsOnceAndALetGoKeepsTheFoam) {
    take(45, view->soap_gun_thume);
    gather(1, 3, kHere);
    moveTo(kHere - kSoapSpot);
    EXPECT_NEAR(view->progressbar_2_soapGun->getPercentage(), 1.2, 1e-4);
    moveTo(kHere - kSoapSpot + eng::Vec2{1, 0});
    EXPECT_NEAR(view->progressbar_2_soapGun->getPercentage(), 1.2, 1e-4);
    releaseAt(kHere - kSoapSpot);
    EXPECT_EQ(view->step, 45);
    host->advance(0.55f);
    EXPECT_FALSE(view->soap_gun->isVisible());
    EXPECT_FALSE(view->SoapSpray->isVisible());
    EXPECT_TRUE(near(view->SoapSpray->getPosition(), {28.84f, 400.8f}));
    EXPECT_GE(view->bubble[2]->getScaleX(), 1);
    EXPECT_NEAR(view->progressbar_2_soapGun->getPercentage(), 1.2, 1e-4);
    EXPECT_EQ(host->audio().effectState(view->soapGunSoundId), eng::AudioRecorder::EffectState::Stopped);
}

TEST_F(PoolGunTest, OneBrushSpotIsEnoughAndThePanelsChangeBeforeTheWaterGun) {
    take(48, view->brush_thume);
    const eng::Vec2 at = view->Gen_efault_brushSpot[1]->getPosition() - eng::Vec2{0, 30};
    for (int i = 0; i < 237; ++i) {
        moveTo(at + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
    }
    EXPECT_EQ(view->step, 49);
    EXPECT_EQ(view->Gen_efault_brushSpot[1]->getOpacity(), 18);
    moveTo(at);
    EXPECT_EQ(view->step, 50);
    EXPECT_FALSE(view->pool_green_dust->isVisible());
    releaseAt(at);
    host->advance(5.3f);
    EXPECT_EQ(view->step, 50);
    host->advance(0.15f);
    EXPECT_EQ(view->step, 51);
    EXPECT_NEAR(view->brush_thume->getPositionX(), -900, 0.01f);
    EXPECT_NEAR(view->water_gun_thume->getPositionX(), 100, 0.01f);
    EXPECT_TRUE(view->water_gun_thume->isVisible());
    EXPECT_FALSE(view->water_gun_bw_thume->isVisible());
}

TEST_F(PoolGunTest, TheWaterGunWashesFoamedBubblesOnceAndEndsPastItsWindowToo) {
    for (size_t k = 1; k <= 250; ++k) {
        view->bubble[k]->setScale(1);
    }
    view->Bubble100->setVisible(true);
    take(51, view->water_gun_thume);
    gather(1, 2, kHere);
    moveTo(kHere - kWaterSpot);
    EXPECT_FALSE(view->Bubble100->isVisible());
    EXPECT_EQ(view->bubble[1]->getScaleX(), 0);
    EXPECT_NEAR(view->progressbar_2_waterGun->getPercentage(), 0.8, 1e-4);
    moveTo(kHere - kWaterSpot + eng::Vec2{1, 0});
    EXPECT_NEAR(view->progressbar_2_waterGun->getPercentage(), 0.8, 1e-4);

    gather(3, 30, kHere + eng::Vec2{0, 200});
    view->progressbar_2_waterGun->setPercentage(86);
    moveTo(kHere + eng::Vec2{0, 200} - kWaterSpot);
    EXPECT_EQ(view->step, 53);
    for (size_t k = 1; k <= 250; ++k) {
        EXPECT_EQ(view->bubble[k]->getScaleX(), 0) << k;
    }
    host->advance(2.7f);
    EXPECT_EQ(view->step, 54);
    EXPECT_FALSE(view->pipe_zoom_view_bw_thume->isVisible());
    EXPECT_FLOAT_EQ(view->hintHand->getRotation(), -180);
}

}  // namespace
