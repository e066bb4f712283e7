// The small moves the washroom's problems build their steps from: a wait, a
// flight home, a jump, a close-up's hop, a panel slot sliding out, a sprite
// shown or hidden later, a wobble, parking a node out of play and stopping
// the hint hand. Positions are layer points unless a name says design point.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/widgets/Layout.h"

namespace washroom {

inline engine::FiniteTimeAction* wait(float seconds) { return engine::DelayTime::create(seconds); }

/// A back-in-out eased move to `home` in `seconds`.
inline engine::ActionInterval* flyTo(Vec2 home, float seconds) {
    return engine::EaseBackInOut::create(engine::MoveTo::create(seconds, home));
}

/// One jump of `height` to the design point `to` in `seconds`.
inline engine::ActionInterval* jumpTo(float seconds, Vec2 to, float height) {
    return engine::JumpTo::create(seconds, layout::at(to), height, 1);
}

/// A close-up grows from nothing (or shrinks to it) while it makes one hop in place.
inline engine::FiniteTimeAction* closeUpTo(float scale) {
    return engine::Spawn::create(engine::ScaleTo::create(0.5f, scale), engine::JumpBy::create(0.5f, {0, 0}, 100, 1));
}

/// After `delay`, a move by -500 in x over 1 s with a back-in ease: a panel slot leaves.
inline void slideOut(engine::Node* node, float delay) {
    node->runAction(engine::Sequence::create(
        wait(delay), engine::EaseBackIn::create(engine::MoveBy::create(kSlideSeconds, {-kSlide, 0}))));
}

inline void showAfter(engine::Node* node, float seconds) {
    node->runAction(engine::Sequence::create(wait(seconds), engine::Show::create()));
}

inline void hideAfter(engine::Node* node, float seconds) {
    node->runAction(engine::Sequence::create(wait(seconds), engine::Hide::create()));
}

/// The bin's or the basket's wobble, after 1 s: to -5, to 5 and back to 0 degrees.
inline engine::ActionInterval* wobble() {
    return engine::Sequence::create(wait(1), engine::RotateTo::create(0.1f, -5), engine::RotateTo::create(0.1f, 5),
                                    engine::RotateTo::create(0.1f, 0));
}

inline void hintOff(engine::Sprite* hand) {
    hand->stopAllActions();
    hand->setVisible(false);
}

/// Hidden and moved to the parking point, where no box reaches it.
inline void park(engine::Node* node) {
    node->setVisible(false);
    node->setPosition(layout::at(kTargetParking));
}

}  // namespace washroom
