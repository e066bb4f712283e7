// The reception's tables: what each visit offers, where the decoration
// thumbnails start and land, and the three objects that can be decorated.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/app/Globals.h"
#include "game/levels/reception/Reception_View.h"
#include "game/widgets/Layout.h"

namespace reception {

using Vec2 = engine::Vec2;
using RV = Reception_View;

/// The visit counter's values that offer something; later visits offer nothing.
enum Visit { KeyBoardVisit = 0, LiftVisit = 1, DecorationVisit = 2 };

/// Tags of the touch areas: open for a choice, or closed.
constexpr int kAreaOpen = -1;
constexpr int kAreaClosed = 10;

/// Opacity markers: a button that may be tapped, and one that was.
constexpr uint8_t kReady = 255;
constexpr uint8_t kTaken = 254;

/// The coin panel's buttons on this scene.
constexpr Vec2 kMoreGamesSpot{55, 704};
constexpr Vec2 kLevelButtonSpot{155, 704};
constexpr Vec2 kNextButtonSpot{255, 704};

/// The done button on-screen and parked.
constexpr Vec2 kDoneShown{955, 704};
constexpr Vec2 kDoneParked{1455, 704};

/// The icon ad's point.
constexpr Vec2 kIconAdPoint{80, 100};

/// The third visit's hint arrows, one per object, pointing at its touch area.
constexpr Vec2 kDecorationArrows[4] = {{}, {377, 207}, {131, 588}, {702, 356}};
constexpr float kDecorationArrowScale = 0.4f;

constexpr float kThumbFlightSeconds = 0.5f;
constexpr float kChoiceLockSeconds = 1.0f;
constexpr float kHideThumbsAfter = 0.1f;
constexpr float kChoiceBurstDelay = 0.5f;
constexpr float kPulseSeconds = 0.5f;

/// One decoratable object: its touch area and sprite, where its thumbnails
/// start and land, its burst, its global and its pictures by choice.
struct Decoration {
    engine::Sprite* RV::*touchArea;
    engine::Sprite* RV::*object;
    Vec2 origin;
    float thumbX;
    float thumbTopY;
    const char* burst;
    int32_t* global;
    layout::NumberPattern thumbPattern;
    layout::NumberPattern usePattern;
};

/// Object 1..3: pot, table, clock (0 unused). The clock is its own touch area.
inline const Decoration kDecorations[4] = {
    {},
    {&RV::potSpot,
     &RV::potSprite,
     {693, 268},
     860,
     570,
     "shoes_particle.plist",
     &which_pot,
     "LR_Change_Thumb_1_%d.png",
     "LR_Change_Use_1_%d.png"},
    {&RV::tableSpot,
     &RV::tableSprite,
     {353, 205},
     755,
     570,
     "bigSparkles7.plist",
     &which_tabel,
     "LR_Change_Thumb_2_%d.png",
     "LR_Change_Use_2_%d.png"},
    {&RV::clockSprite,
     &RV::clockSprite,
     {132, 610},
     377,
     610,
     "toolParticel_4.plist",
     &which_clock,
     "LR_Change_Thumb_3_%d.png",
     "LR_Change_Use_3_%d.png"},
};
constexpr float kThumbStepY = 125;

/// The table's second picture follows the table's choice.
constexpr layout::NumberPattern kTableShadowPattern = "t_0000_table_000_%d.png";

/// The squash a decorated object plays: six 0.1-s steps of x and y scales.
constexpr Vec2 kSquash[6] = {{1.1f, 1}, {1, 1.1f}, {1, 1}, {1.2f, 1.1f}, {1, 1}, {1, 1}};
constexpr float kSquashStepSeconds = 0.1f;

}  // namespace reception
