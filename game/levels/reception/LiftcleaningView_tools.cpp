// The lift's stages: the bins coming in for the garbage, each drop and the end
// of the garbage, each tool's thumbnail coming in and its tool leaving, the
// ending, and the progress bar sliding in and out.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/LiftcleaningView_data.h"
#include "game/levels/reception/Reception_View.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Pulse.h"
#include "game/widgets/Sound.h"

using namespace lift;

namespace {
using layout::at;
using layout::later;

constexpr float kElasticPeriod = 0.3f;

// A move with a sound that starts with it.
engine::FiniteTimeAction* movingWith(engine::ActionInterval* move, const char* sound) {
    // The CallFunc takes no time, so the spawn lasts as long as `move` and can be chained in a
    // sequence. The lambda keeps the bare pointer, so `sound` must outlive the action; the callers
    // here pass string literals.
    return engine::Spawn::create(move, engine::CallFunc::create([sound] { sound::play(sound); }));
}

}  // namespace

void LiftcleaningView::ToolCome(int type) {
    switch (type) {
        case 1: {
            liftStep = kGarbagePick;
            // While dragState is 2, onTouchBegan picks nothing and onTouchMoved ignores drags, so
            // the bins slide in undisturbed.
            dragState = 2;
            dustbin->runAction(
                movingWith(engine::EaseElasticOut::create(engine::MoveTo::create(0.5f, at(kBinsIn)), kElasticPeriod),
                           "panel_come.mp3"));
            binFront->runAction(
                engine::EaseElasticOut::create(engine::MoveTo::create(0.5f, at(kBinsIn)), kElasticPeriod));
            later(this, 1, [this] {
                for (size_t k = 1; k <= kTrashPieces; ++k) {
                    trash[k]->runAction(steps::pulse(kTrashPulse, kTrashPulseSeconds));
                }
            });
            scheduleOnce(&LiftcleaningView::touchmanage, 1);
            Hand_LiftcleaningView_View->OneWayMove(at(kHandFrom), at(kHandTo), -70, 1, 1, -1);
            break;
        }
        case 2:
            // The picture is chosen from liftStep, so the next tool's pick step must be set before
            // this runs; trashDragged, finishTool and sprayFlies set it before ToolOut leads here.
            thumbName = thumbnailOfStep(liftStep);
            toolThumb->setTexture(engine::Director::getInstance()->getTextureCache()->addImage(thumbName));
            Hand_LiftcleaningView_View->Arrow1Indi(at(kThumbArrow), 1, 1, -1);
            toolThumb->runAction(
                movingWith(engine::EaseElasticOut::create(engine::MoveTo::create(0.5f, at(kThumbIn)), kElasticPeriod),
                           "panel_come.mp3"));
            scheduleOnce(&LiftcleaningView::touchmanage, 1);
            break;
        case 3:
            later(this, 3, [] { engine::Director::getInstance()->replaceScene(Reception_View::createScene()); });
            Hand_LiftcleaningView_View->Full_Screen_Particle(at(kCentre), 1, 0, "BAckgrpund_2.plist");
            break;
        default:
            break;
    }
}

void LiftcleaningView::ToolOut(int type) {
    if (type == 1) {
        // trashDragged has already counted this piece. With nine pieces, drops 1 to 8 take this
        // branch and the ninth goes on to send the bins away.
        if (trashBinned < kTrashPieces) {
            Hand_LiftcleaningView_View->Particle(binFront->getPosition() + Vec2(10, 100), 1, 0.5f, "okiconsnow.plist");
            // trashDragged moved the step on to tool 1; without this reset the remaining pieces
            // could not be picked.
            liftStep = kGarbagePick;
            scheduleOnce(&LiftcleaningView::touchmanage, 0);
            return;
        }
        Hand_LiftcleaningView_View->Particle(binFront->getPosition(), 1, 0.5f, "bigSparkles7.plist");
        // The wait and the move take 1.5 + 1 = 2.5 s, so the bins have left before the first
        // thumbnail is called at 3 s.
        binFront->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.5f),
            movingWith(engine::EaseBackIn::create(engine::MoveTo::create(1, at(kBinsOut))), "tool_back_to_place.mp3")));
        dustbin->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.5f), engine::EaseBackIn::create(engine::MoveTo::create(1, at(kBinsOut)))));
        later(this, 3, [this] { ToolCome(2); });
        return;
    }
    // Type 1 belongs to the garbage, so tool t ends as type t + 1: type 4 sends tool 3 away.
    const int t = type - 1;
    if (t < 1 || t > kTools) {
        return;
    }
    engine::Sprite* tool = toolInUse[static_cast<size_t>(t)];
    tool->runAction(engine::Sequence::create(
        movingWith(engine::EaseBackIn::create(engine::MoveTo::create(1, homeSpot)), "return_tool.mp3"),
        engine::Hide::create()));
    // Waits out the tool's 1 s flight home, then leaves in 1 s; together they fill the 2 s before
    // ToolCome changes the picture.
    toolThumb->runAction(engine::Sequence::create(
        engine::DelayTime::create(1),
        movingWith(engine::EaseBackIn::create(engine::MoveTo::create(1, at(kThumbOut))), "tool_back_to_place.mp3")));
    // toolPicked does not bring the bar in for the fly spray, so there is none to send out.
    if (t != kFlySpray) {
        scheduleOnce(&LiftcleaningView::progressbar_go, 1);
    }
    later(this, 2, [this, t] { ToolCome(t < kTools ? 2 : 3); });
}

void LiftcleaningView::progressbar_Come(float /*seconds*/) {
    barFrame->runAction(engine::MoveTo::create(0.4f, at(kBarIn)));
}

void LiftcleaningView::progressbar_go(float /*seconds*/) {
    barFrame->runAction(movingWith(engine::MoveTo::create(0.5f, at(kBarOut)), "tool_back_to_place.mp3"));
    // The bar is emptied once the 0.5 s slide is over, not while it moves. Opacity kRest is the
    // mark toolPicked looks for; without it the bar would not come in for the next tool.
    later(this, 0.5f, [this] {
        barTimer->setPercentage(0);
        barFrame->setOpacity(kRest);
    });
}
