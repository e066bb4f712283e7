// The tool step every washroom problem is built on: scrubbing a target with a
// hit box, finishing a target, the completion window, the pick-up, and the
// release frame's common rule. Small fixtures of plain sprites stand in for a
// problem's tool, icon and targets:
//
//     icon (100, 100)        tool 1 / tool 2 (in use)        hit box over
//                                                            target A (400, 300), target B (420, 300)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using DV = Door_View;
using Effect = eng::AudioRecorder::EffectState;

gametest::GameOptions bigFrameUnderBanner() {
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.bannerHeight = "90";
    return options;
}

struct ToolStepTest : ::testing::Test {
    gametest::GameHost host{bigFrameUnderBanner()};
    Door_View* view = nullptr;

    void SetUp() override {
        view = host.showLayer<Door_View>();
        ASSERT_NE(view, nullptr);
        host.frames(2);
    }
    eng::Sprite* add(const char* picture, eng::Vec2 at, float scale = 1) {
        eng::Sprite* sprite = eng::Sprite::create(picture);
        sprite->setPosition(at);
        sprite->setScale(scale);
        view->addChild(sprite, 30);
        return sprite;
    }
};

TEST_F(ToolStepTest, AScrubLowersEachTargetUnderTheHitBoxAndRaisesTheBarOncePerTarget) {
    const washroom::ScrubFamily& broom = washroom::scrubStep(1, 16);
    eng::Sprite* hitBox = add("Gen_efaultqxvj.png", {410, 300}, 3);
    eng::Sprite* a = add("Roundqxvj.png", {400, 300});
    eng::Sprite* b = add("Roundqxvj.png", {420, 300});
    eng::Sprite* away = add("Roundqxvj.png", {900, 100});
    eng::Sprite* const targets[] = {a, b, away};

    EXPECT_EQ(view->scrub(broom, hitBox, targets), 2);
    EXPECT_EQ(a->getOpacity(), 253);  // -1.96 takes 2
    EXPECT_EQ(b->getOpacity(), 253);
    EXPECT_EQ(away->getOpacity(), 255);
    EXPECT_NEAR(view->floorDustBar->getPercentage(), 2 * 100.0 / 245.0, 1e-5);

    // At 11 a target still loses 2; at 10 it is no longer scrubbed.
    a->setOpacity(11);
    b->setOpacity(10);
    EXPECT_EQ(view->scrub(broom, hitBox, targets), 1);
    EXPECT_EQ(a->getOpacity(), 9);
    EXPECT_EQ(b->getOpacity(), 10);

    // The extinguisher's fires take 10 a move and stop below 21.
    const washroom::ScrubFamily& co2 = washroom::scrubStep(3, 10);
    a->setOpacity(25);
    b->setOpacity(20);
    EXPECT_EQ(view->scrub(co2, hitBox, targets), 1);
    EXPECT_EQ(a->getOpacity(), 15);
    EXPECT_FLOAT_EQ(view->co2Bar->getPercentage(), 1.045f);
}

TEST_F(ToolStepTest, AFinishedTargetSparklesOnceAndParksWithItsMarker) {
    eng::Sprite* target = add("Roundqxvj.png", {400, 300});
    eng::Sprite* marker = view->floorDustMarkers[1];
    target->setOpacity(12);
    EXPECT_FALSE(view->finishTarget(target, {400, 300}, 0.5f, marker));
    target->setOpacity(10);
    host.audio().clearCalls();
    EXPECT_TRUE(view->finishTarget(target, {400, 300}, 0.5f, marker));
    EXPECT_EQ(target->getOpacity(), 11);
    EXPECT_EQ(target->getPosition(), eng::Vec2(2000, 2000));
    EXPECT_EQ(marker->getPosition(), eng::Vec2(2000, 2000));
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(marker->getNumberOfRunningActions(), 0);
    EXPECT_EQ(view->burstParticle->getPlistName(), "Gen_Par.plist");
    EXPECT_EQ(view->burstParticle->getLocalZOrder(), 5000);
    host.frames(2);
    EXPECT_EQ(host.audio().effectsPlayed().size(), 2u) << "the sound, then the praise voice";
    // At 11 it does not finish again.
    EXPECT_FALSE(view->finishTarget(target, {400, 300}, 0.5f, marker));
}

TEST_F(ToolStepTest, TheCompletionFiresOnceWhenTheBarReachesTheWindowEvenPastIt) {
    const struct {
        int problem, inUse;
        float before, add;
        bool completes;
    } cases[] = {
        {1, 7, 96.5f, 0.40816f, false},  // 96.908: not yet
        {1, 7, 96.7f, 0.40816f, true},   // 97.108: in the window
        // Four fires at once carry the extinguisher's bar from 96.14 past 99; it still completes.
        {3, 10, 96.14f, 4.18f, true},
        {3, 13, 99.9f, 0.40816f, true},
    };
    for (const auto& c : cases) {
        view->scrubDone = {};
        const washroom::ScrubFamily& family = washroom::scrubStep(c.problem, c.inUse);
        eng::ProgressTimer* bar = view->*family.bar;
        bar->setPercentage(c.before + c.add);
        EXPECT_EQ(view->completionReached(family), c.completes) << c.problem << " " << c.inUse;
        if (c.completes) {
            EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
            EXPECT_FALSE(view->completionReached(family)) << "fires once";
        }
    }
}

TEST_F(ToolStepTest, ABadgeFliesOntoItsLockAndTheUnlockBurstComesWithItsChime) {
    eng::Sprite* lock = add("panel_buttonqxvj.png", {100, 300});
    eng::Sprite* badge = add("right_buttonqxvj.png", {900, 900});
    view->flyBadge(badge, lock, 0.5f);
    EXPECT_EQ(badge->getPosition(), eng::Vec2(512, 384));
    EXPECT_FLOAT_EQ(badge->getScale(), 0);
    // A quarter into its 1 s growth a back-out ease has it at 0.82, a plain scale at 0.25.
    host.advance(0.75f);
    EXPECT_GT(badge->getScale(), 0.75f);
    host.advance(0.75f);
    EXPECT_FLOAT_EQ(badge->getScale(), 1);
    // A quarter into its 0.5 s flight a back-in ease has not yet left the centre, a plain move would be a quarter there.
    host.advance(0.125f);
    EXPECT_GT(badge->getPosition().distance({100, 300}), 0.95f * eng::Vec2(512, 384).distance({100, 300}));
    host.advance(0.4f);
    EXPECT_EQ(badge->getPosition(), eng::Vec2(100, 300));
    EXPECT_FLOAT_EQ(badge->getScale(), 0.1f);

    host.advance(1);  // past the problem's own start
    host.audio().clearCalls();
    view->unlockBurst(lock, 2);
    host.advance(1.9f);
    EXPECT_TRUE(host.audio().effectsPlayed().empty());
    host.advance(0.15f);
    EXPECT_EQ(host.audio().effectsPlayed(), std::vector<std::string>{"starTouch 3.mp3"});
    EXPECT_EQ(view->burstParticle->getPlistName(), "success.plist");
    EXPECT_EQ(view->burstParticle->getPosition(), eng::Vec2(100, 300));
    EXPECT_EQ(view->burstParticle->getLocalZOrder(), 50);

    // A panel slot slides 500 right in 1 s after its wait.
    Door_View::slideBy(lock, 0.5f, 500, true);
    host.advance(1.55f);
    EXPECT_NEAR(lock->getPosition().x, 600, 0.01);
}

TEST_F(ToolStepTest, ATouchThatHitsNothingChangesNothingAndPlaysNothing) {
    const auto steps = view->problemStep;
    host.audio().clearCalls();
    host.press({512, 200});
    host.move({520, 210});
    host.release({520, 210});
    host.frames(2);
    EXPECT_EQ(view->problemStep, steps);
    EXPECT_TRUE(host.audio().effectsPlayed().empty());
}

struct ReleaseTest : ToolStepTest {
    eng::Sprite* icon = nullptr;
    void SetUp() override {
        ToolStepTest::SetUp();
        icon = add("panel_buttonqxvj.png", {100, 100});
        view->airSprayIcon = icon;
        view->airSprayTool = {nullptr, add("right_buttonqxvj.png", {100, 100}),
                              add("right_buttonqxvj.png", {100, 100})};
        view->problemStep[1] = 6;
    }
    // Picks the spray up and carries both frames to (500, 400).
    void pickUpAndCarry() {
        view->finger = icon->getPosition();
        ASSERT_TRUE(view->pickUpTool(1, 7, icon, {view->airSprayTool[1], view->airSprayTool[2]}));
        view->startInUseBlink(view->airSprayTool[1], view->airSprayTool[2]);
        view->startScrubLoop(washroom::scrubStep(1, 7));
        for (eng::Sprite* tool : {view->airSprayTool[1], view->airSprayTool[2]}) {
            tool->setPosition({500, 400});
        }
    }
};

constexpr DV::FlyBack kSprayHome[] = {
    {.node = {.family = &DV::airSprayTool, .member = 1}, .flight = DV::Flight::ShowFlyHide, .stopFirst = true},
    {.node = {.family = &DV::airSprayTool, .member = 2}, .flight = DV::Flight::HideFly, .stopFirst = true},
};
constexpr DV::ReleaseRule kSprayRule{.problem = 1,
                                     .held = 7,
                                     .flights = kSprayHome,
                                     .thumbnail = &DV::airSprayIcon,
                                     .loop = &DV::sprayLoopId,
                                     .hint = true};

TEST_F(ReleaseTest, ALetGoToolGoesHomeItsIconComesBackItsLoopStopsAndTheHintRestarts) {
    pickUpAndCarry();
    EXPECT_EQ(view->problemStep[1], 7);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(view->toolHome, eng::Vec2(100, 100));
    view->smellBar->setPercentage(40);
    const unsigned loop = view->sprayLoopId;
    host.audio().clearCalls();

    ASSERT_TRUE(view->applyReleaseRule(kSprayRule));
    EXPECT_EQ(view->problemStep[1], 6);
    EXPECT_EQ(host.audio().effectsPlayed(), std::vector<std::string>{"general_tools_back_to_place.mp3"});
    EXPECT_EQ(host.audio().effectState(loop), Effect::Stopped);
    host.advance(0.55f);
    for (int k : {1, 2}) {
        EXPECT_EQ(view->airSprayTool[static_cast<size_t>(k)]->getPosition(), eng::Vec2(100, 100));
        EXPECT_FALSE(view->airSprayTool[static_cast<size_t>(k)]->isVisible());
    }
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(view->hintHand->isVisible());
    EXPECT_FLOAT_EQ(view->smellBar->getPercentage(), 40) << "progress survives a release";

    // At any other value the rule does nothing and plays nothing.
    host.audio().clearCalls();
    EXPECT_FALSE(view->applyReleaseRule(kSprayRule));
    EXPECT_EQ(view->problemStep[1], 6);
    EXPECT_TRUE(host.audio().effectsPlayed().empty());
}

TEST_F(ReleaseTest, AToolPickedAgainRightAfterAReleaseStaysInTheHandAndItsIconStaysHidden) {
    pickUpAndCarry();
    ASSERT_TRUE(view->applyReleaseRule(kSprayRule));
    host.advance(0.2f);
    pickUpAndCarry();
    host.advance(0.6f);
    // With the flight and the icon's show left running, frame 1 would be hidden
    // at home and the icon shown beside the tool in the hand.
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(view->airSprayTool[1]->getPosition(), eng::Vec2(500, 400));
    EXPECT_TRUE(view->airSprayTool[1]->isVisible() || view->airSprayTool[2]->isVisible());
}

}  // namespace
