// The argument rule the actions that own a list of actions (Sequence, Spawn)
// share: a trailing nullptr ends a list of arguments, other null entries are
// skipped with a log line, and an empty list is allowed with a log line.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionPool.h"
#include "engine/core/Log.h"

namespace engine {

/// The actions a Sequence or a Spawn is made of, on their way in: kept in the
/// action pool, so making one in a steady frame allocates nothing.
using ActionArguments = std::vector<FiniteTimeAction*, ActionPoolAllocator<FiniteTimeAction*>>;

/// `actions` without its null entries. A single trailing null is dropped
/// silently when `trailingNullEnds` is true (the end of an argument list);
/// any other nulls are dropped with one log line, and a list with no action
/// at all gets a log line; both lines start with `owner` ("Sequence").
inline ActionArguments keptActions(ActionArguments actions, bool trailingNullEnds, const char* owner) {
    if (trailingNullEnds && actions.size() > 1 && actions.back() == nullptr) {
        actions.pop_back();
    }
    const auto nulls = std::count(actions.begin(), actions.end(), nullptr);
    if (nulls > 0) {
        log("%s: %ld null actions skipped", owner, static_cast<long>(nulls));
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    if (actions.empty() && nulls == 0) {
        log("%s: no actions; it ends at once", owner);
    }
    return actions;
}

}  // namespace engine
