/*
 * Builds nine level buttons with a lock each and turns a touch into either a scene change or the
 * reward pop-up. init fills levelButtons, m_locks and the global Lock1; onTouchBegan tests the
 * buttons, stores the choice in LEVELNO and branches on whether the lock is visible. On the locked
 * path OnButtonClick asks for the video, and onUserEarnedReward later hides the lock of the level
 * kept in Which_Level_Rev. The listener pointer and Lock1 are shared between instances, so the
 * destructor gives back just what still belongs to this one.
 */
#include "game/shell/Level_Scene.h"

#include <algorithm>
#include <iterator>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/shell/LevelOpener.h"
#include "game/shell/main_screen.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/viewScale.h"

namespace {
struct LevelSlot {
    engine::Vec2 button;
    engine::Vec2 label;
};
// Index k - 1 is level k.
constexpr LevelSlot kLevelSlots[9] = {
    {{75.718147f, 517.200378f}, {91.042068f, 663.600403f}},   {{270.422455f, 514.800354f}, {283.042175f, 664.800415f}},
    {{512.901428f, 577.200439f}, {510.197174f, 673.2005f}},   {{747.2677f, 517.200378f}, {756.281799f, 670.800476f}},
    {{970.817139f, 511.200348f}, {943.774902f, 667.200439f}}, {{51.380085f, 250.800247f}, {63.098427f, 380.40033f}},
    {{277.633698f, 243.600266f}, {291.154846f, 372.000305f}}, {{514.704224f, 218.400223f}, {514.704224f, 348.000305f}},
    {{858.140991f, 265.200256f}, {852.732605f, 402.000336f}},
};
// Level 3 is added before the background (and so drawn beneath it), the rest after.
constexpr int kLaterButtons[] = {1, 2, 4, 5, 6, 7, 8, 9};

struct Decoration {
    const char* picture;
    engine::Vec2 position;
};
constexpr Decoration kDecorations[] = {
    {"newUp_light.png", {512, 702}},
    {"newshadows.png", {746.366333f, 247.200287f}},
    {"nweUp_Vas.png", {511.098602f, 129.600204f}},
};

// Both pop-up buttons share one callback, and these tags are how OnButtonClick tells them apart.
enum PopUpTag { kWatchTag = 1, kCloseTag = 2 };

using layout::addSprite;
using layout::numbered;
}  // namespace

engine::Scene* Level_Scene::createScene() { return sceneHolding(create()); }

Level_Scene* Level_Scene::create() { return initOrDelete(new Level_Scene()); }

Level_Scene::~Level_Scene() {
    // A listener never outlives the screen that registered it.
    if (vantiroRewardListener == this) {
        Vantiro::removeVantiroRewardListener();
    }
    // Only this screen's own locks are forgotten: a level select that was
    // built and dropped (two quick taps on "yes") must not clear the locks of
    // the one on show.
    for (engine::Sprite*& lock : Lock1) {
        // If init returned early, m_locks holds nothing but nulls, so the search can match only
        // entries of Lock1 that are null already.
        if (std::find(std::begin(m_locks), std::end(m_locks), lock) != std::end(m_locks)) {
            lock = nullptr;
        }
    }
}

bool Level_Scene::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::hideIconAd();
    // The previous listener is dropped before this screen registers itself further down; the
    // destructor compares against that registration.
    Vantiro::removeVantiroRewardListener();

    Hand_Level_Scene_View = Hand_Indication::create();
    addChild(Hand_Level_Scene_View, 10);

    viewScale(this);
    Vantiro::setVantiroRewardListener(this);

    levelButtons[2] = addSprite(this, "Text_Room_text_3.png", kLevelSlots[2].button);
    background = addSprite(this, "newlevel_Screen2_bg.png", {512, 384});
    for (int level : kLaterButtons) {
        levelButtons[level - 1] =
            addSprite(this, numbered("Text_Room_text_%d.png", level), kLevelSlots[level - 1].button);
    }
    for (const Decoration& decoration : kDecorations) {
        addSprite(this, decoration.picture, decoration.position);
    }
    for (int level = 1; level <= 9; ++level) {
        addSprite(this, numbered("Text_Room_lebel_%d.png", level), kLevelSlots[level - 1].label);
    }
    // The two tables are indexed differently: level 1 is Lock1[1] but m_locks[0]. Both point to
    // the same sprite, which this layer holds as a child, so the pointers in Lock1 must not be
    // used once this screen is gone.
    for (int level = 1; level <= 9; ++level) {
        engine::Sprite* lock = engine::Sprite::create("lock.png");
        lock->setScale(1);
        addChild(lock, 0);
        lock->setVisible(false);
        lock->setPosition({2000, 2000});
        Lock1[level] = lock;
        m_locks[level - 1] = lock;
    }

    // The rewarded-video pop-up, parked off-screen. A layer has the window's
    // size and scales about its centre, so the pop-up grows from the middle.
    rewardPopUp = engine::Layer::create();
    rewardPopUp->setScale(1);
    rewardPopUp->setPosition({2000, 2000});
    addChild(rewardPopUp, 1000);
    using engine::ui::Button;
    Button* dim = Button::create("black_transqxvj.png", "black_transqxvj.png");
    dim->setPosition(design::point(512, 384));
    // The dimming picture has no callback and no pressed effect, so a tap on it neither closes the
    // pop-up nor changes how it looks.
    dim->setPressedActionEnabled(false);
    rewardPopUp->addChild(dim);
    addSprite(rewardPopUp, "popupvideonew.png", {512, 384});
    auto callback = [this](engine::Ref* sender, Button::TouchEventType type) { OnButtonClick(sender, type); };
    Button* watch = Button::create("watch-btnvideonew.png", "watch-btnvideonew.png");
    watch->setPosition(design::point(514, 260));
    watch->setTag(kWatchTag);
    watch->addTouchEventListener(callback);
    rewardPopUp->addChild(watch);
    watch->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.9f), engine::ScaleTo::create(0.5f, 1.0f))));
    Button* close = Button::create("close-btnvideonew.png", "close-btnvideonew.png");
    close->setPosition(design::point(740, 500));
    close->setTag(kCloseTag);
    close->addTouchEventListener(callback);
    rewardPopUp->addChild(close);

    // True makes the listener swallow: since onTouchBegan returns true for each touch, listeners
    // of lower priority do not get it.
    listenToTouches(this, true, &touchPoint, [this](engine::Vec2 point) { return onTouchBegan(point); });
    setKeypadEnabled(true);
    return true;
}

// A button's opacity doubles as its used mark. 255 means it may be tapped; opening a level sets
// 253, too small a change to notice, and from then on the test below skips that button, so
// repeated taps during the scene change do not build the level again.
bool Level_Scene::onTouchBegan(engine::Vec2 point) {
    touchPoint = point;
    for (int level = 1; level <= 9; ++level) {
        engine::Sprite* button = levelButtons[level - 1];
        if (!button->getBoundingBox().containsPoint(touchPoint) || button->getOpacity() != 255) {
            continue;
        }
        engine::Director::getInstance()->getAudioPlayer()->playEffect("bring2.mp3");
        LEVELNO = level;
        // Levels 1 and 2 are set to 2 on every hit, so for them the test for at least 1 further
        // down passes each time. Another level, say 5 with its count still at 0, keeps the reward
        // listener on the first opening and raises the count to 1, so its next opening removes the
        // listener.
        fulladmanage[1] = 2;
        fulladmanage[2] = 2;
        if (Lock1[level] != nullptr && Lock1[level]->isVisible()) {
            // The reward arrives later through a callback that carries no level, so the level is
            // remembered here for onUserEarnedReward.
            Which_Level_Rev = level;
            rewardPopUp->setPosition({0, 0});
            rewardPopUp->runAction(engine::ScaleTo::create(0.3f, 1.0f));
            continue;
        }
        if (fulladmanage[level] >= 1) {
            Vantiro::removeVantiroRewardListener();
        }
        fulladmanage[level] += 1;
        button->setOpacity(253);
        // A null scene leaves this screen running, so replaceScene is never handed a null here.
        if (engine::Scene* scene = level_opener::open(LEVELNO)) {
            engine::Director::getInstance()->replaceScene(scene);
        }
    }
    return true;
}

void Level_Scene::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    engine::Director::getInstance()->replaceScene(main_screen::createScene());
}

void Level_Scene::onRewardAdLoaded() {}

void Level_Scene::onRewardAdFailedToLoad() {}

// The level number indexes two global arrays, so it is checked before either is touched. The lock
// entry can be null when the screen that made it has been destroyed, hence the second test.
void Level_Scene::onUserEarnedReward() {
    if (!isLevelNumber(Which_Level_Rev)) {
        return;
    }
    LockerManageVar[Which_Level_Rev] += 1;
    if (Lock1[Which_Level_Rev] != nullptr) {
        Lock1[Which_Level_Rev]->setVisible(false);
    }
}

// Acts on the release alone; the other touch phases return before the tag or the debounce is
// touched.
void Level_Scene::OnButtonClick(engine::Ref* sender, engine::ui::Button::TouchEventType type) {
    if (type != engine::ui::Button::TouchEventType::ENDED) {
        return;
    }
    // The tag is stored before the debounce test, so lastPopUpTag also records a tap that is then
    // ignored.
    lastPopUpTag = static_cast<engine::Node*>(sender)->getTag();
    // The background's delay is the pop-up buttons' one-second debounce.
    if (background->getNumberOfRunningActions() > 0) {
        return;
    }
    background->runAction(engine::DelayTime::create(1.0f));
    if (lastPopUpTag != kWatchTag && lastPopUpTag != kCloseTag) {
        return;
    }
    engine::Director::getInstance()->getAudioPlayer()->playEffect("button_touch123k.mp3");
    // The pop-up shrinks to scale 0 in 0.3 s and only then jumps out of reach; moving it first
    // would hide the shrinking. The ScaleTo in onTouchBegan brings it back from 0 to 1 at the next
    // opening.
    rewardPopUp->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.0f), engine::Place::create({10000, 10000})));
    if (lastPopUpTag == kWatchTag) {
        Vantiro::showRewardAds();
    }
}
