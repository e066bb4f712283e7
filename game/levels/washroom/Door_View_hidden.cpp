// The hidden-object hunt: a guest stands in a room and thinks of fourteen
// objects, one at a time, in one of four orders drawn each visit. The child
// finds each object in the room and drags it into the thought bubble onto the
// item it is asked by; anything let go elsewhere flies back. After the
// fourteenth the guest says thank you and walks off, and the next button comes.
// The counter stays 6 for the whole hunt: the progress lives in the objects'
// states and in `foundCount`.
#include <array>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/levels/washroom/Door_View_moves.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace washroom;

namespace {
using layout::later;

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

struct Overlay {
    const char* picture;
    Vec2 position;
};
constexpr Overlay kOverlays[] = {{"up_bedqxvj.png", {400.225311f, 457.200348f}},
                                 {"Extra_objectqxvj.png", {328.11261f, 339.600311f}},
                                 {"up_obqxvj.png", {231.66188f, 165.60022f}}};

constexpr int kObjects = 14;
constexpr Vec2 kObjectPlaces[kObjects] = {
    {1002.366394f, 88.800163f}, {845.521301f, 120.000221f}, {855.436768f, 237.600266f}, {740.056396f, 205.200272f},
    {590.422607f, 139.200241f}, {642.704285f, 318.000305f}, {743.662048f, 344.400299f}, {195.605545f, 156.000229f},
    {912.225464f, 414.000336f}, {889.690247f, 591.600403f}, {940.169189f, 322.800262f}, {1000.563538f, 226.800217f},
    {656.225403f, 466.800354f}, {513.802795f, 411.600342f}};
constexpr Vec2 kBubblePoint{380.394348f, 618.000427f};
constexpr Vec2 kHelpPoint{383.098541f, 628.800415f};

/// One order in which the bubble asks for the objects, and where its hint starts.
struct BubbleSet {
    std::array<int, kObjects> order;
    Vec2 hintStart;
};
constexpr BubbleSet kSets[] = {
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {907.718445f, 52.800156f}},
    {{7, 13, 3, 1, 5, 10, 14, 4, 9, 2, 11, 6, 12, 8}, {695.88739f, 304.800262f}},
    {{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {723.831116f, 168.000214f}},
    {{9, 4, 10, 2, 13, 6, 11, 7, 1, 12, 3, 8, 5, 14}, {880.676208f, 364.800293f}},
};
constexpr Vec2 kHintEnd{333.521057f, 570.000427f};

constexpr int kItemZ = 16;
constexpr int kCarriedZ = 20;
constexpr int kHunting = 6;
constexpr float kHuntStarts = 6;

engine::ActionInterval* growIn() { return engine::EaseBackOut::create(engine::ScaleTo::create(1, 1)); }

// clang-format off
constexpr DV::StepBlock kBegan[] = {
    {4, kHunting,      &DV::pickObject, true},
};
constexpr DV::StepBlock kMoved[] = {
    {4, DV::kAnyValue, &DV::carryObjects},
};
constexpr DV::ReleaseStage kRelease[] = {
    {nullptr, &DV::returnObjects},
};
// clang-format on
}  // namespace

const std::span<const Door_View::StepBlock> Door_View::kHiddenBegan{kBegan};
const std::span<const Door_View::StepBlock> Door_View::kHiddenMoved{kMoved};
const std::span<const Door_View::ReleaseStage> Door_View::kHiddenRelease{kRelease};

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

void Door_View::buildHiddenRoom() {
    hiddenOverlays.assign(1, nullptr);
    for (const Overlay& overlay : kOverlays) {
        hiddenOverlays.push_back(addSprite(this, overlay.picture, overlay.position, 0, false));
    }
    thoughtBubble = addSprite(this, "Think_popqxvj.png", kBubblePoint, 0, false);
    helpBubble = addSprite(this, "Helpqxvj.png", kHelpPoint, 0, true);
    helpBubble->setScale(0);
    // Every item of every set waits in the bubble at scale 0 until it is asked.
    thinkItems.assign(1, {});
    for (size_t set = 1; set <= std::size(kSets); ++set) {
        Sprites items(1, nullptr);
        for (int k = 1; k <= kObjects; ++k) {
            engine::Sprite* item =
                addSprite(this, layout::numbered("think_ob%dqxvj.png", k), kBubblePoint, kItemZ, true);
            item->setScale(0);
            items.push_back(item);
        }
        thinkItems.push_back(items);
    }
    hiddenObjects.assign(1, nullptr);
    for (int k = 1; k <= kObjects; ++k) {
        hiddenObjects.push_back(addSprite(this, layout::numbered("Ob%dqxvj.png", k), kObjectPlaces[k - 1], 0, false));
    }
}

void Door_View::Problem4(float /*seconds*/) {
    startProblem(4);
    if (whichCharacter >= 1 && static_cast<size_t>(whichCharacter) < guestSkeletons.size()) {
        guestSkeletons[static_cast<size_t>(whichCharacter)]->setVisible(true);
    }
    hiddenRoom->setVisible(true);
    for (Sprites* family : {&hiddenOverlays, &hiddenObjects}) {
        for (size_t k = 1; k < family->size(); ++k) {
            (*family)[k]->setVisible(true);
        }
    }
    showLater(thoughtBubble, 2);
    helpBubble->runAction(engine::Sequence::create(wait(2), growIn(), wait(1), engine::Hide::create()));
    later(this, 2, [] { sound::play("Help.mp3"); });
    scheduleOnce(&DV::FindCome, 4);
    later(this, kHuntStarts, [this] { problemStep[4] = kHunting; });
}

void Door_View::FindCome(float /*seconds*/) {
    const size_t set = (engine::random::arc4random() & 3u) + 1;
    thinkItems[set][static_cast<size_t>(kSets[set - 1].order[0])]->runAction(growIn());
    slideHintLater(1, kSets[set - 1].hintStart, kHintEnd);
}

bool Door_View::pickObject() {
    for (size_t k = 1; k < hiddenObjects.size(); ++k) {
        Sprite* object = hiddenObjects[k];
        // A flight home still running ends where it is, and that point becomes its home.
        if (objectState[k] != 0 || !takeUp(object, {object}, {}, object->getPosition())) {
            continue;
        }
        objectState[k] = 1;
        for (size_t other = 1; other < hiddenObjects.size(); ++other) {
            hiddenObjects[other]->setLocalZOrder(other == k ? kCarriedZ : kItemZ);
        }
        return true;
    }
    return false;
}

// The sets are tried in order and each in its own order; only the drawn set's
// items ever reach scale 1, so only its rule can deliver an object.
bool Door_View::carryObjects() {
    for (size_t set = 1; set <= std::size(kSets); ++set) {
        const auto& order = kSets[set - 1].order;
        for (size_t entry = 0; entry < order.size(); ++entry) {
            const auto k = static_cast<size_t>(order[entry]);
            if (objectState[k] != 1) {
                continue;
            }
            Sprite* object = hiddenObjects[k];
            Sprite* item = thinkItems[set][k];
            object->setPosition(finger);
            if (item->getScale() != 1 || !dropsOn(object, item)) {
                continue;
            }
            objectState[k] = 2;
            ++foundCount;
            sound::play(kDropSound);
            object->runAction(engine::Sequence::create(engine::JumpTo::create(1, item->getPosition(), 100, 1),
                                                       engine::Hide::create()));
            item->runAction(engine::Sequence::create(wait(1.5f), engine::Hide::create(), wait(0.1f),
                                                     engine::MoveTo::create(0.01f, layout::at(kTargetParking))));
            if (entry + 1 < order.size()) {
                thinkItems[set][static_cast<size_t>(order[entry + 1])]->runAction(
                    engine::Sequence::create(wait(2), growIn()));
            }
            scheduleOnce(&DV::Final_Method, 0.01f);
            scheduleOnce(&DV::Thinking_Particle1, 1);
        }
    }
    return true;
}

void Door_View::returnObjects() {
    returnCarried(objectState, [this](size_t k) { flyHome(hiddenObjects[k], DV::Flight::Fly, toolHome); });
}

void Door_View::Final_Method(float /*seconds*/) {
    if (foundCount != kObjects) {
        return;
    }
    later(this, 1, [] { sound::play("Thankyou.mp3"); });
    // Every guest leaves, shown or not; only the shown one is seen walking off.
    for (size_t k = 1; k < guestSkeletons.size(); ++k) {
        guestSkeletons[k]->runAction(
            engine::Sequence::create(wait(2.5f), engine::EaseBackIn::create(engine::MoveBy::create(1, {1000, 0}))));
    }
    hideLater(thoughtBubble, 2);
    slideBy(nextButton, 3.5f, kSlide, false);
    scheduleOnce(&DV::View_End_Method, 3.5f);
}
