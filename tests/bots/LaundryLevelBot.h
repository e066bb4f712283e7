// Plays level 5, the laundry, for the apps and tests that drive any level the
// same way: the laundry's phase bot (bots/LaundryBot.h) plays from wherever
// the level stands to the next button, which leads through the ad break to
// level 6.
#pragma once

#include "bots/LevelBot.h"

namespace bots {

class LaundryLevelBot : public LevelBot {
public:
    using LevelBot::LevelBot;

    [[nodiscard]] const char* name() const override { return "laundry"; }
    [[nodiscard]] bool inLevel() const override;
    /// The next button has slid in.
    [[nodiscard]] bool ended() const override;
    bool playNext() override;
    bool leave() override;
};

}  // namespace bots
