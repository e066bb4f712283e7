// Scaling a node: ScaleTo (to given factors) and ScaleBy (multiplying the
// factors the node has when the action starts). Both end exactly on their end
// factors, also when an easing wraps them.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    /// Scales both axes to `scale` over `duration` seconds. A non-finite scale
    /// becomes 1 with a log line.
    static ScaleTo* create(float duration, float scale);
    /// Scales x to `scaleX` and y to `scaleY`.
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    [[nodiscard]] ScaleTo* clone() const override;
    /// Scaling to a value has no reverse: a copy, with a log line.
    [[nodiscard]] ScaleTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) final;
    float stepBy(float seconds) override { return stepAs(*this, seconds); }

protected:
    ScaleTo() = default;
    void initScale(float duration, float x, float y);

    // The factors given at creation (targets for ScaleTo, multipliers for ScaleBy).
    float m_givenX = 1;
    float m_givenY = 1;
    float m_startX = 1;
    float m_startY = 1;
    float m_endX = 1;
    float m_endY = 1;
};

class ScaleBy : public ScaleTo {
public:
    /// Multiplies both scale factors by `scale` over `duration` seconds. A
    /// non-finite factor becomes 1 with a log line.
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    [[nodiscard]] ScaleBy* clone() const override;
    /// A ScaleBy of the inverse factors (a copy, with a log line, for a factor of 0).
    [[nodiscard]] ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    ScaleBy() = default;
};

}  // namespace engine
