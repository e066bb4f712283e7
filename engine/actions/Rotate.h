// Turning a node: RotateTo (to an angle: the short way round when the angle is
// within a turn, spinning all the way when it is a whole turn or more away),
// RotateBy (by an angle), and RotateTo3D and RotateBy3D (about the x and y
// axes; they only change how the node is drawn). Angles are in degrees,
// clockwise. Each ends exactly on its end angle.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    /// Turns to `degrees` over `duration` seconds from the current angle taken
    /// modulo 360 (keeping its sign). A target less than a whole turn from
    /// that start is reached the short way round, turning at most 180 degrees
    /// either way (a wobble to 5 degrees, a tilt to -45); a target a whole turn
    /// or more away is turned to all the way, so a turn to 720 from 0 spins
    /// twice. The node ends on the start plus the turn. A non-finite angle
    /// becomes 0 with a log line.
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
    /// The x and y angles of a 3D turn; a non-finite one becomes 0 with a log line.
    static Vec2 finiteAngles(float degreesX, float degreesY);

    Vec2 m_turn;
    Vec2 m_start;
    Vec2 m_end;
};

/// A turn to 3D angles is a RotateBy3D whose turn is found when it starts.
class RotateTo3D : public RotateBy3D {
public:
    /// Turns the drawn picture to `degreesX` about the x axis and `degreesY`
    /// about the y axis (Node::setRotation3D) over `duration` seconds, each axis
    /// by RotateTo's rule from its angle taken modulo 360: the short way within
    /// a turn, all the way for a target a whole turn or more away, so a turn to
    /// 720 spins twice each time it runs. The plain rotation, position, box and
    /// hit tests do not change. Non-finite angles become 0 with a log line.
    static RotateTo3D* create(float duration, float degreesX, float degreesY);

    [[nodiscard]] RotateTo3D* clone() const override;
    /// Turning to an angle has no reverse: a copy, with a log line.
    [[nodiscard]] RotateTo3D* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    RotateTo3D() = default;

    Vec2 m_destination;
};

}  // namespace engine
