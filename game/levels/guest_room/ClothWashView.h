// Placeholder until the washing-machine close-up is built: the guest room pushes
// it after the fourth cloth lands in the basket. It runs the banner squeeze like
// the real scene will, and its exit pop-up still lets the player leave.
#pragma once

#include "game/levels/PlaceholderLevel.h"

HOTEL_PLACEHOLDER_SCENE(ClothWashView, true);
