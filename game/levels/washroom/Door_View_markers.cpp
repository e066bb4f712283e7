// The target markers: spinning rings and bobbing pointing hands, all hidden at
// z 10 from the set-up, moving for ever so that one shown is already in motion.
// Several are drop targets or tap areas by their boxes alone.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"

using namespace washroom;

namespace {

constexpr float kSpinSeconds = 5;
constexpr float kBobSeconds = 0.5f;
constexpr float kBob = 20;
constexpr int kMarkerZ = 10;

engine::Sprite* makeMarker(MarkerKind kind, float scale) {
    const bool ring = kind == MarkerKind::Ring;
    engine::Sprite* marker = engine::Sprite::create(ring ? "Roundqxvj.png" : "Hand_Indicatorqxvj.png");
    marker->setScale(scale * design::spriteScale());
    marker->setVisible(false);
    engine::ActionInterval* motion = nullptr;
    switch (kind) {
        case MarkerKind::Ring:
            motion = engine::RotateBy::create(kSpinSeconds, 360);
            break;
        case MarkerKind::HandDown:
        case MarkerKind::HandUp:
            marker->setRotation(kind == MarkerKind::HandDown ? 180 : 0);
            motion = engine::Sequence::create(engine::MoveBy::create(kBobSeconds, {0, kBob}),
                                              engine::MoveBy::create(kBobSeconds, {0, -kBob}));
            break;
        case MarkerKind::HandSlanted:
            marker->setRotation(-135);
            motion = engine::Sequence::create(engine::MoveBy::create(kBobSeconds, {kBob, kBob}),
                                              engine::MoveBy::create(kBobSeconds, {-kBob, -kBob}));
            break;
    }
    marker->runAction(engine::RepeatForever::create(motion));
    return marker;
}

}  // namespace

void Door_View::buildMarkers() {
    for (const MarkerRow& row : kMarkers) {
        if (row.single != nullptr) {
            engine::Sprite* marker = makeMarker(row.kind, row.scale);
            marker->setPosition(layout::at(row.places[0]));
            addChild(marker, kMarkerZ);
            this->*row.single = marker;
            continue;
        }
        // A group is made at the parking point, then moved to its places.
        Sprites& group = this->*row.group;
        group.assign(1, nullptr);
        for (const Vec2 place : row.places) {
            engine::Sprite* marker = makeMarker(row.kind, row.scale);
            marker->setPosition(layout::at(kMarkerParking));
            addChild(marker, kMarkerZ);
            marker->setPosition(layout::at(place));
            group.push_back(marker);
        }
    }
}
