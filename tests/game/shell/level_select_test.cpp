// The level select's lock table and its rewarded-video pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/shell/Level_Scene.h"
#include "game/shell/main_screen.h"
#include "support/GameHost.h"

namespace {

TEST(LevelSelect, ADroppedLevelSelectLeavesTheLocksOfTheOneOnShow) {
    gametest::GameHost host;
    host.launch();
    // Two quick taps on "yes" ask for two level selects in one frame: the
    // second is shown and the first is dropped and destroyed.
    host.director().replaceScene(Level_Scene::createScene());
    host.director().replaceScene(Level_Scene::createScene());
    host.frames(2);
    auto* shown = host.shownLayer<Level_Scene>();
    ASSERT_NE(shown, nullptr);
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NE(Lock1[level], nullptr);
        EXPECT_EQ(Lock1[level]->getParent(), shown);
    }

    // A lock of the screen on show still works: shown, it opens the pop-up.
    Lock1[4]->setVisible(true);
    host.tap(host.centreOnScreen(shown->levelButtons[3]));
    EXPECT_EQ(Which_Level_Rev, 4);
    EXPECT_EQ(shown->rewardPopUp->getPosition(), engine::Vec2(0, 0));

    // The screen's own locks go with it.
    host.director().replaceScene(main_screen::createScene());
    host.frames(2);
    for (int level = 0; level < kLock1Size; ++level) {
        EXPECT_EQ(Lock1[level], nullptr) << level;
    }
}

// The rooms' cards and the level labels stand where the game puts them; their
// pictures are sized so that every one of them lies whole on the screen.
TEST(LevelSelect, EveryRoomCardAndLevelLabelLiesOnTheScreen) {
    gametest::GameHost host;
    ASSERT_NE(host.showLayer<Level_Scene>(), nullptr);
    for (int level = 1; level <= 9; ++level) {
        for (const std::string& picture : {"Text_Room_text_" + std::to_string(level) + ".png",
                                           "Text_Room_lebel_" + std::to_string(level) + ".png"}) {
            SCOPED_TRACE(picture);
            const std::vector<engine::Node*> found = host.findByPicture(picture);
            ASSERT_EQ(found.size(), 1u);
            const engine::Size size = found[0]->getContentSize();
            const engine::Vec2 low = found[0]->convertToWorldSpace({0, 0});
            const engine::Vec2 high = found[0]->convertToWorldSpace({size.width, size.height});
            EXPECT_GE(std::min(low.x, high.x), 0);
            EXPECT_GE(std::min(low.y, high.y), 0);
            EXPECT_LE(std::max(low.x, high.x), 1024);
            EXPECT_LE(std::max(low.y, high.y), 768);
        }
    }
}

TEST(LevelSelect, TheRewardPopUpGrowsFromTheWindowCentreAndARewardUnlocksItsLevel) {
    gametest::GameHost host;
    Level_Scene* view = host.showLayer<Level_Scene>();
    ASSERT_NE(view, nullptr);
    Lock1[2]->setVisible(true);
    auto openPopUp = [&] { host.tap(host.centreOnScreen(view->levelButtons[1])); };
    engine::Node* panel = host.findByPicture("popupvideonew.png").at(0);

    // Closed once, the pop-up stands at scale 0; the next opening grows it
    // about the centre, so the panel's centre never leaves it.
    openPopUp();
    host.tap(host.centreOnScreen(host.findByPicture("close-btnvideonew.png").at(0)));
    host.advance(1.0f);
    EXPECT_FLOAT_EQ(view->rewardPopUp->getScale(), 0);
    openPopUp();
    host.advance(0.15f);
    EXPECT_GT(view->rewardPopUp->getScale(), 0.2f);
    EXPECT_LT(view->rewardPopUp->getScale(), 0.8f);
    const engine::Vec2 centre = host.centreOnScreen(panel);
    EXPECT_NEAR(centre.x, 512, 0.5f);
    EXPECT_NEAR(centre.y, 384, 0.5f);
    host.advance(0.2f);
    EXPECT_FLOAT_EQ(view->rewardPopUp->getScale(), 1);

    // Watch: the video is asked for, and its reward unlocks level 2.
    host.sdk().clearCalls();
    host.tap(host.centreOnScreen(host.findByPicture("watch-btnvideonew.png").at(0)));
    EXPECT_EQ(host.sdk().methodsCalled().back(), "RewardVideoAD");
    view->onUserEarnedReward();
    EXPECT_EQ(LockerManageVar[2], 1);
    EXPECT_FALSE(Lock1[2]->isVisible());
}

}  // namespace
