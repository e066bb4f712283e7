// Plays an Animation on a sprite: each frame gives the sprite that picture by
// name (Sprite::setTexture), which changes both the picture and the size. The
// action lasts the animation's loops times its frames times its delay; frame i
// of a loop shows from i delays into the loop, and the run ends on the last
// frame (or, with restore on, on the picture the sprite had before). It does
// nothing to nodes that are not sprites.
#pragma once

#include <cstdint>
#include <string>

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    /// Plays `animation` (retained). The duration is fixed here, so finish
    /// adding frames and setting the delay and loops first. A null animation
    /// gives null with a log line; one without frames plays nothing.
    static Animate* create(Animation* animation);

    /// A copy playing a copy of the animation.
    [[nodiscard]] Animate* clone() const override;
    /// The frames in the opposite order.
    [[nodiscard]] Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    [[nodiscard]] Animation* getAnimation() const { return m_animation.get(); }

protected:
    Animate() = default;

private:
    RefPtr<Animation> m_animation;
    Sprite* m_sprite = nullptr;
    std::string m_originalPicture;
    // Frames shown so far in this run, counting across loops; -1 before the first.
    int64_t m_shownStep = -1;
};

}  // namespace engine
