// Small building blocks for the engine-core tests: an instant call action, a
// delay-then-call action, a counting interval action, and scenes and nodes that
// count their life-cycle calls. They only use the action base classes, so the
// core tests do not depend on the action library.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

namespace coretest {

namespace eng = engine;

/// Runs a function in the frame it is reached.
class CallAction final : public eng::ActionInstant {
public:
    static CallAction* create(std::function<void()> function) {
        auto* action = new CallAction();
        action->m_function = std::move(function);
        action->autorelease();
        return action;
    }
    [[nodiscard]] CallAction* clone() const override { return create(m_function); }
    void update(float /*t*/) override {
        if (m_function) {
            m_function();
        }
    }

private:
    CallAction() = default;
    std::function<void()> m_function;
};

/// Waits `seconds`, then runs a function once.
class DelayedCall final : public eng::ActionInterval {
public:
    static DelayedCall* create(float seconds, std::function<void()> function) {
        auto* action = new DelayedCall();
        action->initWithDuration(seconds);
        action->m_function = std::move(function);
        action->autorelease();
        return action;
    }
    [[nodiscard]] DelayedCall* clone() const override { return create(m_duration, m_function); }
    void startWithTarget(eng::Node* target) override {
        ActionInterval::startWithTarget(target);
        m_called = false;
    }
    void update(float t) override {
        if (t >= 1 && !m_called && m_function) {
            m_called = true;
            m_function();
        }
    }

private:
    DelayedCall() = default;
    std::function<void()> m_function;
    bool m_called = false;
};

/// Counts its steps into a shared counter (which outlives the action).
class CountingAction final : public eng::ActionInterval {
public:
    static CountingAction* create(float seconds, std::shared_ptr<int> steps) {
        auto* action = new CountingAction();
        action->initWithDuration(seconds);
        action->m_steps = std::move(steps);
        action->autorelease();
        return action;
    }
    [[nodiscard]] CountingAction* clone() const override { return create(m_duration, m_steps); }
    void update(float /*t*/) override { ++*m_steps; }

private:
    CountingAction() = default;
    std::shared_ptr<int> m_steps;
};

/// Life-cycle calls of a probe node or scene, kept outside the object so that
/// they can be read after it is deleted.
struct LifeCounts {
    int enters = 0;
    int enterFinished = 0;
    int exits = 0;
    int cleanups = 0;
    int updates = 0;
    int deletes = 0;
};
using LifeCountsPtr = std::shared_ptr<LifeCounts>;
inline LifeCountsPtr makeCounts() { return std::make_shared<LifeCounts>(); }

template <typename Base>
class Probe : public Base {
public:
    static Probe* create(LifeCountsPtr counts) {
        auto* probe = new Probe();
        probe->m_counts = std::move(counts);
        probe->autorelease();
        return probe;
    }
    ~Probe() override { ++m_counts->deletes; }
    void onEnter() override {
        Base::onEnter();
        ++m_counts->enters;
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        ++m_counts->enterFinished;
    }
    void onExit() override {
        Base::onExit();
        ++m_counts->exits;
    }
    void cleanup() override {
        Base::cleanup();
        ++m_counts->cleanups;
    }
    void update(float /*seconds*/) override { ++m_counts->updates; }

    /// Two methods to schedule by member-function pointer.
    void tick(float /*seconds*/) { ticks.push_back(eng::Director::getInstance()->getFrameCount()); }
    void tock(float /*seconds*/) { tocks.push_back(eng::Director::getInstance()->getFrameCount()); }
    std::vector<uint64_t> ticks;
    std::vector<uint64_t> tocks;

private:
    Probe() = default;
    LifeCountsPtr m_counts;
};

using ProbeScene = Probe<eng::Scene>;
using ProbeNode = Probe<eng::Node>;
using ProbeLayer = Probe<eng::Layer>;

}  // namespace coretest
