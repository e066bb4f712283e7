// The lift: the early-release rule as one table (the garbage piece and each
// tool let go before it is done), the garbage step's locks and hints, the
// looped tool sound that stays silent until the dirt is met, the fly spray,
// the icon ad and the exit pop-up.
#include <gtest/gtest.h>

#include <memory>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/LiftcleaningView_data.h"
#include "game/widgets/Hand_Indication.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using Effect = eng::AudioRecorder::EffectState;

class Lift : public ::testing::Test {
protected:
    void SetUp() override { start({}); }
    void start(gametest::GameOptions options) {
        host.reset();  // one host at a time: each resets the globals
        host = std::make_unique<gametest::GameHost>(options);
        host->launch();
        v = host->showLayer<LiftcleaningView>();
        ASSERT_NE(v, nullptr);
        host->advance(1.1f);
    }
    eng::Vec2 at(const eng::Node* node) const { return host->centreOnScreen(node); }
    // The finger point that puts tool t's hot spot on `target`.
    eng::Vec2 reaching(int t, const eng::Sprite* target) const {
        return v->convertToWorldSpace(target->getPosition() - lift::kToolGrip - lift::kToolTable[t].hotSpotOffset);
    }
    // The scene as it stands when tool t's thumbnail has come in.
    void readyTool(int t) {
        v->liftStep = lift::pickStep(t);
        v->dragState = 0;
        v->toolThumb->setPosition(lift::kThumbIn);
    }
    void binPiece(int k) {
        ASSERT_TRUE(host->runUntil([this] { return v->liftStep == 1 && v->dragState == 0; }, 2)) << "piece " << k;
        host->press(at(v->trash[static_cast<size_t>(k)]));
        host->frames(1);
        host->move(at(v->binFront));
        host->frames(1);
        host->release(at(v->binFront));
        host->frames(1);
    }
    eng::Sprite* firstTarget(int t) {
        const lift::Tool& tool = lift::kToolTable[t];
        if (tool.family != nullptr) {
            return (v->*tool.family)[1];
        }
        return tool.single != nullptr ? v->*tool.single : v->fly1;
    }

    std::unique_ptr<gametest::GameHost> host;
    LiftcleaningView* v = nullptr;
};

// The pictures' sizes decide every hit: no two garbage pieces may lie under
// one finger, and none may touch the bin before it is carried there.
TEST_F(Lift, GarbagePiecesLieApartAndAwayFromTheBin) {
    for (size_t a = 1; a <= 9; ++a) {
        const eng::Rect box = v->trash[a]->getBoundingBox();
        EXPECT_FALSE(box.intersectsRect(v->binFront->getBoundingBox())) << a;
        for (size_t b = a + 1; b <= 9; ++b) {
            EXPECT_FALSE(box.intersectsRect(v->trash[b]->getBoundingBox())) << a << " and " << b;
        }
    }
}

TEST_F(Lift, LettingGoEarlyFollowsTheReleaseRule) {
    for (const LiftcleaningView::ReleaseRule& rule : LiftcleaningView::kReleaseRules) {
        SCOPED_TRACE(rule.inUse);
        start({});
        const int t = rule.isTrash ? 0 : (rule.inUse - 2) / 2;
        eng::Sprite* carried = rule.isTrash ? v->trash[3] : v->toolInUse[static_cast<size_t>(t)];
        eng::Sprite* target = rule.isTrash ? nullptr : firstTarget(t);
        if (rule.isTrash) {
            host->press(at(carried));
        } else {
            readyTool(t);
            host->press(at(v->toolThumb));
        }
        host->frames(1);
        ASSERT_EQ(v->liftStep, rule.inUse);
        const eng::Vec2 home = v->homeSpot;
        // One move over the dirt (for the garbage, away from the bin).
        const eng::Vec2 to = rule.isTrash ? eng::Vec2(700, 400) : reaching(t, target);
        host->move(to);
        host->frames(1);
        const float bar = v->barTimer->getPercentage();
        const uint8_t dirt = target != nullptr ? target->getOpacity() : 0;
        host->release(to);
        host->frames(1);

        EXPECT_EQ(v->liftStep, rule.stepAfter);
        if (!rule.isTrash) {
            EXPECT_EQ(host->audio().effectState(v->toolSoundId), Effect::Stopped);
        }
        for (int i = 1; i <= rule.arrowsHidden; ++i) {
            EXPECT_EQ(Hand_LiftcleaningView_View->arrow(i)->getPosition(), eng::Vec2(10000, 10000)) << i;
        }
        host->advance(0.55f);
        EXPECT_EQ(carried->getPosition(), home);
        EXPECT_EQ(carried->isVisible(), rule.isTrash);
        EXPECT_EQ(v->dragState, 1);
        host->advance(0.1f);
        EXPECT_EQ(v->dragState, 0);
        // The faded dirt and the bar stay as they were.
        EXPECT_FLOAT_EQ(v->barTimer->getPercentage(), bar);
        if (target != nullptr) {
            EXPECT_EQ(target->getOpacity(), dirt);
        }
        if (rule.isTrash) {
            EXPECT_EQ(carried->getOpacity(), lift::kRest);
            EXPECT_GT(carried->getNumberOfRunningActions(), 0u);  // pulsing again
        } else if (t != lift::kFlySpray) {
            EXPECT_LT(dirt, 255);
            EXPECT_GT(bar, 0);
        }
    }
}

TEST_F(Lift, EachDropReopensPickingAtTheNextFrameAndTheNinthLocksForFourAndAHalfSeconds) {
    host->advance(0.1f);
    binPiece(1);
    EXPECT_EQ(v->liftStep, 3);
    host->advance(0.5f);
    EXPECT_EQ(v->liftStep, 1);
    EXPECT_EQ(v->dragState, 0);
    for (int k = 2; k <= 9; ++k) {
        binPiece(k);
    }
    EXPECT_EQ(v->trashBinned, 9);
    host->advance(4.3f);
    EXPECT_NE(v->dragState, 0);
    host->advance(0.3f);
    EXPECT_EQ(v->dragState, 0);
    EXPECT_EQ(v->liftStep, lift::pickStep(1));
    EXPECT_EQ(v->thumbName, "spongepwz.png");
    EXPECT_EQ(v->toolThumb->getPosition(), lift::kThumbIn);
}

TEST_F(Lift, APieceOnTheFloorGetsAHintFromFourteenSecondsOnAndABinnedOneNone) {
    auto hints = [this] {
        int count = 0;
        for (eng::Node* child : v->getChildren()) {
            count += child->getLocalZOrder() == 5000 ? 1 : 0;
        }
        return count;
    };
    binPiece(4);
    host->advance(12.7f);  // 13.9 s after the set-up
    EXPECT_EQ(hints(), 0);
    host->advance(0.2f);
    EXPECT_EQ(hints(), 8);
    host->advance(10);
    EXPECT_EQ(hints(), 16);
}

TEST_F(Lift, TheToolSoundIsSilentUntilTheDirtIsMetAndMissesDoNotPauseIt) {
    readyTool(1);
    host->press(at(v->toolThumb));
    host->frames(1);
    const unsigned id = v->toolSoundId;
    EXPECT_EQ(host->audio().effectState(id), Effect::Paused);
    host->move({900, 700});
    host->frames(1);
    EXPECT_EQ(host->audio().effectState(id), Effect::Paused);
    host->move(reaching(1, v->spongeDirt[2]));
    host->frames(1);
    EXPECT_EQ(host->audio().effectState(id), Effect::Playing);
    host->move({900, 700});
    host->frames(1);
    EXPECT_EQ(host->audio().effectState(id), Effect::Playing);
    // The bar came in at the pick and stays in across a release.
    host->release({900, 700});
    host->advance(1);
    EXPECT_EQ(v->barFrame->getPosition(), lift::kBarIn);
}

TEST_F(Lift, TheSecondFlyEndsTheSprayWithTheFingerStillDown) {
    readyTool(lift::kFlySpray);
    const eng::Vec2 fly1AtPick = v->fly1->getPosition();
    host->press(at(v->toolThumb));
    host->frames(1);
    // The arrow hops over where fly 1 was at the pick.
    EXPECT_FLOAT_EQ(Hand_LiftcleaningView_View->arrow(1)->getPosition().x, fly1AtPick.x);
    EXPECT_NEAR(Hand_LiftcleaningView_View->arrow(1)->getPosition().y, fly1AtPick.y, 10);
    for (eng::Sprite* fly : {v->fly1, v->fly2}) {
        ASSERT_TRUE(host->runUntil(
            [&] {
                host->move(reaching(lift::kFlySpray, fly));
                return fly->getOpacity() != lift::kRest;
            },
            10));
    }
    EXPECT_EQ(v->fliesKilled, 3);
    EXPECT_EQ(v->liftStep, lift::pickStep(7));
    EXPECT_EQ(v->dragState, 2);
    EXPECT_FLOAT_EQ(v->barTimer->getPercentage(), 0);
    EXPECT_EQ(v->barFrame->getPosition(), lift::kBarOut);
    host->advance(1.1f);
    EXPECT_FALSE(v->fly1->isVisible());
    host->advance(4);
    EXPECT_EQ(v->thumbName, "Fresh_spray_buttonpwz.png");
    EXPECT_EQ(v->dragState, 0);
}

TEST_F(Lift, AnyKeyOpensThePopUpOnceAndTheIconAdNeedsALoadedAdUnderATallBanner) {
    EXPECT_EQ(v->iconFrame->getPosition(), eng::Vec2(2237, 656));
    EXPECT_FLOAT_EQ(StoreiconadX, 237);
    EXPECT_FLOAT_EQ(StoreiconadY, 666);
    host->keyRelease(eng::KeyCode::Enter);
    host->frames(1);
    EXPECT_EQ(open_check, 1);
    host->keyRelease(eng::KeyCode::Back);
    host->frames(1);
    EXPECT_EQ(host->findByPicture("Exit_PopUp_NO.png").size(), 1u);

    gametest::GameOptions options;
    options.iconLoaded = "YES";
    options.bannerHeight = "21";
    start(options);
    EXPECT_EQ(v->iconFrame->getPosition(), eng::Vec2(237, 656));
}

}  // namespace
