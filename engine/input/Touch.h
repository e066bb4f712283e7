// One finger on the screen. Locations are kept in design points (origin bottom
// left) after the director's view-to-design conversion; the view location is
// kept too.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 viewPoint, Vec2 designPoint);

    [[nodiscard]] int getId() const { return m_id; }
    /// Where the touch is now, in design points.
    [[nodiscard]] Vec2 getLocation() const { return m_location; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return m_previous; }
    [[nodiscard]] Vec2 getStartLocation() const { return m_start; }
    [[nodiscard]] Vec2 getDelta() const { return m_location - m_previous; }
    /// Where the touch is now, in view pixels (origin top left).
    [[nodiscard]] Vec2 getLocationInView() const { return m_viewLocation; }

    /// Moves the touch (the old location becomes the previous one).
    void moveTo(Vec2 viewPoint, Vec2 designPoint);

private:
    Touch() = default;
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
    Vec2 m_viewLocation;
};

}  // namespace engine
