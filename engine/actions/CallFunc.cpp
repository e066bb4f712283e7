/*
 * Runs a stored function object when update() is reached, whatever the progress value. An empty
 * function still gives a usable action, so a sequence built around it stays whole; update() then
 * skips the call, because calling an empty std::function throws.
 */
#include "engine/actions/CallFunc.h"

#include "engine/core/Log.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    if (!function) {
        log("CallFunc: an empty function refused; the action does nothing");
    }
    auto* action = new CallFunc();
    action->m_function = std::move(function);
    action->autorelease();
    return action;
}

CallFunc* CallFunc::clone() const {
    // Made without create(), so copying an action with an empty function logs nothing more.
    auto* action = new CallFunc();
    action->m_function = m_function;
    action->autorelease();
    return action;
}

void CallFunc::update(float /*t*/) {
    // The owning container keeps this action alive while the call runs, even
    // when the call stops it.
    if (m_function) {
        m_function();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    if (!function) {
        log("CallFuncN: an empty function refused; the action does nothing");
    }
    auto* action = new CallFuncN();
    action->m_function = std::move(function);
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::clone() const {
    auto* action = new CallFuncN();
    action->m_function = m_function;
    action->autorelease();
    return action;
}

void CallFuncN::update(float /*t*/) {
    // Without a target there is no node to pass, so the call is left out.
    if (m_function && m_target != nullptr) {
        m_function(m_target);
    }
}

}  // namespace engine
