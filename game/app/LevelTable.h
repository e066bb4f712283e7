// The level table: LEVELNO to the scene that plays it. The level select and
// the ad break open levels only through it.
#pragma once

namespace engine {
class Scene;
}

/// A new scene for `level` (1..9), or null for any other number.
engine::Scene* createLevelScene(int level);
