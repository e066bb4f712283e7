/*
 * Runs a chain of timers that ends in a scene change. init swaps the banners, builds the pictures
 * and schedules progressbar_fill_start once; that starts the repeating progress_done, which counts
 * fillPercent up and finally schedules Open_Level once. Open_Level reads the global LEVELNO, so
 * whoever shows this scene sets it beforehand. Touches serve just the more-games picture and have
 * no effect on the chain.
 */
#include "game/shell/Loading_AD.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/shell/LevelOpener.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/viewScale.h"

engine::Scene* Loading_AD::createScene() { return sceneHolding(create()); }

Loading_AD* Loading_AD::create() { return initOrDelete(new Loading_AD()); }

bool Loading_AD::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    Vantiro::hideBannerAds();
    Vantiro::showRectangleBanner(Vantiro::RectangleBannerPosition4);
    Vantiro::removeVantiroRewardListener();

    layout::addSprite(this, "Loading_Bg.png", {win.width / 2, win.height / 2});

    loadingPicture = layout::addSprite(this, "loading_ani_0.png", {-512, 151});
    // The slide starts at 1.0 s and ends at 1.5 s, so the picture is at rest before the bar begins
    // to fill at 2 s.
    loadingPicture->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::EaseElasticInOut::create(engine::MoveTo::create(0.5f, design::point(512, 151)), 0.3f)));

    progressBar = engine::ProgressTimer::create(engine::Sprite::create("proble_loading_ani_1.png"));
    progressBar->setType(engine::ProgressTimer::Type::Bar);
    // A midpoint with x at 0 and a change rate along x alone make the bar grow from its left edge
    // to the right at full height. It sits on the point where loadingPicture comes to rest.
    progressBar->setMidpoint({0, 1});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setPercentage(0);
    progressBar->setPosition(design::point(512, 151));
    addChild(progressBar, 0);

    labelAnimation = layout::addSprite(this, "LaodingLabel_Animation_1.png", {512, 90});
    labelAnimation->setVisible(false);

    moreGames = layout::addSprite(this, "Moregames.png", {-200, 100});
    moreGames->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.0f),
                                 engine::EaseBackInOut::create(engine::MoveTo::create(1.0f, design::point(120, 100)))));

    percentLabel = engine::Label::createWithTTF("0%", "arial.ttf", 40);
    percentLabel->setPosition(design::point(512, 210));
    percentLabel->setTextColor({255, 255, 255, 255});
    percentLabel->enableOutline({0, 0, 0, 255}, 2);
    percentLabel->setVisible(false);
    addChild(percentLabel, 0);

    scheduleOnce(&Loading_AD::progressbar_fill_start, 2.0f);

    IconAdPlacement icon;
    icon.adPoint = {910, 130};
    icon.restingSpot = {910, 130};
    icon.adSpot = {910, 130};
    icon.pulseFactor = 0.9f;
    icon.pulse = IconAdPlacement::Pulse::FromStart;
    icon.z = 100;
    icon.requireLoadedAndTall = false;
    placeIconAd(this, icon);

    // The listener does not swallow, so other listeners still receive the touch.
    listenToTouches(this, false, &touchPoint, [this](engine::Vec2 point) {
        if (moreGames->getBoundingBox().containsPoint(point)) {
            engine::Director::getInstance()->getAudioPlayer()->playEffect("tapbutton.mp3");
            Vantiro::showMoreApps();
        }
        return true;
    });
    return true;
}

void Loading_AD::progressbar_fill_start(float /*seconds*/) {
    labelAnimation->setVisible(true);
    schedule(&Loading_AD::progress_done, 0.1f);
}

// Each of the first 50 ticks adds 2, taking fillPercent from 0 to 100. The 51st tick finds it full
// and runs the ending below, about 5.1 s after the fill began.
void Loading_AD::progress_done(float /*seconds*/) {
    // The flag lets the endless label animation start on the first tick only; without it each tick
    // would stack another one on the same sprite.
    if (!labelAnimationStarted) {
        labelAnimationStarted = true;
        engine::Animation* animation =
            engine::Animation::create({"LaodingLabel_Animation_1.png", "LaodingLabel_Animation_2.png",
                                       "LaodingLabel_Animation_3.png", "LaodingLabel_Animation_4.png"},
                                      0.2f);
        labelAnimation->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    if (fillPercent < 100) {
        percentLabel->setVisible(true);
        fillPercent += 2;
        progressBar->setPercentage(fillPercent);
        char text[16];
        // The number is padded to three places, so 2 becomes two spaces and "2%", while 100 fills
        // the field; the longest text, "100%", fits the buffer easily.
        std::snprintf(text, sizeof text, "%3.0f%%", static_cast<double>(fillPercent));
        percentLabel->setString(text);
        return;
    }
    labelAnimation->setVisible(false);
    percentLabel->setVisible(false);
    // The repeating tick has to stop here, or it would schedule Open_Level again every 0.1 s
    // during the half-second wait.
    unschedule(&Loading_AD::progress_done);
    scheduleOnce(&Loading_AD::Open_Level, 0.5f);
}

void Loading_AD::Open_Level(float /*seconds*/) {
    // LEVELNO indexes LockerManageVar below, so a number that is no level must not get past this
    // point.
    if (!isLevelNumber(LEVELNO)) {
        return;
    }
    // Reverses the banner swap made in init before the level takes over.
    Vantiro::hideRectangleBanner();
    Vantiro::showInterstitialAds();
    Vantiro::showBannerAdsTop();
    LockerManageVar[LEVELNO] += 1;
    engine::Scene* level = level_opener::open(LEVELNO);
    if (level != nullptr) {
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0, level));
    }
}
