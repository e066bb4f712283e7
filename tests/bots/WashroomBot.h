// Plays level 4, the washroom, the way a child would: it reads from the scene
// which of the four problems the visit drew (the one whose step counter is not
// parked) and hands the work to that problem's bot, which goes on from
// wherever the problem stands. At the end it leaves by the level's own next
// button, which leads through the ad break to level 5.
#pragma once

#include "bots/LevelBot.h"

class Door_View;

namespace bots {

class WashroomBot : public LevelBot {
public:
    using LevelBot::LevelBot;

    /// The problems by number, as the level draws them.
    enum Problem { kToilet = 1, kLeak = 2, kFire = 3, kHidden = 4 };

    [[nodiscard]] const char* name() const override { return "washroom"; }
    [[nodiscard]] bool inLevel() const override { return scene() != nullptr; }
    /// The next button has slid in and pulses.
    [[nodiscard]] bool ended() const override;
    bool playNext() override;
    bool leave() override;

    [[nodiscard]] Door_View* scene() const;
    /// The problem the visit drew (1..4), or 0 before the draw.
    [[nodiscard]] int drawnProblem() const;
};

}  // namespace bots
