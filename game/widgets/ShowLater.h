// A node shown or hidden some seconds from now, through an action that a
// later change of mind can cancel: a tool's thumbnail due to come back after
// an early release is kept hidden when the tool is taken again before it does.
#pragma once

namespace engine {
class Node;
}  // namespace engine

namespace show_later {

/// Shows `node` after `seconds`. Any number may be pending on one node.
void show(engine::Node* node, float seconds);

/// Hides `node` after `seconds`. Any number may be pending on one node.
void hide(engine::Node* node, float seconds);

/// Cancels every pending show and hide of this header on `node`; its other
/// actions go on.
void cancel(engine::Node* node);

}  // namespace show_later
