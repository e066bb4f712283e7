// Small actions that happen at once, in the frame they are reached: showing,
// hiding, placing, flipping and removing their node. They share one file
// because each is a line or two of work.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

/// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    [[nodiscard]] Show* clone() const override;
    /// A Hide.
    [[nodiscard]] ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Show() = default;
};

/// Makes the node invisible (it still runs its actions and callbacks).
class Hide : public ActionInstant {
public:
    static Hide* create();
    [[nodiscard]] Hide* clone() const override;
    /// A Show.
    [[nodiscard]] ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Hide() = default;
};

/// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    [[nodiscard]] ToggleVisibility* clone() const override;
    /// Another toggle.
    [[nodiscard]] ToggleVisibility* reverse() const override;
    void update(float t) override;

protected:
    ToggleVisibility() = default;
};

/// Puts the node at a position in its parent's space.
class Place : public ActionInstant {
public:
    /// A non-finite position makes the action leave the node where it is, with a log line.
    static Place* create(Vec2 position);
    [[nodiscard]] Place* clone() const override;
    /// Placing has no reverse: a copy, with a log line.
    [[nodiscard]] Place* reverse() const override;
    void update(float t) override;

protected:
    Place() = default;

private:
    Vec2 m_position;
    bool m_valid = true;
};

/// Sets a sprite's horizontal flip; does nothing to other nodes.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    [[nodiscard]] FlipX* clone() const override;
    /// The opposite flip.
    [[nodiscard]] FlipX* reverse() const override;
    void update(float t) override;

protected:
    FlipX() = default;

private:
    bool m_flipped = false;
};

/// Sets a sprite's vertical flip; does nothing to other nodes.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    [[nodiscard]] FlipY* clone() const override;
    /// The opposite flip.
    [[nodiscard]] FlipY* reverse() const override;
    void update(float t) override;

protected:
    FlipY() = default;

private:
    bool m_flipped = false;
};

/// Removes the node from its parent. With cleanup (the default) the node's
/// actions, callbacks and listeners end too, this action's sequence included.
/// The node itself is released at the end of the frame.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    [[nodiscard]] RemoveSelf* clone() const override;
    void update(float t) override;

protected:
    RemoveSelf() = default;

private:
    bool m_cleanup = true;
};

}  // namespace engine
