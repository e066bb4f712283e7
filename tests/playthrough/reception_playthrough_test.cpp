// Plays level 8, the reception, through its bot (bots/ReceptionBot.h): the
// key board, the lift and the decorations over three visits, then the coin
// panel's next button; and the visits past the third, and the guest dialogue
// that nothing in the game starts.
#include <gtest/gtest.h>

#include <cstdio>

#include "bots/ReceptionBot.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/LiftcleaningView_data.h"
#include "game/levels/reception/Reception_View.h"
#include "game/shell/Loading_AD.h"
#include "game/shell/main_screen.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/coin_panal.h"
#include "playthrough/PlaythroughTiming.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
constexpr uint32_t kSeed = 8;
using Timing = gametest::PlaythroughTiming;

template <typename T>
T* shownLayer(gametest::GameHost& host) {
    eng::Scene* running = host.director().getRunningScene();
    return running != nullptr && running->getChildrenCount() == 1 ? dynamic_cast<T*>(running->getChildren()[0])
                                                                  : nullptr;
}

// The three visits, each opened from the desk, end at the decorations.
void playThreeVisits(gametest::GameHost& host) {
    bots::ReceptionBot bot(host, kSeed);
    ASSERT_TRUE(bot.play()) << bot.failure();
    EXPECT_EQ(which_pot, 3);
    EXPECT_EQ(which_clock, 5);
    ASSERT_TRUE(bot.leave()) << bot.failure();
}

// Chosen in the level select, on a tablet under a 90-pixel banner, so every
// touch goes through the squeeze: the third visit's next button leads to level 9.
TEST(ReceptionPlaythrough, AChildPlaysTheThreeVisitsFromTheLevelSelect) {
    Timing timing{"reception"};
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.host.seed = kSeed;
    options.bannerHeight = "90";
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 8;
    host.show([] { return createLevelScene(8); });
    timing.simStart = host.now();
    playThreeVisits(host);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LEVELNO, 9);
    EXPECT_EQ(errormanagefin, 3);
    timing.print("from the level select", host.now());
}

// Reached from room repair, where LEVELNO is still 1: the next button leads to
// the dress-up. A fourth entry is the static room, left by the back key.
TEST(ReceptionPlaythrough, FromRoomRepairTheNextButtonLeadsToTheDressUpAndAFourthEntryIsStill) {
    Timing timing{"reception"};
    gametest::GameOptions options;
    options.host.seed = kSeed;
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 1;
    host.show(&Reception_View::createScene);
    timing.simStart = host.now();
    playThreeVisits(host);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LEVELNO, 2);
    timing.print("from room repair", host.now());

    host.show(&Reception_View::createScene);
    Reception_View* desk = shownLayer<Reception_View>(host);
    ASSERT_NE(desk, nullptr);
    host.advance(2);
    EXPECT_FALSE(desk->keyBoardArmed);
    EXPECT_FALSE(desk->liftArmed);
    EXPECT_FALSE(Hand_Reception_View_View->singleArrow->isVisible());
    EXPECT_LT(coin_Reception_View_View->nextButton->getPosition().y, 0);
    EXPECT_EQ(desk->clockSprite->getPictureName(), "LR_Change_Use_3_5.png");
    // Taps on the objects open nothing.
    host.tap(host.centreOnScreen(desk->clockSprite));
    EXPECT_EQ(desk->decorState, 0);
    EXPECT_EQ(desk->currentObject, 0);
    host.keyRelease(eng::KeyCode::Back);
    host.frames(2);
    EXPECT_NE(shownLayer<main_screen>(host), nullptr);
}

// The guest dialogue, which nothing in the game starts, so the bot starts it
// on a fourth entry as a timer would. The child watches the guest come out of
// the lift and the eight desk lines, answers the phone once the hand points at
// it (a tap while it first rings does nothing), listens to the call, and the
// level that mends the caller's problem opens under a number of the level
// table.
TEST(ReceptionPlaythrough, AGuestTalksAtTheDeskThenTheCallOpensTheProblemsLevel) {
    Timing timing{"reception"};
    gametest::GameOptions options;
    options.host.seed = kSeed;
    gametest::GameHost host(options);
    host.launch();
    errormanagefin = 3;
    host.show(&Reception_View::createScene);
    timing.simStart = host.now();
    Reception_View* desk = shownLayer<Reception_View>(host);
    ASSERT_NE(desk, nullptr);

    desk->scheduleOnce(&Reception_View::keyliftmanage, 0);
    ASSERT_TRUE(host.runUntil([desk] { return desk->guestSkeleton != nullptr; }, 2)) << "seed " << kSeed;
    ASSERT_TRUE(host.runUntil([desk] { return desk->deskLineNo == 1; }, 8)) << "seed " << kSeed;
    EXPECT_EQ(desk->guestSkeleton->getScaleX() < 0, whichCharacter >= 4);
    ASSERT_TRUE(host.runUntil([desk] { return desk->deskDone == 1; }, 90)) << "seed " << kSeed;

    // The phone shakes and rings; the first taps come too early.
    ASSERT_TRUE(host.runUntil([] { return Hand_Reception_View_View->singleArrow->isVisible(); }, 6));
    host.tap(host.centreOnScreen(desk->phoneSprite));
    EXPECT_EQ(desk->phoneState, 0);
    ASSERT_TRUE(host.runUntil([desk] { return desk->phoneState == 1; }, 4)) << "seed " << kSeed;
    host.tap(host.centreOnScreen(desk->phoneSprite));
    ASSERT_EQ(desk->phoneState, 2);
    const int problem = desk->problemNo;
    ASSERT_TRUE(host.runUntil([desk] { return desk->callLayer->isVisible(); }, 2));

    ASSERT_TRUE(host.runUntil([&host] { return shownLayer<Reception_View>(host) == nullptr; }, 90))
        << "seed " << kSeed << ", problem " << problem;
    EXPECT_GE(LEVELNO, 1);
    EXPECT_LE(LEVELNO, 9);
    EXPECT_EQ(liftkeycount, 1);
    EXPECT_EQ(level_open[problem], 1);
    std::printf("problem %d opened level %d\n", problem, LEVELNO);
    timing.print("guest dialogue", host.now());
}

}  // namespace
