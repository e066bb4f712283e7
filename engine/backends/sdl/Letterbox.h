// Where the game's picture lands in a window of any size. The game draws a
// device frame (for example 2048 x 1536 pixels, the phone or tablet it thinks
// it runs on); the window shows that frame as large as it fits with its aspect
// kept, centred, with bars on the sides or at the top and bottom. The same
// mapping, run backwards, turns a mouse position in the window into a pixel
// of the device frame, which is what the director's touch handlers take.
//
// Pure arithmetic: no SDL, so it is the same for the window, the screenshot
// surface and the tests.
#pragma once

#include "engine/core/Math.h"

namespace engine::sdl {

class Letterbox {
public:
    Letterbox() = default;
    /// A frame of `frameSize` pixels shown in an output of `outputSize` pixels.
    /// Sizes that are not finite and above 0 are taken as 1 x 1.
    Letterbox(Size frameSize, Size outputSize);

    [[nodiscard]] Size getFrameSize() const { return m_frame; }
    [[nodiscard]] Size getOutputSize() const { return m_output; }
    /// The part of the output the frame covers, in output pixels from the
    /// top-left corner (origin is the rectangle's top-left corner here).
    [[nodiscard]] const Rect& getContentRect() const { return m_content; }
    /// Output pixels per frame pixel (the same along both axes).
    [[nodiscard]] float getScale() const { return m_scale; }

    /// An output pixel (origin top left) to a frame pixel (origin top left).
    /// Points on the bars map outside the frame; they are not clamped.
    [[nodiscard]] Vec2 outputToFrame(Vec2 outputPoint) const;
    /// A frame pixel (origin top left) to an output pixel.
    [[nodiscard]] Vec2 frameToOutput(Vec2 framePoint) const;
    /// The transform from design points (origin bottom left, `designSize`
    /// stretched over the whole frame, as exact fit does) to output pixels
    /// (origin top left).
    [[nodiscard]] AffineTransform designToOutput(Size designSize) const;

private:
    Size m_frame{1, 1};
    Size m_output{1, 1};
    Rect m_content{0, 0, 1, 1};
    float m_scale = 1;
};

}  // namespace engine::sdl
