#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/Texture.h"
#include "engine/nodes/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr) {
        log("Animate: a null animation cannot be played");
        return nullptr;
    }
    if (animation->getFrames().empty()) {
        log("Animate: the animation has no frames; it plays nothing");
    }
    auto* action = new Animate();
    action->m_animation = animation;
    action->m_duration = animation->getDuration() * static_cast<float>(animation->getLoops());
    action->autorelease();
    return action;
}

Animate* Animate::clone() const { return Animate::create(m_animation->clone()); }

Animate* Animate::reverse() const {
    std::vector<std::string> frames = m_animation->getFrames();
    std::reverse(frames.begin(), frames.end());
    Animation* backwards = Animation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    backwards->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return Animate::create(backwards);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    // Assigned in place, so a repeated animation reuses the string's room.
    if (m_sprite != nullptr) {
        m_originalPicture = m_sprite->getPictureName();
    } else {
        m_originalPicture.clear();
    }
    m_shownStep = -1;
    // A shown sprite draws the frames soon: they are decoded together now. A
    // hidden one's are decoded frame by frame once it shows.
    bool shown = m_sprite != nullptr;
    for (const Node* node = m_sprite; node != nullptr && shown; node = node->getParent()) {
        shown = node->isVisible();
    }
    if (shown) {
        m_animation->requestPictures();
    }
}

void Animate::stop() {
    // A node being deleted has no references left: it cannot take a picture.
    if (m_sprite != nullptr && m_animation->getRestoreOriginalFrame() && m_sprite->getReferenceCount() > 0) {
        if (m_originalPicture.empty()) {
            m_sprite->setTexture(static_cast<Texture*>(nullptr));
        } else {
            m_sprite->setTexture(m_originalPicture);
        }
    }
    m_sprite = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const std::vector<std::string>& frames = m_animation->getFrames();
    if (m_sprite == nullptr || frames.empty()) {
        return;
    }
    const int64_t count = static_cast<int64_t>(frames.size());
    const int64_t lastStep = count * static_cast<int64_t>(m_animation->getLoops()) - 1;
    int64_t step = lastStep;
    const double delay = static_cast<double>(m_animation->getDelayPerUnit());
    if (t < 1 && delay > 0) {
        // Whole frames passed, with the same slack as other timings so that a
        // frame change lands on the frame where its time is due.
        const double seconds = static_cast<double>(t) * static_cast<double>(m_duration);
        step = static_cast<int64_t>(std::floor((seconds + kTimeTolerance) / delay));
        step = std::clamp<int64_t>(step, 0, lastStep);
    }
    if (step == m_shownStep) {
        return;
    }
    const size_t frame = static_cast<size_t>(step % count);
    // The same picture again (a one-frame loop) needs no new texture.
    if (m_shownStep < 0 || static_cast<size_t>(m_shownStep % count) != frame) {
        m_sprite->setTexture(frames[frame]);
    }
    m_shownStep = step;
}

}  // namespace engine
