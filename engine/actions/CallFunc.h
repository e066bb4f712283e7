// Calling game code from an action: CallFunc calls a function object, CallFuncN
// calls one with the action's node. Both happen at once, in the frame they are
// reached, so a delay then a call is "call this x seconds later"; any number of
// such calls may be pending at once, and those due in the same frame run in the
// order they were started. The called code may stop every action of the node
// (this one's sequence included), start new ones, remove nodes or change scene.
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    /// Calls `function` when reached. An empty function is refused with a log
    /// line: the action then does nothing.
    static CallFunc* create(std::function<void()> function);
    [[nodiscard]] CallFunc* clone() const override;
    void update(float t) override;

protected:
    CallFunc() = default;

private:
    std::function<void()> m_function;
};

class CallFuncN : public ActionInstant {
public:
    /// Calls `function` with the action's node when reached. An empty function
    /// is refused with a log line: the action then does nothing.
    static CallFuncN* create(std::function<void(Node*)> function);
    [[nodiscard]] CallFuncN* clone() const override;
    void update(float t) override;

protected:
    CallFuncN() = default;

private:
    std::function<void(Node*)> m_function;
};

}  // namespace engine
