// Jumping a node: JumpBy (by a distance) and JumpTo (to a point), with a number
// of hops of a given height on the way.
//
// A jump is a move with hops added to its height, so it stacks with other moves
// the same way (see Move.h) and ends exactly on its end point when nothing else
// moved the node.
#pragma once

#include "engine/actions/Move.h"

namespace engine {

class JumpBy : public MoveBy {
public:
    /// Moves by `delta` over `duration` seconds in `jumps` hops that rise
    /// `height` points above the straight line. Non-finite values become 0 and a
    /// negative number of hops becomes 0, each with a log line.
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);

    [[nodiscard]] JumpBy* clone() const override;
    /// A JumpBy of the opposite delta with the same hops.
    [[nodiscard]] JumpBy* reverse() const override;

    [[nodiscard]] float getHeight() const { return m_height; }
    [[nodiscard]] int getJumps() const { return m_jumps; }

protected:
    JumpBy() = default;
    void initJump(float duration, Vec2 delta, float height, int jumps);
    [[nodiscard]] Vec2 offsetAt(float t) const override;

    float m_height = 0;
    int m_jumps = 0;
};

class JumpTo : public JumpBy {
public:
    /// Jumps to `position` (in the parent's space); see JumpBy::create. A
    /// non-finite position makes the node hop on the spot, with a log line.
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);

    [[nodiscard]] JumpTo* clone() const override;
    /// A jump to a point has no reverse: a copy, with a log line.
    [[nodiscard]] JumpTo* reverse() const override;

    [[nodiscard]] Vec2 getDestination() const { return m_destination; }

protected:
    JumpTo() = default;
};

}  // namespace engine
