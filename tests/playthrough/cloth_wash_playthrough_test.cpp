// The washing machine played over a guest room, the way the room pushes it at
// the end of its clothes drop: the bot plays the fourteen steps through
// touches on a tablet under a 90-pixel banner, and the room takes the
// hand-back on its first frame after the pop.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "bots/ClothWashBot.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "support/GameHost.h"

namespace {

constexpr uint32_t kSeed = 7;

TEST(ClothWashPlaythrough, AChildWashesTheClothesAndTheGuestRoomTakesThemBack) {
    const auto wallStart = std::chrono::steady_clock::now();
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.host.seed = kSeed;
    options.bannerHeight = "90";
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 7;
    host.show([] { return createLevelScene(7); });
    engine::Scene* roomScene = host.director().getRunningScene();
    auto* room = dynamic_cast<RoomCleaning*>(roomScene->getChildren()[0]);
    ASSERT_NE(room, nullptr);

    // What the room does when its fourth cloth has landed in its basket.
    host.director().pushScene(ClothWashView::createScene());
    room->scheduleUpdate();
    host.frames(1);
    const double simStart = host.now();

    bots::ClothWashBot bot(host);
    ASSERT_NE(bot.scene(), nullptr);
    const std::string failure = bot.play();
    ASSERT_EQ(failure, "") << "seed " << kSeed;

    EXPECT_EQ(host.director().getRunningScene(), roomScene);
    // The room's poll takes the flag over on its first frame on top again.
    host.frames(1);
    EXPECT_EQ(WashingViewChange, 2) << "seed " << kSeed;
    EXPECT_EQ(room->painting[1]->getTag(), 1);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("washing machine playthrough: %.1f simulated s, %.3f wall s\n", host.now() - simStart, wall);
}

}  // namespace
