// Which pictures the next frame of a scene draws, sorted by how soon they are
// needed, so that pictures are decoded and uploaded only when a node is about
// to draw them. The texture cache walks the running scene with it before
// every frame.
//
// The walk follows the renderer's rules: an invisible node is skipped with
// its whole subtree, so a picture only hidden nodes use is not listed at all.
// A picture a visible node draws on screen is needed now (the frame waits for
// it). A visible node off the screen, fully transparent or scaled to nothing
// draws nothing that shows, so its picture is needed soon (the frame may leave it out while it
// is not ready); so are a button's pictures for its other states and, during
// the first half of a fade, the pictures of the scene it fades to.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Node;
class Scene;
class Texture;

struct FramePictures {
    /// Drawn on screen in the next frame. A picture may be listed twice.
    std::vector<Texture*> now;
    /// In the drawn tree, but nothing of it shows in the next frame.
    std::vector<Texture*> soon;

    void clear() {
        now.clear();
        soon.clear();
    }
};

/// Adds the pictures the next frame of `scene` draws to `out` (kept lists
/// are added to, not replaced). `window` is the design area the frame shows,
/// in points from the bottom left; a null scene adds nothing.
void collectFramePictures(Scene* scene, Size window, FramePictures& out);

}  // namespace engine
