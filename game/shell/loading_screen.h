// The first screen of every run: the title flips open, shut and open, a bar
// fills for five seconds, then the play and more-games buttons rise from below
// the screen. Play leads to the title screen. It places every point at
// (x·sx, y·sy) and scales sprites by (sx, sy), and it is not squeezed.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

class loading_screen : public engine::Layer {
public:
    static engine::Scene* createScene();
    static loading_screen* create();
    bool init() override;

    /// Starts the bar ticking every 0.1 s (the title's call-back).
    void startFill();
    void fillTick(float seconds);

    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    /// The bar's fill, kept in the scene so the fill ends and the buttons
    /// arrive even when the bar picture cannot be shown.
    float fillPercent = 0;

protected:
    loading_screen() = default;

private:
    engine::Vec2 at(float x, float y) const { return {x * m_sx, y * m_sy}; }
    engine::Size m_winSize;
    float m_sx = 1;
    float m_sy = 1;
};
