/*
 * Builds and checks the frames, delay and loop count that Animate plays. Names are kept in any
 * case, but a texture joins them only if a renderer exists when the frame is added, so m_pictures
 * can be shorter than m_frames and must not be indexed by frame number.
 */
#include "engine/actions/Animation.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::create(std::vector<std::string> pictures, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    // Going through the adder drops empty names: three names with one empty make two frames.
    for (const std::string& picture : pictures) {
        animation->addSpriteFrameWithFile(picture);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrameWithFile(const std::string& name) {
    if (name.empty()) {
        log("Animation: a frame without a picture name refused");
        return;
    }
    m_frames.push_back(name);
    // With something to draw them, the frames' pictures are held while the
    // animation lives; their pixels are decoded when it starts playing on a
    // shown sprite (requestPictures), rather than read frame by frame.
    if (Director::getInstance()->getRenderer() != nullptr) {
        m_pictures.emplace_back(Director::getInstance()->getTextureCache()->addImage(name));
    }
}

void Animation::requestPictures() const {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    for (const RefPtr<Texture>& picture : m_pictures) {
        cache->requestPixels(picture.get());
    }
}

void Animation::setDelayPerUnit(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        log("Animation: delay per frame %f refused", static_cast<double>(seconds));
        return;
    }
    m_delayPerUnit = seconds;
}

void Animation::setLoops(unsigned loops) {
    // Animate takes frames * loops - 1 as its last step; with at least one loop that stays at 0 or
    // above for any animation with frames.
    if (loops == 0) {
        log("Animation: 0 loops refused; keeping %u", m_loops);
        return;
    }
    m_loops = loops;
}

// One loop only: 8 frames at 0.1 s give 0.8 s, and Animate multiplies by the loops itself.
float Animation::getDuration() const { return m_delayPerUnit * static_cast<float>(m_frames.size()); }

Animation* Animation::clone() const {
    Animation* copy = create();
    copy->m_frames = m_frames;
    // Shares the textures already held instead of asking the cache for each name again.
    copy->m_pictures = m_pictures;
    copy->m_delayPerUnit = m_delayPerUnit;
    copy->m_loops = m_loops;
    copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return copy;
}

}  // namespace engine
