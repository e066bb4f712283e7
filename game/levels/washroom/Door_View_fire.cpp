// The fire room and its electric box: the room, its tools and its steps.
// Its steps are not built yet: the problem shows its room and brings the next
// button in, so the level can always be left to the next one.
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"

// Until its steps land the tables hold no block.
const std::span<const Door_View::StepBlock> Door_View::kFireBegan{};
const std::span<const Door_View::StepBlock> Door_View::kFireMoved{};
const std::span<const Door_View::ReleaseStage> Door_View::kFireRelease{};

void Door_View::Problem3(float /*seconds*/) { stubProblem(3, fireRoomBg); }
