/*
 * Converts points between the frame, whose y grows downwards, and the design area, whose y grows
 * upwards. Both size setters end in updateScale(), so the scales that the two conversions share
 * follow the latest sizes and policy.
 */
#include "engine/core/View.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace engine {

View* View::create(const std::string& name) {
    return createWithFrameSize(name, Director::getInstance()->getHostFrameSize());
}

View* View::createWithFrameSize(const std::string& name, Size frameSize) {
    auto* view = new View();
    view->m_name = name;
    // A refused size leaves the view with the frame size it was constructed with.
    view->setFrameSize(frameSize);
    view->autorelease();
    return view;
}

void View::setFrameSize(Size size) {
    // Written as a negated test so that NaN is refused too, since every comparison with it is
    // false.
    if (!(size.width > 0 && size.height > 0) || !std::isfinite(size.width) || !std::isfinite(size.height)) {
        log("View: frame size %.1f x %.1f refused", static_cast<double>(size.width), static_cast<double>(size.height));
        return;
    }
    m_frameSize = size;
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0 && height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
        log("View: design resolution %.1f x %.1f refused", static_cast<double>(width), static_cast<double>(height));
        return;
    }
    m_designSize = {width, height};
    m_policy = policy;
    m_hasDesign = true;
    updateScale();
}

void View::updateScale() {
    if (!m_hasDesign) {
        m_scaleX = m_scaleY = 1;
        return;
    }
    m_scaleX = m_frameSize.width / m_designSize.width;
    m_scaleY = m_frameSize.height / m_designSize.height;
    // For a 1200 x 600 frame and a 400 x 300 design the scales are 3 and 2: NoBorder takes 3 for
    // both, ShowAll takes 2, and other policies stretch each axis by its own.
    if (m_policy == ResolutionPolicy::NoBorder) {
        m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
    } else if (m_policy == ResolutionPolicy::ShowAll) {
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
    }
}

Vec2 View::viewToDesign(Vec2 viewPoint) const {
    // Centre the design area in the frame for the policies that keep aspect.
    const float offsetX = (m_frameSize.width - getDesignResolutionSize().width * m_scaleX) / 2;
    const float offsetY = (m_frameSize.height - getDesignResolutionSize().height * m_scaleY) / 2;
    return {(viewPoint.x - offsetX) / m_scaleX, (m_frameSize.height - viewPoint.y - offsetY) / m_scaleY};
}

// Exact inverse of viewToDesign() apart from rounding, so the offsets in both must stay the same:
// (200, 225) goes back to (600, 150).
Vec2 View::designToView(Vec2 designPoint) const {
    const float offsetX = (m_frameSize.width - getDesignResolutionSize().width * m_scaleX) / 2;
    const float offsetY = (m_frameSize.height - getDesignResolutionSize().height * m_scaleY) / 2;
    return {designPoint.x * m_scaleX + offsetX, m_frameSize.height - (designPoint.y * m_scaleY + offsetY)};
}

}  // namespace engine
