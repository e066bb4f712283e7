#include "engine/actions/Rotate.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->m_destination = finiteOr(degrees, 0, "rotation");
    action->autorelease();
    return action;
}

RotateTo* RotateTo::clone() const { return RotateTo::create(m_duration, m_destination); }

RotateTo* RotateTo::reverse() const {
    log("RotateTo: turning to an angle has no reverse; using a copy");
    return clone();
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Start from the current angle within one turn (keeping its sign), then go
    // whichever way round is shorter.
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_turn = std::fmod(m_destination - m_start, 360.0f);
    if (m_turn > 180) {
        m_turn -= 360;
    } else if (m_turn < -180) {
        m_turn += 360;
    }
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
    m_start = target->getRotation();
    m_end = m_start + m_turn;
}

void RotateBy::update(float t) {
    if (m_target != nullptr) {
        m_target->setRotation(isEnd(t) ? m_end : m_start + m_turn * t);
    }
}

RotateBy3D* RotateBy3D::create(float duration, float degreesX, float degreesY) {
    auto* action = new RotateBy3D();
    action->initWithDuration(duration);
    action->m_turn = {finiteOr(degreesX, 0, "rotation x"), finiteOr(degreesY, 0, "rotation y")};
    action->autorelease();
    return action;
}

RotateBy3D* RotateBy3D::clone() const { return RotateBy3D::create(m_duration, m_turn.x, m_turn.y); }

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

}  // namespace engine
