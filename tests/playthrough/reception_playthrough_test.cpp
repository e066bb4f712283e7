// Plays level 8, the reception, the way a child would: the key board's keys
// are dragged onto their slots, the lift's garbage into the bin, each lift tool
// is taken from its thumbnail and rubbed over its dirt (the flies chased as
// they fly), and on the third visit the pot and the clock get new pictures
// before the coin panel's next button leads on. The bot waits for every flight
// and lock as a child waits for the hint.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/LiftcleaningView_data.h"
#include "game/levels/reception/Reception_View.h"
#include "game/shell/Loading_AD.h"
#include "game/shell/main_screen.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
constexpr uint32_t kSeed = 8;

class ReceptionBot {
public:
    explicit ReceptionBot(gametest::GameHost& host) : m_host(host) {}

    template <typename T>
    T* scene() const {
        eng::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1 ? dynamic_cast<T*>(running->getChildren()[0])
                                                                      : nullptr;
    }
    template <typename T>
    void waitForScene(float seconds) {
        ASSERT_TRUE(m_host.runUntil([this] { return scene<T>() != nullptr; }, seconds)) << "seed " << kSeed;
    }

    // Where a point of a scene's layer is drawn, which the banner squeeze lowers.
    static eng::Vec2 screenOf(const eng::Node* layer, eng::Vec2 point) { return layer->convertToWorldSpace(point); }

    void press(eng::Vec2 point) {
        m_finger = point;
        m_host.press(point);
        m_host.frames(1);
    }
    void moveTo(eng::Vec2 point) {
        m_finger = point;
        m_host.move(point);
        m_host.frames(1);
    }
    void release() {
        m_host.release(m_finger);
        m_host.frames(1);
    }
    void carry(eng::Vec2 to, int moves) {
        const eng::Vec2 from = m_finger;
        for (int i = 1; i <= moves; ++i) {
            moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        }
    }

    // The first visit: the key board, eight keys onto their slots.
    void keyBoard() {
        Reception_View* desk = scene<Reception_View>();
        ASSERT_NE(desk, nullptr);
        ASSERT_TRUE(desk->keyBoardArmed);
        m_host.tap(m_host.centreOnScreen(desk->keyBoard));
        m_host.frames(1);
        KeymatchingView* board = scene<KeymatchingView>();
        ASSERT_NE(board, nullptr) << "seed " << kSeed;
        for (int k = 1; k <= KeymatchingView::kKeys; ++k) {
            ASSERT_TRUE(m_host.runUntil([board] { return board->dragState == 0; }, 2)) << "key " << k;
            press(m_host.centreOnScreen(board->keySprite[static_cast<size_t>(k)]));
            ASSERT_EQ(board->currentKey, k);
            carry(m_host.centreOnScreen(board->keySlot[static_cast<size_t>(k)]), 8);
            EXPECT_EQ(board->keySprite[static_cast<size_t>(k)]->getOpacity(), KeymatchingView::kPlaced) << "key " << k;
            release();
        }
        EXPECT_EQ(board->placedCount, 8);
        waitForScene<Reception_View>(4.5f);
    }

    // The second visit: the lift, its garbage, then the nine tools.
    void lift() {
        Reception_View* desk = scene<Reception_View>();
        ASSERT_NE(desk, nullptr);
        ASSERT_TRUE(desk->liftArmed);
        m_host.tap(m_host.centreOnScreen(desk->liftButton));
        m_host.frames(1);
        LiftcleaningView* v = scene<LiftcleaningView>();
        ASSERT_NE(v, nullptr) << "seed " << kSeed;
        for (int k = 1; k <= lift::kTrashPieces; ++k) {
            ASSERT_TRUE(m_host.runUntil([v] { return v->liftStep == 1 && v->dragState == 0; }, 3)) << "piece " << k;
            press(m_host.centreOnScreen(v->trash[static_cast<size_t>(k)]));
            ASSERT_EQ(v->liftStep, 2);
            carry(m_host.centreOnScreen(v->binFront), 10);
            EXPECT_EQ(v->trash[static_cast<size_t>(k)]->getOpacity(), lift::kBinned) << "piece " << k;
            release();
        }
        for (int t = 1; t <= lift::kTools; ++t) {
            useTool(*v, t);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        EXPECT_EQ(v->liftStep, lift::kEndingStep);
        waitForScene<Reception_View>(5.5f);
    }

    void useTool(LiftcleaningView& v, int t) {
        ASSERT_TRUE(m_host.runUntil([&v, t] { return v.liftStep == lift::pickStep(t) && v.dragState == 0; }, 6))
            << "tool " << t << " step " << v.liftStep << " seed " << kSeed;
        press(m_host.centreOnScreen(v.toolThumb));
        ASSERT_EQ(v.liftStep, lift::inUseStep(t));
        const lift::Tool& tool = lift::kToolTable[t];
        const eng::Vec2 reach = lift::kToolGrip + tool.hotSpotOffset;
        if (t == lift::kFlySpray) {
            // The flies patrol: the finger follows each one until it drops.
            for (eng::Sprite* fly : {v.fly1, v.fly2}) {
                ASSERT_TRUE(m_host.runUntil(
                    [&] {
                        moveTo(screenOf(&v, fly->getPosition() - reach));
                        return fly->getOpacity() != lift::kRest;
                    },
                    10))
                    << "fly not reached, seed " << kSeed;
            }
            EXPECT_EQ(v.liftStep, lift::pickStep(7));
            release();
            return;
        }
        int erasing = 0;
        std::vector<eng::Sprite*> targets;
        if (tool.family != nullptr) {
            targets.assign((v.*tool.family).begin() + 1, (v.*tool.family).end());
        } else {
            targets.push_back(v.*tool.single);
        }
        for (eng::Sprite* target : targets) {
            const eng::Vec2 at = screenOf(&v, target->getPosition() - reach);
            for (int i = 0; target->getOpacity() > lift::kCleanEnough && v.liftStep == lift::inUseStep(t); ++i) {
                const uint8_t before = target->getOpacity();
                moveTo(at + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
                ASSERT_LT(target->getOpacity(), before) << "tool " << t << " misses its dirt";
                ++erasing;
            }
        }
        // The bar passes 98 some moves before every target has faded.
        const int expected = tool.family == nullptr ? 240 : targets.size() == 2 ? 479 : 718;
        EXPECT_EQ(erasing, expected) << "tool " << t;
        EXPECT_EQ(v.liftStep, lift::pickStep(t + 1));
        EXPECT_FLOAT_EQ(v.barTimer->getPercentage(), 100);
        for (eng::Sprite* target : targets) {
            EXPECT_EQ(target->getOpacity(), 0) << "tool " << t;
        }
        release();
    }

    // The third visit: the pot and the clock are given new pictures; the next
    // button then leads on.
    void decorate() {
        Reception_View* desk = scene<Reception_View>();
        ASSERT_NE(desk, nullptr);
        ASSERT_EQ(desk->potSpot->getTag(), -1);
        choose(*desk, desk->potSpot, 3);
        choose(*desk, desk->clockSprite, 5);
        EXPECT_EQ(which_pot, 3);
        EXPECT_EQ(which_clock, 5);
        EXPECT_EQ(desk->potSprite->getPictureName(), "LR_Change_Use_1_3.png");
        EXPECT_EQ(desk->clockSprite->getPictureName(), "LR_Change_Use_3_5.png");
        m_host.advance(0.5f);
        m_host.tap(m_host.centreOnScreen(coin_Reception_View_View->nextButton));
        waitForScene<Loading_AD>(1.5f);
    }

    void choose(Reception_View& desk, eng::Sprite* area, int thumbnail) {
        ASSERT_TRUE(m_host.runUntil([&desk] { return desk.decorState == 0 && desk.currentObject == 0; }, 2));
        m_host.advance(1.0f);  // the last choice's lock
        m_host.tap(m_host.centreOnScreen(area));
        m_host.frames(1);
        ASSERT_EQ(desk.decorState, 1);
        eng::Sprite* thumb = desk.changeThumb[static_cast<size_t>(thumbnail)];
        ASSERT_TRUE(m_host.runUntil([thumb] { return thumb->getNumberOfRunningActions() == 0; }, 1));
        m_host.advance(0.1f);
        m_host.tap(m_host.centreOnScreen(thumb));
        m_host.frames(1);
        m_host.tap(m_host.centreOnScreen(desk.doneButton));
        m_host.frames(1);
        EXPECT_EQ(desk.decorState, 0);
    }

private:
    gametest::GameHost& m_host;
    eng::Vec2 m_finger;
};

struct Timing {
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double simStart = 0;
    void print(const char* what, double simNow) const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("reception playthrough (%s): %.1f simulated s, %.3f wall s\n", what, simNow - simStart, wall);
    }
};

// Chosen in the level select, on a tablet under a 90-pixel banner, so every
// touch goes through the squeeze: the third visit's next button leads to level 9.
TEST(ReceptionPlaythrough, AChildPlaysTheThreeVisitsFromTheLevelSelect) {
    Timing timing;
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.host.seed = kSeed;
    options.bannerHeight = "90";
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 8;
    host.show([] { return createLevelScene(8); });
    timing.simStart = host.now();
    ReceptionBot bot(host);

    bot.keyBoard();
    ASSERT_FALSE(HasFatalFailure());
    bot.lift();
    ASSERT_FALSE(HasFatalFailure());
    bot.decorate();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LEVELNO, 9);
    EXPECT_EQ(errormanagefin, 3);
    timing.print("from the level select", host.now());
}

// Reached from room repair, where LEVELNO is still 1: the next button leads to
// the dress-up. A fourth entry is the static room, left by the back key.
TEST(ReceptionPlaythrough, FromRoomRepairTheNextButtonLeadsToTheDressUpAndAFourthEntryIsStill) {
    Timing timing;
    gametest::GameOptions options;
    options.host.seed = kSeed;
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 1;
    host.show(&Reception_View::createScene);
    timing.simStart = host.now();
    ReceptionBot bot(host);

    bot.keyBoard();
    ASSERT_FALSE(HasFatalFailure());
    bot.lift();
    ASSERT_FALSE(HasFatalFailure());
    bot.decorate();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LEVELNO, 2);
    timing.print("from room repair", host.now());

    host.show(&Reception_View::createScene);
    Reception_View* desk = bot.scene<Reception_View>();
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
    EXPECT_NE(bot.scene<main_screen>(), nullptr);
}

// The guest dialogue, which nothing in the game starts, so the bot starts it
// on a fourth entry as a timer would. The child watches the guest come out of
// the lift and the eight desk lines, answers the phone once the hand points at
// it (a tap while it first rings does nothing), listens to the call, and the
// level that mends the caller's problem opens under a number of the level
// table.
TEST(ReceptionPlaythrough, AGuestTalksAtTheDeskThenTheCallOpensTheProblemsLevel) {
    Timing timing;
    gametest::GameOptions options;
    options.host.seed = kSeed;
    gametest::GameHost host(options);
    host.launch();
    errormanagefin = 3;
    host.show(&Reception_View::createScene);
    timing.simStart = host.now();
    ReceptionBot bot(host);
    Reception_View* desk = bot.scene<Reception_View>();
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

    ASSERT_TRUE(host.runUntil([&bot] { return bot.scene<Reception_View>() == nullptr; }, 90))
        << "seed " << kSeed << ", problem " << problem;
    EXPECT_GE(LEVELNO, 1);
    EXPECT_LE(LEVELNO, 9);
    EXPECT_EQ(liftkeycount, 1);
    EXPECT_EQ(level_open[problem], 1);
    std::printf("problem %d opened level %d\n", problem, LEVELNO);
    timing.print("guest dialogue", host.now());
}

}  // namespace
