/*
 * Each slide is a relative move, eased or even, placed behind a delay in a sequence. The functions
 * that return an action leave running it to the caller; the others run theirs on the node through
 * runAfter.
 */
#include "game/widgets/Slide.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace slide {

engine::ActionInterval* by(float dx, float seconds) {
    return engine::EaseBackOut::create(engine::MoveBy::create(seconds, {dx, 0}));
}

engine::ActionInterval* after(float wait, float dx, float seconds) {
    return engine::Sequence::create(engine::DelayTime::create(wait), by(dx, seconds));
}

namespace {
void runAfter(engine::Node* node, float delay, engine::FiniteTimeAction* move) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), move));
}
}  // namespace

// The node must already stand `distance` short of its final place: to land at x 300 with a
// distance of 500, it starts at x -200.
void comeIn(engine::Node* node, float delay, float seconds, engine::Vec2 distance) {
    runAfter(node, delay, engine::EaseBackOut::create(engine::MoveBy::create(seconds, distance)));
}

void leave(engine::Node* node, float delay, float seconds, engine::Vec2 distance) {
    runAfter(node, delay, engine::EaseBackIn::create(engine::MoveBy::create(seconds, distance)));
}

void plain(engine::Node* node, float delay, float seconds, engine::Vec2 distance) {
    runAfter(node, delay, engine::MoveBy::create(seconds, distance));
}

}  // namespace slide
