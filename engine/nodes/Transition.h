// A scene that fades from the scene it replaces to a new one over a duration
// (0 allowed). The new scene enters when the fade starts, so its own timers run
// during the fade; the old scene stands still from the start and is released
// when the fade ends. Touches and keys are not delivered during the fade.
#pragma once

#include "engine/nodes/Scene.h"

namespace engine {

class TransitionFade : public Scene {
public:
    /// Fades through `color` to `scene`. A null scene gives null (with a log line).
    static TransitionFade* create(float duration, Scene* scene, Color3B color = Color3B::BLACK);
    [[nodiscard]] NodeKind kind() const override { return NodeKind::Transition; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    [[nodiscard]] Scene* getInScene() const { return m_inScene.get(); }
    [[nodiscard]] Scene* getOutScene() const { return m_outScene.get(); }
    /// The director hands in the scene being replaced, kept only for drawing.
    void setOutScene(Scene* scene) { m_outScene = scene; }
    [[nodiscard]] float getDuration() const { return m_duration; }
    [[nodiscard]] Color3B getFadeColor() const { return m_fadeColor; }
    /// Progress 0..1 of the fade so far, for drawing.
    [[nodiscard]] float getProgress() const;

private:
    TransitionFade() = default;
    void finish();

    RefPtr<Scene> m_inScene;
    RefPtr<Scene> m_outScene;
    float m_duration = 0;
    double m_elapsed = 0;
    Color3B m_fadeColor;
    bool m_handedOver = false;
};

}  // namespace engine
