#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/testing/HeadlessHost.h"

namespace {

namespace eng = engine;

eng::testing::HostOptions seeded(uint32_t seed) {
    eng::testing::HostOptions options;
    options.seed = seed;
    return options;
}

TEST(RandomEngine, MatchesThePublishedPcg32Sequence) {
    // The published demo output of PCG32 seeded with state 42, stream 54.
    eng::RandomEngine engine;
    engine.seed(uint64_t{42}, uint64_t{54});
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) {
        EXPECT_EQ(engine.next(), value);
    }
    // The demo goes on with 65 coin flips and 33 dice rolls drawn with the
    // published bounded draw, which our range mapping reproduces.
    std::string coins;
    for (int i = 0; i < 65; ++i) {
        coins += engine.uniformInt(0, 1) == 1 ? 'H' : 'T';
    }
    EXPECT_EQ(coins, "HHTTTHTHHHTHTTTHHHHHTTTHHHTHTHTHTTHTTTHHHHHHTTTTHHTTTTTHTTTTTTTHT");
    std::string rolls;
    for (int i = 0; i < 33; ++i) {
        rolls += static_cast<char>('0' + engine.uniformInt(1, 6));
    }
    EXPECT_EQ(rolls, "341122324324335231315141564662633");
}

TEST(RandomEngine, ASeedGivesTheSameDrawsEveryTime) {
    // Pinned values: a change of algorithm or of the range mapping changes
    // every seeded level, so it must be noticed here first.
    eng::RandomEngine engine(1);
    const uint32_t raw[] = {engine.next(), engine.next(), engine.next()};
    const int dice[] = {engine.uniformInt(1, 6), engine.uniformInt(1, 6), engine.uniformInt(1, 6),
                        engine.uniformInt(1, 6), engine.uniformInt(1, 6)};
    EXPECT_EQ(raw[0], 4033076299u);
    EXPECT_EQ(raw[1], 2971934609u);
    EXPECT_EQ(raw[2], 4165137090u);
    EXPECT_EQ(dice[0], 6);
    EXPECT_EQ(dice[1], 4);
    EXPECT_EQ(dice[2], 2);
    EXPECT_EQ(dice[3], 6);
    EXPECT_EQ(dice[4], 3);

    eng::RandomEngine same(1);
    eng::RandomEngine other(2);
    std::vector<uint32_t> a, b, c;
    for (int i = 0; i < 100; ++i) {
        a.push_back(same.next());
    }
    same.seed(1u);
    for (int i = 0; i < 100; ++i) {
        b.push_back(same.next());
        c.push_back(other.next());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(RandomEngine, EveryValueOfASmallRangeIsReachedAndNoneOutside) {
    const struct {
        int lo;
        int hi;
    } ranges[] = {{0, 0}, {1, 6}, {-3, 3}, {0, 1}, {INT_MAX - 4, INT_MAX}, {INT_MIN, INT_MIN + 4}, {-1, 1}};
    eng::RandomEngine engine(7);
    for (const auto& range : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = engine.uniformInt(range.lo, range.hi);
            ASSERT_GE(value, range.lo) << range.lo << ".." << range.hi;
            ASSERT_LE(value, range.hi) << range.lo << ".." << range.hi;
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(range.hi) - range.lo + 1))
            << range.lo << ".." << range.hi;
    }
}

TEST(RandomEngine, ExtremeRangesStayInsideAndAreNotBiased) {
    eng::RandomEngine engine(11);
    // The full int range: both halves are drawn.
    int negative = 0;
    for (int i = 0; i < 1000; ++i) {
        negative += engine.uniformInt(INT_MIN, INT_MAX) < 0 ? 1 : 0;
    }
    EXPECT_GT(negative, 400);
    EXPECT_LT(negative, 600);

    // Ranges wider than INT_MAX.
    for (int i = 0; i < 1000; ++i) {
        const int value = engine.uniformInt(-2, INT_MAX);
        ASSERT_GE(value, -2);
        const int low = engine.uniformInt(INT_MIN, 5);
        ASSERT_LE(low, 5);
    }

    // A width of three quarters of 2^32: a plain modulo of the raw bits would
    // land in the first third of the range half of the time instead of a third.
    const int lo = INT_MIN;
    const int hi = static_cast<int>(static_cast<int64_t>(INT_MIN) + 0xBFFFFFFFLL);
    const int64_t firstThirdEnd = static_cast<int64_t>(lo) + 0x40000000LL;
    int inFirstThird = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        const int value = engine.uniformInt(lo, hi);
        ASSERT_LE(value, hi);
        inFirstThird += value < firstThirdEnd ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(inFirstThird) / draws, 1.0 / 3, 0.02);
}

TEST(RandomEngine, BadRangesAnswerTheLowBoundWithALogLine) {
    std::vector<std::string> lines;
    eng::setLogSink([&](const std::string& line) { lines.push_back(line); });
    eng::RandomEngine engine(3);
    EXPECT_EQ(engine.uniformInt(5, 4), 5);
    EXPECT_EQ(engine.uniformInt(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(engine.uniformReal(2.0f, 1.0f), 2.0f);
    EXPECT_EQ(engine.uniformReal(NAN, 1.0f), 0.0f);
    EXPECT_EQ(engine.uniformReal(0.0f, INFINITY), 0.0f);
    EXPECT_EQ(lines.size(), 5u);
    // An empty range draws nothing: the sequence goes on as if it was not asked.
    eng::RandomEngine fresh(3);
    EXPECT_EQ(engine.next(), fresh.next());
    lines.clear();
    EXPECT_EQ(engine.uniformInt(9, 9), 9);
    EXPECT_EQ(engine.uniformReal(1.5f, 1.5f), 1.5f);
    EXPECT_TRUE(lines.empty());
    eng::setLogSink(nullptr);
}

TEST(RandomEngine, RealsStayInTheHalfOpenRange) {
    eng::RandomEngine engine(5);
    const struct {
        float lo;
        float hi;
    } ranges[] = {{0.0f, 1.0f}, {-10.0f, 10.0f}, {1.0f, std::nextafter(1.0f, 2.0f)}, {-FLT_MAX, FLT_MAX}};
    for (const auto& range : ranges) {
        double sum = 0;
        for (int i = 0; i < 5000; ++i) {
            const float value = engine.uniformReal(range.lo, range.hi);
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, range.lo);
            ASSERT_LT(value, range.hi);
            sum += value;
        }
        // The mean lands in the middle (a range one step wide only ever answers lo).
        const double width = static_cast<double>(range.hi) - range.lo;
        const double middle = width > 1e-3 ? (static_cast<double>(range.lo) + range.hi) / 2 : range.lo;
        EXPECT_NEAR(sum / 5000, middle, width * 0.02) << range.lo << ".." << range.hi;
    }
}

TEST(Random, TheDirectorHoldsTheEngineAndTheHostSeedsIt) {
    const uint32_t seed = 2024;
    std::vector<int> first;
    {
        eng::testing::HeadlessHost host(seeded(seed));
        for (int i = 0; i < 20; ++i) {
            first.push_back(eng::random::uniformInt(0, 99));
        }
        const uint32_t raw = eng::random::arc4random();
        eng::RandomEngine reference(seed);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(first[static_cast<size_t>(i)], reference.uniformInt(0, 99)) << "seed " << seed;
        }
        EXPECT_EQ(raw, reference.next());
        EXPECT_EQ(host.director().getRandomEngine(), eng::Director::getInstance()->getRandomEngine());
    }
    // A second host with the same seed replays the same game.
    eng::testing::HeadlessHost again(seeded(seed));
    for (int value : first) {
        EXPECT_EQ(eng::random::uniformInt(0, 99), value);
    }
    eng::random::seed(seed);
    EXPECT_EQ(eng::random::uniformInt(0, 99), first[0]);
    const float real = eng::random::uniformReal(0.5f, 0.75f);
    EXPECT_GE(real, 0.5f);
    EXPECT_LT(real, 0.75f);
}

}  // namespace
