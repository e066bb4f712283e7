/*
 * Turns each table entry into a ScaleTo and chains them, so 4 steps of 0.1 s take 0.4 s and the
 * node keeps the last entry's scale.
 */
#include "game/widgets/Squash.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace squash {

void run(engine::Node* node, std::span<const engine::Vec2> steps, float stepSeconds) {
    std::vector<engine::FiniteTimeAction*> scalings;
    scalings.reserve(steps.size());
    for (const engine::Vec2& step : steps) {
        scalings.push_back(engine::ScaleTo::create(stepSeconds, step.x, step.y));
    }
    node->runAction(engine::Sequence::create(scalings));
}

}  // namespace squash
