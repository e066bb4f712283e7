// The hidden-object hunt: the room, the guest, the objects and the deliveries.
// Its steps are not built yet: the problem shows its room and its guest and
// brings the next button in, so the level can always be left to the next one.
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "game/widgets/Layout.h"

namespace {

struct Guest {
    const char* skeleton;
    engine::Vec2 position;
    const char* animation;
};
constexpr Guest kGuests[] = {
    {"1_boy_spine", {474.140808f, 204.000244f}, "normal"},     {"boy2", {460.61972f, 199.200272f}, "normal"},
    {"3_bhai_bhai", {454.309814f, 205.200272f}, "happy"},      {"girl_charcter_1", {465.12674f, 201.600235f}, "normal"},
    {"girl_charcter_2", {464.225342f, 205.200272f}, "normal"},
};
constexpr float kGuestScale = 0.55f;
constexpr float kGuestTimeScale = 0.5f;
// The parts of the figure this level never shows.
constexpr const char* kHiddenSlots[] = {"Face_Cream_Drop", "Patto_Use",      "Tap_Use",
                                        "Face_injari",     "left_hand_Dust", "Right_hand_Dust"};

}  // namespace

// Until its steps land the tables hold no block.
const std::span<const Door_View::StepBlock> Door_View::kHiddenBegan{};
const std::span<const Door_View::StepBlock> Door_View::kHiddenMoved{};
const std::span<const Door_View::ReleaseStage> Door_View::kHiddenRelease{};

void Door_View::buildGuests() {
    guestSkeletons.assign(1, nullptr);
    for (const Guest& guest : kGuests) {
        const std::string name = guest.skeleton;
        engine::Skeleton* skeleton = engine::Skeleton::createWithFile(name + ".json", name + ".atlas", 1);
        skeleton->setPosition(layout::at(guest.position));
        skeleton->setScale(kGuestScale, kGuestScale);
        skeleton->setVisible(false);
        addChild(skeleton);
        skeleton->setAnimation(0, guest.animation, true);
        skeleton->setTimeScale(kGuestTimeScale);
        for (const char* slot : kHiddenSlots) {
            skeleton->findSlot(slot)->color.a = 0;
        }
        guestSkeletons.push_back(skeleton);
    }
}

void Door_View::Problem4(float /*seconds*/) {
    if (whichCharacter >= 1 && static_cast<size_t>(whichCharacter) < guestSkeletons.size()) {
        guestSkeletons[static_cast<size_t>(whichCharacter)]->setVisible(true);
    }
    stubProblem(4, hiddenRoom);
}
