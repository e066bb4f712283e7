// The garbage net: the catch against the rings where they bob, one item at a
// time and the lowest-numbered first, the dump over the bin's mouth, an item
// let go falling back home, and the tenth dump handing over to the rake.
#include "engine/media/AudioRecorder.h"
#include "game/levels/pool/Pool_Cleaning_View_nodes.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;
using pool::kNetTopOffset;

struct PoolGarbageTest : PoolTest {
    void SetUp() override {
        PoolTest::SetUp();
        host->advance(2);
        ASSERT_EQ(view->step, 1);
    }
    void takeNet() {
        pressOn(view->garbeg_cleaner_thume);
        ASSERT_EQ(view->step, 2);
    }
    /// Moves the held net so that its front layer stands on `layerPoint`.
    void netTopTo(eng::Vec2 layerPoint) { moveTo(layerPoint - kNetTopOffset); }
    eng::Sprite* ring(int k) const { return view->Round_garbeg[static_cast<size_t>(k)]; }
    int flag(int k) const { return view->garbageFlag[static_cast<size_t>(k)]; }
    void dumpOne(int k) {
        takeNet();
        netTopTo(ring(k)->getPosition());
        ASSERT_EQ(flag(k), 1);
        netTopTo(view->Round_dustbin->getPosition());
        ASSERT_EQ(flag(k), 2);
        releaseAt(view->Round_dustbin->getPosition() - kNetTopOffset);
    }
};

TEST_F(PoolGarbageTest, TwoRingsUnderTheNetGiveTheLowerNumberedItem) {
    // Rings 2 and 5 are brought together where the bob has carried them.
    ring(2)->stopAllActions();
    ring(2)->setPosition(ring(5)->getPosition());
    takeNet();
    netTopTo(ring(5)->getPosition());
    EXPECT_EQ(flag(2), 1);
    for (int k : {1, 3, 4, 5, 6, 7, 8, 9, 10}) {
        EXPECT_EQ(flag(k), 10) << k;
    }
    EXPECT_TRUE(view->garbeg[5]->isVisible());
    EXPECT_FALSE(view->garbeg[2]->isVisible());
    EXPECT_TRUE(view->garbeg_inNet[2]->isVisible());
    EXPECT_FALSE(ring(2)->isVisible());
    // Item 5's ring is still under the net, but locked.
    netTopTo(ring(5)->getPosition() + eng::Vec2{1, 0});
    EXPECT_EQ(flag(5), 10);
}

TEST_F(PoolGarbageTest, ACatchOverTheBinIsDumpedInTheSameMove) {
    ring(7)->stopAllActions();
    ring(7)->setPosition(view->Round_dustbin->getPosition());
    takeNet();
    netTopTo(view->Round_dustbin->getPosition());
    EXPECT_EQ(flag(7), 2);
    EXPECT_EQ(view->step, 9636);
    EXPECT_EQ(view->garbageCount, 1);
}

TEST_F(PoolGarbageTest, ATripToTheBinHoldsTouchesOffUntilTheNetIsBack) {
    dumpOne(3);
    EXPECT_EQ(view->step, 9636);
    host->advance(1.5f);
    pressOn(view->garbeg_cleaner_thume);
    EXPECT_EQ(view->step, 9636);
    host->release(centre(view->garbeg_cleaner_thume));
    host->advance(1.5f);
    EXPECT_EQ(view->step, 9636);
    EXPECT_FALSE(view->garbeg_cleaner->isVisible());
    EXPECT_TRUE(view->garbeg_cleaner_thume->isVisible());
    host->advance(0.15f);
    EXPECT_EQ(view->step, 1);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(flag(k), 0) << k;
    }
    // The dumped item's ring stays parked, out of the net's reach.
    EXPECT_TRUE(near(ring(3)->getPosition(), {2000, 2000}));
    EXPECT_EQ(played("throw.mp3"), 1);
    EXPECT_EQ(played("particles_sound.mp3"), 1);
}

TEST_F(PoolGarbageTest, AnItemLetGoFallsBackHomeAndBobsUpFirstWithoutTurning) {
    takeNet();
    netTopTo(ring(4)->getPosition());
    ASSERT_EQ(flag(4), 1);
    netTopTo({600, 500});
    releaseAt(eng::Vec2{600, 500} - kNetTopOffset);
    EXPECT_EQ(view->step, 999);
    EXPECT_EQ(flag(4), 500);
    const eng::Vec2 home = pool::kGarbagePoints[3];
    EXPECT_TRUE(near(ring(4)->getPosition(), home));
    host->advance(0.5f);
    EXPECT_EQ(view->step, 1);
    EXPECT_EQ(flag(4), 0);
    EXPECT_TRUE(ring(4)->isVisible());
    EXPECT_TRUE(view->garbeg[4]->isVisible());
    const float turned = ring(4)->getRotation();
    // Item 4 bobbed down first at set-up; now both go up first, together.
    host->advance(0.5f);
    EXPECT_GT(view->garbeg[4]->getPositionY(), home.y + 4);
    EXPECT_TRUE(near(ring(4)->getPosition(), view->garbeg[4]->getPosition(), 0.5f));
    EXPECT_FLOAT_EQ(ring(4)->getRotation(), turned);
    EXPECT_FALSE(view->garbeg_cleaner->isVisible());
    EXPECT_TRUE(view->garbeg_cleaner_thume->isVisible());
}

// The tenth dump's own reset would set `step` back to 1 for a moment at 3.1 s;
// a tap then would take the net out again for the rest of the level. The
// reset leaves `step` alone once the job has ended.
TEST_F(PoolGarbageTest, TheTenthDumpHandsOverToTheRakeWithoutANetWindow) {
    view->garbageCount = 9;
    dumpOne(1);
    std::vector<int> steps{view->step};
    bool tapped = false;
    while (host->now() < 20 && view->step != 4) {
        host->frames(1);
        if (steps.back() != view->step) {
            steps.push_back(view->step);
        }
        if (!tapped && view->garbeg_cleaner_thume->isVisible() && view->step == 3) {
            host->tap(centre(view->garbeg_cleaner_thume));
            tapped = true;
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{3, 4}));
    EXPECT_FALSE(view->garbeg_cleaner->isVisible());
    EXPECT_EQ(view->garbageCount, 15);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(flag(k), 3) << k;
    }
    // The rake's row is current, its arrows show, the net's tick is on its row
    // and the bar back waits for the rake.
    EXPECT_FALSE(view->rake_bw_thume->isVisible());
    EXPECT_TRUE(view->garbeg_cleaner_bw_thume->isVisible());
    for (size_t k = 1; k <= 3; ++k) {
        EXPECT_TRUE(view->Hand_Indicator_rake[k]->isVisible());
    }
    EXPECT_TRUE(near(view->right_button_garbegCleaner->getPosition(), view->garbeg_cleaner_bw_thume->getPosition()));
    EXPECT_FLOAT_EQ(view->right_button_garbegCleaner->getScaleX(), 0.1f);
    EXPECT_NEAR(view->progressbar_1_right->getPositionX(), 985.24f, 0.01f);
    EXPECT_LT(view->dustbin->getPositionX(), 0);
    EXPECT_EQ(played("character give star.mp3"), 1);
}

}  // namespace
