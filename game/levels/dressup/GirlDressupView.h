// Level 2: the player dresses the receptionist, a skeleton whose outfit is 40
// slots, ten items in each of four families (hair, earrings, dress, shoes).
// Four icons slide in a panel of thumbnails; arrows page through it; tapping a
// thumbnail puts that item on. The choices live in the which_* globals, which
// the reception shows again. The next button works from the start.
#pragma once

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace engine {
class ParticleSystem;
class Scene;
class Skeleton;
class Sprite;
}  // namespace engine

class GirlDressupView : public engine::Layer {
public:
    static constexpr int kFamilies = 4;
    static constexpr int kItems = 10;
    enum Family { Hair = 1, Earrings = 2, Dress = 3, Shoes = 4 };

    static engine::Scene* createScene();
    static GirlDressupView* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    void Hide_All_Slot();
    void Show_Character_Body_Slot();
    void Next_Move();
    void touchmanage(float seconds);

    /// The touch-began handler, with the point in the layer's space.
    bool onTouchBegan(engine::Vec2 point);

    engine::Vec2 touchPoint;
    int busy = 0;
    int family = Hair;
    int page = 0;
    int panelOpen = 0;

    engine::Sprite* background = nullptr;
    engine::Sprite* lightOverlay = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::Sprite* iconFrame = nullptr;
    /// Index 1..4 by family; index 0 unused.
    engine::Sprite* icons[kFamilies + 1] = {};
    engine::Sprite* panel = nullptr;
    engine::Sprite* downArrow = nullptr;
    engine::Sprite* upArrow = nullptr;
    /// thumbnails[family][item], both from 1; index 0 unused.
    engine::Sprite* thumbnails[kFamilies + 1][kItems + 1] = {};
    engine::Sprite* nextButton = nullptr;
    engine::Skeleton* Character = nullptr;
    engine::ParticleSystem* particle = nullptr;

protected:
    GirlDressupView() = default;

private:
    // Set-up.
    void buildThumbnails();
    void placeIconAd();
    // Touches.
    bool tapNextButton();
    void openPanel(int newFamily);
    void switchFamily(int newFamily);
    bool tapArrow(engine::Sprite* arrow, int direction);
    void popFirstPage();
    bool turnPage(int direction);
    void choose(int chosenFamily, int item);
};
