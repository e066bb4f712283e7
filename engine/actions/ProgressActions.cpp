/*
 * Blends a progress timer's percentage between two ends. The target is checked and cast once, when
 * the action starts, and the updates rely on the stored pointer, which is null for any other kind
 * of node. ProgressTo reads its first end from the timer at that moment, while ProgressFromTo
 * writes its own first end to the timer.
 */
#include "engine/actions/ProgressActions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nodes/ProgressTimer.h"

namespace engine {

namespace {

ProgressTimer* timerOf(Node* target, const char* action) {
    // The kind test must come first, as static_cast does no check of its own.
    if (target != nullptr && target->kind() == NodeKind::ProgressTimer) {
        return static_cast<ProgressTimer*>(target);
    }
    log("%s: the target is not a progress timer; nothing happens", action);
    return nullptr;
}

// Written so that t = 1 gives exactly `to` and t = 0 exactly `from`.
float blend(float from, float to, float t) { return from * (1.0f - t) + to * t; }

}  // namespace

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    if (std::isnan(percent)) {
        log("ProgressTo: target NaN refused; the timer stays where it is");
    }
    // NaN is stored on purpose as the mark for staying put: update swaps it for m_from, which is
    // not known before the start.
    action->m_to = percent;
    action->autorelease();
    return action;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_timer = timerOf(target, "ProgressTo");
    m_from = m_timer != nullptr ? m_timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    if (m_timer == nullptr) {
        return;
    }
    const float to = std::isnan(m_to) ? m_from : m_to;
    m_timer->setPercentage(blend(m_from, to, t));
}

ProgressTo* ProgressTo::clone() const { return create(m_duration, m_to); }

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    if (std::isnan(from) || std::isnan(to)) {
        log("ProgressFromTo: a NaN end refused; using the other end");
        // The order matters: from is settled first, so to can then copy it. NaN and 40 become 40
        // and 40, 30 and NaN become 30 and 30, and two NaNs become 0 and 0.
        if (std::isnan(from)) {
            from = std::isnan(to) ? 0 : to;
        }
        if (std::isnan(to)) {
            to = from;
        }
    }
    action->m_from = from;
    action->m_to = to;
    action->autorelease();
    return action;
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_timer = timerOf(target, "ProgressFromTo");
    if (m_timer != nullptr) {
        // Shows the first value at once, without waiting for the first update.
        m_timer->setPercentage(m_from);
    }
}

void ProgressFromTo::update(float t) {
    if (m_timer != nullptr) {
        m_timer->setPercentage(blend(m_from, m_to, t));
    }
}

ProgressFromTo* ProgressFromTo::clone() const { return create(m_duration, m_from, m_to); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(m_duration, m_to, m_from); }

}  // namespace engine
