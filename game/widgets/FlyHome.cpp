/*
 * Appends the flight and its follow-ups to the caller's own steps, so a single sequence carries
 * the whole return.
 */
#include "game/widgets/FlyHome.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "game/widgets/CallStep.h"

namespace steps {

engine::FiniteTimeAction* flyHome(std::vector<engine::FiniteTimeAction*> before, FlyHome fly) {
    std::vector<engine::FiniteTimeAction*> sequence = std::move(before);
    sequence.push_back(engine::MoveTo::create(fly.seconds, fly.home));
    sequence.push_back(engine::Hide::create());
    if (fly.landed) {
        sequence.push_back(call(std::move(fly.landed)));
    }
    // The pause belongs to `next`: with `wait` 2 and no `next`, the sequence ends right after
    // `landed`.
    if (fly.next) {
        sequence.push_back(engine::DelayTime::create(fly.wait));
        sequence.push_back(call(std::move(fly.next)));
    }
    return engine::Sequence::create(sequence);
}

}  // namespace steps

namespace fly_home {

engine::ActionInterval* easedTo(engine::Vec2 home, float seconds) {
    return engine::EaseBackInOut::create(engine::MoveTo::create(seconds, home));
}

void cutShort(engine::Node* node, engine::Vec2 home) {
    // Any running action counts as the flight, so a node that merely pulses is moved home too.
    if (node != nullptr && node->getNumberOfRunningActions() > 0) {
        // Stopping comes first, or the move would overwrite the position on its next step.
        node->stopAllActions();
        node->setPosition(home);
    }
}

}  // namespace fly_home
