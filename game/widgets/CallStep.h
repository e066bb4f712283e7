// Instant steps for a scene's action sequences: a call of a function object,
// and a call that plays a sound effect. They let a sequence read as a list of
// what happens ("move, hide, call this, wait, call that") without spelling
// out the call action each time.
#pragma once

#include <functional>

namespace engine {
class FiniteTimeAction;
}  // namespace engine

namespace steps {

/// An instant step that calls `f` when the sequence reaches it.
engine::FiniteTimeAction* call(std::function<void()> f);

/// An instant step that plays the effect `file` once (`file` must outlive the
/// step: a string literal or a table entry).
engine::FiniteTimeAction* playing(const char* file);

}  // namespace steps
