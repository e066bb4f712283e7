#include "engine/media/FramePictures.h"

#include <algorithm>

#include "engine/nodes/NodeGrid.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

// A node's box may reach this far past the window's edge and still count as
// off screen only beyond it: rounding in the renderer never shows a pixel of it.
constexpr float kEdgeMargin = 2;

class Collector {
public:
    Collector(Size window, FramePictures& out) : m_window(window), m_out(out) {}

    void scene(Scene* scene, bool shown) {
        if (scene->kind() == NodeKind::Transition) {
            // The old scene shows during the first half of a fade, the new
            // one during the second; the new one's pictures are wanted soon
            // from the start, so the change at the middle does not wait.
            auto* fade = static_cast<TransitionFade*>(scene);
            const bool firstHalf = fade->getProgress() < 0.5f;
            if (firstHalf && fade->getOutScene() != nullptr) {
                this->scene(fade->getOutScene(), shown);
            }
            if (fade->getInScene() != nullptr) {
                this->scene(fade->getInScene(), shown && !firstHalf);
            }
            return;
        }
        node(scene, AffineTransform::identity(), shown, false);
    }

private:
    void node(Node* node, const AffineTransform& parentWorld, bool shown, bool inGrid) {
        if (!node->isVisible()) {
            return;
        }
        const AffineTransform world = node->getNodeToParentTransform().then(parentWorld);
        // A grid's effect moves its children's pixels about: whatever is in
        // an active grid counts as on screen.
        inGrid = inGrid || (node->kind() == NodeKind::NodeGrid && static_cast<NodeGrid*>(node)->isGridActive());
        switch (node->kind()) {
            case NodeKind::Sprite:
                add(static_cast<Sprite*>(node)->getTexture(), shown && shows(*node, world, inGrid));
                break;
            case NodeKind::Button: {
                auto* button = static_cast<ui::Button*>(node);
                Texture* shownTexture = button->getShownTexture();
                add(shownTexture, shown && shows(*node, world, inGrid));
                for (Texture* other : button->getTextures()) {
                    if (other != shownTexture) {
                        add(other, false);
                    }
                }
                break;
            }
            case NodeKind::ProgressTimer:
                if (Sprite* sprite = static_cast<ProgressTimer*>(node)->getSprite()) {
                    add(sprite->getTexture(), shown && shows(*node, world, inGrid));
                }
                break;
            // Particles fly and a skeleton's parts move beyond its box: drawn
            // whenever they are visible.
            case NodeKind::ParticleSystem:
                add(static_cast<ParticleSystem*>(node)->getTexture(), shown);
                break;
            case NodeKind::Skeleton: {
                auto* skeleton = static_cast<Skeleton*>(node);
                for (int page = 0; page < skeleton->pageCount(); ++page) {
                    add(skeleton->pageTexture(page), shown);
                }
                break;
            }
            default:
                break;
        }
        for (Node* child : node->getChildren()) {
            this->node(child, world, shown, inGrid);
        }
    }

    void add(Texture* texture, bool now) {
        if (texture != nullptr) {
            (now ? m_out.now : m_out.soon).push_back(texture);
        }
    }

    // Does anything of the node's content show in the window? A node scaled
    // to nothing (a pop-up before it grows) shows nothing.
    [[nodiscard]] bool shows(const Node& node, const AffineTransform& world, bool inGrid) const {
        if (node.getDisplayedOpacity() == 0) {
            return false;
        }
        if (inGrid) {
            return true;
        }
        const Size size = node.getContentSize();
        const Rect box = world.applyToRect(Rect(0, 0, size.width, size.height));
        return box.size.width > 0 && box.size.height > 0 && box.getMaxX() > -kEdgeMargin &&
               box.getMinX() < m_window.width + kEdgeMargin && box.getMaxY() > -kEdgeMargin &&
               box.getMinY() < m_window.height + kEdgeMargin;
    }

    Size m_window;
    FramePictures& m_out;
};

}  // namespace

void collectFramePictures(Scene* scene, Size window, FramePictures& out) {
    if (scene != nullptr) {
        Collector(window, out).scene(scene, true);
    }
}

}  // namespace engine
