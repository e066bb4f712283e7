// The reception's set-up: the widgets, every node from the node table, the
// receptionist, the progress bar, the banner squeeze, the icon ad, the
// listeners and the visit switch; the outfit restore; the key handler that
// goes to the title; and the bar methods that nothing calls yet.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView_data.h"
#include "game/levels/reception/ReceptionScenes.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/reception/Reception_View_data.h"
#include "game/levels/reception/Reception_View_nodes.h"
#include "game/shell/main_screen.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Pulse.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/Sound.h"
#include "game/widgets/SoundAction.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/viewScale.h"

using namespace reception;

namespace {
using layout::numbered;

constexpr float kReceptionistLoadScale = 0.95f;
constexpr float kReceptionistTimeScale = 0.2f;
constexpr float kReceptionistScale = 0.95f;
constexpr Vec2 kReceptionistSpot{335, 102};
constexpr float kHintDelay = 1;
constexpr int kOutfitItems = 10;

// A button's endless breathing: to 0.9 and back in a second.
engine::Action* breathing() { return steps::pulse(0.9f, kPulseSeconds); }

// Multiplies both of the row's scales by the design scale, so a scaleX of 0.5 ends at half of
// spriteScale(). Hidden clears visibility and leaves opacity alone, which the tap tests read
// separately.
void applyStart(engine::Node* node, const NodeRow& row) {
    const float s = design::spriteScale();
    node->setScale(row.scaleX * s, row.scaleY * s);
    node->setAnchorPoint(row.anchor);
    if (row.start == Start::Hidden) {
        node->setVisible(false);
    }
}

// The position is a parameter because a label family has one point per label. Family labels start
// at opacity 0; a single label keeps the opacity it was created with.
engine::Label* makeLabel(const NodeRow& row, Vec2 at) {
    engine::Label* label = engine::Label::createWithTTF(row.text, "arial.ttf", row.fontSize, row.box);
    label->setTextColor(row.colour);
    label->setPosition(layout::at(at));
    if (row.kind == NodeKind::LabelFamily) {
        label->setOpacity(0);
    }
    return label;
}
}  // namespace

engine::Scene* Reception_View::createScene() { return sceneHolding(create()); }

Reception_View* Reception_View::create() { return initOrDelete(new Reception_View()); }

// The order matters: armVisit uses the hand and the coin panel, and the tag loop, armVisit and
// Hide_All_Slot all dereference nodes that buildNodes creates. The early false return comes before
// anything has been built.
bool Reception_View::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();

    Hand_Reception_View_View = Hand_Indication::create();
    addChild(Hand_Reception_View_View, 50);
    coin_Reception_View_View = coin_panal::create();
    addChild(coin_Reception_View_View, 10);
    coin_Reception_View_View->moreGamesButton->setPosition(layout::at(kMoreGamesSpot));
    coin_Reception_View_View->levelButton->setPosition(layout::at(kLevelButtonSpot));

    // Precomputes where the thumbnails start and land, by decoration 1 to 3 and thumbnail 1 to 5.
    // The five share one x: number 1 stands at thumbTopY, number 5 at thumbTopY - 4 * kThumbStepY.
    for (int k = 1; k <= 3; ++k) {
        thumbOrigin[k] = layout::at(kDecorations[k].origin);
        for (int i = 1; i <= 5; ++i) {
            const float y = kDecorations[k].thumbTopY - kThumbStepY * static_cast<float>(i - 1);
            thumbSpot[k][i] = design::point(kDecorations[k].thumbX, y);
        }
    }
    buildNodes();
    viewScale(this);

    iconFrame = placeIconAd(this, cornerIconAd(kIconAdPoint));

    listenToHandlers(this);
    setKeypadEnabled(true);

    // Closed is the starting state for all three areas, so objectTapped ignores them unless the
    // decoration visit opens them in armVisit.
    for (engine::Sprite* area : {potSpot, tableSpot, clockSprite}) {
        area->setTag(kAreaClosed);
    }
    // The global's old value picks this visit, and the raised value waits for the next time the
    // scene is built: entered with 4, it arms visit 4 and leaves 5 behind.
    const int visit = errormanagefin;
    errormanagefin = visit + 1;
    armVisit(visit);
    Hide_All_Slot();
    return true;
}

// Switches on what the player may do on this visit. The armed flags are what keyBoardTapped and
// liftButtonTapped test first; a number without a case arms nothing here.
void Reception_View::armVisit(int visit) {
    switch (visit) {
        case KeyBoardVisit:
            keyBoardArmed = true;
            decorState = 0;
            for (int i = 1; i <= 3; ++i) {
                boardKey[static_cast<size_t>(i)]->runAction(breathing());
            }
            Hand_Reception_View_View->Arrow1Indi(keyBoard->getPosition(), kHintDelay, 1, -1);
            break;
        case LiftVisit:
            liftArmed = true;
            decorState = 0;
            liftButton->setVisible(true);
            liftButton->runAction(breathing());
            Hand_Reception_View_View->Arrow1Indi(liftButton->getPosition(), kHintDelay, 1, -1);
            break;
        case DecorationVisit:
            for (engine::Sprite* area : {potSpot, tableSpot, clockSprite}) {
                area->setTag(kAreaOpen);
            }
            coin_Reception_View_View->nextButton->setPosition(layout::at(kNextButtonSpot));
            // Each decoration gets its own arrow, told apart by the last argument k; objectTapped
            // takes all three away with HideAllArrow2(3) once it accepts a tap.
            for (int k = 1; k <= 3; ++k) {
                Hand_Reception_View_View->Arrow2Indi(layout::at(kDecorationArrows[k]), kHintDelay,
                                                     kDecorationArrowScale, -1, k);
            }
            break;
        default:
            break;
    }
}

// The card and call layers are members filled in by Layer rows, so in kNodeRows a layer's row has
// to come before the rows that name it as parent; otherwise the member is not yet set when a child
// is added.
engine::Node* Reception_View::parentOf(const NodeRow& row) {
    switch (row.parent) {
        case Parent::Room:
            return this;
        case Parent::LevelCard:
            return levelCardLayer;
        case Parent::Call:
            return callLayer;
    }
    return this;
}

void Reception_View::buildNodes() {
    for (const NodeRow& row : kNodeRows) {
        buildNode(row);
    }
}

// Builds one row and stores the node through the row's pointer to member, so the table decides
// which field is filled. Layer rows and the receptionist are added straight to the room, whatever
// parent the row names.
void Reception_View::buildNode(const NodeRow& row) {
    engine::Node* parent = parentOf(row);
    switch (row.kind) {
        case NodeKind::Receptionist:
            buildReceptionist();
            return;
        case NodeKind::Bar:
            buildBar();
            return;
        case NodeKind::Layer: {
            engine::Layer* layer = engine::Layer::create();
            applyStart(layer, row);
            layer->setAnchorPoint({0.5f, 0.5f});
            addChild(layer, row.z);
            this->*row.layer = layer;
            return;
        }
        case NodeKind::Label: {
            engine::Label* label = makeLabel(row, row.position);
            parent->addChild(label, row.z);
            this->*row.label = label;
            return;
        }
        case NodeKind::LabelFamily: {
            std::vector<engine::Label*>& labels = this->*row.labels;
            // Starts the vector afresh with a null at index 0, which makes label numbers match
            // indexes: a row with count 3 fills 1 to 3. The row's points must hold at least count
            // entries.
            labels.assign(1, nullptr);
            for (size_t i = 0; i < static_cast<size_t>(row.count); ++i) {
                labels.push_back(makeLabel(row, row.points[i]));
                parent->addChild(labels.back(), row.z);
            }
            return;
        }
        case NodeKind::Family: {
            std::vector<engine::Sprite*>& family = this->*row.family;
            // The null is added once, so several rows can extend one family: after a row of 3, a
            // row of 2 lands at indexes 4 and 5.
            if (family.empty()) {
                family.push_back(nullptr);
            }
            for (size_t i = 0; i < static_cast<size_t>(row.count); ++i) {
                engine::Sprite* sprite = engine::Sprite::create(row.pictures.empty() ? row.picture : row.pictures[i]);
                sprite->setPosition(layout::at(row.points.empty() ? row.position : row.points[i]));
                applyStart(sprite, row);
                parent->addChild(sprite, row.z);
                family.push_back(sprite);
            }
            return;
        }
        case NodeKind::Sprite: {
            engine::Sprite* sprite = engine::Sprite::create(row.picture);
            sprite->setPosition(layout::at(row.position));
            applyStart(sprite, row);
            if (row.callAnimation) {
                sprite->runAction(engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(
                    {std::begin(kCallPanelFrames), std::end(kCallPanelFrames)}, kCallFrameSeconds))));
            }
            parent->addChild(sprite, row.z);
            if (row.sprite != nullptr) {
                this->*row.sprite = sprite;
            }
            return;
        }
    }
}

void Reception_View::buildReceptionist() {
    receptionist = engine::Skeleton::createWithFile("dressup.json", "dressup.atlas", kReceptionistLoadScale);
    receptionist->setPosition(layout::at(kReceptionistSpot));
    receptionist->setTimeScale(kReceptionistTimeScale);
    receptionist->setAnimation(0, "normal_animation", true);
    receptionist->setScale(kReceptionistScale * design::spriteScale());
    addChild(receptionist);
}

void Reception_View::buildBar() { barTimer = addDeskBar(this, &barFrame); }

// Dresses the receptionist from the saved choices through slot alpha. With a family's global at 4,
// the first loop clears slots 2 to 10, then the second clears 1 to 10 and shows slot 4; at 0 the
// second skips the family. Slots are dereferenced as found, so each number used must exist in the
// skeleton.
void Reception_View::Hide_All_Slot() {
    // Slot 1 of each family keeps its set-up alpha, so item 1 is worn when
    // nothing was chosen; a chosen item replaces the whole family.
    for (int f = 1; f <= 4; ++f) {
        const dressup::FamilyInfo& family = dressup::kFamilies[f];
        for (int n = 2; n <= kOutfitItems; ++n) {
            receptionist->findSlot(numbered(family.slotPattern, n))->color.a = 0;
        }
    }
    for (int f = 1; f <= 4; ++f) {
        const dressup::FamilyInfo& family = dressup::kFamilies[f];
        if (*family.global >= 1) {
            for (int n = 1; n <= kOutfitItems; ++n) {
                receptionist->findSlot(numbered(family.slotPattern, n))->color.a = 0;
            }
            receptionist->findSlot(numbered(family.slotPattern, *family.global))->color.a = 1;
        }
    }
    // Reads the number thumbnailTapped stored, so a picture chosen earlier returns when the scene
    // is rebuilt; below 1 the sprite keeps its set-up picture.
    for (int k = 1; k <= 3; ++k) {
        const Decoration& d = kDecorations[k];
        if (*d.global >= 1) {
            (this->*d.object)->setTexture(numbered(d.usePattern, *d.global));
        }
    }
}

// The key code is not looked at, so any released key leads to the title while open_check is 0;
// other values keep the player here.
void Reception_View::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    if (open_check != 0) {
        return;
    }
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0, main_screen::createScene()));
}

void Reception_View::progressbar_Come(float /*seconds*/) { slideDeskBarIn(barFrame); }

// Needs the timer as well as the frame. Both are set by addDeskBar in buildBar, so neither bar
// method may run before that.
void Reception_View::progressbar_go(float /*seconds*/) { slideDeskBarOut(barFrame, barTimer); }

void Reception_View::touchmanage(float /*seconds*/) { decorState = 0; }

void Reception_View::ToolCome(int /*type*/) {}

void Reception_View::ToolOut(int /*type*/) {}
