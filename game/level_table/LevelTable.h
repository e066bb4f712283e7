// The level table: LEVELNO to the scene that plays it. It includes every
// level, so it stands above them: the level select, the ad break and the
// reception's problem calls reach it only through the shell's level opener
// (game/shell/LevelOpener.h), which the application object hands it to.
#pragma once

namespace engine {
class Scene;
}

/// A new scene for `level` (1..9), or null for any other number.
engine::Scene* createLevelScene(int level);
