// The strip of buttons ten scenes carry: a level button that opens the exit
// pop-up, a more-games button, a next button parked below the screen until the
// scene moves it in, and the coin counter with a pool of coins that fly when
// coins are earned or spent. It keeps the coin total and its stored copy.
//
// Each coin that is still flying holds one step of the total. When the panel
// goes before its coins land (the scene is left mid-flight), the steps still
// due are applied and stored, so no coins are lost.
//
// Its buttons open the exit pop-up and the ad break, which stand above the
// widgets, so the panel is built in the shell (game/shell/coin_panal.cpp).
#pragma once

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace engine {
class FiniteTimeAction;
class Label;
class Sprite;
}  // namespace engine

class coin_panal : public engine::Layer {
public:
    static constexpr int kCoinPoolSize = 50;
    static constexpr int kCoinsPerStep = 6;

    static coin_panal* create();
    ~coin_panal() override;
    bool init() override;
    void onEnter() override;
    void cleanup() override;

    /// An award: How_Many_Coin_Give / 6 coins fly from (x, y) to the counter.
    void Coin_Add(float x, float y);
    /// A payment: `count` coins (1..50) fly from the counter to `point`.
    void Coin_Reduce(engine::Vec2 point, int count);
    /// The next button's action: raises LEVELNO and opens the ad break.
    void Replace_Next();
    void Enter_Next_Btn();
    void Exit_Next_Btn();

    /// The touch-began handler, with the point in the panel's space.
    bool onTouchBegan(engine::Vec2 point);

    engine::Sprite* counterPanel = nullptr;
    engine::Label* counterLabel = nullptr;
    engine::Sprite* coins[kCoinPoolSize] = {};
    engine::Sprite* backButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Vec2 touchPoint;

    /// Coins (in units of the total) still flying: landed steps are not in it.
    [[nodiscard]] int pendingCoins() const { return m_pendingCoins; }

protected:
    coin_panal() = default;

private:
    void bounce(engine::Sprite* button, engine::FiniteTimeAction* followUp);
    void flyCoin(int index, engine::Vec2 from, engine::Vec2 to, int delta);
    void applyStep(int delta);
    void settleFlyingCoins();
    void showTotal();

    int m_pendingCoins = 0;
};
