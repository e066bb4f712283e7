/*
 * Runs a timed fade as a scene of its own. Entering it turns event dispatch off, enters the new
 * scene and starts a timer; when the time is up, the timer turns dispatch on again and offers the
 * new scene to the director. Until the director takes it, exit and cleanup are passed on to the
 * new scene.
 */
#include "engine/nodes/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    if (scene == nullptr) {
        log("TransitionFade: no scene to fade to");
        return nullptr;
    }
    if (!std::isfinite(duration) || duration < 0) {
        log("TransitionFade: duration %f refused; using 0", static_cast<double>(duration));
        duration = 0;
    }
    auto* transition = new TransitionFade();
    transition->m_duration = duration;
    transition->m_inScene = scene;
    transition->m_fadeColor = color;
    transition->autorelease();
    return transition;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    Director* director = Director::getInstance();
    director->getEventDispatcher()->setEnabled(false);
    m_inScene->onEnter();
    m_elapsed = 0;
    schedule(
        [this](float dt) {
            m_elapsed += dt;
            // The tolerance ends the fade on time when the summed steps land a hair short. A
            // duration of 0 ends at the first tick, not inside onEnter.
            if (m_elapsed >= static_cast<double>(m_duration) - Scheduler::kTimeTolerance) {
                unschedule("transition.fade");
                finish();
            }
        },
        0, "transition.fade");
}

void TransitionFade::finish() {
    Director* director = Director::getInstance();
    director->getEventDispatcher()->setEnabled(true);
    // When the director does not take the new scene (another change asked in
    // this frame wins), it stays ours and exits with us.
    m_handedOver = director->finishTransition(this, m_inScene.get());
}

float TransitionFade::getProgress() const {
    // Avoids dividing by zero; otherwise 0.5 of 2 seconds gives 0.25, and an overshoot is capped
    // at 1.
    if (m_duration <= 0) {
        return 1;
    }
    return static_cast<float>(std::min(1.0, m_elapsed / static_cast<double>(m_duration)));
}

void TransitionFade::onExit() {
    Scene::onExit();
    // Repeated here because a fade cut short never reaches finish(), which would leave events off.
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // Replaced before the fade ended: the new scene leaves with it.
    if (!m_handedOver && m_inScene && m_inScene->isRunning()) {
        m_inScene->onExit();
    }
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    if (!m_handedOver && m_inScene) {
        m_inScene->cleanup();
    }
    m_outScene = nullptr;
}

}  // namespace engine
