// The dress-up's touches: the next button, the family icons that open and
// switch the panel, the page arrows, and the choice of an item.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/levels/dressup/GirlDressupView_data.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/SoundAction.h"

namespace {
constexpr engine::Vec2 kPanelOpen{945, 365};

using layout::later;
using layout::numbered;
using sound::play;

// Tests the box only, not whether the node can be seen. Callers add their own check: opacity for
// the next button, visibility for arrows, scale for thumbnails.
bool hit(const engine::Sprite* node, engine::Vec2 point) { return node->getBoundingBox().containsPoint(point); }

// The panel's move, with "panel_come.mp3" as it starts.
engine::FiniteTimeAction* panelCome() {
    return engine::Spawn::create(engine::MoveTo::create(1.0f, layout::at(kPanelOpen)),
                                 engine::CallFunc::create([] { play("panel_come.mp3"); }));
}

void setArrow(engine::Sprite* arrow, dressup::ArrowState state) {
    switch (state.kind) {
        case dressup::ArrowState::Hidden:
            arrow->setVisible(false);
            break;
        case dressup::ArrowState::Visible:
            arrow->setVisible(true);
            break;
        case dressup::ArrowState::ShownAfter:
            arrow->setVisible(false);
            // The arrow stays hidden, and so cannot be tapped, until the delay has passed.
            arrow->runAction(engine::Sequence::create(engine::DelayTime::create(state.delay), engine::Show::create()));
            break;
    }
}
}  // namespace

// The order of tests sets the priority. The next button and the icons of a closed panel answer
// even while busy is 1; after that, a locked screen swallows the touch. Every path returns true.
bool GirlDressupView::onTouchBegan(engine::Vec2 point) {
    touchPoint = point;
    if (tapNextButton()) {
        return true;
    }
    if (panelOpen == 0) {
        for (int f = 1; f <= kFamilies; ++f) {
            if (hit(icons[f], touchPoint)) {
                openPanel(f);
                return true;
            }
        }
    }
    if (busy == 1) {
        return true;
    }
    // Reached only when unlocked, so a family cannot be switched while a page is still popping in.
    if (panelOpen == 1) {
        for (int f = 1; f <= kFamilies; ++f) {
            if (hit(icons[f], touchPoint)) {
                switchFamily(f);
                return true;
            }
        }
    }
    if (tapArrow(downArrow, +1) || tapArrow(upArrow, -1)) {
        return true;
    }
    for (int item = 1; item <= kItems; ++item) {
        for (int f : dressup::kThumbnailOrder) {
            engine::Sprite* thumbnail = thumbnails[f][item];
            // Only a thumbnail that has fully popped in can be chosen.
            if (hit(thumbnail, touchPoint) && thumbnail->getScaleX() == 1.0f && thumbnail->getScaleY() == 1.0f) {
                choose(f, item);
                return true;
            }
        }
    }
    return true;
}

bool GirlDressupView::tapNextButton() {
    // Opacity doubles as a used-up mark: the first tap lowers it from 255 to 254, which looks the
    // same but makes a second tap fail here, so LEVELNO rises only once.
    if (!hit(nextButton, touchPoint) || nextButton->getOpacity() != 255) {
        return false;
    }
    // Raised before the next scene is created, so that scene already finds the new number.
    LEVELNO += 1;
    nextButton->setOpacity(254);
    play("button_touch.mp3");
    engine::Director::getInstance()->replaceScene(Loading_AD::createScene());
    return true;
}

// Runs for the first tap on an icon. Nothing in this class sets panelOpen back to 0, so later icon
// taps go to switchFamily.
void GirlDressupView::openPanel(int newFamily) {
    panelOpen = 1;
    busy = 1;
    family = newFamily;
    page = 0;
    for (int f = 1; f <= kFamilies; ++f) {
        const engine::Vec2 home = dressup::kIconPositions[f];
        // Each icon waits 0.6 s and then slides 120 units left in 0.4 s, arriving with the panel
        // at 1.0 s. The target comes from the table, for example x 935 to 815.
        icons[f]->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.6f), engine::MoveTo::create(0.4f, design::point(home.x - 120, home.y))));
    }
    panel->runAction(panelCome());
    downArrow->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::Show::create()));
    upArrow->setVisible(false);
    popFirstPage();
}

void GirlDressupView::switchFamily(int newFamily) {
    family = newFamily;
    busy = 1;
    page = 0;
    engine::Sprite* icon = icons[newFamily];
    icon->runAction(engine::Spawn::create(engine::RotateTo3D::create(0.5f, 0, 720),
                                          engine::JumpTo::create(0.5f, icon->getPosition(), 100, 1),
                                          engine::CallFunc::create([] { play("woosh.mp3"); })));
    // Must run before popFirstPage: the old page would otherwise stay at full scale on the spots
    // the new one uses.
    Next_Move();
    panel->runAction(panelCome());
    // A show still pending from the last page turn must not bring an arrow back.
    downArrow->stopAllActions();
    upArrow->stopAllActions();
    downArrow->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::Show::create()));
    upArrow->setVisible(false);
    popFirstPage();
}

// Items start 0.2 s apart once the panel has arrived, and take 0.3 s each. For hair, the fourth
// starts at 1.6 s and ends at 1.9 s, just before the unlock at 2.0 s.
void GirlDressupView::popFirstPage() {
    const dressup::FamilyInfo& info = dressup::kFamilies[family];
    for (int k = 0; k < info.itemsOnFirstPage; ++k) {
        thumbnails[family][k + 1]->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.0f + 0.2f * static_cast<float>(k)),
                                     engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.0f)),
                                     SoundAction::create("Entry_SFX.mp3", 0.26f)));
    }
    scheduleOnce(&GirlDressupView::touchmanage, info.firstPageUnlock);
}

bool GirlDressupView::tapArrow(engine::Sprite* arrow, int direction) {
    if (!hit(arrow, touchPoint) || !arrow->isVisible()) {
        return false;
    }
    busy = 1;
    // Changed before turnPage is called, because the table is searched by the page being turned
    // to.
    page += direction;
    play("arrow_tap.mp3");
    arrow->runAction(engine::Sequence::create(engine::FadeTo::create(0.2f, 150), engine::FadeTo::create(0.2f, 255)));
    if (!turnPage(direction)) {
        // No page there: undo the turn rather than leave the panel locked.
        page -= direction;
        busy = 0;
    }
    return true;
}

// Finds the row for this direction, family and new page. Going down from hair page 0 matches page
// 1: items 5 to 8 start at 0, 0.2, 0.4 and 0.6 s, the last ends at 0.9 s, and touches unlock at
// 1.0 s. With no matching row it changes nothing and returns false, and tapArrow takes the step
// back.
bool GirlDressupView::turnPage(int direction) {
    for (const dressup::PageTurn& row : dressup::kPageTurns) {
        if (row.direction != direction || row.family != family || row.page != page) {
            continue;
        }
        // Comes before the arrow states are applied, since it hides both arrows and would undo
        // them.
        Next_Move();
        setArrow(downArrow, row.down);
        setArrow(upArrow, row.up);
        for (int k = 0; k < row.itemCount; ++k) {
            thumbnails[family][row.firstItem + k]->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.2f * static_cast<float>(k)),
                engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.0f),
                                      engine::CallFunc::create([] { play("Entry_SFX.mp3"); }))));
        }
        scheduleOnce(&GirlDressupView::touchmanage, row.unlock);
        return true;
    }
    return false;
}

// Clears the panel for a new page: both arrows are hidden and all forty thumbnails shrink to 0,
// whichever family or page was showing.
void GirlDressupView::Next_Move() {
    downArrow->setVisible(false);
    upArrow->setVisible(false);
    for (int f = 1; f <= kFamilies; ++f) {
        for (int item = 1; item <= kItems; ++item) {
            thumbnails[f][item]->setScale(0);
        }
    }
}

// Puts an item on and stores its number in the family's global, so the choice outlives this scene.
// The other three families keep their slots as they are.
void GirlDressupView::choose(int chosenFamily, int item) {
    const dressup::FamilyInfo& info = dressup::kFamilies[chosenFamily];
    play("starTouch.mp3");
    busy = 1;
    *info.global = item;
    Character->setAnimation(0, "dress_change_animation", true);
    // The change animation is started as a loop, so this delayed call is what ends it.
    later(Character, dressup::kChangeSeconds, [this] { Character->setAnimation(0, "normal_animation", true); });
    // Clears the whole family rather than just the previous item, so no record of the old choice
    // is needed. The chosen slot is raised afterwards, which also makes picking the same item
    // again work.
    for (int n = 1; n <= kItems; ++n) {
        Character->findSlot(numbered(info.slotPattern, n))->color.a = 0;
    }
    Character->findSlot(numbered(info.slotPattern, item))->color.a = 1;

    particle = engine::ParticleSystem::create(info.particleFile);
    particle->setPosition(layout::at(info.particlePosition));
    particle->setScale(1);
    particle->setDuration(dressup::kChangeSeconds);
    addChild(particle, 10);

    Hand_GirlDressupView_View->Appriciation();
    // Uses the same 0.84 s as the animation and the particles, so the next touch is accepted as
    // they finish.
    scheduleOnce(&GirlDressupView::touchmanage, dressup::kChangeSeconds);
}
