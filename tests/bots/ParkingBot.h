// Plays level 9, the parking area, the way a child would, from its set-up to
// its end: taps the five cars away in turn, drags the extinguisher over each
// fire, drags the four pieces of litter into the bin, repairs the wall pipe in
// its close-up with tools 3 to 6, turns the valve wheel twice, washes the fire
// places and the car with tools 7 to 12, joins the three cables of the light
// board, treats the injured guest with tools 13 to 18 and watches the ending.
// The level marks what may be used now with tag -1; the bot reads that before
// every piece of work, so it goes on from wherever the level stands.
#pragma once

#include <string>
#include <vector>

#include "bots/LevelBot.h"

class Parking_View;
namespace engine {
class Sprite;
}

namespace bots {

class ParkingBot : public LevelBot {
public:
    using LevelBot::LevelBot;

    [[nodiscard]] const char* name() const override { return "parking"; }
    [[nodiscard]] bool inLevel() const override { return scene() != nullptr; }
    /// The guest stands at its end place and is happy.
    [[nodiscard]] bool ended() const override;
    bool playNext() override;
    /// The level has no next button: leaves by the back key and the exit
    /// pop-up's yes, and checks the level select follows.
    bool leave() override;

    [[nodiscard]] Parking_View* scene() const;

private:
    Parking_View& view() const { return *scene(); }
    /// Waits until the level is still: nothing held, the background at rest.
    bool settle(float seconds = 10);
    engine::Vec2 roomPoint(engine::Vec2 point) const;
    void tapAt(engine::Vec2 point);
    /// Picks tool `tool` up from its thumbnail; false when it was not taken.
    bool pickUp(int tool);
    bool pickUpHose(int tool);

    void car();
    void fire();
    void litter(int item);
    void useTool(int tool);
    void pipeTool(int tool);
    void wheelSpot();
    void wheelCap();
    void lightSwitch();
    void cable(int k);
    void washTool(int tool);
    void injuryTool(int tool);
    void ending();

    template <typename Done>
    void work(const engine::Node* target, Done done, int moves = 400);
    template <typename Ready>
    void workAll(std::vector<engine::Sprite*>& family, Ready ready);
    void place(engine::Vec2 target);

    engine::Vec2 m_oldPart;
    bool m_oldPartKnown = false;
};

}  // namespace bots
