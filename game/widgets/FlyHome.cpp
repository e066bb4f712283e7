#include "game/widgets/FlyHome.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace fly_home {

engine::ActionInterval* easedTo(engine::Vec2 home, float seconds) {
    return engine::EaseBackInOut::create(engine::MoveTo::create(seconds, home));
}

void cutShort(engine::Node* node, engine::Vec2 home) {
    if (node != nullptr && node->getNumberOfRunningActions() > 0) {
        node->stopAllActions();
        node->setPosition(home);
    }
}

}  // namespace fly_home
