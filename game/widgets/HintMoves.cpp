/*
 * Each move sets the hand's starting pose at once, then leaves an endless action running on it.
 */
#include "game/widgets/HintMoves.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace hint_moves {

namespace {
constexpr float kSlideSeconds = 2;
constexpr float kBackSeconds = 0.5f;
constexpr float kJumpSeconds = 1;
constexpr float kJumpHeight = 30;
}  // namespace

void slide(engine::Node* hand, engine::Vec2 from, engine::Vec2 to) {
    hand->setRotation(45);
    hand->setPosition(from);
    hand->setVisible(true);
    // One round takes 2.5 s. The hide comes before the way back, so the hand is seen travelling
    // only from `from` to `to`.
    hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, to), engine::Hide::create(),
                                 engine::MoveTo::create(kBackSeconds, from), engine::Show::create())));
}

void jump(engine::Node* hand, engine::Vec2 at) {
    hand->setRotation(-180);
    hand->setPosition(at);
    hand->setVisible(true);
    // The jump's target is the spot where the hand already stands, so repeated rounds do not
    // drift.
    hand->runAction(engine::RepeatForever::create(engine::JumpTo::create(kJumpSeconds, at, kJumpHeight, 1)));
}

}  // namespace hint_moves
