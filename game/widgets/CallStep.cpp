/*
 * Both steps rest on the engine's call action; the sound step is a call whose closure keeps only
 * the file pointer.
 */
#include "game/widgets/CallStep.h"

#include "engine/actions/CallFunc.h"
#include "game/widgets/Sound.h"

namespace steps {

engine::FiniteTimeAction* call(std::function<void()> f) { return engine::CallFunc::create(std::move(f)); }

engine::FiniteTimeAction* playing(const char* file) {
    return call([file] { sound::play(file); });
}

}  // namespace steps
