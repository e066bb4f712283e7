// A child's hands against the scene changes: quick taps, the back key and
// "yes" landing in one frame or just before a scene's own hand-over. Each
// replay checks that the player's change wins, that the scene that follows
// runs unpaused, and that round trips through a pushed scene keep the stack
// at one scene.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/restaurant/Shop_item_purchase_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Level_Scene.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

// Replays taps and back keys against scenes built in a headless host, then looks at what the
// director is running. The two lookup helpers turn the running scene into a typed view or pop-up,
// and give null when something else is there, so one null check covers a wrong scene, an empty one
// and a missing one. The unpaused check is shared by tests that end in a scene change. Input sent
// without a frame between lands in the same frame, so the order of taps, key releases and frame
// steps is what is being tested.
template <typename T>
T* shown(gametest::GameHost& host) {
    eng::Scene* scene = host.director().getRunningScene();
    if (scene == nullptr || scene->getChildrenCount() != 1) {
        return nullptr;
    }
    return dynamic_cast<T*>(scene->getChildren()[0]);
}

// The pop-up shown in the running scene's layer, if any.
Exit_PopUp_Ad_View* shownPopUp(gametest::GameHost& host) {
    for (eng::Node* node : host.allNodes()) {
        auto* popUp = dynamic_cast<Exit_PopUp_Ad_View*>(node);
        if (popUp != nullptr && popUp->isShown()) {
            return popUp;
        }
    }
    return nullptr;
}

// An open_check of 0 means no exit pop-up is counted as open, and one scene means nothing pushed
// is left underneath. Either could be wrong while the right scene is on display, so callers check
// the shown scene separately.
void expectRunningUnpaused(gametest::GameHost& host) {
    EXPECT_FALSE(host.director().isPaused());
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(host.director().getSceneCount(), 1u);
}

TEST(SceneChange, BackKeyJustBeforeRoomRepairsHandOverThenYesOpensTheLevelSelect) {
    gametest::GameHost host;
    RoomCleaningFixing* view = nullptr;
    // The pointer is filled while the host builds the scene. The cast relies on the view being the
    // scene's first child.
    host.show([&view] {
        eng::Scene* scene = RoomCleaningFixing::createScene();
        view = static_cast<RoomCleaningFixing*>(scene->getChildren()[0]);
        return scene;
    });
    host.advance(2.0f);  // the back key counts from 1.5 s on
    view->View_End_Method(0);
    // The hand-over to the reception is due in the frame after the next.
    host.frames(179);
    // Proves the level has not handed over yet; otherwise the back key would reach the reception
    // and the test would show nothing.
    ASSERT_EQ(shown<RoomCleaningFixing>(host), view);
    host.keyRelease(eng::KeyCode::Back);
    Exit_PopUp_Ad_View* popUp = shownPopUp(host);
    ASSERT_NE(popUp, nullptr);
    // Thirty frames are well past the frame in which the hand-over was due, so the view still
    // being there shows that the pause holds it back.
    host.frames(30);  // paused: the hand-over waits
    ASSERT_EQ(shown<RoomCleaningFixing>(host), view);
    host.tap(host.centreOnScreen(popUp->yes));
    // The tap ends the pause with the hand-over almost due. Three frames give it the chance to run
    // after the player's change and replace the level select.
    host.frames(3);
    EXPECT_NE(shown<Level_Scene>(host), nullptr) << "the player's yes must win over the level's hand-over";
    expectRunningUnpaused(host);
}

// Shows the dress-up view with LEVELNO at 2. The level number is set after the scene is built, so
// the tests start from 2 whatever building it did to the global.
struct DressupSceneChange : ::testing::Test {
    gametest::GameHost host;
    GirlDressupView* view = nullptr;

    void SetUp() override {
        host.show([this] {
            eng::Scene* scene = GirlDressupView::createScene();
            view = static_cast<GirlDressupView*>(scene->getChildren()[0]);
            return scene;
        });
        LEVELNO = 2;
    }
};

// No frame passes between the taps, so the level button is still on screen when the next button
// has already asked for the ad break. A pop-up opened then would pause the director and freeze the
// scene that follows.
TEST_F(DressupSceneChange, NextAndTheLevelButtonInOneFrameLeaveTheAdBreakRunning) {
    host.tap(host.centreOnScreen(view->nextButton));
    host.tap(host.centreOnScreen(coin_GirlDressupView_View->levelButton));
    host.frames(1);
    Loading_AD* adBreak = shown<Loading_AD>(host);
    ASSERT_NE(adBreak, nullptr);
    expectRunningUnpaused(host);
    // Its timers run: the bar fills.
    host.advance(3.0f);
    // Actions and timers are added up because either one is enough to show that the ad break is
    // being driven.
    EXPECT_GT(adBreak->getNumberOfRunningActions() + host.director().getScheduler()->timerCount(), 0u);
    EXPECT_EQ(shownPopUp(host), nullptr);
}

TEST_F(DressupSceneChange, YesAndTheBackKeyInOneFrameLeaveTheLevelSelectRunning) {
    host.keyRelease(eng::KeyCode::Back);
    Exit_PopUp_Ad_View* popUp = shownPopUp(host);
    ASSERT_NE(popUp, nullptr);
    host.tap(host.centreOnScreen(popUp->yes));
    // The second back key arrives after "yes" but before the frame that changes the scene. It must
    // neither open another pop-up nor pause the level select.
    host.keyRelease(eng::KeyCode::Back);
    host.frames(1);
    ASSERT_NE(shown<Level_Scene>(host), nullptr);
    expectRunningUnpaused(host);
    EXPECT_EQ(shownPopUp(host), nullptr);
}

TEST_F(DressupSceneChange, ASecondFingerOnTheNextButtonUnderThePopUpDoesNothing) {
    host.keyRelease(eng::KeyCode::Back);
    Exit_PopUp_Ad_View* popUp = shownPopUp(host);
    ASSERT_NE(popUp, nullptr);
    host.press({60, 60}, 0);  // resting on the pop-up's background
    // The last argument tells the fingers apart: finger 0 stays down on the background while
    // finger 1 presses and releases the button.
    host.press(host.centreOnScreen(view->nextButton), 1);
    host.release(host.centreOnScreen(view->nextButton), 1);
    host.release({60, 60}, 0);
    host.frames(1);
    EXPECT_EQ(shown<GirlDressupView>(host), view);
    // A next button that had reacted would have moved the level number on, even if the scene
    // change itself were still waiting.
    EXPECT_EQ(LEVELNO, 2);
    EXPECT_TRUE(popUp->isShown());
    host.tap(host.centreOnScreen(popUp->no));
    EXPECT_FALSE(host.director().isPaused());
}

TEST(SceneChange, YesFromTheShopOverTheRestaurantLeavesOnlyTheLevelSelect) {
    gametest::GameHost host;
    host.show([] { return Level_Scene::createScene(); });
    // Three rounds make leftovers add up: a scene or a pause that survives one round breaks the
    // lookups or the scene count of that round or the next.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Level_Scene* levels = shown<Level_Scene>(host);
        ASSERT_NE(levels, nullptr);
        host.tap(host.centreOnScreen(levels->levelButtons[2]));
        host.frames(1);
        Restaurant_View* restaurant = shown<Restaurant_View>(host);
        ASSERT_NE(restaurant, nullptr);
        *restaurant::kIngredientTable[0].counter = 0;
        // With the ingredient's counter at 0, tapping its thumb pushes the shop instead of
        // replacing the restaurant, hence the count of 2 below.
        host.tap(host.centreOnScreen(restaurant->ingredientThumb(0)));
        host.frames(1);
        ASSERT_NE(shown<Shop_item_purchase_View>(host), nullptr);
        ASSERT_EQ(host.director().getSceneCount(), 2u);

        host.keyRelease(eng::KeyCode::Back);
        Exit_PopUp_Ad_View* popUp = shownPopUp(host);
        ASSERT_NE(popUp, nullptr);
        // "Yes" has to remove both the shop and the restaurant beneath it. Replacing just the top
        // scene would leave a count of 2.
        host.tap(host.centreOnScreen(popUp->yes));
        host.frames(1);
        ASSERT_NE(shown<Level_Scene>(host), nullptr);
        expectRunningUnpaused(host);
    }
}

}  // namespace
