// The parking area's pipe close-up and valve wheel: the cloth's dirt counts
// only over its hidden copy and ends at 20, the rub sound does not restart on
// every move, the fitted part is praised, the drill's dust has its colour, and the cap turns a whole turn per tap, refuses taps while it
// turns and cannot be reached while its pop-up is parked at scale 0.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "game/app/Globals.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "parking_fixture.h"

namespace {

namespace eng = engine;

long plays(gametest::GameHost& host, const std::string& file) {
    const auto& played = host.audio().effectsPlayed();
    return std::count(played.begin(), played.end(), file);
}

// Starts at the armed wall pipe, as the litter job leaves it.
struct ParkingPipeTest : ParkingTest {
    void openPipe() {
        view->Show_Hint_Open_Pipe_Layer();
        host->tap(centre(view->wallPipe));
        ASSERT_EQ(view->wallPipe->getTag(), 20);
        ASSERT_TRUE(host->runUntil(
            [this] {
                return view->toolThumb[6]->getNumberOfRunningActions() == 0 &&
                       view->toolThumb[6]->getPosition() == view->toolPos[6];
            },
            3));
        ASSERT_FLOAT_EQ(view->pipePopup->getScale(), 1);
    }
    // Rubs with moves alternating by one pixel so that each one counts.
    void rub(eng::Vec2 at, int moves) {
        for (int i = 0; i < moves; ++i) {
            host->move(at + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
            host->frames(1);
        }
    }
};

TEST_F(ParkingPipeTest, TheClothCountsOnlyOverTheDirtAndEndsAtTwenty) {
    openPipe();
    ASSERT_FALSE(HasFatalFailure());
    pressOn(view->toolThumb[3]);
    ASSERT_TRUE(view->isDragging);
    // Away from the dirt nothing wears.
    rub(view->pipeDirtShadow->getPosition() + eng::Vec2(300, 300), 10);
    EXPECT_EQ(view->pipePopupDirt->getOpacity(), 255);
    // The cloth is carried 120 above the finger.
    const eng::Vec2 finger = view->pipeDirtShadow->getPosition() - eng::Vec2(0, 120);
    rub(finger, 234);
    EXPECT_EQ(view->pipePopupDirt->getOpacity(), 21);
    EXPECT_TRUE(view->isDragging);
    EXPECT_NEAR(view->bar->getPercentage(), 234 * 0.425f, 0.05f);
    // 234 moves take about 3.9 s: the rub sound starts once per 0.79 s, not per move.
    EXPECT_GE(plays(*host, "PV_towel_rub.mp3"), 4);
    EXPECT_LE(plays(*host, "PV_towel_rub.mp3"), 6);
    rub(finger, 1);
    EXPECT_EQ(view->pipePopupDirt->getOpacity(), 0);
    EXPECT_FALSE(view->isDragging);
    EXPECT_FLOAT_EQ(view->bar->getPercentage(), 100);
    EXPECT_FALSE(view->pipePopupDrip->isVisible());
    EXPECT_EQ(view->toolThumb[3]->getTag(), 100);
    host->release(finger);
    EXPECT_EQ(view->toolThumb[4]->getTag(), 100);
    host->advance(1.05f);
    EXPECT_EQ(view->toolThumb[4]->getTag(), -1);
    EXPECT_TRUE(view->toolThumb[3]->isVisible());
}

// The new part is fitted on the first move that brings it over the old one's
// place, and it is praised a second later as the other pipe tools are: a star
// burst where the part sits, "tool_complete.mp3" and a praise voice.
TEST_F(ParkingPipeTest, FittingTheNewPartIsPraisedASecondLater) {
    openPipe();
    ASSERT_FALSE(HasFatalFailure());
    view->Enable_Tool(5, 0);
    waitArmed(view->toolThumb[5]);
    ASSERT_FALSE(HasFatalFailure());
    pressOn(view->toolThumb[5]);
    ASSERT_EQ(view->currentTool, 5);
    // The part is carried 120 above the finger; its contact point is the part itself.
    const eng::Vec2 oldPart = layout::at({331, 440});
    host->audio().clearCalls();
    host->move(oldPart - eng::Vec2(0, 120));
    host->frames(1);
    ASSERT_EQ(view->toolThumb[5]->getTag(), 100);
    EXPECT_FALSE(view->isDragging);
    host->advance(0.9f);
    EXPECT_EQ(plays(*host, "tool_complete.mp3"), 0);
    host->advance(0.15f);
    EXPECT_EQ(plays(*host, "tool_complete.mp3"), 1);
    EXPECT_TRUE(near(Hand_Parking_View->burstParticle->getPosition(), layout::at({336.23f, 460.8f})));
    EXPECT_TRUE(Hand_Parking_View->burstParticle->isActive());
    long praised = 0;
    for (const char* voice : Hand_Parking_View->kPraiseVoices) {
        praised += plays(*host, voice);
    }
    EXPECT_EQ(praised, 1);
}

TEST_F(ParkingTest, TheDrillsDustIsGreyBlueFromStartToEnd) {
    const eng::Color4F dust{105 / 255.0f, 115 / 255.0f, 133 / 255.0f, 1};
    EXPECT_EQ(view->dustBurst->getStartColor(), dust);
    EXPECT_EQ(view->dustBurst->getEndColor(), dust);
}

struct ParkingWheelTest : ParkingPipeTest {
    long turns() { return plays(*host, "ZJ_Wheel.mp3"); }
    // Where the cap is drawn once its pop-up is open at (0, 0) and scale 1.
    eng::Vec2 capPoint() const { return view->wheelCap->getPosition(); }
};

TEST_F(ParkingWheelTest, TheParkedPopupReachesNoTouch) {
    ASSERT_FLOAT_EQ(view->wheelPopup->getScale(), 0);
    host->advance(2);
    host->tap(capPoint());
    host->frames(3);
    EXPECT_EQ(view->wheelCap->getTag(), -1);
    EXPECT_EQ(view->stepCounter, 0);
    EXPECT_EQ(turns(), 0);
}

TEST_F(ParkingWheelTest, TwoTapsTurnTheCapTwiceAndBringTheHose) {
    view->Show_Hint_Wheel();
    const eng::Vec2 valve = view->wheelSpot->getPosition();
    host->tap(valve);
    EXPECT_EQ(view->wheelSpot->getTag(), 20);
    host->advance(0.6f);
    EXPECT_NEAR(Hand_Parking_View->singleArrow->getPosition().x, capPoint().x, 0.01f);

    host->tap(capPoint());
    EXPECT_EQ(view->wheelCap->getTag(), 10);
    EXPECT_EQ(view->stepCounter, 1);
    // A tap while the cap turns does nothing.
    host->advance(0.5f);
    host->tap(capPoint());
    EXPECT_EQ(view->stepCounter, 1);
    // One whole turn with two creaks, then the 1 s pause, then live again.
    host->advance(1.4f);
    EXPECT_EQ(view->wheelCap->getTag(), 10);
    host->advance(0.15f);
    EXPECT_EQ(view->wheelCap->getTag(), -1);
    EXPECT_EQ(turns(), 2);
    EXPECT_NEAR(std::fmod(view->wheelCap->getRotation(), 360.0f), 0, 0.01f);
    EXPECT_TRUE(Hand_Parking_View->singleArrow->isVisible());

    host->tap(capPoint());
    host->advance(2.05f);
    EXPECT_EQ(turns(), 4);
    EXPECT_EQ(view->stepCounter, 0);
    EXPECT_EQ(view->wheelCap->getTag(), 10);
    // The pop-up closes in 0.5 s and is parked; the hose comes 2 s later.
    host->advance(0.55f);
    EXPECT_FLOAT_EQ(view->wheelPopup->getScale(), 0);
    EXPECT_EQ(view->wheelPopup->getPosition(), eng::Vec2(10000, 10000));
    host->advance(2.6f);
    EXPECT_TRUE(near(view->toolThumb[7]->getPosition(), view->toolPos[7]));
    // The star burst plays at the valve spot on the scene, not at the cap.
    EXPECT_TRUE(near(Hand_Parking_View->burstParticle->getPosition(), valve));
    // A third tap on where the cap was reaches nothing.
    host->tap(capPoint());
    EXPECT_EQ(turns(), 4);
}

}  // namespace
