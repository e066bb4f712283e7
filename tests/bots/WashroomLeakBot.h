// Plays the washroom's water leak the way a child would: it taps the basin's
// tap, lays the towels in the hands, carries the pipe to its ring, taps the
// invisible repair places where the hint hand bounces, mends the two cracks,
// changes the bath tap's core and drives it in with the screwdriver. Each job
// waits for the step that asks for it and is skipped once the problem is past
// it, so the bot takes over wherever the leak stands. It asserts nothing
// itself: `play` returns what went wrong, or an empty string.
#pragma once

#include <string>

#include "bots/WashroomProblemBot.h"
#include "engine/core/Math.h"

namespace bots {

class WashroomLeakBot : public WashroomProblemBot {
public:
    /// The leak's last step: the problem is over and only the next button is left.
    static constexpr int kEnd = 30;

    explicit WashroomLeakBot(engine::testing::HeadlessHost& host) : WashroomProblemBot(host) {}

    /// Plays the leak from its current step to its end.
    std::string play();

private:
    /// One job: the step that asks for it and what the finger does then.
    struct Job {
        int ready;
        void (WashroomLeakBot::*work)();
    };
    static const Job kJobs[];

    [[nodiscard]] int step() const { return onShow() != nullptr ? onShow()->problemStep[kLeak] : -1; }
    /// Waits, as a child waits for the animation, until the step holds `value`.
    bool waitFor(int value, float seconds = 15);
    [[nodiscard]] engine::Vec2 screenOf(engine::Vec2 roomPoint) const {
        return scene()->convertToWorldSpace(roomPoint);
    }
    /// Presses at `from`, moves onto `to` in five steps and lets go.
    void carryFrom(engine::Vec2 from, engine::Vec2 to);
    void carryPicture(const std::string& picture, engine::Vec2 roomTarget, bool waitToLand = true);

    void basinTap();
    void towels();
    void pipe();
    void pipeRepairPlace();
    void cock();
    void cracks();
    void bathTapPlace();
    void core();
    void screwdriver();

    static constexpr int kLeak = 2;
    std::string m_error;
};

}  // namespace bots
