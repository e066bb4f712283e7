// Moving a node: MoveBy (by a distance) and MoveTo (to a point).
//
// Moves stack. Each step adds only its own change of position to wherever the
// node is now, so two moves on one node add up, and a node that something else
// also moves ends offset by what the other mover did. When nothing else moved
// the node, a move ends exactly on its end point.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    /// Moves by `delta` points over `duration` seconds. A non-finite delta
    /// becomes (0, 0) with a log line.
    static MoveBy* create(float duration, Vec2 delta);

    [[nodiscard]] MoveBy* clone() const override;
    /// A MoveBy of the opposite delta.
    [[nodiscard]] MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) final;
    float stepBy(float seconds) override { return stepAs(*this, seconds); }

    /// The change of position over the whole action, in points.
    [[nodiscard]] Vec2 getDelta() const { return m_delta; }

protected:
    MoveBy() = default;
    /// The offset from the start position at progress t (before the end; t may
    /// leave 0..1 under an easing, and the offset follows the same line).
    [[nodiscard]] virtual Vec2 offsetAt(float t) const { return m_delta * t; }
    /// Makes this a move to `position` (in the parent's space): at its start
    /// the delta becomes the way from where the node stands to it, and it ends
    /// exactly there. A non-finite position is refused with the log line
    /// "<owner>: position (x, y) refused; <instead>" and the delta stays.
    void aimAt(Vec2 position, const char* owner, const char* instead);
    /// Takes `other`'s duration and the point it moves to (for a clone).
    void copyAim(const MoveBy& other);

    Vec2 m_delta;
    Vec2 m_startPosition;
    // Where the action ends when nothing else moves the node.
    Vec2 m_endPosition;
    // What other actions and code moved the node by since this action started.
    Vec2 m_othersOffset;
    // Where this action last put the node.
    Vec2 m_lastPosition;
    // A move to a point: where it ends, whatever the node's start.
    Vec2 m_destination;
    bool m_hasDestination = false;
};

class MoveTo : public MoveBy {
public:
    /// Moves to `position` (in the parent's space) over `duration` seconds. A
    /// non-finite position makes the action stay put, with a log line.
    static MoveTo* create(float duration, Vec2 position);

    [[nodiscard]] MoveTo* clone() const override;
    /// A move to a point has no reverse: a copy, with a log line.
    [[nodiscard]] MoveTo* reverse() const override;

    [[nodiscard]] Vec2 getDestination() const { return m_destination; }

protected:
    MoveTo() = default;
};

}  // namespace engine
