// One animation placed on one track of a skeleton node: which animation,
// whether it loops, when it starts (right away, or queued behind the entry
// before it), how far it has played, and the listeners that hear it start,
// complete a loop and end.
//
// The skeleton node owns its entries while they are playing or queued. When an
// entry leaves its track it is handed to the autorelease pool, so a pointer
// kept by game code stays valid until the end of that frame; keep it longer by
// retaining it. An entry stays readable after its skeleton is gone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class SkeletonData;
struct AnimationData;
class TrackEntry;

/// Hears an entry start, complete a loop or end.
using TrackEntryListener = std::function<void(TrackEntry* entry)>;

class TrackEntry : public Ref {
public:
    [[nodiscard]] int getTrackIndex() const { return m_trackIndex; }
    /// The name the animation was asked for by (also when the skeleton lacks it).
    [[nodiscard]] const std::string& getAnimationName() const { return m_animationName; }
    /// The animation's data, or null when the skeleton lacks it (such an entry
    /// plays as an animation of length 0 that keys nothing).
    [[nodiscard]] const AnimationData* getAnimation() const { return m_animation; }
    /// The animation's length in seconds (0 when the skeleton lacks it).
    [[nodiscard]] float getAnimationDuration() const { return m_duration; }

    /// Sets whether the animation starts over at its end; replaces the value
    /// given when the entry was made.
    void setLoop(bool loop) { m_loop = loop; }
    [[nodiscard]] bool getLoop() const { return m_loop; }

    /// Sets this entry's own speed factor, multiplied with the skeleton's;
    /// replaces the previous one. Default 1. Negative or non-finite values are
    /// refused with a log line.
    void setTimeScale(float scale);
    [[nodiscard]] float getTimeScale() const { return m_timeScale; }

    /// Seconds this entry has played (its own, scaled time); 0 until it starts.
    [[nodiscard]] float getTrackTime() const { return static_cast<float>(m_trackTime); }
    /// The time within the animation the pose is taken at: wraps for a looping
    /// entry, stops at the end for one that does not loop.
    [[nodiscard]] float getAnimationTime() const;
    /// For a queued entry: the time on the entry before it at which this one
    /// starts. For a first entry added with a delay: the seconds still to wait.
    [[nodiscard]] float getDelay() const { return static_cast<float>(m_delay); }
    /// True once the entry is playing (it has started and has not ended).
    [[nodiscard]] bool isPlaying() const { return m_started && !m_ended; }
    /// True once the entry has left its track (replaced, followed or cleared).
    [[nodiscard]] bool hasEnded() const { return m_ended; }
    /// How many times the animation has reached its end (loops completed).
    [[nodiscard]] int getCompletedLoops() const { return m_completedLoops; }

    /// Each replaces the previous listener of its kind; an empty function removes it.
    /// Start: the entry begins playing (at the first frame it plays).
    void setStartListener(TrackEntryListener listener) { m_onStart = std::move(listener); }
    /// Complete: the animation reached its end (once per frame in which one or
    /// more loops ended; once for an entry that does not loop).
    void setCompleteListener(TrackEntryListener listener) { m_onComplete = std::move(listener); }
    /// End: the entry left its track and will never be applied again.
    void setEndListener(TrackEntryListener listener) { m_onEnd = std::move(listener); }

private:
    friend class Skeleton;
    TrackEntry() = default;
    static TrackEntry* create(std::shared_ptr<const SkeletonData> data, int trackIndex, const std::string& name,
                              bool loop);

    std::shared_ptr<const SkeletonData> m_data;
    const AnimationData* m_animation = nullptr;
    std::string m_animationName;
    int m_trackIndex = 0;
    float m_duration = 0;
    bool m_loop = false;
    float m_timeScale = 1;
    double m_trackTime = 0;
    double m_delay = 0;
    bool m_started = false;
    bool m_ended = false;
    int m_completedLoops = 0;
    TrackEntryListener m_onStart;
    TrackEntryListener m_onComplete;
    TrackEntryListener m_onEnd;
};

}  // namespace engine
