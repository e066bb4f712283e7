#include "game/shell/Exit_PopUp_Ad_View.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioPlayer.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/shell/Level_Scene.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/Sound.h"
#include "game/widgets/viewScale.h"

namespace {
using sound::audio;
}  // namespace

Exit_PopUp_Ad_View* Exit_PopUp_Ad_View::create() { return initOrDelete(new Exit_PopUp_Ad_View()); }

Exit_PopUp_Ad_View* Exit_PopUp_Ad_View::open(engine::Node* parent, Placement placement) {
    engine::Director* director = engine::Director::getInstance();
    // With a scene change on its way the pop-up would leave with the old
    // scene at once and hand its pause to the next one.
    if (open_check != 0 || parent == nullptr || director->hasPendingScene()) {
        return nullptr;
    }
    audio()->pauseAllEffects();
    audio()->pauseBackgroundMusic();
    director->pause();
    Exit_PopUp_Ad_View* popUp = create();
    if (popUp == nullptr) {
        // Nothing to press would ever resume the game: resume it now.
        open_check = 0;
        director->resume();
        audio()->resumeAllEffects();
        audio()->resumeBackgroundMusic();
        return nullptr;
    }
    popUp->m_holdsPause = true;
    // A finger already down (on a next button, say) must not act beneath the
    // pop-up when it lifts: it ends here, as cancelled.
    director->getEventDispatcher()->interruptAllTouches();
    if (placement == Placement::Z100) {
        parent->addChild(popUp, 100);
    } else {
        parent->addChild(popUp, 0);
        popUp->setGlobalZOrder(1000);
    }
    return popUp;
}

bool Exit_PopUp_Ad_View::init() {
    if (!Layer::init()) {
        return false;
    }
    m_winSize = engine::Director::getInstance()->getWinSize();
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    open_check = 1;
    m_shown = true;
    Vantiro::hideIconAd();
    Vantiro::hideBannerAds();
    Vantiro::showRectangleBanner(Vantiro::RectangleBannerPosition4);

    using engine::ui::Button;
    using Callback = void (Exit_PopUp_Ad_View::*)(engine::Ref*, Button::TouchEventType);
    struct ButtonRow {
        const char* picture;
        engine::Vec2 position;
        Callback callback;
        Button** member;
    };
    const ButtonRow rows[] = {
        {"exit_screen_bg.png", {w / 2, h / 2}, nullptr, &background},
        {"Exit_panel.png", {512 * w / 1024, 150 * h / 768}, nullptr, &panel},
        {"Exit_PopUp_YES.png", design::point(791, 606), &Exit_PopUp_Ad_View::Yes_touchEvent, &yes},
        {"Exit_PopUp_NO.png", design::point(791, 476), &Exit_PopUp_Ad_View::No_touchEvent, &no},
        {"Exit_PopUp_More.png", design::point(791, 346), &Exit_PopUp_Ad_View::More_touchEvent, &more},
    };
    for (const ButtonRow& row : rows) {
        Button* button = Button::create(row.picture, row.picture);
        button->setPosition(row.position);
        if (row.callback != nullptr) {
            const Callback callback = row.callback;
            button->addTouchEventListener([this, callback](engine::Ref* sender, Button::TouchEventType type) {
                (this->*callback)(sender, type);
            });
        }
        addChild(button);
        button->setGlobalZOrder(1);
        *row.member = button;
    }
    // The background covers the whole window whatever its picture's size, so
    // a damaged picture still lets no finger through to the scene beneath.
    background->setContentSize(m_winSize);

    // The pop-up's own listener only records points; it never swallows.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        touchPoint = convertToNodeSpace(touch->getLocation());
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        touchPoint = convertToNodeSpace(touch->getLocation());
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        touchPoint = convertToNodeSpace(touch->getLocation());
        engine::log("x==>%f,y==>%f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Exit_PopUp_Ad_View::Yes_touchEvent(engine::Ref* /*sender*/, engine::ui::Button::TouchEventType type) {
    if (type != engine::ui::Button::TouchEventType::BEGAN) {
        return;
    }
    Vantiro::hideRectangleBanner();
    Vantiro::showBannerAdsTop();
    Vantiro::hideIconAd();
    Vantiro::showInterstitialAds();
    // Stop the paused effects first, so none of them resumes in the level select.
    audio()->stopAllEffects();
    endPause(ResumeOrder::DirectorFirst);
    audio()->playEffect("tapbutton.mp3");
    // From a pushed scene (the shop over the restaurant) the scenes beneath
    // go too: the level select runs alone, and no round trip grows the stack.
    engine::Director::getInstance()->replaceSceneStack(Level_Scene::createScene());
}

void Exit_PopUp_Ad_View::No_touchEvent(engine::Ref* /*sender*/, engine::ui::Button::TouchEventType type) {
    if (type != engine::ui::Button::TouchEventType::BEGAN) {
        return;
    }
    Vantiro::hideRectangleBanner();
    Vantiro::showBannerAdsTop();
    showStoredIconAd();
    Vantiro::hideRectangleBanner();
    Vantiro::showBannerAdsTop();
    endPause(ResumeOrder::AudioFirst);
    audio()->playEffect("tapbutton.mp3");
    for (engine::ui::Button* button : {background, yes, no, more, panel}) {
        button->setPosition(design::kParked);
    }
}

void Exit_PopUp_Ad_View::More_touchEvent(engine::Ref* /*sender*/, engine::ui::Button::TouchEventType type) {
    if (type != engine::ui::Button::TouchEventType::BEGAN) {
        return;
    }
    audio()->playEffect("tapbutton.mp3");
    Vantiro::showMoreApps();
}

void Exit_PopUp_Ad_View::endPause(ResumeOrder order) {
    if (!m_shown) {
        return;
    }
    m_shown = false;
    open_check = 0;
    if (!m_holdsPause) {
        return;
    }
    m_holdsPause = false;
    engine::Director* director = engine::Director::getInstance();
    if (order == ResumeOrder::DirectorFirst) {
        director->resume();
    }
    audio()->resumeAllEffects();
    audio()->resumeBackgroundMusic();
    if (order == ResumeOrder::AudioFirst) {
        director->resume();
    }
}

void Exit_PopUp_Ad_View::onExit() {
    // Gone with its scene (or pushed beneath another) while shown: the next
    // scene must not run paused. The banners are the next scene's to set.
    if (m_shown) {
        endPause(ResumeOrder::DirectorFirst);
        for (engine::ui::Button* button : {background, yes, no, more, panel}) {
            button->setPosition(design::kParked);
        }
    }
    Layer::onExit();
}
