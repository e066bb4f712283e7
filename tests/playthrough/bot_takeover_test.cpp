// Each level's bot can take over a level another bot (or a child) left
// half-played: a first bot plays some pieces of work and is dropped, a fresh
// one reads where the level stands from the scene and plays it to its end and
// out. This is what the monkey relies on when it hands a level back to a bot
// after a burst of random input.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bots/Finger.h"
#include "bots/LevelBots.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/reception/Reception_View_data.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/shell/Level_Scene.h"
#include "support/GameHost.h"

namespace {

// The seed every test here plays with.
constexpr uint32_t kSeed = 3;

// The game booted headless with that seed.
struct SeededGame {
    static gametest::GameOptions options() {
        gametest::GameOptions options;
        options.host.seed = kSeed;
        return options;
    }
    SeededGame() { host.launch(); }
    gametest::GameHost host{options()};
};

// A first bot plays room repair's pieces until the level reaches `step`, and
// is dropped.
void playRoomRepairUpTo(gametest::GameHost& host, const RoomCleaningFixing& room, int step) {
    auto first = bots::makeLevelBot(1, host, kSeed);
    ASSERT_NE(first, nullptr);
    while (room.step < step) {
        ASSERT_TRUE(first->playNext()) << first->failure();
    }
}

// A fresh bot, told the level may stand anywhere, plays it to its end and out.
void finishWithAFreshBot(gametest::GameHost& host, int level) {
    auto bot = bots::makeLevelBot(level, host, kSeed);
    ASSERT_NE(bot, nullptr);
    bot->setExact(false);
    ASSERT_TRUE(bot->play()) << bot->failure();
    EXPECT_TRUE(bot->leave()) << bot->failure();
}

struct Takeover {
    int level;
    int piecesBefore;
};

// The first bot stops in the middle of a job, not only between jobs.
constexpr Takeover kTakeovers[] = {
    {1, 12}, {1, 40}, {2, 2}, {3, 4}, {8, 5}, {8, 30}, {9, 9}, {9, 33},
};

class BotTakeover : public ::testing::TestWithParam<Takeover> {};

TEST_P(BotTakeover, AFreshBotFinishesALevelLeftHalfPlayed) {
    const Takeover takeover = GetParam();
    SeededGame game;
    gametest::GameHost& host = game.host;
    LEVELNO = takeover.level;
    host.show([level = takeover.level] { return createLevelScene(level); });

    auto first = bots::makeLevelBot(takeover.level, host, kSeed);
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < takeover.piecesBefore && !first->ended(); ++i) {
        ASSERT_TRUE(first->playNext()) << first->failure();
    }
    ASSERT_FALSE(first->ended()) << "the first bot ended the level: take over earlier";
    first.reset();

    finishWithAFreshBot(host, takeover.level);
}

std::string takeoverName(const ::testing::TestParamInfo<Takeover>& param) {
    return "Level" + std::to_string(param.param.level) + "After" + std::to_string(param.param.piecesBefore);
}

INSTANTIATE_TEST_SUITE_P(Levels, BotTakeover, ::testing::ValuesIn(kTakeovers), takeoverName);

// The help page locks the restaurant's kitchen while it is open or moving: a
// bot that finds it so (random input opened it) closes it and plays on.
TEST(BotTakeoverRestaurant, ABotClosesAHelpPageLeftOpeningAndPlaysOn) {
    SeededGame game;
    gametest::GameHost& host = game.host;
    LEVELNO = 3;
    auto* view = host.showLayer<Restaurant_View>();
    ASSERT_NE(view, nullptr);
    host.tap(host.centreOnScreen(view->helpButton));
    host.advance(0.2f);
    ASSERT_GT(view->helpPopup->getScaleX(), 0);
    ASSERT_LT(view->helpPopup->getScaleX(), 1);

    finishWithAFreshBot(host, 3);
}

// On the reception's third visit a tap on the pot brings out its thumbnails and
// closes every area until one is chosen and done is tapped: a bot that finds
// them out (random input's tap) chooses and closes, then decorates on.
TEST(BotTakeoverReception, ABotPutsAwayThumbnailsLeftOutAndDecoratesOn) {
    SeededGame game;
    gametest::GameHost& host = game.host;
    LEVELNO = 8;
    errormanagefin = 2;
    auto* desk = host.showLayer<Reception_View>();
    ASSERT_NE(desk, nullptr);
    host.advance(1);
    for (engine::Sprite* area : {desk->potSpot, desk->clockSprite}) {
        host.tap(host.centreOnScreen(area));
        host.advance(1.2f);
        ASSERT_EQ(desk->decorState, 1) << "the thumbnails are out";
        ASSERT_EQ(desk->potSpot->getTag(), reception::kAreaClosed);
        auto bot = bots::makeLevelBot(8, host, kSeed);
        bot->setExact(false);
        ASSERT_TRUE(bot->playNext()) << bot->failure();
        EXPECT_EQ(desk->decorState, 0);
        host.advance(1.2f);  // the choice's lock
        if (area == desk->clockSprite) {
            ASSERT_TRUE(bot->play()) << bot->failure();
            EXPECT_TRUE(bot->leave()) << bot->failure();
        }
    }
}

// The exit pop-up cuts off a touch that carries room repair's wiper: the cut
// lets go of it as a lift would, so its step is waiting again. A fresh bot
// plays the level out from there.
TEST(BotTakeoverRoomRepair, ABotLetsGoOfAToolTheExitPopUpCutOffAndPlaysOn) {
    SeededGame game;
    gametest::GameHost& host = game.host;
    LEVELNO = 1;
    auto* room = host.showLayer<RoomCleaningFixing>();
    ASSERT_NE(room, nullptr);
    playRoomRepairUpTo(host, *room, 2);
    ASSERT_TRUE(host.runUntil([room] { return room->busy == 0; }, 3));
    host.advance(1.6f);  // the back key's delay
    const engine::Vec2 wiper = host.centreOnScreen(room->wiper);
    host.press(wiper);
    host.frames(1);
    host.move(wiper + engine::Vec2{-40, -40});
    host.frames(1);
    ASSERT_EQ(room->step, 3);
    host.keyRelease(engine::KeyCode::Back);
    ASSERT_EQ(open_check, 1);
    host.frames(2);
    const engine::Node* no = bots::topmostOnScreen(host, "Exit_PopUp_NO.png");
    ASSERT_NE(no, nullptr);
    host.tap(host.centreOnScreen(no));
    host.release(wiper + engine::Vec2{-40, -40});
    host.advance(2);
    ASSERT_EQ(room->step, 2) << "the cut-off touch let go of the wiper";

    finishWithAFreshBot(host, 1);
}

// Random input may page the dress-up's panel past the item a bot wants (the
// hair's seventh, on their second page): the bot pages back up to it.
TEST(BotTakeoverDressup, ABotPagesBackUpToAnItemRandomInputPagedPast) {
    SeededGame game;
    gametest::GameHost& host = game.host;
    LEVELNO = 2;
    auto* view = host.showLayer<GirlDressupView>();
    ASSERT_NE(view, nullptr);
    const auto tapPicture = [&host](const char* picture) {
        ASSERT_TRUE(host.runUntil([&] { return bots::topmostOnScreen(host, picture) != nullptr; }, 3)) << picture;
        host.tap(host.centreOnScreen(bots::topmostOnScreen(host, picture)));
        host.frames(1);
    };
    tapPicture("DUThumb_Icon1.png");
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(host.runUntil([view] { return view->busy == 0; }, 4));
        tapPicture("downdressup.png");
    }
    ASSERT_TRUE(host.runUntil([view] { return view->busy == 0; }, 4));
    ASSERT_EQ(view->page, 2);
    ASSERT_EQ(bots::topmostOnScreen(host, "downdressup.png"), nullptr) << "the last page";

    finishWithAFreshBot(host, 2);
}

// Random input may ask for another scene just before a bot plays a piece (the
// exit pop-up's yes, say): the level is replaced while the bot waits in it.
// The bot ends its piece reading the level that left, not freed memory (the
// sanitizer build catches a read of freed memory), and says it can go no further.
TEST(BotTakeover, ABotWhoseLevelIsReplacedMidPieceEndsItWithoutReadingFreedMemory) {
    for (int level : {1, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        SeededGame game;
        gametest::GameHost& host = game.host;
        LEVELNO = level;
        host.show([level] { return createLevelScene(level); });
        auto bot = bots::makeLevelBot(level, host, kSeed);
        bot->setExact(false);
        ASSERT_TRUE(bot->playNext()) << bot->failure();
        host.director().replaceScene(Level_Scene::createScene());
        bot->playNext();
        EXPECT_FALSE(bot->inLevel());
        EXPECT_TRUE(bot->failed());
    }
}

// Room repair's pictures can be cleaned in any order: with the first, second
// and fourth tapped by random input, the third ends the job, and a fresh bot
// goes on from there.
TEST(BotTakeoverRoomRepair, ABotCleansTheLastDirtyPictureWhicheverItIs) {
    SeededGame game;
    gametest::GameHost& host = game.host;
    LEVELNO = 1;
    auto* room = host.showLayer<RoomCleaningFixing>();
    ASSERT_NE(room, nullptr);
    playRoomRepairUpTo(host, *room, 15);
    for (size_t picture : {1, 2, 4}) {
        ASSERT_TRUE(host.runUntil([room] { return room->step == 15 && room->busy == 0; }, 3));
        host.tap(host.centreOnScreen(room->frames[picture]));
        host.frames(1);
    }
    ASSERT_TRUE(host.runUntil([room] { return room->step == 15 && room->busy == 0; }, 3));

    finishWithAFreshBot(host, 1);
}

// In the pool a touch cut off while it holds the net lets go of it as a lift
// would: a fresh bot picks it up again and cleans the pool.
TEST(BotTakeoverPool, ABotLetsGoOfANetACutOffTouchLeftInTheAir) {
    SeededGame game;
    gametest::GameHost& host = game.host;
    LEVELNO = 6;
    auto* pool = host.showLayer<Pool_Cleaning_View>();
    ASSERT_NE(pool, nullptr);
    ASSERT_TRUE(host.runUntil([pool] { return pool->step == 1; }, 15));
    const engine::Node* net = bots::topmostOnScreen(host, "garbeg_cleaner_thumeqxvj.png");
    ASSERT_NE(net, nullptr);
    const engine::Vec2 away{500, 300};
    host.press(host.centreOnScreen(net), 2);
    host.frames(1);
    host.move(away, 2);
    host.frames(1);
    ASSERT_EQ(pool->step, 2);
    host.director().handleTouchCancelled(2, host.director().convertToUI(away));
    host.advance(1);
    ASSERT_EQ(pool->step, 1) << "the cut-off touch let go of the net";

    finishWithAFreshBot(host, 6);
}

}  // namespace
