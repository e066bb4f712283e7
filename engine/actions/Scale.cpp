/*
 * Changes a node's x and y scale in a straight line between a start pair and an end pair. Starting
 * the action fixes both pairs, and each update blends between them by progress. ScaleBy shares the
 * stored factors and the blending, and differs in how the end pair is found and how the action is
 * reversed.
 */
#include "engine/actions/Scale.h"

#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

void ScaleTo::initScale(float duration, float x, float y) {
    initWithDuration(duration);
    m_givenX = finiteOr(x, 1, "scale x");
    m_givenY = finiteOr(y, 1, "scale y");
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initScale(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(m_duration, m_givenX, m_givenY); }

ScaleTo* ScaleTo::reverse() const {
    log("ScaleTo: scaling to a value has no reverse; using a copy");
    return clone();
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_endX = m_givenX;
    m_endY = m_givenY;
}

void ScaleTo::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    // Sets the stored end factors themselves, so no rounding from the blend remains.
    if (isEnd(t)) {
        m_target->setScale(m_endX, m_endY);
        return;
    }
    m_target->setScale(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleBy();
    action->initScale(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

ScaleBy* ScaleBy::clone() const { return ScaleBy::create(m_duration, m_givenX, m_givenY); }

ScaleBy* ScaleBy::reverse() const {
    // 1 / 0 would be infinite. Otherwise a factor of 4 reverses to 0.25.
    if (m_givenX == 0 || m_givenY == 0) {
        log("ScaleBy: a factor of 0 has no reverse; using a copy");
        return clone();
    }
    return ScaleBy::create(m_duration, 1 / m_givenX, 1 / m_givenY);
}

void ScaleBy::startWithTarget(Node* target) {
    // Must run first: it reads the start factors and sets the end to the raw multipliers, which
    // the products below replace. From scale 2 with factor 1.5 the end is 3.
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_givenX;
    m_endY = m_startY * m_givenY;
}

}  // namespace engine
