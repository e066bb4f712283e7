// Changing a node's opacity over time: FadeTo (to a value), FadeIn (to 255) and
// FadeOut (to 0). Each starts from the opacity the node has when it starts and
// ends exactly on its end value.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    /// Changes the opacity to `opacity` (0..255) over `duration` seconds.
    static FadeTo* create(float duration, uint8_t opacity);

    [[nodiscard]] FadeTo* clone() const override;
    /// Fading to a value has no reverse: a copy, with a log line.
    [[nodiscard]] FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) final;
    float stepBy(float seconds) override { return stepAs(*this, seconds); }

    [[nodiscard]] uint8_t getToOpacity() const { return m_to; }

protected:
    FadeTo() = default;

    uint8_t m_to = 255;
    uint8_t m_from = 255;
};

class FadeIn : public FadeTo {
public:
    /// Changes the opacity to 255 over `duration` seconds.
    static FadeIn* create(float duration);
    [[nodiscard]] FadeIn* clone() const override;
    /// A FadeOut of the same duration.
    [[nodiscard]] FadeTo* reverse() const override;

protected:
    FadeIn() = default;
};

class FadeOut : public FadeTo {
public:
    /// Changes the opacity to 0 over `duration` seconds.
    static FadeOut* create(float duration);
    [[nodiscard]] FadeOut* clone() const override;
    /// A FadeIn of the same duration.
    [[nodiscard]] FadeTo* reverse() const override;

protected:
    FadeOut() = default;
};

}  // namespace engine
