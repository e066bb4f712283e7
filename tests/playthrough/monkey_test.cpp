// A short run of the monkey (apps/monkey/Monkey.h) over every scene, with the
// levels' bots playing between bursts: no rule a child's input must never
// break may break, and every scene gets its share of events. The monkey app
// runs longer streams (its CTest run, and the README's million events).
//
// A longer run here:
//   HOTEL_MONKEY_EVENTS=100000 HOTEL_MONKEY_SEED=7 playthrough_tests --gtest_filter='Monkey.*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Monkey.h"

namespace {

uint32_t numberFromEnvironment(const char* name, uint32_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

TEST(Monkey, RandomInputOverEveryScreenNeverLeavesTheGameStuck) {
    monkey::MonkeyOptions options;
    options.seed = numberFromEnvironment("HOTEL_MONKEY_SEED", 20261229);
    options.eventsPerVisit = 40;
    options.events = numberFromEnvironment("HOTEL_MONKEY_EVENTS", 40 * 16);
    monkey::Monkey run(options);
    const monkey::MonkeyReport report = run.run();
    run.print(report);

    ASSERT_FALSE(report.broken) << report.failure;
    // Every asset the game asked for is in the manifest and was generated.
    EXPECT_TRUE(report.missingAssets.empty()) << *report.missingAssets.begin();
    // Every scene is visited, or the walk proves little.
    for (const std::string& scene : monkey::Monkey::sceneNames()) {
        EXPECT_GT(report.scenes.count(scene), 0u) << scene;
    }
    EXPECT_GT(report.botPieces, 0u);
}

// A failure is replayed from its seed and event index: the same seed gives
// the same stream, bots' pieces and all.
TEST(Monkey, TheSameSeedReplaysTheSameStream) {
    monkey::MonkeyOptions options;
    options.seed = 11;
    options.eventsPerVisit = 10;
    options.events = 10 * 16 + 30;
    const monkey::MonkeyReport first = monkey::Monkey(options).run();
    const monkey::MonkeyReport again = monkey::Monkey(options).run();
    EXPECT_EQ(first.frames, again.frames);
    EXPECT_EQ(first.botPieces, again.botPieces);
    EXPECT_EQ(first.reshows, again.reshows);
    EXPECT_EQ(first.scenes, again.scenes);
    EXPECT_EQ(first.lastBotFailure, again.lastBotFailure);
}

}  // namespace
