// Plays level 7, the guest room, for the apps and tests that drive any level
// the same way. The room's bot (bots/GuestRoomBot.h) plays up to the full
// basket, whose push brings the washing machine on top; the machine's bot
// (bots/ClothWashBot.h) plays it until it hands back; a fresh room bot then
// takes over where the room stands and goes on to the coin panel's next
// button, which leads through the ad break to level 8. Each piece of work
// looks first at which of the two is on show, so the bot resumes anywhere.
#pragma once

#include "bots/LevelBot.h"

namespace bots {

class GuestRoomLevelBot : public LevelBot {
public:
    using LevelBot::LevelBot;

    [[nodiscard]] const char* name() const override { return "guest room"; }
    /// The room or its washing machine is on show.
    [[nodiscard]] bool inLevel() const override;
    /// The coin panel's next button has come.
    [[nodiscard]] bool ended() const override;
    bool playNext() override;
    bool leave() override;
};

}  // namespace bots
