// A node that shows part of a sprite's picture according to a percentage:
// a bar that grows from a midpoint along the axes chosen by the change rate,
// or a radial sweep about the midpoint, clockwise from twelve o'clock.
//
// The timer owns (retains) its sprite, which is not one of its children: the
// sprite only lends its picture, size, colour and opacity. The timer's content
// size is the sprite's. Headless it keeps state; a renderer draws the part of
// the picture that getBarVisibleRect() or getRadialSweepDegrees() describes.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// A radial timer at 0 % showing `sprite`; never null (a null sprite gives
    /// an empty one, with a log line).
    static ProgressTimer* create(Sprite* sprite);
    [[nodiscard]] NodeKind kind() const override { return NodeKind::ProgressTimer; }
    /// The sprite's picture, so that tests can find the timer by it.
    [[nodiscard]] std::string pictureName() const override;

    /// Replaces the sprite shown (retaining the new one); the content size
    /// becomes the new sprite's size at this moment (give the sprite another
    /// picture later and call setSprite again to follow it). Null is refused
    /// with a log line.
    void setSprite(Sprite* sprite);
    [[nodiscard]] Sprite* getSprite() const { return m_sprite.get(); }

    /// Sets bar or radial; replaces the previous type. Default Radial.
    void setType(Type type) { m_type = type; }
    [[nodiscard]] Type getType() const { return m_type; }

    /// Sets the shown share, 0..100; replaces the previous one. Values outside
    /// are clamped to 0 or 100; NaN is refused with a log line. Default 0.
    void setPercentage(float percentage);
    [[nodiscard]] float getPercentage() const { return m_percentage; }

    /// Sets the point the bar grows from, or the radial sweep's centre, as a
    /// fraction of the content size. Each coordinate is clamped to 0..1;
    /// non-finite points are refused. Default (0.5, 0.5).
    void setMidpoint(Vec2 midpoint);
    [[nodiscard]] const Vec2& getMidpoint() const { return m_midpoint; }

    /// Sets how much the bar grows along each axis with the percentage: 1 grows
    /// from nothing to the full extent, 0 keeps the full extent. Each
    /// coordinate is clamped to 0..1. Default (1, 1). Radial timers ignore it.
    void setBarChangeRate(Vec2 rate);
    [[nodiscard]] const Vec2& getBarChangeRate() const { return m_barChangeRate; }

    /// When on, a radial timer sweeps counter-clockwise. A bar's direction is
    /// chosen by its midpoint, so bars ignore it. Default off.
    void setReverseDirection(bool reverse) { m_reverseDirection = reverse; }
    [[nodiscard]] bool isReverseDirection() const { return m_reverseDirection; }

    /// The part of the content that a bar shows, in fractions of the content
    /// size (origin bottom left): it grows from the midpoint so that it covers
    /// the whole content at 100 %.
    [[nodiscard]] Rect getBarVisibleRect() const;
    /// Degrees of the radial sweep shown: percentage * 3.6, clockwise from
    /// twelve o'clock (counter-clockwise when reversed).
    [[nodiscard]] float getRadialSweepDegrees() const { return m_percentage * 3.6f; }

    /// Sets the colour and opacity of the sprite as well as the timer's own.
    void setColor(Color3B color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    ProgressTimer();

private:
    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
    bool m_reverseDirection = false;
};

}  // namespace engine
