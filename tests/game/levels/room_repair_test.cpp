// Room repair's rules the playthrough does not reach: the state after set-up,
// the delayed back key, the icon-ad frame, the bottle let go without a drag,
// the wiper let go early, and the tools' loop sounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/media/AudioRecorder.h"
#include "engine/media/SkeletonData.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/coin_panal.h"
#include "level_fixture.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using Effect = eng::AudioRecorder::EffectState;

struct RoomRepairTest : leveltest::LevelTest<RoomCleaningFixing> {
    eng::Vec2 centre(const eng::Node* node) const { return host->centreOnScreen(node); }
    eng::Vec2 handAt() const { return Hand_RoomCleaningFixing_View->hand->getPosition(); }
    // Puts the finger on `node` and holds it there for a frame.
    void pressOn(const eng::Node* node) {
        host->press(centre(node));
        host->frames(1);
    }
    // Stands the fallen bottle on its shadow and waits for the wiper.
    void finishTheBottle() {
        pressOn(view->fallenBottle);
        host->move(view->bottleShadow->getPosition());
        host->release(view->bottleShadow->getPosition());
        ASSERT_TRUE(host->runUntil([this] { return view->step == 2 && view->busy == 0; }, 3));
    }
};

TEST_F(RoomRepairTest, SetUpBuildsEveryNodeAndWaitsForTheBottle) {
    EXPECT_EQ(view->step, 0);
    EXPECT_EQ(view->busy, 0);
    // The close-ups are visible nodes at scale 0, not hidden ones.
    for (eng::Layer* layer :
         {view->wallLayer, view->fruitPopup, view->sofaPopup, view->windowPopup, view->lampPopup, view->pillowPopup}) {
        EXPECT_TRUE(layer->isVisible());
        EXPECT_FLOAT_EQ(layer->getScale(), 0);
    }
    EXPECT_EQ(view->wallLayer->getPosition(), eng::Vec2(-100, -300));
    // The particles inside the sponge and the spray are drawn behind their tool.
    EXPECT_EQ(view->bubbleParticle->getParent(), view->sponge);
    EXPECT_EQ(view->bubbleParticle->getLocalZOrder(), -1);
    EXPECT_EQ(view->sprayParticle->getParent(), view->spray);
    EXPECT_EQ(view->sprayParticle->getLocalZOrder(), -1);
    EXPECT_FALSE(view->sprayParticle->isVisible());
    EXPECT_EQ(view->barBack->getPosition(), eng::Vec2(-300, 468));
    EXPECT_FLOAT_EQ(view->bar->getPercentage(), 0);
    EXPECT_EQ(view->barBack->getOpacity(), 255);
    EXPECT_EQ(view->wiper->getPosition(), eng::Vec2(1945, 272));
    EXPECT_EQ(view->footprints.size(), 10u);
    EXPECT_FLOAT_EQ(view->footprints[5]->getRotation(), -10);
    EXPECT_EQ(view->pillowStitches.size(), 40u);
    EXPECT_FLOAT_EQ(view->pillowStitches[20]->getRotation(), -15);
    EXPECT_EQ(view->dirtSpots[6]->getPictureName(), "RCFDirt_6.png");
    EXPECT_TRUE(view->honeyBees[3]->isFlippedX());
    EXPECT_GT(view->honeyBees[1]->getNumberOfRunningActions(), 0u);
    // The guest is mirrored, with its six hidden parts at alpha 0.
    EXPECT_FLOAT_EQ(view->Character->getScaleX(), -1);
    EXPECT_FLOAT_EQ(view->Character->findSlot("Tap_Use")->color.a, 0);
    EXPECT_FLOAT_EQ(view->Character->findSlot("body")->color.a, 1);
    EXPECT_TRUE(host->logContains("Character->findSlot(Face_injari)->color.a=0;"));
    EXPECT_EQ(coin_RoomCleaningFixing_View->levelButton->getPosition(), eng::Vec2(55, 709));
    EXPECT_EQ(coin_RoomCleaningFixing_View->moreGamesButton->getPosition(), eng::Vec2(165, 709));
    // Hint 1: drag the bottle from the floor to its shadow.
    EXPECT_EQ(handAt(), eng::Vec2(951, 60));
}

TEST_F(RoomRepairTest, TheGuestIsTheChosenCharacter) {
    for (int character : {3, 5}) {
        whichCharacter = character;
        view = host->showLayer<RoomCleaningFixing>();
        EXPECT_EQ(view->characterNames[character], "Character_" + std::to_string(character));
        EXPECT_TRUE(view->Character->isLoaded());
        EXPECT_EQ(view->Character->getSharedData()->getName(), "Character_" + std::to_string(character) + ".json");
        EXPECT_FLOAT_EQ(view->Character->getSharedData()->getScale(), 0.6f);
        EXPECT_EQ(view->Character->getCurrentAnimationName(0), "normal");
        EXPECT_FLOAT_EQ(view->Character->getTimeScale(), 0.5f);
        EXPECT_TRUE(view->characterNames[0].empty());
        EXPECT_TRUE(view->characterNames[6].empty());
    }
}

TEST_F(RoomRepairTest, TheBackKeyWaitsOneAndAHalfSecondsAndOnlyTheBackKeyCounts) {
    leveltest::expectTheBackKeyWaitsOneAndAHalfSeconds(*host, *view);
    // With the pop-up open, a second back key added no second pop-up.
    size_t popUps = 0;
    for (eng::Node* child : view->getChildren()) {
        popUps += dynamic_cast<Exit_PopUp_Ad_View*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(popUps, 1u);
}

TEST_F(RoomRepairTest, APopUpOpenedBeforeTheKeysComeHoldsTheirDelay) {
    leveltest::expectAPopUpHoldsTheKeyDelay(*host, coin_RoomCleaningFixing_View->levelButton);
}

TEST_F(RoomRepairTest, TheIconAdFrameMovesInOnlyOverALoadedAdAndATallEnoughBanner) {
    struct Case {
        const char* loaded;
        const char* banner;
        bool shown;
    };
    for (const Case& c : {Case{"YES", "50", true}, Case{"NO", "50", false}, Case{"YES", "20", false}}) {
        options = {};
        options.iconLoaded = c.loaded;
        options.bannerHeight = c.banner;
        start();
        EXPECT_EQ(view->iconFrame->getPosition(), c.shown ? eng::Vec2(950, 650) : eng::Vec2(2950, 650))
            << c.loaded << " " << c.banner;
        EXPECT_EQ(view->iconFrame->getLocalZOrder(), 100);
        EXPECT_EQ(view->iconFrame->getNumberOfRunningActions() > 0, c.shown);
        int shows = 0;
        for (const auto& call : host->sdk().calls()) {
            if (call.method == "showIconAd" && call.arguments.size() == 4 && call.arguments[2] == 100) {
                ++shows;
                // x 950, y 660 lowered by the banner's share of the height, a 100 x 100 box.
                EXPECT_EQ(call.arguments, (std::vector<int>{900, 100, 100, 100}));
            }
        }
        EXPECT_EQ(shows, c.shown ? 1 : 0);
        EXPECT_FLOAT_EQ(StoreiconadX, 950);
        EXPECT_FLOAT_EQ(StoreiconadY, 660);
    }
}

TEST_F(RoomRepairTest, TheBottleTouchedAndLetGoWithoutADragGoesBack) {
    host->tap({400, 400});
    EXPECT_EQ(view->step, 0);
    pressOn(view->fallenBottle);
    ASSERT_EQ(view->step, 1);
    EXPECT_TRUE(view->bottleShadow->isVisible());
    host->audio().clearCalls();
    host->release(centre(view->bottle));
    EXPECT_EQ(view->step, 0);
    EXPECT_FALSE(view->bottleShadow->isVisible());
    EXPECT_EQ(host->audio().effectsPlayed(), std::vector<std::string>{"return_tool.mp3"});
    EXPECT_EQ(handAt(), eng::Vec2(951, 60));
    host->advance(0.45f);
    EXPECT_FALSE(view->fallenBottle->isVisible());
    // Taps are ignored for 0.6 s.
    host->tap(centre(view->fallenBottle));
    EXPECT_EQ(view->step, 0);
    host->advance(0.1f);
    EXPECT_TRUE(view->fallenBottle->isVisible());
    EXPECT_FALSE(view->bottle->isVisible());
    EXPECT_EQ(view->bottle->getPosition(), eng::Vec2(947, 76));
    EXPECT_EQ(view->busy, 1);
    host->advance(0.1f);
    EXPECT_EQ(view->busy, 0);
    // Picking it up again shows the shadow once more.
    pressOn(view->fallenBottle);
    EXPECT_EQ(view->step, 1);
    EXPECT_TRUE(view->bottleShadow->isVisible());
}

TEST_F(RoomRepairTest, TheWiperLetGoEarlyStopsItsLoopAndKeepsTheBar) {
    finishTheBottle();
    ASSERT_FALSE(HasFatalFailure());
    pressOn(view->wiper);
    ASSERT_EQ(view->step, 3);
    const unsigned loop = view->loopSoundId;
    EXPECT_EQ(host->audio().effectFile(loop), "salting.mp3");
    const eng::Vec2 over = view->water->getPosition() + eng::Vec2(0, 130);
    for (int i = 0; i < 100; ++i) {
        host->move(over + eng::Vec2(static_cast<float>(i % 2), 0));
        host->frames(1);
    }
    EXPECT_EQ(host->audio().effectState(loop), Effect::Playing);
    host->release(over);
    EXPECT_EQ(host->audio().effectState(loop), Effect::Stopped);
    EXPECT_EQ(view->step, 2);
    EXPECT_EQ(handAt(), eng::Vec2(939, 271));
    host->advance(0.7f);
    EXPECT_EQ(view->wiper->getPosition(), eng::Vec2(945, 272));
    EXPECT_TRUE(view->wiper->isVisible());
    EXPECT_EQ(view->water->getOpacity(), 155);
    // The bar stays on screen with its percentage, and a new pick-up goes on from it.
    EXPECT_FLOAT_EQ(view->barBack->getPositionX(), 27);
    EXPECT_NEAR(view->bar->getPercentage(), 40.81, 1e-3);
    pressOn(view->wiper);
    EXPECT_EQ(view->step, 3);
    EXPECT_NEAR(view->bar->getPercentage(), 40.81, 1e-3);
}

// Each rubbing or cutting tool starts its loop when it is picked up: paused,
// but for the vacuum, which plays at once. A move that does the tool's work
// resumes it.
TEST_F(RoomRepairTest, LoopSoundsStartPausedAndAMoveThatWorksResumesThem) {
    struct Case {
        int waiting;
        const char* sound;
        std::function<eng::Sprite*(RoomCleaningFixing&)> handle;  // what the finger presses
        std::function<eng::Vec2(RoomCleaningFixing&)> work;       // where a working move goes
        bool pausedAtFirst;
    };
    const Case cases[] = {
        {2, "salting.mp3",
         [](RoomCleaningFixing& v) {
             v.wiper->setPosition({945, 272});
             return v.wiper;
         },
         [](RoomCleaningFixing& v) { return v.water->getPosition() + eng::Vec2(0, 130); }, true},
        {9, "sponge.mp3",
         [](RoomCleaningFixing& v) {
             v.sponge->setPosition({119, 222});
             return v.sponge;
         },
         [](RoomCleaningFixing& v) { return v.dirtSpots[3]->getPosition(); }, true},
        {11, "Vimor_spray.mp3",
         [](RoomCleaningFixing& v) {
             v.spray->setPosition({109, 142});
             return v.spray;
         },
         [](RoomCleaningFixing& v) { return v.footprints[6]->getPosition(); }, true},
        {13, "towel.mp3",
         [](RoomCleaningFixing& v) {
             v.napkin->setPosition({109, 142});
             return v.napkin;
         },
         [](RoomCleaningFixing& v) { return v.footprints[6]->getPosition(); }, true},
        {33, "dryer_new.mp3",
         [](RoomCleaningFixing& v) {
             v.vacuumThumb->setPosition({813, 130});
             v.vacuum->setPosition({813, 130});
             return v.vacuumThumb;
         },
         [](RoomCleaningFixing& v) { return v.dust[1]->getPosition() + eng::Vec2(90, 50); }, false},
        {57, "A_Scissor_Loop.mp3",
         [](RoomCleaningFixing& v) {
             v.scissorsThumb->setPosition({828, 122});
             v.scissors->setPosition({830, 132});
             return v.scissorsThumb;
         },
         [](RoomCleaningFixing&) { return eng::Vec2(259, 292); }, true},
    };
    for (const Case& c : cases) {
        start();
        view->step = c.waiting;
        pressOn(c.handle(*view));
        ASSERT_EQ(view->step, c.waiting + 1) << c.sound;
        const unsigned loop = view->loopSoundId;
        EXPECT_EQ(host->audio().effectFile(loop), c.sound);
        EXPECT_EQ(host->audio().effectState(loop), c.pausedAtFirst ? Effect::Paused : Effect::Playing) << c.sound;
        // A move that does no work leaves the loop as it is.
        host->move({1000, 760});
        EXPECT_EQ(host->audio().effectState(loop), c.pausedAtFirst ? Effect::Paused : Effect::Playing) << c.sound;
        host->move(c.work(*view));
        EXPECT_EQ(host->audio().effectState(loop), Effect::Playing) << c.sound;
    }
}

}  // namespace
