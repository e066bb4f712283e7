// The coin panel is declared with the widgets, where every level finds it,
// and built here in the shell: its buttons open the exit pop-up and the ad
// break, which stand above the widgets.
#include "game/widgets/coin_panal.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/Sound.h"

namespace {
// Enter_Next_Btn and Exit_Next_Btn move the button between these two places. Parked, it lies below
// the screen, where no touch can hit it.
constexpr engine::Vec2 kNextButtonParked{955, -300};
constexpr engine::Vec2 kNextButtonShown{955, 704};
// Used both as the gap between the starts of two coins and as the flight time of one coin.
constexpr float kCoinStepSeconds = 0.15f;

using sound::audio;

using layout::addSprite;
}  // namespace

coin_panal* coin_panal::create() { return initOrDelete(new coin_panal()); }

coin_panal::~coin_panal() {
    settleFlyingCoins();
    forgetDestroyedWidget(this);
}

bool coin_panal::init() {
    if (!Layer::init()) {
        return false;
    }
    // This global is reset whenever a panel is built, and Coin_Add reads it at the time of the
    // call. A level that gives another amount has to set it after creating the panel.
    How_Many_Coin_Give = 30;

    counterPanel = addSprite(this, "Coin_panelrest.png", {465, 734.4f});
    counterLabel = engine::Label::createWithTTF(std::to_string(Total_Coin), "arial.ttf", 25, {0, 0},
                                                engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    counterLabel->setTextColor({255, 255, 255, 255});
    counterLabel->setPosition({100, 43});
    counterPanel->addChild(counterLabel);
    counterPanel->setVisible(false);
    counterLabel->setVisible(false);

    // A fixed pool: flyCoin reuses these sprites by index instead of creating new ones, and they
    // wait hidden off-screen between flights.
    for (engine::Sprite*& coin : coins) {
        coin = engine::Sprite::create("Coins_ani01rest.png");
        coin->setPosition(design::kParked);
        coin->setVisible(false);
        addChild(coin, 100);
    }
    // The next picture mirrored; at x 6000 it lies far outside the visible area.
    backButton = addSprite(this, "next_button.png", {6000, 704});
    backButton->setFlippedX(true);
    nextButton = addSprite(this, "next_button.png", kNextButtonParked);
    levelButton = addSprite(this, "level_button.png", {755, 704});
    moreGamesButton = addSprite(this, "Moregames.png", {855, 704});

    // Not swallowing: the scene's own listener gets the same touches.
    listenToTouches(this, false, &touchPoint, [this](engine::Vec2 point) { return onTouchBegan(point); });

    // The stored value replaces whatever Total_Coin held, with 0 when nothing is saved. Each
    // change of the total therefore has to reach the store, or the next panel would undo it; the
    // label made above is refreshed for the same reason.
    Total_Coin = engine::Director::getInstance()->getKeyValueStore()->getIntegerForKey(kCoinStoreKey, 0);
    showTotal();
    return true;
}

void coin_panal::onEnter() {
    Layer::onEnter();
    // Coins may have changed in a scene pushed over this one.
    showTotal();
}

void coin_panal::cleanup() {
    Layer::cleanup();
    // The coins' actions are gone now; their steps must not be.
    settleFlyingCoins();
}

void coin_panal::showTotal() {
    if (counterLabel != nullptr) {
        counterLabel->setString(std::to_string(Total_Coin));
    }
}

bool coin_panal::onTouchBegan(engine::Vec2 point) {
    touchPoint = point;
    // A button still playing its bounce does not count as hit, which blocks repeated taps for
    // about 0.4 s.
    auto hit = [this](engine::Sprite* button) {
        return button->getBoundingBox().containsPoint(touchPoint) && button->getNumberOfRunningActions() == 0;
    };
    if (hit(levelButton)) {
        audio()->playEffect("tapbutton.mp3");
        Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
        bounce(levelButton, nullptr);
    } else if (hit(backButton)) {
        audio()->playEffect("tapbutton.mp3");
        bounce(backButton, nullptr);
    } else if (hit(nextButton)) {
        audio()->playEffect("tapbutton.mp3");
        // The scene change is attached to the end of the bounce, so the player sees the button
        // react first.
        bounce(nextButton, engine::CallFunc::create([this] { Replace_Next(); }));
    } else if (hit(moreGamesButton)) {
        audio()->playEffect("tapbutton.mp3");
        Vantiro::showMoreApps();
    }
    return true;
}

// Grows the button to 1.1 and back in 0.2 s each, then runs followUp; callers with nothing to add
// pass null.
void coin_panal::bounce(engine::Sprite* button, engine::FiniteTimeAction* followUp) {
    button->runAction(engine::Sequence::create(engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1.1f)),
                                               engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1.0f)),
                                               followUp));
}

void coin_panal::Replace_Next() {
    // Must come before the ad break is shown, because Loading_AD opens the level that LEVELNO
    // names.
    LEVELNO += 1;
    engine::Director::getInstance()->replaceScene(Loading_AD::createScene());
    nextButton->setOpacity(254);
}

void coin_panal::Enter_Next_Btn() { nextButton->setPosition(layout::at(kNextButtonShown)); }

void coin_panal::Exit_Next_Btn() { nextButton->setPosition(layout::at(kNextButtonParked)); }

void coin_panal::flyCoin(int index, engine::Vec2 from, engine::Vec2 to, int delta) {
    engine::Sprite* coin = coins[index];
    coin->setPosition(from);
    coin->setVisible(false);
    m_pendingCoins += delta;
    coin->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(index + 1) * kCoinStepSeconds), engine::Show::create(),
        engine::Spawn::create(engine::MoveTo::create(kCoinStepSeconds, to),
                              engine::CallFunc::create([] { audio()->playEffect("XJ_Coin Collect.mp3"); })),
        engine::CallFunc::create([this, delta] {
            m_pendingCoins -= delta;
            applyStep(delta);
        }),
        engine::Hide::create()));
}

void coin_panal::Coin_Add(float x, float y) {
    if (How_Many_Coin_Give < kCoinsPerStep) {
        return;
    }
    const int count = std::min(How_Many_Coin_Give / kCoinsPerStep, kCoinPoolSize);
    const engine::Vec2 target{counterPanel->getPositionX() - 94, 744};
    for (int i = 0; i < count; ++i) {
        flyCoin(i, {x, y}, target, kCoinsPerStep);
    }
}

// Here count is a number of coins, not an amount: each one takes kCoinsPerStep off the total as it
// reaches the point. Zero or less does nothing, and more than the pool holds is cut to the pool
// size.
void coin_panal::Coin_Reduce(engine::Vec2 point, int count) {
    if (count < 1) {
        return;
    }
    count = std::min(count, kCoinPoolSize);
    const engine::Vec2 start{counterPanel->getPositionX() - 84, 744};
    for (int i = 0; i < count; ++i) {
        flyCoin(i, start, point, -kCoinsPerStep);
    }
}

// Saves after each coin, so coins that have landed are kept even if the game ends while others are
// in the air.
void coin_panal::applyStep(int delta) {
    Total_Coin += delta;
    showTotal();
    engine::KeyValueStore* store = engine::Director::getInstance()->getKeyValueStore();
    store->setIntegerForKey(kCoinStoreKey, Total_Coin);
    store->flush();
    engine::log("Total_Coin---%d", Total_Coin);
}

// Books the coins still in flight in one go. If three coins of 10 were sent and one has landed,
// the remaining 20 are added here. Clearing m_pendingCoins first makes a second call harmless,
// which matters because both cleanup and the destructor come through here.
void coin_panal::settleFlyingCoins() {
    if (m_pendingCoins == 0) {
        return;
    }
    const int pending = m_pendingCoins;
    m_pendingCoins = 0;
    Total_Coin += pending;
    // The panel may be destroyed after the director at shutdown; asking for the instance then
    // could create a new one, so the store is skipped.
    if (engine::Director::hasInstance()) {
        engine::KeyValueStore* store = engine::Director::getInstance()->getKeyValueStore();
        store->setIntegerForKey(kCoinStoreKey, Total_Coin);
        store->flush();
    }
    engine::log("Total_Coin---%d", Total_Coin);
}
