// The pool's frame: the set-up's panels, props and icon ad, the intro, the top
// buttons and the back key, the feedback (step burst, hints, ticks, slides),
// the creatures' endless motions and the foam bubbles' reach.
#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Loading_AD.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;
using namespace pool;

// Looks at direct children only, so a pop-up nested deeper in the layer is not counted.
std::vector<Exit_PopUp_Ad_View*> popUps(const eng::Node* layer) {
    std::vector<Exit_PopUp_Ad_View*> found;
    for (eng::Node* child : layer->getChildren()) {
        if (auto* p = dynamic_cast<Exit_PopUp_Ad_View*>(child)) {
            found.push_back(p);
        }
    }
    return found;
}

TEST_F(PoolTest, SetUpLeavesEveryPanelWaitingAndTheIntroBringsTheFirstOneIn) {
    for (const PanelRow& row : kPanelRows) {
        const Vec2 waiting = rowPoint(row);
        EXPECT_TRUE(near((view->*row.slots)[static_cast<size_t>(row.slot)]->getPosition(), waiting))
            << row.thumbPicture;
        // Panel 1's thumbs are left out of the waiting check. Their place is checked after the
        // intro instead, when they must stand at x 100.
        if (row.panel != Panel::P1) {
            EXPECT_TRUE(near((view->*row.thumb)->getPosition(), waiting)) << row.thumbPicture;
        }
        // In slot 1 the grey twin starts hidden and the coloured thumb shows. In the other slots
        // both are visible.
        EXPECT_EQ((view->*row.grey)->isVisible(), row.slot != 1) << row.greyPicture;
        EXPECT_TRUE((view->*row.thumb)->isVisible()) << row.thumbPicture;
        EXPECT_EQ((view->*row.tick)->getScaleX(), 0) << row.thumbPicture;
    }
    EXPECT_EQ(view->step, 0);

    // A tap on the net's thumb before the intro ends takes nothing.
    host->advance(1.3f);
    // At 1.3 s the intro is still running and `step` is 0, so the net cannot be taken. By about
    // 1.6 s `step` is 1 and the same thumb would answer.
    host->tap(centre(view->garbeg_cleaner_thume));
    host->frames(1);
    EXPECT_EQ(view->step, 0);
    EXPECT_FALSE(view->garbeg_cleaner->isVisible());

    host->advance(0.3f);
    EXPECT_EQ(view->step, 1);
    host->advance(0.5f);
    for (const PanelRow& row : kPanelRows) {
        // Only panel 1 has come in. The x of every other row must still equal its waiting point,
        // which catches an intro that slides too much.
        const float x = row.panel == Panel::P1 ? 100.0f : rowPoint(row).x;
        EXPECT_NEAR((view->*row.thumb)->getPositionX(), x, 0.01f) << row.thumbPicture;
        EXPECT_NEAR((view->*row.grey)->getPositionX(), x, 0.01f) << row.greyPicture;
    }
    EXPECT_TRUE(near(view->dustbin->getPosition(), {384, 373.2f}));
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(view->Round_garbeg[static_cast<size_t>(k)]->isVisible()) << k;
    }
    EXPECT_EQ(played("Pachhu_gayu.mp3"), 3);
    EXPECT_EQ(played("starTouch 3.mp3"), 1);
    EXPECT_TRUE(view->hintHand->isVisible());
    EXPECT_EQ(bursts().back()->getPlistName(), "success.plist");
    EXPECT_TRUE(near(bursts().back()->getPosition(), view->garbeg_cleaner_bw_thume->getPosition()));
}

// The panels lie above the pool and its creatures, and each close-up covers
// what was built before it but not its own panel and tools.
TEST_F(PoolTest, EveryPanelRowLiesAboveThePoolAndAboveItsOwnCloseUp) {
    const std::vector<eng::Node*> drawn = host->allNodes();
    // A node's index in the drawn list stands for its depth: a smaller index is drawn earlier and
    // so lies lower. A node that is not in the list gets the list's size, which ranks above all
    // the others.
    auto order = [&](const eng::Node* node) { return std::find(drawn.begin(), drawn.end(), node) - drawn.begin(); };
    for (const PanelRow& row : kPanelRows) {
        // The casts give the braced list one element type, which the loop needs because slots,
        // thumbs, greys and ticks are reached through different members.
        for (const eng::Node* node :
             {static_cast<const eng::Node*>((view->*row.slots)[static_cast<size_t>(row.slot)]),
              static_cast<const eng::Node*>(view->*row.thumb), static_cast<const eng::Node*>(view->*row.grey),
              static_cast<const eng::Node*>(view->*row.tick)}) {
            EXPECT_EQ(node->getLocalZOrder(), 12) << row.thumbPicture;
        }
    }
    // A frog carried in the net passes under panel 3.
    for (size_t k = 1; k <= 6; ++k) {
        EXPECT_LT(order(view->frog_inNet[k]), order(view->panel_button_p3[1])) << k;
        EXPECT_LT(order(view->frog_inNet[k]), order(view->frog_net_thume)) << k;
    }
    // The close-ups' pictures cover panels 1 to 4 and lie under their own panels.
    for (const eng::Node* leftSlot : {view->panel_button_p1[1], view->panel_button_p4[2]}) {
        EXPECT_LT(order(leftSlot), order(view->soap_gun_zoom));
    }
    for (size_t k = 1; k <= 2; ++k) {
        // Each close-up picture must sit between two groups: above the panels of the pool itself
        // and below the slots and tools used inside it. Changing the build order or a z value can
        // break either side.
        EXPECT_LT(order(view->soap_gun_zoom), order(view->panel_button_soapZoom[k])) << k;
        EXPECT_LT(order(view->pipe_zoom_view_bg), order(view->panel_button_pipeZoom[k])) << k;
    }
    EXPECT_LT(order(view->soap_gun_zoom), order(view->washing_powder_bw_thume));
    EXPECT_LT(order(view->pipe_zoom_view_bg), order(view->clay_remover_thume));
    EXPECT_LT(order(view->pipe_zoom_view_bg), order(view->pluker_bw_thume));
}

TEST_F(PoolTest, PropsStartAsTheirPartsNeedThem) {
    // All five characters exist from the start, hidden, playing "happy".
    for (eng::Skeleton* character : {view->pexal, view->fennit, view->gorvint, view->girl, view->tulwesh}) {
        // Asserted rather than expected, because the next line dereferences the pointer.
        ASSERT_NE(character, nullptr);
        EXPECT_FALSE(character->isVisible());
    }
    // The families are indexed from 1, so 250 bubbles need 251 entries and entry 0 is not checked.
    ASSERT_EQ(view->bubble.size(), 251u);
    for (size_t k = 1; k <= 250; ++k) {
        EXPECT_FLOAT_EQ(view->bubble[k]->getScaleX(), 0.01f) << k;
        EXPECT_FLOAT_EQ(view->bubble[k]->getRotation(), -60) << k;
    }
    for (eng::Sprite* food : {view->burgar, view->hotdog, view->french_fries_box[1], view->french_fries_box[2]}) {
        // The foods are hidden by a scale of 0, not by visibility, so a test for `isVisible` alone
        // would take them as shown. The two zoom layers below start closed in the same way.
        EXPECT_TRUE(food->isVisible());
        EXPECT_EQ(food->getScaleX(), 0);
    }
    EXPECT_EQ(view->soapZoomLayer->getScaleX(), 0);
    EXPECT_EQ(view->pipeZoomLayer->getScaleX(), 0);
    // 13 puts the grass ring just above the panel rows, which lie at 12, and the two bars at 20
    // stay above both.
    EXPECT_EQ(view->Round_grass->getLocalZOrder(), 13);
    for (eng::ProgressTimer* bar : {view->progressbar_2_rake, view->progressbar_2_waterGun}) {
        EXPECT_EQ(bar->getLocalZOrder(), 20);
    }
}

TEST_F(PoolTest, CreaturesAndTheirRingsMoveTogether) {
    // Start positions are read before time is advanced. The checks then fall at 1, 4.05, 10.05 and
    // 17.35 s, the last one where frog 6 is back at its start.
    const Vec2 frog6 = view->frog[6]->getPosition();
    const Vec2 frog1 = view->frog[1]->getPosition();
    // Frog 1 hops twice to the right, turns, and comes back (2 s waits).
    host->advance(1.0f);
    EXPECT_TRUE(near(view->frog[1]->getPosition(), frog1 + Vec2{100, 0}, 0.5f));
    host->advance(3.05f);
    // Two hops of 100 make 200, and by now the frog has already turned to face back. Six seconds
    // later it is home and unflipped, ready to repeat.
    EXPECT_TRUE(near(view->frog[1]->getPosition(), frog1 + Vec2{200, 0}, 0.5f));
    EXPECT_TRUE(view->frog[1]->isFlippedX());
    host->advance(6.0f);
    EXPECT_TRUE(near(view->frog[1]->getPosition(), frog1, 0.5f));
    EXPECT_FALSE(view->frog[1]->isFlippedX());
    host->advance(7.3f);
    EXPECT_TRUE(near(view->frog[6]->getPosition(), frog6));
    EXPECT_TRUE(near(view->Round_frog[6]->getPosition(), frog6));
    // Rings are separate sprites, so position and flip are both compared. A ring whose motion
    // differed in timing would have drifted from its frog after 17 s.
    for (size_t k = 1; k <= 6; ++k) {
        EXPECT_TRUE(near(view->Round_frog[k]->getPosition(), view->frog[k]->getPosition())) << "frog " << k;
        EXPECT_EQ(view->Round_frog[k]->isFlippedX(), view->frog[k]->isFlippedX()) << "frog " << k;
    }
    for (size_t k = 1; k <= 10; ++k) {
        EXPECT_TRUE(near(view->Round_garbeg[k]->getPosition(), view->garbeg[k]->getPosition())) << "item " << k;
    }
}

// One set-up for the ad: the two option values as strings, and whether the icon ad must appear
// with them.
struct IconAdCase {
    const char* loaded;
    const char* banner;
    bool shown;
};

TEST_F(PoolTest, TheIconAdShowsOnlyWhenLoadedAndTheBannerIsTallEnough) {
    // The heights 21 and 20 sit on either side of the limit, so a height of exactly 20 is not
    // enough. The last case shows that a tall banner does not help when the ad is not loaded.
    for (const IconAdCase& c :
         {IconAdCase{"YES", "21", true}, IconAdCase{"YES", "20", false}, IconAdCase{"NO", "90", false}}) {
        // Options are set before `start()`, which begins a new game for each case, so the set-up
        // reads them.
        options.iconLoaded = c.loaded;
        options.bannerHeight = c.banner;
        start();
        // The banner squeeze hides the icon ad with an empty box; a request has a size.
        bool requested = false;
        for (const eng::platform::AdSdkStandIn::Call& call : host->sdk().calls()) {
            // The argument count is tested before index 2 is read, so a call with fewer arguments
            // cannot be read out of range. Once a match is found, `requested` stays true for the
            // rest of the loop.
            requested =
                requested || (call.method == "showIconAd" && call.arguments.size() == 4 && call.arguments[2] > 0);
        }
        EXPECT_EQ(requested, c.shown) << c.loaded << " " << c.banner;
        // Without the ad the frame is parked far off the screen, while the shared coordinates stay
        // 949 and 688 in all three cases.
        EXPECT_FLOAT_EQ(view->ovu_Frame->getPositionX(), c.shown ? 949 : 999980.4f) << c.banner;
        EXPECT_FLOAT_EQ(StoreiconadX, 949);
        EXPECT_FLOAT_EQ(StoreiconadY, 688);
    }
}

TEST_F(PoolTest, AnyKeyAndTheLevelButtonOpenOnePopUpAboveEverything) {
    host->keyPress(eng::KeyCode::Menu);
    host->keyRelease(eng::KeyCode::Menu);
    host->frames(1);
    ASSERT_EQ(popUps(view).size(), 1u);
    EXPECT_FLOAT_EQ(popUps(view)[0]->getGlobalZOrder(), 1000);
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(host->director().isPaused());
    // The second key arrives while the pop-up is open and the director paused, and must not stack
    // another one.
    host->keyRelease(eng::KeyCode::Back);
    host->frames(1);
    EXPECT_EQ(popUps(view).size(), 1u);

    // A new game clears the open pop-up and the pause before the buttons are tried.
    start();
    host->advance(1);
    host->audio().clearCalls();
    host->tap(centre(view->more_games_button));
    host->frames(1);
    EXPECT_EQ(host->audio().effectsPlayed(), std::vector<std::string>{"button_touch123.mp3"});
    EXPECT_TRUE(popUps(view).empty());
    host->tap(centre(view->level_button));
    host->frames(1);
    ASSERT_EQ(popUps(view).size(), 1u);
    // The log was cleared before the first tap, so the two sounds are one from each button.
    EXPECT_EQ(played("button_touch123.mp3"), 2);
}

TEST_F(PoolTest, TheNextButtonRaisesTheLevelOnceAndOnlyWhileShown) {
    host->advance(2);
    // Stops the button's own motion and fixes its place, so that the taps land on it and only its
    // visibility decides the result.
    view->next_button->stopAllActions();
    view->next_button->setPosition({298, 685.2f});
    view->next_button->setVisible(false);
    host->tap(centre(view->next_button));
    EXPECT_EQ(LEVELNO, 6);

    view->next_button->setVisible(true);
    host->tap(centre(view->next_button));
    // The first tap raises the level from 6 to 7 and hides the button, so this second tap finds it
    // hidden. Without that, the level would reach 8 and one would be skipped.
    host->tap(centre(view->next_button));
    EXPECT_EQ(LEVELNO, 7);
    EXPECT_FALSE(view->next_button->isVisible());
    ASSERT_TRUE(host->runUntil(
        [this] {
            const eng::Scene* running = host->director().getRunningScene();
            // The count is checked before child 0 is read, as the running scene may be empty or
            // hold something else during the change.
            return running->getChildrenCount() == 1 && dynamic_cast<Loading_AD*>(running->getChildren()[0]) != nullptr;
        },
        1));
    EXPECT_EQ(LEVELNO, 7);
}

TEST_F(PoolTest, TheStepBurstFollowsItsRowAndNothingElse) {
    host->advance(2);
    for (const EtcRow& row : kEtcRows) {
        // Writes `step` directly, so each row is tried alone without playing the jobs that lead to
        // it.
        view->step = row.step;
        host->audio().clearCalls();
        const size_t before = bursts().size();
        view->Etc_Method(0);
        ASSERT_EQ(bursts().size(), before + 1) << row.step;
        eng::ParticleSystem* burst = bursts().back();
        EXPECT_EQ(burst->getPlistName(), "Gen_Par.plist");
        EXPECT_EQ(view->effectParticle, burst);
        EXPECT_TRUE(near(burst->getPosition(), row.point)) << row.step;
        EXPECT_FLOAT_EQ(burst->getScaleX(), row.scale) << row.step;
        EXPECT_EQ(burst->getLocalZOrder(), row.z) << row.step;
        // The praise comes after a short delay, so the log is read 0.3 s later. Only the particle
        // sound, in first place, and the praise, in last, have fixed positions.
        host->advance(0.3f);
        const std::vector<std::string> effects = host->audio().effectsPlayed();
        ASSERT_GE(effects.size(), 2u) << row.step;
        EXPECT_EQ(effects[0], "particles_sound.mp3");
        // Matches the ending only, so any praise clip whose name contains it passes.
        EXPECT_NE(effects.back().find("123.mp3"), std::string::npos) << effects.back();
        EXPECT_EQ(played("Pachhu_gayu.mp3"), row.step == 23 || row.step == 26 ? 1 : 0) << row.step;
    }
    // The rake's end, for one, has no row.
    view->step = 6;
    // The log and the burst count are taken afresh, so leftovers from the last row cannot hide a
    // burst or sound that a step without a row should not make.
    host->audio().clearCalls();
    const size_t before = bursts().size();
    view->Etc_Method(0);
    host->advance(0.3f);
    EXPECT_EQ(bursts().size(), before);
    EXPECT_TRUE(host->audio().effectsPlayed().empty());
}

TEST_F(PoolTest, TheEndBurstIsAboveEverythingWithCheersAndPraise) {
    host->advance(2);
    host->audio().clearCalls();
    view->View_End_Method(0);
    EXPECT_EQ(view->effectParticle->getPlistName(), "View_End.plist");
    EXPECT_EQ(view->effectParticle->getLocalZOrder(), 5000);
    EXPECT_TRUE(near(view->effectParticle->getPosition(), {384, 512}));
    host->advance(0.3f);
    const std::vector<std::string> effects = host->audio().effectsPlayed();
    // The size is asserted before the first three names are compared in order. The fourth sound is
    // counted but not named here.
    ASSERT_EQ(effects.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(effects.begin(), effects.begin() + 3),
              (std::vector<std::string>{"particles_sound.mp3", "cheer.mp3", "Claping.mp3"}));
}

TEST_F(PoolTest, HintsAddUpAndThePickUpStopsThem) {
    host->advance(1.45f);
    // A single action runs after the intro's own hint. Calling the hint method again adds one
    // without stopping the first, which is why the count reaches 2.
    EXPECT_EQ(view->hintHand->getNumberOfRunningActions(), 1);
    EXPECT_FLOAT_EQ(view->hintHand->getRotation(), 45);
    // A second drag hint runs beside the first.
    view->GenRightPointer_Method(1);
    EXPECT_EQ(view->hintHand->getNumberOfRunningActions(), 2);
    // The tap hint reads its place from this field, so it has to be set before the call. It also
    // turns the hand from 45 to -180.
    view->hintTapSpot = {300, 300};
    view->GenRightPointer_Method(2);
    EXPECT_FLOAT_EQ(view->hintHand->getRotation(), -180);
    EXPECT_TRUE(near(view->hintHand->getPosition(), {300, 300}));
    host->advance(0.1f);
    pressOn(view->garbeg_cleaner_thume);
    EXPECT_EQ(view->step, 2);
    EXPECT_FALSE(view->hintHand->isVisible());
    // Hiding the hand is not enough: actions left running could show or move it again while the
    // tool is held.
    EXPECT_EQ(view->hintHand->getNumberOfRunningActions(), 0);
}

TEST_F(PoolTest, TicksLandOnTheirRowAndLeaveWithTheirPanel) {
    host->advance(2);
    const Vec2 grey = view->rake_bw_thume->getPosition();
    // The last argument is a delay in seconds. At 0.45 s the tick has not started to grow, and by
    // 2.15 s it rests on the grey thumb at scale 0.1.
    view->tickAward(view->right_button_rake, view->rake_bw_thume, 0.5f);
    host->advance(0.45f);
    EXPECT_EQ(view->right_button_rake->getScaleX(), 0);
    host->advance(1.7f);
    EXPECT_TRUE(near(view->right_button_rake->getPosition(), grey));
    EXPECT_FLOAT_EQ(view->right_button_rake->getScaleX(), 0.1f);

    // Drops the sounds made so far, so the five swooshes counted at the end come from the two
    // slides alone.
    host->audio().clearCalls();
    view->slideOut(Panel::P1, 0);
    view->slideIn(Panel::P4, 1);
    // Long enough for the second slide, which starts after a delay of 1 s, to finish as well.
    host->advance(2.5f);
    EXPECT_TRUE(near(view->right_button_rake->getPosition(), grey - Vec2{500, 0}));
    EXPECT_NEAR(view->rake_thume->getPositionX(), -400, 0.01f);
    EXPECT_NEAR(view->water_gun_thume->getPositionX(), 100, 0.01f);
    EXPECT_NEAR(view->pipe_zoom_view_bw_thume->getPositionX(), 100, 0.01f);
    // Three swooshes out, two in.
    EXPECT_EQ(played("Pachhu_gayu.mp3"), 5);
}

// Every bubble lies where both guns can reach it with the finger on the
// screen, and no gun position covers more than 20 bubbles at once, so one move
// event never jumps the bar past its window.
TEST_F(PoolTest, EveryBubbleIsWithinBothGunsReachAndNoMoveCoversTwentyOne) {
    // A gun as this test needs it: its hot-spot, the distance from the finger to that hot-spot,
    // and the size the bubbles have while the gun is used.
    struct Gun {
        eng::Sprite* hotSpot;
        Vec2 offset;
        float bubbleScale;
    };
    // The soap gun meets bubbles at their starting scale of 0.01 and the water gun meets them full
    // grown, so the two reach the same places with very different boxes.
    const Gun guns[] = {{view->Gen_efault_soapGun, {-70, 15}, 0.01f}, {view->Gen_efault_waterGun, {-112, 44}, 1.0f}};
    for (const Gun& gun : guns) {
        for (size_t k = 1; k <= 250; ++k) {
            view->bubble[k]->setScale(gun.bubbleScale);
        }
        for (size_t k = 1; k <= 250; ++k) {
            const Vec2 at = view->bubble[k]->getPosition();
            Vec2 finger = at - gun.offset;
            // The finger cannot leave the screen, so near an edge the hot-spot may stop short.
            // With the water gun, a bubble at x 1000 would need the finger at 1112. It is held at
            // 1024, which puts the hot-spot at 912, and the boxes must still meet over the gap of
            // 88.
            finger.x = std::clamp(finger.x, 0.0f, 1024.0f);
            finger.y = std::clamp(finger.y, 0.0f, 768.0f);
            gun.hotSpot->setPosition(finger + gun.offset);
            EXPECT_TRUE(gun.hotSpot->getBoundingBox().intersectsRect(view->bubble[k]->getBoundingBox()))
                << "bubble " << k << " at (" << at.x << ", " << at.y << ")";
        }
        // The hot-spot's box moves with it unchanged, so it is read once and shifted.
        std::vector<eng::Rect> boxes;
        for (size_t k = 1; k <= 250; ++k) {
            boxes.push_back(view->bubble[k]->getBoundingBox());
        }
        // At the origin the box is relative to the hot-spot's own position, so adding finger and
        // offset gives the box for any place without moving the sprite.
        gun.hotSpot->setPosition({0, 0});
        const eng::Rect spot = gun.hotSpot->getBoundingBox();
        int most = 0;
        // A grid of 257 by 193 finger positions, 4 apart, is tried against 250 boxes, about 12.4
        // million tests per gun. That is why the boxes are stored beforehand.
        for (float x = 0; x <= 1024; x += 4) {
            for (float y = 0; y <= 768; y += 4) {
                eng::Rect moved = spot;
                moved.origin = moved.origin + Vec2{x, y} + gun.offset;
                int covered = 0;
                for (const eng::Rect& box : boxes) {
                    covered += moved.intersectsRect(box) ? 1 : 0;
                }
                most = std::max(most, covered);
            }
        }
        EXPECT_LE(most, 20);
    }
}

}  // namespace
