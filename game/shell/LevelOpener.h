// How the shell and the levels open a level by its number without knowing
// the levels themselves: the level table (game/level_table), which includes
// every level and so stands above them, is handed in at start-up by the
// application object.
#pragma once

namespace engine {
class Scene;
}

namespace level_opener {

/// Makes a new scene for a level number, or null for a number that is no level.
using Factory = engine::Scene* (*)(int level);

/// Sets the function that makes a level's scene; replaces the previous one.
/// Default: none.
void setFactory(Factory factory);

/// A new scene for `level`: the factory's answer, or null with one log line
/// when no factory has been set.
engine::Scene* open(int level);

}  // namespace level_opener
