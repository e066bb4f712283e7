// Serving a ready dish to the first seat that ordered it, counting serves and
// ending the level at ten; the unit rule of the ingredient counters, opening
// the shop from an empty thumbnail and unlocking thumbnails after it; and the
// help pop-up.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/restaurant/Shop_item_purchase_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/coin_panal.h"

using namespace restaurant;

namespace {
using layout::at;
using layout::later;
using sound::play;

// The five dishes as the serve rule sees them, in the order they are tried.
struct Dish {
    int Restaurant_View::*state;
    int ready;
    int beingServed;
    engine::Sprite* Restaurant_View::*node;
    int resetKind;
};
constexpr Dish kDishes[] = {
    {&Restaurant_View::icecream_step, 7, 8, &Restaurant_View::icecreamDish, 2},
    {&Restaurant_View::coffee_state, 2, 3, &Restaurant_View::coffeeCup, 1},
    {&Restaurant_View::chicken_state, 3, 4, &Restaurant_View::trayChicken, 3},
    {&Restaurant_View::hotdog_state, 4, 5, &Restaurant_View::hotdogTray, 4},
    {&Restaurant_View::donut_state, 3, 5, &Restaurant_View::donut, 5},
};
}  // namespace

// --- serving ----------------------------------------------------------------------------

void Restaurant_View::serveDishes() {
    for (int d = 0; d < static_cast<int>(std::size(kDishes)); ++d) {
        serve(d);
    }
}

bool Restaurant_View::serve(int dishIndex) {
    const Dish& dish = kDishes[dishIndex];
    engine::Sprite* node = this->*dish.node;
    if (this->*dish.state != dish.ready || !node->getBoundingBox().containsPoint(touchPoint)) {
        return false;
    }
    int seat = 0;
    for (int i = 1; i <= kSeats && seat == 0; ++i) {
        if (bubbles[i]->getName() == node->getName()) {
            seat = i;
        }
    }
    if (seat == 0) {
        return false;
    }
    this->*dish.state = dish.beingServed;
    if (node == icecreamDish) {
        icecreamShadow->setVisible(false);
    } else if (node == coffeeCup) {
        coffeeShadow->setVisible(false);
    }
    const engine::Vec2 target = at(kSeatTable[seat].bubble);
    node->runAction(engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kServeFlightSeconds, target),
                                                                   engine::CallFunc::create([] { play("woosh.mp3"); })),
                                             engine::Hide::create()));
    if (node == donut) {
        for (engine::Sprite* topping : {chocoCream, sprinkles}) {
            topping->runAction(
                engine::Sequence::create(engine::MoveTo::create(kServeFlightSeconds, target), engine::Hide::create()));
        }
    }
    later(this, kServeFlightSeconds, [this, seat] {
        patienceBars[seat]->stopAllActions();
        patienceBars[seat]->setPercentage(100);
        patienceBars[seat]->setVisible(false);
        patienceBacks[seat]->setVisible(false);
        guests[seat_guest[seat]]->setAnimation(0, "happy", true);
    });
    const int resetKind = dish.resetKind;
    later(this, kServeLeaveAfter, [this, seat, resetKind] {
        go_cutomer(seat);
        itemreset(resetKind);
        coin_Restaurant_View_View->Coin_Add(seat_x[seat], coin_y);
    });
    return true;
}

void Restaurant_View::countServe() {
    served_count += 1;
    if (served_count % 2 == 0) {
        Hand_Restaurant_View_View->Particle(at({512, 384}), 1, 6, "end_part.plist");
    }
    if (served_count == kServesToWin) {
        unschedule(&Restaurant_View::Custmor_Gernarate);
        later(this, kLevelCompleteAfter, [this] { levelComplete(); });
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // The panel's own next-button x (955) less 700: (255, 704) in the design space.
        coin_Restaurant_View_View->nextButton->setPosition({955 * win.width / 1024 - 700, 704 * win.height / 768});
    }
}

void Restaurant_View::levelComplete() {
    engine::ParticleSystem* end = engine::ParticleSystem::create("View_End.plist");
    end->setPosition(at({384, 512}));
    end->setScale(1);
    end->setVisible(true);
    addChild(end, 5000);
    play("particles_sound.mp3");
    play("Claping.mp3");
    goalPicture->setVisible(false);
    levelCompletePicture->setVisible(true);
    goalPopup->runAction(engine::Spawn::create(engine::ScaleTo::create(0.5f, 1),
                                               engine::CallFunc::create([] { play("pop_up_open.mp3"); })));
}

// --- ingredients and the shop -------------------------------------------------------------

void Restaurant_View::takeUnit(int row) {
    int32_t* units = kIngredientTable[row].counter;
    if (*units != 1) {
        *units -= 1;
        return;
    }
    // The last unit: the thumbnail locks now, the counter drops to 0 two
    // seconds later, unless the shop refills it in between.
    ingredientThumb(row)->setTexture(kIngredientTable[row].lockPicture);
    m_lastUnitPending[row] = true;
    const int generation = m_refillGeneration[row];
    later(this, kLastUnitGrace, [this, row, units, generation] {
        if (m_refillGeneration[row] != generation) {
            return;
        }
        *units = 0;
        m_lastUnitPending[row] = false;
    });
}

void Restaurant_View::noticeRefills() {
    // Only the shop changes a counter while the restaurant stands still, and
    // it refills to 5: a last unit whose counter no longer reads 1 was bought.
    for (int row = 0; row < kIngredients; ++row) {
        if (m_lastUnitPending[row] && *kIngredientTable[row].counter != 1) {
            m_lastUnitPending[row] = false;
            m_refillGeneration[row] += 1;
        }
    }
}

void Restaurant_View::onEnter() {
    noticeRefills();
    Layer::onEnter();
}

bool Restaurant_View::tapEmptyThumbnail() {
    for (IngredientRow row : kShopOpenOrder) {
        if (*kIngredientTable[row].counter == 0 && ingredientThumb(row)->getBoundingBox().containsPoint(touchPoint)) {
            play("button_touch.mp3");
            openview();
            // One shop per tap, even where two thumbnails overlap.
            return true;
        }
    }
    return false;
}

void Restaurant_View::openview() {
    engine::Director* director = engine::Director::getInstance();
    // A shop already on its way (a second touch in the same frame) is enough.
    if (director->hasPendingScene()) {
        return;
    }
    m_updateStopQueued = false;
    scheduleUpdate();
    director->pushScene(Shop_item_purchase_View::createScene());
}

void Restaurant_View::update(float /*seconds*/) {
    for (IngredientRow row : kUnlockOrder) {
        // A last unit still waiting for its drop to 0 keeps its lock.
        if (*kIngredientTable[row].counter > 0 && !m_lastUnitPending[row]) {
            ingredientThumb(row)->setTexture(kIngredientTable[row].normalPicture);
        }
    }
    if (!m_updateStopQueued) {
        m_updateStopQueued = true;
        later(this, kUpdateStopAfter, [this] { unscheduleUpdate(); });
    }
}

// --- help -------------------------------------------------------------------------------------

void Restaurant_View::tapHelp() {
    if (helpButton->getBoundingBox().containsPoint(touchPoint) && helpButton->getOpacity() == 255 &&
        helpPopup->getScaleX() == 0 && helpPopup->getScaleY() == 0) {
        helpButton->setOpacity(254);
        closeButton->setOpacity(255);
        play("arrow_tap.mp3");
        helpPopup->runAction(engine::Spawn::create(engine::ScaleTo::create(0.5f, 1),
                                                   engine::MoveTo::create(0.5f, {0, 0}),
                                                   engine::CallFunc::create([] { play("pop_up_open.mp3"); })));
    }
    const engine::Vec2 inPopup = helpPopup->convertToNodeSpace(convertToWorldSpace(touchPoint));
    if (closeButton->getBoundingBox().containsPoint(inPopup) && closeButton->getOpacity() == 255 &&
        helpPopup->getScaleX() == 1 && helpPopup->getScaleY() == 1) {
        closeButton->setOpacity(254);
        helpButton->setOpacity(255);
        play("arrow_tap.mp3");
        helpPopup->runAction(engine::Spawn::create(engine::ScaleTo::create(0.5f, 0),
                                                   engine::MoveTo::create(0.5f, at(kHelpButton)),
                                                   engine::CallFunc::create([] { play("pop_up_open.mp3"); })));
    }
}
