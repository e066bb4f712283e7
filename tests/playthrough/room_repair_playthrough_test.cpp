// Plays level 1, room repair, through its bot (bots/RoomRepairBot.h), and
// checks both ways on at the end: waiting hands the room over to the
// reception; the coin panel's next button goes to the ad break.
#include <gtest/gtest.h>

#include "bots/RoomRepairBot.h"
#include "engine/nodes/Scene.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/shell/Loading_AD.h"
#include "playthrough/PlaythroughTiming.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

// On a tablet with a 90-pixel banner, so every touch goes through the squeeze.
TEST(RoomRepairPlaythrough, AChildRepairsTheRoomAndTheReceptionTakesOver) {
    gametest::PlaythroughTiming timing{"room repair"};
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.bannerHeight = "90";
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 1;
    host.show([] { return createLevelScene(1); });
    timing.simStart = host.now();
    bots::RoomRepairBot bot(host, options.host.seed);
    ASSERT_NE(bot.scene(), nullptr);

    ASSERT_TRUE(bot.play()) << bot.failure();

    // Taps anywhere but the next button change nothing now.
    host.tap({512, 384});
    EXPECT_EQ(bot.scene()->step, 66);
    // Three seconds after the end the reception takes over.
    host.advance(2.9f);
    ASSERT_NE(bot.scene(), nullptr);
    host.advance(0.2f);
    eng::Scene* running = host.director().getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Reception_View*>(running->getChildren()[0]), nullptr);
    EXPECT_EQ(LEVELNO, 1);

    timing.print("to the reception", host.now());
}

// The two ways one touch can finish a stage while an earlier step of it is
// still on its way back: pictures 3 and 4 cleaned by one tap, heaps 5 and 6
// taken by one move. Neither may undo the job, and the level still ends, here
// through the coin panel's next button.
TEST(RoomRepairPlaythrough, OneTouchFinishingTwoPartsStillEndsTheLevel) {
    gametest::PlaythroughTiming timing{"room repair"};
    gametest::GameHost host;
    host.launch();
    LEVELNO = 1;
    host.show([] { return createLevelScene(1); });
    timing.simStart = host.now();
    bots::RoomRepairBot bot(host);
    bot.framesTogether = true;
    bot.heapsTogether = true;
    ASSERT_NE(bot.scene(), nullptr);

    ASSERT_TRUE(bot.play()) << bot.failure();
    ASSERT_TRUE(bot.leave()) << bot.failure();
    EXPECT_EQ(LEVELNO, 2);
    // The hand-over to the reception never comes.
    host.advance(3.0f);
    EXPECT_EQ(dynamic_cast<Reception_View*>(host.director().getRunningScene()->getChildren()[0]), nullptr);

    timing.print("through the next button", host.now());
}

}  // namespace
