// The bot of each level, by level number, for the apps that play the whole
// game.
#pragma once

#include <cstdint>
#include <memory>

#include "bots/LevelBot.h"

namespace bots {

/// A new bot for level 1..9 over `host`; null for any other number.
std::unique_ptr<LevelBot> makeLevelBot(int level, engine::testing::HeadlessHost& host, uint32_t seed);

}  // namespace bots
