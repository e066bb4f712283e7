// Level 3: a small restaurant. Up to three guests sit at the counter, each
// orders one of five dishes (chicken, coffee, ice cream, donut, hot dog) and
// waits 15 s for it. The player builds the dishes at five stations from twelve
// ingredients, taps a ready dish to serve it and earns 30 coins a serve; ten
// serves end the level. Chicken and sausage cook for 3 s and burn 10 s later
// unless taken off; burnt food goes into the bin. An ingredient that runs out
// locks its thumbnail, and a tap on it opens the ingredient shop, pushed over
// the restaurant, which stands still until the shop pops itself.
//
// The files: _setup.cpp builds the scene, _guests.cpp runs arrivals, orders,
// patience and departures, _stations.cpp the five stations, _serve.cpp serving,
// the ingredient counters, the shop, the help pop-up and the level end, and
// _touch.cpp the touch handler that ties the checks together.
#pragma once

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"
#include "game/levels/restaurant/Restaurant_View_data.h"

namespace engine {
class ParticleSystem;
class ProgressTimer;
class Scene;
class Skeleton;
class Sprite;
}  // namespace engine

class Restaurant_View : public engine::Layer {
public:
    static engine::Scene* createScene();
    static Restaurant_View* create();
    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;
    /// The per-frame callback, on from `openview` until 0.5 s after the shop.
    void update(float seconds) override;
    /// The touch-began handler, with the point in the layer's space.
    bool onTouchBegan(engine::Vec2 point);

    // Guests.
    void Custmor_Gernarate(float seconds);
    void Enter_Custmor(float seconds);
    void Think_popup(int seat);
    void progressbar_check(float seconds);
    void go_cutomer(int seat);

    // Stations.
    void c_greenbar();
    void c_redbar(float seconds);
    void c_redbarvalue(float seconds);
    void h_greenbar();
    void h_redbar(float seconds);
    void h_redbarvalue(float seconds);
    void itemreset(int kind);

    /// Starts the per-frame callback and pushes the ingredient shop.
    void openview();

    // Plain state; index 0 of the per-guest and per-seat arrays is unused.
    int wave_max = 0;
    int guests_to_come = 0;
    int guest_present[restaurant::kGuests + 1] = {};
    bool seat_taken[restaurant::kSeats + 1] = {};
    int seat_guest[restaurant::kSeats + 1] = {};
    float guest_y[restaurant::kGuests + 1] = {};
    float seat_x[restaurant::kSeats + 1] = {};
    float coin_y = 0;
    int icecream_step = 0;
    int coffee_state = 0;
    int donut_state = 0;
    int chicken_state = 0;
    int hotdog_state = 0;
    int chicken_burnt = 0;
    int hotdog_burnt = 0;
    int served_count = 0;
    unsigned loop_sound_id = 0;
    engine::Vec2 touchPoint;

    /// One station's cooking and burning display: segments 1..5 and 1..3 (0 unused).
    struct CookingBars {
        engine::Sprite* cookSegments[6] = {};
        engine::ProgressTimer* cookBar = nullptr;
        engine::Sprite* burnSegments[4] = {};
        engine::ProgressTimer* burnBar = nullptr;
    };

    // Nodes, in the order the set-up builds them.
    engine::Sprite* background = nullptr;
    engine::Skeleton* guests[restaurant::kGuests + 1] = {};
    engine::Sprite* counter = nullptr;
    engine::Sprite* bubbles[restaurant::kSeats + 1] = {};
    engine::Sprite* patienceBacks[restaurant::kSeats + 1] = {};
    engine::ProgressTimer* patienceBars[restaurant::kSeats + 1] = {};
    engine::Sprite* trays[4] = {};
    engine::Sprite* coffeeMachine = nullptr;
    engine::ParticleSystem* coffeeStream = nullptr;
    /// The twelve ingredient thumbnails, by restaurant::Thumb.
    engine::Sprite* thumbnails[restaurant::kThumbCount] = {};
    engine::ParticleSystem* chickenSmoke = nullptr;
    engine::Sprite* panChicken = nullptr;
    engine::ParticleSystem* sausageSmoke = nullptr;
    engine::Sprite* sausage = nullptr;
    engine::Sprite* icecreamShadow = nullptr;
    engine::Sprite* icecreamDish = nullptr;
    engine::Sprite* coffeeShadow = nullptr;
    engine::Sprite* coffeeCup = nullptr;
    engine::Sprite* coffeeFill = nullptr;
    engine::Sprite* donut = nullptr;
    engine::Sprite* chocoCream = nullptr;
    engine::Sprite* sprinkles = nullptr;
    engine::Sprite* trayChicken = nullptr;
    engine::Sprite* hotdogTray = nullptr;
    CookingBars chickenBars;
    CookingBars hotdogBars;
    engine::Sprite* bin = nullptr;
    engine::Sprite* binLid = nullptr;
    engine::Sprite* helpButton = nullptr;
    engine::Layer* helpPopup = nullptr;
    engine::Sprite* helpBackdrop = nullptr;
    engine::Sprite* helpPage = nullptr;
    engine::Sprite* closeButton = nullptr;
    engine::Layer* goalPopup = nullptr;
    engine::Sprite* goalDimmer = nullptr;
    engine::Sprite* goalPicture = nullptr;
    engine::Sprite* levelCompletePicture = nullptr;
    engine::Sprite* iconFrame = nullptr;

    /// The thumbnail of ingredient row `row`.
    [[nodiscard]] engine::Sprite* ingredientThumb(int row) const;
    /// True while the last unit of `row` is taken and its counter waits for its
    /// delayed drop to 0 (the thumbnail already shows its lock picture).
    [[nodiscard]] bool lastUnitPending(int row) const { return m_lastUnitPending[row]; }

protected:
    Restaurant_View() = default;

private:
    // Set-up.
    void buildGuests();
    void buildBubbles();
    void buildKitchen();
    void buildDishes();
    void buildCookingBars(CookingBars& bars, engine::Vec2 position);
    void buildPopups();
    void placeIconAd();
    void registerListeners();

    // Guests.
    void leaveSad(int seat);
    void walkOut(int guest);
    void freeSeatLater(int seat, int guest);

    // Stations.
    void wobble(engine::Sprite* thumbnail);
    bool tapIcecream();
    bool tapCoffee();
    bool tapDonut();
    bool tapDonutToppings();
    bool tapChicken();
    bool tapHotdog();
    void cookedChicken();
    void cookedSausage();
    void burnChicken();
    void burnSausage();
    void takeOffBurn(CookingBars& bars, engine::ParticleSystem* smoke);
    void startBurnPhase(CookingBars& bars, engine::ParticleSystem* smoke);
    void startCooking(CookingBars& bars);
    void showCooked(CookingBars& bars, engine::ParticleSystem* smoke);
    void showBurnt(CookingBars& bars, engine::ParticleSystem* smoke);
    bool tapBurntFood();
    void throwAway(engine::Sprite* food, int resetKind);

    // Serving, ingredients, help and the end.
    void serveDishes();
    bool serve(int dish);
    void countServe();
    void levelComplete();
    void takeUnit(int row);
    void noticeRefills();
    bool tapEmptyThumbnail();
    void tapHelp();

    // The unit rule's bookkeeping: a last unit taken and not yet dropped to 0,
    // and a number that a refill moves on, so a drop queued before the refill
    // knows it is out of date.
    bool m_lastUnitPending[restaurant::kIngredients] = {};
    int m_refillGeneration[restaurant::kIngredients] = {};
    bool m_updateStopQueued = false;
};
