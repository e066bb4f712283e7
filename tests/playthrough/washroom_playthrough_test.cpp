// Plays each of the washroom's four problems the way a child would: the level
// is entered until it draws the problem, then the washroom's bot plays it from
// its start to its end and leaves through the level's own next button to the
// ad break.
#include <gtest/gtest.h>

#include "bots/WashroomBot.h"
#include "game/app/Globals.h"
#include "playthrough/PlaythroughTiming.h"
#include "playthrough/WashroomEntry.h"
#include "support/GameHost.h"

namespace {

struct ProblemCase {
    int problem;
    uint32_t seed;
    const char* what;
    const char* name;
    // A phone with no banner shows the room unlowered: tall tools reach past
    // the screen's top edge.
    bool underBanner = true;
};

class WashroomPlaythrough : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(WashroomPlaythrough, AChildPlaysTheDrawnProblemAndLeavesByTheNextButton) {
    const ProblemCase& c = GetParam();
    gametest::GameOptions options = gametest::tabletUnderBanner(c.seed);
    if (!c.underBanner) {
        options = {};
        options.host.seed = c.seed;
    }
    gametest::GameHost host(options);
    host.launch();
    gametest::PlaythroughTiming timing{"washroom"};
    ASSERT_TRUE(gametest::enterWashroomUntil(host, c.problem, c.seed));
    timing.simStart = host.now();
    bots::WashroomBot bot(host, c.seed);
    ASSERT_NE(bot.scene(), nullptr);

    ASSERT_TRUE(bot.play()) << bot.failure();
    EXPECT_EQ(bot.drawnProblem(), c.problem);
    ASSERT_TRUE(bot.leave()) << bot.failure();
    EXPECT_EQ(LEVELNO, 5);
    timing.print(c.what, host.now());
}

INSTANTIATE_TEST_SUITE_P(
    EveryProblem, WashroomPlaythrough,
    ::testing::Values(ProblemCase{bots::WashroomBot::kToilet, 11, "toilet clean-up", "Toilet"},
                      ProblemCase{bots::WashroomBot::kLeak, 12, "water leak", "Leak"},
                      ProblemCase{bots::WashroomBot::kFire, 13, "fire room", "Fire"},
                      ProblemCase{bots::WashroomBot::kHidden, 14, "hidden-object hunt", "Hidden"},
                      ProblemCase{bots::WashroomBot::kToilet, 11, "toilet, no banner", "ToiletWithoutBanner", false},
                      ProblemCase{bots::WashroomBot::kLeak, 12, "water leak, no banner", "LeakWithoutBanner", false},
                      ProblemCase{bots::WashroomBot::kFire, 13, "fire room, no banner", "FireWithoutBanner", false},
                      ProblemCase{bots::WashroomBot::kHidden, 14, "hidden hunt, no banner", "HiddenWithoutBanner",
                                  false}),
    [](const ::testing::TestParamInfo<ProblemCase>& param) { return param.param.name; });

}  // namespace
