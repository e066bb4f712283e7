/*
 * Builds track entries by looking an animation up by name, and turns the time an entry has played
 * into a time inside that animation.
 */
#include "engine/nodes/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/SkeletonData.h"

namespace engine {

TrackEntry* TrackEntry::create(std::shared_ptr<const SkeletonData> data, int trackIndex, const std::string& name,
                               bool loop) {
    auto* entry = new TrackEntry();
    const int index = data ? data->findAnimation(name) : -1;
    if (index >= 0) {
        entry->m_animation = &data->animations()[static_cast<size_t>(index)];
        entry->m_duration = entry->m_animation->duration;
    }
    // Moved only after the lookup; the entry then shares the skeleton data, which keeps the
    // storage behind m_animation alive.
    entry->m_data = std::move(data);
    entry->m_trackIndex = trackIndex;
    entry->m_animationName = name;
    entry->m_loop = loop;
    entry->autorelease();
    return entry;
}

void TrackEntry::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        log("TrackEntry \"%s\": time scale %g refused", m_animationName.c_str(), static_cast<double>(scale));
        return;
    }
    m_timeScale = scale;
}

float TrackEntry::getAnimationTime() const {
    if (m_duration <= 0) {
        return 0;
    }
    const double duration = m_duration;
    if (m_loop) {
        return static_cast<float>(std::fmod(m_trackTime, duration));
    }
    // With a duration of 2 and a track time of 5, a looping entry gives 1 and this branch gives 2.
    return static_cast<float>(std::min(m_trackTime, duration));
}

}  // namespace engine
