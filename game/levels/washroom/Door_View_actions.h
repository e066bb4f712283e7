// Small action shapes the washroom's problems all use: a wait, showing or
// hiding a node later, the hint hand put away, a node hidden and parked, a
// close-up growing or shrinking with its hop, and the panel slides.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/widgets/Layout.h"

namespace washroom {

inline engine::FiniteTimeAction* wait(float seconds) { return engine::DelayTime::create(seconds); }

inline void showAfter(engine::Node* node, float seconds) {
    node->runAction(engine::Sequence::create(wait(seconds), engine::Show::create()));
}

inline void hideAfter(engine::Node* node, float seconds) {
    node->runAction(engine::Sequence::create(wait(seconds), engine::Hide::create()));
}

inline void hintOff(engine::Sprite* hand) {
    hand->stopAllActions();
    hand->setVisible(false);
}

/// Hides a target and moves it where nothing can meet it.
inline void park(engine::Node* node) {
    node->setVisible(false);
    node->setPosition(layout::at(kTargetParking));
}

/// A close-up grows from nothing (or shrinks to it) while it makes one hop in place.
inline engine::FiniteTimeAction* closeUpTo(float scale) {
    return engine::Spawn::create(engine::ScaleTo::create(0.5f, scale), engine::JumpBy::create(0.5f, {0, 0}, 100, 1));
}

/// After `delay`, a panel node leaves 500 to the left in 1 s, back-in eased.
inline void slideOut(engine::Node* node, float delay) {
    node->runAction(engine::Sequence::create(
        wait(delay), engine::EaseBackIn::create(engine::MoveBy::create(kSlideSeconds, {-kSlide, 0}))));
}

/// A back-in-out eased flight to `home`.
inline engine::ActionInterval* flyTo(engine::Vec2 home, float seconds) {
    return engine::EaseBackInOut::create(engine::MoveTo::create(seconds, home));
}

}  // namespace washroom
