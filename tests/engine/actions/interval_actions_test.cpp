// Interval actions: each ends exactly on its end value, passes through the
// right values on the way, stacks where moves stack, refuses bad arguments with
// one log line, and reverses where a reverse exists.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "action_test_support.h"

namespace {

namespace eng = engine;
using ActionInterval = action_test::RunningScene;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each case prepares a node, makes a 0.5 s action, and checks the node exactly
// (==, not near) once the action is over.
struct EndCase {
    const char* name;
    // Many starts and ends, such as 10.1 and 123.4, have no exact binary form. Interpolating
    // between them can miss the end by the last bit, which the == in checkEnd would show.
    std::function<void(eng::Node*)> prepare;
    std::function<eng::FiniteTimeAction*()> make;
    std::function<void(eng::Node*)> checkEnd;
};

class ActionEndsExactly : public action_test::RunningScene, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEndsExactly, OnItsEndValue) {
    const EndCase& c = GetParam();
    eng::Node* node = addNode();
    c.prepare(node);
    node->runAction(c.make());
    // 29 frames of 1/60 s are about 0.483 s, so the action must still be running; the 30th reaches
    // 0.5 s and must finish it. Together the two counts pin the end to one frame, neither early
    // nor late.
    host.frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << c.name;
    host.frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
    c.checkEnd(node);
}

// Relative actions are checked against the same float arithmetic, 0.1f + 0.3f and not 0.4f,
// because a sum may round differently from the literal. RotateTo likewise expects 10 + (99.9f -
// 10), its start plus its turn.
const EndCase kEndCases[] = {
    {"MoveTo", [](eng::Node* n) { n->setPosition(10.1f, 20.3f); },
     [] {
         return eng::MoveTo::create(0.5f, {123.4f, -56.7f});
     },
     [](eng::Node* n) { EXPECT_EQ(n->getPosition(), eng::Vec2(123.4f, -56.7f)); }},
    {"MoveBy", [](eng::Node* n) { n->setPosition(0.1f, 0.2f); },
     [] {
         return eng::MoveBy::create(0.5f, {0.3f, 0.7f});
     },
     [](eng::Node* n) { EXPECT_EQ(n->getPosition(), eng::Vec2(0.1f + 0.3f, 0.2f + 0.7f)); }},
    {"JumpTo", [](eng::Node* n) { n->setPosition(3.3f, 4.4f); },
     [] {
         // The third hop must have come down completely: any height left over from the arc would
         // show in y.
         return eng::JumpTo::create(0.5f, {77.7f, 8.8f}, 50, 3);
     },
     [](eng::Node* n) { EXPECT_EQ(n->getPosition(), eng::Vec2(77.7f, 8.8f)); }},
    {"JumpBy", [](eng::Node* n) { n->setPosition(1, 1); },
     [] {
         return eng::JumpBy::create(0.5f, {10, -5}, 30, 2);
     },
     [](eng::Node* n) { EXPECT_EQ(n->getPosition(), eng::Vec2(11, -4)); }},
    {"ScaleTo", [](eng::Node* n) { n->setScale(0.3f); }, [] { return eng::ScaleTo::create(0.5f, 1); },
     [](eng::Node* n) {
         EXPECT_EQ(n->getScaleX(), 1.0f);
         EXPECT_EQ(n->getScaleY(), 1.0f);
     }},
    {"ScaleTo xy", [](eng::Node* n) { n->setScale(0.7f); }, [] { return eng::ScaleTo::create(0.5f, 1.1f, 0.9f); },
     [](eng::Node* n) {
         EXPECT_EQ(n->getScaleX(), 1.1f);
         EXPECT_EQ(n->getScaleY(), 0.9f);
     }},
    {"ScaleBy", [](eng::Node* n) { n->setScale(0.7f, 0.3f); }, [] { return eng::ScaleBy::create(0.5f, 2, 3); },
     [](eng::Node* n) {
         // Each axis is multiplied by its own factor, so unequal starts and factors would expose
         // swapped axes.
         EXPECT_EQ(n->getScaleX(), 0.7f * 2);
         EXPECT_EQ(n->getScaleY(), 0.3f * 3);
     }},
    {"RotateBy", [](eng::Node* n) { n->setRotation(10.1f); }, [] { return eng::RotateBy::create(0.5f, 33.3f); },
     [](eng::Node* n) { EXPECT_EQ(n->getRotation(), 10.1f + 33.3f); }},
    {"RotateTo", [](eng::Node* n) { n->setRotation(10); }, [] { return eng::RotateTo::create(0.5f, 99.9f); },
     [](eng::Node* n) { EXPECT_EQ(n->getRotation(), 10 + (99.9f - 10)); }},
    {"RotateBy3D", [](eng::Node*) {}, [] { return eng::RotateBy3D::create(0.5f, 0, 180); },
     [](eng::Node* n) {
         // The 3D angles are kept apart from the plain rotation, which must not pick up any of the
         // 180 degrees.
         EXPECT_EQ(n->getRotation3D(), eng::Vec2(0, 180));
         EXPECT_EQ(n->getRotation(), 0.0f);
     }},
    {"FadeTo", [](eng::Node*) {}, [] { return eng::FadeTo::create(0.5f, 77); },
     [](eng::Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
    {"FadeIn", [](eng::Node* n) { n->setOpacity(3); }, [] { return eng::FadeIn::create(0.5f); },
     [](eng::Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
    {"FadeOut", [](eng::Node*) {}, [] { return eng::FadeOut::create(0.5f); },
     [](eng::Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
    {"TintTo", [](eng::Node*) {}, [] { return eng::TintTo::create(0.5f, 10, 20, 30); },
     [](eng::Node* n) {
         EXPECT_EQ(n->getColor(), (eng::Color3B{10, 20, 30}));
     }},
    {"TintBy clamps",
     [](eng::Node* n) {
         n->setColor({200, 100, 10});
     },
     [] { return eng::TintBy::create(0.5f, 100, -50, -20); },
     [](eng::Node* n) {
         // Each channel shows one outcome: 200 + 100 = 300 is held at 255, 100 - 50 = 50 fits, and
         // 10 - 20 = -10 is held at 0. Wrapping round in a byte would give 44 and 246 at the two
         // ends.
         EXPECT_EQ(n->getColor(), (eng::Color3B{255, 50, 0}));
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, ActionEndsExactly, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& row) {
                             std::string name = row.param.name;
                             for (char& ch : name) {
                                 // GoogleTest does not accept spaces in test names, so "ScaleTo
                                 // xy" becomes "ScaleTo_xy". The cast is needed because isalnum is
                                 // undefined for a negative char. Names that differ only in
                                 // punctuation would collide after this.
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// Five actions share the node, each with its own property, so none may disturb another. Half-way,
// the values are start + (end - start) / 2: opacity 255 + (55 - 255) / 2 = 155, scale 1 + (3 - 1)
// / 2 = 2, and the tint from white gives 155, 205 and 255.
TEST_F(ActionInterval, ValuesOnTheWay) {
    eng::Node* node = addNode();
    node->runAction(eng::MoveBy::create(1, {60, -30}));
    node->runAction(eng::ScaleTo::create(1, 3));
    node->runAction(eng::FadeTo::create(1, 55));
    node->runAction(eng::TintTo::create(1, 55, 155, 255));
    node->runAction(eng::RotateBy::create(1, 90));
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4);
    EXPECT_NEAR(node->getPositionY(), -15, 1e-4);
    EXPECT_NEAR(node->getScale(), 2, 1e-5);
    EXPECT_EQ(node->getOpacity(), 155);
    EXPECT_EQ(node->getColor(), (eng::Color3B{155, 205, 255}));
    EXPECT_NEAR(node->getRotation(), 45, 1e-4);
}

TEST_F(ActionInterval, JumpsHopToTheirHeightBetweenLandings) {
    eng::Node* node = addNode({0, 100});
    // Two hops in 1 s take 0.5 s each, so the tops lie at 0.25 s and 0.75 s. The move in x runs
    // evenly and does not pause at the landings.
    node->runAction(eng::JumpBy::create(1, {100, 0}, 40, 2));
    step(0.25f);  // top of the first hop
    EXPECT_NEAR(node->getPositionX(), 25, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 140, 1e-3);
    step(0.25f);  // first landing
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
    // The time is now 0.625 s, and 0.625 * 2 hops = 1.25: one hop done and a quarter of the
    // second. The arc then gives 4 * 40 * 0.25 * 0.75 = 30 above the base line of 100.
    step(0.125f);  // half-way up the second hop: 4 * h * 0.25 * 0.75
    EXPECT_NEAR(node->getPositionY(), 130, 1e-3);
}

// RotateTo starts from the current angle modulo 360 (keeping its sign). A
// target within a turn of that start is reached the short way, at most 180
// degrees either way; a target a whole turn or more away is turned to all the
// way, so a turn to 720 spins, and spins again from 720. RotateTo3D turns each
// of its axes by the same rule.
struct TurnCase {
    // All four are plain degrees as the node reports them, not wrapped into one turn: from 350 to
    // 10 passes 360 and ends on 370. halfWay is what tells the direction, since turning the wrong
    // way can end on an equivalent angle.
    float from;
    float to;
    float halfWay;
    float end;
};
class ActionRotateToTurns : public action_test::RunningScene, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ActionRotateToTurns, TheShortWayWithinATurnAndAllTheWayBeyond) {
    const TurnCase c = GetParam();
    eng::Node* node = addNode();
    node->setRotation(c.from);
    node->runAction(eng::RotateTo::create(1, c.to));
    step(0.5f);
    EXPECT_NEAR(node->getRotation(), c.halfWay, 1e-3) << c.from << " -> " << c.to;
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), c.end) << c.from << " -> " << c.to;
}

TEST_P(ActionRotateToTurns, InThreeDimensionsEachAxisTurnsByTheSameRule) {
    const TurnCase c = GetParam();
    eng::Node* node = addNode();
    // The y axis gets the mirrored turn, so both directions are tested at once and each axis must
    // choose its own. The mirror also covers an exact half turn: 100 to 280 goes up by 180, and
    // -100 to -280 goes down by 180, so only a difference beyond 180 is turned round.
    node->setRotation3D(c.from, -c.from);
    node->runAction(eng::RotateTo3D::create(1, c.to, -c.to));
    step(0.5f);
    EXPECT_NEAR(node->getRotation3D().x, c.halfWay, 1e-3) << c.from << " -> " << c.to;
    EXPECT_NEAR(node->getRotation3D().y, -c.halfWay, 1e-3) << c.from << " -> " << c.to;
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getRotation3D().x, c.end) << c.from << " -> " << c.to;
    EXPECT_FLOAT_EQ(node->getRotation3D().y, -c.end) << c.from << " -> " << c.to;
    EXPECT_EQ(node->getRotation(), 0.0f) << "the plain rotation stays";
}

// Each row runs in both tests above. Worked through: -90 to 180 differs by 270, more than a half
// turn, so it becomes -90 and ends on -180. 10 to 360 differs by 350, still within a turn, so it
// goes back 10 to 0. 0 to 360 is a whole turn and is made in full. 1080 starts as 0, so reaching
// 720 takes two turns. The rows have no names, which is why the checks print both angles.
INSTANTIATE_TEST_SUITE_P(Angles, ActionRotateToTurns,
                         ::testing::Values(
                             // Within a turn: the short way.
                             TurnCase{0, 90, 45, 90}, TurnCase{350, 10, 360, 370}, TurnCase{10, 350, 0, -10},
                             TurnCase{720, 90, 45, 90}, TurnCase{-90, 180, -135, -180}, TurnCase{0, -270, 45, 90},
                             TurnCase{45, 45, 45, 45}, TurnCase{100, 280, 190, 280}, TurnCase{0, 5, 2.5f, 5},
                             TurnCase{5, -5, 0, -5}, TurnCase{0, -45, -22.5f, -45}, TurnCase{10, 360, 5, 0},
                             // A whole turn or more away: all the way.
                             TurnCase{0, 720, 360, 720}, TurnCase{720, 720, 360, 720}, TurnCase{1080, 720, 360, 720},
                             TurnCase{0, 360, 180, 360}, TurnCase{30, 720, 375, 720}, TurnCase{0, -720, -360, -720},
                             TurnCase{-30, 720, 345, 720}));

// Each move has to add its own share to the position instead of writing start + delta * t over it,
// or the last to run would win. At 0.25 s x is 5 + 25 + 25 = 55 and y is 5 + 25 = 30. The short
// move ends at 0.5 s and its 50 must stay in place afterwards.
TEST_F(ActionInterval, TwoMovesOnOneNodeAddUp) {
    eng::Node* node = addNode({5, 5});
    node->runAction(eng::MoveBy::create(1, {100, 0}));
    node->runAction(eng::MoveBy::create(0.5f, {0, 50}));
    node->runAction(eng::MoveBy::create(1, {100, 0}));
    step(0.25f);
    EXPECT_NEAR(node->getPositionX(), 55, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
    step(0.75f);
    EXPECT_NEAR(node->getPositionX(), 205, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 55, 1e-3);
}

TEST_F(ActionInterval, AMoveToOnANodeSomethingElseMovesEndsOffsetByTheOtherMove) {
    eng::Node* node = addNode();
    node->runAction(eng::MoveTo::create(1, {100, 0}));
    node->runAction(eng::JumpBy::create(1, {0, 30}, 20, 1));
    host.frames(30);
    // Game code moving the node half-way through counts as another mover.
    node->setPosition(node->getPosition() + eng::Vec2(-7, 0));
    // Counting the 30 frames before, this makes 61, one more than the 60 of a 1 s action, so
    // rounding in the summed time cannot leave either action unfinished.
    host.frames(31);
    // 100 - 7 = 93: the move does not snap to its destination at the end but keeps the push it did
    // not make. The 30 in y comes from the jump alone, as the move heads for y = 0.
    EXPECT_NEAR(node->getPositionX(), 93, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
}

TEST_F(ActionInterval, CloneStartsFromItsOwnNodeAndReverseGoesBack) {
    eng::Node* node = addNode({10, 10});
    auto* out = eng::MoveBy::create(0.5f, {20, 0});
    // The reverse and the clone are both made before the first move has run, so neither can rely
    // on a start position taken from the node. Each reads it when its turn comes: 10 to 30, back
    // to 10, then to 30 again.
    node->runAction(eng::Sequence::create(out, out->reverse(), out->clone()));
    // Thirty frames overshoot 0.5 s by a hair, which the next move already uses.
    host.frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4);
    host.frames(30);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    host.frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Each By-action followed by its reverse leaves the node as it was.
struct ReverseCase {
    const char* name;
    std::function<eng::FiniteTimeAction*()> make;
};
class ActionReverses : public action_test::RunningScene, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(ActionReverses, UndoTheAction) {
    // The starting values differ from a new node's where that matters, so a reverse that merely
    // reset the node would fail. The grey of 100 keeps the tint inside the byte range (150, 50,
    // 120), leaving clamping out of it. Opacity 0 is where FadeIn has to begin for its reverse to
    // lead back to the start.
    eng::Node* node = addNode({3, 4});
    node->setScale(0.5f);
    node->setRotation(30);
    node->setColor({100, 100, 100});
    node->setOpacity(0);
    eng::FiniteTimeAction* action = GetParam().make();
    node->runAction(eng::Sequence::create(action, action->reverse()));
    // The two halves of 0.5 s take 60 frames; the extra one absorbs rounding in the summed time.
    host.frames(61);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 4, 1e-4);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 30);
    EXPECT_EQ(node->getRotation3D(), eng::Vec2(0, 0));
    EXPECT_EQ(node->getColor(), (eng::Color3B{100, 100, 100}));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(logLinesWith("no reverse"), 0u);
}

// Undoing is not always a change of sign: ScaleBy 4 takes 0.5 to 2 and has to be followed by a
// factor of 1/4. DelayTime changes nothing on the node, so its row mainly shows that reversing it
// logs no refusal.
INSTANTIATE_TEST_SUITE_P(ByActions, ActionReverses,
                         ::testing::Values(ReverseCase{"MoveBy",
                                                       [] {
                                                           return eng::MoveBy::create(0.5f, {9, -9});
                                                       }},
                                           ReverseCase{"JumpBy",
                                                       [] {
                                                           return eng::JumpBy::create(0.5f, {9, 1}, 5, 2);
                                                       }},
                                           ReverseCase{"ScaleBy", [] { return eng::ScaleBy::create(0.5f, 4); }},
                                           ReverseCase{"RotateBy", [] { return eng::RotateBy::create(0.5f, -75); }},
                                           ReverseCase{"RotateBy3D",
                                                       [] { return eng::RotateBy3D::create(0.5f, 30, 60); }},
                                           ReverseCase{"TintBy", [] { return eng::TintBy::create(0.5f, 50, -50, 20); }},
                                           ReverseCase{"FadeIn", [] { return eng::FadeIn::create(0.5f); }},
                                           ReverseCase{"DelayTime", [] { return eng::DelayTime::create(0.5f); }}),
                         [](const ::testing::TestParamInfo<ReverseCase>& row) { return std::string(row.param.name); });

TEST_F(ActionInterval, ToActionsHaveNoReverseAndSayWhy) {
    auto* move = eng::MoveTo::create(1, {1, 1});
    // The result is still a usable move to the same point, not null, so a caller that builds a
    // sequence from it keeps working.
    auto* copy = move->reverse();
    EXPECT_EQ(copy->getDestination(), eng::Vec2(1, 1));
    EXPECT_EQ(logLinesWith("MoveTo: a move to a point has no reverse"), 1u);
}

// Bad arguments give one log line and an action that still runs sanely.
struct BadCase {
    const char* name;
    std::function<eng::FiniteTimeAction*()> make;
    // Part of the expected log line. It has to be specific enough to match once, as the test
    // counts the matching lines.
    const char* logText;
    std::function<void(eng::Node*)> checkAfterOneFrame;
};
class ActionBadArguments : public action_test::RunningScene, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ActionBadArguments, LogOnceAndFallBack) {
    const BadCase& c = GetParam();
    eng::Node* node = addNode({1, 2});
    eng::FiniteTimeAction* action = c.make();
    ASSERT_NE(action, nullptr);
    // Counted before the action runs, so the refusal has to come from create itself.
    EXPECT_EQ(logLinesWith(c.logText), 1u) << c.name;
    EXPECT_TRUE(std::isfinite(action->getDuration()));
    EXPECT_GE(action->getDuration(), 0);
    // One frame is enough for every row: the durations given are 0, or are refused and fall back
    // to one that is over within the frame.
    node->runAction(action);
    host.frames(1);
    c.checkAfterOneFrame(node);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, ActionBadArguments,
    ::testing::Values(BadCase{"NaNDuration",
                              [] {
                                  // Only the duration is refused. The delta still counts and
                                  // arrives whole in the first frame: 1 + 10 = 11.
                                  return eng::MoveBy::create(kNaN, {10, 0});
                              },
                              "duration nan refused",
                              [](eng::Node* n) { EXPECT_EQ(n->getPosition(), eng::Vec2(11, 2)); }},
                      BadCase{"NegativeDuration", [] { return eng::DelayTime::create(-1); }, "duration -1",
                              [](eng::Node* n) { EXPECT_EQ(n->getNumberOfRunningActions(), 0u); }},
                      BadCase{"NaNScale", [] { return eng::ScaleTo::create(0, kNaN); }, "scale x nan refused",
                              [](eng::Node* n) { EXPECT_EQ(n->getScaleX(), 1.0f); }},
                      BadCase{"InfiniteDelta",
                              [] {
                                  return eng::MoveBy::create(0, {std::numeric_limits<float>::infinity(), 0});
                              },
                              "MoveBy: delta", [](eng::Node* n) { EXPECT_EQ(n->getPosition(), eng::Vec2(1, 2)); }},
                      BadCase{"NaNDestination",
                              [] {
                                  // One bad coordinate refuses the whole point: the valid y of 3
                                  // is not used either, and the node stays at (1, 2).
                                  return eng::MoveTo::create(0, {kNaN, 3});
                              },
                              "MoveTo: position", [](eng::Node* n) { EXPECT_EQ(n->getPosition(), eng::Vec2(1, 2)); }},
                      BadCase{"NegativeJumps",
                              [] {
                                  // Here just the number of jumps is refused; the delta of (1, 1)
                                  // still takes the node from (1, 2) to (2, 3).
                                  return eng::JumpBy::create(0, {1, 1}, 10, -2);
                              },
                              "-2 jumps refused", [](eng::Node* n) { EXPECT_EQ(n->getPosition(), eng::Vec2(2, 3)); }},
                      BadCase{"NaNAngle", [] { return eng::RotateBy::create(0, kNaN); }, "rotation nan refused",
                              [](eng::Node* n) { EXPECT_EQ(n->getRotation(), 0.0f); }}),
    [](const ::testing::TestParamInfo<BadCase>& row) { return std::string(row.param.name); });

}  // namespace

namespace {

TEST(ActionRoundToByte, RoundsHalvesUpAndKeepsInsideTheRange) {
    struct Case {
        float value;
        int expected;
    };
    // 0.49999997f is the largest float below 0.5. Adding 0.5 to it in float rounds up to 1, so
    // rounding by adding a half and cutting off would return 1 instead of 0. 300 and -20 are held
    // at the ends of the range. NaN needs a rule of its own, 0 here, because converting it to an
    // integer is undefined.
    const Case cases[] = {{0, 0},     {0.49999997f, 0}, {0.5f, 1},  {127.4f, 127}, {127.5f, 128},     {254.5f, 255},
                          {255, 255}, {300, 255},       {-0.4f, 0}, {-20, 0},      {std::nanf(""), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::roundToByte(c.value), c.expected) << c.value;
    }
}

}  // namespace
