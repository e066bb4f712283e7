// Level 7 played by a child's finger from the set-up to the ad break, on a
// tablet under a banner: the room's bot plays up to the full basket, the
// washing machine's bot plays the pushed machine until it hands back, and a
// fresh room bot takes over where the level stands.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Director.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "playthrough/ClothWashBot.h"
#include "playthrough/GuestRoomBot.h"
#include "support/GameHost.h"

namespace {

using guest_room_bot::GuestRoomBot;
using Phase = GuestRoomBot::Phase;

constexpr uint32_t kSeed = 7;

struct Timing {
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double simStart = 0;
    void print(const char* what, double simNow) const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("guest room playthrough (%s): %.1f simulated s, %.3f wall s\n", what, simNow - simStart, wall);
    }
};

TEST(GuestRoomPlaythrough, AChildCleansTheWholeRoomThroughTouchesAndMovesOnToTheAdBreak) {
    Timing timing;
    gametest::GameHost host(guest_room_bot::tabletUnderBanner(kSeed));
    host.launch();
    LEVELNO = 7;
    host.show([] { return createLevelScene(7); });
    timing.simStart = host.now();
    GuestRoomBot bot(host, kSeed);
    ASSERT_NE(bot.scene(), nullptr);
    RoomCleaning* room = bot.scene();
    EXPECT_EQ(room->touchLock, 1);

    ASSERT_TRUE(bot.playUntil(Phase::Washing)) << bot.failure();
    EXPECT_EQ(bot.scene(), nullptr) << "the washing machine is on top";
    EXPECT_EQ(room->touchLock, 1);
    timing.print("to the washing machine", host.now());

    cloth_wash_bot::ClothWashBot washer(host);
    ASSERT_NE(washer.scene(), nullptr) << "the washing machine is the running scene";
    const std::string washed = washer.play();
    ASSERT_TRUE(washed.empty()) << washed;
    timing.print("through the washing machine", host.now());
    // A new bot takes over where the level stands, as it reads it from the
    // scene: the room is on top, its hand-over poll not yet run.
    GuestRoomBot after(host, kSeed);
    EXPECT_EQ(after.phase(), Phase::Washing);
    ASSERT_TRUE(after.playUntil(Phase::Left)) << after.failure();
    EXPECT_EQ(WashingViewChange, 2);
    EXPECT_EQ(LEVELNO, 8);
    EXPECT_EQ(after.phase(), Phase::Left);
    timing.print("to the ad break", host.now());
}

}  // namespace
