// The hidden-object hunt: the room, the guest, the objects and the deliveries.
// Its steps are not built yet: the problem shows its room and brings the next
// button in, so the level can always be left to the next one.
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"

// Until its steps land the tables hold no block.
const std::span<const Door_View::StepBlock> Door_View::kHiddenBegan{};
const std::span<const Door_View::StepBlock> Door_View::kHiddenMoved{};
const std::span<const Door_View::ReleaseStage> Door_View::kHiddenRelease{};

void Door_View::Problem4(float /*seconds*/) { stubProblem(4, hiddenRoom); }
