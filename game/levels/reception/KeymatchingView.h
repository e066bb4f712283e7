// Level 8's key board close-up, opened from the reception's first visit: eight
// keys lie along the bottom and eight slots hang above; each key is dragged
// onto its own slot. After the eighth a full-screen burst plays and 4 s later
// the reception comes back. No icon ad, no level or next button; any key opens
// the exit pop-up.
//
// The set-up and key handler are in KeymatchingView.cpp, the touch handlers in
// KeymatchingView_touch.cpp, the places and timings in KeymatchingView_data.h.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Event;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class KeymatchingView : public engine::Layer {
public:
    static constexpr int kKeys = 8;
    /// A key's opacity is its state.
    static constexpr uint8_t kFree = 255;
    static constexpr uint8_t kHeld = 254;
    static constexpr uint8_t kPlaced = 250;

    static engine::Scene* createScene();
    static KeymatchingView* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void touchmanage(float seconds);
    // Kept for the progress bar that nothing shows here.
    void progressbar_Come(float seconds);
    void progressbar_go(float seconds);
    void ToolCome(int type);
    void ToolOut(int type);

    engine::Vec2 touchPoint;
    int dragState = 0;  // 0 free, 1 a key held or flying home, 2 a key placed
    int currentKey = 0;
    int placedCount = 0;
    engine::Vec2 homeSpot;
    std::vector<engine::Sprite*> keySprite;  // 1..8
    std::vector<engine::Sprite*> keySlot;    // 1..8
    engine::Sprite* wallBackdrop = nullptr;
    engine::Sprite* barFrame = nullptr;
    engine::ProgressTimer* barTimer = nullptr;

protected:
    KeymatchingView() = default;

private:
    /// Records the touch point; the key this finger holds, or null when it holds none.
    engine::Sprite* heldKey(engine::Touch* touch);
    void placeKey(engine::Sprite* key);
    void startHint(int rotation);

    // The finger that holds the key: moves and lifts of any other finger are
    // ignored, so a second finger can neither drag nor drop the key.
    int m_dragTouch = -1;
};
