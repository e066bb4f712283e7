/*
 * Fits a frame into an output with one uniform scale and centres it; the point mappings and the
 * design transform are all derived from the scale and content rectangle computed in the
 * constructor.
 */
#include "engine/backends/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

Size usable(Size size) {
    const bool good = std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 && size.height > 0;
    return good ? size : Size(1, 1);
}

}  // namespace

Letterbox::Letterbox(Size frameSize, Size outputSize) : m_frame(usable(frameSize)), m_output(usable(outputSize)) {
    // The smaller ratio makes both sides fit: 2048 x 1536 in 1920 x 1080 scales by 0.703125 to
    // 1440 x 1080, leaving bars of 240 left and right.
    m_scale = std::min(m_output.width / m_frame.width, m_output.height / m_frame.height);
    const float width = m_frame.width * m_scale;
    const float height = m_frame.height * m_scale;
    m_content = Rect((m_output.width - width) / 2, (m_output.height - height) / 2, width, height);
}

Vec2 Letterbox::outputToFrame(Vec2 outputPoint) const {
    return {(outputPoint.x - m_content.origin.x) / m_scale, (outputPoint.y - m_content.origin.y) / m_scale};
}

Vec2 Letterbox::frameToOutput(Vec2 framePoint) const {
    return {m_content.origin.x + framePoint.x * m_scale, m_content.origin.y + framePoint.y * m_scale};
}

AffineTransform Letterbox::designToOutput(Size designSize) const {
    const Size design = usable(designSize);
    AffineTransform t;
    t.a = m_content.size.width / design.width;
    // Negative because design y grows upwards: y = 0 lands on the content's bottom edge.
    t.d = -m_content.size.height / design.height;
    t.tx = m_content.origin.x;
    t.ty = m_content.origin.y + m_content.size.height;
    return t;
}

}  // namespace engine::sdl
