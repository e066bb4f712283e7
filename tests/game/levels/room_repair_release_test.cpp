// Room repair's early-release rule, as a table: a tool let go at each in-use
// value plays "return_tool.mp3", shows its hint (some only while no part of
// the stage is done), stops its loop, flies home in 0.5 s (hiding there, with
// its resting copy shown again), does its row's extra work, sets `step` back to
// the waiting value and opens the lock 0.6 s later. Each case puts the scene
// straight into its in-use value: the carried item on screen at (600, 500),
// its home at (300, 300).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/widgets/Hand_Indication.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using Pick = std::function<eng::Sprite*(RoomCleaningFixing&)>;
using Effect = eng::AudioRecorder::EffectState;

// The carried item stands where the finger goes down and comes up again, so a release here
// involves no drag and cannot land the tool on a target by moving.
constexpr eng::Vec2 kCarriedAt{600, 500};
constexpr eng::Vec2 kToolHome{300, 300};
// Kept 10 and 20 units away from kToolHome, so that the final position tells which of the two
// stored homes the flight used. Giving both the same value would make the toItemHome check
// meaningless.
constexpr eng::Vec2 kItemHome{310, 320};
// Where the hint hand is expected while no hint shows. The in-use 65 row has it as its hint place,
// and the partCount test compares with it.
constexpr eng::Vec2 kParked{10000, 10000};

// One row of the release table. In each row `after` is one below `inUse`, for example 21 goes back
// to 20. The node pickers run against a freshly built scene, so a row holds no pointer into an
// earlier one.
struct ReleaseCase {
    int inUse;
    int after;
    eng::Vec2 hintAt;    // the hand's first place; kParked: no hint
    // Also selects the rows for the second test, which repeats them with one part done and expects
    // no hint.
    bool onlyWhileNone;  // the hint shows only while partCount is 0
    // False means the loop must still be playing after the release, not that there is none:
    // holding() starts one for each row.
    bool loops;
    Pick carried;
    // Checked before the release, so a picker that returns the wrong node stops the test there
    // instead of giving misleading failures later.
    const char* picture;  // what the carried item shows
    bool hides;
    Pick restingCopy;  // null: none
    // Set only by the dirty fruit row (in use 21), which flies to itemHome; the other rows fly to
    // toolHome.
    bool toItemHome = false;
};

// clang-format off
const ReleaseCase kCases[] = {
    {1, 0, {951, 60}, false, false, [](auto& v) { return v.bottle; }, "RCFWater-Bottle.png", true,
     [](auto& v) { return v.fallenBottle; }},
    {3, 2, {939, 271}, false, true, [](auto& v) { return v.wiper; }, "RCFWiper.png", false, nullptr},
    {6, 5, {381, 93}, false, false, [](auto& v) { return v.detergent; }, "RCFDetergent_Use.png", false, nullptr},
    {8, 7, {384, 99}, false, false, [](auto& v) { return v.sponge; }, "RCFSponge.png", false, nullptr},
    {10, 9, {110, 241}, true, true, [](auto& v) { return v.sponge; }, "RCFSponge.png", false, nullptr},
    {12, 11, {114, 116}, false, true, [](auto& v) { return v.spray; }, "RCFSpray_Off.png", false, nullptr},
    {14, 13, {107, 126}, true, true, [](auto& v) { return v.napkin; }, "RCFNapkin.png", false, nullptr},
    {21, 20, {490, 330}, true, false, [](auto& v) { return v.carriedDirtyFruits[2]; }, "RCFD_Dirty_Fruit_2.png", true,
     [](auto& v) { return v.dirtyFruits[2]; }, true},
    {24, 23, {854, 192}, true, false, [](auto& v) { return v.carriedCleanFruits[2]; }, "RCFC_Clean_Fruit_2.png", true,
     nullptr},
    {30, 29, {791, 174}, false, false, [](auto& v) { return v.needle; }, "RCFNeedle_use.png", true, nullptr},
    {34, 33, {800, 127}, true, true, [](auto& v) { return v.vacuum; }, "RCFVacumme_Use.png", true,
     [](auto& v) { return v.vacuumThumb; }},
    {37, 36, {886, 524}, true, false, [](auto& v) { return v.panes[2]; }, "RCFMirror_Use_2.png", true,
     [](auto& v) { return v.paneThumbs[2]; }},
    {42, 41, {484, 459}, false, false, [](auto& v) { return v.roomGlass; }, "RCFBrokenGlass.png", true,
     [](auto& v) { return v.popupGlass; }},
    {44, 43, {484, 459}, false, false, [](auto& v) { return v.roomBulb; }, "RCFLamp_Broken.png", true,
     [](auto& v) { return v.popupBulb; }},
    {46, 45, {794, 135}, false, false, [](auto& v) { return v.roomLamp; }, "RCFLamp.png", true,
     [](auto& v) { return v.lampThumb; }},
    {50, 49, {547, 386}, true, false, [](auto& v) { return v.roomLumps[2]; }, "RCFDirty_Cotton.png", true,
     [](auto& v) { return v.lumps[2]; }},
    {53, 52, {500, 379}, false, false, [](auto& v) { return v.roomPillow; }, "RCFPillow.png", true,
     [](auto& v) { return v.popupPillow; }},
    {55, 54, {795, 129}, false, false, [](auto& v) { return v.material; }, "RCFMaterialUsw.png", true,
     [](auto& v) { return v.materialThumb; }},
    {58, 57, {827, 117}, false, true, [](auto& v) { return v.scissors; }, "RCFScissor_Close_use.png", true,
     [](auto& v) { return v.scissorsThumb; }},
    {60, 59, {790, 171}, false, false, [](auto& v) { return v.needle; }, "RCFNeedle_use.png", true, nullptr},
    {62, 61, {813, 200}, false, false, [](auto& v) { return v.cotton; }, "RCFCotton.png", true, nullptr},
    {65, 64, kParked, false, false, [](auto& v) { return v.needle; }, "RCFNeedle_use.png", true, nullptr},
};
// clang-format on

struct ReleaseRuleTest : ::testing::Test {
    // Owns the running game. `view` is a plain pointer into that game's scene and must not be used
    // after the host is replaced.
    std::unique_ptr<gametest::GameHost> host;
    RoomCleaningFixing* view = nullptr;

    // Builds a new game for each case. The explicit reset matters: assigning the new host directly
    // would construct it while the old one still existed, and the two would overlap.
    void start() {
        view = nullptr;
        host.reset();
        host = std::make_unique<gametest::GameHost>();
        view = host->showLayer<RoomCleaningFixing>();
    }

    // The scene at `c.inUse` with item number 2 carried and `parts` parts done.
    eng::Sprite* holding(const ReleaseCase& c, int parts) {
        start();
        RoomCleaningFixing& v = *view;
        v.step = c.inUse;
        v.partCount = parts;
        // All four item numbers are set whatever the row, matching the [2] in the table's pickers.
        // A row for a numbered item then finds its own number ready, and the other rows need no
        // special set-up.
        v.dirtyFruitIndex = v.cleanFruitIndex = v.paneIndex = v.lumpIndex = 2;
        v.basketCount = 2;
        v.toolHome = kToolHome;
        v.itemHome = kItemHome;
        // A real looping effect, so that its state can tell a release that stops the loop from one
        // that leaves it alone. The file is the same for all rows, since only the id matters here.
        v.loopSoundId = host->audio().playEffect("salting.mp3", true);
        eng::Sprite* item = c.carried(v);
        item->setPosition(kCarriedAt);
        item->setVisible(true);
        if (c.restingCopy) {
            // Hidden as it would be while the tool is in use; otherwise its return at the end of
            // the flight could not be seen.
            c.restingCopy(v)->setVisible(false);
        }
        // Parks the hand first, so that a hint position found after the release was set by the
        // release and not by the scene's start.
        Hand_RoomCleaningFixing_View->HideHand();
        // The finger is already down: its press is swallowed by the lock.
        v.busy = 1;
        host->press(kCarriedAt);
        // Drops the loop's start from the record, which lets the tests compare the played effects
        // with an exact list.
        host->audio().clearCalls();
        return item;
    }
};

// Time is sampled on both sides of each deadline: 0.45 s is before the 0.5 s landing, 0.55 s is
// after it but before the 0.6 s unlock, and 0.65 s is after both.
TEST_F(ReleaseRuleTest, EveryInUseValueSendsItsToolHomeShowsItsHintAndStepsBack) {
    for (const ReleaseCase& c : kCases) {
        SCOPED_TRACE("in use " + std::to_string(c.inUse));
        // The cotton row needs parts to give back, as its release takes one off the count (3
        // becomes 2). The others start from 0, which the hints marked onlyWhileNone require.
        eng::Sprite* item = holding(c, c.inUse == 62 ? 3 : 0);
        ASSERT_EQ(item->getPictureName(), c.picture);
        const unsigned loop = view->loopSoundId;
        host->release(kCarriedAt);

        EXPECT_EQ(view->step, c.after);
        EXPECT_EQ(host->audio().effectsPlayed(), std::vector<std::string>{"return_tool.mp3"});
        EXPECT_EQ(host->audio().effectState(loop), c.loops ? Effect::Stopped : Effect::Playing);
        // Read before any time passes, because the table holds the hand's first place.
        EXPECT_EQ(Hand_RoomCleaningFixing_View->hand->getPosition(), c.hintAt);
        host->advance(0.45f);
        EXPECT_EQ(view->busy, 1);
        if (c.restingCopy) {
            EXPECT_FALSE(c.restingCopy(*view)->isVisible());
        }
        host->advance(0.1f);
        EXPECT_EQ(item->getPosition(), c.toItemHome ? kItemHome : kToolHome);
        EXPECT_EQ(item->isVisible(), !c.hides);
        if (c.restingCopy) {
            EXPECT_TRUE(c.restingCopy(*view)->isVisible());
        }
        host->advance(0.1f);
        EXPECT_EQ(view->busy, 0);
        // A second release at the waiting value does nothing.
        host->audio().clearCalls();
        host->tap({1000, 760});
        EXPECT_EQ(view->step, c.after);
        EXPECT_TRUE(host->audio().effectsPlayed().empty());
    }
}

TEST_F(ReleaseRuleTest, SomeHintsShowOnlyWhileNoPartIsDone) {
    for (const ReleaseCase& c : kCases) {
        if (!c.onlyWhileNone) {
            continue;
        }
        SCOPED_TRACE("in use " + std::to_string(c.inUse));
        holding(c, 1);
        host->release(kCarriedAt);
        EXPECT_EQ(view->step, c.after);
        EXPECT_EQ(Hand_RoomCleaningFixing_View->hand->getPosition(), kParked);
    }
}

// These four values carry a numbered item, and number 0 means that none is held. The release must
// then leave the step as it is and stay silent.
TEST_F(ReleaseRuleTest, NothingIsCarriedWhileTheItemNumberIsZero) {
    for (int inUse : {21, 24, 37, 50}) {
        SCOPED_TRACE("in use " + std::to_string(inUse));
        const ReleaseCase* c = nullptr;
        for (const ReleaseCase& row : kCases) {
            // Keeps the last match without leaving the loop; the in-use values in the table are
            // unique, so this is the one row wanted.
            c = row.inUse == inUse ? &row : c;
        }
        holding(*c, 0);
        // Must follow holding(), which has just set these numbers to 2.
        view->dirtyFruitIndex = view->cleanFruitIndex = view->paneIndex = view->lumpIndex = 0;
        host->release(kCarriedAt);
        EXPECT_EQ(view->step, inUse);
        EXPECT_TRUE(host->audio().effectsPlayed().empty());
    }
}

// The extra work of the rows that change more than the carried item.
TEST_F(ReleaseRuleTest, ExtraWorkPutsBackWhatThePickUpChanged) {
    // Returns a reference into the constant table, so it stays valid after the call. An unknown
    // value would fall back to the bottle row; the values asked for below are all in the table.
    const auto rowOf = [](int inUse) -> const ReleaseCase& {
        for (const ReleaseCase& row : kCases) {
            if (row.inUse == inUse) return row;
        }
        return kCases[0];
    };
    {
        SCOPED_TRACE("bottle");
        holding(rowOf(1), 0);
        view->bottleShadow->setVisible(true);
        host->release(kCarriedAt);
        EXPECT_FALSE(view->bottleShadow->isVisible());
    }
    {
        SCOPED_TRACE("sponge on the wall");
        holding(rowOf(10), 0);
        view->bubbleParticle->setVisible(true);
        // The last argument is the arrow's number, the same 4 that is looked up after the release.
        Hand_RoomCleaningFixing_View->Arrow2Indi({300, 300}, 0, 0.4f, -1, 4);
        host->frames(1);
        host->release(kCarriedAt);
        EXPECT_FALSE(view->bubbleParticle->isVisible());
        EXPECT_FALSE(Hand_RoomCleaningFixing_View->arrow(4)->isVisible());
    }
    {
        SCOPED_TRACE("spray");
        holding(rowOf(12), 0);
        // The spray is put in its working state after holding(), which builds a new scene and
        // would discard anything set earlier.
        view->sprayAnimating = 1;
        view->spray->setTexture("RCFSpray_On.png");
        view->sprayParticle->setVisible(true);
        host->release(kCarriedAt);
        EXPECT_EQ(view->spray->getPictureName(), "RCFSpray_Off.png");
        EXPECT_EQ(view->sprayAnimating, 0);
        EXPECT_FALSE(view->sprayParticle->isVisible());
        EXPECT_EQ(view->sponge->getLocalZOrder(), 1);
        // Stopping the spray's own actions does not cancel its flight home.
        host->advance(0.55f);
        EXPECT_EQ(view->spray->getPosition(), kToolHome);
    }
    {
        SCOPED_TRACE("dirty fruit");
        holding(rowOf(21), 0);
        // One step below full opacity is enough to show that the release writes 255 back.
        view->dirtyFruits[2]->setOpacity(254);
        view->dustbinFront->setScale(1.2f);
        host->release(kCarriedAt);
        EXPECT_EQ(view->dirtyFruits[2]->getOpacity(), 255);
        EXPECT_FLOAT_EQ(view->dustbinFront->getScaleY(), 1);
        EXPECT_EQ(view->carriedDirtyFruits[2]->getLocalZOrder(), 0);
    }
    {
        SCOPED_TRACE("clean fruit");
        // The count and the item number drop from 2 to 1 at once, but the basket's picture follows
        // only when the fruit has landed: still "_2" right after the release, "_1" after 0.55 s.
        holding(rowOf(24), 0);
        view->emptyBasket->setTexture("BlankRCFBasket_2.png");
        view->carriedCleanFruits[2]->setOpacity(254);
        host->release(kCarriedAt);
        EXPECT_EQ(view->basketCount, 1);
        EXPECT_EQ(view->cleanFruitIndex, 1);
        EXPECT_EQ(view->carriedCleanFruits[2]->getOpacity(), 255);
        EXPECT_EQ(view->emptyBasket->getPictureName(), "BlankRCFBasket_2.png");
        host->advance(0.55f);
        EXPECT_EQ(view->emptyBasket->getPictureName(), "BlankRCFBasket_1.png");
    }
    {
        SCOPED_TRACE("pane");
        holding(rowOf(37), 0);
        // The pane's place is shown by hand here, so that the release has something to hide.
        view->panePlaces[2]->setVisible(true);
        host->release(kCarriedAt);
        EXPECT_FALSE(view->panePlaces[2]->isVisible());
    }
    {
        SCOPED_TRACE("lump");
        holding(rowOf(50), 0);
        view->lumps[2]->setOpacity(254);
        host->release(kCarriedAt);
        EXPECT_EQ(view->lumps[2]->getOpacity(), 255);
    }
    {
        SCOPED_TRACE("cotton");
        // Three parts match the bowl's third picture. The count falls to 2 at the release, and the
        // bowl shows its second picture once the cotton is home.
        holding(rowOf(62), 3);
        view->cottonBowl->setTexture("RCFCotton_Bowl3.png");
        host->release(kCarriedAt);
        EXPECT_EQ(view->partCount, 2);
        EXPECT_EQ(view->cottonFills, 0);
        host->advance(0.55f);
        EXPECT_EQ(view->cottonBowl->getPictureName(), "RCFCotton_Bowl2.png");
    }
}

}  // namespace
