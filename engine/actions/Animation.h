// The data of a sprite-frame animation: the pictures, by file name, in the
// order they are shown, the time each one stays, how many times the whole run
// plays, and whether the sprite gets its picture back at the end. It is shared
// data; the Animate action plays it on a sprite. When the director has a
// renderer, the animation also holds its frames' pictures, loaded as it is made
// (their sizes; their pixels when it starts playing on a shown sprite).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/Texture.h"

namespace engine {

class Animation : public Ref {
public:
    /// An empty animation: no frames, 0 s per frame, one loop.
    static Animation* create();
    /// Frames from `pictures` in order, `delayPerUnit` seconds each, played
    /// `loops` times. Bad values are refused as the setters refuse them.
    static Animation* create(std::vector<std::string> pictures, float delayPerUnit, unsigned loops = 1);

    /// Adds the picture `name` as the last frame. An empty name is refused with a log line.
    void addSpriteFrameWithFile(const std::string& name);
    /// Sets the seconds each frame stays; replaces the previous value. Default 0.
    /// Negative or NaN values are refused with a log line (keeping the old value).
    void setDelayPerUnit(float seconds);
    [[nodiscard]] float getDelayPerUnit() const { return m_delayPerUnit; }
    /// Sets how many times the frames play; replaces the previous value. Default
    /// 1. A count of 0 is refused with a log line (keeping the old value).
    void setLoops(unsigned loops);
    [[nodiscard]] unsigned getLoops() const { return m_loops; }
    /// When on, the sprite gets back the picture it had before the animation
    /// once the animation ends or is stopped. Default off.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

    /// The pictures in the order they are shown.
    [[nodiscard]] const std::vector<std::string>& getFrames() const { return m_frames; }
    /// Seconds of one loop: frames times the delay per frame.
    [[nodiscard]] float getDuration() const;

    /// Has the frames' pictures decoded now and uploaded before the next frame
    /// (with a renderer; else nothing), so that changing frames never waits.
    void requestPictures() const;

    /// A copy with the same frames and settings.
    [[nodiscard]] Animation* clone() const;

protected:
    Animation() = default;

private:
    std::vector<std::string> m_frames;
    std::vector<RefPtr<Texture>> m_pictures;
    float m_delayPerUnit = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
