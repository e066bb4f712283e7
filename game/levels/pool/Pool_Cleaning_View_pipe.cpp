// The pipe close-up, last on the fourth panel: a tap on its thumb opens it
// with a side panel; the plucker pulls the grass out on one touch of its ring,
// and the clay remover wears the clay until its bar's window, which closes the
// close-up and starts the refill.
#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

constexpr Vec2 kPluckerHintFrom{886.99f, 391.2f};
constexpr Vec2 kPluckerHintTo{534.54f, 403.2f};
constexpr Vec2 kClayHintFrom{877.97f, 250.8f};
constexpr Vec2 kClayHintTo{500.28f, 356.4f};
constexpr Vec2 kPluckerSpotOffset{-40, -55};
constexpr Vec2 kOverTheGrass{535.44f, 441.6f};
constexpr float kClayWindowLow = 97;

}  // namespace

void Pool_Cleaning_View::pipeZoomOpened() {
    sound::play("tool_aayu.mp3");
    zoom(pipeZoomLayer, 1, 0);
    slideIn(Panel::PipeZoom, 1, &Pool_Cleaning_View::ToolBack_Sound);
    hintFrom = kPluckerHintFrom;
    hintTo = kPluckerHintTo;
    layout::later(this, 2.2f, [this] {
        Round_grass->setVisible(true);
        GenRightPointer_Method(1);
        readySparkle(pluker_bw_thume);
    });
    stepLater(2.3f, 56);
}

bool Pool_Cleaning_View::pluckerDrag() {
    pluker[1]->setPosition(finger);
    pluker[2]->setPosition(finger);
    Gen_efault_pluker->setPosition(finger + kPluckerSpotOffset);
    if (!Gen_efault_pluker->getBoundingBox().intersectsRect(Round_grass->getBoundingBox())) {
        return false;
    }
    step = 58;
    Round_grass->setVisible(false);
    park(Round_grass);
    sound::play("open_the_popup.mp3");
    auto home = [this] { return fly_home::easedTo(toolHome, 1); };
    pluker[1]->runAction(engine::Sequence::create(engine::JumpTo::create(1, layout::at(kOverTheGrass), 100, 1),
                                                  engine::Hide::create(), home(), engine::Hide::create()));
    pluker[2]->runAction(engine::Sequence::create(engine::JumpTo::create(1, layout::at(kOverTheGrass), 100, 1),
                                                  engine::Show::create(), home(), engine::Hide::create()));
    hintFrom = kClayHintFrom;
    hintTo = kClayHintTo;
    layout::later(this, 1, [] { sound::play("trees_shake2.mp3"); });
    show_later::hide(grass, 1);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 2);
    endRow({.thumb = &Pool_Cleaning_View::pluker_thume,
            .at = 2,
            .next = &Pool_Cleaning_View::clay_remover_thume,
            .hint = 1,
            .step = 59});
    barMove(progressbar_1_left, kSlideDistance, 2.5f);
    return false;
}

void Pool_Cleaning_View::pluckerReleased() {
    pluker[2]->runAction(engine::Sequence::create(fly_home::easedTo(toolHome, kReturnSeconds), engine::Hide::create()));
}

bool Pool_Cleaning_View::clayBar() {
    if (!reached(progressbar_2_clayRemover, kClayWindowLow, clayDone)) {
        return false;
    }
    step = 61;
    clay->setOpacity(0);
    park(Gen_efault_clayRemover);
    endToolJob(clay_remover, claySoundId, &Pool_Cleaning_View::clay_remover_thume, nullptr, -1);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 1);
    barMove(progressbar_1_left, -kSlideDistance, 1);
    barMove(progressbar_2_clayRemover, -kSlideDistance, 1);
    // The close-up's own panel swooshes by the second sound: the refill's
    // panel change, started now too, swooshes by the first.
    slideOut(Panel::PipeZoom, 2.5f, &Pool_Cleaning_View::ToolBack_Sound2);
    zoom(pipeZoomLayer, 0, 3.7f);
    layout::later(this, 3.7f, [] { sound::play("close_popupk.mp3"); });
    endRow({.thumb = &Pool_Cleaning_View::pipe_zoom_view_thume, .at = 5.2f, .showsThumb = false});
    refill();
    return false;
}
