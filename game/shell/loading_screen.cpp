/*
 * Plays a timed introduction and then offers the way to the main screen. init places the pictures
 * and gives the title a sequence whose last step calls startFill; that schedules fillTick, and the
 * final tick slides both buttons up into view. The touch listener is active from the start, but
 * the buttons begin below the window and so cannot be hit before that slide.
 */
#include "game/shell/loading_screen.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/shell/main_screen.h"
#include "game/widgets/SceneSupport.h"

engine::Scene* loading_screen::createScene() { return sceneHolding(create()); }

loading_screen* loading_screen::create() { return initOrDelete(new loading_screen()); }

bool loading_screen::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    m_winSize = engine::Director::getInstance()->getWinSize();
    // Factors from a 1024 by 768 layout to the window: 2048 by 1536 gives 2 and 2. The axes are
    // separate, so another aspect ratio stretches the pictures.
    m_sx = m_winSize.width / 1024;
    m_sy = m_winSize.height / 768;

    background = engine::Sprite::create("Loding_Screen_Landscape_Bg.png");
    background->setPosition({m_winSize.width / 2, m_winSize.height / 2});
    background->setScale(m_sx, m_sy);
    addChild(background, 0);

    progressBar = engine::ProgressTimer::create(engine::Sprite::create("Loading_Screen_Portrait_Pic.png"));
    // The bar can be null, and every later use tests for that. fillPercent is counted apart from
    // the bar, so the buttons still arrive without it.
    if (progressBar != nullptr) {
        progressBar->setType(engine::ProgressTimer::Type::Bar);
        progressBar->setAnchorPoint({0, 0.5f});
        // (1, -1) clamped into the unit square.
        progressBar->setMidpoint({1, -1});
        // Changing along y alone keeps the bar at full width and lets it rise from its bottom
        // edge, where the clamped midpoint lies.
        progressBar->setBarChangeRate({0, 1});
        progressBar->setPercentage(0);
        progressBar->setPosition(at(1, 319));
        progressBar->setScale(m_sx, m_sy);
        progressBar->setVisible(false);
        addChild(progressBar, 0);
    }

    title = engine::Sprite::create("Loading_Screen_Portrait_Tittle.png");
    title->setPosition(at(763, 446));
    // With no width the title starts invisible. It opens, closes and opens again between 1.0 and
    // 2.5 s, and the fill starts after that; removing this action would leave the screen without
    // its buttons.
    title->setScale(0, m_sy);
    addChild(title, 0);
    title->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.5f, m_sx, m_sy),
                                 engine::ScaleTo::create(0.5f, 0, m_sy), engine::ScaleTo::create(0.5f, m_sx, m_sy),
                                 engine::CallFunc::create([this] { startFill(); })));

    // The pulse uses one scale for both axes, so it works from the average of the two factors.
    // With 1.25 and 1 the mean is 1.125, and the button swings between 1.125 and 1.1475.
    const float mean = (m_sx + m_sy) / 2;
    moreGamesButton = engine::Sprite::create("Loading_Screen_More_Games_Button.png");
    moreGamesButton->setPosition(at(900, -120));
    moreGamesButton->setScale(m_sx, m_sy);
    addChild(moreGamesButton, 0);
    moreGamesButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.02f * mean), engine::ScaleTo::create(0.5f, mean))));

    playButton = engine::Sprite::create("Loading_Screen_play_button.png");
    playButton->setPosition(at(674, -200));
    playButton->setScale(m_sx, m_sy);
    addChild(playButton, 0);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // The touch point is compared directly with boxes in the layer's own coordinates, which
        // holds while the layer is neither moved nor scaled.
        const engine::Vec2 point = touch->getLocation();
        engine::AudioPlayer* audio = engine::Director::getInstance()->getAudioPlayer();
        if (playButton->getBoundingBox().containsPoint(point)) {
            audio->playEffect("fix_success.mp3");
            Vantiro::ShowOverlayAD();
            engine::Director::getInstance()->replaceScene(main_screen::createScene());
        }
        if (moreGamesButton->getBoundingBox().containsPoint(point)) {
            audio->playEffect("fix_success.mp3");
            Vantiro::showMoreApps();
        }
        return true;
    };
    listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void loading_screen::startFill() { schedule(&loading_screen::fillTick, 0.1f); }

// Fifty ticks of 2 fill the bar and the 51st brings in the buttons, roughly 7.6 s after the screen
// appears.
void loading_screen::fillTick(float /*seconds*/) {
    if (progressBar != nullptr) {
        progressBar->setVisible(true);
    }
    if (fillPercent < 100) {
        fillPercent += 2;
        if (progressBar != nullptr) {
            progressBar->setPercentage(fillPercent);
        }
        return;
    }
    // Without this the tick would keep firing and start new slides on both buttons every 0.1 s.
    unschedule(&loading_screen::fillTick);
    moreGamesButton->runAction(engine::EaseBackOut::create(engine::MoveTo::create(1.0f, at(900, 136))));
    playButton->runAction(engine::EaseBackOut::create(engine::MoveTo::create(1.0f, at(674, 136))));
}
