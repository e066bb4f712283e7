// Easings: wrappers that run an interval action along a curve instead of at an
// even pace. The wrapper owns (retains) its action, lasts as long as it, and
// calls the action's update() with the eased progress; at the end it hands over
// exactly 1, so the action ends exactly on its end value. Some curves leave
// 0..1 on the way (back, elastic): the wrapped action follows them past its end
// value (or back before its start) and settles on the end value at the end.
//
// The curves themselves are plain functions in engine::easing, the textbook
// forms: rate (power) curves, sine, back (overshoot 1.70158), bounce and
// elastic (with a period).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

namespace easing {
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
}  // namespace easing

/// The base of every easing: runs the inner action with eased progress.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    /// Hands the inner action ease(t), which may leave 0..1 on the way, and
    /// exactly 1 only when t is the end (see Action::isEnd).
    void update(float t) override;
    /// The eased progress at t in 0..1.
    [[nodiscard]] virtual float ease(float t) const = 0;
    [[nodiscard]] ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    ActionEase() = default;
    /// False, with a log line naming `name`, for a null inner action or one that never ends.
    static bool usable(const ActionInterval* action, const char* name);
    void initWithAction(ActionInterval* action);

    RefPtr<ActionInterval> m_inner;
};

/// Base of the power curves: a rate, positive and finite (refused values become 1, linear).
class EaseRateAction : public ActionEase {
public:
    [[nodiscard]] float getRate() const { return m_rate; }

protected:
    EaseRateAction() = default;
    void initWithRate(ActionInterval* action, float rate, const char* name);
    float m_rate = 2;
};

/// t to the power rate: starts slowly.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    [[nodiscard]] EaseIn* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::rateIn(t, m_rate); }

protected:
    EaseIn() = default;
};

/// t to the power 1/rate: ends slowly.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    [[nodiscard]] EaseOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::rateOut(t, m_rate); }

protected:
    EaseOut() = default;
};

/// The power curve in the first half, mirrored in the second.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    [[nodiscard]] EaseInOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::rateInOut(t, m_rate); }

protected:
    EaseInOut() = default;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    [[nodiscard]] EaseSineIn* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::sineIn(t); }

protected:
    EaseSineIn() = default;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    [[nodiscard]] EaseSineOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::sineOut(t); }

protected:
    EaseSineOut() = default;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    [[nodiscard]] EaseSineInOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::sineInOut(t); }

protected:
    EaseSineInOut() = default;
};

/// Pulls back a little before going (dips below 0).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    [[nodiscard]] EaseBackIn* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::backIn(t); }

protected:
    EaseBackIn() = default;
};

/// Overshoots a little and comes back (goes above 1).
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    [[nodiscard]] EaseBackOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::backOut(t); }

protected:
    EaseBackOut() = default;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    [[nodiscard]] EaseBackInOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::backInOut(t); }

protected:
    EaseBackInOut() = default;
};

class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    [[nodiscard]] EaseBounceIn* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::bounceIn(t); }

protected:
    EaseBounceIn() = default;
};

/// Lands and bounces, each bounce lower, like a dropped ball.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    [[nodiscard]] EaseBounceOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::bounceOut(t); }

protected:
    EaseBounceOut() = default;
};

class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    [[nodiscard]] EaseBounceInOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::bounceInOut(t); }

protected:
    EaseBounceInOut() = default;
};

/// Base of the elastic curves: the period of the wobble as a fraction of the
/// duration, positive and finite (refused values become 0.3). Default 0.3.
class EaseElastic : public ActionEase {
public:
    [[nodiscard]] float getPeriod() const { return m_period; }

protected:
    EaseElastic() = default;
    void initWithPeriod(ActionInterval* action, float period, const char* name);
    float m_period = 0.3f;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    [[nodiscard]] EaseElasticIn* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::elasticIn(t, m_period); }

protected:
    EaseElasticIn() = default;
};

/// Shoots past the end and wobbles into place like a spring.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    [[nodiscard]] EaseElasticOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::elasticOut(t, m_period); }

protected:
    EaseElasticOut() = default;
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);
    [[nodiscard]] EaseElasticInOut* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;
    [[nodiscard]] float ease(float t) const override { return easing::elasticInOut(t, m_period); }

protected:
    EaseElasticInOut() = default;
};

}  // namespace engine
