// The soap-machine close-up, between the frog net and the soap gun: a tap on
// the soap gun's thumb opens it, a tap on the machine opens its lid and brings
// a side panel with a bucket of water and a box of powder, each carried onto
// the inlet to pour, and a last tap starts the machine and closes the close-up.
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

// Carries the close-up through steps 34 to 45, with touch rows starting each stage and timed
// actions ending it. Taps lead into soapZoomOpened, soapMachineOpened and soapMachineStarted,
// while the two drags wait for their tool to meet the inlet and then share pourIntoMachine. At
// each hand-over the step takes a value that no touch row tests (34, 36, 39, 42, 44), so a finger
// can't disturb the animation. A delayed step change then opens the next stage.
constexpr Vec2 kMachineTapSpot{563.38f, 548.4f};
constexpr Vec2 kBucketHintFrom{886.99f, 391.2f};
constexpr Vec2 kBucketHintTo{534.54f, 403.2f};
constexpr Vec2 kPowderHintFrom{882.48f, 254.4f};
constexpr Vec2 kPowderHintTo{543.55f, 409.2f};
constexpr Vec2 kStartTapSpot{459.72f, 652.8f};
constexpr Vec2 kSoapGunHintFrom{66.92f, 329.25f};
constexpr Vec2 kSoapGunHintTo{655.27f, 159.29f};
constexpr Vec2 kOverTheInlet{676.96f, 516.0f};
// The pour's times all count from the moment the tool meets the inlet. The jump there takes 1 s,
// the pour runs from 1.0 to 3.5 s, the flight home takes 1 s more, and the row ends at 4.5 s.
// Changing one of these means changing the others with it.
constexpr float kPourStarts = 1.0f;
constexpr float kFrameSeconds = 0.5f;
constexpr float kLevelRiseSeconds = 2.5f;
constexpr float kToolBackAt = 3.5f;
constexpr float kTickAt = 4.5f;

// A frame shown in the pour's half-second slots from `first`, every other slot.
engine::FiniteTimeAction* frameTurns(float first, int turns) {
    std::vector<engine::FiniteTimeAction*> actions{engine::DelayTime::create(first)};
    for (int i = 0; i < turns; ++i) {
        // The gap goes between turns only, so the first turn starts exactly at first and nothing
        // trails the last one.
        if (i > 0) {
            actions.push_back(engine::DelayTime::create(kFrameSeconds));
        }
        actions.push_back(engine::Show::create());
        actions.push_back(engine::DelayTime::create(kFrameSeconds));
        actions.push_back(engine::Hide::create());
    }
    return engine::Sequence::create(actions);
}

}  // namespace

void Pool_Cleaning_View::soapZoomOpened() {
    sound::play("tool_aayu.mp3");
    zoom(soapZoomLayer, 1, 0);
    hintTapSpot = kMachineTapSpot;
    layout::later(this, 0.5f, [this] { GenRightPointer_Method(2); });
    // Step 35 lets the machine be tapped, a moment after the hint has been asked for.
    stepLater(0.6f, 35);
}

void Pool_Cleaning_View::soapMachineOpened() {
    // The two pictures swap places, and the tap rows follow: step 35 tests member 1 and step 43
    // tests member 2.
    soap_machin[1]->setVisible(false);
    soap_machin[2]->setVisible(true);
    slideIn(Panel::SoapZoom, 1, &Pool_Cleaning_View::ToolBack_Sound);
    scheduleOnce(&Pool_Cleaning_View::rendomsound, 0.01f);
    hintFrom = kBucketHintFrom;
    hintTo = kBucketHintTo;
    layout::later(this, 2.2f, [this] {
        GenRightPointer_Method(1);
        readySparkle(buket_bw_thume);
    });
    stepLater(2.3f, 37);
}

// Runs on each move while step 38 holds. The first overlap sets step 39, which stops further drags
// and also keeps the release handler from sending the bucket home while it pours. The inlet is
// left in place because the powder needs it next.
bool Pool_Cleaning_View::bucketDrag() {
    buket[1]->setPosition(finger);
    if (buket[1]->getBoundingBox().intersectsRect(Gen_efault_soapInlet->getBoundingBox())) {
        step = 39;
        hintFrom = kPowderHintFrom;
        hintTo = kPowderHintTo;
        pourIntoMachine(buket, water_use,
                        {.thumb = &Pool_Cleaning_View::buket_thume,
                         .next = &Pool_Cleaning_View::washing_powder_thume,
                         .hint = 1,
                         .step = 40});
    }
    return false;
}

bool Pool_Cleaning_View::powderDrag() {
    washing_powder[1]->setPosition(finger);
    if (washing_powder[1]->getBoundingBox().intersectsRect(Gen_efault_soapInlet->getBoundingBox())) {
        step = 42;
        // The powder is the last thing to go in, so the inlet's hit area is taken away here.
        Gen_efault_soapInlet->setVisible(false);
        park(Gen_efault_soapInlet);
        hintTapSpot = kStartTapSpot;
        pourIntoMachine(washing_powder, liquid_use55,
                        {.thumb = &Pool_Cleaning_View::washing_powder_thume, .hint = 2, .step = 43});
        // The bubbles come up 1 s into the pour.
        show_later::show(Bubble55, 2);
    }
    return false;
}

// Expects the carried picture at index 1 and two pour frames at 2 and 3. The caller sets step and
// the next hint first; end is a copy, so filling in its time here does not touch the caller's
// value.
void Pool_Cleaning_View::pourIntoMachine(Sprites& tool, Sprite* level, RowEnd end) {
    sound::play("open_the_popup.mp3");
    Sprite* carried = tool[1];
    carried->runAction(
        engine::Sequence::create(engine::JumpTo::create(1, layout::at(kOverTheInlet), 100, 1), engine::Hide::create(),
                                 engine::DelayTime::create(kToolBackAt - kPourStarts), engine::Show::create(),
                                 fly_home::easedTo(toolHome, 1), engine::Hide::create()));
    layout::later(this, kPourStarts, [] { sound::play("Effect_water.mp3"); });
    // The two frames alternate without a gap: this one shows at 1.0, 2.0 and 3.0 s, the other at
    // 1.5 and 2.5 s, each for half a second, so the pour ends at 3.5 s.
    tool[2]->runAction(frameTurns(kPourStarts, 3));
    tool[3]->runAction(frameTurns(kPourStarts + kFrameSeconds, 2));
    // The level rises for the same 2.5 s that the frames run.
    level->runAction(engine::Sequence::create(engine::DelayTime::create(kPourStarts),
                                              engine::ScaleTo::create(kLevelRiseSeconds, 1)));
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, kToolBackAt);
    end.at = kTickAt;
    endRow(end);
}

// Puts the closed machine back and queues the way out. The soap gun becomes ready at 2.8 s, after
// the zoom-out has been started at 2.2 s and the hint at 2.7 s.
void Pool_Cleaning_View::soapMachineStarted() {
    soap_machin[2]->setVisible(false);
    soap_machin[1]->setVisible(true);
    Bubble55->setVisible(false);
    slideOut(Panel::SoapZoom, 1);
    scheduleOnce(&Pool_Cleaning_View::rendomsound, 0.01f);
    zoom(soapZoomLayer, 0, 2.2f);
    barMove(progressbar_1_right, -kSlideDistance, 2.7f);
    layout::later(this, 2.7f, [] { sound::play("close_popupk.mp3"); });
    hintFrom = kSoapGunHintFrom;
    hintTo = kSoapGunHintTo;
    layout::later(this, 2.7f, [this] { GenRightPointer_Method(1); });
    stepLater(2.8f, 45);
}
