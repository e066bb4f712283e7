/*
 * Moves a node along its own path while keeping displacements made by others. Starting fixes the
 * path's two ends; each update first adds any foreign movement since the last step to a running
 * offset, then writes path position plus offset. A move to a point differs only in how its delta
 * and end are set at the start.
 */
#include "engine/actions/Move.h"

#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    if (!delta.isFinite()) {
        log("MoveBy: delta (%f, %f) refused; using (0, 0)", static_cast<double>(delta.x), static_cast<double>(delta.y));
        delta = {};
    }
    action->m_delta = delta;
    action->autorelease();
    return action;
}

MoveBy* MoveBy::clone() const { return MoveBy::create(m_duration, m_delta); }

MoveBy* MoveBy::reverse() const { return MoveBy::create(m_duration, -m_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_endPosition = m_startPosition + m_delta;
    // The delta is measured again at each start, so a repeated move still heads for the same point
    // from wherever the node stands.
    if (m_hasDestination) {
        m_delta = m_destination - m_startPosition;
        m_endPosition = m_destination;
    }
    m_lastPosition = m_startPosition;
    // An earlier run's offset is already part of the start position and would count twice if kept.
    m_othersOffset = {};
}

void MoveBy::aimAt(Vec2 position, const char* owner, const char* instead) {
    if (!position.isFinite()) {
        log("%s: position (%f, %f) refused; %s", owner, static_cast<double>(position.x),
            static_cast<double>(position.y), instead);
        m_hasDestination = false;
        return;
    }
    m_destination = position;
    m_hasDestination = true;
}

void MoveBy::copyAim(const MoveBy& other) {
    m_duration = other.m_duration;
    m_destination = other.m_destination;
    m_hasDestination = other.m_hasDestination;
}

void MoveBy::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    // Whatever moved the node since our last step keeps its effect.
    m_othersOffset += m_target->getPosition() - m_lastPosition;
    // For a start of (10, 0), a delta of (100, 0) and t = 0.5 this is (60, 0); if something else
    // moved the node by (5, 0), it is put at (65, 0).
    const Vec2 own = isEnd(t) ? m_endPosition : m_startPosition + offsetAt(t);
    m_target->setPosition(own + m_othersOffset);
    // Read back from the node, so that a value altered by setPosition would not pass for foreign
    // movement in the next step.
    m_lastPosition = m_target->getPosition();
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->aimAt(position, "MoveTo", "the node stays put");
    action->autorelease();
    return action;
}

MoveTo* MoveTo::clone() const {
    auto* action = new MoveTo();
    action->copyAim(*this);
    action->autorelease();
    return action;
}

MoveTo* MoveTo::reverse() const {
    log("MoveTo: a move to a point has no reverse; using a copy");
    return clone();
}

}  // namespace engine
