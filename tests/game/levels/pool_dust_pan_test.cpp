// The dust pan: the scoop, three loads carried to the bin (each trip tests
// only its own ring), the algae going with the loads, let-gos mid-trip, and
// the last trip's panel change to the frog net.
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;

// Starts the level at the dust pan by setting its state by hand instead of playing up to it. The
// step number carries the progress: 1900 waits for the pan, 19 holds it, 20 has reached the dust,
// 21 is loaded. The first trip then goes through 22 held, 23 at the ring and 24 emptied; the next
// two end at 27 and 30.
struct PoolDustPanTest : PoolTest {
    void SetUp() override {
        PoolTest::SetUp();
        // Where the level stands at the dust pan: the bin gone, panel 2 in.
        view->slideIn(pool::Panel::P2, 0);
        // The panel gets its time to come in before the bin and the step are set by hand.
        host->advance(2);
        view->dustbin->setPositionX(-116);
        view->step = 1900;
        view->Round_dust->setVisible(true);
    }
    void scoop() {
        pressOn(view->dust_pan_thume);
        ASSERT_EQ(view->step, 19);
        moveTo(view->Round_dust->getPosition());
        ASSERT_EQ(view->step, 20);
        releaseAt(view->Round_dust->getPosition());
        // Step 21 is not set by the touch: it follows by itself within 2.2 s of the release.
        ASSERT_TRUE(host->runUntil([this] { return view->step == 21; }, 2.2f));
    }
    // Trips count from 1, as the rings do.
    eng::Sprite* bin(size_t trip) const { return view->Round_bin[trip]; }
    // Leaves the finger down on the target, so the caller has to release it to start the tip-out.
    void carryTo(const eng::Node* target) {
        pressOn(view->dust_pan);
        moveTo({600, 300});
        moveTo(target->getPosition());
    }
};

TEST_F(PoolDustPanTest, ThreeLoadsGoToTheBinEachOnItsOwnRing) {
    scoop();
    EXPECT_FALSE(view->greenari[1]->isVisible());
    EXPECT_TRUE(view->dust_pan_use->isVisible());
    EXPECT_TRUE(near(view->dustbin->getPosition(), {384, 373.2f}));

    // Taken after the scoop, because this is where the emptied pan must lie again for the next
    // trip.
    const eng::Vec2 pickedAt = view->dust_pan->getPosition();
    carryTo(bin(1));
    EXPECT_EQ(view->step, 23);
    releaseAt(bin(1)->getPosition());
    // Touches during the tip-out do nothing.
    pressOn(view->dust_pan);
    EXPECT_EQ(view->step, 23);
    host->release(centre(view->dust_pan));
    host->advance(4.1f);
    EXPECT_EQ(view->step, 24);
    EXPECT_FALSE(view->greenari[2]->isVisible());
    EXPECT_TRUE(view->greenari[3]->isVisible());
    EXPECT_TRUE(near(view->dust_pan->getPosition(), pickedAt, 0.05f));
    // A used ring is parked far off the screen, where a later trip cannot meet it.
    EXPECT_TRUE(near(bin(1)->getPosition(), {2000, 2000}));

    carryTo(bin(2));
    EXPECT_EQ(view->step, 26);
    releaseAt(bin(2)->getPosition());
    host->advance(4.1f);
    EXPECT_EQ(view->step, 27);
    // The second load takes 3, which was still visible after the first.
    EXPECT_FALSE(view->greenari[3]->isVisible());
    EXPECT_FALSE(view->greenari[4]->isVisible());

    carryTo(bin(3));
    EXPECT_EQ(view->step, 29);
    releaseAt(bin(3)->getPosition());
    // The last trip takes longer than the 4.1 s of the others because the panel change belongs to
    // it. The two readings pin its end between 7.3 and 7.45 s.
    host->advance(7.3f);
    EXPECT_EQ(view->step, 29);
    host->advance(0.15f);
    EXPECT_EQ(view->step, 30);
    EXPECT_FALSE(view->dust_pan->isVisible());
    EXPECT_FALSE(view->dust_pan_use->isVisible());
    EXPECT_LT(view->dustbin->getPositionX(), 0);
    EXPECT_NEAR(view->dust_pan_thume->getPositionX(), -400, 0.01f);
    EXPECT_NEAR(view->right_button_dustPan->getPositionX(), -400, 0.01f);
    EXPECT_FLOAT_EQ(view->right_button_dustPan->getScaleX(), 0.1f);
    EXPECT_NEAR(view->frog_net_thume->getPositionX(), 100, 0.01f);
    EXPECT_NEAR(view->brush_bw_thume->getPositionX(), 100, 0.01f);
    for (size_t k = 1; k <= 6; ++k) {
        EXPECT_TRUE(view->Round_frog[k]->isVisible()) << k;
    }
}

TEST_F(PoolDustPanTest, ALetGoReturnsThePanToItsThumbOrItsLoadToWhereItLay) {
    pressOn(view->dust_pan_thume);
    moveTo({500, 500});
    releaseAt({500, 500});
    // An empty pan falls back from 19 to 1900, so the scoop can start afresh; a loaded one falls
    // back from 22 to 21 below and keeps its load.
    EXPECT_EQ(view->step, 1900);
    host->advance(0.55f);
    EXPECT_FALSE(view->dust_pan->isVisible());
    EXPECT_TRUE(view->dust_pan_thume->isVisible());
    EXPECT_TRUE(view->Round_dust->isVisible());

    scoop();
    // Pan and load are separate sprites, so each place is kept and checked on its own.
    const eng::Vec2 pan = view->dust_pan->getPosition();
    const eng::Vec2 load = view->dust_pan_use->getPosition();
    pressOn(view->dust_pan);
    ASSERT_EQ(view->step, 22);
    moveTo({600, 300});
    releaseAt({600, 300});
    EXPECT_EQ(view->step, 21);
    host->advance(0.55f);
    EXPECT_TRUE(near(view->dust_pan->getPosition(), pan));
    EXPECT_TRUE(near(view->dust_pan_use->getPosition(), load));
    EXPECT_TRUE(view->dust_pan->isVisible());
    EXPECT_TRUE(view->dust_pan_use->isVisible());
    // The same trip can be tried again.
    carryTo(bin(1));
    EXPECT_EQ(view->step, 23);
}

}  // namespace
