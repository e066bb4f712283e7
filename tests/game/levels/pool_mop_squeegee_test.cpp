// The sponge mop and the squeegee: the mop wipes one ring per move (the
// lower-numbered first), each once, and ends at the move after the fourth;
// the squeegee wears its patches 4 at a hit, bursts a spent one in the same
// move and ends after 238 hits, all four patches bursting at the next move.
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ProgressTimer.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;

const eng::Vec2 kMopOffset{0, -150};
const eng::Vec2 kSqueegeeOffset{0, 30};

struct PoolMopTest : PoolTest {
    void take(int ready, eng::Sprite* thumb) {
        host->advance(2);
        view->step = ready;
        pressOn(thumb);
        ASSERT_EQ(view->step, ready + 1);
    }
    eng::Sprite* ring(size_t k) const { return view->Round_algae[k]; }
    void mopOver(eng::Vec2 at) { moveTo(at - kMopOffset); }
    float mopBar() const { return view->progressbar_2_spongeMop->getPercentage(); }
};

TEST_F(PoolMopTest, TheMopWipesEachRingOnceLowestFirstAndEndsAfterTheFourth) {
    take(13, view->sponge_mop_thume);
    ring(2)->setPosition(ring(1)->getPosition());
    const eng::Vec2 both = ring(1)->getPosition();
    mopOver(both);
    EXPECT_FLOAT_EQ(mopBar(), 24);
    EXPECT_TRUE(near(ring(1)->getPosition(), {2000, 2000}));
    EXPECT_TRUE(near(ring(2)->getPosition(), both));
    mopOver(both + eng::Vec2{1, 0});
    EXPECT_FLOAT_EQ(mopBar(), 48);
    // Passing again over a wiped spot adds nothing.
    mopOver(both);
    EXPECT_FLOAT_EQ(mopBar(), 48);
    mopOver(ring(3)->getPosition());
    EXPECT_FLOAT_EQ(mopBar(), 72);
    mopOver(ring(4)->getPosition());
    // The wipe ends its move: the job ends at the next one.
    EXPECT_FLOAT_EQ(mopBar(), 96);
    EXPECT_EQ(view->step, 14);
    mopOver({500, 500});
    EXPECT_EQ(view->step, 15);
    EXPECT_FLOAT_EQ(mopBar(), 100);
    host->advance(2.7f);
    EXPECT_EQ(view->step, 16);
    for (size_t k = 1; k <= 4; ++k) {
        EXPECT_TRUE(near(view->greenari[k]->getPosition(), view->Gen_efault_algaeHeap->getPosition())) << k;
        EXPECT_TRUE(view->Hand_Indicator_squeegee[k]->isVisible()) << k;
    }
    EXPECT_FALSE(view->squeegee_bw_thume->isVisible());
    EXPECT_TRUE(view->sponge_mop_bw_thume->isVisible());
    EXPECT_FALSE(view->sponge_mop->isVisible());
}

TEST_F(PoolMopTest, ASqueegeePatchStopsAt7AndTheJobEndsAfter238Hits) {
    take(16, view->squeegee_thume);
    auto stroke = [this](size_t k, int count) {
        for (int i = 0; i < count; ++i) {
            moveTo(view->squeegee_use[k]->getPosition() - kSqueegeeOffset + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        }
    };
    const eng::Vec2 first = view->squeegee_use[1]->getPosition();
    stroke(1, 61);
    EXPECT_EQ(view->squeegee_use[1]->getOpacity(), 11);
    const size_t before = bursts().size();
    stroke(1, 1);
    EXPECT_EQ(bursts().size(), before + 1);
    EXPECT_FLOAT_EQ(bursts().back()->getScaleX(), 0.25f);
    EXPECT_TRUE(near(view->squeegee_use[1]->getPosition(), {2000, 2000}));
    EXPECT_FALSE(view->Hand_Indicator_squeegee[1]->isVisible());
    // Where the spent patch was, nothing counts any more.
    moveTo(first - kSqueegeeOffset);
    EXPECT_NEAR(view->progressbar_2_squeegee->getPercentage(), 62 * 100.0 / 245, 1e-3);
    stroke(2, 62);
    stroke(3, 62);
    stroke(4, 51);
    EXPECT_EQ(view->step, 17);
    stroke(4, 1);
    EXPECT_EQ(view->step, 18);
    host->audio().clearCalls();
    const size_t atEnd = bursts().size();
    moveTo({500, 500});
    EXPECT_EQ(bursts().size(), atEnd + 4);
    EXPECT_EQ(played("particles_sound.mp3"), 4);
    host->advance(2.7f);
    EXPECT_EQ(view->step, 1900);
    EXPECT_TRUE(view->Round_dust->isVisible());
    EXPECT_FALSE(view->dust_pan_bw_thume->isVisible());
}

TEST_F(PoolMopTest, ASqueegeeLetGoKeepsItsWorkAndTheHintStaysHidden) {
    take(16, view->squeegee_thume);
    const eng::Vec2 at = view->squeegee_use[2]->getPosition() - kSqueegeeOffset;
    moveTo(at);
    moveTo(at + eng::Vec2{1, 0});
    releaseAt(at);
    EXPECT_EQ(view->step, 16);
    host->advance(0.6f);
    EXPECT_EQ(view->squeegee_use[2]->getOpacity(), 247);
    EXPECT_NEAR(view->progressbar_2_squeegee->getPercentage(), 2 * 100.0 / 245, 1e-4);
    EXPECT_TRUE(view->squeegee_thume->isVisible());
    EXPECT_FALSE(view->hintHand->isVisible());
    EXPECT_EQ(host->audio().effectState(view->squeegeeSoundId), eng::AudioRecorder::EffectState::Stopped);
}

}  // namespace
