/*
 * Blends a node's opacity linearly from a value captured at start to a fixed end value.
 * startWithTarget() has to run before update(), which reads that captured value. FadeIn and
 * FadeOut reuse both and differ in end value and reverse.
 */
#include "engine/actions/Fade.h"

#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->m_to = opacity;
    action->autorelease();
    return action;
}

FadeTo* FadeTo::clone() const { return FadeTo::create(m_duration, m_to); }

FadeTo* FadeTo::reverse() const {
    log("FadeTo: fading to a value has no reverse; using a copy");
    return clone();
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, not in create(), so a fade continues from whatever opacity the node has by
    // then.
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    if (isEnd(t)) {
        m_target->setOpacity(m_to);
        return;
    }
    // Easings may overshoot: the value stays inside 0..255.
    const float value = static_cast<float>(m_from) + (static_cast<float>(m_to) - static_cast<float>(m_from)) * t;
    // Fading 200 to 255, an eased t of 1.1 gives 260.5, which becomes 255.
    m_target->setOpacity(roundToByte(value));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    action->m_to = 255;
    action->autorelease();
    return action;
}

FadeIn* FadeIn::clone() const { return FadeIn::create(m_duration); }

// Ends at 0, even if this fade began at 100.
FadeTo* FadeIn::reverse() const { return FadeOut::create(m_duration); }

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->m_to = 0;
    action->autorelease();
    return action;
}

FadeOut* FadeOut::clone() const { return FadeOut::create(m_duration); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(m_duration); }

}  // namespace engine
