// Changing a node's colour over time: TintTo (to a colour) and TintBy (adding
// signed amounts to each channel). Both start from the colour the node has when
// they start and end exactly on their end colour.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    /// Changes the colour to (red, green, blue) over `duration` seconds.
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    [[nodiscard]] TintTo* clone() const override;
    /// Tinting to a colour has no reverse: a copy, with a log line.
    [[nodiscard]] TintTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) final;
    float stepBy(float seconds) override { return stepAs(*this, seconds); }

protected:
    TintTo() = default;

    Color3B m_to;
    Color3B m_from;
};

class TintBy : public ActionInterval {
public:
    /// Adds (deltaRed, deltaGreen, deltaBlue) to the colour over `duration`
    /// seconds; each channel stays within 0..255.
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    [[nodiscard]] TintBy* clone() const override;
    /// A TintBy of the opposite amounts.
    [[nodiscard]] TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) final;
    float stepBy(float seconds) override { return stepAs(*this, seconds); }

protected:
    TintBy() = default;

    int16_t m_deltaRed = 0;
    int16_t m_deltaGreen = 0;
    int16_t m_deltaBlue = 0;
    Color3B m_from;
};

}  // namespace engine
