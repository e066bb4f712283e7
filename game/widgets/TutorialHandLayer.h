// What the two tutorial-hand layers share: a pointing hand that slides, taps
// or pulses, a single arrow, a numbered set of bouncing arrows, three particle
// slots and the praise voices. Hand_Indication and vimor_Hand_Indication are
// this layer with their own pictures, anchors and arrow counts.
//
// Every position is a point in the layer's own space, which covers its scene.
// Arrow numbers outside 1..arrowCount() are ignored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class TutorialHandLayer : public engine::Layer {
public:
    /// The pictures, anchors and counts that tell the two hand layers apart.
    struct Look {
        const char* handPicture;
        const char* arrowPicture;
        engine::Vec2 anchor;
        float handRotation;
        float arrowRotation;
        int arrowCount;
    };

    bool init() override;

    /// Drag hint: the hand slides from `from` to `to`, `repeat` times (-1: until hidden).
    void OneWayMove(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float scale, int repeat);
    /// Tap hint: the hand shows at `point` at once and pulses.
    void Blink(engine::Vec2 point, int rotation, float delay, float scale, int repeat);
    /// Stops the hand and hides it (only the hand: the praise cool-down goes on).
    void HideHand();
    void Arrow1Indi(engine::Vec2 point, float delay, float scale, int repeat);
    void HideArrow1();
    virtual void Arrow2Indi(engine::Vec2 point, float delay, float scale, int repeat, int arrowNumber);
    virtual void HideArrow2(int arrowNumber);
    void HideAllArrow2(int count);
    void Particle(engine::Vec2 point, float scale, float delay, const std::string& file);
    void Particle1(engine::Vec2 point, float scale, float delay, const std::string& file);
    void Full_Screen_Particle(engine::Vec2 point, float scale, float delay, const std::string& file);
    /// Plays the next of ten praise voices unless this layer played one less
    /// than 1.6 s ago.
    void Appriciation();

    /// Arrow `number` of the set (1..arrowCount()), or null outside that range.
    [[nodiscard]] engine::Sprite* arrow(int number) const;
    [[nodiscard]] int arrowCount() const { return static_cast<int>(arrows.size()) - 1; }

    engine::Sprite* praiseTimer = nullptr;
    engine::Sprite* hand = nullptr;
    engine::Sprite* singleArrow = nullptr;
    /// Index 0 is unused: arrows are numbered from 1.
    std::vector<engine::Sprite*> arrows;
    engine::ParticleSystem* burstParticle = nullptr;
    engine::ParticleSystem* secondBurstParticle = nullptr;
    engine::ParticleSystem* fullScreenParticle = nullptr;

    /// The praise voices in the order they rotate.
    static const char* const kPraiseVoices[10];

protected:
    explicit TutorialHandLayer(const Look& look) : m_look(look) {}
    /// Bounces `marker` at `point`: wait, show, hop `repeat` times, hide, park.
    void hop(engine::Sprite* marker, engine::Vec2 point, float delay, float scale, int repeat);

private:
    enum class Slot { Burst, SecondBurst, FullScreen };
    void burst(Slot slot, engine::Vec2 point, float scale, float delay, const std::string& file);

    Look m_look;
};
