/*
 * Shifts a node's colour channel by channel from the colour read when the action starts. Each
 * update works from that stored colour and the progress, not from the node's present colour, so
 * rounding does not build up over frames. TintTo derives its differences from a target colour,
 * while TintBy is given them.
 */
#include "engine/actions/Tint.h"

#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {
namespace {
// `from` moved by `delta * t`, rounded and kept inside 0..255.
uint8_t channel(uint8_t from, float delta, float t) { return roundToByte(static_cast<float>(from) + delta * t); }
}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->m_to = {red, green, blue};
    action->autorelease();
    return action;
}

TintTo* TintTo::clone() const { return TintTo::create(m_duration, m_to.r, m_to.g, m_to.b); }

TintTo* TintTo::reverse() const {
    log("TintTo: tinting to a colour has no reverse; using a copy");
    return clone();
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    // The target colour is set as it is, without passing through the blend.
    if (isEnd(t)) {
        m_target->setColor(m_to);
        return;
    }
    // The difference is signed: from 200 to 50 it is -150, so t = 0.5 gives 200 - 75 = 125.
    auto delta = [](uint8_t from, uint8_t to) { return static_cast<float>(to) - static_cast<float>(from); };
    m_target->setColor({channel(m_from.r, delta(m_from.r, m_to.r), t), channel(m_from.g, delta(m_from.g, m_to.g), t),
                        channel(m_from.b, delta(m_from.b, m_to.b), t)});
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy();
    action->initWithDuration(duration);
    action->m_deltaRed = deltaRed;
    action->m_deltaGreen = deltaGreen;
    action->m_deltaBlue = deltaBlue;
    action->autorelease();
    return action;
}

TintBy* TintBy::clone() const { return TintBy::create(m_duration, m_deltaRed, m_deltaGreen, m_deltaBlue); }

TintBy* TintBy::reverse() const {
    // Negating an int16_t yields an int, hence the casts. Amounts lost to the 0..255 limit are not
    // remembered: 250 plus 20 stops at 255, and the reverse then leads to 235.
    return TintBy::create(m_duration, static_cast<int16_t>(-m_deltaRed), static_cast<int16_t>(-m_deltaGreen),
                          static_cast<int16_t>(-m_deltaBlue));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintBy::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    // Overshoot follows the curve; each channel stays inside 0..255.
    m_target->setColor(
        {channel(m_from.r, m_deltaRed, t), channel(m_from.g, m_deltaGreen, t), channel(m_from.b, m_deltaBlue, t)});
}

}  // namespace engine
