/*
 * Serves at most one guest per playNext() call: it picks the seat with the least patience left,
 * brings that order's dish to readiness and taps it. No plan is kept between calls; the seat, the
 * dish and the station's progress are read again from the Restaurant_View, so a call may begin
 * with a half-made dish, an open help page or the shop on top. Steps that use up an ingredient go
 * through ensure() first, which may visit the shop and has to end back in the restaurant before
 * the kitchen is tapped again.
 */
#include "bots/RestaurantBot.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/restaurant/Restaurant_View_data.h"
#include "game/levels/restaurant/Shop_item_purchase_View.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/coin_panal.h"

namespace bots {
namespace {

using namespace restaurant;
// A child's pause between two taps.
constexpr float kTapPause = 0.2f;

}  // namespace

// Null when no scene on the stack holds the restaurant. The kitchen helpers dereference the result
// untested, so they may run only after restaurantOnTop() has held.
Restaurant_View* RestaurantBot::scene() const {
    // The restaurant under its shop counts too: the shop returns to it.
    const engine::Director& director = m_host.director();
    for (size_t i = 0; i < director.getSceneCount(); ++i) {
        engine::Scene* s = director.getSceneAt(i);
        // The count is tested before the first child is read, so an empty scene is skipped. A
        // scene with two or more children is skipped as well, even if one of them is the
        // restaurant.
        if (s->getChildrenCount() == 1) {
            if (auto* view = dynamic_cast<Restaurant_View*>(s->getChildren()[0])) {
                return view;
            }
        }
    }
    return nullptr;
}

bool RestaurantBot::inLevel() const { return scene() != nullptr; }

bool RestaurantBot::ended() const {
    const Restaurant_View* view = scene();
    // Serving enough guests does not count while the shop lies on top, because leave() taps a
    // button that belongs to the restaurant.
    return view != nullptr && restaurantOnTop() && view->served_count >= kServesToWin;
}

bool RestaurantBot::restaurantOnTop() const {
    const Restaurant_View* view = scene();
    return view != nullptr && m_host.director().getRunningScene() == view->getScene();
}

bool RestaurantBot::playNext() {
    const auto keep = keepAlive(scene());
    if (!restaurantOnTop()) {
        // Closing the shop uses up this call; the next one finds the restaurant on top and serves.
        leaveTheShop();
        return !failed();
    }
    Restaurant_View& view = *scene();
    if (!closeTheHelp()) {
        return false;
    }
    const int seat = neediestSeat();
    if (seat == 0) {
        // Seat 0 means nobody is waiting, as seats count from 1. A short wait counts as success,
        // so the caller can simply ask again.
        m_host.advance(0.25f);
        return true;
    }
    // Copied, not referenced: prepare() can run the game for seconds, and the bubble may carry
    // another name by the time the dish is served.
    const std::string dish = view.bubbles[seat]->getName();
    if (prepare(dish)) {
        serve(dish);
    }
    return !failed();
}

bool RestaurantBot::leave() {
    if (!check(ended(), "the restaurant has not served ten guests")) {
        return false;
    }
    // Read before the tap, since the button changes it: starting from 3, the ad break must come
    // with 4.
    const int level = LEVELNO;
    m_host.tap(m_host.centreOnScreen(coin_Restaurant_View_View->nextButton));
    return waitForScene([this] { return shown<Loading_AD>() != nullptr; }, 1, "the ad break after the restaurant") &&
           check(LEVELNO == level + 1, "the restaurant's next button set level " + std::to_string(LEVELNO));
}

void RestaurantBot::leaveTheShop() {
    if (!check(shown<Shop_item_purchase_View>() != nullptr, "neither the restaurant nor its shop is on show")) {
        return;
    }
    auto* shop = shown<Shop_item_purchase_View>();
    // An open coin pop-up also ends the wait, even with the shop busy, because it needs a tap of
    // its own below.
    if (!waitUntil([shop] { return shop->busy == 0 || shop->coinPopupState != 0; }, 3, "the shop to settle")) {
        return;
    }
    if (shop->coinPopupState != 0) {
        tapOnly("VIDEO_BUTTONrest.png");
        // The shown scene is compared first, so the old shop's busy flag is read only while that
        // shop is still on show.
        waitForScene([this, shop] { return shown<Shop_item_purchase_View>() != shop || shop->busy == 0; }, 3,
                     "the shop after the video");
        ++videos;
    }
    if (shown<Shop_item_purchase_View>() == shop) {
        tapOnly("Doneshopscene.png");
    }
    waitForScene([this] { return restaurantOnTop(); }, 1, "the restaurant after the shop");
}

// The kitchen takes no taps while the help page is open or moving: a child
// who opened it closes it with its close button first.
bool RestaurantBot::closeTheHelp() {
    Restaurant_View& view = *scene();
    // Exactly 0 on both axes is closed and exactly 1 is open; a scale between them means the page
    // is still moving.
    const auto closed = [&view] { return view.helpPopup->getScaleX() == 0 && view.helpPopup->getScaleY() == 0; };
    if (closed()) {
        return true;
    }
    const auto settled = [&view, &closed] {
        return closed() || (view.helpPopup->getScaleX() == 1 && view.helpPopup->getScaleY() == 1);
    };
    // A page that was already closing settles closed and needs no tap, which counts as success.
    if (!waitUntil(settled, 1, "the help page to settle") || closed()) {
        return !failed();
    }
    tapAndPause(view.closeButton);
    return waitUntil(closed, 1, "the help page to close");
}

void RestaurantBot::tapAndPause(const engine::Node* node) {
    m_host.tap(m_host.centreOnScreen(node));
    // The pause also runs the game for 0.2 s, so callers can read the new state right after the
    // tap.
    m_host.advance(kTapPause);
}

bool RestaurantBot::tapOnly(const std::string& picture) {
    const auto nodes = m_host.findByPicture(picture);
    // Two matches fail just as none does, since it would be unclear which one to tap.
    if (!check(nodes.size() == 1, picture + " is not shown once")) {
        return false;
    }
    tapAndPause(nodes[0]);
    return true;
}

// The seated guest whose patience bar is the shortest, read from the bubbles.
int RestaurantBot::neediestSeat() const {
    const Restaurant_View& view = *scene();
    int best = 0;
    for (int i = 1; i <= kSeats; ++i) {
        const std::string& order = view.bubbles[i]->getName();
        // Passes over seats without an order, seats marked as left and bubbles scaled to nothing.
        if (order.empty() || order == kLeftSeat || view.bubbles[i]->getScale() == 0) {
            continue;
        }
        // The strict comparison keeps the lower seat on a tie: bars of 40, 25 and 25 on seats 1 to
        // 3 give seat 2.
        if (best == 0 || view.patienceBars[i]->getPercentage() < view.patienceBars[best]->getPercentage()) {
            best = i;
        }
    }
    return best;
}

// Makes sure ingredient `row` has a unit, buying it in the shop when it is empty.
bool RestaurantBot::ensure(int row) {
    if (*kIngredientTable[row].counter >= 1) {
        return true;
    }
    ++shopTrips;
    tapAndPause(scene()->ingredientThumb(row));
    auto* shop = shown<Shop_item_purchase_View>();
    if (!check(shop != nullptr, "the empty thumbnail opened no shop")) {
        return false;
    }
    char item[40];
    // Rows count from 0 but the shop's pictures from 1, so row 0 is bought with
    // shop_Screen_iteam_1.png.
    std::snprintf(item, sizeof item, "shop_Screen_iteam_%d.png", row + 1);
    if (!tapOnly(item)) {
        return false;
    }
    // A counter still at 0 after the item was tapped means nothing was bought.
    if (*kIngredientTable[row].counter == 0) {
        // Short of coins: the pop-up's video button gives 30, then buy again.
        if (!waitUntil([shop] { return shop->coinPopupState == 1; }, 2, "the not-enough-coins pop-up") ||
            !tapOnly("VIDEO_BUTTONrest.png")) {
            return false;
        }
        ++videos;
        if (!waitUntil([shop] { return shop->busy == 0; }, 3, "the shop after the video") || !tapOnly(item)) {
            return false;
        }
    } else {
        ++purchasesWithCoins;
    }
    if (!check(*kIngredientTable[row].counter == kRefillTo, std::string(item) + " was not refilled")) {
        return false;
    }
    ++purchases;
    if (!waitUntil([shop] { return shop->busy == 0; }, 2, "the shop after paying") || !tapOnly("Doneshopscene.png")) {
        return false;
    }
    return waitForScene([this] { return restaurantOnTop(); }, 1, "the restaurant after the shop");
}

// Waits while a station still shows a dish being served.
bool RestaurantBot::waitWhile(int Restaurant_View::*state, int value) {
    Restaurant_View* view = scene();
    return waitUntil([view, state, value] { return view->*state != value; }, 3, "a station reset");
}

// Any name not listed is cooked as a hot dog, so a new dish needs a branch here and in serve().
bool RestaurantBot::prepare(const std::string& dish) {
    if (dish == "Icecream") {
        return prepareIcecream();
    }
    if (dish == "Coffy") {
        return prepareCoffee();
    }
    if (dish == "Donut") {
        return prepareDonut();
    }
    if (dish == "Chiken") {
        return prepareChicken();
    }
    return prepareHotdog();
}

bool RestaurantBot::prepareIcecream() {
    Restaurant_View& view = *scene();
    if (!waitWhile(&Restaurant_View::icecream_step, 8)) {
        return false;
    }
    while (view.icecream_step < 7 && !failed()) {
        // Step 3, for example, needs the ingredient kIcecreamToppings[3] and is tapped at
        // thumbnail Ice1 + 2.
        const int k = view.icecream_step;
        if (!ensure(kIcecreamToppings[k])) {
            return false;
        }
        tapAndPause(view.thumbnails[Ice1 + k - 1]);
        // Without this check a tap that changes nothing would keep the loop going for ever.
        if (!check(view.icecream_step != k, "ice-cream step " + std::to_string(k) + " took no topping")) {
            return false;
        }
    }
    return !failed();
}

bool RestaurantBot::prepareCoffee() {
    Restaurant_View& view = *scene();
    if (!waitWhile(&Restaurant_View::coffee_state, 3)) {
        return false;
    }
    // A cup already under way uses no second unit; it is only waited for until state 2.
    if (view.coffee_state == 0) {
        if (!ensure(CoffeeRow)) {
            return false;
        }
        tapAndPause(view.thumbnails[CoffeeThumb]);
    }
    return waitUntil([&view] { return view.coffee_state == 2; }, 3, "the coffee");
}

bool RestaurantBot::prepareDonut() {
    Restaurant_View& view = *scene();
    if (!waitWhile(&Restaurant_View::donut_state, 5)) {
        return false;
    }
    struct Step {
        int state;
        IngredientRow row;
        Thumb thumb;
    };
    for (const Step& step :
         {Step{0, DonutRow, DonutThumb}, Step{1, CoffeeCreamRow, Ice4}, Step{2, SprinkleRow, Ice7}}) {
        // The state is read afresh for each step, so a donut found at state 1 skips the first tap
        // and goes on with cream and sprinkles.
        if (view.donut_state != step.state) {
            continue;
        }
        if (!ensure(step.row)) {
            return false;
        }
        tapAndPause(view.thumbnails[step.thumb]);
    }
    // False here records no failure by itself: playNext() skips the serving and a later call
    // resumes from the state shown.
    return view.donut_state == 3;
}

bool RestaurantBot::prepareChicken() {
    Restaurant_View& view = *scene();
    if (!waitWhile(&Restaurant_View::chicken_state, 4)) {
        return false;
    }
    // Burnt chicken is tapped into the bin first; once the state is back to 0, the code below
    // starts a fresh piece.
    if (view.chicken_burnt == 1) {
        tapAndPause(view.panChicken);
        if (!waitUntil([&view] { return view.chicken_state == 0; }, 2, "the bin")) {
            return false;
        }
    }
    if (view.chicken_state == 0) {
        if (!ensure(ChickenRow)) {
            return false;
        }
        tapAndPause(view.thumbnails[ChickenBowl]);
    }
    // State 3 is a piece already taken off the pan, perhaps in an earlier call. Otherwise the tap
    // must wait for state 2, when it is cooked.
    if (view.chicken_state != 3) {
        if (!waitUntil([&view] { return view.chicken_state == 2; }, 4, "the chicken to cook")) {
            return false;
        }
        tapAndPause(view.panChicken);
    }
    return view.chicken_state == 3;
}

bool RestaurantBot::prepareHotdog() {
    Restaurant_View& view = *scene();
    if (!waitWhile(&Restaurant_View::hotdog_state, 5)) {
        return false;
    }
    if (view.hotdog_burnt == 1) {
        tapAndPause(view.sausage);
        if (!waitUntil([&view] { return view.hotdog_state == 0; }, 2, "the bin")) {
            return false;
        }
    }
    // State 0 does not tell which half is there, so visibility decides: with bread laid and no
    // sausage, only the sausage is added.
    if (view.hotdog_state == 0 && !view.hotdogTray->isVisible()) {
        if (!ensure(BreadRow)) {
            return false;
        }
        tapAndPause(view.thumbnails[BreadBowl]);
    }
    if (view.hotdog_state == 0 && !view.sausage->isVisible()) {
        if (!ensure(SausageRow)) {
            return false;
        }
        tapAndPause(view.thumbnails[SausageBowl]);
    }
    if (view.hotdog_state != 4) {
        if (!waitUntil([&view] { return view.hotdog_state == 3; }, 4, "the sausage to cook")) {
            return false;
        }
        tapAndPause(view.sausage);
    }
    return view.hotdog_state == 4;
}

// Taps the ready dish; it goes to whoever ordered it, if anyone still does.
void RestaurantBot::serve(const std::string& dish) {
    Restaurant_View& view = *scene();
    engine::Sprite* node = dish == "Icecream" ? view.icecreamDish
                           : dish == "Coffy"  ? view.coffeeCup
                           : dish == "Donut"  ? view.donut
                           : dish == "Chiken" ? view.trayChicken
                                              : view.hotdogTray;
    // The node's own name must match the dish, so an unfinished or wrongly chosen station fails
    // here instead of being tapped.
    if (check(node->getName() == dish, "the " + dish + " is not ready to serve")) {
        tapAndPause(node);
    }
}

}  // namespace bots
