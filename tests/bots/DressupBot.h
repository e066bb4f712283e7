// Plays level 2, the receptionist dress-up, the way a child would: opens the
// panel from a family's icon, pages down to the wanted item and taps it, for
// hair, dress, earrings and shoes, then leaves through the next button into
// the ad break. What is still to choose is read from the worn items, so the
// bot goes on from any state of the panel.
#pragma once

#include <array>

#include "bots/LevelBot.h"

class GirlDressupView;

namespace bots {

class DressupBot : public LevelBot {
public:
    using LevelBot::LevelBot;

    /// The item to wear per family (hair, earrings, dress, shoes by the
    /// scene's family numbers 1..4), each 1..10.
    std::array<int, 5> wanted{0, 7, 3, 5, 8};

    [[nodiscard]] const char* name() const override { return "dress-up"; }
    [[nodiscard]] bool inLevel() const override { return scene() != nullptr; }
    [[nodiscard]] bool ended() const override;
    bool playNext() override;
    /// Taps the next button and checks the ad break follows with level 3.
    bool leave() override;

    [[nodiscard]] GirlDressupView* scene() const;
    /// The item of `family` worn now (its slot shown), 0 when none or several.
    [[nodiscard]] int worn(int family) const;

private:
    void waitUntilFree();
};

}  // namespace bots
