// The root of a tree the director shows. It has the window's size, its anchor
// at the centre, and its position places its bottom-left corner.
#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class Scene : public Node {
public:
    /// An empty scene of the window's size, autoreleased.
    static Scene* create();
    [[nodiscard]] NodeKind kind() const override { return NodeKind::Scene; }

protected:
    Scene();
};

}  // namespace engine
