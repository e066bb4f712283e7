// The design-space mapping every scene lays itself out with: positions are
// given on a 1024x768 canvas and mapped through the window size. After start-up
// the window size is the design size, so points come out unchanged and sprites
// keep scale 1.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/Math.h"

namespace design {

/// x·W/(W<H ? 768 : 1024), y·H/(W>H ? 768 : 1024).
inline engine::Vec2 point(float x, float y) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return {x * win.width / (win.width < win.height ? 768.0f : 1024.0f),
            y * win.height / (win.width > win.height ? 768.0f : 1024.0f)};
}

/// The mean of W/W and H/H: 1 for every window size.
inline float spriteScale() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return (win.width / win.width + win.height / win.height) / 2;
}

/// Where scenes park nodes that are not needed yet.
inline constexpr engine::Vec2 kParked{10000, 10000};

}  // namespace design
