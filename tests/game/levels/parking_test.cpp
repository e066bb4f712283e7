// The parking area's set-up and frame: the state after set-up, the guest per
// character, the delayed back key, the icon-ad frame, the fixed drip and blink
// periods, the progress bar and the hints.
#include <string>
#include <vector>

#include "engine/media/AudioRecorder.h"
#include "engine/media/SkeletonData.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Skeleton.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/coin_panal.h"
#include "parking_fixture.h"

namespace {

namespace eng = engine;

// Everything here is read straight after set-up, with no time advanced, so the positions are
// starting places and not where an entry move ends. Tag -1 is the value a finger or a hint looks
// for; the other tags hold an item back until its turn.
TEST_F(ParkingTest, SetUpArmsOnlyTheFirstCarAndMarksTheThumbnails) {
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(view->car[static_cast<size_t>(k)]->getTag(), k == 1 ? -1 : 10) << "car " << k;
    }
    EXPECT_EQ(view->car[1]->getLocalZOrder(), 7);
    EXPECT_TRUE(near(Hand_Parking_View->singleArrow->getPosition(), {45.97f, 189.6f}));
    EXPECT_EQ(Hand_Parking_View->singleArrow->getPictureName(), "PV_Hand_Indication.png");

    // Untouched thumbnails keep the default tag -1 and their colours; the
    // greyed ones are 100; the extinguisher stands at its home with tag 10.
    const eng::Color3B white = eng::Color3B::WHITE;
    for (int t : {1, 3, 7, 8, 9, 10, 11, 12, 13, 16}) {
        EXPECT_EQ(view->toolThumb[static_cast<size_t>(t)]->getTag(), -1) << "tool " << t;
        EXPECT_EQ(view->toolThumb[static_cast<size_t>(t)]->getColor(), white) << "tool " << t;
    }
    for (int t : {4, 5, 6, 14, 15, 17, 18}) {
        EXPECT_EQ(view->toolThumb[static_cast<size_t>(t)]->getTag(), 100) << "tool " << t;
        EXPECT_NE(view->toolThumb[static_cast<size_t>(t)]->getColor(), white) << "tool " << t;
    }
    EXPECT_EQ(view->toolThumb[2]->getTag(), 10);
    EXPECT_EQ(view->toolThumb[2]->getPosition(), view->toolPos[2]);
    // Thumbnail 4 starts 500 to the right of its home, while toolPos keeps the home itself, which
    // is where a tool flies back to when it is let go.
    EXPECT_EQ(view->toolThumb[4]->getPosition(), view->toolPos[4] + eng::Vec2(500, 0));
    EXPECT_EQ(view->toolThumb[4]->getLocalZOrder(), 201);
    EXPECT_EQ(view->toolUse[4]->getLocalZOrder(), 1001);
    // The tag alone does not bring a tool into play: 13 already carries -1, but waits at x -700,
    // left of the screen.
    EXPECT_EQ(view->toolThumb[13]->getPosition(), eng::Vec2(-700, 202.82f));

    // Litter waits out of play, the fires burn, cables and the pipe wait.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(view->litter[static_cast<size_t>(i)]->getTag(), 200);
        // Tag and visibility are separate: the fire spots are armed with -1 although nothing of
        // them shows.
        EXPECT_EQ(view->fireSpot[static_cast<size_t>(i)]->getTag(), -1);
        EXPECT_FALSE(view->fireSpot[static_cast<size_t>(i)]->isVisible());
    }
    EXPECT_EQ(view->wallPipe->getTag(), 20);
    EXPECT_EQ(view->cableEnd[3]->getTag(), 1000);
    EXPECT_FLOAT_EQ(view->pipePopup->getScale(), 0);
    // 31 entries make 30 the highest valid index, for a list whose bubbles are addressed from 1.
    EXPECT_EQ(view->bubble.size(), 31u);
    EXPECT_EQ(view->burnSpot[2]->getLocalZOrder(), 4);
    EXPECT_EQ(view->bar->getTag(), -1);
    EXPECT_EQ(view->barBack->getPosition(), eng::Vec2(-300, 384));
    EXPECT_EQ(host->audio().effectState(view->fireSoundId), eng::AudioRecorder::EffectState::Playing);
    EXPECT_EQ(host->audio().effectFile(view->fireSoundId), "QM_fire_burning.mp3");
    EXPECT_EQ(coin_Parking_View->levelButton->getPosition(), eng::Vec2(845, 704));
    EXPECT_EQ(coin_Parking_View->moreGamesButton->getPosition(), eng::Vec2(955, 704));
    // The hose picture reaches from its home into view over the hints' start.
    EXPECT_TRUE(view->toolUse[7]->getBoundingBox().size.width >= 1112);
    // A bounding box follows its node, so the picture is put at its home before the point is
    // tested. The width check above does not depend on the position.
    view->toolUse[7]->setPosition(view->toolPos[7]);
    EXPECT_TRUE(view->toolUse[7]->getBoundingBox().containsPoint({72.11f, 280.8f}));
}

TEST_F(ParkingTest, TheGuestIsTheChosenCharacterAndWalksIn) {
    struct Case {
        int character;
        float scale;
        eng::Vec2 pos;
    };
    for (const Case& c :
         {Case{1, 0.7f, {887.89f, 169.2f}}, Case{3, 0.65f, {865.35f, 201.6f}}, Case{5, 0.7f, {868, 151}}}) {
        // The layer builds its guest from this global, so it has to be set before showLayer. The
        // result must go back into view, or the checks would read the previous case's layer.
        whichCharacter = c.character;
        view = host->showLayer<Parking_View>();
        const std::string name = "Character_" + std::to_string(c.character);
        EXPECT_EQ(view->character->getSharedData()->getName(), name + ".json");
        EXPECT_FLOAT_EQ(view->character->getScale(), c.scale);
        // At a time scale of 0.2 the skeleton plays at a fifth of its speed: one second of
        // animation takes five seconds.
        EXPECT_FLOAT_EQ(view->character->getTimeScale(), 0.2f);
        // An alpha of 0 hides this one slot. The body slot at 1 shows that the skeleton as a whole
        // has not been faded.
        EXPECT_FLOAT_EQ(view->character->findSlot("Patto_Use")->color.a, 0);
        EXPECT_FLOAT_EQ(view->character->findSlot("body")->color.a, 1);
        host->advance(0.4f);
        EXPECT_TRUE(near(view->character->getPosition(), c.pos)) << name;
    }
    // These lines are looked for once, after the loop, so they are not tied to one character.
    EXPECT_TRUE(host->logContains("character->findSlot(\"Tap_Use\")->color.a=0;"));
    EXPECT_TRUE(host->logContains("animation_name normal"));
}

TEST_F(ParkingTest, TheBackKeyWaitsOneAndAHalfSecondsAndOnlyTheBackKeyCounts) {
    leveltest::expectTheBackKeyWaitsOneAndAHalfSeconds(*host, *view);
}

TEST_F(ParkingTest, APopUpOpenedBeforeTheKeysComeHoldsTheirDelay) {
    // The level button is handed over as the means of opening a pop-up; the timing itself is
    // checked by the helper shared between levels.
    leveltest::expectAPopUpHoldsTheKeyDelay(*host, coin_Parking_View->levelButton);
}

TEST_F(ParkingTest, TheIconAdFrameMovesInOnlyOverALoadedAdAndATallEnoughBanner) {
    struct Case {
        const char* loaded;
        const char* banner;
        bool shown;
    };
    // Each failing row differs from the first in one value only, so both conditions are shown to
    // be needed: the ad not loaded, then a banner of 20 instead of 50.
    for (const Case& c : {Case{"YES", "50", true}, Case{"NO", "50", false}, Case{"YES", "20", false}}) {
        // Options are reset for every row, so nothing set for one case reaches the next, and they
        // are filled in before start() builds the level from them.
        options = {};
        options.iconLoaded = c.loaded;
        options.bannerHeight = c.banner;
        start();
        // A frame that is not shown rests 2000 further right at the same height, so it is told
        // apart by position and not by visibility.
        EXPECT_EQ(view->iconAdFrame->getPosition(), c.shown ? eng::Vec2(950, 90) : eng::Vec2(2950, 90))
            << c.loaded << " " << c.banner;
        EXPECT_EQ(view->iconAdFrame->getLocalZOrder(), 100);
        // The ad's own coordinates are the same in all three cases, shown or not, and its y of 100
        // is not the frame's 90.
        EXPECT_FLOAT_EQ(StoreiconadX, 950);
        EXPECT_FLOAT_EQ(StoreiconadY, 100);
    }
}

// The drip keeps one period for a visit, and the light one lit phase; seeds
// give both values of each.
TEST_F(ParkingTest, TheDripAndTheBlinkKeepThePeriodDrawnAtSetUp) {
    // One array serves both draws because their values do not overlap: 1 and 2 come from the
    // blink, 3 and 4 from the drip. Index 0 stays unused.
    bool seen[5] = {};
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        options.host.seed = seed;
        start();
        // These have to be ASSERTs: both values index seen below, and one outside 0 to 4 would
        // write past the array.
        ASSERT_TRUE(view->dripSeconds == 3 || view->dripSeconds == 4) << "seed " << seed;
        ASSERT_TRUE(view->blinkSeconds == 1 || view->blinkSeconds == 2) << "seed " << seed;
        seen[view->dripSeconds] = true;
        seen[view->blinkSeconds] = true;
        // 12.05 s holds three periods of 4 s or four of 3 s with a little to spare, so either draw
        // gives at least three drops and thus two gaps to compare.
        host->advance(12.05f);
        std::vector<double> drops;
        for (const auto& call : host->audio().callsOf("playEffect")) {
            if (call.file == "GZ_Drop.mp3") {
                drops.push_back(call.time);
            }
        }
        ASSERT_GE(drops.size(), 3u) << "seed " << seed;
        for (size_t i = 1; i < drops.size(); ++i) {
            // The gap between neighbouring drops is measured, not the time since set-up, so the
            // moment of the first drop does not matter. The 0.02 s allows for a drop landing on
            // the next frame.
            EXPECT_NEAR(drops[i] - drops[i - 1], view->dripSeconds, 0.02) << "seed " << seed;
        }
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]);
}

TEST_F(ParkingTest, TheBarComesInOnceOnItsSideAndLeavesEmpty) {
    struct Case {
        int tool;
        eng::Vec2 from;
        eng::Vec2 in;
        eng::Vec2 out;
    };
    // The rows share one view, so each starts where the last one left the bar. Tool 3 leaves it at
    // -300 on the left, and tool 9 must then find it at 1250 on the right; tool 15 finds it at
    // 1300 and needs it back at 1250.
    for (const Case& c : {Case{3, {-300, 384}, {45, 384}, {-300, 384}}, Case{9, {1250, 384}, {990, 384}, {1300, 384}},
                          Case{15, {1250, 384}, {990, 384}, {1300, 384}}}) {
        view->currentTool = c.tool;
        view->Enter_Progress_Bar();
        // No time has passed since the call, so the bar must be placed at its starting point at
        // once and not travel there across the screen.
        EXPECT_EQ(view->barBack->getPosition(), c.from) << "tool " << c.tool;
        // The tag records whether the bar is in: 10 from the entry on, -1 again as soon as the
        // exit is called, before the bar has slid out.
        EXPECT_EQ(view->bar->getTag(), 10);
        host->advance(0.35f);
        EXPECT_EQ(view->barBack->getPosition(), c.in) << "tool " << c.tool;
        // A second entry while it is in neither jumps nor plays.
        host->audio().clearCalls();
        view->Enter_Progress_Bar();
        EXPECT_EQ(view->barBack->getPosition(), c.in);
        EXPECT_TRUE(host->audio().effectsPlayed().empty());
        // The bar holds within 0 to 100 and is empty after the exit.
        view->bar->setPercentage(130);
        EXPECT_FLOAT_EQ(view->bar->getPercentage(), 100);
        view->Exit_Progress_Bar();
        EXPECT_EQ(view->bar->getTag(), -1);
        // Position and percentage are read only after the slide, since emptying is promised for
        // the end of the exit and not for the call.
        host->advance(0.35f);
        EXPECT_EQ(view->barBack->getPosition(), c.out) << "tool " << c.tool;
        EXPECT_FLOAT_EQ(view->bar->getPercentage(), 0);
        view->bar->setPercentage(-5);
        EXPECT_FLOAT_EQ(view->bar->getPercentage(), 0);
    }
}

TEST_F(ParkingTest, EnablingOneToolOfAGroupGreysTheRestAndArmsIt) {
    view->Enable_Tool(14, 0);
    // The group is 2 to 6 and 13 to 18; the washing tools 7 to 12 are not part of it. The greying
    // is read before any frame runs, the arming of 14 only after one, so a caller should not count
    // on 14 being armed when the call returns.
    for (int t : {2, 3, 4, 5, 6, 13, 15, 16, 17, 18}) {
        EXPECT_EQ(view->toolThumb[static_cast<size_t>(t)]->getTag(), 100) << "tool " << t;
    }
    host->frames(1);
    EXPECT_EQ(view->toolThumb[14]->getTag(), -1);
    EXPECT_EQ(view->toolThumb[14]->getColor(), eng::Color3B::WHITE);
    // Tool 16's entry gives it its colours and tag back although it was greyed.
    view->Enter_Tool_1(16, 2);
    // Tag and colours are back when the call returns, although the thumbnail is only required at
    // its home 2.55 s later.
    EXPECT_EQ(view->toolThumb[16]->getTag(), -1);
    EXPECT_EQ(view->toolThumb[16]->getColor(), eng::Color3B::WHITE);
    host->advance(2.55f);
    EXPECT_EQ(view->toolThumb[16]->getPosition(), view->toolPos[16]);
    // The hand is already moving once the thumbnail has landed, without a hint being asked for
    // here.
    EXPECT_EQ(Hand_Parking_View->hand->getNumberOfRunningActions() > 0, true);
}

// Hints with no qualifying target, or types without one, only hide.
TEST_F(ParkingTest, HintsWithoutATargetOnlyHide) {
    for (int tool : {6, 13, 14}) {
        view->currentTool = tool;
        view->show_arrow_hint();
        EXPECT_FALSE(Hand_Parking_View->singleArrow->isVisible()) << "tool " << tool;
    }
    // Set-up leaves the litter at tag 200 and the third cable end at 1000, so neither offers a
    // target with tag -1.
    view->show_hand_hint(1);  // no litter armed yet
    EXPECT_EQ(Hand_Parking_View->hand->getNumberOfRunningActions(), 0u);
    view->show_hand_hint(100);  // no cable armed yet
    EXPECT_EQ(Hand_Parking_View->hand->getNumberOfRunningActions(), 0u);
    // This type does have a target. It shows that the zero counts above come from missing targets
    // and not from a hand that never moves.
    view->show_hand_hint(2);
    EXPECT_GT(Hand_Parking_View->hand->getNumberOfRunningActions(), 0u);
}

}  // namespace
