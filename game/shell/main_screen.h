// The title screen: three title pictures wipe in, the play button rocks and
// leads to the level select, the more-games button pulses. Any key quits.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

class main_screen : public engine::Layer {
public:
    static engine::Scene* createScene();
    static main_screen* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    engine::Sprite* background = nullptr;
    engine::ProgressTimer* titlePictures[3] = {};
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* iconFrame = nullptr;
    engine::Vec2 touchPoint;

protected:
    main_screen() = default;
};
