/*
 * Keeps music playing and the scene clear of the top banner, and places the icon ad to match.
 * viewScale repeats checkBanner on a layer, which squeezes it once a usable banner height arrives.
 * placeIconAd and showStoredIconAd correct the ad's y by the same ratio and share the ad point
 * through the globals StoreiconadX and StoreiconadY.
 */
#include "game/widgets/viewScale.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"

namespace {
// An icon ad is requested only over a banner at least this high.
constexpr int kMinimumBannerForIconAd = 21;
}  // namespace

void startStartupMusic(engine::AudioPlayer* audio) {
    audio->playBackgroundMusic(kStartupMusic, true);
    audio->setBackgroundMusicVolume(kStartupMusicVolume);
    audio->setEffectsVolume(kStartupEffectsVolume);
}

void viewScale(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    checkBanner(node);
    // The sequence waits before it calls, hence the direct check above. It runs on the node
    // itself, so stopping all of the node's actions also ends the music watch.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::CallFunc::create([node] { checkBanner(node); }))));
    Vantiro::hideIconAd();
}

void checkBanner(engine::Node* node) {
    engine::AudioPlayer* audio = engine::Director::getInstance()->getAudioPlayer();
    if (!audio->isBackgroundMusicPlaying()) {
        startStartupMusic(audio);
    }
    // The squeeze makes the scale differ from 1, so later checks leave the node alone and a
    // changed banner height does not resize it. A null node still gets the music check above.
    if (node == nullptr || node->getScaleY() != 1.0f) {
        return;
    }
    // With the anchor on the bottom edge the squeeze lowers only the top: a device height of 1000
    // and a banner of 50 give a scale of 0.95.
    node->setAnchorPoint({0.5f, 0.0f});
    // A height the device cannot have counts as no banner: the check repeats
    // and squeezes once a usable height arrives.
    const int bannerHeight = usableBannerHeight(Vantiro::getBannerHeight());
    if (bannerHeight > 0) {
        node->setScaleY(1.0f - static_cast<float>(bannerHeight) / Device_Resosultion_Height);
    }
}

int usableBannerHeight(int bannerHeight) {
    if (Device_Resosultion_Height <= 0 || bannerHeight < 0 ||
        static_cast<float>(bannerHeight) >= Device_Resosultion_Height) {
        return 0;
    }
    return bannerHeight;
}

float iconAdY(float y, int bannerHeight) {
    const int bh = usableBannerHeight(bannerHeight);
    if (bh == 0) {
        return y;
    }
    // The same ratio as the squeeze: y 800 under a banner of 50 on a height of 1000 becomes 760.
    return y - y * static_cast<float>(bh) / Device_Resosultion_Height;
}

engine::Sprite* placeIconAd(engine::Node* layer, const IconAdPlacement& placement) {
    const float s = design::spriteScale();
    engine::Sprite* frame = engine::Sprite::create("ovu_Frame.png");
    frame->setScale(s);
    frame->setPosition(layout::at(placement.restingSpot));
    layer->addChild(frame, placement.z);

    auto startPulse = [frame, s, &placement] {
        frame->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.5f, placement.pulseFactor * s), engine::ScaleTo::create(0.5f, s))));
    };
    if (placement.pulse == IconAdPlacement::Pulse::FromStart) {
        startPulse();
    }

    const engine::Vec2 ad = layout::at(placement.adPoint);
    bool shown = false;
    if (!placement.requireLoadedAndTall) {
        Vantiro::showIconAd(ad.x, iconAdY(ad.y, Vantiro::getBannerHeight()), 100, 100);
        shown = true;
    } else if (Vantiro::isIconADLoaded() && usableBannerHeight(Vantiro::getBannerHeight()) >= kMinimumBannerForIconAd) {
        frame->setPosition(layout::at(placement.adSpot));
        if (placement.pulse == IconAdPlacement::Pulse::WhenShown) {
            startPulse();
        }
        Vantiro::showIconAd(ad.x, iconAdY(ad.y, Vantiro::getBannerHeight()), 100, 100);
        shown = true;
    }
    // By default the point is stored even when no ad was requested, so showStoredIconAd can use it
    // once one has loaded. It is kept in design units and converted again there.
    if (shown || !placement.storeOnlyWhenShown) {
        StoreiconadX = placement.adPoint.x;
        StoreiconadY = placement.adPoint.y;
    }
    return frame;
}

void showStoredIconAd() {
    if (Vantiro::isIconADLoaded() && usableBannerHeight(Vantiro::getBannerHeight()) >= kMinimumBannerForIconAd) {
        const engine::Vec2 ad = design::point(StoreiconadX, StoreiconadY);
        Vantiro::showIconAd(ad.x, iconAdY(ad.y, Vantiro::getBannerHeight()), 100, 100);
    }
}
