// The restaurant's set-up: every node of the scene, the coin panel's new
// places, the goal pop-up's intro, the icon ad, the listeners and the first
// wave of guests. Also the key handler and the small helpers the other files
// share.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/Sound.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/viewScale.h"

using namespace restaurant;

namespace {
using layout::addSprite;
using layout::numbered;

engine::Sprite* addHidden(engine::Node* parent, const std::string& picture, engine::Vec2 position, int z) {
    engine::Sprite* sprite = addSprite(parent, picture, position, z);
    sprite->setVisible(false);
    return sprite;
}

// An endless smoke or stream, hidden until a station needs it.
engine::ParticleSystem* addEmitter(engine::Node* parent, const char* plist, engine::Vec2 position) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(plist);
    system->setPosition(layout::at(position));
    system->setDuration(-1);
    system->setVisible(false);
    parent->addChild(system, 6);
    return system;
}

// The sweep turns around the picture's centre and starts at 0 percent, so the ring shows nothing
// until a ProgressTo runs on it.
engine::ProgressTimer* addRadial(engine::Node* parent, const char* picture, engine::Vec2 position) {
    engine::ProgressTimer* timer = engine::ProgressTimer::create(engine::Sprite::create(picture));
    timer->setType(engine::ProgressTimer::Type::Radial);
    timer->setMidpoint({0.5f, 0.5f});
    timer->setPercentage(0);
    timer->setRotation(0);
    timer->setPosition(layout::at(position));
    parent->addChild(timer, 7);
    return timer;
}

using sound::audio;

// Where the coin panel's buttons go in this scene: the design's x less 700,
// scaled with the window width.
float panelX(float x) { return x * engine::Director::getInstance()->getWinSize().width / 1024 - 700; }
}  // namespace

engine::Scene* Restaurant_View::createScene() { return sceneHolding(create()); }

Restaurant_View* Restaurant_View::create() { return initOrDelete(new Restaurant_View()); }

bool Restaurant_View::init() {
    // When the base layer fails, nothing has been built or scheduled yet, and false is passed on
    // to the caller.
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    // Both helpers sit at z 50, above the pop-ups at 20. Serving, the bin and the serve count use
    // these pointers later, so they have to exist before the first touch or wave.
    Hand_Restaurant_View_View = Hand_Indication::create();
    addChild(Hand_Restaurant_View_View, 50);
    coin_Restaurant_View_View = coin_panal::create();
    addChild(coin_Restaurant_View_View, 50);
    // In a window 1024 wide this gives 755 - 700 = 55, and in one 2048 wide 1510 - 700 = 810: the
    // width scales the design x only, while the 700 is taken off unscaled.
    coin_Restaurant_View_View->moreGamesButton->setPosition({panelX(755), 704});
    coin_Restaurant_View_View->levelButton->setPosition({panelX(855), 704});
    coin_Restaurant_View_View->counterPanel->setVisible(true);
    coin_Restaurant_View_View->counterLabel->setVisible(true);

    background = addSprite(this, "backrest.png", {512, 620}, 0);
    buildGuests();
    // At z 5 the counter covers the guests, who stay at 1 or 2 whether they walk, sit or leave.
    counter = addSprite(this, "up_Tablerest.png", {512, 382}, 5);
    buildBubbles();
    buildKitchen();
    buildDishes();
    buildCookingBars(chickenBars, kChickenBars);
    buildCookingBars(hotdogBars, kHotdogBars);
    buildPopups();

    // The intro takes three seconds: half a second to grow, two to read, half a second to shrink.
    // The layer is kept at scale 0 instead of being removed, because levelComplete swaps its
    // picture and opens it again.
    goalPopup->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.5f, 1),
                              engine::CallFunc::create([] { audio()->playEffect("pop_up_open.mp3"); })),
        engine::DelayTime::create(2),
        engine::Spawn::create(engine::ScaleTo::create(0.5f, 0),
                              engine::CallFunc::create([] { audio()->playEffect("close_popup.mp3"); }))));

    viewScale(this);
    placeIconAd();
    registerListeners();

    // This is the upper bound of the draw in Custmor_Gernarate, which gives waves of one to three
    // guests.
    wave_max = 3;
    // The guest and seat tables are filled from index 1, in step with the loops that read them.
    // They must be set before the first wave walks in, since Enter_Custmor takes its target from
    // seat_x and guest_y.
    for (int c = 1; c <= kGuests; ++c) {
        guest_y[c] = kGuestY;
    }
    for (int i = 1; i <= kSeats; ++i) {
        seat_x[i] = kSeatTable[i].guestX;
    }
    coin_y = kCoinY;
    // This starts one wave only. The later ones are scheduled by leaveSad and go_cutomer as guests
    // leave, while the patience check below repeats by itself.
    scheduleOnce(&Restaurant_View::Custmor_Gernarate, kFirstWaveDelay);
    schedule(&Restaurant_View::progressbar_check, kPatienceCheckInterval);
    // tapIcecream compares this with topping numbers that start at 1, so at 0 it would accept no
    // topping.
    icecream_step = 1;
    return true;
}

void Restaurant_View::buildGuests() {
    for (int c = 1; c <= kGuests; ++c) {
        engine::Skeleton* guest =
            engine::Skeleton::createWithFile(numbered("Character_%d.json", c), numbered("Character_%d.atlas", c), 1);
        // Guests are parked at their own waitX, the same spot walkOut puts them back to.
        guest->setPosition(design::point(kGuestSides[c].waitX, kGuestY));
        guest->setScale(design::spriteScale());
        // The skeleton's animations run at a fifth of their normal speed.
        guest->setTimeScale(0.2f);
        guest->setAnimation(0, "normal", true);
        for (const char* slot : kHiddenGuestSlots) {
            // Zero alpha makes the slot invisible without taking it out of the skeleton.
            guest->findSlot(slot)->color.a = 0;
        }
        addChild(guest, 1);
        guests[c] = guest;
    }
}

void Restaurant_View::buildBubbles() {
    for (int i = 1; i <= kSeats; ++i) {
        // The picture is only a first filling, since Think_popup sets the one for the drawn order.
        // Scale 0 is the closed state, which progressbar_check and go_cutomer rely on.
        engine::Sprite* bubble = addSprite(this, kOrderTable[1].bubblePicture, kSeatTable[i].bubble, 5);
        bubble->setScale(0);
        bubbles[i] = bubble;
        // The back hangs on the bubble and the bar on the back, so scaling the bubble opens and
        // closes all three together.
        patienceBacks[i] = addSprite(bubble, "popup_prog_back.png", {90, 37}, 0);

        engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create("popup_prog_Fill.png"));
        bar->setType(engine::ProgressTimer::Type::Bar);
        bar->setMidpoint({0, 1});
        // Only the width follows the percentage, and the midpoint's x of 0 keeps the left edge
        // fixed while patience runs down.
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(100);
        bar->setAnchorPoint({0.1f, 0});
        bar->setRotation(0);
        bar->setPosition(design::point(9, 0));
        patienceBacks[i]->addChild(bar);
        patienceBars[i] = bar;
    }
}

void Restaurant_View::buildKitchen() {
    // The trays count from 0, unlike the seats, guests and ice cream thumbnails, which count from
    // 1.
    for (int t = 0; t < 4; ++t) {
        trays[t] = addSprite(this, "Trayrest.png", kTrays[t], 6);
    }
    coffeeMachine = addSprite(this, "Coffee_Tank.png", {218, 403}, 6);
    coffeeStream = addEmitter(this, "Coffee.plist", {251, 418});
    for (int k = 1; k <= 7; ++k) {
        // The seven ice cream thumbnails need consecutive values from Ice1 on: k = 4 lands on Ice1
        // + 3 and k = 7 on Ice1 + 6. The picture numbers and kIcecreamThumbs use k directly.
        thumbnails[Ice1 + k - 1] = addSprite(this, numbered("icecream_thumb_%d.png", k), kIcecreamThumbs[k], 6);
    }
    thumbnails[CoffeeThumb] = addSprite(this, "Cofee_thumbrest.png", kCoffeeThumb, 6);
    thumbnails[DonutThumb] = addSprite(this, "Donut_thumbrest.png", kDonutThumb, 6);
    thumbnails[ChickenBowl] = addSprite(this, "Chicken_bowlrest.png", kChickenBowl, 6);
    chickenSmoke = addEmitter(this, "Oxygen_Particle.plist", kPanChickenHome);
    panChicken = addHidden(this, "1_Chicken_userest.png", kPanChickenHome, 6);
    thumbnails[BreadBowl] = addSprite(this, "Bread_Bowlrest.png", kBreadBowl, 6);
    thumbnails[SausageBowl] = addSprite(this, "Dog_Bowlrest.png", kSausageBowl, 6);
    sausageSmoke = addEmitter(this, "Oxygen_Particle.plist", {751, 327});
    sausage = addHidden(this, "Dog_originalwqk.png", kSausageHome, 6);
}

void Restaurant_View::buildDishes() {
    icecreamShadow = addHidden(this, "Shadow_Cakerest.png", {405, 302}, 6);
    icecreamDish = addHidden(this, "Cake_Step6rest.png", kIcecreamDishHome, 6);
    // A dish is tied to its order by this name, which serve() compares with the bubble's. The row
    // numbers here and below must therefore follow kOrderTable: 1 chicken, 2 coffee, 3 ice cream,
    // 4 donut, 5 hot dog.
    icecreamDish->setName(kOrderTable[3].dish);
    coffeeShadow = addHidden(this, "shadow_thumbrest.png", {246, 322}, 6);
    coffeeCup = addHidden(this, "Cofee_userest.png", kCoffeeCupHome, 6);
    coffeeCup->setName(kOrderTable[2].dish);
    // The coffee is a child of the cup, so it flies and hides with it. Its opacity, 0 for an empty
    // cup, is the fill level that tapCoffee fades up.
    coffeeFill = addSprite(coffeeCup, "Cofeerest.png", {35, 48}, 6);
    coffeeFill->setOpacity(0);
    donut = addHidden(this, "Donut_userest.png", kDonutHome, 6);
    donut->setName(kOrderTable[4].dish);
    // Cream and sprinkles are not children of the donut, so serve() has to send them along and
    // itemreset has to bring each of them home.
    chocoCream = addHidden(this, "Cream_Chocorest.png", kDonutToppingHome, 6);
    sprinkles = addHidden(this, "Sprincklesrest.png", kDonutToppingHome, 6);
    trayChicken = addHidden(this, "tray_Chiken_userest.png", kTrayChickenHome, 6);
    trayChicken->setName(kOrderTable[1].dish);
    hotdogTray = addHidden(this, "Step1_Fryrest.png", kHotdogTrayHome, 6);
    hotdogTray->setName(kOrderTable[5].dish);
}

void Restaurant_View::buildCookingBars(CookingBars& bars, engine::Vec2 position) {
    for (int s = 1; s <= 5; ++s) {
        bars.cookSegments[s] = addHidden(this, numbered("greenprogressbar_%d.png", s), position, 6);
        // The first segment stays at z 6, the radial bar is at 7 and the other segments are at 8,
        // so the sweep is drawn between them. The burn segments below are layered the same way.
        if (s >= 2) {
            bars.cookSegments[s]->setLocalZOrder(8);
        }
    }
    bars.cookBar = addRadial(this, "greenprogressbar_6.png", position);
    for (int s = 1; s <= 3; ++s) {
        bars.burnSegments[s] = addHidden(this, numbered("redprogressbar_%d.png", s), position, 6);
        if (s >= 2) {
            bars.burnSegments[s]->setLocalZOrder(8);
        }
    }
    bars.burnBar = addRadial(this, "redprogressbar_4.png", position);
}

void Restaurant_View::buildPopups() {
    bin = addSprite(this, "bin_Backwqk.png", {155, 48}, 10);
    binLid = addSprite(this, "Door3wqk.png", {149, 61}, 10);
    helpButton = addSprite(this, "Hintrestarunt.png", kHelpButton, 10);
    // The button pulses without end, one second per round. tapHelp uses its opacity, not its
    // scale, to tell whether it may be pressed.
    helpButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.9f), engine::ScaleTo::create(0.5f, 1))));

    helpPopup = engine::Layer::create();
    // The closed pop-up sits at the help button with scale 0, so it seems to grow out of the
    // button. tapHelp opens it only from exactly this scale and sends it back to the same place.
    helpPopup->setPosition(layout::at(kHelpButton));
    addChild(helpPopup, 20);
    helpPopup->setScale(0);
    helpBackdrop = addSprite(helpPopup, "Back_help.png", {512, 384}, 0);
    helpPage = addSprite(helpPopup, "Help_Screen.png", {512, 384}, 0);
    closeButton = addSprite(helpPopup, "Close_help_pop.png", {758, 96}, 0);

    goalPopup = engine::Layer::create();
    goalPopup->setPosition({0, 0});
    addChild(goalPopup, 20);
    goalPopup->setScale(0);
    goalDimmer = addSprite(goalPopup, "black_transqxvj.png", {512, 384}, 0);
    goalPicture = addSprite(goalPopup, "Targetlastchnage.png", {512, 384}, 0);
    // This picture shares the place of the goal picture. levelComplete hides that one and shows
    // this one before the pop-up opens again.
    levelCompletePicture = addHidden(goalPopup, "level_completelastchange.png", {512, 384}, 0);
}

// The leading :: is needed because the member of the same name hides the free function; without it
// the call would find only this method, which takes no arguments.
void Restaurant_View::placeIconAd() { iconFrame = ::placeIconAd(this, cornerIconAd({950, 680})); }

void Restaurant_View::registerListeners() {
    listenToTouches(this, true, &touchPoint, [this](engine::Vec2 point) { return onTouchBegan(point); });
    setKeypadEnabled(true);
}

// The key code is not looked at, so the release of any key opens the exit pop-up.
void Restaurant_View::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}

// Ingredient rows and thumbnails are numbered separately, so a row must go through the table's
// thumb column and never index thumbnails directly.
engine::Sprite* Restaurant_View::ingredientThumb(int row) const { return thumbnails[kIngredientTable[row].thumb]; }
