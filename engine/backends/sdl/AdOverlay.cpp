/*
 * Draws labelled boxes in place of ads and lets a click close the full-screen ones. After attach
 * has registered the callback, onCall only records what the game asked for; draw later turns that
 * state into boxes, and handleClick ends a full-screen ad and reports a finished reward. Banners,
 * the rectangle and the icon have separate state and can show together, while a new full-screen ad
 * replaces the one before.
 */
#include "engine/backends/sdl/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// The rectangle banner's share of the frame (a 300 x 250 banner on a tablet).
constexpr float kRectangleWidthShare = 0.30f;
constexpr float kRectangleHeightShare = 0.33f;

Corners cornersOfBox(const Rect& box) {
    return {Vec2(box.getMinX(), box.getMinY()), Vec2(box.getMaxX(), box.getMinY()), Vec2(box.getMaxX(), box.getMaxY()),
            Vec2(box.getMinX(), box.getMaxY())};
}

}  // namespace

AdOverlay::AdOverlay(SDL_Renderer* renderer) : m_renderer(renderer), m_canvas(renderer) {
    m_ttfReady = TTF_Init() == 0;
}

// The renderer has to outlive the overlay, because the caption textures belong to it and are
// destroyed here. Fonts are closed before TTF_Quit, which shuts down the library they depend on.
AdOverlay::~AdOverlay() {
    for (auto& [text, made] : m_captions) {
        if (made->picture.texture != nullptr) {
            SDL_DestroyTexture(made->picture.texture);
        }
    }
    for (auto& [pixels, font] : m_fonts) {
        TTF_CloseFont(font);
    }
    if (m_ttfReady) {
        TTF_Quit();
    }
}

void AdOverlay::attach(platform::AdSdkStandIn& sdk, int bannerHeight) {
    m_bannerHeight = std::max(0, bannerHeight);
    sdk.setAnswer("bannerHeight", std::to_string(m_bannerHeight));
    sdk.setAnswer("isIconLoaded", "YES");
    // The callback holds this, so the overlay must stay at its address and live as long as sdk can
    // report calls.
    sdk.setOnCall([this](const platform::AdSdkStandIn::Call& call) { onCall(call); });
}

void AdOverlay::onCall(const platform::AdSdkStandIn::Call& call) {
    const std::string& method = call.method;
    if (method == "bannerAdTop") {
        m_topBanner = true;
    } else if (method == "bannerAdBottom") {
        m_bottomBanner = true;
    } else if (method == "hideBanner") {
        m_topBanner = false;
        m_bottomBanner = false;
    } else if (method == "showRectangleBanner") {
        m_rectangleBanner = true;
    } else if (method == "rectangleBannerHide") {
        m_rectangleBanner = false;
    } else if (method == "showIconAd" && call.arguments.size() == 4) {
        // Kept in frame units until draw converts it. A width or height of 0 keeps the icon from
        // being drawn.
        m_iconBox = {call.arguments[0], call.arguments[1], call.arguments[2], call.arguments[3]};
    } else if (method == "interstitialAd") {
        m_fullScreen = FullScreen::Interstitial;
    } else if (method == "moreApps") {
        m_fullScreen = FullScreen::MoreApps;
    } else if (method == "RewardVideoAD") {
        m_fullScreen = FullScreen::RewardedVideo;
    }
}

bool AdOverlay::handleClick(Vec2 /*outputPoint*/) {
    if (m_fullScreen == FullScreen::None) {
        return false;
    }
    const bool reward = m_fullScreen == FullScreen::RewardedVideo;
    // Cleared before the callback runs, so a full-screen ad that the callback itself asks for is
    // not wiped out afterwards.
    m_fullScreen = FullScreen::None;
    if (reward && m_onRewardFinished) {
        m_onRewardFinished();
    }
    return true;
}

// Each pair of size and text is made once, under a key such as "45|Ad banner". A failure is stored
// too, as an entry without a texture, so it is not tried again. Entries last until the destructor.
const AdOverlay::Caption* AdOverlay::caption(const std::string& text, int pixels) {
    const std::string key = std::to_string(pixels) + "|" + text;
    if (auto it = m_captions.find(key); it != m_captions.end()) {
        return it->second->picture.texture != nullptr ? it->second.get() : nullptr;
    }
    auto made = std::make_unique<Caption>();
    if (m_ttfReady && !m_fontLooked) {
        m_fontLooked = true;
        m_fontPath = Director::getInstance()->getFileUtils()->fullPathForFilename("arial.ttf");
    }
    if (!m_fontPath.empty()) {
        TTF_Font*& font = m_fonts[pixels];
        if (font == nullptr) {
            font = TTF_OpenFont(m_fontPath.c_str(), pixels);
        }
        if (font != nullptr) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                made->picture = {SDL_CreateTextureFromSurface(m_renderer, surface), surface->w, surface->h};
                SDL_FreeSurface(surface);
            }
        }
    }
    // Taken before the move, which empties made. The Caption itself stays at the same address, so
    // the pointer remains valid.
    const Caption* result = made->picture.texture != nullptr ? made.get() : nullptr;
    m_captions.emplace(key, std::move(made));
    return result;
}

void AdOverlay::drawBox(const Rect& box, Color4B fill, Color4B edge, const std::string& text, float textShare) {
    // Written as a negated test so that a nan size is refused as well.
    if (!(box.size.width >= 1 && box.size.height >= 1)) {
        return;
    }
    m_canvas.fillQuad(cornersOfBox(box), fill, SDL_BLENDMODE_BLEND);
    // A 400 x 100 box gets edges of round(100 * 0.04) = 4. The strips overlap at the corners,
    // which does not show because draw passes opaque edge colours.
    const float line = std::max(1.0f, std::round(std::min(box.size.width, box.size.height) * 0.04f));
    const Rect sides[4] = {Rect(box.origin.x, box.origin.y, box.size.width, line),
                           Rect(box.origin.x, box.getMaxY() - line, box.size.width, line),
                           Rect(box.origin.x, box.origin.y, line, box.size.height),
                           Rect(box.getMaxX() - line, box.origin.y, line, box.size.height)};
    for (const Rect& side : sides) {
        m_canvas.fillQuad(cornersOfBox(side), edge, SDL_BLENDMODE_BLEND);
    }
    const int pixels = std::clamp(static_cast<int>(box.size.height * textShare), 6, 96);
    if (const Caption* shown = caption(text, pixels)) {
        float width = static_cast<float>(shown->picture.width);
        float height = static_cast<float>(shown->picture.height);
        // Captions never spill out of their box.
        const float fit = std::min(1.0f, (box.size.width - 4 * line) / std::max(1.0f, width));
        // In a 200 x 50 box the line is 2, which leaves 192 for the text, so a caption 240 wide is
        // drawn at 0.8 of its size. A box narrower than four lines gives a negative fit, which
        // becomes size 0.
        width *= std::max(0.0f, fit);
        height *= std::max(0.0f, fit);
        const Rect at(box.getMidX() - width / 2, box.getMidY() - height / 2, width, height);
        const SDL_FRect source{0, 0, static_cast<float>(shown->picture.width),
                               static_cast<float>(shown->picture.height)};
        m_canvas.drawImage(shown->picture, source, cornersOfBox(at), {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
    }
}

void AdOverlay::draw(const Letterbox& letterbox) {
    const Rect& frame = letterbox.getContentRect();
    const Size device = letterbox.getFrameSize();
    const float scale = letterbox.getScale();
    const SDL_Rect clip{static_cast<int>(std::lround(frame.origin.x)), static_cast<int>(std::lround(frame.origin.y)),
                        static_cast<int>(std::lround(frame.size.width)),
                        static_cast<int>(std::lround(frame.size.height))};
    // Keeps the boxes inside the content rectangle. The clip is state of the shared renderer, so
    // it is lifted again at the end.
    SDL_RenderSetClipRect(m_renderer, &clip);
    const float banner = static_cast<float>(m_bannerHeight) * scale;
    const Color4B bannerFill{34, 40, 64, 235};
    const Color4B bannerEdge{250, 200, 60, 255};
    if (m_topBanner && banner > 0) {
        drawBox(Rect(frame.origin.x, frame.origin.y, frame.size.width, banner), bannerFill, bannerEdge, "Ad banner",
                0.5f);
    }
    if (m_bottomBanner && banner > 0) {
        drawBox(Rect(frame.origin.x, frame.getMaxY() - banner, frame.size.width, banner), bannerFill, bannerEdge,
                "Ad banner", 0.5f);
    }
    if (m_rectangleBanner) {
        // The share is taken of the frame and then scaled to the output: a frame 1024 wide at
        // scale 0.5 gives 1024 * 0.30 * 0.5, about 154.
        const float width = device.width * kRectangleWidthShare * scale;
        const float height = device.height * kRectangleHeightShare * scale;
        drawBox(Rect(frame.getMidX() - width / 2, frame.getMidY() - height / 2, width, height), {48, 70, 120, 240},
                bannerEdge, "Rectangle ad", 0.15f);
    }
    if (m_iconBox.w > 0 && m_iconBox.h > 0) {
        // The corner is a position and goes through the letterbox; width and height are lengths
        // and need only the scale.
        const Vec2 corner = letterbox.frameToOutput({static_cast<float>(m_iconBox.x), static_cast<float>(m_iconBox.y)});
        drawBox(
            Rect(corner.x, corner.y, static_cast<float>(m_iconBox.w) * scale, static_cast<float>(m_iconBox.h) * scale),
            {230, 90, 40, 245}, {255, 255, 255, 255}, "AD", 0.4f);
    }
    // Drawn last, so it lies over the banners and the icon, whose state is kept and shows again
    // once a click has closed it.
    switch (m_fullScreen) {
        case FullScreen::Interstitial:
            drawBox(frame, {20, 24, 36, 250}, bannerEdge, "Interstitial ad - click to close", 0.06f);
            break;
        case FullScreen::MoreApps:
            drawBox(frame, {20, 70, 50, 250}, {120, 230, 160, 255}, "More apps - click to close", 0.06f);
            break;
        case FullScreen::RewardedVideo:
            drawBox(frame, {70, 24, 70, 250}, {240, 140, 240, 255}, "Rewarded video - click to finish", 0.06f);
            break;
        case FullScreen::None:
            break;
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

}  // namespace engine::sdl
