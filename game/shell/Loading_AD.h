// The ad break between two levels: a loading picture slides in, a bar fills
// by 2 % every 0.1 s from 2 s on, and half a second after it is full the scene
// shows an interstitial and opens the level of LEVELNO (about 7.6 s in all).
// It is not squeezed under the banner and has no key handler.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Label;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

class Loading_AD : public engine::Layer {
public:
    static engine::Scene* createScene();
    static Loading_AD* create();
    bool init() override;

    void progressbar_fill_start(float seconds);
    void progress_done(float seconds);
    void Open_Level(float seconds);

    engine::Sprite* loadingPicture = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    engine::Sprite* labelAnimation = nullptr;
    engine::Sprite* moreGames = nullptr;
    engine::Label* percentLabel = nullptr;
    bool labelAnimationStarted = false;
    engine::Vec2 touchPoint;
    /// The bar's fill, kept here too so the fill ends even without a bar picture.
    float fillPercent = 0;

protected:
    Loading_AD() = default;
};
