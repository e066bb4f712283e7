// The squash a bin, a basket or a placed object plays when something lands in
// or on it: a run of scalings to the x and y scales of a table, one after the
// other, each the same short time.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {
class Node;
}  // namespace engine

namespace squash {

/// Runs on `node` a scale to each (x, y) of `steps` in turn, each over
/// `stepSeconds`; it adds to the node's running actions.
void run(engine::Node* node, std::span<const engine::Vec2> steps, float stepSeconds);

}  // namespace squash
