// The shared praise picker and the hint hand's two moves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/widgets/HintMoves.h"
#include "game/widgets/Praise.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

// Checks how a random number becomes a praise clip, and how the hint hand moves between or above
// given points. The picker is tested first as a plain mapping, where cases 2 and 4 share a clip,
// then through real plays in a host. The hand tests start from a hidden sprite and step time to
// read its position, visibility and number of running actions.
TEST(Praise, TheLowThreeBitsPickOneOfEightCasesOverSevenClips) {
    const struct {
        uint32_t random;
        const char* clip;
    } cases[] = {
        {0, "amezing123.mp3"},
        {1, "awesome123.mp3"},
        {2, "fantastic123.mp3"},
        {3, "wonderful123.mp3"},
        {4, "fantastic123.mp3"},
        {5, "great123.mp3"},
        {6, "perfect123.mp3"},
        {7, "well_done123.mp3"},
        // Only the low bits count.
        {0xFFFFFFF8u, "amezing123.mp3"},
        {0x12345674u, "fantastic123.mp3"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(praise::clipFor(c.random), c.clip) << c.random;
    }
}

TEST(Praise, PlayingComesFromTheSeededEngineAndReachesEveryClip) {
    gametest::GameHost host;
    host.launch();
    // Sounds from the launch would otherwise add keys to the map and spoil the count of seven
    // clips.
    host.audio().clearCalls();
    for (int i = 0; i < 200; ++i) {
        praise::play();
    }
    std::map<std::string, int> counts;
    for (const std::string& file : host.audio().effectsPlayed()) {
        ++counts[file];
    }
    EXPECT_EQ(counts.size(), 7u);
    // Two of the eight cases play it: about a quarter of the plays.
    EXPECT_GT(counts["fantastic123.mp3"], 30);
}

struct HintMovesTest : ::testing::Test {
    gametest::GameHost host;
    eng::Sprite* hand = nullptr;
    void SetUp() override {
        host.show([this] {
            eng::Scene* scene = eng::Scene::create();
            hand = eng::Sprite::create("Hand_Indicatorqxvj.png");
            // Starts hidden, so a visible hand later shows that the move itself brought it up.
            hand->setVisible(false);
            scene->addChild(hand);
            return scene;
        });
    }
};

TEST_F(HintMovesTest, TheSlideGoesFromAToBHidesAndComesBackForEver) {
    hint_moves::slide(hand, {100, 100}, {300, 100});
    EXPECT_TRUE(hand->isVisible());
    EXPECT_FLOAT_EQ(hand->getRotation(), 45);
    // Half way after 1 s, so one pass takes 2 s. The hand then stays hidden until 2.5 s, when the
    // cycle starts again.
    host.advance(1);
    EXPECT_NEAR(hand->getPosition().x, 200, 4);
    host.advance(1.1f);  // at B, then hidden on the way back
    EXPECT_FALSE(hand->isVisible());
    host.advance(0.5f);  // back at A and shown, sliding again
    EXPECT_TRUE(hand->isVisible());
    // At 2.6 s the new pass is 0.1 s old: 100 + 200 * 0.1 / 2 = 110, below the limit of 130.
    EXPECT_LT(hand->getPosition().x, 130);
    host.advance(2.5f * 3);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1);
}

TEST_F(HintMovesTest, TheJumpBouncesInPlaceUpsideDown) {
    hint_moves::jump(hand, {400, 300});
    EXPECT_TRUE(hand->isVisible());
    EXPECT_FLOAT_EQ(hand->getRotation(), -180);
    // One hop takes 1 s. At 0.5 s the hand is near the top, more than 20 above its start, and at 1
    // s it is back at 300.
    host.advance(0.5f);
    EXPECT_NEAR(hand->getPosition().x, 400, 0.01);
    EXPECT_GT(hand->getPosition().y, 320);
    host.advance(0.5f);
    EXPECT_NEAR(hand->getPosition().y, 300, 1);
    host.advance(3.5f);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1);
    EXPECT_NEAR(hand->getPosition().x, 400, 0.01);
}

// Neither move stops actions already running, so a caller that wants one move alone must stop the
// earlier one first.
TEST_F(HintMovesTest, AMoveAddsToWhatTheHandRunsAlready) {
    hint_moves::jump(hand, {400, 300});
    hint_moves::slide(hand, {100, 100}, {300, 100});
    EXPECT_EQ(hand->getNumberOfRunningActions(), 2);
}

}  // namespace
