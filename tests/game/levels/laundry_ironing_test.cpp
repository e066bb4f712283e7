// The laundry's taking down and ironing: clothes off the line in any order,
// one let go, the iron's 123 hits per wrinkle and the round finished at its
// 238th, the iron let go and taken again on its way home, the halves folded
// in either order and the round closed at the release after both.
#include <gtest/gtest.h>

#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "laundry_fixture.h"

namespace {

using laundry_test::eng::Vec2;

// Begins at step 132, with the washed clothes still on the line; landing the tenth cloth in the
// basket is what moves the step on to 133.
struct LaundryTakeDownTest : laundry_test::LaundryFixture {
    void SetUp() override { reach(132); }
};

TEST_F(LaundryTakeDownTest, TheClothesComeDownInAnyOrderAndTheTenthOpensTheIroning) {
    // Read before the drag, because the cloth's position then follows the finger and could no
    // longer show where it has to return.
    const Vec2 home = view->hangCloths[7]->getPosition();
    drag(screenOf(view->hangCloths[7]), screenOf(Vec2{600, 250}), 2);
    EXPECT_EQ(view->hangCloths[7]->getLocalZOrder(), 16);
    host.release(screenOf(Vec2{600, 250}));
    EXPECT_EQ(view->takeDownState[7], 0);
    host.advance(0.55f);
    EXPECT_NEAR(view->hangCloths[7]->getPosition().x, home.x, 0.01f) << "back on the line";

    // Counts down to 1 and stops at 0, so the unsigned index never wraps. Cloth 1 is therefore the
    // tenth to land.
    for (size_t k = 10; k >= 1; --k) {
        drag(screenOf(view->hangCloths[k]), screenOf(view->topBasket), 5);
        // The state changes while the cloth is carried over the basket, before the release. Cloths
        // 10 to 2 read 2; the last one reads 3 because no others remain.
        EXPECT_EQ(view->takeDownState[k], k == 1 ? 3 : 2) << "cloth " << k;
        host.release(screenOf(view->topBasket));
        // Only the first cloth is given time to land. Cloths 8 to 1 are each taken right after the
        // previous release, so the count must not depend on finished flights.
        if (k == 10) {
            host.advance(1.1f);
            EXPECT_TRUE(view->colourPiles[5]->isVisible()) << "its pile shows in the basket";
            host.tap(screenOf(view->hangCloths[10]));
            EXPECT_EQ(view->takeDownState[10], 2) << "a landed cloth is not taken again";
        }
    }
    EXPECT_EQ(view->step, 133);
    ASSERT_TRUE(waitFor(134, 4.2f));
    EXPECT_TRUE(view->ironBackground->isVisible());
    EXPECT_TRUE(view->foldArrows[1]->isVisible());
}

struct LaundryIroningTest : laundry_test::LaundryFixture {
    void SetUp() override { reach(134); }
    // Makes `moves` separate move events, each followed by one frame and each counted as one hit
    // on the wrinkle. The finger alternates one unit right and left so that consecutive positions
    // differ. An even count ends on the left, at -1.
    void rub(const engine::Node* over, int moves) {
        const Vec2 at = screenOf(over);
        for (int i = 0; i < moves; ++i) {
            host.move(at + Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
            host.frames(1);
        }
    }
};

// Both wrinkles feed one bar. The hits are 122 + 1 on the first and 114 + 1 on the second, 238 in
// all, so the round ends although the second wrinkle is short of its own 123.
TEST_F(LaundryIroningTest, AWrinkleTakesOneHundredTwentyThreeHitsAndTheRoundEndsAtTheTwoHundredThirtyEighth) {
    const Vec2 stand = view->iron->getPosition();
    host.press(screenOf(view->iron));
    ASSERT_EQ(view->step, 135);
    Cloth_Washing::Sprite* wrinkleA = view->wrinkles[1];
    Cloth_Washing::Sprite* wrinkleB = view->wrinkles[2];
    rub(wrinkleA, 122);
    // Each hit takes 2 off the opacity: 255 - 2 * 122 = 11.
    EXPECT_EQ(wrinkleA->getOpacity(), 11);
    rub(wrinkleA, 1);
    EXPECT_FALSE(view->foldArrows[1]->isVisible()) << "rewarded at its 123rd hit";
    const Vec2 overB = screenOf(wrinkleB);
    for (int i = 0; i < 114; ++i) {
        host.move(overB + Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        host.frames(1);
    }
    EXPECT_EQ(view->step, 135);
    // After 237 hits the bar is still under 97, yet one more makes it read 100: completion fills
    // the bar rather than waiting for the hits to add up to 100.
    EXPECT_LT(view->ironBars[1]->getPercentage(), 97);
    host.move(overB);
    host.frames(1);
    EXPECT_EQ(view->step, 136);
    EXPECT_FLOAT_EQ(view->ironBars[1]->getPercentage(), 100);
    host.release(overB);
    host.advance(1.05f);
    EXPECT_NEAR(view->iron->getPosition().x, stand.x, 0.01f);
    EXPECT_TRUE(view->iron->isVisible()) << "the iron stays on its stand";

    // A half tapped before the fold is offered does nothing; then either order.
    host.tap(screenOf(view->ironCloth1[2]));
    // Step 136 is a pause between the finished ironing and the fold; halves answer only from step
    // 137.
    EXPECT_EQ(view->foldStateB[1], 0);
    ASSERT_TRUE(waitFor(137, 1.2f));
    host.tap(screenOf(view->ironCloth1[2]));
    EXPECT_EQ(view->foldStateB[1], 1);
    EXPECT_TRUE(view->wrapCloths[4]->isVisible());
    // The second half folds on the press, but the step stays at 137 while the finger is down, so
    // press and release are checked separately.
    host.press(screenOf(view->ironCloth1[1]));
    EXPECT_EQ(view->step, 137) << "the round closes at the release";
    host.release(screenOf(view->ironCloth1[1]));
    EXPECT_EQ(view->step, 138);
    ASSERT_TRUE(waitFor(139, 3.2f));
    EXPECT_NEAR(view->ironCloth2[1]->getPosition().x, 677, 0.01f) << "the next cloth has come in";
    EXPECT_NEAR(view->wrapCloths[3]->getPosition().x, 677, 0.01f) << "the folded picture is back for later rounds";
}

// Letting go puts step 135 back to 134 without undoing any work. Fifty hits leave the opacity at
// 255 - 100 = 155, and the first hit of the next grip brings it to 153.
TEST_F(LaundryIroningTest, AnIronLetGoKeepsTheWrinklesAndTheBar) {
    const Vec2 stand = view->iron->getPosition();
    host.press(screenOf(view->iron));
    rub(view->wrinkles[1], 50);
    const float progress = view->ironBars[1]->getPercentage();
    host.release(screenOf(view->wrinkles[1]));
    EXPECT_EQ(view->step, 134);
    host.advance(0.55f);
    EXPECT_NEAR(view->iron->getPosition().x, stand.x, 0.01f);
    EXPECT_FLOAT_EQ(view->ironBars[1]->getPercentage(), progress);
    EXPECT_EQ(view->wrinkles[1]->getOpacity(), 255 - 100);
    host.press(screenOf(view->iron));
    rub(view->wrinkles[1], 1);
    EXPECT_EQ(view->wrinkles[1]->getOpacity(), 255 - 102);
}

TEST_F(LaundryIroningTest, TheIronTakenAgainOnItsWayHomeStartsFromItsStandAndFollowsTheFinger) {
    const Vec2 stand = view->iron->getPosition();
    host.press(screenOf(view->iron));
    rub(view->wrinkles[1], 10);
    const float progress = view->ironBars[1]->getPercentage();
    host.release(screenOf(view->wrinkles[1]));
    host.advance(0.2f);
    // These two checks make sure the catch happens in mid-flight and well away from the stand;
    // otherwise the later comparison of `toolHome` with the stand would prove nothing.
    ASSERT_GT(view->iron->getNumberOfRunningActions(), 0);
    ASSERT_GT((view->iron->getPosition() - stand).length(), 10) << "still on its way home";

    // Taken where it flies, it stops there and is carried from its stand, so its home stays the stand.
    host.press(screenOf(view->iron));
    ASSERT_EQ(view->step, 135);
    EXPECT_EQ(view->iron->getNumberOfRunningActions(), 0);
    EXPECT_EQ(view->toolHome, stand);
    rub(view->wrinkles[2], 20);
    // The twentieth move has i = 19, which is odd, so the finger was last one unit left of the
    // wrinkle. The point is converted because the iron's position is in the view's space.
    const Vec2 finger = view->convertToNodeSpace(screenOf(view->wrinkles[2]) + Vec2(-1, 0));
    EXPECT_LT((view->iron->getPosition() - finger).length(), 0.01f) << "it follows the finger";
    // Longer than what was left of the flight, so a surviving action would have pulled the iron
    // off the resting finger by now.
    host.advance(0.5f);
    EXPECT_LT((view->iron->getPosition() - finger).length(), 0.01f) << "no flight home left running";
    EXPECT_EQ(view->wrinkles[1]->getOpacity(), 255 - 20) << "the first grip's work is kept";
    EXPECT_EQ(view->wrinkles[2]->getOpacity(), 255 - 40);
    EXPECT_GT(view->ironBars[1]->getPercentage(), progress);

    host.release(finger);
    host.advance(0.55f);
    EXPECT_EQ(view->step, 134);
    // Measured as a distance, so both axes count. Had the second grip stored the point of the
    // catch as home, the iron would land there instead.
    EXPECT_NEAR((view->iron->getPosition() - stand).length(), 0, 0.01f);
}

// The mirror of the order used in the first ironing test. Here 123 + 115 = 238 hits finish the
// ironing.
TEST_F(LaundryIroningTest, HalfAFirstThenHalfBClosesTheRound) {
    host.press(screenOf(view->iron));
    rub(view->wrinkles[1], 123);
    rub(view->wrinkles[2], 115);
    host.release(screenOf(view->wrinkles[2]));
    ASSERT_TRUE(waitFor(137, 2.2f));
    // Clears the sounds recorded so far, so the count below covers only the taps on the halves.
    host.audio().clearCalls();
    host.tap(screenOf(view->ironCloth1[1]));
    EXPECT_EQ(view->foldStateA[1], 1);
    EXPECT_FALSE(view->ironCloth1[1]->isVisible());
    EXPECT_TRUE(view->wrapCloths[3]->isVisible());
    EXPECT_EQ(view->step, 137) << "one half folded does not close the round";
    // The half is hidden by now, but its place can still be tapped; its fold state has to turn the
    // tap away.
    host.tap(screenOf(view->ironCloth1[1]));
    EXPECT_EQ(playsOf("Cloth_Fold.mp3"), 1) << "a folded half is not folded again";
    host.tap(screenOf(view->ironCloth1[2]));
    EXPECT_TRUE(view->wrapCloths[4]->isVisible());
    EXPECT_EQ(view->step, 138);
    // Closing the round moves both halves from 1, folded, to 2, whichever was folded first.
    EXPECT_EQ(view->foldStateA[1], 2);
    EXPECT_EQ(view->foldStateB[1], 2);
    EXPECT_TRUE(waitFor(139, 3.2f));
}

}  // namespace
