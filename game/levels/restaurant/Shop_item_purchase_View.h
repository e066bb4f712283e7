// The ingredient shop the restaurant pushes over itself when the player taps a
// used-up ingredient. Twelve items at 30 coins each stand in a cupboard; a tap
// pays with five flying coins and refills that ingredient to 5. Short of coins,
// a pop-up opens instead, whose video button gives 30 coins at once. The done
// button pops the shop and the restaurant goes on where it stopped.
//
// It owns its own coin panel (for the payment and the award) and tutorial-hand
// layer, both in their globals, and opens the exit pop-up from any key.
#pragma once

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"
#include "game/levels/restaurant/Restaurant_View_data.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine

class Shop_item_purchase_View : public engine::Layer {
public:
    static engine::Scene* createScene();
    static Shop_item_purchase_View* create();
    ~Shop_item_purchase_View() override;
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;
    /// The touch-began handler, with the point in the layer's space.
    bool onTouchBegan(engine::Vec2 point);

    /// Lets items take taps again.
    void touchmanage(float seconds);

    engine::Vec2 touchPoint;
    /// 1 from an accepted item tap until touchmanage clears it.
    int busy = 0;
    /// 0 after set-up; 1 while the not-enough-coins pop-up waits for its video
    /// button; 2 once the video button was used.
    int coinPopupState = 0;

    engine::Sprite* background = nullptr;
    engine::Sprite* cupboard = nullptr;
    engine::Sprite* items[restaurant::kIngredients] = {};
    engine::Sprite* priceTags[restaurant::kIngredients] = {};
    engine::Label* priceLabels[restaurant::kIngredients] = {};
    engine::Sprite* doneButton = nullptr;
    engine::Layer* coinPopup = nullptr;
    engine::Sprite* popupBackdrop = nullptr;
    engine::Sprite* popupPanel = nullptr;
    engine::Sprite* videoButton = nullptr;
    engine::Sprite* iconFrame = nullptr;

protected:
    Shop_item_purchase_View() = default;

private:
    void buildShelves();
    void buildCoinPopup();
    void tapDone();
    void tapItems();
    void buy(int item);
    void openCoinPopup();
    void tapVideoButton();
};
