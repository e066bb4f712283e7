/*
 * Builds the title screen in one pass of init and then leaves it to run on actions and input
 * call-backs. The layer is scaled first, then the background, the wiping title pictures, the two
 * buttons and the icon ad are added to it. One touch listener serves both buttons by testing each
 * tap against their bounding boxes, in the layer's own space. The play button's opacity doubles as
 * the flag that says whether a tap on it still counts.
 */
#include "game/shell/main_screen.h"

#include "engine/actions/Actions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/shell/Level_Scene.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/viewScale.h"

namespace {
struct TitlePicture {
    const char* picture;
    engine::Vec2 position;
};
// Row order matters: init treats row 0 as the leaf that blinks. The row count must not exceed the
// three slots of titlePictures, which the loop fills by the same index.
constexpr TitlePicture kTitlePictures[] = {
    {"tembra_leaf.png", {343.436523f, 571.200378f}},
    {"tembra_story.png", {390.309814f, 602.400452f}},
    {"tembra_titel.png", {302.873169f, 445.200348f}},
};
}  // namespace

// If init fails, create() gives null and the result is an empty scene rather than a null one.
engine::Scene* main_screen::createScene() { return sceneHolding(create()); }

main_screen* main_screen::create() { return initOrDelete(new main_screen()); }

bool main_screen::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    viewScale(this);
    const float s = design::spriteScale();

    background = layout::addSprite(this, "main_screen_bg.png", {512, 384}, 0, s);

    for (size_t i = 0; i < std::size(kTitlePictures); ++i) {
        engine::ProgressTimer* wipe = engine::ProgressTimer::create(engine::Sprite::create(kTitlePictures[i].picture));
        wipe->setType(engine::ProgressTimer::Type::Bar);
        // Midpoint x 0 with a change rate of (1, 0) makes the picture appear from its left edge to
        // the right at full height.
        wipe->setMidpoint({0, 1});
        wipe->setBarChangeRate({1, 0});
        wipe->setPercentage(0);
        wipe->setAnchorPoint({0.1f, 0.5f});
        wipe->setPosition(layout::at(kTitlePictures[i].position));
        wipe->setScale(s);
        addChild(wipe, 10);
        titlePictures[i] = wipe;
        if (i == 0) {
            // The leaf blinks once its wipe is done.
            wipe->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.5f), engine::ProgressTo::create(2.0f, 100),
                engine::CallFunc::create([wipe] {
                    // An endless action has no length and cannot be a step of a sequence, so the
                    // finished wipe starts it separately, 0.5 + 2 = 2.5 s after the screen is
                    // built.
                    wipe->runAction(engine::RepeatForever::create(engine::Sequence::create(
                        engine::FadeTo::create(0.5f, 200), engine::FadeTo::create(0.5f, 255))));
                })));
        } else {
            wipe->runAction(
                engine::Sequence::create(engine::DelayTime::create(0.5f), engine::ProgressTo::create(2.0f, 100)));
        }
    }

    playButton = layout::addSprite(this, "main_screen_play_button.png", {534.535217f, 160}, 0, s);
    playButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(0.5f, 10), engine::RotateTo::create(0.5f, 0))));

    moreGamesButton = layout::addSprite(this, "more_games_button.png", {931.15509f, 122.400177f}, 0, s);
    // These scales are absolute and replace the one given at creation; the beat ends on the
    // starting size because the sprite scale is 1.
    moreGamesButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.9f), engine::ScaleTo::create(0.5f, 1.0f))));

    IconAdPlacement icon;
    icon.adPoint = {115, 125};
    icon.restingSpot = {115, 115};
    icon.adSpot = {115, 125};
    icon.pulseFactor = 1.05f;
    icon.pulse = IconAdPlacement::Pulse::FromStart;
    icon.z = 50;
    icon.storeOnlyWhenShown = true;
    iconFrame = placeIconAd(this, icon);

    // The layer's own space undoes the banner squeeze.
    listenToTouches(this, true, &touchPoint, [this](engine::Vec2 point) {
        engine::AudioPlayer* audio = engine::Director::getInstance()->getAudioPlayer();
        if (playButton->getBoundingBox().containsPoint(point) && playButton->getOpacity() == 255) {
            audio->playEffect("Button_Drop_Sound.mp3");
            // Any value below 255 makes the test above fail, so a second tap before the scene
            // changes cannot open the level select twice.
            playButton->setOpacity(253);
            engine::Director::getInstance()->replaceScene(Level_Scene::createScene());
        }
        if (moreGamesButton->getBoundingBox().containsPoint(point)) {
            audio->playEffect("Button_Drop_Sound.mp3");
            Vantiro::showMoreApps();
        }
        // Claims taps that miss both buttons too, so with swallowing on nothing behind this layer
        // receives them.
        return true;
    });
    setKeypadEnabled(true);
    return true;
}

void main_screen::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    engine::Director::getInstance()->end();
}
