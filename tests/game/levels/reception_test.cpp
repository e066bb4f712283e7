// The reception desk: what each visit of a run offers, the outfit and the
// decorations put back from the globals, the key handler, the icon ad, and the
// decoration's locks (thumbnails in flight, the second after a choice, the
// tenth of a second after done).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/Reception_View.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/main_screen.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

// One row per kind of visit: the counter as the scene finds it, then what must be on offer. Set-up
// adds one to the counter, so the row with 2 describes the third visit.
struct VisitCase {
    int counter;  // errormanagefin on entry
    bool keyBoard;
    bool lift;
    bool decorates;
};

TEST(Reception, EachVisitOfARunOffersItsOwnThing) {
    const VisitCase cases[] = {{0, true, false, false},
                               {1, false, true, false},
                               {2, false, false, true},
                               {3, false, false, false},
                               {7, false, false, false}};
    // Every case gets its own host, because a new host resets the globals and an armed flag or
    // counter from one visit must not reach the next.
    for (const VisitCase& c : cases) {
        SCOPED_TRACE(c.counter);
        gametest::GameHost host;
        host.launch();
        // Has to sit between the launch and showLayer: the host's reset would overwrite an earlier
        // value, and set-up has already read the counter by the time the layer is returned.
        errormanagefin = c.counter;
        Reception_View* v = host.showLayer<Reception_View>();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(errormanagefin, c.counter + 1);
        host.advance(1.5f);
        EXPECT_EQ(v->keyBoardArmed, c.keyBoard);
        EXPECT_EQ(v->liftArmed, c.lift);
        EXPECT_EQ(v->liftButton->isVisible(), c.lift);
        EXPECT_EQ(Hand_Reception_View_View->singleArrow->isVisible(), c.keyBoard || c.lift);
        // Tag -1 marks an object that can be opened and 10 one that is shut. The same tags change
        // while decorating: opening the pot puts the table at 10.
        for (eng::Sprite* area : {v->potSpot, v->tableSpot, v->clockSprite}) {
            EXPECT_EQ(area->getTag(), c.decorates ? -1 : 10);
        }
        const eng::Vec2 next = coin_Reception_View_View->nextButton->getPosition();
        // Compares two booleans, so on visits without decoration the next button may stand
        // anywhere except its place in the row.
        EXPECT_EQ(next == eng::Vec2(255, 704), c.decorates);
        EXPECT_EQ(coin_Reception_View_View->levelButton->getPosition(), eng::Vec2(155, 704));
        EXPECT_EQ(coin_Reception_View_View->moreGamesButton->getPosition(), eng::Vec2(55, 704));

        // The key board and the lift button open their scenes only on their own visit.
        host.tap(host.centreOnScreen(v->keyBoard));
        host.frames(1);
        EXPECT_EQ(host.shownLayer<KeymatchingView>() != nullptr, c.keyBoard);
        // On the key board's visit the tap has already switched scenes, so v must not be used
        // again. On the others the reception is still showing and the lift button can be tried.
        if (!c.keyBoard) {
            host.tap(host.centreOnScreen(v->liftButton));
            host.frames(1);
            EXPECT_EQ(host.shownLayer<LiftcleaningView>() != nullptr, c.lift);
        }
    }
}

// Three entries share one host, so the counter is never reset. The first finds 0, the second finds
// 1 and arms the lift, the third finds 2 and opens the pot, which leaves 3. Both ways in must
// therefore count alike.
TEST(Reception, TheVisitCounterRunsOnOverRoomRepairAndTheLevelSelect) {
    gametest::GameHost host;
    host.launch();
    host.show(&Reception_View::createScene);  // room repair's hand-over
    host.show([] { return createLevelScene(8); });
    EXPECT_TRUE(host.shownLayer<Reception_View>()->liftArmed);
    host.show([] { return createLevelScene(8); });
    EXPECT_EQ(host.shownLayer<Reception_View>()->potSpot->getTag(), -1);
    EXPECT_EQ(errormanagefin, 3);
}

TEST(Reception, TheReceptionistWearsTheDressUpsChoices) {
    gametest::GameHost host;
    host.launch();
    // Nothing chosen: slot 1 of each family keeps its set-up alpha.
    Reception_View* v = host.showLayer<Reception_View>();
    eng::Skeleton* r = v->receptionist;
    // The family names are lookup keys and have to match the skeleton's slot names letter for
    // letter. Exactly one of the ten slots in a family may be opaque, or two outfits would be
    // drawn over each other.
    for (const std::string family : {"dress_", "shoue_", "earering_", "hair_"}) {
        EXPECT_EQ(r->findSlot(family + "1")->color.a, 1) << family;
        for (int n = 2; n <= 10; ++n) {
            EXPECT_EQ(r->findSlot(family + std::to_string(n))->color.a, 0) << family << n;
        }
    }
    EXPECT_EQ(v->potSprite->getPictureName(), "potuse_000_1.png");
    EXPECT_EQ(v->tableSprite->getPictureName(), "tableuse_000_1.png");
    EXPECT_EQ(v->clockSprite->getPictureName(), "clock_000_1.png");

    which_dress = 4;
    which_hair = 10;
    which_tabel = 2;
    // The choices are read while the layer is set up, so a new layer is needed to see them. Both v
    // and r are taken again because the old ones belong to the replaced scene.
    v = host.showLayer<Reception_View>();
    r = v->receptionist;
    EXPECT_EQ(r->findSlot("dress_4")->color.a, 1);
    EXPECT_EQ(r->findSlot("dress_1")->color.a, 0);
    EXPECT_EQ(r->findSlot("hair_10")->color.a, 1);
    EXPECT_EQ(r->findSlot("hair_1")->color.a, 0);
    EXPECT_EQ(r->findSlot("shoue_1")->color.a, 1);
    EXPECT_EQ(r->findSlot("earering_1")->color.a, 1);
    // The picture name carries the object and then the choice: the table is object 2 and choice 2
    // was made, giving 2_2. An object with no choice keeps its starting picture, as the pot does
    // below.
    EXPECT_EQ(v->tableSprite->getPictureName(), "LR_Change_Use_2_2.png");
    EXPECT_EQ(v->potSprite->getPictureName(), "potuse_000_1.png");
}

TEST(Reception, AnyKeyGoesToTheTitleUnlessThePopUpIsOpen) {
    for (const eng::KeyCode code : {eng::KeyCode::Back, eng::KeyCode::Enter}) {
        // These stand for the key board's visit, the decorating visit and one that offers nothing,
        // since the key must work the same whichever parts are armed.
        for (const int visit : {0, 2, 5}) {
            gametest::GameHost host;
            host.launch();
            errormanagefin = visit;
            host.show(&Reception_View::createScene);
            host.keyRelease(code);
            host.frames(2);
            EXPECT_NE(host.shownLayer<main_screen>(), nullptr) << "visit " << visit;
        }
    }
    gametest::GameHost host;
    host.launch();
    host.show(&Reception_View::createScene);
    // The level button opens the pop-up; a key then changes nothing.
    host.tap(host.centreOnScreen(coin_Reception_View_View->levelButton));
    host.frames(30);
    // Without an open pop-up the key would lead to the title, and the last check would then fail
    // for a reason unrelated to the pop-up.
    ASSERT_EQ(open_check, 1);
    host.keyRelease(eng::KeyCode::Back);
    host.frames(2);
    EXPECT_NE(host.shownLayer<Reception_View>(), nullptr);
}

TEST(Reception, TheIconAdShowsOnlyWhenLoadedUnderATallEnoughBanner) {
    struct Case {
        const char* loaded;
        const char* banner;
        bool shows;
    };
    for (const Case& c : {Case{"YES", "90", true}, Case{"YES", "20", false}, Case{"NO", "90", false}}) {
        gametest::GameOptions options;
        options.iconLoaded = c.loaded;
        options.bannerHeight = c.banner;
        gametest::GameHost host(options);
        host.launch();
        Reception_View* v = host.showLayer<Reception_View>();
        // A hidden frame is parked 2000 to the right of its place, 80 becoming 2080. The two
        // globals below keep the unshifted spot in all three cases, with y 10 above the frame's.
        EXPECT_EQ(v->iconFrame->getPosition(), c.shows ? eng::Vec2(80, 90) : eng::Vec2(2080, 90)) << c.banner;
        EXPECT_FLOAT_EQ(StoreiconadX, 80);
        EXPECT_FLOAT_EQ(StoreiconadY, 100);
    }
}

// The third visit, with the pot open.
class Decoration : public ::testing::Test {
protected:
    void SetUp() override {
        host.launch();
        errormanagefin = 2;
        v = host.showLayer<Reception_View>();
        ASSERT_NE(v, nullptr);
    }
    void tap(const eng::Node* node) {
        host.tap(host.centreOnScreen(node));
        host.frames(1);
    }
    // Thumbnails are numbered from 1 to 5, the same numbers that end up in which_pot and
    // which_clock.
    eng::Sprite* thumb(int i) const { return v->changeThumb[static_cast<size_t>(i)]; }

    gametest::GameHost host;
    Reception_View* v = nullptr;
};

TEST_F(Decoration, LandedThumbnailsStandApart) {
    for (eng::Sprite* area : {v->potSpot, v->tableSpot, v->clockSprite}) {
        // Outlasts the one-second lock left by the choice at the end of the previous round.
        // Without it the second and third objects would refuse to open and no thumbnails would
        // come.
        host.advance(1.1f);
        tap(area);
        host.advance(0.6f);
        for (int i = 1; i <= 5; ++i) {
            for (int j = i + 1; j <= 5; ++j) {
                EXPECT_FALSE(thumb(i)->getBoundingBox().intersectsRect(thumb(j)->getBoundingBox()))
                    << v->currentObject << ": " << i << " and " << j;
            }
        }
        tap(thumb(1));
        tap(v->doneButton);
    }
}

TEST_F(Decoration, ThumbnailsInFlightAndWithinASecondOfAChoiceAreRefused) {
    tap(v->potSpot);
    ASSERT_EQ(v->currentObject, 1);
    EXPECT_EQ(v->tableSpot->getTag(), 10);
    // The flight takes between 0.2 and 0.6 s: a tap at 0.2 s is refused and leaves which_pot at 0,
    // while the same tap 0.4 s later is accepted.
    host.advance(0.2f);
    tap(thumb(2));  // still flying in
    EXPECT_EQ(which_pot, 0);
    host.advance(0.4f);
    tap(thumb(2));
    EXPECT_EQ(which_pot, 2);
    EXPECT_EQ(v->potSprite->getPictureName(), "LR_Change_Use_1_2.png");
    host.advance(0.9f);
    tap(thumb(4));  // 0.9 s after the choice
    EXPECT_EQ(which_pot, 2);
    // Brings the time since the choice to about 1.05 s, just past the lock. The refused tap at 0.9
    // s must not have started the second again, or this one would fail too.
    host.advance(0.15f);
    tap(thumb(4));
    EXPECT_EQ(which_pot, 4);
    // Taps on the objects do nothing while the thumbnails are out.
    host.advance(1.1f);
    tap(v->clockSprite);
    EXPECT_EQ(v->currentObject, 1);
}

TEST_F(Decoration, AfterDoneTheClosedObjectStaysShutForATenthAndOthersOpenOnceTheLockEnds) {
    tap(v->clockSprite);
    host.advance(0.6f);
    tap(thumb(5));
    ASSERT_EQ(which_clock, 5);
    EXPECT_EQ(v->doneButton->getPosition(), eng::Vec2(955, 704));
    tap(v->doneButton);
    // Two separate guards are at work from here. The clock is refused because currentObject still
    // names it, the pot because the second after the choice is still running. After 1.0 s both
    // have ended and the table opens.
    EXPECT_EQ(v->decorState, 0);
    EXPECT_EQ(v->currentObject, 3);
    tap(v->clockSprite);  // still named as open
    EXPECT_EQ(v->decorState, 0);
    tap(v->potSpot);  // the choice's lock has not run out
    EXPECT_EQ(v->decorState, 0);
    host.advance(1.0f);
    EXPECT_EQ(v->currentObject, 0);
    EXPECT_EQ(thumb(1)->getPosition(), eng::Vec2(10000, 10000));
    tap(v->tableSpot);
    EXPECT_EQ(v->currentObject, 2);

    // The next entry shows the chosen clock.
    host.show(&Reception_View::createScene);
    // By now the counter is 3, so this visit offers no decorating, yet the clock chosen earlier is
    // still put back from which_clock.
    EXPECT_EQ(host.shownLayer<Reception_View>()->clockSprite->getPictureName(), "LR_Change_Use_3_5.png");
}

}  // namespace
