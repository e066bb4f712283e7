// Room repair's later jobs where the playthrough does not go: the lamp top's
// side track at other steps, the pillow that waits for it, the sponge picked
// up again after some spots, and the dustbin's hint by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/widgets/Hand_Indication.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

struct RoomRepairJobsTest : ::testing::Test {
    gametest::GameHost host;
    RoomCleaningFixing* view = nullptr;

    void SetUp() override { view = host.showLayer<RoomCleaningFixing>(); }
    eng::Vec2 handAt() const { return Hand_RoomCleaningFixing_View->hand->getPosition(); }
    bool played(const std::string& file) {
        const auto effects = host.audio().effectsPlayed();
        return std::find(effects.begin(), effects.end(), file) != effects.end();
    }
    // The lamp close-up open after the switch, the lamp top lying where it landed.
    void lampTopWaiting(int atStep) {
        view->lampPopup->setScale(1);
        view->blackScreen->setVisible(true);
        view->lampTop->setPosition({238, 192});
        view->lampTop->setRotation(-20);
        view->lampTop->setOpacity(254);
        view->step = atStep;
    }
};

TEST_F(RoomRepairJobsTest, TheLampTopCanBeTakenDuringAnotherJobAndGoesBackWhenLetGoAway) {
    // The napkin waits to be picked up (job 3); the lamp top is free to take.
    lampTopWaiting(13);
    host.press({238, 192});
    EXPECT_EQ(view->lampTop->getOpacity(), 253);
    EXPECT_EQ(view->busy, 1);
    EXPECT_EQ(view->step, 13);
    EXPECT_EQ(view->toolHome, eng::Vec2(238, 192));
    EXPECT_TRUE(played("button_touch123.mp3"));
    host.move({300, 320});
    EXPECT_EQ(view->lampTop->getPosition(), eng::Vec2(300, 320));
    EXPECT_FLOAT_EQ(view->lampTop->getGlobalZOrder(), 2);
    host.audio().clearCalls();
    host.release({300, 320});
    EXPECT_EQ(view->lampTop->getOpacity(), 254);
    EXPECT_EQ(handAt(), eng::Vec2(255, 175));
    EXPECT_TRUE(played("return_tool.mp3"));
    EXPECT_EQ(view->step, 13);
    host.advance(0.55f);
    EXPECT_EQ(view->lampTop->getPosition(), eng::Vec2(238, 192));
    EXPECT_EQ(view->busy, 1);
    host.advance(0.1f);
    EXPECT_EQ(view->busy, 0);

    // Over the lamp but covering neither test point: not refitted.
    host.press({238, 192});
    host.move({560, 380});
    EXPECT_EQ(view->lampTop->getOpacity(), 253);
    // Covering (602, 475): refitted, and the close-up closes half a second later.
    host.move({602, 475});
    EXPECT_EQ(view->lampTop->getOpacity(), 250);
    EXPECT_EQ(view->lampTop->getPosition(), eng::Vec2(491, 438));
    EXPECT_FLOAT_EQ(view->lampTop->getRotation(), -20);
    host.audio().clearCalls();
    host.release({602, 475});
    EXPECT_TRUE(host.audio().effectsPlayed().empty());
    host.advance(0.55f);
    EXPECT_TRUE(played("tool_fly_back.mp3"));
    EXPECT_TRUE(played("popup_close.mp3"));
    EXPECT_FALSE(view->blackScreen->isVisible());
    host.advance(0.3f);
    EXPECT_EQ(handAt(), eng::Vec2(528, 247));
    EXPECT_EQ(view->step, 13);
    // A refitted lamp top is not picked up again.
    host.advance(0.5f);
    host.press({491, 438});
    EXPECT_EQ(view->lampTop->getOpacity(), 250);
}

TEST_F(RoomRepairJobsTest, ThePillowWaitsForTheLampTop) {
    lampTopWaiting(48);
    const eng::Vec2 pillow = host.centreOnScreen(view->tornPillow);
    host.tap(pillow);
    EXPECT_EQ(view->step, 48);
    EXPECT_FALSE(played("pop_up_open.mp3"));
    EXPECT_EQ(view->busy, 0);

    host.press({238, 192});
    host.move({513, 553});
    host.release({513, 553});
    ASSERT_EQ(view->lampTop->getOpacity(), 250);
    ASSERT_TRUE(host.runUntil([this] { return view->busy == 0; }, 2));
    host.tap(pillow);
    EXPECT_EQ(view->step, 49);
    EXPECT_TRUE(played("pop_up_open.mp3"));
    EXPECT_TRUE(view->blackScreen->isVisible());
    // The dustbin flies in with hint 25, for the pillow job.
    host.advance(1.75f);
    EXPECT_EQ(handAt(), eng::Vec2(547, 386));
}

TEST_F(RoomRepairJobsTest, TheDustbinsHintDependsOnTheStepAtTheCall) {
    for (const auto& [atStep, hintFrom] : {std::pair{41, eng::Vec2(484, 459)}, std::pair{49, eng::Vec2(547, 386)}}) {
        Hand_RoomCleaningFixing_View->HideHand();
        view->step = atStep;
        view->ToolCome(10);
        view->step = 0;  // the hint is chosen at the call, not when it shows
        host.advance(0.75f);
        EXPECT_EQ(handAt(), hintFrom) << atStep;
        EXPECT_EQ(view->dustbinFront->getLocalZOrder(), 7);
        EXPECT_EQ(view->dustbinBack->getLocalZOrder(), 5);
    }
}

TEST_F(RoomRepairJobsTest, TheSpongeTakenUpAgainPointsOnlyAtTheSpotsLeft) {
    view->step = 9;
    view->partCount = 2;
    view->dirtSpots[1]->setOpacity(0);
    view->dirtSpots[4]->setOpacity(0);
    view->sponge->setPosition({119, 222});
    host.press({119, 222});
    ASSERT_EQ(view->step, 10);
    host.advance(1.05f);
    for (int i = 1; i <= 6; ++i) {
        const bool pointed = Hand_RoomCleaningFixing_View->arrow(i)->isVisible();
        EXPECT_EQ(pointed, i != 1 && i != 4) << "spot " << i;
    }
    EXPECT_EQ(view->partCount, 2);
    // Let go now: no hint, since two spots are done.
    Hand_RoomCleaningFixing_View->HideHand();
    host.release({119, 222});
    EXPECT_EQ(view->step, 9);
    EXPECT_EQ(handAt(), eng::Vec2(10000, 10000));
}

}  // namespace
