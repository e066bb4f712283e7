// Plays level 3, the restaurant, the way a child would: reads what each
// seated guest wants from the order bubble, builds that dish at its station
// (taking chicken and sausage off the grill once cooked), taps it to serve,
// and when an ingredient it needs has run out, taps its thumbnail to open the
// shop and buy it, through the not-enough-coins pop-up's video button when
// short. Ten served guests end the level. Every serve starts from what the
// bubbles and the stations show, so the bot goes on from any of them.
#pragma once

#include <string>

#include "bots/LevelBot.h"

class Restaurant_View;

namespace bots {

class RestaurantBot : public LevelBot {
public:
    using LevelBot::LevelBot;

    int videos = 0;
    int purchases = 0;
    int purchasesWithCoins = 0;
    int shopTrips = 0;

    [[nodiscard]] const char* name() const override { return "restaurant"; }
    /// The restaurant, or its shop pushed over it.
    [[nodiscard]] bool inLevel() const override;
    [[nodiscard]] bool ended() const override;
    bool playNext() override;
    /// Taps the coin panel's next button and checks the ad break follows with level 4.
    bool leave() override;

    [[nodiscard]] Restaurant_View* scene() const;

private:
    bool restaurantOnTop() const;
    /// Closes the help page when random input left it open; false on failure.
    bool closeTheHelp();
    /// Taps a node and pauses as a child does between taps.
    void tapAndPause(const engine::Node* node);
    bool tapOnly(const std::string& picture);
    int neediestSeat() const;
    bool ensure(int row);
    bool waitWhile(int Restaurant_View::*state, int value);
    bool prepare(const std::string& dish);
    bool prepareIcecream();
    bool prepareCoffee();
    bool prepareDonut();
    bool prepareChicken();
    bool prepareHotdog();
    void serve(const std::string& dish);
    /// Closes a shop left open (by random input, say) with its done button.
    void leaveTheShop();
};

}  // namespace bots
