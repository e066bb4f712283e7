/*
 * Chains a delay and a show into one action, which the caller runs.
 */
#include "game/widgets/ShowAfter.h"

#include "engine/actions/Actions.h"

namespace show {

engine::Action* after(float seconds) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::Show::create());
}

}  // namespace show
