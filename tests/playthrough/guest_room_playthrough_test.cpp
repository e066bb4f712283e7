// Level 7 played by a child's finger from the set-up to the ad break, on a
// tablet under a banner, through the level's bot: the room's bot plays up to
// the full basket, the washing machine's bot plays the pushed machine until it
// hands back, and a fresh room bot takes over where the level stands.
#include <gtest/gtest.h>

#include "bots/GuestRoomBot.h"
#include "bots/GuestRoomLevelBot.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "playthrough/PlaythroughTiming.h"
#include "support/GameHost.h"

namespace {

using Phase = bots::GuestRoomBot::Phase;

constexpr uint32_t kSeed = 7;

TEST(GuestRoomPlaythrough, AChildCleansTheWholeRoomThroughTouchesAndMovesOnToTheAdBreak) {
    gametest::PlaythroughTiming timing{"guest room"};
    gametest::GameHost host(gametest::tabletUnderBanner(kSeed));
    host.launch();
    LEVELNO = 7;
    host.show([] { return createLevelScene(7); });
    timing.simStart = host.now();
    bots::GuestRoomLevelBot bot(host, kSeed);
    RoomCleaning* room = host.shownLayer<RoomCleaning>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->touchLock, 1);

    // The room's work up to the full basket brings the washing machine on top.
    for (int piece = 0; piece < 20 && host.shownLayer<ClothWashView>() == nullptr; ++piece) {
        ASSERT_TRUE(bot.playNext()) << bot.failure();
    }
    EXPECT_NE(host.shownLayer<ClothWashView>(), nullptr) << "the washing machine is on top";
    EXPECT_EQ(room->touchLock, 1);
    EXPECT_TRUE(bot.inLevel());
    timing.print("to the washing machine", host.now());

    // The machine is played until it hands back; the room is on top again,
    // its hand-over poll not yet run, and a new room bot reads that phase.
    ASSERT_TRUE(bot.playNext()) << bot.failure();
    ASSERT_EQ(host.shownLayer<RoomCleaning>(), room);
    EXPECT_EQ(bots::GuestRoomBot(host, kSeed).phase(), Phase::Washing);
    timing.print("through the washing machine", host.now());

    ASSERT_TRUE(bot.play()) << bot.failure();
    ASSERT_TRUE(bot.leave()) << bot.failure();
    EXPECT_EQ(WashingViewChange, 2);
    EXPECT_EQ(LEVELNO, 8);
    timing.print("to the ad break", host.now());
}

}  // namespace
