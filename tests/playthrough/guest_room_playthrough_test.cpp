// Level 7 played by a child's finger from the set-up to the ad break, on a
// tablet under a banner. The washing machine is still a stand-in here: where
// its scene would end, the test does what its end does (writes the hand-over
// flag and pops itself), and the bot goes on with the room.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "engine/core/Director.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/levels/guest_room/RoomCleaning.h"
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

    // The stand-in washing machine ends as the real one does.
    host.advance(1);
    WashingViewChange = 1;
    host.director().popScene();
    host.frames(1);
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
