// The laundry's frame: the set-up and intro, the icon ad, the exit pop-up from
// the level button and from any key, the top buttons and the per-step burst
// table. Run on a 2048x1536 frame under a 90-pixel banner, as the bot plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

gametest::GameOptions bigFrameUnderBanner(std::string iconLoaded = "NO") {
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.bannerHeight = "90";
    options.iconLoaded = std::move(iconLoaded);
    return options;
}

struct LaundryTest : ::testing::Test {
    gametest::GameHost host{bigFrameUnderBanner()};
    Cloth_Washing* view = nullptr;
    double shownAt = 0;

    void SetUp() override {
        host.launch();
        LEVELNO = 5;
        view = host.showLayer<Cloth_Washing>();
        ASSERT_NE(view, nullptr);
        shownAt = host.now();
    }
    std::vector<Exit_PopUp_Ad_View*> popUps() const {
        std::vector<Exit_PopUp_Ad_View*> found;
        for (eng::Node* child : view->getChildren()) {
            if (auto* p = dynamic_cast<Exit_PopUp_Ad_View*>(child)) {
                found.push_back(p);
            }
        }
        return found;
    }
    /// When each play of `file` came, in seconds since the scene was shown.
    std::vector<double> playsOf(const std::string& file) {
        std::vector<double> times;
        for (const auto& call : host.audio().callsOf("playEffect")) {
            if (call.file == file) {
                times.push_back(call.time - shownAt);
            }
        }
        return times;
    }
    eng::Vec2 screenOf(const eng::Node* node) const { return host.centreOnScreen(node); }
    void expectNear(eng::Vec2 actual, eng::Vec2 expected) const {
        EXPECT_NEAR(actual.x, expected.x, 0.05f);
        EXPECT_NEAR(actual.y, expected.y, 0.05f);
    }
};

TEST_F(LaundryTest, TheIntroDropsTheClothesAndOpensTheGatheringAt9Point1Seconds) {
    EXPECT_EQ(view->step, 0);
    // A cloth tapped during the intro stays where it is.
    host.advance(8.5f);
    host.tap(screenOf(view->floorCloths[1]));
    EXPECT_EQ(view->floorClothState[1], 0);

    host.advance(0.5f);
    EXPECT_EQ(view->step, 0) << "still the intro at 9 s";
    EXPECT_TRUE(view->hintHand->isVisible()) << "the hint starts to slide at 9 s";
    host.advance(0.12f);
    EXPECT_EQ(view->step, 1);

    const std::vector<double> walking = playsOf("walking.mp3");
    ASSERT_EQ(walking.size(), 4u);
    for (size_t i = 0; i < walking.size(); ++i) {
        EXPECT_NEAR(walking[i], 0.01 + static_cast<double>(i), 1.0 / 60 + 1e-3);
    }
    ASSERT_EQ(playsOf("Shaker_1_Kelvodrunt_MZ.mp3").size(), 4u);
    EXPECT_NEAR(playsOf("Shaker_1_Kelvodrunt_MZ.mp3")[0], 5.0, 1.0 / 60 + 1e-3);
    ASSERT_EQ(playsOf("tool_aayu.mp3").size(), 1u);
    EXPECT_NEAR(playsOf("tool_aayu.mp3")[0], 5.8, 1.0 / 60 + 1e-3);
    ASSERT_EQ(playsOf("Ouch.mp3").size(), 1u);
    EXPECT_NEAR(playsOf("Ouch.mp3")[0], 6.3, 1.0 / 60 + 1e-3);
    EXPECT_EQ(playsOf("Pachhu_gayu.mp3").size(), 2u) << "at 6.5 s and 8 s";

    // The basket stands by the wall and the clothes lie on their floor spots, fully shown.
    expectNear(view->basket->getPosition(), {844.6f, 88.8f});
    EXPECT_EQ(view->basketOverlay->getOpacity(), 255);
    expectNear(view->floorCloths[6]->getPosition(), {347.0f, 60.0f});
    EXPECT_EQ(view->floorCloths[6]->getOpacity(), 255);
    EXPECT_LT(view->table->getPosition().y, -300) << "the counter has left downwards";
}

TEST_F(LaundryTest, OnlyTheChosenGuestWalksIn) {
    // The set-up reads whichCharacter: show the scene again with guest 3 chosen.
    whichCharacter = 3;
    view = host.showLayer<Cloth_Washing>();
    ASSERT_EQ(view->guests.size(), 6u);
    host.advance(4);
    for (size_t k = 1; k <= 5; ++k) {
        if (k == 3) {
            EXPECT_GT(view->guests[k]->getPosition().x, 400);
        } else {
            EXPECT_LT(view->guests[k]->getPosition().x, 0) << "guest " << k;
        }
    }
}

// Each guest is drawn behind the counter and the basket it carries in: it
// must stand tall enough that its head shows over both.
TEST_F(LaundryTest, EveryGuestsHeadShowsOverTheCounterAndTheBasket) {
    const float counterTop = view->table->getBoundingBox().getMaxY();
    const float basketTop = view->basket->getBoundingBox().getMaxY();
    for (size_t k = 1; k <= 5; ++k) {
        EXPECT_GT(view->guests[k]->getBoundingBox().getMaxY(), std::max(counterTop, basketTop) + 60) << "guest " << k;
    }
}

TEST(LaundryIconAd, TheFrameMovesUnderTheAdOnlyWhenOneShows) {
    struct Case {
        const char* loaded;
        const char* banner;
        eng::Vec2 frame;
        bool requested;
    };
    const Case cases[] = {
        {"YES", "90", {949, 678}, true},
        {"NO", "90", {2949, 678}, false},
        {"YES", "20", {2949, 678}, false},
    };
    for (const Case& c : cases) {
        gametest::GameOptions options = bigFrameUnderBanner(c.loaded);
        options.bannerHeight = c.banner;
        gametest::GameHost host(options);
        host.launch();
        auto* view = host.showLayer<Cloth_Washing>();
        ASSERT_NE(view, nullptr);
        EXPECT_NEAR(view->iconAdFrame->getPosition().x, c.frame.x, 0.01f) << c.loaded << " " << c.banner;
        EXPECT_NEAR(view->iconAdFrame->getPosition().y, c.frame.y, 0.01f);
        EXPECT_FLOAT_EQ(StoreiconadX, 949);
        EXPECT_FLOAT_EQ(StoreiconadY, 688);
        bool shown = false;
        for (const auto& call : host.sdk().calls()) {
            shown = shown || (call.method == "showIconAd" && call.arguments.size() == 4 && call.arguments[2] > 0);
        }
        EXPECT_EQ(shown, c.requested) << c.loaded << " " << c.banner;
    }
}

TEST_F(LaundryTest, TheLevelButtonOpensOnePopUpAndTheIntroWaitsForIt) {
    host.advance(2);
    host.audio().clearCalls();
    host.tap(screenOf(view->levelButton));
    host.frames(1);
    ASSERT_EQ(popUps().size(), 1u);
    EXPECT_FLOAT_EQ(popUps()[0]->getGlobalZOrder(), 1000);
    EXPECT_TRUE(host.director().isPaused());
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(playsOf("button_touch123.mp3").size(), 1u);

    // Another key or tap on the button opens no second pop-up, and the clock stands still.
    host.keyRelease(eng::KeyCode::Back);
    host.keyRelease(eng::KeyCode::Menu);
    host.advance(10);
    EXPECT_EQ(popUps().size(), 1u);
    EXPECT_EQ(view->step, 0);
}

TEST_F(LaundryTest, AnyKeyOpensThePopUpWithoutAClick) {
    host.audio().clearCalls();
    host.keyRelease(eng::KeyCode::Menu);
    host.frames(1);
    ASSERT_EQ(popUps().size(), 1u);
    EXPECT_TRUE(host.director().isPaused());
    EXPECT_TRUE(playsOf("button_touch123.mp3").empty());
}

TEST_F(LaundryTest, TheMoreGamesButtonOnlyClicksAndTheHiddenNextButtonDoesNothing) {
    host.audio().clearCalls();
    host.tap(screenOf(view->moreGamesButton));
    host.frames(1);
    EXPECT_EQ(playsOf("button_touch123.mp3").size(), 1u);
    EXPECT_TRUE(popUps().empty());

    // Brought on screen but hidden, the next button takes no tap.
    view->nextButton->stopAllActions();
    view->nextButton->setPosition({178, 705.2f});
    view->nextButton->setVisible(false);
    host.tap(screenOf(view->nextButton));
    host.frames(2);
    EXPECT_EQ(LEVELNO, 5);
    EXPECT_EQ(host.shownLayer<Cloth_Washing>(), view);
}

TEST_F(LaundryTest, EtcMethodBurstsOnlyAtTheStepsOfItsTable) {
    struct Case {
        int step;
        bool bursts;
        int z;
        bool leaveAndArrive;
    };
    const Case cases[] = {{1, false, 0, false},  {2, false, 0, false},   {5, true, 10, false},  {8, true, 10, true},
                          {22, false, 0, false}, {27, true, 10, true},   {32, true, 13, false}, {52, true, 10, false},
                          {96, false, 0, false}, {104, true, 50, false}, {105, false, 0, false}};
    // Past the intro's own sounds; the floor clothes' hint bursts are silent.
    host.advance(9.2f);
    for (const Case& c : cases) {
        view->step = c.step;
        eng::ParticleSystem* before = view->effectParticle;
        host.audio().clearCalls();
        view->Etc_Method(0);
        eng::ParticleSystem* made = view->effectParticle;
        host.advance(2.1f);
        if (!c.bursts) {
            EXPECT_EQ(made, before) << "step " << c.step;
            EXPECT_TRUE(host.audio().effectsPlayed().empty()) << "step " << c.step;
            continue;
        }
        ASSERT_NE(made, before) << "step " << c.step;
        EXPECT_EQ(made->getLocalZOrder(), c.z) << "step " << c.step;
        EXPECT_EQ(playsOf("particles_sound.mp3").size(), 1u) << "step " << c.step;
        EXPECT_EQ(host.audio().effectsPlayed().size(), c.leaveAndArrive ? 4u : 2u) << "with the praise voice";
        EXPECT_EQ(playsOf("tool_aayu.mp3").size(), c.leaveAndArrive ? 1u : 0u) << "step " << c.step;
    }
    // The hung cloth's row stands at its spot on the line.
    view->step = 104;
    view->Etc_Method(0);
    EXPECT_EQ(view->effectParticle->getPosition(), view->hangShadows[2]->getPosition());
}

}  // namespace
