/*
 * Bends the progress of an inner action along a curve. The functions in `easing` are stateless
 * maps from progress to progress; ActionEase takes its duration from the inner action, starts and
 * stops it along with itself, and drives it through update() with the eased value. Each create()
 * checks the action before building anything, and clone() and reverse() go back through a
 * create(), so copies pass the same checks. Only the true end of the run reaches the inner action
 * as exactly 1.
 */
#include "engine/actions/Ease.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace easing {
namespace {
constexpr double kPi = 3.14159265358979323846;
// How far the back curves overshoot (about 10 %).
constexpr double kBackOvershoot = 1.70158;
// The in-out back curve overshoots as far in each half.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
}  // namespace

// With a rate above 1 the start is slow: rate 2 takes 0.5 to 0.25. Rate 1 is a straight line.
float rateIn(float t, float rate) { return static_cast<float>(std::pow(static_cast<double>(t), rate)); }

// The inverse of rateIn for the same rate: rate 2 takes 0.25 back to 0.5.
float rateOut(float t, float rate) { return static_cast<float>(std::pow(static_cast<double>(t), 1.0 / rate)); }

// Each half is a power curve squeezed into half the range, and both give 0.5 in the middle. With
// rate 2, 0.25 gives 0.5 * 0.5^2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
float rateInOut(float t, float rate) {
    const double u = 2.0 * t;
    if (u < 1) {
        return static_cast<float>(0.5 * std::pow(u, rate));
    }
    return static_cast<float>(1.0 - 0.5 * std::pow(2.0 - u, rate));
}

// A quarter of a cosine wave, slow at the start: 0.5 gives about 0.293.
float sineIn(float t) { return static_cast<float>(1.0 - std::cos(t * kPi / 2)); }

// The mirror of sineIn, 1 - sineIn(1 - t): 0.5 gives about 0.707.
float sineOut(float t) { return static_cast<float>(std::sin(t * kPi / 2)); }

float sineInOut(float t) { return static_cast<float>(-0.5 * (std::cos(kPi * t) - 1.0)); }

// Below u = s / (s + 1), about 0.63, the bracket is negative, so the value first backs away from
// the start: 0.5 gives about -0.088.
float backIn(float t) {
    const double s = kBackOvershoot;
    const double u = t;
    return static_cast<float>(u * u * ((s + 1) * u - s));
}

// backIn turned round, with u running from -1 to 0: 0.5 gives about 1.088, past the end, before
// the value settles on 1.
float backOut(float t) {
    const double s = kBackOvershoot;
    const double u = static_cast<double>(t) - 1;
    return static_cast<float>(u * u * ((s + 1) * u + s) + 1);
}

float backInOut(float t) {
    const double s = kBackInOutOvershoot;
    double u = 2.0 * t;
    if (u < 1) {
        return static_cast<float>(0.5 * (u * u * ((s + 1) * u - s)));
    }
    // Shifts the second half to run from -1 to 0, as in backOut. 0.25 gives about -0.1 and 0.75
    // about 1.1.
    u -= 2;
    return static_cast<float>(0.5 * (u * u * ((s + 1) * u + s) + 2));
}

float bounceOut(float t) {
    // Four parabolas: the fall and three bounces, each lower than the last.
    double u = t;
    // This is 2.75 squared, which makes the pieces join: at t = 1 / 2.75 the fall gives exactly 1
    // on paper, and so does each later piece at its end. Changing k, an offset or a limit alone
    // would put a jump in the curve.
    constexpr double k = 7.5625;
    if (u < 1 / 2.75) {
        return static_cast<float>(k * u * u);
    }
    // The first bounce is lowest at t = 1.5 / 2.75, about 0.55, with 0.75; the next two only dip
    // to 0.9375 and 0.984375.
    if (u < 2 / 2.75) {
        u -= 1.5 / 2.75;
        return static_cast<float>(k * u * u + 0.75);
    }
    if (u < 2.5 / 2.75) {
        u -= 2.25 / 2.75;
        return static_cast<float>(k * u * u + 0.9375);
    }
    u -= 2.625 / 2.75;
    return static_cast<float>(k * u * u + 0.984375);
}

// The bounces come first, as bounceOut read backwards and upside down: 0.5 gives 1 - 0.765625 =
// 0.234375.
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }

// Each half runs a whole bounce curve at double speed and half height: 0.25 gives about 0.117,
// 0.75 about 0.883.
float bounceInOut(float t) {
    if (t < 0.5f) {
        return 0.5f * bounceIn(2 * t);
    }
    return 0.5f * bounceOut(2 * t - 1) + 0.5f;
}

float elasticIn(float t, float period) {
    // The formula does not quite reach 0 at the start, where the swing still has a size of 2^-10,
    // so the ends are set by hand. Progress outside 0..1 is held at the ends too.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    const double p = period;
    // A quarter period of shift puts the sine at its peak when u is 0, so the growing swing
    // arrives at 1.
    const double s = p / 4;
    const double u = static_cast<double>(t) - 1;
    return static_cast<float>(-std::pow(2.0, 10 * u) * std::sin((u - s) * 2 * kPi / p));
}

float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    const double p = period;
    const double s = p / 4;
    const double u = t;
    // The swing around 1 shrinks by 2^(-10u): at t = 0.5 it is at most 1/32. The curve first
    // crosses 1 at t = s, which is 0.075 for a period of 0.3.
    return static_cast<float>(std::pow(2.0, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1);
}

float elasticInOut(float t, float period) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    const double p = period;
    const double s = p / 4;
    // u runs from -1 to 1, twice as fast as t, so a period of 0.3 takes only 0.15 of the progress.
    // Both branches give 0.5 at u = 0, where they meet.
    const double u = 2.0 * t - 1;
    if (u < 0) {
        return static_cast<float>(-0.5 * std::pow(2.0, 10 * u) * std::sin((u - s) * 2 * kPi / p));
    }
    return static_cast<float>(std::pow(2.0, -10 * u) * std::sin((u - s) * 2 * kPi / p) * 0.5 + 1);
}
}  // namespace easing

bool ActionEase::usable(const ActionInterval* action, const char* name) {
    if (action == nullptr) {
        log("%s: a null action cannot be eased", name);
        return false;
    }
    // Progress is elapsed time over duration; with an infinite duration it would stay at 0 and the
    // curve would never move.
    if (!std::isfinite(action->getDuration())) {
        log("%s: an endless action cannot be eased", name);
        return false;
    }
    return true;
}

// The duration is read once, here: changing the inner action's duration afterwards does not change
// the easing's. m_steppedPart has to name the same action as m_inner, since the action manager
// follows it.
void ActionEase::initWithAction(ActionInterval* action) {
    m_inner = action;
    m_steppedPart = action;
    m_duration = action->getDuration();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action takes its start values now, at the start of the easing, and not when the
    // easing was made.
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    // Pairs with the start above, so the inner action ends its side effects even when the easing
    // is stopped half-way.
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end goes round the curve, so rounding inside ease() cannot leave the inner action just
    // short of its end value.
    if (isEnd(t)) {
        m_inner->update(1);
        return;
    }
    // A curve can pass exactly 1 on the way (a bounce landing, a spring
    // crossing its rest). Hand over the nearest value below it instead, so the
    // inner action does not take it for its end and finish early.
    const float eased = ease(t);
    m_inner->update(isEnd(eased) ? std::nextafter(1.0f, 0.0f) : eased);
}

void EaseRateAction::initWithRate(ActionInterval* action, float rate, const char* name) {
    initWithAction(action);
    // rateOut divides by the rate, so 0 has to be kept out; the fallback of 1 gives plain linear
    // progress.
    if (!std::isfinite(rate) || rate <= 0) {
        log("%s: rate %f refused; using 1", name, static_cast<double>(rate));
        rate = 1;
    }
    m_rate = rate;
}

void EaseElastic::initWithPeriod(ActionInterval* action, float period, const char* name) {
    initWithAction(action);
    // The elastic curves divide by the period, so it must be above 0 before it is stored.
    if (!std::isfinite(period) || period <= 0) {
        log("%s: period %f refused; using 0.3", name, static_cast<double>(period));
        period = 0.3f;
    }
    m_period = period;
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    // Checked before `new`, so a refused action leaves nothing half-built and the caller gets
    // null. The result is autoreleased: a caller that wants to keep it must retain it.
    if (!usable(action, "EaseIn")) {
        return nullptr;
    }
    auto* ease = new EaseIn();
    ease->initWithRate(action, rate, "EaseIn");
    ease->autorelease();
    return ease;
}
// The inner action is cloned as well, so the copy shares no running state with this one. Should
// that clone be null, create() logs it and returns null.
EaseIn* EaseIn::clone() const { return EaseIn::create(m_inner->clone(), m_rate); }
// Played backwards, a slow start becomes a slow finish, so In and Out swap while the rate stays.
ActionEase* EaseIn::reverse() const { return EaseOut::create(m_inner->reverse(), m_rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!usable(action, "EaseOut")) {
        return nullptr;
    }
    auto* ease = new EaseOut();
    ease->initWithRate(action, rate, "EaseOut");
    ease->autorelease();
    return ease;
}
EaseOut* EaseOut::clone() const { return EaseOut::create(m_inner->clone(), m_rate); }
ActionEase* EaseOut::reverse() const { return EaseIn::create(m_inner->reverse(), m_rate); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    if (!usable(action, "EaseInOut")) {
        return nullptr;
    }
    auto* ease = new EaseInOut();
    ease->initWithRate(action, rate, "EaseInOut");
    ease->autorelease();
    return ease;
}
EaseInOut* EaseInOut::clone() const { return EaseInOut::create(m_inner->clone(), m_rate); }
// An in-out curve is symmetric about its middle (0.125 at 0.25, 0.875 at 0.75 for rate 2), so the
// reverse keeps the kind.
ActionEase* EaseInOut::reverse() const { return EaseInOut::create(m_inner->reverse(), m_rate); }

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    if (!usable(action, "EaseSineIn")) {
        return nullptr;
    }
    auto* ease = new EaseSineIn();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}
EaseSineIn* EaseSineIn::clone() const { return EaseSineIn::create(m_inner->clone()); }
ActionEase* EaseSineIn::reverse() const { return EaseSineOut::create(m_inner->reverse()); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    if (!usable(action, "EaseSineOut")) {
        return nullptr;
    }
    auto* ease = new EaseSineOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}
EaseSineOut* EaseSineOut::clone() const { return EaseSineOut::create(m_inner->clone()); }
ActionEase* EaseSineOut::reverse() const { return EaseSineIn::create(m_inner->reverse()); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    if (!usable(action, "EaseSineInOut")) {
        return nullptr;
    }
    auto* ease = new EaseSineInOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}
EaseSineInOut* EaseSineInOut::clone() const { return EaseSineInOut::create(m_inner->clone()); }
ActionEase* EaseSineInOut::reverse() const { return EaseSineInOut::create(m_inner->reverse()); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    if (!usable(action, "EaseBackIn")) {
        return nullptr;
    }
    auto* ease = new EaseBackIn();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}
EaseBackIn* EaseBackIn::clone() const { return EaseBackIn::create(m_inner->clone()); }
// Swapping to Out moves the overshoot to the other end of the run, where the backwards motion
// needs it.
ActionEase* EaseBackIn::reverse() const { return EaseBackOut::create(m_inner->reverse()); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    if (!usable(action, "EaseBackOut")) {
        return nullptr;
    }
    auto* ease = new EaseBackOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}
EaseBackOut* EaseBackOut::clone() const { return EaseBackOut::create(m_inner->clone()); }
ActionEase* EaseBackOut::reverse() const { return EaseBackIn::create(m_inner->reverse()); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    if (!usable(action, "EaseBackInOut")) {
        return nullptr;
    }
    auto* ease = new EaseBackInOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}
EaseBackInOut* EaseBackInOut::clone() const { return EaseBackInOut::create(m_inner->clone()); }
ActionEase* EaseBackInOut::reverse() const { return EaseBackInOut::create(m_inner->reverse()); }

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    if (!usable(action, "EaseBounceIn")) {
        return nullptr;
    }
    auto* ease = new EaseBounceIn();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}
EaseBounceIn* EaseBounceIn::clone() const { return EaseBounceIn::create(m_inner->clone()); }
ActionEase* EaseBounceIn::reverse() const { return EaseBounceOut::create(m_inner->reverse()); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    if (!usable(action, "EaseBounceOut")) {
        return nullptr;
    }
    auto* ease = new EaseBounceOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}
EaseBounceOut* EaseBounceOut::clone() const { return EaseBounceOut::create(m_inner->clone()); }
ActionEase* EaseBounceOut::reverse() const { return EaseBounceIn::create(m_inner->reverse()); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    if (!usable(action, "EaseBounceInOut")) {
        return nullptr;
    }
    auto* ease = new EaseBounceInOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}
EaseBounceInOut* EaseBounceInOut::clone() const { return EaseBounceInOut::create(m_inner->clone()); }
ActionEase* EaseBounceInOut::reverse() const { return EaseBounceInOut::create(m_inner->reverse()); }

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    if (!usable(action, "EaseElasticIn")) {
        return nullptr;
    }
    auto* ease = new EaseElasticIn();
    ease->initWithPeriod(action, period, "EaseElasticIn");
    ease->autorelease();
    return ease;
}
EaseElasticIn* EaseElasticIn::clone() const { return EaseElasticIn::create(m_inner->clone(), m_period); }
// The period goes along, so the reversed action swings as fast as this one.
ActionEase* EaseElasticIn::reverse() const { return EaseElasticOut::create(m_inner->reverse(), m_period); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    if (!usable(action, "EaseElasticOut")) {
        return nullptr;
    }
    auto* ease = new EaseElasticOut();
    ease->initWithPeriod(action, period, "EaseElasticOut");
    ease->autorelease();
    return ease;
}
EaseElasticOut* EaseElasticOut::clone() const { return EaseElasticOut::create(m_inner->clone(), m_period); }
ActionEase* EaseElasticOut::reverse() const { return EaseElasticIn::create(m_inner->reverse(), m_period); }

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    if (!usable(action, "EaseElasticInOut")) {
        return nullptr;
    }
    auto* ease = new EaseElasticInOut();
    ease->initWithPeriod(action, period, "EaseElasticInOut");
    ease->autorelease();
    return ease;
}
EaseElasticInOut* EaseElasticInOut::clone() const { return EaseElasticInOut::create(m_inner->clone(), m_period); }
ActionEase* EaseElasticInOut::reverse() const { return EaseElasticInOut::create(m_inner->reverse(), m_period); }

}  // namespace engine
