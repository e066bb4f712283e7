// The washroom's frame: the problem drawn on every entry, the common nodes,
// the pop-up from the key and the level button, the next button, the hint
// hand's modes and the per-step sparkle table. Run on a 2048x1536 frame under
// a 90-pixel banner, as the bots play.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Loading_AD.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

// Runs the washroom on a simulated host and reads the results from the view's fields, the game's
// globals and the recorded sounds. SetUp leaves a view whose problem is drawn but not started;
// tests that need it started run two frames first. Time passes only when a test runs frames, so a
// delay can be checked from both sides. Problem_Var, LEVELNO, open_check and whichCharacter are
// shared with the game, and the moment a test writes one matters as much as the value.
gametest::GameOptions bigFrameUnderBanner() {
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.bannerHeight = "90";
    return options;
}

// Only direct children are looked at, in the parent's own order. Tests count them before and after
// a call, then read the new ones from the old count onwards or from the end.
std::vector<eng::ParticleSystem*> particles(const eng::Node* parent) {
    std::vector<eng::ParticleSystem*> found;
    for (eng::Node* child : parent->getChildren()) {
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) {
            found.push_back(p);
        }
    }
    return found;
}

struct WashroomTest : ::testing::Test {
    // The test framework makes a new fixture object for each test, so each one also gets a new
    // host.
    gametest::GameHost host{bigFrameUnderBanner()};
    Door_View* view = nullptr;

    void SetUp() override {
        host.launch();
        // Set before the layer is built, and the base for the next button's test, where one step
        // up gives 5.
        LEVELNO = 4;
        view = host.showLayer<Door_View>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the view
        // without checking it.
        ASSERT_NE(view, nullptr);
    }
    // Pop-ups are found by type among the view's children, so the count shows a second one even if
    // the game's own flag says that just one is open.
    std::vector<Exit_PopUp_Ad_View*> popUps() const {
        std::vector<Exit_PopUp_Ad_View*> found;
        for (eng::Node* child : view->getChildren()) {
            if (auto* p = dynamic_cast<Exit_PopUp_Ad_View*>(child)) {
                found.push_back(p);
            }
        }
        return found;
    }
    int drawn() const { return Problem_Var; }
    // The ad break is the running scene itself, past its fade.
    bool adBreakRuns() {
        const eng::Scene* running = host.director().getRunningScene();
        // The count is tested first, so a scene without children gives false before child 0 is
        // read.
        return running->getChildrenCount() == 1 && dynamic_cast<Loading_AD*>(running->getChildren()[0]) != nullptr;
    }
    eng::Vec2 screenOf(const eng::Node* node) const { return host.centreOnScreen(node); }
};

TEST_F(WashroomTest, EveryEntryDrawsAFreshProblemAndStartsOnlyThatOne) {
    std::set<int> seen;
    for (int entry = 0; entry < 12; ++entry) {
        // 99 lies outside the range of problems, so an entry that did not draw would fail the next
        // two checks instead of passing with the old number.
        Problem_Var = 99;
        view = host.showLayer<Door_View>();
        ASSERT_GE(drawn(), 1);
        ASSERT_LE(drawn(), 4);
        seen.insert(drawn());
        // Within the first 0.01 s nothing has started.
        EXPECT_EQ(view->problemStep[1] + view->problemStep[2] + view->problemStep[3] + view->problemStep[4], 0);
        host.frames(2);
        for (int p = 1; p <= 4; ++p) {
            // With problem 2 drawn the counters read 1000, 5, 1000, 1000. The value 1000 keeps the
            // other problems out of play.
            EXPECT_EQ(view->problemStep[static_cast<size_t>(p)], p == drawn() ? 5 : 1000) << "problem " << p;
        }
        // The null in front lets the problem number serve as the index.
        const eng::Sprite* rooms[] = {nullptr, view->toiletRoom, view->leakRoom, view->fireRoomBg, view->hiddenRoom};
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(rooms[p]->isVisible(), p == drawn()) << "room " << p;
        }
    }
    // The range was checked on each entry, so four different numbers mean that all of 1 to 4 came
    // up within the twelve.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(WashroomTest, SetUpPlacesTheCommonNodes) {
    EXPECT_EQ(view->levelButton->getPosition(), eng::Vec2(58, 700.200439f));
    EXPECT_EQ(view->moreGamesButton->getPosition(), eng::Vec2(168, 700.200439f));
    EXPECT_EQ(view->nextButton->getPosition(), eng::Vec2(-202, 700.200439f));
    // The button is visible from the start and kept out of sight by its place alone; sliding it by
    // 500 brings it from -202 to 298.
    EXPECT_TRUE(view->nextButton->isVisible());
    EXPECT_FALSE(view->hintHand->isVisible());
    for (eng::Layer* layer : {view->pipeCloseUp, view->toiletCloseUp, view->pipeRepairCloseUp, view->tapCloseUp,
                              view->electricBoxCloseUp}) {
        // Closed means scaled to 0 and not hidden, so opening a close-up is a matter of scale
        // only.
        EXPECT_TRUE(layer->isVisible());
        EXPECT_FLOAT_EQ(layer->getScale(), 0);
    }
    for (eng::ProgressTimer* bar : {view->smellBar, view->floorDustBar, view->spongeBar, view->foamBar, view->brushBar,
                                    view->smokeBar, view->co2Bar, view->stainBar, view->paperBar, view->broomBar}) {
        EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    }
    // Markers: hidden, in their places, already moving.
    ASSERT_EQ(view->liquidSpotMarkers.size(), 3u);
    EXPECT_NEAR(view->liquidSpotMarkers[2]->getPosition().x, 333.521057f, 0.01);
    EXPECT_NEAR(view->liquidSpotMarkers[2]->getPosition().y, 117.600204f, 0.01);
    ASSERT_EQ(view->pipeDirtMarkers.size(), 6u);
    for (const eng::Sprite* marker :
         {view->tapDropRing, view->pipeRepairRing, view->screwMarkers[4], view->towelMarkers[1], view->valveMarker}) {
        EXPECT_FALSE(marker->isVisible());
        // The marker's action already runs while it is hidden, so showing it later needs no more
        // than a change of visibility.
        EXPECT_EQ(marker->getNumberOfRunningActions(), 1);
    }
    EXPECT_FLOAT_EQ(view->plugMarkers[1]->getRotation(), 180);
    EXPECT_FLOAT_EQ(view->foamMarkers[1]->getRotation(), -135);
    EXPECT_FLOAT_EQ(view->towelMarkers[2]->getScale(), 0.7f);
    // The top buttons stand apart and the next button waits off-screen.
    EXPECT_FALSE(view->levelButton->getBoundingBox().intersectsRect(view->moreGamesButton->getBoundingBox()));
    EXPECT_LT(view->nextButton->getBoundingBox().getMaxX(), 0);
}

TEST_F(WashroomTest, AnyKeyOpensOnePopUpAboveEverythingAndNoneWhileItShows) {
    host.keyPress(eng::KeyCode::Back);
    host.keyRelease(eng::KeyCode::Back);
    host.frames(1);
    ASSERT_EQ(popUps().size(), 1u);
    EXPECT_FLOAT_EQ(popUps()[0]->getGlobalZOrder(), 1000);
    // The local order stays 0, so it is the global order that lifts the pop-up over the rest.
    EXPECT_EQ(popUps()[0]->getLocalZOrder(), 0);
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(host.director().isPaused());

    // A different key is used for the second try, to show that the block does not depend on which
    // key opened the pop-up.
    host.keyRelease(eng::KeyCode::Menu);
    host.frames(1);
    EXPECT_EQ(popUps().size(), 1u);
    // A tap on the level button lands on the pop-up's background: nothing happens.
    host.audio().clearCalls();
    host.tap(screenOf(view->levelButton));
    host.frames(1);
    EXPECT_EQ(popUps().size(), 1u);
    EXPECT_TRUE(host.audio().effectsPlayed().empty());
}

TEST_F(WashroomTest, TheLevelButtonOpensThePopUpAndClicksTheMoreGamesButtonOnlyClicks) {
    host.frames(2);
    host.audio().clearCalls();
    host.tap(screenOf(view->moreGamesButton));
    host.frames(1);
    EXPECT_EQ(host.audio().effectsPlayed(), std::vector<std::string>{"button_touch123.mp3"});
    EXPECT_TRUE(popUps().empty());

    host.tap(screenOf(view->levelButton));
    host.frames(1);
    ASSERT_EQ(popUps().size(), 1u);
    EXPECT_FLOAT_EQ(popUps()[0]->getGlobalZOrder(), 1000);
    // The list still holds the earlier click of the other button, so only its last entry belongs
    // to this tap.
    EXPECT_EQ(host.audio().effectsPlayed().back(), "button_touch123.mp3");
}

TEST_F(WashroomTest, TheNextButtonRaisesTheLevelOnceAndFadesToTheAdBreak) {
    // Every problem ends by bringing the next button in with the end burst; here the end is called directly.
    host.frames(2);
    // -202 plus 500 gives the 298 waited for below.
    Door_View::slideBy(view->nextButton, 0, 500, false);
    view->scheduleOnce(&Door_View::View_End_Method, 1);
    ASSERT_TRUE(host.runUntil([this] { return view->nextButton->getPosition().x == 298; }, 3));
    host.advance(0.2f);
    EXPECT_TRUE(host.audio().effectsPlayed().size() >= 3);
    EXPECT_EQ(particles(view).back()->getPlistName(), "View_End.plist");

    host.tap(screenOf(view->nextButton));
    // The second tap comes before any frame has been asked for. The level must still go up by just
    // one, from 4 to 5, which is also why the button has to be hidden at the first tap.
    host.tap(screenOf(view->nextButton));
    EXPECT_EQ(LEVELNO, 5);
    EXPECT_FALSE(view->nextButton->isVisible());
    host.advance(0.7f);
    EXPECT_EQ(LEVELNO, 5);
    // This and the next check bracket the fade: the ad break is not there 0.7 s after the taps but
    // has to be within the following 0.3 s.
    EXPECT_FALSE(adBreakRuns());
    ASSERT_TRUE(host.runUntil([this] { return adBreakRuns(); }, 0.3f));
}

TEST_F(WashroomTest, TheHintHandSlidesJumpsStopsAndIgnoresOtherModes) {
    host.frames(2);
    view->hintPointA = {100, 100};
    view->hintPointB = {500, 100};
    view->hintPointC = {300, 400};
    view->GenRightPointer_Method(1);
    EXPECT_TRUE(view->hintHand->isVisible());
    EXPECT_EQ(view->hintHand->getPosition(), eng::Vec2(100, 100));
    EXPECT_FLOAT_EQ(view->hintHand->getRotation(), 45);
    host.advance(1);
    // The slide from x 100 to 500 is halfway after one second. The tolerance of 8 leaves room for
    // the size of a frame's step.
    EXPECT_NEAR(view->hintHand->getPosition().x, 300, 8);

    // Mode 100 both hides the hand and ends its actions; a hidden hand with actions left would
    // still be moving when shown again.
    view->GenRightPointer_Method(100);
    EXPECT_FALSE(view->hintHand->isVisible());
    EXPECT_EQ(view->hintHand->getNumberOfRunningActions(), 0);

    view->GenRightPointer_Method(2);
    EXPECT_EQ(view->hintHand->getPosition(), eng::Vec2(300, 400));
    EXPECT_FLOAT_EQ(view->hintHand->getRotation(), -180);
    view->GenRightPointer_Method(100);
    // The hand is stopped first, so that whatever shows after mode 7 could only come from mode 7
    // itself.
    view->GenRightPointer_Method(7);
    EXPECT_FALSE(view->hintHand->isVisible());
    EXPECT_EQ(view->hintHand->getNumberOfRunningActions(), 0);
}

TEST_F(WashroomTest, EtcMethodShowsTheRowOfTheCountersAndNothingForOtherValues) {
    // The drawn problem's opening sounds pass first, so only the sparkles' sounds are counted.
    host.advance(1.5f);
    // Each case sets the three counters together, with 1000 for the problems not in play. The last
    // two cases use values without a sparkle, 22 for problem 3 and 9 for problem 1.
    const struct {
        int p1, p2, p3;
        const char* plist;  // null: nothing shows
        eng::Vec2 point;
        float scale;
    } cases[] = {
        {8, 1000, 1000, "View_End.plist", {512, 384}, 1},
        {61, 1000, 1000, "Gen_Par.plist", {381.295715f, 663.600403f}, 0.25f},
        {1000, 21, 1000, "Gen_Par.plist", {267.718231f, 370.800293f}, 0.5f},
        {1000, 1000, 37, "Gen_Par.plist", {549.859131f, 284.400299f}, 1},
        {1000, 1000, 22, nullptr, {}, 0},
        {9, 1000, 1000, nullptr, {}, 0},
    };
    for (const auto& c : cases) {
        // All five entries are replaced, so nothing of the drawn problem's start is left to pick a
        // row. Problem 4 is held at 6 in each case.
        view->problemStep = {0, c.p1, c.p2, c.p3, 6};
        host.audio().clearCalls();
        const size_t before = particles(view).size();
        view->Etc_Method(0);
        const auto after = particles(view);
        if (c.plist == nullptr) {
            EXPECT_EQ(after.size(), before) << c.p1 << " " << c.p2 << " " << c.p3;
            // The wait is longer than the 0.25 s after which a praise voice would follow, so a
            // late sound would be caught as well.
            host.advance(0.3f);
            EXPECT_TRUE(host.audio().effectsPlayed().empty());
            continue;
        }
        ASSERT_EQ(after.size(), before + 1);
        const eng::ParticleSystem* shown = after.back();
        EXPECT_EQ(shown->getPlistName(), c.plist);
        EXPECT_EQ(shown->getPosition(), c.point);
        EXPECT_FLOAT_EQ(shown->getScale(), c.scale);
        EXPECT_EQ(shown->getLocalZOrder(), 10);
        // The view keeps a pointer to the newest burst, which must be the very node just added.
        EXPECT_EQ(view->burstParticle, shown);
        EXPECT_EQ(host.audio().effectsPlayed(), std::vector<std::string>{"particles_sound.mp3"});
        host.advance(0.25f);
        EXPECT_EQ(host.audio().effectsPlayed().size(), 2u) << "one praise voice 0.25 s later";
    }
}

TEST_F(WashroomTest, FixedSparklesEachAddANodeAndSomeScaleTheAxesApart) {
    host.frames(2);
    const size_t before = particles(view).size();
    view->Plug_Particle1(0);
    // The same call is made twice on purpose: the second has to add another node and not reuse the
    // first, which makes three new ones with the call after it.
    view->Plug_Particle1(0);
    view->Switch_Particle2(0);
    const auto after = particles(view);
    ASSERT_EQ(after.size(), before + 3);
    EXPECT_EQ(after[before]->getPosition(), eng::Vec2(424.563354f, 284.400299f));
    EXPECT_EQ(after[before]->getLocalZOrder(), 15);
    // Entry before + 2 is the third new node, the one from Switch_Particle2, and its two axes are
    // scaled differently.
    EXPECT_FLOAT_EQ(after[before + 2]->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(after[before + 2]->getScaleY(), 0.4f);
    // Markers play nothing.
    host.advance(0.3f);
    // The earlier sparkles' sounds have had 0.3 s to play out, so what is recorded from here on
    // belongs to the marker alone.
    host.audio().clearCalls();
    view->Trash_Particle3(0);
    host.advance(0.3f);
    EXPECT_EQ(particles(view).back()->getPlistName(), "indication_particle.plist");
    EXPECT_TRUE(host.audio().effectsPlayed().empty());
}

TEST_F(WashroomTest, TheHiddenObjectRoomShowsOnlyTheChosenGuest) {
    while (drawn() != 4) {
        view = host.showLayer<Door_View>();
    }
    // Set after the layer is shown but before the frames in which the problem starts, so the
    // choice is in place when the guest is shown.
    whichCharacter = 3;
    host.frames(2);
    // Guests are counted from 1, so five of them need six entries and entry 0 is not looked at.
    ASSERT_EQ(view->guestSkeletons.size(), 6u);
    for (int k = 1; k <= 5; ++k) {
        const eng::Skeleton* guest = view->guestSkeletons[static_cast<size_t>(k)];
        EXPECT_EQ(guest->isVisible(), k == 3) << k;
        EXPECT_FLOAT_EQ(guest->getScaleX(), 0.55f);
        // The hidden guests are checked too: they keep the normal animation, and only the chosen
        // one changes to the happy one.
        EXPECT_EQ(guest->getCurrentAnimationName(0), k == 3 ? "happy" : "normal");
    }
}

}  // namespace
