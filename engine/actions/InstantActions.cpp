/*
 * Actions that do their whole work in one update call and ignore the progress value passed to it.
 * Each create stores its parameters in a new object and autoreleases it, so a caller that keeps
 * the action must retain it. Clones and reverses are new, unstarted actions built from those
 * parameters, without the target. An update that runs without a target changes nothing.
 */
#include "engine/actions/InstantActions.h"

#include "engine/core/Log.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}
Show* Show::clone() const { return Show::create(); }
// The return type is the base class because the opposite of a Show is a sibling class, not a kind
// of Show.
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float /*t*/) {
    if (m_target != nullptr) {
        m_target->setVisible(true);
    }
}

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}
Hide* Hide::clone() const { return Hide::create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float /*t*/) {
    if (m_target != nullptr) {
        m_target->setVisible(false);
    }
}

ToggleVisibility* ToggleVisibility::create() {
    auto* action = new ToggleVisibility();
    action->autorelease();
    return action;
}
ToggleVisibility* ToggleVisibility::clone() const { return ToggleVisibility::create(); }
ToggleVisibility* ToggleVisibility::reverse() const { return ToggleVisibility::create(); }
void ToggleVisibility::update(float /*t*/) {
    if (m_target != nullptr) {
        // The state is read when the action runs, not when it is created, so the result depends on
        // what ran before. Two toggles in a row cancel out, which is why another toggle serves as
        // the reverse.
        m_target->setVisible(!m_target->isVisible());
    }
}

Place* Place::create(Vec2 position) {
    auto* action = new Place();
    // A refused position still yields a usable action, so a caller building a sequence gets no
    // null. Only m_valid records the refusal, as m_position keeps its default value.
    if (!position.isFinite()) {
        log("Place: position (%f, %f) refused; the node stays put", static_cast<double>(position.x),
            static_cast<double>(position.y));
        action->m_valid = false;
    } else {
        action->m_position = position;
    }
    action->autorelease();
    return action;
}
Place* Place::clone() const {
    // The fields are copied directly because create would see the default position of a refused
    // Place as a good one, and the clone would then move the node there.
    auto* action = new Place();
    action->m_position = m_position;
    action->m_valid = m_valid;
    action->autorelease();
    return action;
}
Place* Place::reverse() const {
    log("Place: placing has no reverse; using a copy");
    return clone();
}
void Place::update(float /*t*/) {
    if (m_target != nullptr && m_valid) {
        m_target->setPosition(m_position);
    }
}

FlipX* FlipX::create(bool flipped) {
    auto* action = new FlipX();
    action->m_flipped = flipped;
    action->autorelease();
    return action;
}
FlipX* FlipX::clone() const { return FlipX::create(m_flipped); }
// The flip is an absolute state, so the reverse sets the opposite value and does not restore an
// earlier one: FlipX(true) on an already flipped sprite, then its reverse, leaves it unflipped.
FlipX* FlipX::reverse() const { return FlipX::create(!m_flipped); }
void FlipX::update(float /*t*/) {
    // The cast gives null for a null target as well as for a node that is not a Sprite, so one
    // test covers both.
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) {
        sprite->setFlippedX(m_flipped);
    }
}

FlipY* FlipY::create(bool flipped) {
    auto* action = new FlipY();
    action->m_flipped = flipped;
    action->autorelease();
    return action;
}
FlipY* FlipY::clone() const { return FlipY::create(m_flipped); }
FlipY* FlipY::reverse() const { return FlipY::create(!m_flipped); }
void FlipY::update(float /*t*/) {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) {
        sprite->setFlippedY(m_flipped);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->m_cleanup = cleanup;
    action->autorelease();
    return action;
}
RemoveSelf* RemoveSelf::clone() const { return RemoveSelf::create(m_cleanup); }
void RemoveSelf::update(float /*t*/) {
    if (m_target != nullptr) {
        // With cleanup this call also ends the running action, so it stays the last statement and
        // no member is read after it.
        m_target->removeFromParentAndCleanup(m_cleanup);
    }
}

}  // namespace engine
