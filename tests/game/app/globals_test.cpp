// The game-wide globals: their start values come back on reset, and the
// pointers to a scene's hand layer and coin panel never outlive those nodes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/shell/Level_Scene.h"
#include "game/shell/main_screen.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

TEST(Globals, ResetPutsBackTheStartValues) {
    // Each value set here differs from its start value, so a global that the reset skipped would
    // fail its check. The two stock counts start at 5, not 0, and one element stands in for each
    // array.
    Total_Coin = 90;
    LEVELNO = 3;
    Donutbuy = 0;
    coffycreambuy = 12;
    LockerManageVar[4] = 2;
    level_open[10] = 1;
    ResolutionSize = {2048, 1536};
    resetGlobals();
    EXPECT_EQ(Total_Coin, 0);
    EXPECT_EQ(LEVELNO, 0);
    EXPECT_EQ(Donutbuy, 5);
    EXPECT_EQ(coffycreambuy, 5);
    EXPECT_EQ(LockerManageVar[4], 0);
    EXPECT_EQ(level_open[10], 0);
    EXPECT_EQ(ResolutionSize, engine::Size());
}

struct SceneGlobals {
    const char* name;
    std::function<engine::Scene*()> createScene;
    // The address of the global pointer, not its value: the table is built before a scene exists,
    // and the tests must see what the global holds at the moment they read it.
    Hand_Indication** hand;
    coin_panal** coins;  // null: the scene has no coin panel
};

const SceneGlobals kScenes[] = {
    {"room repair", &RoomCleaningFixing::createScene, &Hand_RoomCleaningFixing_View, &coin_RoomCleaningFixing_View},
    {"dress-up", &GirlDressupView::createScene, &Hand_GirlDressupView_View, &coin_GirlDressupView_View},
    {"restaurant", &Restaurant_View::createScene, &Hand_Restaurant_View_View, &coin_Restaurant_View_View},
    {"level select", &Level_Scene::createScene, &Hand_Level_Scene_View, nullptr},
};

TEST(Globals, HandAndCoinPointersAreClearedWithTheirScene) {
    for (const SceneGlobals& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        gametest::GameHost host;
        host.show(scene.createScene);
        // A failed ASSERT leaves the whole test, not just this round, so the scenes after it in
        // the table go unchecked.
        ASSERT_NE(*scene.hand, nullptr);
        EXPECT_EQ((*scene.hand)->getParent(), host.shownLayer<engine::Node>());
        if (scene.coins != nullptr) {
            ASSERT_NE(*scene.coins, nullptr);
            EXPECT_EQ((*scene.coins)->getParent(), host.shownLayer<engine::Node>());
        }
        // The replacement takes effect as frames run, so the pointers are read only after the old
        // scene has gone and its nodes with it.
        host.director().replaceScene(main_screen::createScene());
        host.frames(2);
        EXPECT_EQ(*scene.hand, nullptr);
        if (scene.coins != nullptr) {
            EXPECT_EQ(*scene.coins, nullptr);
        }
    }
}

TEST(Globals, ADroppedSceneLeavesThePointersOfTheOneOnShow) {
    for (const SceneGlobals& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        gametest::GameHost host;
        host.launch();
        // Two scenes of one kind asked for in one frame: the second is shown,
        // the first is destroyed without entering.
        host.director().replaceScene(scene.createScene());
        // The second scene is built before this call drops the first, so the first one's teardown
        // runs while the second already exists. A teardown that cleared the globals without
        // checking whose nodes they point to could wipe the pointers of the scene on show.
        host.director().replaceScene(scene.createScene());
        host.frames(2);
        ASSERT_NE(*scene.hand, nullptr);
        // Not being null is too little here, since a pointer left on the dropped scene's hand
        // would pass that too. The parent must be the layer on show.
        EXPECT_EQ((*scene.hand)->getParent(), host.shownLayer<engine::Node>());
        if (scene.coins != nullptr) {
            ASSERT_NE(*scene.coins, nullptr);
            EXPECT_EQ((*scene.coins)->getParent(), host.shownLayer<engine::Node>());
        }
    }
}

}  // namespace
