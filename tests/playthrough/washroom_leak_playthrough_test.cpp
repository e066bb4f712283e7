// Plays the washroom's water leak the way a child would: the level is entered
// until it draws this problem, then played from its start to its end, and left
// through the level's own next button to the ad break.
#include <gtest/gtest.h>

#include "playthrough/WashroomBot.h"

namespace {

using namespace washroom_bot;

// Where the problem's targets stand in the room.
constexpr eng::Vec2 kTowelHands[] = {{1004.169189f, 644.400452f}, {956.394531f, 643.200439f}};
constexpr eng::Vec2 kPipeRing{520.112671f, 300.400177f};
constexpr eng::Vec2 kPipeRepairPlace{277.633698f, 376.800293f};
constexpr eng::Vec2 kCrackRings[] = {{429.070404f, 376.800293f}, {429.971802f, 116.400169f}};
constexpr eng::Vec2 kBathTapPlace{950.986023f, 418.800354f};
constexpr eng::Vec2 kCoreRing{269.521027f, 524.400391f};
// The screwdriver's tip works 85 left of and 30 below the finger.
constexpr eng::Vec2 kDriverGrip{269.521027f + 85, 524.400391f + 30};

class LeakBot : public WashroomBot {
public:
    using WashroomBot::WashroomBot;

    /// Presses at `from`, moves onto `to` in five steps and lets go.
    void carryFrom(eng::Vec2 from, eng::Vec2 to) {
        m_host.press(from);
        m_host.frames(1);
        for (int i = 1; i <= 5; ++i) {
            moveTo(from + (to - from) * (static_cast<float>(i) / 5.0f));
        }
        release();
    }
    void carryPicture(const std::string& picture, eng::Vec2 roomTarget, bool waitToLand = true) {
        carryFrom(where(picture, waitToLand), screenOf(roomTarget));
    }

    void playLeak() {
        waitFor(2, 6);
        tap("Basiing_tap1qxvj.png");
        waitFor(2, 8);
        carryPicture("Water_towel1qxvj.png", kTowelHands[0]);
        carryPicture("Water_towel2qxvj.png", kTowelHands[1]);
        waitFor(2, 10);
        carryPicture("pipeqxvj.png", kPipeRing);
        waitFor(2, 13);
        // The repair places are invisible: a child taps where the hint hand bounces.
        m_host.tap(screenOf(kPipeRepairPlace));
        waitFor(2, 15);
        tap("Cockqxvj.png");
        for (eng::Vec2 crack : kCrackRings) {
            waitFor(2, 17);
            carryPicture("panel_fix_tubeqxvj.png", crack);
        }
        waitFor(2, 20);
        tap("Cockqxvj.png");
        waitFor(2, 22);
        m_host.tap(screenOf(kBathTapPlace));
        waitFor(2, 24);
        // The new core bobs for ever: it is taken as it moves.
        carryPicture("Cock_innerqxvj.png", kCoreRing, false);
        waitFor(2, 27);
        carryPicture("Use_Driver1qxvj.png", kDriverGrip);
        waitFor(2, 30);
    }
};

TEST(WashroomLeakPlaythrough, AChildPlaysTheProblemAndLeavesByTheNextButton) {
    constexpr uint32_t kSeed = 12;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    Timing timing;
    LeakBot bot(host, kSeed);
    bot.enter(2);
    ASSERT_NE(bot.scene(), nullptr) << bot.seedAndEntries();
    timing.simStart = host.now();

    bot.playLeak();
    bot.leaveByNextButton();
    timing.print("water leak", host.now());
}

}  // namespace
