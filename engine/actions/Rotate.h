// Turning a node: RotateTo (to an angle, the short way round), RotateBy (by an
// angle) and RotateBy3D (about the x and y axes; only changes how the node is
// drawn). Angles are in degrees, clockwise. Each ends exactly on its end angle.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    /// Turns to `degrees` over `duration` seconds, the short way round: the
    /// start angle is taken modulo 360 and the turn is at most 180 degrees either
    /// way. A non-finite angle becomes 0 with a log line.
    static RotateTo* create(float duration, float degrees);

    [[nodiscard]] RotateTo* clone() const override;
    /// Turning to an angle has no reverse: a copy, with a log line.
    [[nodiscard]] RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) final;
    float stepBy(float seconds) override { return stepAs(*this, seconds); }

protected:
    RotateTo() = default;

    float m_destination = 0;
    float m_start = 0;
    float m_turn = 0;
    float m_end = 0;
};

class RotateBy : public ActionInterval {
public:
    /// Turns by `degrees` (clockwise when positive) over `duration` seconds. A
    /// non-finite angle becomes 0 with a log line.
    static RotateBy* create(float duration, float degrees);

    [[nodiscard]] RotateBy* clone() const override;
    /// A RotateBy of the opposite angle.
    [[nodiscard]] RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) final;
    float stepBy(float seconds) override { return stepAs(*this, seconds); }

protected:
    RotateBy() = default;

    float m_turn = 0;
    float m_start = 0;
    float m_end = 0;
};

class RotateBy3D : public ActionInterval {
public:
    /// Turns the drawn picture by `degreesX` about the x axis and `degreesY`
    /// about the y axis (Node::setRotation3D) over `duration` seconds. Position,
    /// box and hit tests do not change. Non-finite angles become 0 with a log line.
    static RotateBy3D* create(float duration, float degreesX, float degreesY);

    [[nodiscard]] RotateBy3D* clone() const override;
    /// A RotateBy3D of the opposite angles.
    [[nodiscard]] RotateBy3D* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) final;
    float stepBy(float seconds) override { return stepAs(*this, seconds); }

protected:
    RotateBy3D() = default;

    Vec2 m_turn;
    Vec2 m_start;
    Vec2 m_end;
};

}  // namespace engine
