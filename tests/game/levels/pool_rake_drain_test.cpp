// The rake and the drain pipe: spots worn 3 at a stroke, 100/245 to the bar
// per hit, the patches' bursts, the window that ends the job (also when one
// move jumps past it), and the drain's drop that swaps the panels.
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ProgressTimer.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;

// Distance from the finger to the rake's hot-spot. Strokes subtract it from the wanted point, so a
// spot at (400, 300) is worn with the finger at (320, 330).
const eng::Vec2 kRakeOffset{80, -30};

struct PoolRakeTest : PoolTest {
    // Waits out the intro, then sets `step` to 4, the value at which the rake can be taken. The
    // assertion on 5 stops a test early if the pick-up failed, since strokes would mean nothing
    // without the rake in hand.
    void SetUp() override {
        PoolTest::SetUp();
        host->advance(2);
        view->step = 4;
        pressOn(view->rake_thume);
        ASSERT_EQ(view->step, 5);
    }
    eng::Sprite* spot(size_t k) const { return view->Gen_efault_rakeSpot[k]; }
    /// Strokes the rake's hot-spot over `at`, `strokes` moves, a pixel apart.
    void strokes(eng::Vec2 at, int count) {
        for (int i = 0; i < count; ++i) {
            // The point switches sides on each move, so no two moves in a row repeat a position
            // while the hot-spot stays over the spot.
            moveTo(at - kRakeOffset + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        }
    }
    float bar() const { return view->progressbar_2_rake->getPercentage(); }
};

TEST_F(PoolRakeTest, ASpotStopsAfter82StrokesAndItsPatchBurstsAtOnce) {
    // Opacity starts at 255 and loses 3 per stroke: 255 - 81 * 3 = 12. The patch still matches its
    // spot here, and the next stroke takes the spot to 9.
    strokes(spot(1)->getPosition(), 81);
    EXPECT_EQ(spot(1)->getOpacity(), 12);
    EXPECT_EQ(view->water_green_part[1]->getOpacity(), 12);
    const size_t before = bursts().size();
    strokes(spot(1)->getPosition(), 1);
    // Worn to 9, the patch burst in the same move and is parked at 11.
    EXPECT_EQ(bursts().size(), before + 1);
    EXPECT_EQ(view->water_green_part[1]->getOpacity(), 11);
    EXPECT_TRUE(near(view->water_green_part[1]->getPosition(), {2000, 2000}));
    EXPECT_FALSE(view->Hand_Indicator_rake[1]->isVisible());
    EXPECT_NEAR(bar(), 82 * 100.0 / 245, 1e-3);
    EXPECT_EQ(view->step, 5);
}

TEST_F(PoolRakeTest, TwoHundredThirtyEightHitsEndTheJobAndEveryPatchBurstsOnTheNextMove) {
    strokes(spot(1)->getPosition(), 82);
    strokes(spot(2)->getPosition(), 82);
    // 82 + 82 + 73 = 237 hits give 96.73, just under 97. One more gives 97.14, which ends the job
    // and sets the bar to a full 100.
    strokes(spot(3)->getPosition(), 73);
    EXPECT_EQ(view->step, 5);
    EXPECT_NEAR(bar(), 237 * 100.0 / 245, 1e-3);
    const float backX = view->progressbar_1_right->getPositionX();
    strokes(spot(3)->getPosition(), 1);
    EXPECT_EQ(view->step, 6);
    EXPECT_FLOAT_EQ(bar(), 100);
    host->audio().clearCalls();
    const size_t before = bursts().size();
    // The bursts come with the move after the end, not with the end itself. The sound log is
    // cleared and the bursts counted first, so the three of each belong to this move alone.
    moveTo({500, 500});
    EXPECT_EQ(bursts().size(), before + 3);
    EXPECT_EQ(played("particles_sound.mp3"), 3);
    host->advance(2.7f);
    EXPECT_EQ(view->step, 10);
    EXPECT_EQ(bursts().size(), before + 4);  // and the drain pipe's ready sparkle
    EXPECT_FALSE(view->water_pipe_bw_thume->isVisible());
    EXPECT_TRUE(view->rake_bw_thume->isVisible());
    EXPECT_TRUE(view->Round_drain->isVisible());
    EXPECT_NEAR(view->progressbar_1_right->getPositionX(), backX + 500, 0.01f);
    EXPECT_NEAR(view->progressbar_2_rake->getPositionX(), 1482.54f, 0.01f);
}

TEST_F(PoolRakeTest, OneStrokeOverTwoSpotsCountsBoth) {
    // Only the spot is moved, not its patch, so patch 2 reaching 252 shows that it wears through
    // its spot.
    spot(2)->setPosition(spot(1)->getPosition());
    strokes(spot(1)->getPosition(), 1);
    EXPECT_EQ(spot(1)->getOpacity(), 252);
    EXPECT_EQ(spot(2)->getOpacity(), 252);
    EXPECT_EQ(view->water_green_part[2]->getOpacity(), 252);
    EXPECT_NEAR(bar(), 2 * 100.0 / 245, 1e-4);
}

// The job ends the first time the bar reaches 97, whatever `step` holds, and
// only once: a done flag, not `step`, guards it.
TEST_F(PoolRakeTest, TheJobEndsOnceWhenTheBarReachesItsWindow) {
    // One hit adds 100 / 245 = 0.41, so 96.9 becomes 97.31 and enters the window without the 237
    // strokes before it.
    view->progressbar_2_rake->setPercentage(96.9f);
    strokes(spot(1)->getPosition(), 1);
    EXPECT_EQ(view->step, 6);
    EXPECT_FLOAT_EQ(bar(), 100);
    EXPECT_TRUE(view->rakeDone);
    view->step = 5;
    strokes(spot(2)->getPosition(), 1);
    EXPECT_EQ(view->step, 5);
}

TEST_F(PoolRakeTest, ARakeLetGoKeepsItsWorkAndShowsNoHint) {
    strokes(spot(2)->getPosition(), 10);
    releaseAt(spot(2)->getPosition() - kRakeOffset);
    EXPECT_EQ(view->step, 4);
    // Waits past the half second after which a let-go tool shows its thumb again and a hint would
    // start. Ten strokes leave 255 - 30 = 225, and the release must not restore it.
    host->advance(0.6f);
    EXPECT_EQ(spot(2)->getOpacity(), 225);
    EXPECT_NEAR(bar(), 10 * 100.0 / 245, 1e-4);
    EXPECT_TRUE(view->rake_thume->isVisible());
    EXPECT_FALSE(view->hintHand->isVisible());
}

TEST_F(PoolTest, TheDrainPipeDrainsOnItsFirstTouchAndSwapsThePanels) {
    host->advance(2);
    view->step = 10;
    view->Round_drain->setVisible(true);
    pressOn(view->water_pipe_thume);
    ASSERT_EQ(view->step, 11);
    moveTo({300, 300});
    EXPECT_EQ(view->step, 11);
    // Touching is enough: the pipe need not be centred on the drain, so 40 to the side still
    // counts.
    moveTo(view->Round_drain->getPosition() + eng::Vec2{40, 0});
    EXPECT_EQ(view->step, 12);
    // The id is kept so that the same croak can be looked up after the drain, more than eight
    // seconds later.
    const unsigned croak = view->frogSoundId;
    EXPECT_EQ(host->audio().effectFile(croak), "Frog.mp3");
    // Once the drop has counted, lifting the finger no longer sends the tool home or steps back to
    // 10.
    releaseAt({300, 300});
    EXPECT_EQ(view->step, 12);
    host->advance(8.3f);
    EXPECT_EQ(view->step, 12);
    host->advance(0.15f);
    EXPECT_EQ(view->step, 13);
    EXPECT_EQ(host->audio().effectState(croak), eng::AudioRecorder::EffectState::Playing);
    EXPECT_EQ(view->dirty_water->getOpacity(), 0);
    EXPECT_FALSE(view->water_pipe->isVisible());
    EXPECT_TRUE(view->water_pipe_bw_thume->isVisible());
    // A panel leaves by 500 to the left, from 100 to -400, and its tick goes with it. The next
    // panel's thumbs then stand at 100.
    EXPECT_NEAR(view->water_pipe_thume->getPositionX(), -400, 0.01f);
    EXPECT_NEAR(view->right_button_waterPipe->getPositionX(), view->water_pipe_thume->getPositionX(), 0.01f);
    EXPECT_NEAR(view->sponge_mop_thume->getPositionX(), 100, 0.01f);
    EXPECT_NEAR(view->dust_pan_bw_thume->getPositionX(), 100, 0.01f);
    EXPECT_NEAR(view->progressbar_1_right->getPositionX(), 985.24f, 0.01f);
    for (size_t k = 1; k <= 4; ++k) {
        EXPECT_TRUE(view->Round_algae[k]->isVisible());
    }
}

}  // namespace
