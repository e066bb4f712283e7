// What the ad SDK would show, drawn on the desktop over the game: the
// desktop's stand-in of the SDK records the game's ad calls, and this overlay
// follows them with plain placeholders, so a person sees where each ad goes
// and how the game makes room for it.
//
// - The top (or bottom) banner: a strip across the frame, as high as the
//   banner height the stand-in answers (in device pixels, scaled with the
//   frame to the window).
// - The rectangle banner: a box in the middle of the frame.
// - The icon ad: the box "showIconAd" gave, in device pixels; a box of zero
//   size hides it.
// - An interstitial, the more-apps page and a rewarded video: the whole frame,
//   until a click closes them (the click goes no further). Closing the video
//   tells the host, which hands the reward to the game.
//
// The overlay owns its caption pictures; it does not own the stand-in or the
// SDL renderer.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/backends/sdl/Canvas.h"
#include "engine/backends/sdl/Letterbox.h"
#include "engine/platform/AdSdkStandIn.h"

namespace engine::sdl {

class AdOverlay {
public:
    /// What covers the whole frame, if anything.
    enum class FullScreen { None, Interstitial, MoreApps, RewardedVideo };

    explicit AdOverlay(SDL_Renderer* renderer);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    /// Follows the calls `sdk` records from now on, and makes it answer the
    /// banner height `bannerHeight` (device pixels) and "YES" for the icon ad.
    /// Replaces the stand-in's earlier call hook.
    void attach(platform::AdSdkStandIn& sdk, int bannerHeight);
    /// Takes one recorded call (the hook attach() installs calls this).
    void onCall(const platform::AdSdkStandIn::Call& call);

    /// Draws the placeholders of what is shown, over the frame's place in the output.
    void draw(const Letterbox& letterbox);
    /// A click at `outputPoint`: true when a full-frame ad took it (and closed).
    bool handleClick(Vec2 outputPoint);
    /// Sets what runs when a rewarded video is closed; replaces the previous. Default none.
    void setOnRewardFinished(std::function<void()> callback) { m_onRewardFinished = std::move(callback); }

    [[nodiscard]] bool isTopBannerShown() const { return m_topBanner; }
    [[nodiscard]] bool isBottomBannerShown() const { return m_bottomBanner; }
    [[nodiscard]] bool isRectangleBannerShown() const { return m_rectangleBanner; }
    /// The icon ad's box in device pixels (left, top, width, height); empty when hidden.
    [[nodiscard]] const SDL_Rect& iconBox() const { return m_iconBox; }
    [[nodiscard]] FullScreen fullScreen() const { return m_fullScreen; }
    [[nodiscard]] int bannerHeight() const { return m_bannerHeight; }

private:
    struct Caption {
        GpuTexture picture;
    };
    const Caption* caption(const std::string& text, int pixels);
    void drawBox(const Rect& box, Color4B fill, Color4B edge, const std::string& text, float textShare);

    SDL_Renderer* m_renderer = nullptr;
    Canvas m_canvas;
    bool m_ttfReady = false;
    std::map<int, TTF_Font*> m_fonts;
    std::map<std::string, std::unique_ptr<Caption>> m_captions;
    std::string m_fontPath;
    bool m_fontLooked = false;

    int m_bannerHeight = 0;
    bool m_topBanner = false;
    bool m_bottomBanner = false;
    bool m_rectangleBanner = false;
    SDL_Rect m_iconBox{0, 0, 0, 0};
    FullScreen m_fullScreen = FullScreen::None;
    std::function<void()> m_onRewardFinished;
};

}  // namespace engine::sdl
