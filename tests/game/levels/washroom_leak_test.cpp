// The washroom's water leak, step by step through touches: the basin tap, the
// towels, the drain pipe, the cracks of the pipe repair and the tap repair.
// Each test enters the level until it draws the leak, then plays up to the
// step it checks, or puts the counter there and the nodes the earlier steps
// would have moved.
#include <gtest/gtest.h>

#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using Effect = eng::AudioRecorder::EffectState;

constexpr eng::Vec2 kToolPanel{100, 354};

struct LeakTest : ::testing::Test {
    gametest::GameHost host;
    Door_View* view = nullptr;

    void SetUp() override {
        host.launch();
        LEVELNO = 4;
        for (int entry = 0; entry < 50 && Problem_Var != 2; ++entry) {
            view = host.showLayer<Door_View>();
        }
        ASSERT_EQ(Problem_Var, 2);
        host.frames(2);
    }
    int step() const { return view->problemStep[2]; }
    eng::Vec2 screen(eng::Vec2 roomPoint) const { return view->convertToWorldSpace(roomPoint); }
    eng::Vec2 screenOf(const eng::Node* node) const { return host.centreOnScreen(node); }
    // One press, one move onto the target, no release.
    void pressAndMove(eng::Vec2 from, eng::Vec2 to) {
        host.press(from);
        host.frames(1);
        host.move(to);
        host.frames(1);
    }
    int particlesOf(const std::string& plist) const {
        int count = 0;
        for (eng::Node* node : host.allNodes()) {
            auto* particle = dynamic_cast<eng::ParticleSystem*>(node);
            count += particle != nullptr && particle->getPlistName() == plist ? 1 : 0;
        }
        return count;
    }
    void closeBasinTap() {
        ASSERT_TRUE(host.runUntil([this] { return step() == 6; }, 2));
        host.tap(screenOf(view->basinTap[1]));
        ASSERT_TRUE(host.runUntil([this] { return step() == 8; }, 2));
    }
    // Both towels carried onto their hands; the second drop closes the job in its own move event.
    void towelsOnRack() {
        for (size_t k = 1; k <= 2; ++k) {
            pressAndMove(screenOf(view->soakedTowels[k]), screenOf(view->towelMarkers[k]));
            if (k == 2) {
                EXPECT_EQ(view->towelState[1], 3);
                EXPECT_EQ(step(), 9);
            }
            host.release(screenOf(view->towelMarkers[k]));
            host.frames(1);
        }
    }
};

TEST_F(LeakTest, TheBasinTapEndsTheFlowAtOnceAndTheTowelsAreMarkedFrom5sEvery10s) {
    // Before 1.1 s the tap does nothing.
    host.tap(screenOf(view->basinTap[1]));
    EXPECT_EQ(step(), 5);
    closeBasinTap();
    EXPECT_TRUE(view->basinTap[2]->isVisible());
    for (size_t k = 1; k <= 6; ++k) {
        EXPECT_FALSE(view->flowFrames[k]->isVisible()) << "flow frame " << k;
        EXPECT_EQ(view->flowFrames[k]->getNumberOfRunningActions(), 0) << "flow frame " << k;
    }
    // Tapped about 1.1 s ago: the towels' marks come at 5 s and 15 s after the tap.
    host.advance(3.8f);
    EXPECT_EQ(particlesOf("indication_particle.plist"), 0);
    host.advance(0.2f);
    EXPECT_EQ(particlesOf("indication_particle.plist"), 2);
    host.advance(10);
    EXPECT_EQ(particlesOf("indication_particle.plist"), 4);
}

TEST_F(LeakTest, ATowelLetGoShortOfItsHandGoesBackToTheWaterAndItsHandHides) {
    closeBasinTap();
    const eng::Vec2 soaked = screenOf(view->soakedTowels[1]);
    pressAndMove(soaked, soaked + eng::Vec2(60, 60));
    EXPECT_EQ(view->towelState[1], 1);
    EXPECT_TRUE(view->towelMarkers[1]->isVisible());
    host.release(soaked + eng::Vec2(60, 60));
    host.frames(1);
    EXPECT_EQ(view->towelState[1], 0);
    EXPECT_FALSE(view->towelMarkers[1]->isVisible());
    EXPECT_EQ(host.audio().effectsPlayed().back(), "general_tools_back_to_place.mp3");
    host.advance(0.6f);
    EXPECT_TRUE(view->soakedTowels[1]->isVisible());
    EXPECT_FALSE(view->carriedTowels[1]->isVisible());
    EXPECT_EQ(step(), 8);
}

TEST_F(LeakTest, TheDrainPipeCanBeTakenOnlyFrom3_1sAfterTheTowels) {
    closeBasinTap();
    towelsOnRack();
    host.advance(3.0f);
    EXPECT_NEAR(view->drainPipe->getPositionY(), 626.400452f, 0.01f) << "the pipe is down at 3 s";
    host.tap(screen({522.816895f, 700}));
    EXPECT_EQ(step(), 9);
    host.advance(0.1f);
    ASSERT_EQ(step(), 10);
    host.press(screen({522.816895f, 700}));
    host.frames(1);
    EXPECT_EQ(step(), 11);
}

TEST_F(LeakTest, TheSecondCrackClosesTheJobInTheSameMoveEventEvenIfTheFingerLiftsAtOnce) {
    // The close-up is open and the tube's panel has slid in.
    view->pipeRepairCloseUp->setScale(1);
    view->tubeIcon->setPosition(kToolPanel);
    view->problemStep[2] = 17;
    pressAndMove(screen(kToolPanel), screenOf(view->crackMarkers[1]));
    EXPECT_EQ(step(), 19);
    EXPECT_EQ(view->crackState[1], 1);
    host.release(screenOf(view->crackMarkers[1]));
    ASSERT_TRUE(host.runUntil([this] { return step() == 17; }, 4.2f));

    // The first crack is done and its marker parked: only the second one seals now.
    pressAndMove(screen(kToolPanel), screenOf(view->crackMarkers[2]));
    EXPECT_EQ(view->crackState[1], 2);
    EXPECT_EQ(view->crackState[2], 2);
    EXPECT_EQ(step(), 19);
    host.release(screenOf(view->crackMarkers[2]));
    const double sealed = host.now();
    const struct {
        double at;
        int step;
    } timeline[] = {{4.05, 19}, {4.12, 17}, {4.2, 19}, {6.75, 19}, {6.85, 20}};
    for (const auto& moment : timeline) {
        host.advance(static_cast<float>(sealed + moment.at - host.now()));
        EXPECT_EQ(step(), moment.step) << "at " << moment.at << " s";
    }
}

TEST_F(LeakTest, TheWaterLoopPlaysThroughTheCloseUpsAndStopsWhenTheCoreIsPlaced) {
    const unsigned loop = view->waterLoopId;
    ASSERT_NE(loop, 0u);
    EXPECT_EQ(host.audio().effectFile(loop), "Effect_water.mp3");
    view->tapCloseUp->setScale(1);
    view->problemStep[2] = 24;
    pressAndMove(screenOf(view->tapCore), screenOf(view->tapCore) + eng::Vec2(0, 40));
    EXPECT_EQ(step(), 25);
    EXPECT_EQ(host.audio().effectState(loop), Effect::Playing);
    host.move(screenOf(view->tapDropRing));
    host.frames(1);
    EXPECT_EQ(step(), 26);
    EXPECT_EQ(host.audio().effectState(loop), Effect::Stopped);
}

TEST_F(LeakTest, TheScrewdriverWorksWithItsTip85LeftAnd30BelowTheFinger) {
    view->tapCloseUp->setScale(1);
    view->leakDriverIcon->setPosition(kToolPanel);
    view->problemStep[2] = 27;
    const eng::Vec2 ring = view->tapDropRing->getPosition();
    pressAndMove(screen(kToolPanel), screen(ring));
    EXPECT_EQ(step(), 28) << "the finger on the ring holds the tip beside it";
    host.move(screen(ring + eng::Vec2(85, 30)));
    host.frames(1);
    EXPECT_EQ(step(), 29);
    host.release(screen(ring + eng::Vec2(85, 30)));
    const float nextX = view->nextButton->getPositionX();
    host.advance(7.15f);
    EXPECT_EQ(step(), 30);
    EXPECT_GT(view->nextButton->getPositionX(), nextX);
}

}  // namespace
