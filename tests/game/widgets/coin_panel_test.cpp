// The coin panel: awards and payments in steps of 6, each stored; its next and
// level buttons; and coins still flying when the scene goes are not lost.
#include <gtest/gtest.h>

#include "engine/core/Storage.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

// Puts a fresh coin panel into a running scene for each test, then steps time and compares the
// global total, the stored total and the label. Coin_Add takes its amount from the global
// How_Many_Coin_Give, while Coin_Reduce is told its number of steps. Coins arrive over time, so
// totals are read after advancing the host.
struct CoinPanelTest : ::testing::Test {
    gametest::GameHost host;
    coin_panal* panel = nullptr;

    void SetUp() override { showPanelScene(); }

    void showPanelScene() {
        host.show([this] {
            engine::Scene* scene = engine::Scene::create();
            panel = coin_panal::create();
            scene->addChild(panel, 10);
            return scene;
        });
    }
    // The default of -1 tells a total that was never stored from a stored 0.
    int stored() { return host.director().getKeyValueStore()->getIntegerForKey("TotalGameCoin", -1); }
};

TEST_F(CoinPanelTest, AnAwardOfThirtyArrivesInFiveStoredStepsPointFifteenApart) {
    EXPECT_EQ(How_Many_Coin_Give, 30);
    panel->Coin_Add(300, 300);
    std::vector<int> totals;
    std::vector<int> stores;
    // Samples fall every 0.15 s: nothing has landed at the first, 6 coins at the second, and the
    // fifth step at 0.90 s makes 30.
    for (int i = 0; i < 6; ++i) {
        host.advance(0.15f);
        totals.push_back(Total_Coin);
        stores.push_back(stored());
    }
    EXPECT_EQ(totals, (std::vector<int>{0, 6, 12, 18, 24, 30}));
    EXPECT_EQ(stores, totals);
    EXPECT_EQ(panel->counterLabel->getString(), "30");
    EXPECT_TRUE(host.logContains("Total_Coin---30"));
    size_t collects = 0;
    for (const std::string& file : host.audio().effectsPlayed()) {
        collects += file == "XJ_Coin Collect.mp3" ? 1 : 0;
    }
    EXPECT_EQ(collects, 5u);
}

TEST_F(CoinPanelTest, ASecondAwardWhileCoinsFlyStillCountsBoth) {
    panel->Coin_Add(300, 300);
    host.advance(0.35f);
    // The first award is still partly in the air here. Both must be paid in full: 30 + 30 = 60.
    panel->Coin_Add(500, 300);
    host.advance(2.0f);
    EXPECT_EQ(Total_Coin, 60);
    EXPECT_EQ(stored(), 60);
    // Five steps of 6 take 30 off, leaving 30.
    panel->Coin_Reduce({100, 100}, 5);
    host.advance(1.0f);
    EXPECT_EQ(Total_Coin, 30);
    // An award of 5 is less than one step of 6, and a payment of 0 steps takes nothing, so the
    // total stays at 30.
    How_Many_Coin_Give = 5;
    panel->Coin_Add(1, 1);
    panel->Coin_Reduce({1, 1}, 0);
    host.advance(1.0f);
    EXPECT_EQ(Total_Coin, 30);
}

TEST_F(CoinPanelTest, CoinsStillFlyingWhenTheSceneGoesAreKept) {
    panel->Coin_Add(300, 300);
    host.advance(0.45f);  // two of five have landed
    ASSERT_EQ(Total_Coin, 12);
    // The remaining 18 coins must be paid when the scene goes, since two frames are too short for
    // them to land.
    host.director().replaceScene(Loading_AD::createScene());
    host.frames(2);
    EXPECT_EQ(Total_Coin, 30);
    EXPECT_EQ(stored(), 30);
}

TEST_F(CoinPanelTest, ThePanelShowsTheTotalAgainWhenItsSceneIsOnTopAgain) {
    host.director().pushScene(engine::Scene::create());
    host.frames(1);
    // Changed behind the panel's back while another scene covers it, so the label can be right
    // only if the panel reads the total again on return.
    Total_Coin = 90;
    host.director().popScene();
    host.frames(1);
    EXPECT_EQ(panel->counterLabel->getString(), "90");
}

TEST_F(CoinPanelTest, TheNextButtonBouncesThenOpensTheAdBreakOnce) {
    panel->nextButton->setPosition({275, 709});
    LEVELNO = 1;
    host.tap({275, 709});
    host.advance(0.2f);
    // This tap comes during the first tap's bounce. A second run would take LEVELNO to 3 instead
    // of 2.
    host.tap({275, 709});
    EXPECT_EQ(LEVELNO, 1);
    host.advance(0.25f);
    EXPECT_EQ(LEVELNO, 2);
    host.frames(1);
    EXPECT_NE(host.shownLayer<Loading_AD>(), nullptr);
}

TEST_F(CoinPanelTest, TheLevelButtonOpensTheExitPopUpOnce) {
    host.tap(panel->levelButton->getPosition());
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(host.director().isPaused());
    size_t popUps = 0;
    for (engine::Node* child : panel->getChildren()) {
        popUps += dynamic_cast<Exit_PopUp_Ad_View*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(popUps, 1u);
}

}  // namespace
