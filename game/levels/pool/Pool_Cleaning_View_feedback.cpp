// The pool's feedback: the ready sparkle at a tool's grey thumb, the hint
// hand's drag and tap hints, the step burst a finished job gets, the end burst
// of the level, the praise voice and the one-sound methods the jobs schedule.
// Every burst is a new particle node that stays in the scene.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/HintMoves.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Praise.h"
#include "game/widgets/Sound.h"

using namespace pool;

Pool_Cleaning_View::Particle* Pool_Cleaning_View::burst(const char* plist, Vec2 at, float scale, int z) {
    Particle* system = engine::ParticleSystem::create(plist);
    system->setPosition(at);
    system->setScale(scale * design::spriteScale());
    system->setVisible(true);
    addChild(system, z);
    return system;
}

void Pool_Cleaning_View::readySparkle(const Sprite* thumb) {
    effectParticle = burst("success.plist", thumb->getPosition(), 1, kSparkleZ);
    sound::play("starTouch 3.mp3");
}

void Pool_Cleaning_View::GenRightPointer_Method(int type) {
    if (type == 1) {
        hint_moves::slide(hintHand, layout::at(hintFrom), layout::at(hintTo));
    } else if (type == 2) {
        hint_moves::jump(hintHand, layout::at(hintTapSpot));
    }
}

void Pool_Cleaning_View::Etc_Method(float /*seconds*/) {
    for (const EtcRow& row : kEtcRows) {
        if (row.step != step) {
            continue;
        }
        effectParticle = burst("Gen_Par.plist", layout::at(row.point), row.scale, row.z);
        sound::play("particles_sound.mp3");
        scheduleOnce(&Pool_Cleaning_View::rendomsound, kPraiseDelay);
        for (int swoosh : kSwooshSteps) {
            if (swoosh == row.step) {
                scheduleOnce(&Pool_Cleaning_View::ToolBack_Sound, 0.01f);
            }
        }
        return;
    }
}

void Pool_Cleaning_View::rendomsound(float /*seconds*/) { praise::play(); }

void Pool_Cleaning_View::View_End_Method(float /*seconds*/) {
    effectParticle = burst("View_End.plist", layout::at(kEndBurstPoint), 1, kEndBurstZ);
    sound::play("particles_sound.mp3");
    sound::play("cheer.mp3");
    sound::play("Claping.mp3");
    scheduleOnce(&Pool_Cleaning_View::rendomsound, kPraiseDelay);
}

void Pool_Cleaning_View::ToolBack_Sound(float /*seconds*/) { sound::play("Pachhu_gayu.mp3"); }
void Pool_Cleaning_View::ToolBack_Sound2(float /*seconds*/) { sound::play("Pachhu_gayu.mp3"); }
void Pool_Cleaning_View::WaterSuck_Sound(float /*seconds*/) { sound::play("water_suck.mp3"); }
void Pool_Cleaning_View::PopupOpen_Sound(float /*seconds*/) { sound::play("open_the_popup.mp3"); }
void Pool_Cleaning_View::Touchwood_Sound(float /*seconds*/) { sound::play("button_touch_Wood.mp3"); }
void Pool_Cleaning_View::ToolCome_Sound(float /*seconds*/) { sound::play("tool_aayu.mp3"); }
