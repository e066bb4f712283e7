// The key board: a key dropped anywhere but its own slot flies home, the hint
// comes back after a miss only while key 3 is free, the locks after a miss and
// a placement, the ending, the exit pop-up from any key, and a second finger
// or a pop-up cutting the touch never leaving a key held.
#include <gtest/gtest.h>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/Reception_View.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/Hand_Indication.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

class KeyBoard : public ::testing::Test {
protected:
    void SetUp() override {
        host.launch();
        v = host.showLayer<KeymatchingView>();
        ASSERT_NE(v, nullptr);
    }
    eng::Sprite* key(int k) const { return v->keySprite[static_cast<size_t>(k)]; }
    eng::Sprite* slot(int k) const { return v->keySlot[static_cast<size_t>(k)]; }
    eng::Vec2 at(const eng::Node* node) const { return host.centreOnScreen(node); }
    // Drags key k to `to` in a few moves; lifts the finger unless told not to.
    void drag(int k, eng::Vec2 to, bool lift = true) {
        const eng::Vec2 from = at(key(k));
        host.press(from);
        for (int i = 1; i <= 6; ++i) {
            host.move(from + (to - from) * (static_cast<float>(i) / 6.0f));
            host.frames(1);
        }
        if (lift) {
            host.release(to);
            host.frames(1);
        }
    }
    bool handShown() const { return Hand_KeymatchingView_View->hand->getOpacity() > 0; }

    gametest::GameHost host;
    KeymatchingView* v = nullptr;
};

TEST_F(KeyBoard, AKeyOnAnotherSlotFliesHomeAndTheBoardWaitsSixTenths) {
    EXPECT_FLOAT_EQ(StoreiconadX, 2000);
    const eng::Vec2 home = key(1)->getPosition();
    drag(1, at(slot(2)));
    EXPECT_EQ(key(1)->getOpacity(), KeymatchingView::kFree);
    EXPECT_EQ(v->placedCount, 0);
    host.advance(0.5f);
    EXPECT_EQ(key(1)->getPosition(), home);
    // Still inside the lock: nothing is picked.
    host.tap(at(key(2)));
    EXPECT_EQ(key(2)->getOpacity(), KeymatchingView::kFree);
    host.advance(0.2f);
    EXPECT_EQ(v->dragState, 0);
}

TEST_F(KeyBoard, TheHintHidesAtEveryPickAndReturnsAfterAMissOnlyWhileKeyThreeIsFree) {
    host.advance(0.5f);
    EXPECT_TRUE(handShown());
    drag(1, at(slot(2)), false);
    EXPECT_FALSE(handShown());
    host.release(at(slot(2)));
    host.advance(0.7f);
    EXPECT_TRUE(handShown());

    drag(3, at(slot(3)));
    EXPECT_EQ(key(3)->getOpacity(), KeymatchingView::kPlaced);
    host.advance(1.1f);
    EXPECT_EQ(slot(3)->getPictureName(), "key_3pwz.png");
    drag(1, at(slot(2)));
    host.advance(1.5f);
    EXPECT_FALSE(handShown());
}

TEST_F(KeyBoard, AfterTheEighthKeyNothingMovesAndTheReceptionComesFourSecondsLater) {
    for (int k = 1; k <= KeymatchingView::kKeys; ++k) {
        ASSERT_TRUE(host.runUntil([this] { return v->dragState == 0; }, 2));
        drag(k, at(slot(k)));
    }
    EXPECT_EQ(v->placedCount, 8);
    host.advance(2);
    EXPECT_EQ(v->dragState, 2);
    // The back key in the last seconds still opens the pop-up over the board.
    host.keyRelease(eng::KeyCode::Back);
    host.frames(1);
    EXPECT_EQ(open_check, 1);
    host.advance(5);
    EXPECT_NE(host.shownLayer<KeymatchingView>(), nullptr);
    for (eng::Node* node : host.findByPicture("Exit_PopUp_NO.png")) {
        host.tap(host.centreOnScreen(node));
    }
    host.frames(1);
    ASSERT_EQ(open_check, 0);
    host.advance(2.1f);
    EXPECT_NE(host.shownLayer<Reception_View>(), nullptr);
}

TEST_F(KeyBoard, ASecondFingerNeitherDragsNorDropsTheHeldKey) {
    const eng::Vec2 from = at(key(4));
    host.press(from, 0);
    host.frames(1);
    ASSERT_EQ(v->currentKey, 4);
    host.press({100, 700}, 1);
    host.move({110, 700}, 1);
    host.release({110, 700}, 1);
    host.frames(1);
    EXPECT_EQ(key(4)->getOpacity(), KeymatchingView::kHeld);
    EXPECT_EQ(key(4)->getPosition(), v->homeSpot);
    host.move(at(slot(4)), 0);
    host.frames(1);
    EXPECT_EQ(key(4)->getOpacity(), KeymatchingView::kPlaced);
}

TEST_F(KeyBoard, APopUpCuttingTheDragSendsTheKeyHome) {
    host.press(at(key(5)));
    host.move(at(key(5)) + eng::Vec2(0, 80));
    host.frames(1);
    ASSERT_EQ(v->dragState, 1);
    host.keyRelease(eng::KeyCode::Menu);
    host.frames(1);
    ASSERT_EQ(open_check, 1);
    EXPECT_EQ(key(5)->getOpacity(), KeymatchingView::kFree);
    for (eng::Node* node : host.findByPicture("Exit_PopUp_NO.png")) {
        host.tap(host.centreOnScreen(node));
    }
    host.advance(1);
    EXPECT_EQ(v->dragState, 0);
    host.tap(at(key(5)));
    EXPECT_EQ(v->currentKey, 5);
}

}  // namespace
