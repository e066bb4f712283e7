// The restaurant's five stations: ice cream in six toppings, coffee that pours
// for 2 s, a donut with cream and sprinkles, and chicken and sausage that cook
// for 3 s and burn 10 s later unless taken off. Burnt food goes into the bin.
// Every step that uses an ingredient takes one unit by the unit rule.
#include <iterator>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace restaurant;

namespace {
using sound::audio;
using sound::play;
// The returned id is the handle for stopping the loop, so callers keep it in loop_sound_id.
unsigned playLoop(const char* file) { return audio()->playEffect(file, true); }

// Each station asks this before takeUnit, which subtracts from anything other than 1 and would
// turn 0 into -1.
bool has(IngredientRow row) { return *kIngredientTable[row].counter >= 1; }

using layout::at;
using layout::later;
using layout::numbered;

constexpr const char* kSizzle = "ice_on_head 2.mp3";
}  // namespace

void Restaurant_View::wobble(engine::Sprite* thumbnail) {
    // The sequence gets one equal step for each pair in kWobble, and the last pair decides the
    // scale at which the sprite is left.
    std::vector<engine::FiniteTimeAction*> steps;
    for (const ScalePair& s : kWobble) {
        steps.push_back(engine::ScaleTo::create(kWobbleStepSeconds, s.x, s.y));
    }
    thumbnail->runAction(engine::Sequence::create(steps));
    play("arrow_tap.mp3");
}

bool Restaurant_View::tapIcecream() {
    bool tapped = false;
    for (int k = 1; k <= 6; ++k) {
        engine::Sprite* thumb = thumbnails[Ice1 + k - 1];
        // icecream_step holds the number of the topping that comes next, so a thumbnail reacts
        // only in its turn. At step 3 only the third one counts: it shows Cake_Step3rest.png and
        // moves the step to 4.
        if (!thumb->getBoundingBox().containsPoint(touchPoint) || icecream_step != k || !has(kIcecreamToppings[k])) {
            continue;
        }
        wobble(thumb);
        icecreamShadow->setVisible(true);
        icecreamDish->setVisible(true);
        icecreamDish->setTexture(numbered("Cake_Step%drest.png", k));
        icecream_step = k + 1;
        // After the sixth topping the step is 7, the value the dish table takes as ready. Serving
        // raises it to 8, and itemreset brings it back to 1.
        if (icecream_step == 7) {
            play("starTouch.mp3");
        }
        takeUnit(kIcecreamToppings[k]);
        tapped = true;
    }
    return tapped;
}

bool Restaurant_View::tapCoffee() {
    // coffee_state goes from 0, no cup, through 1 while pouring and 2 when ready to 3 while being
    // served. Only 0 accepts a tap, so a cup in progress cannot be started twice.
    if (!thumbnails[CoffeeThumb]->getBoundingBox().containsPoint(touchPoint) || coffee_state != 0 || !has(CoffeeRow)) {
        return false;
    }
    wobble(thumbnails[CoffeeThumb]);
    coffeeCup->setVisible(true);
    coffeeShadow->setVisible(true);
    coffee_state = 1;
    coffeeStream->setVisible(true);
    loop_sound_id = playLoop("pouring-milk.mp3");
    // The fade lasts as long as the timer below, so the cup looks full at the moment it becomes
    // ready to serve.
    coffeeFill->runAction(engine::FadeTo::create(kCoffeePourSeconds, 255));
    later(this, kCoffeePourSeconds, [this] {
        coffee_state = 2;
        coffeeStream->setVisible(false);
        // The newest loop, whichever station started it.
        audio()->stopEffect(loop_sound_id);
        play("starTouch.mp3");
    });
    takeUnit(CoffeeRow);
    return true;
}

bool Restaurant_View::tapDonut() {
    // donut_state counts plain donut, cream and sprinkles as 1, 2 and 3. At 3 it can be served, 5
    // marks it as on its way, and itemreset returns it to 0.
    if (!thumbnails[DonutThumb]->getBoundingBox().containsPoint(touchPoint) || donut_state != 0 || !has(DonutRow)) {
        return false;
    }
    wobble(thumbnails[DonutThumb]);
    donut->setVisible(true);
    donut_state = 1;
    takeUnit(DonutRow);
    return true;
}

bool Restaurant_View::tapDonutToppings() {
    bool tapped = false;
    // The donut borrows two ice cream thumbnails, and the state forces cream before sprinkles.
    // tapIcecream may also react to Ice4, but its loop ends at 6 and so never takes Ice7.
    if (thumbnails[Ice4]->getBoundingBox().containsPoint(touchPoint) && donut_state == 1 && has(CoffeeCreamRow)) {
        wobble(thumbnails[Ice4]);
        chocoCream->setTexture("Cream_Chocorest.png");
        chocoCream->setVisible(true);
        donut_state = 2;
        takeUnit(CoffeeCreamRow);
        tapped = true;
    }
    if (thumbnails[Ice7]->getBoundingBox().containsPoint(touchPoint) && donut_state == 2 && has(SprinkleRow)) {
        wobble(thumbnails[Ice7]);
        sprinkles->setVisible(true);
        donut_state = 3;
        play("starTouch.mp3");
        takeUnit(SprinkleRow);
        tapped = true;
    }
    return tapped;
}

// --- chicken and sausage --------------------------------------------------------------

void Restaurant_View::startCooking(CookingBars& bars) {
    // The fifth segment is left out here, because showCooked puts it in place of the fourth as the
    // sign that the food is done.
    for (int s = 1; s <= 4; ++s) {
        bars.cookSegments[s]->setVisible(true);
    }
    bars.cookBar->runAction(engine::ProgressTo::create(kCookSeconds, 100));
}

void Restaurant_View::showCooked(CookingBars& bars, engine::ParticleSystem* smoke) {
    audio()->stopEffect(loop_sound_id);
    // loop_sound_id remembers only the newest loop. If chicken and sausage sizzle together, the
    // older id is lost, and this call is what ends that loop. It silences the other stations'
    // effects too.
    audio()->stopAllEffects();
    smoke->setVisible(false);
    // The chime has to come after stopAllEffects, which would otherwise cut it off at once.
    play("starTouch.mp3");
    bars.cookSegments[5]->setVisible(true);
    bars.cookSegments[4]->setVisible(false);
}

void Restaurant_View::startBurnPhase(CookingBars& bars, engine::ParticleSystem* smoke) {
    loop_sound_id = playLoop(kSizzle);
    smoke->setVisible(true);
    for (int s = 1; s <= 5; ++s) {
        bars.cookSegments[s]->setVisible(false);
    }
    // The finished cooking ring is emptied so that only the burn ring, which fills from 0, is seen
    // from here on.
    bars.cookBar->setPercentage(0);
    for (int s = 1; s <= 3; ++s) {
        bars.burnSegments[s]->setVisible(true);
    }
    bars.burnBar->runAction(engine::ProgressTo::create(kBurnSeconds, 100));
}

void Restaurant_View::showBurnt(CookingBars& bars, engine::ParticleSystem* smoke) {
    for (int s = 1; s <= 3; ++s) {
        bars.burnSegments[s]->setVisible(false);
    }
    bars.burnBar->setPercentage(0);
    audio()->stopEffect(loop_sound_id);
    audio()->stopAllEffects();
    smoke->setVisible(false);
    play("starTouch.mp3");
}

void Restaurant_View::takeOffBurn(CookingBars& bars, engine::ParticleSystem* smoke) {
    for (int s = 1; s <= 3; ++s) {
        bars.burnSegments[s]->setVisible(false);
    }
    // The fill action must be stopped before the reset, or it would go on raising the percentage
    // after the food has been taken off. showBurnt runs when the burn time is over and only resets
    // the value.
    bars.burnBar->stopAllActions();
    bars.burnBar->setPercentage(0);
    audio()->stopEffect(loop_sound_id);
    audio()->stopAllEffects();
    smoke->setVisible(false);
}

bool Restaurant_View::tapChicken() {
    bool tapped = false;
    // chicken_state runs 0 empty, 1 cooking, 2 cooked and at risk of burning, 3 on the tray, 4
    // being served; 5 means burnt.
    if (thumbnails[ChickenBowl]->getBoundingBox().containsPoint(touchPoint) && chicken_state == 0 && has(ChickenRow)) {
        wobble(thumbnails[ChickenBowl]);
        chicken_state = 1;
        loop_sound_id = playLoop(kSizzle);
        // Throwing the chicken away leaves it in the bin with the burnt picture at scale 0.
        // itemreset does not touch this sprite, so picture, place and scale are all restored here.
        panChicken->setTexture("1_Chicken_userest.png");
        panChicken->setPosition(at(kPanChickenHome));
        panChicken->setScale(1);
        panChicken->setVisible(true);
        chickenSmoke->setVisible(true);
        c_greenbar();
        takeUnit(ChickenRow);
        tapped = true;
    }
    if (panChicken->getBoundingBox().containsPoint(touchPoint) && chicken_state == 2) {
        wobble(panChicken);
        panChicken->setVisible(false);
        trayChicken->setVisible(true);
        play("starTouch.mp3");
        // Either timer may be the one pending: c_redbar until the burn phase starts, c_redbarvalue
        // after that. Both are cancelled so that no burn phase starts or ends for chicken that is
        // already on the tray.
        unschedule(&Restaurant_View::c_redbar);
        unschedule(&Restaurant_View::c_redbarvalue);
        chicken_state = 3;
        takeOffBurn(chickenBars, chickenSmoke);
        tapped = true;
    }
    return tapped;
}

void Restaurant_View::c_greenbar() {
    startCooking(chickenBars);
    // Both timers have the same length, and the burn phase has to come second: cookedChicken hides
    // the smoke and stops all sounds, while c_redbar turns smoke and sizzle on again.
    later(this, kCookSeconds, [this] { cookedChicken(); });
    scheduleOnce(&Restaurant_View::c_redbar, kCookSeconds);
}

void Restaurant_View::cookedChicken() {
    chicken_state = 2;
    showCooked(chickenBars, chickenSmoke);
    panChicken->setTexture("2_Chicken_userest.png");
}

void Restaurant_View::c_redbar(float /*seconds*/) {
    startBurnPhase(chickenBars, chickenSmoke);
    scheduleOnce(&Restaurant_View::c_redbarvalue, kBurnSeconds);
}

void Restaurant_View::c_redbarvalue(float /*seconds*/) {
    // The burn itself is a separate call, so unscheduling c_redbarvalue no longer stops it once
    // this has run. That is why burnChicken tests the state again.
    later(this, 0, [this] { burnChicken(); });
}

void Restaurant_View::burnChicken() {
    // A tap in the frame between the burn call and this one took the chicken
    // off: it is on the tray and must not burn.
    if (chicken_state != 2) {
        return;
    }
    // A value of 1 lets tapBurntFood throw the chicken away, which sets it to 2. itemreset leaves
    // it at 2, and the next burn sets 1 again.
    chicken_burnt = 1;
    // State 5 matches neither a step in tapChicken nor the ready value for serving, so the station
    // stays blocked until itemreset(3).
    chicken_state = 5;
    showBurnt(chickenBars, chickenSmoke);
    panChicken->setTexture("Damaged_Chiken.png");
}

bool Restaurant_View::tapHotdog() {
    bool tapped = false;
    // hotdog_state stays 0 while bread is laid out and the sausage cooks, so visibility tells what
    // has been used. Bread and sausage can therefore be started in either order.
    if (thumbnails[BreadBowl]->getBoundingBox().containsPoint(touchPoint) && hotdog_state == 0 && has(BreadRow) &&
        !hotdogTray->isVisible()) {
        wobble(thumbnails[BreadBowl]);
        hotdogTray->setTexture("Step1_Fryrest.png");
        hotdogTray->setVisible(true);
        takeUnit(BreadRow);
        tapped = true;
    }
    if (thumbnails[SausageBowl]->getBoundingBox().containsPoint(touchPoint) && hotdog_state == 0 && has(SausageRow) &&
        !sausage->isVisible()) {
        wobble(thumbnails[SausageBowl]);
        sausageSmoke->setVisible(true);
        // Only picture and scale need restoring after a burnt sausage, since itemreset(4) has
        // already put it back in its place.
        sausage->setTexture("Dog_originalwqk.png");
        sausage->setScale(1);
        sausage->setVisible(true);
        loop_sound_id = playLoop(kSizzle);
        h_greenbar();
        takeUnit(SausageRow);
        tapped = true;
    }
    if (sausage->getBoundingBox().containsPoint(touchPoint) && hotdog_state == 3) {
        wobble(sausage);
        sausage->setVisible(false);
        hotdogTray->setTexture("Step3_Fryrest.png");
        hotdogTray->setVisible(true);
        play("starTouch.mp3");
        // As with the chicken, one of these two may be pending, depending on whether the burn
        // phase has begun.
        unschedule(&Restaurant_View::h_redbar);
        unschedule(&Restaurant_View::h_redbarvalue);
        hotdog_state = 4;
        takeOffBurn(hotdogBars, sausageSmoke);
        tapped = true;
    }
    return tapped;
}

void Restaurant_View::h_greenbar() {
    startCooking(hotdogBars);
    // The same pair of timers as in c_greenbar, with the same need for the cooked step to come
    // before the burn phase.
    later(this, kCookSeconds, [this] { cookedSausage(); });
    scheduleOnce(&Restaurant_View::h_redbar, kCookSeconds);
}

void Restaurant_View::cookedSausage() {
    // Cooked is 3 here but 2 for the chicken, so the two state numberings must not be mixed.
    hotdog_state = 3;
    showCooked(hotdogBars, sausageSmoke);
    sausage->setTexture("Dog_readywqk.png");
}

void Restaurant_View::h_redbar(float /*seconds*/) {
    startBurnPhase(hotdogBars, sausageSmoke);
    scheduleOnce(&Restaurant_View::h_redbarvalue, kBurnSeconds);
}

void Restaurant_View::h_redbarvalue(float /*seconds*/) {
    later(this, 0, [this] { burnSausage(); });
}

void Restaurant_View::burnSausage() {
    // A sausage taken off just before this call is already in state 4 and must be left alone.
    if (hotdog_state != 3) {
        return;
    }
    hotdog_burnt = 1;
    // State 10 fits no branch of tapHotdog and is not the ready value 4, so the station waits for
    // the bin and itemreset(4).
    hotdog_state = 10;
    showBurnt(hotdogBars, sausageSmoke);
    sausage->setTexture("Dog_Dirtywqk.png");
}

// --- the bin ----------------------------------------------------------------------------

bool Restaurant_View::tapBurntFood() {
    bool tapped = false;
    if (panChicken->getBoundingBox().containsPoint(touchPoint) && chicken_burnt == 1) {
        // The flag changes before the flight starts, so another tap on the moving food does not
        // throw it a second time.
        chicken_burnt = 2;
        throwAway(panChicken, 3);
        tapped = true;
    }
    if (sausage->getBoundingBox().containsPoint(touchPoint) && hotdog_burnt == 1) {
        hotdog_burnt = 2;
        throwAway(sausage, 4);
        tapped = true;
    }
    return tapped;
}

void Restaurant_View::throwAway(engine::Sprite* food, int resetKind) {
    play("button_touch.mp3");
    food->setScale(0.7f);
    play("item_dust.mp3");
    // The flight takes 1.2 seconds: 0.6 for the jump with one full turn, which leaves the food
    // upright, then 0.6 for dropping and shrinking to nothing.
    food->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(0.6f, at(kBinJump), 100, 1), engine::RotateBy::create(0.6f, 360)),
        engine::Spawn::create(engine::MoveTo::create(0.6f, at(kBinDrop)), engine::ScaleTo::create(0.6f, 0)),
        engine::Hide::create()));
    std::vector<std::string> frames(std::begin(kBinLidFrames), std::end(kBinLidFrames));
    binLid->runAction(engine::Animate::create(engine::Animation::create(frames, kBinLidFrameSeconds)));
    // The reset runs on its own timer, which has to outlast the flight: the move still running
    // would pull the sausage away from the home position itemreset gives it.
    later(this, kThrowAwayResetAfter, [this, resetKind] { itemreset(resetKind); });
    Hand_Restaurant_View_View->Particle(at(kBinParticle), 1, 0.5f, "okiconsnow.plist");
}

// The kinds are the resetKind values of the dish table: 1 coffee, 2 ice cream, 3 chicken, 4 hot
// dog, 5 donut. Served dishes arrive here already hidden, so this only brings back positions,
// states and bars; throwAway uses 3 and 4 as well.
void Restaurant_View::itemreset(int kind) {
    auto resetBars = [](CookingBars& bars) {
        for (int s = 1; s <= 5; ++s) {
            bars.cookSegments[s]->setVisible(false);
        }
        for (int s = 1; s <= 3; ++s) {
            bars.burnSegments[s]->setVisible(false);
        }
        bars.cookBar->setPercentage(0);
        bars.burnBar->setPercentage(0);
    };
    switch (kind) {
        case 1:
            coffee_state = 0;
            coffeeCup->setPosition(at(kCoffeeCupHome));
            // The cup must be empty again, or the next pour would have nothing left to fade in.
            coffeeFill->setOpacity(0);
            break;
        case 2:
            icecream_step = 1;
            icecreamDish->setPosition(at(kIcecreamDishHome));
            break;
        case 3:
            resetBars(chickenBars);
            chicken_state = 0;
            trayChicken->setPosition(at(kTrayChickenHome));
            break;
        case 4:
            resetBars(hotdogBars);
            hotdog_state = 0;
            hotdogTray->setPosition(at(kHotdogTrayHome));
            // The sausage needs its own line because the bin throw moves it, whereas serving moves
            // only the tray.
            sausage->setPosition(at(kSausageHome));
            break;
        case 5:
            donut_state = 0;
            // All three sprites flew to the bubble separately, so each one is sent home.
            donut->setPosition(at(kDonutHome));
            chocoCream->setPosition(at(kDonutToppingHome));
            sprinkles->setPosition(at(kDonutToppingHome));
            break;
        default:
            break;
    }
}
