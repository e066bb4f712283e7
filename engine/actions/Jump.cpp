/*
 * Adds parabolic hops to the straight path of a move. The inputs are cleaned and stored once;
 * after that MoveBy::update drives the action and asks offsetAt for each position before the end.
 * JumpTo begins with a zero delta and lets MoveBy::startWithTarget work out the real one from its
 * aim.
 */
#include "engine/actions/Jump.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

void JumpBy::initJump(float duration, Vec2 delta, float height, int jumps) {
    initWithDuration(duration);
    if (!delta.isFinite()) {
        log("JumpBy: delta (%f, %f) refused; using (0, 0)", static_cast<double>(delta.x), static_cast<double>(delta.y));
        delta = {};
    }
    if (jumps < 0) {
        log("JumpBy: %d jumps refused; using 0", jumps);
        jumps = 0;
    }
    m_delta = delta;
    m_height = finiteOr(height, 0, "jump height");
    m_jumps = jumps;
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    auto* action = new JumpBy();
    action->initJump(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

JumpBy* JumpBy::clone() const { return JumpBy::create(m_duration, m_delta, m_height, m_jumps); }

JumpBy* JumpBy::reverse() const { return JumpBy::create(m_duration, -m_delta, m_height, m_jumps); }

Vec2 JumpBy::offsetAt(float t) const {
    // Each hop is a parabola over its share of the time: 0 at both ends and
    // `height` in the middle. Progress outside 0..1 (an easing's overshoot)
    // carries on along the first or the last hop's parabola.
    const float hops = t * static_cast<float>(m_jumps);
    // With no jumps this keeps the upper bound at 0, since std::clamp needs its bounds in order;
    // the lift is then 0 throughout.
    const float lastHop = static_cast<float>(std::max(m_jumps - 1, 0));
    // With 2 jumps and height 50, t = 0.25 gives hop 0.5 and a lift of 50, and t = 0.5 starts the
    // second hop at 0.
    const float hop = hops - std::clamp(std::floor(hops), 0.0f, lastHop);
    const float lift = m_height * 4 * hop * (1 - hop);
    return {m_delta.x * t, m_delta.y * t + lift};
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    auto* action = new JumpTo();
    action->initJump(duration, {}, height, jumps);
    action->aimAt(position, "JumpTo", "hopping on the spot");
    action->autorelease();
    return action;
}

JumpTo* JumpTo::clone() const {
    // Copying the aim keeps a refused position refused without logging it again. The delta is left
    // out because it is measured when the clone starts.
    auto* action = new JumpTo();
    action->copyAim(*this);
    action->m_height = m_height;
    action->m_jumps = m_jumps;
    action->autorelease();
    return action;
}

JumpTo* JumpTo::reverse() const {
    log("JumpTo: a jump to a point has no reverse; using a copy");
    return clone();
}

}  // namespace engine
