// Draws the engine's scene tree with SDL2, into a window's renderer or the
// software renderer of a screenshot surface.
//
// Order: nodes are taken in the tree's order (children with a negative local
// z before their parent, the rest after it, siblings by local z then arrival)
// and then stably sorted by global z. Invisible nodes are skipped with their
// whole subtree. Every node kind the engine has is drawn: sprites and buttons
// with their full transform, displayed colour and opacity, flips and blend;
// labels (through LabelPainter); bar and radial progress timers; particle
// systems as one batch each; grid nodes as a deformed mesh of their
// children's picture; skeletons as their region quads; coloured layers; and a
// fade transition as its outgoing and incoming scenes under the fade colour.
//
// The renderer samples pictures smoothly on a GPU and by nearest pixel on
// SDL's software renderer (twice as fast for turned sprites there).
//
// The design area (director's window size, stretched over the device frame as
// exact fit does) is letterboxed into the output: the frame keeps its aspect
// and the rest is black. The renderer owns its texture store and label
// painter; it does not own the SDL renderer and never presents: the host
// draws what goes on top (the ad placeholders) and presents.
#pragma once

#include <SDL.h>

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/backends/sdl/Canvas.h"
#include "engine/backends/sdl/LabelPainter.h"
#include "engine/backends/sdl/Letterbox.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/TextureStore.h"
#include "engine/core/Director.h"

namespace engine {
class Label;
class LayerColor;
class NodeGrid;
class ParticleSystem;
class ProgressTimer;
class Skeleton;
class Sprite;
class TransitionFade;
}  // namespace engine

namespace engine::sdl {

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    /// Draws into `target`'s picture, knowing the surface under its software
    /// renderer (some translucent draws then blend into it directly, with
    /// the same pixels as SDL's and faster). The target must outlive the renderer.
    explicit SdlRenderer(OffscreenTarget& target);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the output and draws `runningScene` (null draws only the
    /// bars). Does not present.
    void renderFrame(Scene* runningScene) override;
    /// Uploads the picture now (and frees its decoded pixels).
    void prepareTexture(Texture* texture) override { m_textures.upload(texture); }
    [[nodiscard]] bool isTextureReady(const Texture* texture) const override { return m_textures.has(texture); }
    void reserveTexture(const Texture* texture) override { m_textures.reserve(texture); }
    void dropReserved() override { m_textures.dropReserved(); }
    [[nodiscard]] PixelRoom openRoom(const Texture* texture) override { return m_textures.openRoom(texture); }
    void closeRoom(Texture* texture, const PixelFacts& facts) override { m_textures.closeRoom(texture, facts); }
    void dropRoom(const Texture* texture) override { m_textures.dropRoom(texture); }
    /// Destroys the grids' pictures that the last frame did not draw into.
    void releaseUnused() override;

    /// Sets the device frame the game thinks it draws, in pixels; replaces the
    /// previous one. By default the director's view frame size (the design
    /// size when there is no view).
    void setFrameSize(Size frameSize) { m_frameSize = frameSize; }
    /// Where the frame lands in the output as it is now.
    [[nodiscard]] Letterbox letterbox() const;
    /// Output size in pixels.
    [[nodiscard]] Size outputSize() const;

    /// Sets whether scaled and turned pictures are sampled smoothly; replaces
    /// the previous choice. Default: smooth on a GPU, nearest pixel on the
    /// software renderer, where smooth rotated copies cost twice as much.
    /// A picture drawn at its own size onto whole pixels is sampled by nearest
    /// pixel either way (the same colours, and cheaper).
    void setSmoothScaling(bool smooth) {
        m_textures.setSmooth(smooth);
        m_canvas.setSmoothSampling(smooth);
    }
    [[nodiscard]] bool isSmoothScaling() const { return m_textures.isSmooth(); }

    /// Sets whether the renderer leaves out what cannot show: pictures,
    /// bars and coloured layers wholly outside the area drawn into, and
    /// everything a later opaque picture covering the whole frame hides.
    /// What is drawn looks the same either way. Default on.
    void setCulling(bool culling) { m_culling = culling; }
    /// Items left out since the renderer was made (for tests and benchmarks).
    [[nodiscard]] uint64_t culledCount() const { return m_culled; }

    [[nodiscard]] Canvas& canvas() { return m_canvas; }
    [[nodiscard]] TextureStore& textures() { return m_textures; }
    /// How many pictures the renderer keeps for drawing grids through.
    [[nodiscard]] size_t gridPictureCount() const { return m_gridTargets.size(); }
    [[nodiscard]] LabelPainter& labels() { return m_labels; }
    [[nodiscard]] uint64_t framesDrawn() const { return m_framesDrawn; }

private:
    struct DrawItem {
        Node* node = nullptr;
        AffineTransform world;
        float globalZ = 0;
        // Grid items: the grid node, and the one child drawn through it (null: all).
        bool grid = false;
        Node* gridChild = nullptr;
        size_t treeOrder = 0;
    };
    struct GridTarget {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Taken by a grid that is being drawn (and by the grids it holds).
        bool inUse = false;
        // Drawn into in this frame, and in the last one.
        bool usedThisFrame = false;
        bool usedLastFrame = true;
    };

    void drawScene(Scene* scene, const AffineTransform& base);
    void drawTree(std::span<Node* const> roots, const AffineTransform& base);
    void collect(Node* node, const AffineTransform& parentWorld, std::vector<DrawItem>& out);
    void drawItem(const DrawItem& item);
    // The corners of what the item draws, in output pixels, for the kinds
    // that draw within their box (sprites, buttons, progress timers,
    // coloured layers); false for the others.
    [[nodiscard]] bool boxOf(const DrawItem& item, Corners& corners) const;
    [[nodiscard]] bool outsideArea(const DrawItem& item) const;
    [[nodiscard]] bool outsideArea(const Corners& corners) const;
    // True when a copy over `corners` fills the whole area.
    [[nodiscard]] bool coversArea(const Corners& corners) const;
    // The last item that covers the whole frame with opaque pixels (0 when none).
    [[nodiscard]] size_t firstUncovered(const std::vector<DrawItem>& items);

    void drawSprite(Sprite& sprite, const AffineTransform& world);
    void drawButton(Node& button, const AffineTransform& world);
    void drawLabel(Label& label, const AffineTransform& world);
    void drawProgressTimer(ProgressTimer& timer, const AffineTransform& world);
    void drawParticles(ParticleSystem& system, const AffineTransform& world);
    void drawSkeleton(Skeleton& skeleton, const AffineTransform& world);
    void drawLayerColor(Node& layer, const AffineTransform& world);
    void drawGrid(NodeGrid& grid, Node* onlyChild, const AffineTransform& world);
    void drawTransition(TransitionFade& fade, const AffineTransform& base);

    GridTarget* gridTarget(int width, int height);

    SDL_Renderer* m_renderer = nullptr;
    Canvas m_canvas;
    TextureStore m_textures;
    LabelPainter m_labels;
    std::optional<Size> m_frameSize;
    Letterbox m_letterbox;
    std::vector<GridTarget> m_gridTargets;
    // Draw lists by depth of grid nesting (a deque: adding one keeps the others in place).
    std::deque<std::vector<DrawItem>> m_drawLists;
    size_t m_drawDepth = 0;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<TintedCopy> m_copies;
    uint64_t m_framesDrawn = 0;
    // The area being drawn into, in output pixels: the letterboxed frame, or a grid's picture.
    SDL_FRect m_area{};
    bool m_culling = true;
    uint64_t m_culled = 0;
};

}  // namespace engine::sdl
