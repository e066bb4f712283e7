// Plays the washroom's toilet clean-up the way a child would: the level is entered
// until it draws this problem, then played from its start through the tools
// built so far.
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/ProgressTimer.h"
#include "playthrough/WashroomBot.h"

namespace {

using namespace washroom_bot;

TEST(WashroomToiletPlaythrough, AChildPlaysTheToiletThroughItsTools) {
    constexpr uint32_t kSeed = 11;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    Timing timing;
    WashroomBot bot(host, kSeed);
    bot.enter(1);
    ASSERT_NE(bot.scene(), nullptr) << bot.seedAndEntries();
    timing.simStart = host.now();

    bot.waitFor(1, 5, 1);
    bot.waitFor(1, 6, 3);

    // The air spray: rubbed over the room until the smell bar is full.
    bot.press("Fresh_spray_iconqxvj.png");
    bot.rub(bot.screenOf({420, 320}), 240);
    bot.release();
    EXPECT_FLOAT_EQ(bot.view().smellBar->getPercentage(), 100) << bot.seedAndEntries();
    bot.waitFor(1, 9, 6);

    // The garbage: each piece carried into the bin by hand.
    for (int k = 1; k <= 7; ++k) {
        const std::string piece = "Garbage" + std::to_string(k) + "qxvj.png";
        host.press(bot.where(piece, false));
        host.frames(1);
        bot.moveTo(bot.where("2_Dustbin50qxvj.png"));
        bot.release();
    }
    bot.waitFor(1, 11, 5);

    // The liquid bottle: poured on each of the two rings in turn.
    for (int spot = 1; spot <= 2; ++spot) {
        bot.press("liquid_thumbqxvj.png");
        bot.moveTo(host.centreOnScreen(bot.view().liquidSpotMarkers[static_cast<size_t>(spot)]));
        bot.moveTo(host.centreOnScreen(bot.view().liquidSpotMarkers[static_cast<size_t>(spot)]));
        bot.release();
        bot.waitFor(1, spot == 1 ? 11 : 15, 6);
    }

    // The broom: swept over each patch, its bristles below the finger, until the floor is clean.
    bot.press("Brooom_thumbqxvj.png");
    for (size_t patch = 1; patch <= 2; ++patch) {
        const eng::Vec2 over = bot.screenOf(bot.view().liquidPatches[patch]->getPosition() + eng::Vec2(0, 180));
        for (int i = 0; i < 130 && bot.view().problemStep[1] == 16; ++i) {
            bot.moveTo(over + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        }
    }
    bot.release();
    bot.waitFor(1, 18, 4);
    timing.print("toilet clean-up", host.now());
}

}  // namespace
