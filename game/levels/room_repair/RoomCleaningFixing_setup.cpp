// Room repair's set-up: the widgets, every node of the level from the node
// table, the guest, the progress bar, the touch listener, the delayed key
// handling, the banner squeeze, the icon ad and the first hint; and the key
// handler that opens the exit pop-up.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/room_repair/RoomCleaningFixing_data.h"
#include "game/levels/room_repair/RoomCleaningFixing_nodes.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/NodeTable.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/viewScale.h"

using namespace room_repair;

namespace {
using layout::numbered;

// The guest's parts that the level never shows.
constexpr const char* kHiddenGuestSlots[] = {"Face_injari",     "Face_Cream_Drop", "left_hand_Dust",
                                             "Right_hand_Dust", "Tap_Use",         "Patto_Use"};
constexpr float kGuestLoadScale = 0.6f;
constexpr float kGuestTimeScale = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
// Until EnabledKeyBack runs after this delay, init has not switched the keypad on.
constexpr float kKeysAfter = 1.5f;

// A bee's flight as one endless sequence of legs, each a move, a hop on the
// spot and an optional flip.
engine::Action* beeFlight(std::span<const BeeLeg> legs) {
    std::vector<engine::FiniteTimeAction*> actions;
    for (const BeeLeg& leg : legs) {
        const Vec2 to = layout::at(leg.to);
        actions.push_back(engine::MoveTo::create(leg.seconds, to));
        // The hop starts and lands on the point the move has just reached, so it adds height but
        // no travel.
        actions.push_back(engine::JumpTo::create(kBeeJumpSeconds, to, kBeeJumpHeight, 1));
        if (leg.flip != Flip::None) {
            // The flip sets a state and does not toggle it. A leg with None keeps the facing of
            // the leg before, and the first leg of a new round starts with whatever the last round
            // left.
            actions.push_back(engine::FlipX::create(leg.flip == Flip::On));
        }
    }
    return engine::RepeatForever::create(engine::Sequence::create(actions));
}

// Adapter that gives the table builder the start place and the two scales of a row; buildNodes
// passes it in.
void applyStart(engine::Node* node, const NodeRow& row) {
    node_table::applyStart(node, row.start, row.scaleX, row.scaleY);
}
}  // namespace

engine::Scene* RoomCleaningFixing::createScene() { return sceneHolding(create()); }

RoomCleaningFixing* RoomCleaningFixing::create() { return initOrDelete(new RoomCleaningFixing()); }

// The nodes are built before the listener is attached, because the touch handlers use members such
// as lampTop without a null check. The first hint comes last, when everything it can point at
// exists.
bool RoomCleaningFixing::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();

    Hand_RoomCleaningFixing_View = Hand_Indication::create();
    // At 200 the hand is drawn above the coin panel at 100, so a hint is not covered by the
    // panel's buttons.
    addChild(Hand_RoomCleaningFixing_View, 200);
    coin_RoomCleaningFixing_View = coin_panal::create();
    addChild(coin_RoomCleaningFixing_View, 100);
    coin_RoomCleaningFixing_View->levelButton->setPosition(design::point(55, 709));
    coin_RoomCleaningFixing_View->moreGamesButton->setPosition(design::point(165, 709));

    buildNodes();

    listenWithOwnHandlers(this);

    scheduleOnce(&RoomCleaningFixing::EnabledKeyBack, kKeysAfter);
    viewScale(this);
    placeIconAd();
    OneWayHand(1);
    return true;
}

// Turns the parent named in a row into the live node. The member is read at the moment the row is
// built, so a layer, pop-up or tool has to stand in kNodeRows before the rows that hang on it.
engine::Node* RoomCleaningFixing::parentOf(const NodeRow& row) {
    switch (row.parent) {
        case Parent::Room:
            return this;
        case Parent::Wall:
            return wallLayer;
        case Parent::FruitPopup:
            return fruitPopup;
        case Parent::SofaPopup:
            return sofaPopup;
        case Parent::WindowPopup:
            return windowPopup;
        case Parent::LampPopup:
            return lampPopup;
        case Parent::PillowPopup:
            return pillowPopup;
        case Parent::Sponge:
            return sponge;
        case Parent::Spray:
            return spray;
    }
    // Reached only by a value outside the cases above; such a node goes straight on the room
    // layer.
    return this;
}

void RoomCleaningFixing::buildNodes() {
    const node_table::Builder<RoomCleaningFixing, NodeRow> build(this, applyStart, &RoomCleaningFixing::parentOf);
    // Table order is build order. The Guest and Bar rows hand none of their data on; they only fix
    // the moment at which buildGuest and buildBar run.
    for (const NodeRow& row : kNodeRows) {
        switch (row.kind) {
            case NodeKind::Guest:
                buildGuest();
                break;
            case NodeKind::Bar:
                buildBar();
                break;
            case NodeKind::Layer:
                build.layer(row);
                break;
            case NodeKind::Particle:
                buildParticle(build, row);
                break;
            case NodeKind::Sprite:
                buildSprite(build, row);
                break;
            case NodeKind::Family:
                buildFamily(build, row);
                break;
        }
    }
}

void RoomCleaningFixing::buildParticle(const RowBuilder& build, const NodeRow& row) {
    // A duration of -1 lets the system emit without end, so the jobs switch it on and off through
    // its visibility, as sprayReleased does.
    engine::ParticleSystem* system = build.place(row, engine::ParticleSystem::create(row.picture), row.system,
                                                 [](engine::ParticleSystem* made) { made->setDuration(-1); });
    engine::Node* parent = build.parent(row);
    if (parent != this) {
        // Inside a tool the system is drawn behind it, one below the tool's z.
        system->setLocalZOrder(parent->getLocalZOrder() - 1);
    }
}

void RoomCleaningFixing::buildSprite(const RowBuilder& build, const NodeRow& row) {
    build.place(row, engine::Sprite::create(row.picture), row.sprite, [&row](engine::Sprite* sprite) {
        if (row.windowScale) {
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            // Stretches the picture to the window on each axis by itself, counting the short side
            // as 768 and the long side as 1024. A 1536 x 2048 window gives 2 and 2; a 2048 x 1536
            // one also gives 2 and 2. A square window divides both sides by 1024.
            sprite->setScale(win.width / (win.width < win.height ? 768.0f : 1024.0f),
                             win.height / (win.width > win.height ? 768.0f : 1024.0f));
        }
        if (row.blinks) {
            // Each picture stays for half a second, so a full on and off cycle takes one second,
            // and it runs for as long as the sprite does.
            sprite->runAction(engine::RepeatForever::create(engine::Animate::create(
                engine::Animation::create({"RCFBlink_Lamp.png", "RCFOFF_Lamp.png"}, kBlinkSeconds))));
        }
    });
}

void RoomCleaningFixing::buildFamily(const RowBuilder& build, const NodeRow& row) {
    build.family(row, [&row](engine::Sprite* sprite, int i) {
        // Family members count from 1 but the rotations list counts from 0, so member 1 takes
        // entry 0. A list that is not empty needs an entry for each member.
        const auto k = static_cast<size_t>(i - 1);
        if (!row.rotations.empty()) {
            sprite->setRotation(row.rotations[k]);
        }
        if (row.flipped == i) {
            sprite->setFlippedX(true);
        }
        if (row.flights != nullptr) {
            sprite->runAction(beeFlight(row.flights[i]));
        }
    });
}

void RoomCleaningFixing::buildGuest() {
    for (int i = 1; i <= 5; ++i) {
        characterNames[i] = numbered("Character_%d", i);
    }
    // A choice outside 1 to 5, such as 0 or 6, falls back to the first guest, so the file names
    // below are built from a filled entry.
    const std::string& name = characterNames[whichCharacter >= 1 && whichCharacter <= 5 ? whichCharacter : 1];
    Character = engine::Skeleton::createWithFile(name + ".json", name + ".atlas", kGuestLoadScale);
    Character->setPosition(design::point(973, 135));
    Character->setTimeScale(kGuestTimeScale);
    Character->setAnimation(0, "normal", true);
    const float s = design::spriteScale();
    // The negative x scale mirrors the guest to face the other way; the height keeps the plain
    // sprite scale.
    Character->setScale(-s, s);
    addChild(Character);
    for (const std::string& slot : Character->getSlotNames()) {
        engine::log("Character->findSlot(%s)->color.a=0;", slot.c_str());
    }
    for (const char* slot : kHiddenGuestSlots) {
        // Hides the slot through its alpha and leaves the skeleton whole. The result of findSlot
        // is used unchecked, so each name in the list must exist in all five guests.
        Character->findSlot(slot)->color.a = 0;
    }
}

void RoomCleaningFixing::buildBar() {
    // The bar is built at its parked x and waits there until applyBarRule first calls
    // ProgressBarCome. The last argument hands back the bar's background, whose opacity
    // applyBarRule uses as its marker.
    bar = layout::addRisingBar(this, layout::toolBar({kBarParkedX, 468}, 10), &barBack);
}

// The leading :: picks the free function; without it the name would find this method, which takes
// no arguments.
void RoomCleaningFixing::placeIconAd() { iconFrame = ::placeIconAd(this, cornerIconAd({950, 660})); }

void RoomCleaningFixing::EnabledKeyBack(float /*seconds*/) { setKeypadEnabled(true); }

void RoomCleaningFixing::onKeyReleased(engine::KeyCode code, engine::Event* /*event*/) {
    // Anything but the back key is ignored, and so is the back key while open_check is not 0.
    if (code != engine::KeyCode::Back || open_check != 0) {
        return;
    }
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}
