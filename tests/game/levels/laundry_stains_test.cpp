// The laundry's stain phase: the liquid poured on the ring, the brush's
// scrub that finishes a stain at its 238th hit with its loop silent until the
// first, a brush let go and taken again, and the hand-over to the machine room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "laundry_fixture.h"

namespace {

namespace eng = engine;

struct LaundryStainsTest : laundry_test::LaundryFixture {
    void SetUp() override { reach(3); }
    /// Takes the liquid and drops it on stain k's ring; waits for the brush.
    void pour(size_t k) {
        host.press(screenOf(view->liquidThumb));
        host.move(screenOf(view->stainRings[k]));
        host.frames(1);
        host.release(screenOf(view->stainRings[k]));
        ASSERT_TRUE(waitFor(view->step + 1));
    }
    /// Presses on the brush's thumbnail, leaving the finger down.
    void takeBrush() {
        host.press(screenOf(view->brushThumb));
        host.frames(1);
    }
    /// `moves` move events with the brush's bristles over stain k.
    void rub(size_t k, int moves) {
        const eng::Vec2 over = screenOf(view->liquidSpots[k]->getPosition() - eng::Vec2(0, 30));
        for (int i = 0; i < moves; ++i) {
            host.move(over + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
            host.frames(1);
        }
    }
    void releaseAt(size_t k) {
        host.release(screenOf(view->liquidSpots[k]->getPosition()));
        host.frames(1);
    }
};

TEST_F(LaundryStainsTest, AStainComesCleanAtItsTwoHundredThirtyEighthHit) {
    host.tap(screenOf(view->brushThumb));
    EXPECT_EQ(view->step, 3) << "the brush is not offered yet";
    pour(1);
    EXPECT_EQ(view->step, 6);
    EXPECT_FLOAT_EQ(view->liquidSpots[1]->getScaleX(), 1) << "the poured liquid has spread";

    host.audio().clearCalls();
    takeBrush();
    ASSERT_EQ(view->step, 7);
    const auto loops = host.audio().callsOf("playEffect");
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[1].file, "rubbing_soap.mp3");
    EXPECT_EQ(host.audio().callsOf("pauseEffect").size(), 1u) << "the loop starts paused";
    EXPECT_TRUE(host.audio().callsOf("resumeEffect").empty());

    rub(1, 237);
    EXPECT_EQ(view->step, 7);
    EXPECT_LT(view->stainBars[1]->getPercentage(), 97);
    EXPECT_EQ(view->liquidSpots[1]->getOpacity(), 18);
    EXPECT_EQ(view->stainDirts[1]->getOpacity(), 18) << "the dirt fades along with the spot";
    EXPECT_FALSE(host.audio().callsOf("resumeEffect").empty()) << "the first hit lets the loop play";
    rub(1, 1);
    EXPECT_EQ(view->step, 8);
    EXPECT_FLOAT_EQ(view->stainBars[1]->getPercentage(), 100);
    EXPECT_EQ(view->liquidSpots[1]->getOpacity(), 0);
    EXPECT_EQ(host.audio().callsOf("stopEffect").size(), 1u);
    releaseAt(1);
    EXPECT_EQ(view->step, 8) << "nothing is held after the completion";
    EXPECT_TRUE(waitFor(9, 4.2f));
}

// The two pouring frames take turns every half second from 1 s to 3.5 s and
// then both stay hidden: neither is left standing over the cloth (nor over the
// views that come after it). The detergents pour through the same routine.
TEST_F(LaundryStainsTest, APourShowsItsTwoFramesInTurnAndLeavesNeitherBehind) {
    host.press(screenOf(view->liquidThumb));
    host.move(screenOf(view->stainRings[1]));
    ASSERT_EQ(view->step, 5);
    struct Look {
        double at;  // seconds after the pour
        bool second;
        bool third;
    };
    const Look looks[] = {{0.75, false, false}, {1.25, true, false}, {1.75, false, true}, {2.25, true, false},
                          {2.75, false, true},  {3.25, true, false}, {4.0, false, false}, {8.0, false, false}};
    const double start = host.now();
    for (const Look& look : looks) {
        host.advance(static_cast<float>(start + look.at - host.now()));
        SCOPED_TRACE(testing::Message() << look.at << " s after the pour");
        EXPECT_EQ(view->liquidBottles[2]->isVisible(), look.second);
        EXPECT_EQ(view->liquidBottles[3]->isVisible(), look.third);
    }
    host.release(screenOf(view->stainRings[1]));
}

TEST_F(LaundryStainsTest, ALetGoBrushKeepsItsProgressAndTakenAgainAtOnceStaysInTheHand) {
    pour(1);
    takeBrush();
    rub(1, 100);
    const float progress = view->stainBars[1]->getPercentage();
    releaseAt(1);
    EXPECT_EQ(view->step, 6);

    // Taken again within half a second: its flight home and its thumbnail's
    // return are cut, so it is neither hidden in the hand nor shown twice.
    host.advance(0.2f);
    takeBrush();
    EXPECT_EQ(view->step, 7);
    host.advance(0.5f);
    EXPECT_TRUE(view->brush->isVisible());
    EXPECT_FALSE(view->brushThumb->isVisible());
    EXPECT_FALSE(view->hintHand->isVisible()) << "the hint the release started is stopped by the pick-up";
    rub(1, 1);
    EXPECT_NEAR(view->brush->getPosition().x,
                view->convertToNodeSpace(screenOf(view->liquidSpots[1]->getPosition() - eng::Vec2(0, 30))).x, 1.5f);
    EXPECT_GT(view->stainBars[1]->getPercentage(), progress);
    EXPECT_EQ(view->liquidSpots[1]->getOpacity(), 255 - 101);
}

TEST_F(LaundryStainsTest, ALetGoLiquidFliesHomeAndTheHintComesBack) {
    host.press(screenOf(view->liquidThumb));
    host.move(screenOf(eng::Vec2{700, 600}));
    host.frames(1);
    host.release(screenOf(eng::Vec2{700, 600}));
    EXPECT_EQ(view->step, 3);
    EXPECT_FALSE(view->liquidThumb->isVisible());
    host.advance(0.55f);
    EXPECT_TRUE(view->liquidThumb->isVisible());
    EXPECT_FALSE(view->liquidBottles[1]->isVisible());
    EXPECT_EQ(view->liquidBottles[1]->getPosition(), view->toolHome);
    EXPECT_TRUE(view->hintHand->isVisible());
}

TEST_F(LaundryStainsTest, TheLaterStainsLeaveOnceWithOneReturnSoundAndTheLastOpensTheMachineRoom) {
    for (size_t k = 1; k <= 3; ++k) {
        pour(k);
        takeBrush();
        host.audio().clearCalls();
        rub(k, 238);
        releaseAt(k);
        // Etc_Method, 1 s after the clean stain, schedules the return sound again at
        // 1 s from then, which replaces the one pending for 2.5 s.
        host.advance(1.9f);
        EXPECT_EQ(playsOf("Pachhu_gayu.mp3"), 0) << "stain " << k;
        host.advance(0.2f);
        EXPECT_EQ(playsOf("Pachhu_gayu.mp3"), 1) << "stain " << k;
        host.advance(1);
        EXPECT_EQ(playsOf("Pachhu_gayu.mp3"), 1) << "stain " << k;
        if (k < 3) {
            ASSERT_TRUE(waitFor(static_cast<int>(3 + 6 * k), 2));
        }
    }
    ASSERT_TRUE(waitFor(21, 2));
    EXPECT_FALSE(view->stainBackground->isVisible());
    EXPECT_TRUE(view->machineBackground->isVisible());
    EXPECT_TRUE(view->drumCloths[10]->isVisible());
    EXPECT_TRUE(view->unloadArrows[1]->isVisible());
    EXPECT_GT(view->liquidThumb->getPosition().x, 1024) << "the stain tools have left";
}

}  // namespace
