/*
 * Builds a two-leg scaling loop lasting twice `seconds`; both sizes are absolute, so they replace
 * the node's own scale.
 */
#include "game/widgets/Pulse.h"

#include "engine/actions/Actions.h"

namespace steps {

engine::Action* pulse(float scale, float seconds, float rest) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(seconds, scale), engine::ScaleTo::create(seconds, rest)));
}

}  // namespace steps
