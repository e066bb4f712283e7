// The restaurant's touch handler. One touch runs every check in a fixed order,
// and the checks are independent: the kitchen (stations, serving, the shop,
// the bin) while the help pop-up is closed, then the help pop-up's buttons.
#include "engine/nodes/Layer.h"
#include "game/levels/restaurant/Restaurant_View.h"

bool Restaurant_View::onTouchBegan(engine::Vec2 point) {
    touchPoint = point;
    // Only a help pop-up that is closed and not moving lets the kitchen work.
    if (helpPopup->getScaleX() == 0 && helpPopup->getScaleY() == 0) {
        tapIcecream();
        tapCoffee();
        tapDonut();
        tapDonutToppings();
        tapChicken();
        tapHotdog();
        serveDishes();
        tapEmptyThumbnail();
        tapBurntFood();
    }
    tapHelp();
    return true;
}
