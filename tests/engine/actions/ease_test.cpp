// Easings: the curves start at 0 and end at 1 with their known shapes; every
// easing hands its action exactly 1 at the end, so an eased action ends exactly
// on its end value; on the way an eased action follows the curve past its end
// value and back before its start; an eased sequence runs all its actions; bad
// input is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "action_test_support.h"
#include "engine/actions/ProgressActions.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

namespace eng = engine;
namespace easing = engine::easing;
using action_test::ProbeAction;
using ActionEase = action_test::RunningScene;

// One row of the curve table: a plain function from progress to eased progress, tested without any
// node or action.
struct Curve {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    std::function<float(float)> f;
};

// Curves that take a rate or a period are wrapped in lambdas that fix it, which gives all rows the
// same one-argument form.
const Curve kCurves[] = {
    {"rateIn", [](float t) { return easing::rateIn(t, 2.5f); }},
    {"rateOut", [](float t) { return easing::rateOut(t, 2.5f); }},
    {"rateInOut", [](float t) { return easing::rateInOut(t, 2.5f); }},
    {"sineIn", easing::sineIn},
    {"sineOut", easing::sineOut},
    {"sineInOut", easing::sineInOut},
    {"backIn", easing::backIn},
    {"backOut", easing::backOut},
    {"backInOut", easing::backInOut},
    {"bounceIn", easing::bounceIn},
    {"bounceOut", easing::bounceOut},
    {"bounceInOut", easing::bounceInOut},
    {"elasticIn", [](float t) { return easing::elasticIn(t, 0.3f); }},
    {"elasticOut", [](float t) { return easing::elasticOut(t, 0.3f); }},
    {"elasticInOut", [](float t) { return easing::elasticInOut(t, 0.45f); }},
};

class ActionEaseCurve : public ::testing::TestWithParam<Curve> {};

// The range is wider than 0 to 1 because the back and elastic curves leave it by design; the
// elastic ones pass either end by more than 0.3. The limits of -0.45 and 1.45 leave them room and
// still catch a curve that runs away.
TEST_P(ActionEaseCurve, StartsAtZeroEndsAtOneAndStaysNearTheRange) {
    const Curve& c = GetParam();
    EXPECT_NEAR(c.f(0), 0, 1e-5);
    EXPECT_NEAR(c.f(1), 1, 1e-5);
    for (int i = 0; i <= 100; ++i) {
        const float value = c.f(static_cast<float>(i) / 100);
        EXPECT_GT(value, -0.45f) << "t=" << i / 100.0;
        EXPECT_LT(value, 1.45f) << "t=" << i / 100.0;
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, ActionEaseCurve, ::testing::ValuesIn(kCurves),
                         [](const ::testing::TestParamInfo<Curve>& row) { return std::string(row.param.name); });

TEST(ActionEaseShapes, KnownValues) {
    // With rate 2, rateIn squares the progress (0.5 gives 0.25) and rateOut takes the root (0.25
    // gives 0.5). rateInOut does half of a squared curve on each side: 0.25 gives 0.5 x 0.5 x 0.5
    // = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(easing::rateIn(0.5f, 2), 0.25f);
    EXPECT_FLOAT_EQ(easing::rateOut(0.25f, 2), 0.5f);
    EXPECT_FLOAT_EQ(easing::rateInOut(0.25f, 2), 0.125f);
    EXPECT_FLOAT_EQ(easing::rateInOut(0.75f, 2), 0.875f);
    EXPECT_FLOAT_EQ(easing::sineInOut(0.5f), 0.5f);
    EXPECT_NEAR(easing::sineOut(0.5f), 0.70710678f, 1e-6);
    EXPECT_NEAR(easing::sineIn(0.5f), 1 - 0.70710678f, 1e-6);
    // The first bounce lands at 1/2.75 and the others land at 1 in between.
    EXPECT_FLOAT_EQ(easing::bounceOut(1 / 2.75f), 1);
    // Midway between the first two landings the curve hangs at its lowest, 0.75, so a value near 1
    // here would mean the second arc is missing.
    EXPECT_LT(easing::bounceOut(1.5f / 2.75f), 0.76f);
    EXPECT_FLOAT_EQ(easing::bounceIn(0.25f), 1 - easing::bounceOut(0.75f));
    EXPECT_FLOAT_EQ(easing::bounceInOut(0.5f), 0.5f);
}

TEST(ActionEaseShapes, BackAndElasticLeaveTheRangeOnTheirSide) {
    // The extremes start on the wrong side, lows at 1 and highs at 0, so the first samples replace
    // them. Each curve is watched only on the side where it should leave the range.
    float lowest = 1;
    float highest = 0;
    float elasticHighest = 0;
    float elasticLowest = 1;
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        lowest = std::min(lowest, easing::backIn(t));
        highest = std::max(highest, easing::backOut(t));
        elasticHighest = std::max(elasticHighest, easing::elasticOut(t, 0.3f));
        elasticLowest = std::min(elasticLowest, easing::elasticIn(t, 0.3f));
    }
    // The usual overshoot of about 10 %.
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    EXPECT_GT(elasticHighest, 1.3f);
    EXPECT_LT(elasticLowest, -0.3f);
    // The in and out forms mirror each other.
    EXPECT_NEAR(easing::backOut(0.3f), 1 - easing::backIn(0.7f), 1e-6);
}

// Every easing, made around any interval action.
struct EaseMaker {
    // Must be the easing's exact class name: besides naming the test, it is the prefix of the log
    // lines that RefusesANullOrEndlessAction looks for.
    const char* name;
    // Wraps the given action and returns the easing as its base type, so one test body serves all
    // rows. The result is null when the easing refuses the action.
    std::function<eng::ActionInterval*(eng::ActionInterval*)> wrap;
};

// A row added here goes through all the ActionEveryEase tests. Elastic easings appear both with a
// given period and with the default one.
const EaseMaker kEases[] = {
    {"EaseIn", [](eng::ActionInterval* a) { return eng::EaseIn::create(a, 3); }},
    {"EaseOut", [](eng::ActionInterval* a) { return eng::EaseOut::create(a, 3); }},
    {"EaseInOut", [](eng::ActionInterval* a) { return eng::EaseInOut::create(a, 3); }},
    {"EaseSineIn", [](eng::ActionInterval* a) { return eng::EaseSineIn::create(a); }},
    {"EaseSineOut", [](eng::ActionInterval* a) { return eng::EaseSineOut::create(a); }},
    {"EaseSineInOut", [](eng::ActionInterval* a) { return eng::EaseSineInOut::create(a); }},
    {"EaseBackIn", [](eng::ActionInterval* a) { return eng::EaseBackIn::create(a); }},
    {"EaseBackOut", [](eng::ActionInterval* a) { return eng::EaseBackOut::create(a); }},
    {"EaseBackInOut", [](eng::ActionInterval* a) { return eng::EaseBackInOut::create(a); }},
    {"EaseBounceIn", [](eng::ActionInterval* a) { return eng::EaseBounceIn::create(a); }},
    {"EaseBounceOut", [](eng::ActionInterval* a) { return eng::EaseBounceOut::create(a); }},
    {"EaseBounceInOut", [](eng::ActionInterval* a) { return eng::EaseBounceInOut::create(a); }},
    {"EaseElasticIn", [](eng::ActionInterval* a) { return eng::EaseElasticIn::create(a); }},
    {"EaseElasticOut", [](eng::ActionInterval* a) { return eng::EaseElasticOut::create(a, 0.4f); }},
    {"EaseElasticInOut", [](eng::ActionInterval* a) { return eng::EaseElasticInOut::create(a); }},
};

// RunningScene is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ActionEveryEase : public action_test::RunningScene, public ::testing::WithParamInterface<EaseMaker> {};

// The four eased actions change different properties, so they can share one node. Half a second is
// 30 frames: all four must still run after 29 and be gone after the next.
TEST_P(ActionEveryEase, EndsExactlyOnTheEndValue) {
    eng::Node* node = addNode({0.3f, 0.1f});
    node->setScale(0.2f);
    node->runAction(GetParam().wrap(eng::ScaleTo::create(0.5f, 1)));
    node->runAction(GetParam().wrap(eng::FadeTo::create(0.5f, 200)));
    node->runAction(GetParam().wrap(eng::MoveTo::create(0.5f, {17.3f, -2.9f})));
    node->runAction(GetParam().wrap(eng::RotateBy::create(0.5f, 33.3f)));
    host.frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
    host.frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // These checks are exact on purpose of the rule that an easing hands over precisely 1 at the
    // end. A progress of 0.9999999 would leave the scale or the position a rounding step short.
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_EQ(node->getPosition(), eng::Vec2(17.3f, -2.9f));
    EXPECT_EQ(node->getRotation(), 33.3f);
}

// The probe records the progress it is given, which shows what the easing passes on without any
// node property in between. One start and one stop prove that the easing forwards both calls, as
// the node itself only knows the easing.
TEST_P(ActionEveryEase, HandsTheInnerActionTheEasedProgressAndStopsIt) {
    eng::Node* node = addNode();
    auto* probe = ProbeAction::create(1);
    // Read after the easing has finished and been released.
    const eng::RefPtr<ProbeAction> keep = probe;
    eng::ActionInterval* eased = GetParam().wrap(probe);
    // wrap returns the interval base type, while ease() belongs to ActionEase; the curve is asked
    // from the easing itself, so the test needs no formula of its own.
    auto* ease = dynamic_cast<eng::ActionEase*>(eased);
    ASSERT_NE(ease, nullptr);
    EXPECT_EQ(ease->getDuration(), 1.0f);
    node->runAction(eased);
    // One long frame of 0.3 s out of 1 s gives a linear progress of 0.3. The 0.7 s frame that
    // follows completes the second.
    step(0.3f);
    EXPECT_FLOAT_EQ(probe->lastT, ease->ease(0.3f));
    step(0.7f);
    EXPECT_EQ(probe->lastT, 1.0f);
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(probe->stops, 1);
}

TEST_P(ActionEveryEase, ReverseAndCloneAreEasingsOfTheReversedAndCopiedAction) {
    eng::ActionInterval* eased = GetParam().wrap(eng::MoveBy::create(0.5f, {8, 0}));
    auto* back = dynamic_cast<eng::ActionEase*>(eased->reverse());
    auto* copy = dynamic_cast<eng::ActionEase*>(eased->clone());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<eng::MoveBy*>(back->getInnerAction())->getDelta(), eng::Vec2(-8, 0));
    // typeid on the dereferenced pointers compares the real classes, so a clone that came back as
    // some other easing would fail here even though the cast above succeeded.
    EXPECT_EQ(typeid(*copy), typeid(*eased));
    eng::Node* node = addNode({5, 5});
    // Out by 8 and back by 8, each in half a second: the node goes from 5 to 13 and returns to 5
    // in 60 frames. The small tolerance allows for rounding in the relative moves.
    node->runAction(eng::Sequence::create(eased, back));
    host.frames(60);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
}

TEST_P(ActionEveryEase, RefusesANullOrEndlessAction) {
    EXPECT_EQ(GetParam().wrap(nullptr), nullptr);
    // A RepeatForever has no end, so there is no duration over which a curve could run from 0 to
    // 1. Each refusal must log its own line once, and null must not be reported for the endless
    // case.
    EXPECT_EQ(GetParam().wrap(eng::RepeatForever::create(eng::DelayTime::create(1))), nullptr);
    EXPECT_EQ(logLinesWith(std::string(GetParam().name) + ": a null action cannot be eased"), 1u);
    EXPECT_EQ(logLinesWith(std::string(GetParam().name) + ": an endless action cannot be eased"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Eases, ActionEveryEase, ::testing::ValuesIn(kEases),
                         [](const ::testing::TestParamInfo<EaseMaker>& row) { return std::string(row.param.name); });

// Played backwards, a move that first pulls back must finish by overshooting, so an In easing
// reverses into its Out partner. The rate and the period must survive the swap; 0.6 differs from
// the 0.3 that a bad period falls back to, so a lost period would show.
TEST_F(ActionEase, ReversesSwapInAndOut) {
    auto* in = eng::EaseBackIn::create(eng::DelayTime::create(1));
    EXPECT_NE(dynamic_cast<eng::EaseBackOut*>(in->reverse()), nullptr);
    auto* out = eng::EaseOut::create(eng::DelayTime::create(1), 2.5f);
    auto* outBack = dynamic_cast<eng::EaseIn*>(out->reverse());
    ASSERT_NE(outBack, nullptr);
    EXPECT_EQ(outBack->getRate(), 2.5f);
    auto* elastic = eng::EaseElasticIn::create(eng::DelayTime::create(1), 0.6f);
    auto* elasticBack = dynamic_cast<eng::EaseElasticOut*>(elastic->reverse());
    ASSERT_NE(elasticBack, nullptr);
    EXPECT_EQ(elasticBack->getPeriod(), 0.6f);
}

TEST_F(ActionEase, AnEasedSequenceRunsEveryActionOnceAndEndsExactly) {
    eng::Node* node = addNode();
    std::vector<std::string> journal;
    std::vector<int> callFrames;
    // Declared outside the loop because the two callbacks capture it by reference and note the
    // frame in which they are called.
    int frame = 0;
    auto* last = ProbeAction::create(0.25f, &journal, "last");
    // The parts last 0.25 + 0 + 0.25 + 0 + 0 + 0.25 = 0.75 s, or 45 frames. The zero-length ones
    // are the hard case: they take up no progress, yet each must run once even when an eased step
    // jumps over their place.
    auto* sequence = eng::Sequence::create(eng::MoveBy::create(0.25f, {10, 0}),
                                           eng::CallFunc::create([&] { callFrames.push_back(frame); }),
                                           eng::MoveTo::create(0.25f, {20, 20}), eng::DelayTime::create(0),
                                           eng::CallFunc::create([&] { callFrames.push_back(frame); }), last);
    // Read after the sequence has finished and been released.
    const eng::RefPtr<eng::Sequence> keep = sequence;
    // This curve dips below 0 early and rises above 1 late, so the sequence is also handed
    // progress that runs backwards. That must not fire a callback twice or start the last action
    // again.
    node->runAction(eng::EaseBackInOut::create(sequence));
    for (frame = 1; frame <= 50; ++frame) {
        host.frames(1);
    }
    // Both calls come once, in order, during the run (the easing decides when).
    ASSERT_EQ(callFrames.size(), 2u);
    EXPECT_LT(callFrames[0], callFrames[1]);
    EXPECT_LE(callFrames[1], 45);
    EXPECT_EQ(node->getPosition(), eng::Vec2(20, 20));
    EXPECT_EQ(last->lastT, 1.0f);
    // An index equal to the action count means the sequence has moved past its last action, so
    // none was left unfinished.
    EXPECT_EQ(sequence->getCurrentIndex(), sequence->getActionCount());
    EXPECT_EQ(journal, (std::vector<std::string>{"last.start", "last.stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionEase, AnEasedRepeatAndSpawnEndExactly) {
    eng::Node* node = addNode();
    node->setScale(0.5f);
    int calls = 0;
    // Each round lasts 0.1 s, so five make 0.5 s, or 30 frames, and move the node by 5. The call
    // sits at the very end of a round; the fifth one comes only if the final progress of 1 also
    // closes the last round.
    node->runAction(eng::EaseSineInOut::create(eng::Repeat::create(
        eng::Sequence::create(eng::MoveBy::create(0.1f, {1, 0}), eng::CallFunc::create([&] { ++calls; })), 5)));
    // A spawn lasts as long as its longest part, here 0.5 s. The shorter parts end on the way and
    // must hold their values: with rate 2 the fade's 0.25 s is reached at progress 0.5, after
    // about 0.71 of the time, in frame 22 of 30.
    node->runAction(eng::EaseIn::create(eng::Spawn::create(eng::ScaleTo::create(0.5f, 1), eng::FadeTo::create(0.25f, 9),
                                                           eng::RotateBy::create(0.1f, 10)),
                                        2));
    host.frames(30);
    EXPECT_EQ(calls, 5);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getOpacity(), 9);
    EXPECT_EQ(node->getRotation(), 10.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionEase, ABackOutScaleAndAnElasticMoveGoPastTheirEndAndFinishOnIt) {
    eng::Node* node = addNode({0, 0});
    node->setScale(0.5f);
    node->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(1, 1)));
    node->runAction(eng::EaseElasticOut::create(eng::MoveTo::create(1, {100, 0}), 0.3f));
    float highestScale = 0;
    float furthest = 0;
    // Stops at frame 59, one short of the full second, so the peaks are taken while both actions
    // still run; the single frame further down ends them.
    for (int frame = 1; frame < 60; ++frame) {
        host.frames(1);
        highestScale = std::max(highestScale, node->getScaleX());
        furthest = std::max(furthest, node->getPositionX());
    }
    // The back curve overshoots by about 10 % of the change, the spring by more.
    EXPECT_NEAR(highestScale, 1.05f, 0.01f);
    // The move covers 100, so 120 asks for an overshoot of more than a fifth, which the back
    // curve's tenth would not reach.
    EXPECT_GT(furthest, 120);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    host.frames(1);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getPosition(), eng::Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Every kind of action that maps progress to a value, driven from `from` to
// `to` over one second; `read` gives the value it changes.
struct EasedKind {
    const char* name;
    // The value read before any progress, after start has prepared the node. share measures from
    // here, so it must match what start sets or what a new node holds.
    float from;
    float to;
    // Prepares the node where the action takes its start value from it, then returns the action
    // without running it.
    std::function<eng::ActionInterval*(eng::Node*)> start;
    std::function<float(eng::Node*)> read;
};

float positionX(eng::Node* node) { return node->getPositionX(); }
float scaleX(eng::Node* node) { return node->getScaleX(); }
float rotation(eng::Node* node) { return node->getRotation(); }
float red(eng::Node* node) { return node->getColor().r; }
// The cast holds only for nodes made by ActionEasedKind::addTarget, which are progress timers.
float percentage(eng::Node* node) { return static_cast<eng::ProgressTimer*>(node)->getPercentage(); }

// The ranges leave room on both sides for a tenth of overshoot. Opacity and colour go from 50 to
// 200 and so swing between about 35 and 215, inside 0 to 255; percentages go from 20 to 80 and
// swing between about 14 and 86. Limits at the ends of those scales therefore cannot hide the
// overshoot.
const EasedKind kEasedKinds[] = {
    {"MoveBy", 0, 20,
     [](eng::Node*) {
         return eng::MoveBy::create(1, {20, 0});
     },
     positionX},
    {"MoveTo", 0, 20,
     [](eng::Node*) {
         return eng::MoveTo::create(1, {20, 0});
     },
     positionX},
    {"JumpBy", 0, 20,
     [](eng::Node*) {
         // The jumps shape only the height. Along x the node goes evenly from 0 to 20, so x still
         // shows the progress.
         return eng::JumpBy::create(1, {20, 0}, 5, 2);
     },
     positionX},
    {"JumpTo", 0, 20,
     [](eng::Node*) {
         return eng::JumpTo::create(1, {20, 0}, 5, 1);
     },
     positionX},
    {"ScaleTo", 1, 2, [](eng::Node*) { return eng::ScaleTo::create(1, 2); }, scaleX},
    {"ScaleBy", 1, 3, [](eng::Node*) { return eng::ScaleBy::create(1, 3); }, scaleX},
    {"RotateTo", 0, 90, [](eng::Node*) { return eng::RotateTo::create(1, 90); }, rotation},
    {"RotateBy", 0, 90, [](eng::Node*) { return eng::RotateBy::create(1, 90); }, rotation},
    {"RotateBy3D", 0, 90, [](eng::Node*) { return eng::RotateBy3D::create(1, 90, 0); },
     [](eng::Node* node) { return node->getRotation3D().x; }},
    {"FadeTo", 50, 200,
     [](eng::Node* node) {
         node->setOpacity(50);
         return eng::FadeTo::create(1, 200);
     },
     [](eng::Node* node) { return static_cast<float>(node->getOpacity()); }},
    {"TintTo", 50, 200,
     [](eng::Node* node) {
         node->setColor({50, 0, 0});
         return eng::TintTo::create(1, 200, 0, 0);
     },
     red},
    {"TintBy", 50, 200,
     [](eng::Node* node) {
         node->setColor({50, 0, 0});
         // TintBy adds to the present colour: 50 + 150 gives the 200 in the row. TintTo above
         // names the end value itself.
         return eng::TintBy::create(1, 150, 0, 0);
     },
     red},
    {"ProgressTo", 20, 80,
     [](eng::Node* node) {
         static_cast<eng::ProgressTimer*>(node)->setPercentage(20);
         return eng::ProgressTo::create(1, 80);
     },
     percentage},
    {"ProgressFromTo", 20, 80, [](eng::Node*) { return eng::ProgressFromTo::create(1, 20, 80); }, percentage},
    {"Sequence", 0, 20,
     [](eng::Node*) {
         // Progress outside 0 to 1 must reach the part at that end. At 1.1 the second move gets
         // 1.2 of its own half, 10 + 12 = 22, which is 1.1 x 20; at -0.1 the first gets -0.2 and
         // stands at -2.
         return eng::Sequence::create(eng::MoveBy::create(0.5f, {10, 0}), eng::MoveBy::create(0.5f, {10, 0}));
     },
     positionX},
    {"Spawn", 0, 20,
     [](eng::Node*) {
         return eng::Spawn::create(eng::MoveBy::create(1, {20, 0}), eng::RotateBy::create(0.5f, 10));
     },
     positionX},
    {"Repeat", 0, 20,
     [](eng::Node*) {
         // At progress 1.1 the second round has to run past its end; starting a third round or
         // stopping at 20 would lose the overshoot.
         return eng::Repeat::create(eng::MoveBy::create(0.5f, {10, 0}), 2);
     },
     positionX},
};

class ActionEasedKind : public action_test::RunningScene, public ::testing::WithParamInterface<EasedKind> {
protected:
    // A progress timer, which every kind can act on.
    eng::Node* addTarget() {
        eng::Node* node = eng::ProgressTimer::create(eng::Sprite::create());
        scene->addChild(node);
        return node;
    }
    // How far along the change the value is: 0 at the start, 1 at the end.
    [[nodiscard]] float share(eng::Node* node) const {
        // Brings values of different scales to one measure: an opacity of 215 on the way from 50
        // to 200 gives 165 / 150 = 1.1, as does a scale of 3.2 on the way from 1 to 3.
        const EasedKind& kind = GetParam();
        return (kind.read(node) - kind.from) / (kind.to - kind.from);
    }
};

TEST_P(ActionEasedKind, FollowsABackOutPastTheEndAndLandsOnItAtTheEnd) {
    eng::Node* node = addTarget();
    node->runAction(eng::EaseBackOut::create(GetParam().start(node)));
    // At 0.6 s the curve stands near its top, about 1.1.
    host.frames(36);
    // A kind that limits its progress to 1 would give exactly 1 here. The bound of 1.05 lies
    // halfway to the curve's top and leaves room for values rounded to whole numbers.
    EXPECT_GT(share(node), 1.05f);
    host.frames(24);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(GetParam().read(node), GetParam().to, 1e-4);
}

TEST_P(ActionEasedKind, FollowsABackInBeforeTheStart) {
    eng::Node* node = addTarget();
    node->runAction(eng::EaseBackIn::create(GetParam().start(node)));
    // At 0.4 s the curve stands near its bottom, about -0.1.
    host.frames(24);
    // The mirror case: a kind that cuts negative progress off at 0 would stay at its start value
    // and fail. The remaining 36 frames complete the second.
    EXPECT_LT(share(node), -0.05f);
    host.frames(36);
    EXPECT_NEAR(GetParam().read(node), GetParam().to, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionEasedKind, ::testing::ValuesIn(kEasedKinds),
                         [](const ::testing::TestParamInfo<EasedKind>& row) { return std::string(row.param.name); });

TEST_F(ActionEase, ACurveThatTouchesOneOnTheWayDoesNotEndAnEasedSequence) {
    // The bounce curve lands exactly on 1 at 1/2.75 of the time, then rises
    // off the ground again: the sequence must still be running then.
    eng::Node* node = addNode();
    auto* eased = eng::EaseBounceOut::create(
        eng::Sequence::create(eng::MoveBy::create(0.5f, {10, 0}), eng::MoveBy::create(0.5f, {10, 0})));
    // An assertion that ends the test, because the steps below mean something only if the curve
    // gives exactly 1 at this point.
    ASSERT_EQ(eased->ease(1 / 2.75f), 1.0f);
    // The easing is driven by hand, not by the node, so that update can be given 1/2.75 itself;
    // that moment is frame 21.8, which whole frames never hit.
    eased->startWithTarget(node);
    eased->update(1 / 2.75f);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-4);
    // bounceOut(0.6) is about 0.77, so the node must come back from 20 to about 15.5. A sequence
    // that took the earlier 1 for its end would stay at 20.
    eased->update(0.6f);
    EXPECT_NEAR(node->getPositionX(), 20 * easing::bounceOut(0.6f), 1e-3);
    eased->update(1);
    EXPECT_EQ(node->getPositionX(), 20.0f);
    // Pairs with the startWithTarget call above, as no node runs this action and would stop it.
    eased->stop();
}

TEST_F(ActionEase, BadRateOrPeriodFallsBackWithOneLogLine) {
    auto* linear = eng::EaseIn::create(eng::DelayTime::create(1), -2);
    // A rate of 1 leaves the progress unchanged, so the refused rate gives a plain linear run
    // instead of a null action.
    EXPECT_EQ(linear->getRate(), 1.0f);
    EXPECT_EQ(logLinesWith("EaseIn: rate -2"), 1u);
    // Zero cannot serve as the length of a swing, so the easing takes 0.3 and is still created.
    // The log line names the class and the bad value.
    auto* spring = eng::EaseElasticOut::create(eng::DelayTime::create(1), 0);
    EXPECT_EQ(spring->getPeriod(), 0.3f);
    EXPECT_EQ(logLinesWith("EaseElasticOut: period 0"), 1u);
}

}  // namespace
