// The frog net: one frog at a time by its hopping ring, a catch over the drop
// marker delivered at once, a frog let go hopping back home (its ring no
// longer turning), and the sixth delivery ending the croak and the job.
#include "engine/media/AudioRecorder.h"
#include "game/levels/pool/Pool_Cleaning_View_nodes.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;

const eng::Vec2 kNetSpot{10, 40};
const eng::Vec2 kFrogInNet{25, -20};

struct PoolFrogTest : PoolTest {
    void SetUp() override {
        PoolTest::SetUp();
        host->advance(2);
        view->step = 30;
    }
    void takeNet() {
        pressOn(view->frog_net_thume);
        ASSERT_EQ(view->step, 31);
    }
    eng::Sprite* ring(size_t k) const { return view->Round_frog[k]; }
    void netOver(eng::Vec2 at) { moveTo(at - kNetSpot); }
    int state(size_t k) const { return view->frogState[k]; }
    void deliver(size_t k) {
        takeNet();
        netOver(ring(k)->getPosition());
        ASSERT_EQ(state(k), 1);
        moveTo(view->Hand_Indicator_frogDrop->getPosition() - kFrogInNet);
        ASSERT_EQ(state(k), 2);
        releaseAt(view->Hand_Indicator_frogDrop->getPosition() - kFrogInNet);
    }
};

TEST_F(PoolFrogTest, OneFrogAtATimeAndACatchOverTheMarkerIsDeliveredAtOnce) {
    takeNet();
    netOver(ring(2)->getPosition());
    ASSERT_EQ(state(2), 1);
    EXPECT_TRUE(view->Hand_Indicator_frogDrop->isVisible());
    // Over another frog's ring the net catches nothing more.
    netOver(ring(4)->getPosition());
    EXPECT_EQ(state(4), 10);
    EXPECT_TRUE(view->frog[4]->isVisible());
    releaseAt(ring(4)->getPosition());
    host->advance(0.6f);
    ASSERT_EQ(view->step, 30);

    // Ring 5 brought to where its frog, once caught, lies on the marker.
    ring(5)->stopAllActions();
    ring(5)->setPosition(view->Hand_Indicator_frogDrop->getPosition() - kFrogInNet);
    takeNet();
    netOver(ring(5)->getPosition());
    EXPECT_EQ(state(5), 2);
    EXPECT_EQ(view->step, 7130);
    EXPECT_EQ(view->frogCount, 1);
    // Touches during the delivery do nothing.
    host->release(centre(view->frog_net_thume));
    pressOn(view->frog_net_thume);
    EXPECT_EQ(view->step, 7130);
    host->release(centre(view->frog_net_thume));
    host->advance(3.1f);
    EXPECT_EQ(view->step, 30);
    // Four 1 s hops take the frog off the left edge.
    host->advance(1);
    EXPECT_TRUE(near(view->frog_inNet[5]->getPosition(), {-100, 296.4f}));
    EXPECT_EQ(played("jump_once.mp3"), 3);
}

TEST_F(PoolFrogTest, AFrogLetGoHopsBackHomeWithItsRingNoLongerTurning) {
    takeNet();
    netOver(ring(1)->getPosition());
    ASSERT_EQ(state(1), 1);
    moveTo({500, 550});
    releaseAt({500, 550});
    EXPECT_EQ(view->step, 3033);
    EXPECT_EQ(state(1), 333);
    EXPECT_FALSE(view->Hand_Indicator_frogDrop->isVisible());
    const eng::Vec2 home = pool::kFrogPoints[0];
    host->advance(0.5f);
    EXPECT_EQ(view->step, 30);
    EXPECT_EQ(state(1), 0);
    EXPECT_EQ(view->frogCount, 0);
    EXPECT_TRUE(view->frog[1]->isVisible());
    EXPECT_TRUE(ring(1)->isVisible());
    const float turned = ring(1)->getRotation();
    host->advance(1.05f);
    EXPECT_TRUE(near(view->frog[1]->getPosition(), home + eng::Vec2{100, 0}, 0.5f));
    EXPECT_TRUE(near(ring(1)->getPosition(), view->frog[1]->getPosition(), 0.5f));
    EXPECT_FLOAT_EQ(ring(1)->getRotation(), turned);
}

// The sixth delivery's own reset would set `step` back to 30 at 3.1 s, a
// window in which a tap took the net out again for the rest of the level.
TEST_F(PoolFrogTest, TheSixthDeliveryEndsTheCroakAndHandsOverToTheSoapMachine) {
    view->frogSoundId = host->audio().playEffect("Frog.mp3", true);
    view->frogCount = 5;
    deliver(6);
    std::vector<int> steps{view->step};
    bool tapped = false;
    const double until = host->now() + 8;
    while (host->now() < until && view->step != 33) {
        host->frames(1);
        if (steps.back() != view->step) {
            steps.push_back(view->step);
        }
        if (!tapped && view->step == 32 && view->frog_net_thume->isVisible()) {
            host->tap(centre(view->frog_net_thume));
            tapped = true;
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{7130, 32, 33}));
    EXPECT_FALSE(view->frog_net->isVisible());
    EXPECT_EQ(view->frogCount, 15);
    EXPECT_EQ(host->audio().effectState(view->frogSoundId), eng::AudioRecorder::EffectState::Stopped);
    EXPECT_FALSE(view->soap_gun_bw_thume->isVisible());
    EXPECT_TRUE(view->frog_net_bw_thume->isVisible());
    EXPECT_FLOAT_EQ(view->right_button_frogNet->getScaleX(), 0.1f);
    EXPECT_TRUE(near(view->hintHand->getPosition(), {98.25338f, 453.6f}, 31));
}

}  // namespace
