// The ingredient shop: its set-up, the done button, buying an item, and the
// not-enough-coins pop-up with its video button.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Storage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/restaurant/Shop_item_purchase_View.h"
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
using sound::play;

using layout::addSprite;
using layout::at;
using layout::later;

// An exact comparison, so a node still growing or shrinking fails it. The pop-up check with 1
// passes only once both axes have landed on full size.
bool scaleIsExactly(const engine::Node* node, float scale) {
    return node->getScaleX() == scale && node->getScaleY() == scale;
}
}  // namespace

engine::Scene* Shop_item_purchase_View::createScene() { return sceneHolding(create()); }

Shop_item_purchase_View* Shop_item_purchase_View::create() { return initOrDelete(new Shop_item_purchase_View()); }

// The shop holds nothing of its own beyond its nodes, which the tree releases.
Shop_item_purchase_View::~Shop_item_purchase_View() = default;

bool Shop_item_purchase_View::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    Hand_Shop_item_purchase_View_View = Hand_Indication::create();
    addChild(Hand_Shop_item_purchase_View_View, 10);
    coin_Shop_item_purchase_View_View = coin_panal::create();
    addChild(coin_Shop_item_purchase_View_View, 10);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The design point is stretched to the window first and then moved 700 units left: in a 1024
    // by 768 window this button lands at (55, 704) and the level button at (155, 704).
    coin_Shop_item_purchase_View_View->moreGamesButton->setPosition(
        {755 * win.width / 1024 - 700, 704 * win.height / 768});
    coin_Shop_item_purchase_View_View->levelButton->setPosition({855 * win.width / 1024 - 700, 704 * win.height / 768});

    background = addSprite(this, "Bg_shoprest.png", {512, 384});
    cupboard = addSprite(this, "Wardroberest.png", {512, 439});
    buildShelves();
    doneButton = addSprite(this, "Doneshopscene.png", kDoneButton);
    buildCoinPopup();

    viewScale(this);
    iconFrame = placeIconAd(this, cornerIconAd({950, 680}));

    listenToTouches(this, true, &touchPoint, [this](engine::Vec2 point) { return onTouchBegan(point); });
    setKeypadEnabled(true);
    return true;
}

// Entry i goes to column i % 3 and row i / 3 of the tag grid, so entry 7 gets column 1, row 2.
// Separate passes add every picture before the first tag, and every tag before the first label.
void Shop_item_purchase_View::buildShelves() {
    for (int i = 0; i < kIngredients; ++i) {
        items[i] = addSprite(this, kShopItems[i].picture, kShopItems[i].position);
    }
    for (int i = 0; i < kIngredients; ++i) {
        const engine::Vec2 tag{kTagColumns[i % 3], kTagRows[i / 3]};
        priceTags[i] = addSprite(this, "prize_TAGrest.png", tag);
    }
    for (int i = 0; i < kIngredients; ++i) {
        const engine::Vec2 tag{kTagColumns[i % 3], kTagRows[i / 3]};
        engine::Label* label = engine::Label::createWithTTF(std::to_string(kItemPrice), "arial.ttf", 25);
        label->setTextColor({255, 255, 255, 255});
        label->setPosition(at({tag.x + kLabelOffsetX, tag.y}));
        addChild(label, 0);
        priceLabels[i] = label;
    }
}

// The pieces are children of the pop-up layer, so scaling that one layer shows or hides them
// together. Scale 0 is the closed state.
void Shop_item_purchase_View::buildCoinPopup() {
    coinPopup = engine::Layer::create();
    addChild(coinPopup, 0);
    popupBackdrop = addSprite(coinPopup, "back_transrest.png", {512, 384});
    popupPanel = addSprite(coinPopup, "POP_coinrest.png", {512, 384});
    videoButton = addSprite(coinPopup, "VIDEO_BUTTONrest.png", kVideoButton);
    coinPopup->setScale(0);
}

void Shop_item_purchase_View::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}

// Ends the lock that `buy` sets. It is scheduled after a payment, and after the video button's
// award when coins were short.
void Shop_item_purchase_View::touchmanage(float /*seconds*/) { busy = 0; }

// The video button is tried outside the `busy` test because `buy` leaves the lock on when it opens
// the pop-up. Inside the test, the button could never answer.
bool Shop_item_purchase_View::onTouchBegan(engine::Vec2 point) {
    touchPoint = point;
    if (busy == 0) {
        tapDone();
        tapItems();
    }
    tapVideoButton();
    return true;
}

// Full opacity doubles as the mark that the button has not been used yet.
void Shop_item_purchase_View::tapDone() {
    if (!doneButton->getBoundingBox().containsPoint(touchPoint) || doneButton->getOpacity() != 255) {
        return;
    }
    play("button_touch.mp3");
    engine::Director::getInstance()->popScene();
    // A second tap before the pop takes effect must not pop the restaurant too.
    doneButton->setOpacity(254);
}

void Shop_item_purchase_View::tapItems() {
    for (int i = 0; i < kIngredients; ++i) {
        if (items[i]->getBoundingBox().containsPoint(touchPoint)) {
            buy(i);
            // One item per tap: the stored total read here does not yet hold
            // this payment, so a second item could be paid with the same coins.
            return;
        }
    }
}

// Locks taps first, then either pays or opens the pop-up. A missing total counts as 0; with a
// price of 30, a total of 29 opens the pop-up and 30 buys. The counter is set, not added to, so 2
// left becomes 5, not 7. `item` indexes both the ingredient table and the shop items, so their
// orders must match.
void Shop_item_purchase_View::buy(int item) {
    busy = 1;
    play("starTouch.mp3");
    const int total = engine::Director::getInstance()->getKeyValueStore()->getIntegerForKey(kCoinStoreKey, 0);
    if (total < kItemPrice) {
        openCoinPopup();
        return;
    }
    *kIngredientTable[item].counter = kRefillTo;
    coin_Shop_item_purchase_View_View->Coin_Reduce(at(kShopItems[item].position), kPaymentCoins);
    scheduleOnce(&Shop_item_purchase_View::touchmanage, kPaymentUnlockSeconds);
}

// The state becomes 1 only after the opening time, so the video button ignores taps while the
// pop-up grows. A later shortage brings the state from 2 back to 1.
void Shop_item_purchase_View::openCoinPopup() {
    coinPopup->runAction(engine::Spawn::create(engine::ScaleTo::create(kPopupOpenSeconds, 1),
                                               engine::CallFunc::create([] { play("pop_up_open.mp3"); })));
    later(this, kPopupOpenSeconds, [this] { coinPopupState = 1; });
}

void Shop_item_purchase_View::tapVideoButton() {
    // The state comes from a timer separate from the scaling action, so both are checked.
    if (coinPopupState != 1 || !scaleIsExactly(coinPopup, 1)) {
        return;
    }
    // The button's box is in the pop-up's space, while the touch is in this layer's, so the point
    // goes through world space.
    const engine::Vec2 inPopup = coinPopup->convertToNodeSpace(convertToWorldSpace(touchPoint));
    if (!videoButton->getBoundingBox().containsPoint(inPopup)) {
        return;
    }
    // The award of 30, with no ad shown.
    const engine::Vec2 from = at(kVideoButton);
    coin_panal* panel = coin_Shop_item_purchase_View_View;
    // The action runs the lambda after this method has returned, so the panel pointer and the
    // point are captured by value.
    runAction(engine::CallFunc::create([panel, from] { panel->Coin_Add(from.x, from.y); }));
    // Set at once, because the pop-up stays at full scale during the closing delay and a second
    // tap would otherwise award the coins again.
    coinPopupState = 2;
    coinPopup->runAction(
        engine::Sequence::create(engine::DelayTime::create(kVideoPopupCloseDelay),
                                 engine::Spawn::create(engine::ScaleTo::create(kPopupOpenSeconds, 0),
                                                       engine::CallFunc::create([] { play("popup_close.mp3"); }))));
    scheduleOnce(&Shop_item_purchase_View::touchmanage, kVideoUnlockSeconds);
}
