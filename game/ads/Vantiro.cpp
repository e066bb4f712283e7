#include "game/ads/Vantiro.h"

#include <cctype>
#include <charconv>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/JavaBridge.h"
#include "game/ads/VantiroRewardListener.h"
#include "game/app/Globals.h"

namespace {
// The banner's height is asked every second in every scene: the class and
// signature are built once, so a steady frame asks without allocating.
const std::string& bridgeClass() {
    static const std::string name = Vantiro::kBridgeClass;
    return name;
}
const std::string& stringQuery() {
    static const std::string signature = "()Ljava/lang/String;";
    return signature;
}

engine::platform::JavaBridge* bridge() { return engine::Director::getInstance()->getJavaBridge(); }
}  // namespace

void Vantiro::callVoid(const char* method, const char* signature, const std::vector<int>& arguments) {
    engine::platform::JavaBridge* java = bridge();
    if (java == nullptr || !java->hasStaticMethod(bridgeClass(), method, signature)) {
        return;
    }
    java->callStaticVoid(bridgeClass(), method, signature, arguments);
}

std::string Vantiro::ask(const char* method) {
    engine::platform::JavaBridge* java = bridge();
    if (java == nullptr || !java->hasStaticMethod(bridgeClass(), method, stringQuery())) {
        return {};
    }
    return java->callStaticString(bridgeClass(), method, stringQuery());
}

// Reads like a stream's extraction of an int (leading white space, a sign,
// digits; nothing read or too large gives 0), without a stream's allocations.
int Vantiro::parseBannerHeight(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && std::isspace(static_cast<unsigned char>(*first)) != 0) {
        ++first;
    }
    if (first != last && *first == '+' && first + 1 != last && *(first + 1) != '-') {
        ++first;
    }
    int height = 0;
    const auto [end, error] = std::from_chars(first, last, height);
    (void)end;
    return error == std::errc() ? height : 0;
}

void Vantiro::showBannerAdsTop() { callVoid("bannerAdTop", "()V"); }
void Vantiro::hideBannerAds() { callVoid("hideBanner", "()V"); }
int Vantiro::getBannerHeight() { return parseBannerHeight(ask("bannerHeight")); }
void Vantiro::showInterstitialAds() { callVoid("interstitialAd", "()V"); }
void Vantiro::showRectangleBanner(int position) { callVoid("showRectangleBanner", "(I)V", {position}); }
void Vantiro::hideRectangleBanner() { callVoid("rectangleBannerHide", "()V"); }
bool Vantiro::isIconADLoaded() { return parseYes(ask("isIconLoaded")); }
void Vantiro::ShowOverlayAD() { callVoid("ShowAlertAD", "()V"); }
void Vantiro::showMoreApps() { callVoid("moreApps", "()V"); }
void Vantiro::showRewardAds() { callVoid("RewardVideoAD", "()V"); }

void Vantiro::showIconAd(float x, float y, float width, float height) {
    // The SDK wants the box in screen pixels from the top-left corner: the same
    // numbers the engine's node-box-to-screen conversion gives under exact fit.
    engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    engine::Size frame = win;
    float scaleX = 1;
    float scaleY = 1;
    if (engine::View* view = director->getView()) {
        frame = view->getFrameSize();
        scaleX = view->getScaleX();
        scaleY = view->getScaleY();
    }
    const float left = frame.width / 2 + (x - width / 2 - win.width / 2) * scaleX;
    const float top = frame.height / 2 - (y + height / 2 - win.height / 2) * scaleY;
    callVoid("showIconAd", "(IIII)V",
             {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width * scaleX),
              static_cast<int>(height * scaleY)});
}

void Vantiro::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Vantiro::setVantiroRewardListener(VantiroRewardListener* listener) { vantiroRewardListener = listener; }
void Vantiro::removeVantiroRewardListener() { vantiroRewardListener = nullptr; }

void Vantiro::rewardAdLoaded() {
    if (vantiroRewardListener != nullptr) {
        vantiroRewardListener->onRewardAdLoaded();
    }
}

void Vantiro::rewardAdFailedToLoad() {
    if (vantiroRewardListener != nullptr) {
        vantiroRewardListener->onRewardAdFailedToLoad();
    }
}

void Vantiro::userEarnedReward() {
    if (vantiroRewardListener != nullptr) {
        vantiroRewardListener->onUserEarnedReward();
    }
}

// The SDK may call from any thread, while listeners touch scene nodes and
// globals that only the main thread may touch: hand each callback to the main
// thread, and read the listener only when the task runs there.
void Vantiro::postRewardAdLoaded() {
    engine::Director::getInstance()->getScheduler()->performInMainThread(&Vantiro::rewardAdLoaded);
}
void Vantiro::postRewardAdFailedToLoad() {
    engine::Director::getInstance()->getScheduler()->performInMainThread(&Vantiro::rewardAdFailedToLoad);
}
void Vantiro::postUserEarnedReward() {
    engine::Director::getInstance()->getScheduler()->performInMainThread(&Vantiro::userEarnedReward);
}
