// The pipe close-up, the refill and the feeding: the plucker's one touch, the
// clay's 238 strokes, the refill's timings (62 never landing after 63), the
// music turning to the beach tune for good, the wanted food eaten (its bubble
// at exactly 1), another refused (at exactly 0), and the next button leading
// through the ad break to level 7.
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/viewScale.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;

struct PoolFeedingTest : PoolTest {
    void SetUp() override {
        PoolTest::SetUp();
        host->advance(2);
    }
    /// Scrapes the clay to the end of its job with the clay remover.
    void scrapeClay() {
        view->step = 59;
        pressOn(view->clay_remover_thume);
        ASSERT_EQ(view->step, 60);
        const eng::Vec2 at = view->clay->getPosition() + eng::Vec2{75, 50};
        for (int i = 0; i < 237; ++i) {
            moveTo(at + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        }
        ASSERT_EQ(view->step, 60);
        EXPECT_EQ(view->clay->getOpacity(), 255 - 237);
        moveTo(at);
        ASSERT_EQ(view->step, 61);
        releaseAt(at);
    }
    void waitFor(int value, float seconds) {
        ASSERT_TRUE(host->runUntil([this, value] { return view->step == value; }, seconds))
            << "step " << view->step << " waiting for " << value;
    }
    /// Carries the food lying on `plate` to the mouth.
    void feed(eng::Sprite* plate) {
        pressOn(plate);
        moveTo({600, 300});
        moveTo(view->Gen_efault_mouth->getPosition());
    }
};

TEST_F(PoolFeedingTest, ThePluckerPullsTheGrassOnOneTouchOfItsRing) {
    view->step = 56;
    view->pipeZoomLayer->setScale(1);
    view->Round_grass->setVisible(true);
    pressOn(view->pluker_thume);
    ASSERT_EQ(view->step, 57);
    moveTo({700, 600});
    releaseAt({700, 600});
    EXPECT_EQ(view->step, 56);
    host->advance(0.55f);
    EXPECT_FALSE(view->pluker[1]->isVisible());
    EXPECT_TRUE(view->grass->isVisible());
    EXPECT_TRUE(view->hintHand->isVisible());

    pressOn(view->pluker_thume);
    moveTo(view->Round_grass->getPosition() + eng::Vec2{40, 55});
    EXPECT_EQ(view->step, 58);
    releaseAt({500, 500});
    host->advance(1.05f);
    EXPECT_FALSE(view->grass->isVisible());
    EXPECT_TRUE(view->pluker[2]->isVisible());
    waitFor(59, 2.6f);
    EXPECT_FALSE(view->clay_remover_bw_thume->isVisible());
    EXPECT_TRUE(view->pluker_bw_thume->isVisible());
}

TEST_F(PoolFeedingTest, TheRefillSetsTheFeedingGoingAndTheBeachTuneStays) {
    whichCharacter = 3;
    const float panelX = view->water_gun_thume->getPositionX();
    scrapeClay();
    EXPECT_TRUE(view->swmming_pool_water->isVisible());
    EXPECT_TRUE(view->gorvint->isVisible());
    for (eng::Skeleton* other : {view->pexal, view->fennit, view->girl, view->tulwesh}) {
        EXPECT_FALSE(other->isVisible());
    }
    // Taps during the refill pick up nothing.
    host->advance(9.2f);
    host->tap(centre(view->burgar_plate));
    EXPECT_EQ(view->burgerState, 0);
    std::vector<int> steps{view->step};
    while (host->now() < 60 && view->step != 63) {
        host->frames(1);
        if (steps.back() != view->step) {
            steps.push_back(view->step);
        }
    }
    EXPECT_EQ(steps.back(), 63);
    host->advance(1);
    EXPECT_EQ(view->step, 63);
    EXPECT_TRUE(near(view->burgar_plate->getPosition(), {806.76f, 186}));
    EXPECT_NEAR(view->next_button->getPositionX(), 298, 0.01f);
    EXPECT_FALSE(view->next_button->getBoundingBox().intersectsRect(view->more_games_button->getBoundingBox()))
        << "the next button stops beside the more-games button, not over it";
    EXPECT_NEAR(view->water_gun_thume->getPositionX(), panelX - 500, 0.01f);
    EXPECT_FLOAT_EQ(view->pipeZoomLayer->getScaleX(), 0);
    EXPECT_EQ(host->audio().currentMusic(), "Beach_Mood.mp3");
    // The music watch leaves it playing.
    host->advance(3);
    EXPECT_EQ(host->audio().currentMusic(), "Beach_Mood.mp3");
}

// The refill's 62 and the burger prompt's 63 are due at the same moment. Here
// the prompt comes a little early, so its 63 lands first: the refill's 62
// must not overwrite it, or no food could ever be taken.
TEST_F(PoolFeedingTest, TheRefillsBusyValueNeverOverwritesTheFeeding) {
    scrapeClay();
    host->advance(5);
    view->unschedule(&Pool_Cleaning_View::Thinking_FoodBurger);
    host->advance(3.8f);
    view->Thinking_FoodBurger(0);
    host->advance(1.12f);
    EXPECT_EQ(view->step, 63);
    host->advance(0.2f);
    EXPECT_EQ(view->step, 63);
    host->advance(1);
    feed(view->burgar_plate);
    EXPECT_EQ(view->burgerState, 2);
}

TEST_F(PoolFeedingTest, TheWantedFoodIsEatenAndAnotherIsRefused) {
    whichCharacter = 1;
    scrapeClay();
    waitFor(63, 11);
    host->advance(0.1f);
    ASSERT_FLOAT_EQ(view->burgar->getScaleX(), 1);
    ASSERT_EQ(view->hotdog->getScaleX(), 0);
    host->audio().clearCalls();
    feed(view->hotdog_plate);
    EXPECT_EQ(view->hotdogState, 5);
    EXPECT_EQ(played("no.mp3"), 1);
    EXPECT_EQ(view->step, 63);
    host->advance(1.15f);
    EXPECT_EQ(view->hotdogState, 0);
    EXPECT_TRUE(view->hotdog_plate->isVisible());
    EXPECT_FALSE(view->hotdoguse->isVisible());

    feed(view->burgar_plate);
    EXPECT_EQ(view->burgerState, 2);
    EXPECT_EQ(view->step, 65);
    host->advance(1.1f);
    EXPECT_EQ(view->pexal->getCurrentAnimationName(1), "eating");
    EXPECT_FALSE(view->thume_panel->isVisible());
    host->advance(2.5f);
    EXPECT_EQ(view->pexal->getCurrentAnimationName(1), "happy");
    EXPECT_TRUE(view->burgar_plate->isVisible());
    waitFor(63, 2);
    EXPECT_EQ(view->burgerState, 0);
    host->advance(1.1f);
    EXPECT_FLOAT_EQ(view->hotdog->getScaleX(), 1);
    EXPECT_EQ(view->burgar->getScaleX(), 0);
    // The eaten burger is back on its plate, and refused now.
    feed(view->burgar_plate);
    EXPECT_EQ(view->burgerState, 5);
}

TEST_F(PoolFeedingTest, AFoodLetGoAwayFromTheMouthGoesBackAndCanBeTakenAgainAtOnce) {
    scrapeClay();
    waitFor(63, 11);
    pressOn(view->french_fries_box_plate[1]);
    ASSERT_EQ(view->friesState, 1);
    EXPECT_FALSE(view->french_fries_box_plate[2]->isVisible());
    moveTo({600, 400});
    releaseAt({600, 400});
    EXPECT_EQ(view->friesState, 0);
    // Taken again before its plate shows: the plate's show must not undo it.
    host->advance(0.2f);
    pressOn(view->french_fries_box_plate[2]);
    ASSERT_EQ(view->friesState, 1);
    host->advance(0.5f);
    EXPECT_FALSE(view->french_fries_box_plate[1]->isVisible());
    EXPECT_FALSE(view->french_fries_box_plate[2]->isVisible());
    EXPECT_TRUE(view->french_friesuse->isVisible());
}

TEST_F(PoolFeedingTest, TheLastFoodEndsTheLevelAndTheNextButtonOpensLevelSeven) {
    scrapeClay();
    for (eng::Sprite* plate : {view->burgar_plate, view->hotdog_plate, view->french_fries_box_plate[1]}) {
        waitFor(63, 12);
        host->advance(0.1f);
        feed(plate);
        ASSERT_EQ(view->step, 65);
    }
    host->advance(5.1f);
    EXPECT_EQ(view->step, 65);
    EXPECT_EQ(view->effectParticle->getPlistName(), "View_End.plist");
    EXPECT_NEAR(view->next_button->getPositionX(), 798, 0.01f);
    host->tap(centre(view->next_button));
    EXPECT_EQ(LEVELNO, 7);
    ASSERT_TRUE(host->runUntil(
        [this] {
            eng::Scene* running = host->director().getRunningScene();
            return running->getChildrenCount() == 1 &&
                   dynamic_cast<RoomCleaning*>(running->getChildren()[0]) != nullptr;
        },
        12));
}

}  // namespace
