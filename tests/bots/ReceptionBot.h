// Plays level 8, the reception, the way a child would, over its three
// visits: the key board's keys are dragged onto their slots, the lift's
// garbage into the bin, each lift tool is taken from its thumbnail and rubbed
// over its dirt (the flies chased as they fly), and on the third visit the pot
// and the clock get new pictures before the coin panel's next button leads
// on. Which visit, key, piece or tool comes next is read from the scene on
// show, so the bot goes on from any of them.
#pragma once

#include "bots/LevelBot.h"

class KeymatchingView;
class LiftcleaningView;
class Reception_View;
namespace engine {
class Sprite;
}

namespace bots {

class ReceptionBot : public LevelBot {
public:
    using LevelBot::LevelBot;

    /// The thumbnails chosen on the third visit for the pot and the clock.
    int pot = 3;
    int clock = 5;

    [[nodiscard]] const char* name() const override { return "reception"; }
    [[nodiscard]] bool inLevel() const override;
    /// The third visit's choices are made: its next button leads on.
    [[nodiscard]] bool ended() const override;
    bool playNext() override;
    /// Taps the coin panel's next button and checks the ad break follows with
    /// the level after the one the reception was reached from.
    bool leave() override;

private:
    void nextKey(KeymatchingView& board);
    void nextInLift(LiftcleaningView& lift);
    void binTrash(LiftcleaningView& lift, int piece);
    void useTool(LiftcleaningView& lift, int tool);
    void atTheDesk(Reception_View& desk);
    void putAwayThumbnails(Reception_View& desk);
    void choose(Reception_View& desk, engine::Sprite* area, int thumbnail);
};

}  // namespace bots
