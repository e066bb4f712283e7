// Placeholder until this level's scene is built: an empty room that the level
// table can open and the player can leave through the exit pop-up.
#pragma once

#include "game/levels/PlaceholderLevel.h"

HOTEL_PLACEHOLDER_LEVEL(GirlDressupView);
