// The banner squeeze and music watch every scene's set-up runs on its layer,
// and the icon-ad placement most scenes follow after it. This file owns the
// banner's height: the squeeze, the icon-ad corrections and the exit pop-up
// all read it through `usableBannerHeight`, and the application object's
// banner check is the one here.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class AudioPlayer;
class Node;
class Sprite;
}  // namespace engine

/// The start-up music and its volumes, which the banner check restarts when
/// nothing plays.
inline constexpr const char* kStartupMusic = "BG_ZJ_Fountain_View_Finish.mp3";
inline constexpr float kStartupMusicVolume = 0.2f;
inline constexpr float kStartupEffectsVolume = 1.2f;

/// Plays the start-up music looping and sets the music and effect volumes.
void startStartupMusic(engine::AudioPlayer* audio);

/// Runs the banner check on `node` at once and then every second (a repeating
/// delay-and-call action on the node), then hides the icon ad.
void viewScale(engine::Node* node);

/// The banner check that viewScale repeats every second: restarts the start-up
/// music when none plays, and squeezes `node` under the top banner while its
/// vertical scale is still exactly 1.
void checkBanner(engine::Node* node);

/// The banner height the squeeze and the icon-ad corrections may use: the SDK's
/// answer when it lies in 0 .. device height (exclusive) and the device height
/// is known, otherwise 0, so a bad answer never flattens the scene.
int usableBannerHeight(int bannerHeight);

/// The design y at which the native icon ad must be requested so that it lands
/// where the squeezed scene draws `y`.
float iconAdY(float y, int bannerHeight);

/// How a scene places its icon ad and the pulsing frame picture under it.
struct IconAdPlacement {
    enum class Pulse { FromStart, WhenShown, None };
    engine::Vec2 adPoint;      // the ad's centre in design units
    engine::Vec2 restingSpot;  // the frame's spot when no ad shows
    engine::Vec2 adSpot;       // the frame's spot when the ad shows
    float pulseFactor = 1.1f;  // the frame pulses to this scale and back
    Pulse pulse = Pulse::FromStart;
    int z = 50;                        // the frame's local z
    bool requireLoadedAndTall = true;  // false: request the ad without any test
    bool storeOnlyWhenShown = false;   // true: StoreiconadX/Y only when shown
};

/// The placement a level's corner icon ad follows: the ad centred at
/// `adPoint` (design units), its frame 10 below that point while the ad shows
/// and parked 2000 to the right while none does, pulsing once the ad shows, at
/// local z 100.
inline IconAdPlacement cornerIconAd(engine::Vec2 adPoint) {
    IconAdPlacement icon;
    icon.adPoint = adPoint;
    icon.restingSpot = {adPoint.x + 2000, adPoint.y - 10};
    icon.adSpot = {adPoint.x, adPoint.y - 10};
    icon.pulse = IconAdPlacement::Pulse::WhenShown;
    icon.z = 100;
    return icon;
}

/// Adds "ovu_Frame.png" to `layer`, pulses it, asks for the icon ad by the
/// placement rule and stores the ad point. Returns the frame sprite.
engine::Sprite* placeIconAd(engine::Node* layer, const IconAdPlacement& placement);

/// The exit pop-up's no button: shows the icon ad again at the stored point when
/// one is loaded and the banner is at least 21 pixels high.
void showStoredIconAd();
