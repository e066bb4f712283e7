// The part of a bot's finger that needs no test framework: whether a node is
// on screen where a finger can reach it, and the topmost such node with a
// picture. The gtest bots' FingerBot and the framework-free bots share it.
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/testing/HeadlessHost.h"

namespace gametest {

/// Shown on screen: visible with every ancestor, not scaled away, and standing
/// inside the screen, where a finger can reach it.
inline bool onScreen(const engine::Node* node, engine::Vec2 centre) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) {
            return false;
        }
    }
    return centre.x >= 0 && centre.x <= 1024 && centre.y >= 0 && centre.y <= 768;
}

/// The topmost node on screen showing `picture`, or null.
inline engine::Node* topmostOnScreen(const engine::testing::HeadlessHost& host, const std::string& picture) {
    engine::Node* found = nullptr;
    for (engine::Node* node : host.findByPicture(picture)) {
        if (onScreen(node, host.centreOnScreen(node))) {
            found = node;
        }
    }
    return found;
}

}  // namespace gametest
