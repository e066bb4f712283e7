/*
 * Turns a node by an amount or to an angle, in degrees, in the plane or about x and y. Starting
 * reduces each action to a start, a turn and an end, and updates write start plus turn times
 * progress. The angle is written outright, so unlike a move, a rotation overwrites what others did
 * to the same angle between steps.
 */
#include "engine/actions/Rotate.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

namespace {

/// The start of a turn to an angle: the current angle within one turn, keeping its sign.
float turnStart(float current) { return std::fmod(current, 360.0f); }

/// The turn from `start` to `destination`. Within a turn it goes whichever way
/// round is shorter; a destination a whole turn or more away is turned to all
/// the way, which is how a turn to 720 spins.
float turnTowards(float start, float destination) {
    const float turn = destination - start;
    // This test has to come first: a turn from 0 to 720 would otherwise lose 360 degrees below and
    // spin only once.
    if (std::fabs(turn) >= 360) {
        return turn;
    }
    // From 10 to 350 the difference is 340, which becomes -20. From 350 to 10 it is -340, which
    // becomes 20. A difference of exactly 180 either way is kept.
    if (turn > 180) {
        return turn - 360;
    }
    if (turn < -180) {
        return turn + 360;
    }
    return turn;
}

}  // namespace

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->m_destination = finiteOr(degrees, 0, "rotation");
    action->autorelease();
    return action;
}

// Only the destination is passed on; the clone measures its own start and turn when it starts.
RotateTo* RotateTo::clone() const { return RotateTo::create(m_duration, m_destination); }

RotateTo* RotateTo::reverse() const {
    log("RotateTo: turning to an angle has no reverse; using a copy");
    return clone();
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Whole turns already made are dropped, so a node at 1090 starts from 10, which looks the
    // same. Without this, turning it to 0 would unwind three full turns.
    m_start = turnStart(target->getRotation());
    m_turn = turnTowards(m_start, m_destination);
    // The end can lie outside one turn: from 350 to 10 it is 370. Writing 10 instead would make
    // the angle value jump at the last step.
    m_end = m_start + m_turn;
}

void RotateTo::update(float t) {
    if (m_target != nullptr) {
        m_target->setRotation(isEnd(t) ? m_end : m_start + m_turn * t);
    }
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->m_turn = finiteOr(degrees, 0, "rotation");
    action->autorelease();
    return action;
}

RotateBy* RotateBy::clone() const { return RotateBy::create(m_duration, m_turn); }

RotateBy* RotateBy::reverse() const { return RotateBy::create(m_duration, -m_turn); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The full angle is kept here, so repeated turns add up: five turns of 90 from 0 end at 450.
    m_start = target->getRotation();
    m_end = m_start + m_turn;
}

void RotateBy::update(float t) {
    if (m_target != nullptr) {
        // At the end the stored value is written, so that rounding in the product cannot shift the
        // final angle.
        m_target->setRotation(isEnd(t) ? m_end : m_start + m_turn * t);
    }
}

RotateBy3D* RotateBy3D::create(float duration, float degreesX, float degreesY) {
    auto* action = new RotateBy3D();
    action->initWithDuration(duration);
    action->m_turn = finiteAngles(degreesX, degreesY);
    action->autorelease();
    return action;
}

Vec2 RotateBy3D::finiteAngles(float degreesX, float degreesY) {
    // Each axis is checked by itself, so a bad angle on one leaves the other in force.
    return {finiteOr(degreesX, 0, "rotation x"), finiteOr(degreesY, 0, "rotation y")};
}

RotateBy3D* RotateBy3D::clone() const { return RotateBy3D::create(m_duration, m_turn.x, m_turn.y); }

// The reverse turns back from wherever the node stands when it starts, not from this action's end.
RotateBy3D* RotateBy3D::reverse() const { return RotateBy3D::create(m_duration, -m_turn.x, -m_turn.y); }

void RotateBy3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation3D();
    m_end = m_start + m_turn;
}

void RotateBy3D::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    const Vec2 angles = isEnd(t) ? m_end : m_start + m_turn * t;
    m_target->setRotation3D(angles.x, angles.y);
}

RotateTo3D* RotateTo3D::create(float duration, float degreesX, float degreesY) {
    auto* action = new RotateTo3D();
    action->initWithDuration(duration);
    action->m_destination = finiteAngles(degreesX, degreesY);
    action->autorelease();
    return action;
}

RotateTo3D* RotateTo3D::clone() const { return RotateTo3D::create(m_duration, m_destination.x, m_destination.y); }

RotateTo3D* RotateTo3D::reverse() const {
    log("RotateTo3D: turning to an angle has no reverse; using a copy");
    return clone();
}

void RotateTo3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Vec2 current = target->getRotation3D();
    m_start = {turnStart(current.x), turnStart(current.y)};
    // Each axis picks its own shorter way, so x may turn forwards while y turns backwards.
    m_turn = {turnTowards(m_start.x, m_destination.x), turnTowards(m_start.y, m_destination.y)};
    m_end = m_start + m_turn;
}

}  // namespace engine
