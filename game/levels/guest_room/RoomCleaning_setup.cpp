// The guest room's set-up: the preloaded sounds, the hand and coin widgets,
// every node from the node table, the three guests, the tool panel, the
// progress bar, the banner squeeze, the icon ad and the listeners; and the key
// handler that opens the exit pop-up.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/levels/guest_room/RoomCleaning_nodes.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/NodeTable.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/Sound.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/viewScale.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

namespace {
using layout::numbered;

// Each name has to match the string given at play time character for character, spaces included:
// showSmallTick, for one, plays "character give star.mp3".
constexpr const char* kPreloads[] = {
    "Pachhu_gayu.mp3",       "Puzzle_Put.mp3",
    "XK_Dustbin_Catch.mp3",  "character give star.mp3",
    "starTouch 3.mp3",       "popup_close.mp3",
    "button_touch.mp3",      "spray.mp3",
    "popup_open.mp3",        "curtain_effect_sound 2.mp3",
    "Panel Entry.mp3",       "fridgeclose.mp3",
    "rubbing_soap.mp3",      "magic_wand_success.mp3",
    "towel_use.mp3",         "mechanical.mp3",
    "wipe_window_rub_2.mp3", "Water_Mob.mp3",
    "Vimor_broom1.mp3",      "drill 2.mp3",
    "bubble_pop.mp3",        "Vimor_Screw_Fitting.mp3",
    "return_tool.mp3",
};

// The guest's parts that this level never shows.
constexpr const char* kHiddenGuestSlots[] = {"Face_Cream_Drop", "Face_injari",     "Patto_Use",
                                             "Tap_Use",         "Right_hand_Dust", "left_hand_Dust"};
// Goes into createWithFile, apart from the node scale that buildGuests sets from
// design::spriteScale(). A change here resizes the guests without touching the mirroring.
constexpr float kGuestLoadScale = 0.45f;
constexpr float kGuestTimeScale = 0.3f;

// One above kCoinZ, so the hints and bursts of the hand widget draw over the coin panel.
constexpr int kHandZ = 21;
constexpr int kCoinZ = 20;
// Design-space points: they pass through layout::at before use, as does every other fixed position
// in this file's code.
constexpr engine::Vec2 kLevelButton{960, 693};
constexpr engine::Vec2 kMoreGamesButton{856, 693};

// Handed to the node builder as its callback for start values. The row has one scale, used for
// both x and y, and the rotation is set here because the shared node_table helper does not receive
// it.
void applyStart(engine::Node* node, const NodeRow& row) {
    node_table::applyStart(node, row.start, row.scale, row.scale);
    node->setRotation(row.rotation);
}
}  // namespace

engine::Scene* RoomCleaning::createScene() { return sceneHolding(create()); }

RoomCleaning* RoomCleaning::create() { return initOrDelete(new RoomCleaning()); }

// The order matters: the widgets come first because later code uses them unchecked, then the
// nodes, then the scaling, and last the input. A false result from the base class stops the set-up
// before anything is built.
bool RoomCleaning::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    for (const char* name : kPreloads) {
        sound::audio()->preloadEffect(name);
    }

    // The tool and touch code calls this widget for arrows, tap hints and bursts without a null
    // check, so it has to exist before the first touch or timer.
    Hand_Vilmo_Kes_View = vimor_Hand_Indication::create();
    addChild(Hand_Vilmo_Kes_View, kHandZ);
    coin_Vilmo_Kes_View = coin_panal::create();
    addChild(coin_Vilmo_Kes_View, kCoinZ);
    coin_Vilmo_Kes_View->levelButton->setPosition(layout::at(kLevelButton));
    coin_Vilmo_Kes_View->moreGamesButton->setPosition(layout::at(kMoreGamesButton));

    // The room starts locked: onTouchBegan tries none of its blocks while this is nonzero, so
    // nothing can be picked until the lock is set back to 0.
    touchLock = 1;
    // basketSpot counts from 1 like the sprite families: kBasketSpots[0] lands in basketSpot[1],
    // and element 0 is not written. The array therefore needs one element more than the table.
    for (size_t k = 0; k < std::size(kBasketSpots); ++k) {
        basketSpot[k + 1] = layout::at(kBasketSpots[k]);
    }
    buildNodes();
    // Runs after buildNodes, so the room it is given already holds its nodes, guests, panel and
    // bar.
    viewScale(this);

    iconAdFrame = placeIconAd(this, cornerIconAd({78, 666}));

    // A touch cut off (by the exit pop-up, the system or a scene change) lets
    // go of what it carries as a lift would. The lock keeps to the finger that
    // began the step, so no later touch could open it otherwise.
    listenWithOwnHandlers(this, true);
    setKeypadEnabled(true);
    return true;
}

// The zoom parents are members read at the moment a row is built. Each has to be set before the
// first row that names it, so moving rows in the table can break this.
engine::Node* RoomCleaning::parentOf(const NodeRow& row) {
    switch (row.parent) {
        case Parent::Room:
            return this;
        case Parent::DrawerZoom:
            return drawerZoom;
        case Parent::CurtainZoom:
            return curtainZoom;
        case Parent::BlanketZoom:
            return blanketZoom;
        case Parent::FridgeZoom:
            return fridgeZoom;
    }
    // The switch has no default, which lets a compiler warn when a new Parent value is not
    // handled. A value outside the enum ends up in the room itself.
    return this;
}

// Walks kNodeRows once, in table order. Guests, Panel and Bar rows only mark the point where their
// own builder runs, so their place in the table decides when those nodes are added relative to the
// others.
void RoomCleaning::buildNodes() {
    const node_table::Builder<RoomCleaning, NodeRow> build(this, applyStart, &RoomCleaning::parentOf);
    for (const NodeRow& row : kNodeRows) {
        switch (row.kind) {
            case NodeKind::Guests:
                buildGuests();
                break;
            case NodeKind::Panel:
                // The slots have to exist before ToolCome is scheduled. The 3 counts repeats after
                // the first call, so ToolCome runs four times.
                buildPanel();
                // The first group slides in from 0.5 s on, a slot every 0.2 s.
                schedule(&RoomCleaning::ToolCome, kPanelRepeatSeconds, 3, 0.5f);
                break;
            case NodeKind::Bar:
                buildBar();
                break;
            case NodeKind::Layer:
                build.layer(row);
                break;
            case NodeKind::Particle:
                // In a particle row the picture column names the particle's file. A row marked
                // stopped is placed but stays quiet until something like rubWork calls
                // resetSystem.
                build.place(row, engine::ParticleSystem::create(row.picture), row.system,
                            [&row](engine::ParticleSystem* system) {
                                if (row.stopped) {
                                    system->stopSystem();
                                }
                            });
                break;
            case NodeKind::Sprite:
            case NodeKind::Empty:
                build.place(
                    row, row.kind == NodeKind::Empty ? engine::Sprite::create() : engine::Sprite::create(row.picture),
                    row.sprite, [&row](engine::Sprite* sprite) {
                        sprite->setOpacity(static_cast<uint8_t>(row.opacity));
                        // Tags serve as state here: the touch-began blocks compare them with phase
                        // numbers such as 1 or 2, so each sprite starts from a known 0.
                        sprite->setTag(0);
                    });
                break;
            case NodeKind::Family:
                // Family numbers start at 1 while the row's lists start at 0. With two rotations
                // listed, sprites 1 and 2 read entries 0 and 1, and sprite 3 keeps the rotation it
                // has. A missing opacity falls back to the row's common one instead.
                build.family(row, [&row](engine::Sprite* sprite, int i) {
                    const auto k = static_cast<size_t>(i - 1);
                    if (k < row.rotations.size()) {
                        sprite->setRotation(row.rotations[k]);
                    }
                    sprite->setOpacity(static_cast<uint8_t>(k < row.opacities.size() ? row.opacities[k] : row.opacity));
                    sprite->setTag(0);
                });
                break;
        }
    }
}

void RoomCleaning::buildGuests() {
    // Anything outside 1 to 5 falls back to guest 1: a value of 7 loads Character_1.
    const int character = whichCharacter >= 1 && whichCharacter <= 5 ? whichCharacter : 1;
    const std::string name = numbered("Character_%d", character);
    // Guests 1 to 3 are mirrored through a negative x scale, and 2 and 3 also stand further right.
    // Guest 2 is mirrored at x 248, guest 4 unmirrored at x 213.
    const bool mirrored = character <= 3;
    const engine::Vec2 at =
        layout::at(character == 2 || character == 3 ? engine::Vec2{248, 286} : engine::Vec2{213, 286});
    const float s = design::spriteScale();
    // Pairs the member that receives a skeleton with its looping animation. The three moods are
    // three skeletons of the same files at the same point, and only the normal one starts visible.
    struct Mood {
        engine::Skeleton* RoomCleaning::*guest;
        const char* animation;
        bool shown;
    };
    for (const Mood& mood :
         {Mood{&RoomCleaning::guestNormal, "normal", true}, Mood{&RoomCleaning::guestHappy, "happy", false},
          Mood{&RoomCleaning::guestSad, "sad", false}}) {
        engine::Skeleton* guest = engine::Skeleton::createWithFile(name + ".json", name + ".atlas", kGuestLoadScale);
        guest->setPosition(at);
        guest->setScale(mirrored ? -s : s, s);
        guest->setTimeScale(kGuestTimeScale);
        guest->setAnimation(0, mood.animation, true);
        guest->setVisible(mood.shown);
        // The slots are made transparent, not removed. The result of findSlot is used at once, so
        // every listed name has to exist in each character's files.
        for (const char* slot : kHiddenGuestSlots) {
            guest->findSlot(slot)->color.a = 0;
        }
        addChild(guest);
        this->*mood.guest = guest;
    }
}

void RoomCleaning::buildPanel() {
    const float s = design::spriteScale();
    // The four lists run in parallel and are indexed by tool number. The null at 0 makes the
    // push_back calls below put tool i at index i, and assign drops whatever a list held before.
    toolSlot.assign(1, nullptr);
    toolThumb.assign(1, nullptr);
    toolLock.assign(1, nullptr);
    toolTick.assign(1, nullptr);
    for (int i = 1; i <= kToolCount; ++i) {
        const Tool& tool = kTools[i];
        // Slots wait kParkOffset outside their final place, to the left for left-side tools and to
        // the right for the others.
        const float parkedX = tool.side == Side::Left ? tool.slot.x - kParkOffset : tool.slot.x + kParkOffset;
        engine::Sprite* slot = layout::addSprite(this, "KZMU_panel_button.png", {parkedX, tool.slot.y},
                                                 isRightSlot(i) ? kRightSlotZ : 0, s);
        slot->setTag(0);
        slot->setVisible(!isRightSlot(i));
        toolSlot.push_back(slot);
        thumbName[i] = tool.thumb;
    }
    for (int i = 1; i <= kToolCount; ++i) {
        toolThumb.push_back(layout::addSprite(toolSlot[i], thumbName[i], kThumbInSlot));
    }
    for (int i = 1; i <= kToolCount; ++i) {
        // A visible lock is what makes toolPicked refuse a slot, so tools marked open start
        // without it. Added after the thumb, it draws over it.
        engine::Sprite* lock = layout::addSprite(toolSlot[i], numbered("KZMU_Lock_thume_%d.png", i), kLockInSlot);
        lock->setVisible(!kTools[i].open);
        toolLock.push_back(lock);
    }
    for (int i = 1; i <= kToolCount; ++i) {
        engine::Sprite* tick = layout::addSprite(toolSlot[i], "right_button.png", kLockInSlot, 0, kTickScale);
        tick->setVisible(false);
        // The ticks of tools 9 to 12 are raised inside their own slot. The others share z 0 with
        // thumb and lock and lie on top only because they are added last.
        if (i >= 9 && i <= 12) {
            tick->setLocalZOrder(kRightSlotZ);
        }
        toolTick.push_back(tick);
    }
}

// The call returns the bar and fills barBack through the pointer. takeUp later reads the opacity
// of barBack to decide whether the bar still has to come in.
void RoomCleaning::buildBar() { bar = layout::addRisingBar(this, layout::toolBar(kBarParked, 1), &barBack); }

// Bounds-checked access for numbers that may be left over from another family. With four pieces
// the list has five elements, so 1 to 4 give a sprite, while 0, -1 or 10 give nullptr. carried
// depends on this.
engine::Sprite* RoomCleaning::member(const std::vector<engine::Sprite*>& family, int number) {
    if (number < 1 || static_cast<size_t>(number) >= family.size()) {
        return nullptr;
    }
    return family[static_cast<size_t>(number)];
}

// Every key release counts, since the key code is not examined. While open_check is nonzero, no
// pop-up is opened from here.
void RoomCleaning::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    if (open_check != 0) {
        return;
    }
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}
