#include "game/widgets/Slide.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace slide {

namespace {
void after(engine::Node* node, float delay, engine::FiniteTimeAction* move) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), move));
}
}  // namespace

void comeIn(engine::Node* node, float delay, float seconds, engine::Vec2 by) {
    after(node, delay, engine::EaseBackOut::create(engine::MoveBy::create(seconds, by)));
}

void leave(engine::Node* node, float delay, float seconds, engine::Vec2 by) {
    after(node, delay, engine::EaseBackIn::create(engine::MoveBy::create(seconds, by)));
}

void plain(engine::Node* node, float delay, float seconds, engine::Vec2 by) {
    after(node, delay, engine::MoveBy::create(seconds, by));
}

}  // namespace slide
