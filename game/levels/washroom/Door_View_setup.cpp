// The washroom's set-up: every node of the four problems from the node table
// (those of the problems not drawn kept hidden), the problem drawn on every
// entry, the touch and key listeners; the key
// handler that opens the exit pop-up, the hint hand's modes, and what every
// problem's start does first (counters, hint hand, icon ad).
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/levels/washroom/Door_View_moves.h"
#include "game/levels/washroom/Door_View_nodes.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/HintMoves.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/Sound.h"
#include "game/widgets/viewScale.h"

using namespace washroom;

namespace {

constexpr const char* kPreloaded[] = {"cheer.mp3", "Claping.mp3", "watchAlarm.mp3",   "rubbing_cream.mp3",
                                      "Frog.mp3",  "bee.mp3",     "Effect_water.mp3", "p6_firek.mp3"};

engine::Action* pulse(float to, float back) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, to), engine::ScaleTo::create(0.5f, back)));
}

void applyStart(engine::Node* node, const NodeRow& row) {
    node->setScale(row.scale * design::spriteScale(),
                   (row.scaleY != 0 ? row.scaleY : row.scale) * design::spriteScale());
    node->setRotation(row.rotation);
    if (row.start == Start::Hidden) {
        node->setVisible(false);
    } else if (row.start == Start::ScaleZero) {
        node->setScale(0);
    }
    if (row.motion == Motion::Pulse) {
        node->runAction(pulse(kButtonPulse * design::spriteScale(), design::spriteScale()));
    }
}

// The problems by the number Problem_Var draws.
constexpr int kToiletProblem = 1;
constexpr int kLeakProblem = 2;
constexpr int kFireProblem = 3;
constexpr int kHiddenProblem = 4;

// The tool panels, tools in use and hit boxes, problem by problem, in the
// order they are built.
struct ProblemRows {
    int problem;
    std::span<const NodeRow> rows;
};
constexpr ProblemRows kProblemRows[] = {
    {kToiletProblem, kToiletPanelRows}, {kLeakProblem, kLeakPanelRows},      {kFireProblem, kFirePanelRows},
    {kToiletProblem, kToiletToolRows},  {kLeakProblem, kLeakToolRows},       {kFireProblem, kFireToolRows},
    {kFireProblem, kFireHitBoxRows},    {kToiletProblem, kToiletHitBoxRows}, {kLeakProblem, kLeakHitBoxRows},
};

// Each problem's close-up layers.
struct ProblemCloseUp {
    int problem;
    engine::Layer* Door_View::*layer;
};
constexpr ProblemCloseUp kProblemCloseUps[] = {
    {kToiletProblem, &Door_View::pipeCloseUp},      {kToiletProblem, &Door_View::toiletCloseUp},
    {kLeakProblem, &Door_View::pipeRepairCloseUp},  {kLeakProblem, &Door_View::tapCloseUp},
    {kFireProblem, &Door_View::electricBoxCloseUp},
};

void hideFrom(const std::vector<engine::Node*>& nodes, size_t first) {
    for (size_t k = first; k < nodes.size(); ++k) {
        nodes[k]->setVisible(false);
    }
}

}  // namespace

// A problem that was not drawn never plays, yet the texture cache decodes
// and uploads every picture a visible node holds, off screen or scaled to
// nothing too: its rooms, panels and tools would cost the first frames of the
// level that decode and those uploads for nothing. So what it adds to the
// room is hidden (and the contents of its close-ups, whose layers stay as
// every problem builds them).
template <class Build>
void Door_View::buildForProblem(int problem, Build build) {
    const size_t before = getChildren().size();
    build();
    if (problem != Problem_Var) {
        hideFrom(getChildren(), before);
    }
}

void Door_View::hideUndrawnCloseUps() {
    for (const ProblemCloseUp& closeUp : kProblemCloseUps) {
        if (closeUp.problem != Problem_Var) {
            hideFrom((this->*closeUp.layer)->getChildren(), 0);
        }
    }
}

engine::Scene* Door_View::createScene() { return sceneHolding(create()); }

Door_View* Door_View::create() { return initOrDelete(new Door_View()); }

bool Door_View::init() {
    if (!Layer::init()) {
        return false;
    }
    viewScale(this);
    Vantiro::removeVantiroRewardListener();
    Problem_Var = engine::random::uniformInt(1, 4);
    for (const char* effect : kPreloaded) {
        sound::audio()->preloadEffect(effect);
    }

    // Every problem's nodes are built, in the order that sets their drawing
    // order; what a problem that was not drawn adds to the room is hidden.
    buildForProblem(kToiletProblem, [this] { buildToiletRoom(); });
    buildForProblem(kLeakProblem, [this] {
        buildNodes(kLeakRoomRows);
        buildLeakRoom();
    });
    buildForProblem(kFireProblem, [this] {
        buildNodes(kFireRoomRows);
        buildFireRoom();
    });
    buildForProblem(kHiddenProblem, [this] {
        buildNodes(kHiddenRoomRows);
        buildGuests();
        buildHiddenRoom();
    });
    buildNodes(kTopButtonRows);
    buildNodes(kCloseUpRows);
    buildToiletCloseUps();
    buildLeakCloseUps();
    buildMarkers();
    for (const ProblemRows& block : kProblemRows) {
        buildForProblem(block.problem, [this, &block] { buildNodes(block.rows); });
    }
    buildForProblem(kToiletProblem, [this] { prepareToiletTools(); });
    buildNodes(kBarRows);
    buildNodes(kHintRows);
    buildForProblem(kFireProblem, [this] { finishFireNodes(); });
    hideUndrawnCloseUps();

    // Exactly one problem starts, the one drawn.
    constexpr void (Door_View::*kProblems[])(float) = {&Door_View::Problem1, &Door_View::Problem2, &Door_View::Problem3,
                                                       &Door_View::Problem4};
    if (Problem_Var >= 1 && Problem_Var <= 4) {
        scheduleOnce(kProblems[Problem_Var - 1], kProblemDelay);
    }

    listenWithOwnHandlers(this);
    setKeypadEnabled(true);
    return true;
}

engine::Node* Door_View::parentOf(const NodeRow& row) {
    switch (row.parent) {
        case Parent::Scene:
            return this;
        case Parent::PipeCloseUp:
            return pipeCloseUp;
        case Parent::ToiletCloseUp:
            return toiletCloseUp;
        case Parent::PipeRepairCloseUp:
            return pipeRepairCloseUp;
        case Parent::TapCloseUp:
            return tapCloseUp;
        case Parent::ElectricBoxCloseUp:
            return electricBoxCloseUp;
    }
    return this;
}

void Door_View::buildNodes(std::span<const NodeRow> rows) {
    for (const NodeRow& row : rows) {
        engine::Node* parent = parentOf(row);
        switch (row.kind) {
            case NodeKind::Sprite: {
                engine::Sprite* sprite = engine::Sprite::create(row.picture);
                sprite->setPosition(layout::at(row.position));
                applyStart(sprite, row);
                parent->addChild(sprite, row.z);
                if (row.sprite != nullptr) {
                    this->*row.sprite = sprite;
                }
                break;
            }
            case NodeKind::Family: {
                Sprites& family = this->*row.family;
                family.assign(1, nullptr);
                for (int k = 1; k <= row.count; ++k) {
                    engine::Sprite* sprite = engine::Sprite::create(
                        row.pattern.empty() ? std::string(row.picture) : layout::numbered(row.pattern, k));
                    const bool ownPoint = static_cast<size_t>(k) <= row.points.size();
                    sprite->setPosition(layout::at(ownPoint ? row.points[k - 1] : row.position));
                    applyStart(sprite, row);
                    parent->addChild(sprite, row.z);
                    family.push_back(sprite);
                }
                break;
            }
            case NodeKind::Layer: {
                engine::Layer* layer = engine::Layer::create();
                layer->setPosition(layout::at(row.position));
                applyStart(layer, row);
                parent->addChild(layer, row.z);
                this->*row.layer = layer;
                break;
            }
            case NodeKind::Particle: {
                engine::ParticleSystem* particle = engine::ParticleSystem::create(row.picture);
                particle->setPosition(layout::at(row.position));
                applyStart(particle, row);
                parent->addChild(particle, row.z);
                this->*row.particle = particle;
                break;
            }
            case NodeKind::Bar: {
                // A bar fills upwards from its bottom edge and draws nothing at 0 %.
                Bar* bar = Bar::create(engine::Sprite::create(row.picture));
                bar->setType(Bar::Type::Bar);
                bar->setMidpoint({0.5f, 0});
                bar->setBarChangeRate({0, 1});
                bar->setPercentage(0);
                bar->setPosition(layout::at(row.position));
                applyStart(bar, row);
                parent->addChild(bar, row.z);
                this->*row.bar = bar;
                break;
            }
        }
    }
}

void Door_View::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) { openPopUp(); }

void Door_View::openPopUp() {
    if (open_check != 0) {
        return;
    }
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::GlobalOrder1000);
}

void Door_View::GenRightPointer_Method(int mode) {
    switch (mode) {
        case 100:
            hintOff(hintHand);
            break;
        case 1:
            hint_moves::slide(hintHand, layout::at(hintPointA), layout::at(hintPointB));
            break;
        case 2:
            hint_moves::jump(hintHand, layout::at(hintPointC));
            break;
        default:
            break;
    }
}

void Door_View::menuCloseCallback(engine::Ref* /*sender*/) { engine::Director::getInstance()->end(); }

void Door_View::startProblem(int problem) {
    for (int p = 1; p <= 4; ++p) {
        problemStep[static_cast<size_t>(p)] = p == problem ? kStarting : kIdle;
    }
    hintOff(hintHand);

    const IconAdSpot& spot = kIconAds[problem];
    IconAdPlacement icon;
    icon.adPoint = spot.adPoint;
    icon.restingSpot = spot.parked;
    icon.adSpot = spot.frameSpot;
    icon.pulseFactor = kIconPulse;
    icon.pulse = IconAdPlacement::Pulse::FromStart;
    icon.z = 50;
    iconAdFrame = placeIconAd(this, icon);
}
