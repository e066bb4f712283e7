// Plays level 6, the swimming pool, for the apps and tests that drive any
// level the same way: the pool's job bot (bots/PoolBot.h) plays from wherever
// the level stands to its last job, and the next button leads through the ad
// break into level 7.
#pragma once

#include "bots/LevelBot.h"

namespace bots {

class PoolLevelBot : public LevelBot {
public:
    using LevelBot::LevelBot;

    [[nodiscard]] const char* name() const override { return "pool"; }
    [[nodiscard]] bool inLevel() const override;
    /// The next button has come all the way in.
    [[nodiscard]] bool ended() const override;
    bool playNext() override;
    /// Taps the next button and follows the ad break into level 7.
    bool leave() override;
};

}  // namespace bots
