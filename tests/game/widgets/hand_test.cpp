// The tutorial-hand layers: praise rotation and cool-down, drag and tap hints,
// arrows, and the particle slots.
#include <gtest/gtest.h>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/vimor_Hand_Indication.h"
#include "support/GameHost.h"

namespace {

// Runs the two hand layers side by side in one scene and checks their sprites, arrows, particles
// and sounds as time advances. Both share the praise rotation but keep separate cool-downs, so the
// order of calls across the layers decides which voice comes next. A hidden hand or arrow is
// parked at (10000, 10000), far off screen, and the tests read that position together with opacity
// and the number of running actions.
struct HandTest : ::testing::Test {
    gametest::GameHost host;
    Hand_Indication* hand = nullptr;
    vimor_Hand_Indication* vimor = nullptr;

    void SetUp() override {
        host.show([this] {
            engine::Scene* scene = engine::Scene::create();
            hand = Hand_Indication::create();
            vimor = vimor_Hand_Indication::create();
            scene->addChild(hand, 10);
            scene->addChild(vimor, 10);
            return scene;
        });
        // Drops the sounds recorded while the scene was set up, so the checks on the first, last
        // or total effects see those of the test alone.
        host.audio().clearCalls();
    }

    // Keeps the praise clips among the effects played, in playing order and with repeats, so other
    // sounds cannot disturb the counts.
    std::vector<std::string> voices() {
        std::vector<std::string> played;
        for (const std::string& file : host.audio().effectsPlayed()) {
            for (const char* voice : TutorialHandLayer::kPraiseVoices) {
                if (file == voice) {
                    played.push_back(file);
                }
            }
        }
        return played;
    }
};

TEST_F(HandTest, PraiseRotatesThroughTenVoicesAndWraps) {
    for (int i = 0; i < 11; ++i) {
        hand->Appriciation();
        // The wait of 1.7 s outlasts the cool-down, so none of the eleven calls is dropped. The
        // eleventh, at index 10, wraps to the first voice.
        host.advance(1.7f);
    }
    const auto played = voices();
    ASSERT_EQ(played.size(), 11u);
    EXPECT_EQ(played.front(), "amazing.mp3");
    EXPECT_EQ(played[9], "excellent.mp3");
    EXPECT_EQ(played[10], "amazing.mp3");
    EXPECT_TRUE(host.logContains("cnt 1"));
}

TEST_F(HandTest, PraiseWithinTheCoolDownIsDroppedButEachLayerHasItsOwn) {
    hand->Appriciation();
    // Dropped, and it does not use up a voice: the other layer's call next gets the second voice,
    // not the third.
    hand->Appriciation();
    EXPECT_EQ(voices(), (std::vector<std::string>{"amazing.mp3"}));
    // The second layer's cool-down is its own; the rotation is shared.
    vimor->Appriciation();
    EXPECT_EQ(voices(), (std::vector<std::string>{"amazing.mp3", "awesome.mp3"}));
    // HideHand leaves the cool-down running.
    hand->HideHand();
    hand->Appriciation();
    EXPECT_EQ(voices().size(), 2u);
    // By now the cool-down has run out. The call dropped after HideHand did not move the rotation
    // either, so the third voice follows.
    host.advance(1.6f);
    hand->Appriciation();
    EXPECT_EQ(voices().back(), "perfect.mp3");
}

TEST_F(HandTest, ADragHintWithRepeatOneSlidesOnceAndParks) {
    hand->HideHand();
    hand->OneWayMove({100, 100}, {300, 100}, 0, 0, 1, 1);
    // The slide is linear and takes 1 s: after 0.75 s it stands at 100 + 0.75 * 200 = 250. The
    // tolerance of 2 allows for frame steps.
    host.advance(0.75f);
    EXPECT_EQ(hand->hand->getOpacity(), 255);
    EXPECT_NEAR(hand->hand->getPositionX(), 250, 2);
    // At 1.75 s the single pass is over, so the hand has parked itself, faded out and left no
    // action behind.
    host.advance(1.0f);
    EXPECT_EQ(hand->hand->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(hand->hand->getOpacity(), 0);
    EXPECT_EQ(hand->hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HandTest, ADragHintWithRepeatMinusOneRunsUntilHidden) {
    hand->OneWayMove({100, 100}, {300, 100}, 0, 0, 1, -1);
    host.advance(30.0f);
    // One running action, however many passes went by: the repeat is a single action and does not
    // pile up.
    EXPECT_EQ(hand->hand->getNumberOfRunningActions(), 1u);
    hand->HideHand();
    EXPECT_EQ(hand->hand->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hand->hand->getPosition(), engine::Vec2(10000, 10000));
}

TEST_F(HandTest, BlinkShowsAtOnceAndStopsAnEarlierHint) {
    hand->OneWayMove({100, 100}, {300, 100}, 0, 0, 1, -1);
    // No frame is run after this call, so position and opacity must be set by the call itself. A
    // count of 1 shows that the endless slide was stopped first; otherwise both would move the
    // same sprite.
    hand->Blink({500, 400}, 10, 0.5f, 1.2f, -1);
    EXPECT_EQ(hand->hand->getPosition(), engine::Vec2(500, 400));
    EXPECT_EQ(hand->hand->getOpacity(), 255);
    EXPECT_EQ(hand->hand->getNumberOfRunningActions(), 1u);
}

TEST_F(HandTest, ArrowsOutsideTheSetAreIgnored) {
    // Arrows are numbered from 1, up to 15 in one layer and 20 in the other, so 0, 16 and 21 lie
    // just outside. Such numbers must do nothing, and looking one up gives null.
    for (int bad : {0, 16, -3}) {
        hand->Arrow2Indi({10, 10}, 0, 1, 1, bad);
        hand->HideArrow2(bad);
    }
    hand->HideAllArrow2(99);
    vimor->Arrow2Indi({10, 10}, 0, 1, 1, 21);
    EXPECT_EQ(hand->arrowCount(), 15);
    EXPECT_EQ(vimor->arrowCount(), 20);
    EXPECT_EQ(hand->arrow(16), nullptr);
}

// The layers hide an arrow differently. The first moves it away and leaves its visible flag set,
// so isVisible does not tell whether it is on screen; the second turns its opacity to 0.
TEST_F(HandTest, HideArrow2LeavesAShowingArrowVisibleButParked) {
    hand->Arrow2Indi({200, 200}, 0, 1, -1, 3);
    host.frames(1);
    EXPECT_TRUE(hand->arrow(3)->isVisible());
    hand->HideArrow2(3);
    EXPECT_TRUE(hand->arrow(3)->isVisible());
    EXPECT_EQ(hand->arrow(3)->getPosition(), engine::Vec2(10000, 10000));
    vimor->Arrow2Indi({200, 200}, 0, 1, -1, 3);
    vimor->HideArrow2(3);
    EXPECT_EQ(vimor->arrow(3)->getOpacity(), 0);
    // Showing the arrow again must bring its opacity back to 255, or it would stay invisible after
    // the earlier hide.
    vimor->Arrow2Indi({220, 220}, 5, 1, -1, 3);
    EXPECT_EQ(vimor->arrow(3)->getOpacity(), 255);
}

TEST_F(HandTest, TwoBurstsWithinTheFirstDelayRestartOnlyTheSecondSystem) {
    hand->Particle({100, 100}, 1, 0.5f, "engine_sparkle.plist");
    // Read between the two calls because the second burst moves the pointer on to another slot.
    engine::ParticleSystem* first = hand->burstParticle;
    hand->Particle({200, 200}, 1, 0.5f, "engine_sparkle.plist");
    engine::ParticleSystem* second = hand->burstParticle;
    ASSERT_NE(first, second);
    // Both 0.5 s delays have ended. Each burst plays its completion sound, but the later pointer
    // is the one restarted, so the first system stays inactive.
    host.advance(0.6f);
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(second->isActive());
    size_t completes = 0;
    for (const std::string& file : host.audio().effectsPlayed()) {
        completes += file == "tool_complete.mp3" ? 1 : 0;
    }
    EXPECT_EQ(completes, 2u);
}

TEST_F(HandTest, FullScreenBurstCheersOneSecondAfterItsDelay) {
    hand->Full_Screen_Particle({512, 384}, 1, 0.5f, "engine_sparkle.plist");
    host.advance(0.5f);
    EXPECT_EQ(host.audio().effectsPlayed().front(), "ZQ_Full_Screen.mp3");
    // At 1.4 s the praise is the latest sound. The cheer is due at 0.5 + 1 = 1.5 s, so it is last
    // at 1.6 s.
    host.advance(0.9f);
    EXPECT_EQ(host.audio().effectsPlayed().back(), "amazing.mp3");
    host.advance(0.2f);
    EXPECT_EQ(host.audio().effectsPlayed().back(), "cheer.mp3");
}

TEST_F(HandTest, TapEffectGrowsFromNothingAfterItsDelay) {
    vimor->TapEffect({300, 300}, 0.5f, 1.0f, -1, 0);
    host.advance(0.4f);
    EXPECT_EQ(vimor->hand->getOpacity(), 0);
    // Takes the clock to 0.8 s, which is 0.3 s after the delay, when the growing hand has reached
    // a scale of 0.9.
    host.advance(0.1f + 0.3f);
    EXPECT_EQ(vimor->hand->getOpacity(), 255);
    EXPECT_NEAR(vimor->hand->getScale(), 0.9f, 1e-3);
}

}  // namespace
