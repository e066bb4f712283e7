// The washing machine pushed over the guest room: its locked start and door
// hint, the icon ad, the key handler and the pop-up's yes, the room standing
// still beneath it, the tap areas kept apart, and the steps' edge cases (a
// cloth let go short of its target, the drop order, a cloth touched again,
// the tools' locks and let-goes, the knob during the wash, the end).
#include <gtest/gtest.h>

#include <memory>

#include "bots/ClothWashBot.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Level_Scene.h"
#include "game/widgets/vimor_Hand_Indication.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

struct ClothWashTest : ::testing::Test {
    gametest::GameOptions options;
    std::unique_ptr<gametest::GameHost> host;
    std::unique_ptr<bots::ClothWashBot> bot;
    eng::Scene* roomScene = nullptr;
    RoomCleaning* room = nullptr;
    ClothWashView* view = nullptr;

    void SetUp() override { start(); }
    // Shows a guest room and pushes the machine over it, as the room does
    // when its fourth cloth has landed.
    void start() {
        bot.reset();
        host.reset();
        host = std::make_unique<gametest::GameHost>(options);
        host->show([] { return createLevelScene(7); });
        roomScene = host->director().getRunningScene();
        room = dynamic_cast<RoomCleaning*>(roomScene->getChildren()[0]);
        ASSERT_NE(room, nullptr);
        host->director().pushScene(ClothWashView::createScene());
        room->scheduleUpdate();
        host->frames(1);
        bot = std::make_unique<bots::ClothWashBot>(*host);
        view = bot->scene();
        ASSERT_NE(view, nullptr);
    }
    // Plays until the machine waits for `step`, with its input open.
    void playTo(int step) {
        ASSERT_EQ(bot->play(step - 1), "");
        ASSERT_TRUE(bot->waitForInput());
        ASSERT_EQ(view->step(), step);
    }
    eng::Vec2 screenOf(eng::Vec2 point) const { return bot->screenOf(point); }
    eng::Vec2 screenOf(const eng::Node* node) const { return bot->screenOf(node); }
    eng::Sprite* arrow() const { return Hand_CWV_View->arrow(1); }
    eng::Vec2 handAt() const { return Hand_CWV_View->hand->getPosition(); }
    bool playing(unsigned id) const {
        for (unsigned live : host->audio().playingEffects()) {
            if (live == id) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ClothWashTest, TheStartIsLockedForHalfASecondUnderTheDoorHintAndTheDrumAlreadyTurns) {
    EXPECT_EQ(handAt(), eng::Vec2(484, 355));
    EXPECT_EQ(view->touchLock, 1);
    host->advance(0.3f);
    bot->tap(screenOf(view->doorClosed));
    EXPECT_EQ(view->doorClosed->getTag(), 0);
    host->advance(0.2f);
    EXPECT_EQ(view->touchLock, 0);

    // Unseen, the drum turns and changes its picture from the start.
    EXPECT_FALSE(view->drumWater->isVisible());
    EXPECT_GT(view->drumWater->getRotation(), 0);
    EXPECT_EQ(view->drumWater->getNumberOfRunningActions(), 2u);

    bot->tap(screenOf(view->doorClosed));
    EXPECT_EQ(view->doorClosed->getTag(), 1);
    EXPECT_EQ(view->step(), 3);
}

TEST_F(ClothWashTest, TheIconAdFrameMovesInOnlyOverALoadedAdAndATallEnoughBanner) {
    struct Case {
        const char* loaded;
        const char* banner;
        bool shown;
    };
    for (const Case& c : {Case{"YES", "21", true}, Case{"NO", "90", false}, Case{"YES", "20", false}}) {
        options = {};
        options.iconLoaded = c.loaded;
        options.bannerHeight = c.banner;
        start();
        EXPECT_EQ(view->iconAdFrame->getPosition(), c.shown ? eng::Vec2(78, 656) : eng::Vec2(2078, 656))
            << c.loaded << " " << c.banner;
        EXPECT_FLOAT_EQ(StoreiconadX, 78);
        EXPECT_FLOAT_EQ(StoreiconadY, 666);
    }
}

TEST_F(ClothWashTest, AnyKeyOpensOnePopUpAndItsYesLeavesTheLevelSelectAlone) {
    host->keyRelease(eng::KeyCode::Enter);
    host->keyRelease(eng::KeyCode::Back);
    int popUps = 0;
    for (eng::Node* child : view->getChildren()) {
        popUps += dynamic_cast<Exit_PopUp_Ad_View*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(popUps, 1);
    EXPECT_EQ(open_check, 1);

    host->frames(5);
    eng::Node* yes = bots::topmostOnScreen(*host, "Exit_PopUp_YES.png");
    ASSERT_NE(yes, nullptr);
    host->tap(host->centreOnScreen(yes));
    host->frames(2);
    eng::Scene* running = host->director().getRunningScene();
    EXPECT_NE(dynamic_cast<Level_Scene*>(running->getChildren()[0]), nullptr);
    // The room beneath leaves too, so no way back to the level select grows
    // the stack, and its poll never runs again.
    EXPECT_EQ(host->director().getSceneCount(), 1u);
    host->frames(2);
    EXPECT_EQ(WashingViewChange, 0);
}

// The room beneath stands still (its tools' entry, its poll, its listeners)
// while the machine runs, and its poll takes the hand-back on its first frame
// on top again.
TEST_F(ClothWashTest, TheRoomStandsStillBeneathAndTakesTheHandBackOnItsFirstFrame) {
    const eng::Vec2 wall = room->roomBg->getPosition();
    room->roomBg->runAction(eng::MoveBy::create(1, {10, 0}));
    host->advance(3);
    EXPECT_EQ(room->toolCounter, 0);
    EXPECT_EQ(room->roomBg->getPosition(), wall);
    // A touch where the room's first tool will stand reaches the machine only.
    bot->tap({73, 482});
    EXPECT_EQ(room->touchLock, 1);

    ASSERT_EQ(bot->play(14), "");
    EXPECT_EQ(WashingViewChange, 1);
    EXPECT_EQ(room->toolCounter, 0);
    ASSERT_TRUE(host->runUntil([this] { return host->director().getRunningScene() == roomScene; }, 3));
    EXPECT_EQ(WashingViewChange, 1);
    host->frames(1);
    EXPECT_EQ(WashingViewChange, 2);
    EXPECT_EQ(room->painting[1]->getTag(), 1);
    host->advance(1);
    EXPECT_GT(room->toolCounter, 0);
    EXPECT_EQ(room->roomBg->getPosition(), wall + eng::Vec2(10, 0));
}

// A tap that finishes one step is tested against the next steps' areas too,
// so neighbouring tap areas must not overlap.
TEST_F(ClothWashTest, TapAreasOfNeighbouringStepsStandApart) {
    struct Pair {
        eng::Sprite* ClothWashView::*first;
        eng::Sprite* ClothWashView::*second;
    };
    const Pair pairs[] = {
        {&ClothWashView::doorLeaf, &ClothWashView::drawer},
        {&ClothWashView::drawer, &ClothWashView::powerButton},
        {&ClothWashView::powerButton, &ClothWashView::knob},
        {&ClothWashView::doorClosed, &ClothWashView::drawer},
        {&ClothWashView::doorClosed, &ClothWashView::powerButton},
        {&ClothWashView::doorClosed, &ClothWashView::knob},
    };
    for (const Pair& p : pairs) {
        EXPECT_FALSE((view->*p.first)->getBoundingBox().intersectsRect((view->*p.second)->getBoundingBox()));
    }
    // The spoon in the bag is where the hidden spoon's box takes the touch.
    EXPECT_TRUE(view->spoon->getBoundingBox().containsPoint({846, 212}));
}

TEST_F(ClothWashTest, ClothesTakeTheDrumSpotsInDropOrderAndOneLetGoFliesBack) {
    playTo(3);
    const eng::Vec2 drum = screenOf({502, 331});

    // Let go short of the drum: back where it was picked, nothing counted.
    const eng::Vec2 home = view->cloth[2]->getPosition();
    bot->drag(host->centreOnScreen(view->cloth[2]), screenOf({700, 250}));
    ASSERT_EQ(view->pieceNo, 2);
    EXPECT_EQ(view->cloth[2]->getTag(), 1);
    host->advance(0.5f);
    EXPECT_EQ(view->cloth[2]->getPosition(), home);
    EXPECT_EQ(view->doneCount, 0);
    EXPECT_EQ(view->touchLock, 0);
    EXPECT_EQ(Hand_CWV_View->hand->getNumberOfRunningActions(), 1u);

    const eng::Vec2 spots[] = {{503, 408}, {464, 361}, {528, 367}, {507, 333}};
    for (int n = 1; n <= 4; ++n) {
        // Picked where a cloth lies: the cloth picked is the first in number
        // order under the finger, whichever was aimed at.
        eng::Sprite* aimed = nullptr;
        for (int k = 4; k >= 1 && aimed == nullptr; --k) {
            aimed = view->cloth[static_cast<size_t>(k)]->getTag() == 1 ? view->cloth[static_cast<size_t>(k)] : nullptr;
        }
        ASSERT_NE(aimed, nullptr);
        bot->drag(host->centreOnScreen(aimed), drum);
        const eng::Sprite* picked = view->cloth[static_cast<size_t>(view->pieceNo)];
        EXPECT_EQ(picked->getTag(), 3);
        EXPECT_EQ(picked->getPosition(), spots[n - 1]) << "drop " << n;
        EXPECT_EQ(picked->getLocalZOrder(), n);
        ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 3));
    }
    EXPECT_EQ(view->doneCount, 0);
    EXPECT_EQ(view->doorOpen->getTag(), 1);
    EXPECT_EQ(handAt(), eng::Vec2(259, 352));
}

// A cloth already in the drum lies under the finger as the basket's do; it
// must not be picked and counted again, or the load would end with a dirty
// cloth left outside.
TEST_F(ClothWashTest, AClothInTheDrumTouchedAgainIsNotCountedTwice) {
    playTo(3);
    bot->drag(host->centreOnScreen(view->cloth[1]), screenOf({502, 331}));
    ASSERT_EQ(view->cloth[1]->getTag(), 3);
    ASSERT_TRUE(bot->waitForInput());

    bot->drag(host->centreOnScreen(view->cloth[1]), screenOf({502, 331}));
    EXPECT_EQ(view->doneCount, 1);
    EXPECT_EQ(view->touchLock, 0);
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(view->cloth[static_cast<size_t>(k)]->getTag(), 1);
    }
}

TEST_F(ClothWashTest, ThePowderWaitsForTheBottleAndLetGoToolsGoHome) {
    playTo(6);
    // The powder's tile shows its grey picture: a tap on it does nothing.
    bot->tap(screenOf(view->toolSlot[2]));
    EXPECT_EQ(view->touchLock, 0);
    EXPECT_EQ(view->currentTool, 0);

    // The bottle let go away from the drawer: home, pickable again, the arrow back 0.5 s later.
    bot->drag(screenOf(view->toolSlot[1]), screenOf({700, 500}));
    EXPECT_EQ(view->toolSlot[1]->getTag(), 0);
    host->advance(0.5f);
    EXPECT_TRUE(view->toolThumb[1]->isVisible());
    EXPECT_FALSE(view->toolLock[1]->isVisible());
    host->frames(1);
    EXPECT_EQ(arrow()->getPosition(), view->toolSlot[1]->getPosition() + eng::Vec2(0, 110));

    // The pour: touches do nothing until 4.6 s after it, then the powder opens.
    const eng::Vec2 drawer = view->drawer->getPosition();
    bot->drag(screenOf(view->toolSlot[1]), screenOf({drawer.x, drawer.y - 100}));
    ASSERT_EQ(view->toolSlot[1]->getTag(), 2);
    host->advance(4.4f);
    bot->tap(screenOf(view->toolSlot[2]));
    EXPECT_EQ(view->currentTool, 1);
    ASSERT_TRUE(bot->waitForInput(1));
    EXPECT_FALSE(view->toolLock[2]->isVisible());
    EXPECT_TRUE(view->toolLock[1]->isVisible());
    EXPECT_EQ(arrow()->getPosition(), view->toolSlot[2]->getPosition() + eng::Vec2(0, 110));

    // The spoon let go away from the drawer's arrow: back into the bag.
    bot->tap(screenOf(view->toolSlot[2]));
    ASSERT_TRUE(bot->waitForInput());
    ASSERT_EQ(view->spoonState, 1);
    bot->drag(screenOf(view->bagSpoon), screenOf({700, 450}));
    EXPECT_EQ(view->spoonState, 1);
    host->advance(0.5f);
    EXPECT_FALSE(view->spoon->isVisible());
    EXPECT_EQ(view->spoon->getPosition(), eng::Vec2(888, 217));
    EXPECT_TRUE(view->bagSpoon->isVisible());
    EXPECT_EQ(view->touchLock, 0);
    // The drag hint from the bag to the drawer runs again.
    EXPECT_EQ(Hand_CWV_View->hand->getNumberOfRunningActions(), 1u);
}

// The wash runs 5 s whatever the child does; its end points at the knob only
// while the knob still waits to be turned back, and otherwise leaves the hint
// of the step the child has reached alone.
TEST_F(ClothWashTest, TheKnobTurnsBackDuringTheWashAndTheWashEndsOnItsOwnTime) {
    playTo(10);
    bot->tap(screenOf(view->knob));
    host->advance(0.5f);
    bot->tap(screenOf(view->knob));
    EXPECT_EQ(view->knob->getTag(), 5);
    EXPECT_EQ(handAt(), eng::Vec2(484, 355));
    ASSERT_TRUE(bot->waitForInput());
    bot->tap(screenOf(view->doorClosed));
    EXPECT_EQ(view->knob->getTag(), 6);
    EXPECT_TRUE(view->drumWater->isVisible());
    const unsigned washSound = view->soundId;
    EXPECT_TRUE(playing(washSound));

    host->advance(4.3f);
    EXPECT_FALSE(view->drumWater->isVisible());
    EXPECT_FALSE(playing(washSound));
    // The drag hint from the drum to the basket goes on, alone.
    EXPECT_EQ(Hand_CWV_View->hand->getNumberOfRunningActions(), 1u);
    EXPECT_NE(handAt(), view->knob->getPosition());

    start();
    playTo(10);
    bot->tap(screenOf(view->knob));
    host->advance(5.3f);
    EXPECT_FALSE(view->drumWater->isVisible());
    EXPECT_EQ(handAt(), view->knob->getPosition());
    EXPECT_EQ(Hand_CWV_View->hand->getNumberOfRunningActions(), 1u);
}

TEST_F(ClothWashTest, CleanClothesLandInDropOrderOnceEachAndTheMachineHandsBack) {
    playTo(14);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(view->cloth[static_cast<size_t>(k)]->getTag(), 4);
    }
    const eng::Vec2 basket = screenOf({948, 122});

    // Let go outside the basket: back to its drum spot, the drag hint again.
    const eng::Vec2 home = view->cloth[3]->getPosition();
    bot->drag(host->centreOnScreen(view->cloth[3]), screenOf({600, 600}));
    ASSERT_EQ(view->pieceNo, 3);
    host->advance(0.5f);
    EXPECT_EQ(view->cloth[3]->getPosition(), home);
    EXPECT_EQ(view->cloth[3]->getTag(), 4);
    EXPECT_EQ(view->doneCount, 0);
    host->frames(1);
    EXPECT_EQ(handAt(), eng::Vec2(502, 351));

    const eng::Vec2 spots[] = {{841, 91}, {895, 92}, {919, 121}, {883, 127}};
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(bot->waitForInput());
        eng::Sprite* aimed = nullptr;
        for (int k = 4; k >= 1 && aimed == nullptr; --k) {
            aimed = view->cloth[static_cast<size_t>(k)]->getTag() == 4 ? view->cloth[static_cast<size_t>(k)] : nullptr;
        }
        ASSERT_NE(aimed, nullptr);
        // Moves on inside the basket area after the drop count nothing more.
        bot->drag(host->centreOnScreen(aimed), basket, 8);
        EXPECT_EQ(view->doneCount, n);
        eng::Sprite* dropped = view->cloth[static_cast<size_t>(view->pieceNo)];
        EXPECT_EQ(dropped->getTag(), 10);
        if (n < 4) {
            ASSERT_TRUE(bot->waitForInput());
            EXPECT_EQ(dropped->getPosition(), spots[n - 1]) << "drop " << n;
            // A cloth already in the basket, touched again, is not picked.
            bot->tap(host->centreOnScreen(dropped));
            EXPECT_EQ(dropped->getTag(), 10);
            EXPECT_EQ(view->touchLock, 0);
        }
    }
    ASSERT_TRUE(host->runUntil([this] { return view->basket->getTag() == 2; }, 1));
    EXPECT_EQ(WashingViewChange, 1);
    EXPECT_EQ(view->touchLock, 1);
    // The pop comes 2.5 s after the last landing.
    host->advance(2.3f);
    EXPECT_EQ(bot->scene(), view);
    ASSERT_TRUE(host->runUntil([this] { return host->director().getRunningScene() == roomScene; }, 0.5f));
}

// Every touch is claimed, so a second finger must neither carry nor drop the
// cloth the first finger holds.
TEST_F(ClothWashTest, ASecondFingerNeitherCarriesNorDropsTheFirstFingersCloth) {
    playTo(3);
    host->press(host->centreOnScreen(view->cloth[1]), 0);
    host->frames(1);
    const eng::Vec2 held = view->cloth[1]->getPosition();
    host->press(screenOf({502, 331}), 1);
    host->move(screenOf({502, 331}), 1);
    host->release(screenOf({502, 331}), 1);
    host->frames(1);
    EXPECT_EQ(view->cloth[1]->getTag(), 2);
    EXPECT_EQ(view->cloth[1]->getPosition(), held);
    EXPECT_EQ(view->doneCount, 0);
    host->move(screenOf({502, 331}), 0);
    host->release(screenOf({502, 331}), 0);
    host->frames(1);
    EXPECT_EQ(view->cloth[1]->getTag(), 3);
    EXPECT_EQ(view->doneCount, 1);
}

// The pop-up opened mid-drag ends the touch: the carried cloth goes home and
// the machine takes touches again once the pop-up's no resumes the game.
TEST_F(ClothWashTest, TheBackKeyMidDragSendsTheClothHomeAndLeavesNothingLocked) {
    playTo(3);
    const eng::Vec2 home = view->cloth[1]->getPosition();
    host->press(host->centreOnScreen(view->cloth[1]));
    host->frames(1);
    host->move(screenOf({700, 300}));
    host->frames(1);
    ASSERT_EQ(view->cloth[1]->getTag(), 2);
    host->keyRelease(eng::KeyCode::Back);
    ASSERT_EQ(open_check, 1);
    host->frames(5);
    eng::Node* no = bots::topmostOnScreen(*host, "Exit_PopUp_NO.png");
    ASSERT_NE(no, nullptr);
    host->tap(host->centreOnScreen(no));
    host->release(screenOf({700, 300}));
    host->advance(0.6f);
    EXPECT_EQ(view->cloth[1]->getTag(), 1);
    EXPECT_EQ(view->cloth[1]->getPosition(), home);
    EXPECT_EQ(view->touchLock, 0);
}

}  // namespace
