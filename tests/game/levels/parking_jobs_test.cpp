// The parking area's first jobs: the cars leave strictly in order under the
// busy lock, the extinguisher puts out one fire per hit through its contact
// point, and the litter counts as soon as it meets the bin.
#include <string>
#include <vector>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "game/app/Globals.h"
#include "game/widgets/Hand_Indication.h"
#include "parking_fixture.h"

namespace {

namespace eng = engine;
using Effect = eng::AudioRecorder::EffectState;

TEST_F(ParkingTest, CarsLeaveInOrderAndTheLockRefusesTapsWhileOneDrives) {
    // Car 2 before car 1 has left does nothing.
    host->tap(centre(view->car[2]));
    EXPECT_EQ(view->tappedCar, 0);
    host->tap(centre(view->car[1]));
    EXPECT_EQ(view->tappedCar, 1);
    EXPECT_EQ(view->car[1]->getTag(), 100);
    EXPECT_EQ(view->carIndex, 2);
    EXPECT_EQ(host->audio().effectsPlayed().back(), "Car_Horn_3.mp3");
    EXPECT_FALSE(Hand_Parking_View->singleArrow->isVisible());
    // Car 2 is armed only when car 1's 3 s drive ends.
    host->advance(2.9f);
    EXPECT_EQ(view->car[2]->getTag(), 10);
    EXPECT_FALSE(idle());
    host->advance(0.15f);
    EXPECT_EQ(view->car[2]->getTag(), -1);
    EXPECT_TRUE(near(view->car[1]->getPosition(), {1445.97f, 189.6f}));
    EXPECT_NEAR(Hand_Parking_View->singleArrow->getPosition().x, 829.3f, 0.01f);

    host->tap(centre(view->car[2]));
    host->advance(3.05f);
    // Car 3 drives for 1 s; a tap on car 4 while it moves is refused.
    host->tap(centre(view->car[3]));
    EXPECT_EQ(view->tappedCar, 3);
    host->advance(0.5f);
    host->tap(centre(view->car[4]));
    EXPECT_EQ(view->tappedCar, 3);
    host->advance(0.55f);
    EXPECT_TRUE(near(view->car[3]->getPosition(), {-5, 422}));
    host->tap(centre(view->car[4]));
    host->advance(1.05f);
    host->tap(centre(view->car[5]));
    EXPECT_EQ(view->carIndex, 6);
    host->advance(1.05f);
    // After the fifth car the extinguisher is armed and the hand shows it the first fire.
    EXPECT_EQ(view->toolThumb[2]->getTag(), -1);
    EXPECT_GT(Hand_Parking_View->hand->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(view->car[6]->getTag(), 10);
}

TEST_F(ParkingTest, OneHitPutsOutTheLowerNumberedFireUnderTheContactPoint) {
    clearTheCars();
    ASSERT_FALSE(HasFatalFailure());
    // Fires 2 and 3 both under the contact point: only fire 2 goes out.
    view->fireSpot[3]->setPosition(view->fireSpot[2]->getPosition());
    pressOn(view->toolThumb[2]);
    ASSERT_TRUE(view->isDragging);
    EXPECT_FALSE(view->toolThumb[2]->isVisible());
    EXPECT_TRUE(view->extinguisherSpray->isVisible());
    const unsigned spraySound = view->toolSoundId;
    EXPECT_EQ(host->audio().effectFile(spraySound), "QW_fire_tool.mp3");
    sprayAt(view->fireSpot[2]->getPosition());
    EXPECT_EQ(view->fireSpot[2]->getTag(), 10);
    EXPECT_EQ(view->fireSpot[3]->getTag(), -1);
    EXPECT_EQ(view->stepCounter, 1);
    EXPECT_FALSE(view->isDragging);
    // The extinguisher sprays from the place of the fire it hit.
    EXPECT_NEAR(view->toolUse[2]->getPosition().x, 493.07f, 0.01f);
    EXPECT_NEAR(view->toolUse[2]->getPosition().y, 275.6f, 100.0f / 30 + 0.01f);
    // Busy for 3 s: the thumbnail keeps tag 10 until the next-fire callback.
    host->release(centre(view->toolUse[2]));
    host->advance(2.9f);
    EXPECT_EQ(view->toolThumb[2]->getTag(), 10);
    EXPECT_EQ(host->audio().effectState(spraySound), Effect::Stopped);
    EXPECT_TRUE(view->fireSmoke[2]->isVisible());
    EXPECT_EQ(host->audio().effectState(view->fireSoundId), Effect::Playing);
    host->advance(0.15f);
    EXPECT_EQ(view->toolThumb[2]->getTag(), -1);
    EXPECT_TRUE(view->toolThumb[2]->isVisible());
}

TEST_F(ParkingTest, TheExtinguisherPictureOverAFireDoesNothing) {
    clearTheCars();
    ASSERT_FALSE(HasFatalFailure());
    pressOn(view->toolThumb[2]);
    // The picture rides 120 above the finger and the contact point 100 left
    // of and 60 above it: the picture on fire 4 leaves the contact point off it.
    host->move(view->fireSpot[4]->getPosition() - eng::Vec2(0, 120));
    host->frames(1);
    EXPECT_TRUE(view->toolUse[2]->getBoundingBox().intersectsRect(view->fireSpot[4]->getBoundingBox()));
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(view->fireSpot[static_cast<size_t>(d)]->getTag(), -1);
    }
    EXPECT_TRUE(view->isDragging);
}

TEST_F(ParkingTest, TheFourthFireBringsTheBinAndStopsTheFireSound) {
    clearTheCars();
    ASSERT_FALSE(HasFatalFailure());
    for (int d : {4, 1, 3, 2}) {
        waitArmed(view->toolThumb[2]);
        pressOn(view->toolThumb[2]);
        sprayAt(view->fireSpot[static_cast<size_t>(d)]->getPosition());
        ASSERT_EQ(view->fireSpot[static_cast<size_t>(d)]->getTag(), 10) << "fire " << d;
        host->release(centre(view->toolUse[2]));
    }
    host->advance(3.05f);
    EXPECT_EQ(host->audio().effectState(view->fireSoundId), Effect::Stopped);
    EXPECT_EQ(view->stepCounter, 0);
    host->advance(0.55f);
    EXPECT_TRUE(near(view->toolThumb[1]->getPosition(), {111.77f, 97.2f}));
    EXPECT_TRUE(view->toolUse[1]->isVisible());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(view->litter[static_cast<size_t>(i)]->getTag(), -1);
        EXPECT_GT(view->litter[static_cast<size_t>(i)]->getNumberOfRunningActions(), 0u);
    }
    // A tap on the bin's thumbnail picks nothing up.
    host->tap(centre(view->toolThumb[1]));
    EXPECT_FALSE(view->isDragging);
}

struct ParkingLitterTest : ParkingTest {
    void SetUp() override {
        ParkingTest::SetUp();
        view->Enter_Tool(1, 0);
        host->advance(0.55f);
    }
    // Where the finger goes so that a carried item lands in the bin's mouth.
    static constexpr eng::Vec2 kOverBin{113, 23};
};

TEST_F(ParkingLitterTest, AnItemCountsAsSoonAsItMeetsTheBin) {
    eng::Sprite* item = view->litter[3];
    pressOn(item);
    ASSERT_EQ(view->heldLitter, 3);
    EXPECT_EQ(view->currentTool, 1);
    EXPECT_EQ(item->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(item->getScale(), 1);
    host->move(kOverBin);
    host->frames(1);
    EXPECT_EQ(item->getTag(), 10);
    EXPECT_EQ(view->stepCounter, 1);
    EXPECT_FALSE(view->isDragging);
    EXPECT_EQ(host->audio().effectsPlayed().back(), "item_dust.mp3");
    host->advance(0.75f);
    EXPECT_FALSE(item->isVisible());
    EXPECT_FLOAT_EQ(item->getScale(), 0);
    // The star burst stands at the bin, whichever item fell.
    EXPECT_TRUE(near(Hand_Parking_View->burstParticle->getPosition(), {109.07f, 90}));
}

TEST_F(ParkingLitterTest, AnItemLetGoElsewhereFliesBackSilentlyAndPulses) {
    eng::Sprite* item = view->litter[2];
    pressOn(item);
    host->move({500, 600});
    host->frames(1);
    host->audio().clearCalls();
    host->release({500, 600});
    EXPECT_FALSE(view->isDragging);
    EXPECT_TRUE(host->audio().effectsPlayed().empty());
    host->advance(0.25f);
    EXPECT_TRUE(near(item->getPosition(), {306.48f, 435.6f}));
    EXPECT_EQ(item->getLocalZOrder(), 4);
    EXPECT_GT(item->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(item->getTag(), -1);
}

// Items dropped as fast as the lock allows fall at the same time: the third
// one's fall ends after the fourth drop, and must not end the job early.
TEST_F(ParkingLitterTest, TheFourthItemSendsTheBinAwayAndArmsThePipeEvenWhenFallsOverlap) {
    for (int i = 1; i <= 4; ++i) {
        waitArmed(view->litter[static_cast<size_t>(i)]);
        pressOn(view->litter[static_cast<size_t>(i)]);
        host->move(kOverBin);
        host->frames(1);
        host->release(kOverBin);
        ASSERT_EQ(view->litter[static_cast<size_t>(i)]->getTag(), 10) << "litter " << i;
    }
    host->advance(0.75f);
    EXPECT_FLOAT_EQ(view->toolUse[1]->getScale(), 0);
    EXPECT_EQ(view->toolThumb[1]->getTag(), 10);
    EXPECT_EQ(view->wallPipe->getTag(), -1);
    EXPECT_TRUE(Hand_Parking_View->singleArrow->isVisible());
    EXPECT_NEAR(Hand_Parking_View->singleArrow->getPosition().x, view->wallPipe->getPosition().x, 0.01f);
    EXPECT_EQ(view->stepCounter, 0);
    host->advance(1.05f);
    EXPECT_TRUE(near(view->toolThumb[1]->getPosition(), {-800, 97.2f}));
}

}  // namespace
