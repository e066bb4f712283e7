// The drawing surface as the engine sees it: a name, the device frame size in
// pixels, and the design resolution the game lays itself out in. With exact fit
// the design space fills the frame, stretched independently in x and y.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

class View : public Ref {
public:
    /// A view of the host's frame size (see Director::setHostFrameSize).
    static View* create(const std::string& name);
    static View* createWithFrameSize(const std::string& name, Size frameSize);

    [[nodiscard]] const std::string& getName() const { return m_name; }
    /// Sets the device frame size in pixels; replaces the previous one.
    void setFrameSize(Size size);
    [[nodiscard]] Size getFrameSize() const { return m_frameSize; }
    /// Sets the design resolution; replaces the previous one. Until it is set the
    /// design size is the frame size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] bool hasDesignResolution() const { return m_hasDesign; }
    [[nodiscard]] Size getDesignResolutionSize() const { return m_hasDesign ? m_designSize : m_frameSize; }
    [[nodiscard]] ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    [[nodiscard]] float getScaleX() const { return m_scaleX; }
    [[nodiscard]] float getScaleY() const { return m_scaleY; }

    /// View pixels (origin top left) to design points (origin bottom left).
    [[nodiscard]] Vec2 viewToDesign(Vec2 viewPoint) const;
    /// Design points to view pixels.
    [[nodiscard]] Vec2 designToView(Vec2 designPoint) const;

private:
    View() = default;
    void updateScale();

    std::string m_name;
    Size m_frameSize{1024, 768};
    Size m_designSize{1024, 768};
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
    bool m_hasDesign = false;
    float m_scaleX = 1;
    float m_scaleY = 1;
};

}  // namespace engine
