// The toilet clean-up: the room, its tools and its steps.
// Its steps are not built yet: the problem shows its room and brings the next
// button in, so the level can always be left to the next one.
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"

// Until its steps land the tables hold no block.
const std::span<const Door_View::StepBlock> Door_View::kToiletBegan{};
const std::span<const Door_View::StepBlock> Door_View::kToiletMoved{};
const std::span<const Door_View::ReleaseStage> Door_View::kToiletRelease{};

void Door_View::Problem1(float /*seconds*/) { stubProblem(1, toiletRoom); }
