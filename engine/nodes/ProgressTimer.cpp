/*
 * Keeps the numbers that say how much of a sprite's picture is shown, and computes the visible
 * rectangle from them on request. The setters filter their input first, so the stored percentage
 * stays in 0..100 and the midpoint and change rate stay in the unit square. The sprite is held by
 * the timer, which takes its size once per setSprite() and passes colour and opacity on to it.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"

namespace engine {

namespace {

Vec2 clampToUnitSquare(Vec2 point) { return {std::clamp(point.x, 0.0f, 1.0f), std::clamp(point.y, 0.0f, 1.0f)}; }

}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (sprite == nullptr) {
        log("ProgressTimer: created without a sprite; using an empty one");
        sprite = Sprite::create();
    }
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

std::string ProgressTimer::pictureName() const { return m_sprite ? m_sprite->pictureName() : std::string(); }

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == nullptr) {
        log("ProgressTimer: null sprite refused");
        return;
    }
    m_sprite = sprite;
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // Tested before the clamp because comparisons with NaN are false, so std::clamp would let it
    // through into every later rectangle.
    if (std::isnan(percentage)) {
        log("ProgressTimer: percentage NaN refused; keeping %f", static_cast<double>(m_percentage));
        return;
    }
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    if (!midpoint.isFinite()) {
        log("ProgressTimer: non-finite midpoint refused");
        return;
    }
    m_midpoint = clampToUnitSquare(midpoint);
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    if (!rate.isFinite()) {
        log("ProgressTimer: non-finite bar change rate refused");
        return;
    }
    m_barChangeRate = clampToUnitSquare(rate);
}

Rect ProgressTimer::getBarVisibleRect() const {
    // At 25 % with rate (1, 0) and midpoint (0, 0.5) the extents are 0.25 and 1, which gives {0,
    // 0, 0.25, 1}: a bar growing rightwards. With midpoint x at 1, minX becomes 0.75 and the bar
    // grows leftwards.
    const float share = m_percentage / 100.0f;
    // Along each axis the shown extent runs from the full extent (rate 0) to
    // the share (rate 1); it is split about the midpoint in the midpoint's
    // proportion, so a midpoint on an edge grows away from that edge.
    const float extentX = 1.0f - m_barChangeRate.x * (1.0f - share);
    const float extentY = 1.0f - m_barChangeRate.y * (1.0f - share);
    const float minX = m_midpoint.x * (1.0f - extentX);
    const float minY = m_midpoint.y * (1.0f - extentY);
    return {minX, minY, extentX, extentY};
}

void ProgressTimer::setColor(Color3B color) {
    Node::setColor(color);
    if (m_sprite) {
        m_sprite->setColor(color);
    }
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite) {
        m_sprite->setOpacity(opacity);
    }
}

}  // namespace engine
