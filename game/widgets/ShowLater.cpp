#include "game/widgets/ShowLater.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace show_later {

namespace {
// The tag of the pending shows and hides; no scene tags its own actions with it.
constexpr int kTag = 0x5107;

void later(engine::Node* node, float seconds, engine::FiniteTimeAction* change) {
    engine::Action* action = engine::Sequence::create(engine::DelayTime::create(seconds), change);
    action->setTag(kTag);
    node->runAction(action);
}
}  // namespace

void show(engine::Node* node, float seconds) { later(node, seconds, engine::Show::create()); }

void hide(engine::Node* node, float seconds) { later(node, seconds, engine::Hide::create()); }

void cancel(engine::Node* node) { node->stopAllActionsByTag(kTag); }

}  // namespace show_later
