// The level select: nine room pictures, each opening its level through the
// level table, a per-level lock that would open a rewarded-video pop-up (every
// lock is hidden, so all levels are open), and the game's only rewarded-video
// listener. Any key returns to the title screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Button.h"
#include "game/ads/VantiroRewardListener.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class Level_Scene : public engine::Layer, public VantiroRewardListener {
public:
    static engine::Scene* createScene();
    static Level_Scene* create();
    ~Level_Scene() override;
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    void onRewardAdLoaded() override;
    void onRewardAdFailedToLoad() override;
    void onUserEarnedReward() override;
    void OnButtonClick(engine::Ref* sender, engine::ui::Button::TouchEventType type);

    /// Level k's button is at index k - 1.
    engine::Sprite* levelButtons[9] = {};
    engine::Sprite* background = nullptr;
    engine::Layer* rewardPopUp = nullptr;
    int lastPopUpTag = 0;
    engine::Vec2 touchPoint;

protected:
    Level_Scene() = default;

private:
    /// This screen's lock sprites, level k at index k - 1; `Lock1` holds the
    /// same pointers until another level select replaces them.
    engine::Sprite* m_locks[9] = {};
    /// The touch-began handler, with the point in the layer's space.
    bool onTouchBegan(engine::Vec2 point);
};
