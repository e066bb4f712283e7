/*
 * Draws a tree of nodes through an SDL renderer, once per renderFrame call. drawTree first has
 * collect flatten the visible nodes into a list of items, each with its finished transform. It
 * then sorts that list by global z when needed, drops what is hidden or outside the drawn area,
 * and hands the rest to drawItem, which picks the draw method for the node's kind. An active grid
 * starts the same path again for its children, into a picture it then draws as a bent mesh. The
 * area being drawn into, the letterbox and the vertex scratch lists are shared by these methods.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/View.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NodeGrid.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "engine/ui/Button.h"

namespace engine::sdl {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// The distance of the eye from the screen, as a share of the screen height,
// that gives grid effects their depth.
constexpr float kEyeDistance = 1 / 1.1566f;
// A grid's picture is never larger than this along a side.
constexpr int kLargestGridPicture = 4096;

// The colour and opacity used are the displayed ones, so what the parents cascade down is already
// in the tint.
Color4B tintOf(const Node& node) {
    const Color3B color = node.getDisplayedColor();
    return {color.r, color.g, color.b, node.getDisplayedOpacity()};
}

SDL_Color sdlColor(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// Turns 0..1 into 0..255, rounding to nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp comes before
// the cast because converting a float outside the byte's range is undefined.
uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp(value * 255.0f + 0.5f, 0.0f, 255.0f)); }

// Output pixels per point of a transform (the square root of its area scale).
float scaleOf(const AffineTransform& t) { return std::sqrt(std::fabs(t.determinant())); }

// The node's transform in its parent, with the visual-only rotation about the
// x and y axes drawn as a squash about the anchor (what the turn looks like
// seen from the front).
AffineTransform localTransform(const Node& node) {
    const AffineTransform& local = node.getNodeToParentTransform();
    const Vec2 turn = node.getRotation3D();
    // Without a turn the node's own transform is already right, which spares the cosines for
    // ordinary nodes.
    if (turn.x == 0 && turn.y == 0) {
        return local;
    }
    // A turn about the y axis narrows the width and one about the x axis the height, so the two
    // are crossed here. 60 degrees gives 0.5, and past 90 degrees the cosine is negative and the
    // node shows mirrored.
    const float squashX = std::cos(turn.y * kDegreesToRadians);
    const float squashY = std::cos(turn.x * kDegreesToRadians);
    const Vec2 anchor = node.getAnchorPointInPoints();
    // The offsets keep the anchor still. With the anchor at x = 50 and a squash of 0.5 the offset
    // is 25, so 50 maps to 25 + 25 = 50 while 100 maps to 75.
    const AffineTransform squash{squashX, 0, 0, squashY, anchor.x * (1 - squashX), anchor.y * (1 - squashY)};
    // The squash works in the node's own points, so it has to come before the step into the
    // parent.
    return squash.then(local);
}

// Does this kind draw anything itself (as opposed to only holding children)?
bool drawsItself(NodeKind kind) {
    // Keep this list in step with the cases of drawItem: a kind missing here is never collected
    // for itself, and one without a case there is collected but draws nothing. Active grids do not
    // pass through here, because collect handles them first.
    switch (kind) {
        case NodeKind::Sprite:
        case NodeKind::Label:
        case NodeKind::ProgressTimer:
        case NodeKind::ParticleSystem:
        case NodeKind::Skeleton:
        case NodeKind::LayerColor:
        case NodeKind::Button:
            return true;
        default:
            return false;
    }
}

// Slot blends other than additive and multiply are drawn with ordinary alpha blending.
SDL_BlendMode blendOfSlot(SlotBlend blend) {
    switch (blend) {
        case SlotBlend::Additive:
            return SDL_BLENDMODE_ADD;
        case SlotBlend::Multiply:
            return SDL_BLENDMODE_MUL;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

// Gives the corners in the order top left, top right, bottom right, bottom left. Node points have
// y pointing up, so the top corners take the box's largest y. The flips in drawSprite and the test
// in coversArea rely on this order.
Corners cornersOf(const AffineTransform& world, Rect box) {
    return {world.apply({box.getMinX(), box.getMaxY()}), world.apply({box.getMaxX(), box.getMaxY()}),
            world.apply({box.getMaxX(), box.getMinY()}), world.apply({box.getMinX(), box.getMinY()})};
}

}  // namespace

// On SDL's software renderer textures are loaded without smoothing. The canvas then takes its
// setting from the texture store, so the two agree whichever renderer is used.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : m_renderer(renderer), m_canvas(renderer), m_textures(renderer), m_labels(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        m_textures.setSmooth(false);
    }
    m_canvas.setSmoothSampling(m_textures.isSmooth());
}

// The delegated constructor sets up everything first. Handing over the surface as well is what
// lets the canvas blend straight into its pixels, as drawParticles asks it to.
SdlRenderer::SdlRenderer(OffscreenTarget& target) : SdlRenderer(target.renderer()) {
    m_canvas.setSoftwareTarget(target.surface());
}

// The SDL renderer must still be alive here, because SDL frees a renderer's textures together with
// the renderer. The renderer itself is not destroyed by this class's destructor.
SdlRenderer::~SdlRenderer() {
    for (GridTarget& target : m_gridTargets) {
        SDL_DestroyTexture(target.texture);
    }
}

// The size is in pixels, and stays 0 x 0 when SDL cannot report one.
Size SdlRenderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The frame to fit into the output is taken from m_frameSize when that is set, else from the
// director's view, else from the design size itself.
Letterbox SdlRenderer::letterbox() const {
    Size frame = Director::getInstance()->getWinSize();
    if (m_frameSize) {
        frame = *m_frameSize;
    } else if (View* view = Director::getInstance()->getView()) {
        frame = view->getFrameSize();
    }
    return Letterbox(frame, outputSize());
}

void SdlRenderer::renderFrame(Scene* runningScene) {
    // Worked out once for the frame and kept, because drawGrid needs the same content rectangle
    // later for its clip and its eye point.
    m_letterbox = letterbox();
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    // The whole output is cleared to black, not only the content, so the bars beside the content
    // stay black and a null scene gives a black frame.
    SDL_RenderClear(m_renderer);
    if (runningScene != nullptr) {
        const Rect& content = m_letterbox.getContentRect();
        const SDL_Rect clip{
            static_cast<int>(std::lround(content.origin.x)), static_cast<int>(std::lround(content.origin.y)),
            static_cast<int>(std::lround(content.size.width)), static_cast<int>(std::lround(content.size.height))};
        SDL_RenderSetClipRect(m_renderer, &clip);
        // The area used for culling is the rounded clip rectangle and not the exact content
        // rectangle, so an item is judged against the very pixels that can change.
        m_area = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                  static_cast<float>(clip.h)};
        drawScene(runningScene, m_letterbox.designToOutput(Director::getInstance()->getWinSize()));
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    // Must run after the drawing. This frame's use becomes last frame's, which is what
    // releaseUnused looks at, and the marks start anew. After a frame without grids, every picture
    // in the pool counts as unused.
    for (GridTarget& target : m_gridTargets) {
        target.usedLastFrame = target.usedThisFrame;
        target.usedThisFrame = false;
        target.inUse = false;
    }
    m_labels.endFrame();
    ++m_framesDrawn;
}

void SdlRenderer::drawScene(Scene* scene, const AffineTransform& base) {
    // The cast relies on a scene of kind Transition being a TransitionFade. drawTransition calls
    // back into this method, so a transition may itself hold a transition.
    if (scene->kind() == NodeKind::Transition) {
        drawTransition(*static_cast<TransitionFade*>(scene), base);
        return;
    }
    Node* root = scene;
    drawTree({&root, 1}, base);
}

void SdlRenderer::drawTransition(TransitionFade& fade, const AffineTransform& base) {
    // The old scene fades into the colour during the first half, the new
    // one out of it during the second.
    const float progress = fade.getProgress();
    // At progress 0.25 the old scene shows under a cover of 0.5, and at 0.75 the new one does. At
    // exactly 0.5 the new scene is chosen with a cover of 1, so the change of scene happens behind
    // full colour.
    Scene* shown = progress < 0.5f ? fade.getOutScene() : fade.getInScene();
    const float cover = progress < 0.5f ? progress * 2 : (1 - progress) * 2;
    // With no scene to show, the colour is still drawn, over the black the frame was cleared to.
    if (shown != nullptr) {
        drawScene(shown, base);
    }
    const Color3B color = fade.getFadeColor();
    const Size win = Director::getInstance()->getWinSize();
    // Drawn after the scene and over the whole design size, so the colour lies on top of
    // everything, whatever global z the scene's nodes have.
    m_canvas.fillQuad(cornersOf(base, Rect(0, 0, win.width, win.height)), {color.r, color.g, color.b, toByte(cover)},
                      SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawTree(std::span<Node* const> roots, const AffineTransform& base) {
    // A grid draws its children through drawTree while the outer list is
    // being drawn: each depth has its own list, kept from frame to frame.
    if (m_drawDepth == m_drawLists.size()) {
        m_drawLists.emplace_back();
    }
    // This reference is used again after nested calls that may have appended a list, so the
    // container of lists has to keep references to its elements valid when it grows.
    std::vector<DrawItem>& items = m_drawLists[m_drawDepth];
    // Raised before anything is drawn and lowered at the end, so during the drawing a depth of 1
    // means the outermost list.
    ++m_drawDepth;
    items.clear();
    for (Node* root : roots) {
        collect(root, base, items);
    }
    // When every global z is 0 the collected order already is the drawing order, so the numbering
    // and the sort are skipped.
    const bool layered = std::any_of(items.begin(), items.end(), [](const DrawItem& i) { return i.globalZ != 0; });
    if (layered) {
        // By global z, the tree's order among equals (a stable order without
        // the buffer a stable sort takes).
        for (size_t k = 0; k < items.size(); ++k) {
            // The position breaks ties. Items with global z 0, 1, 0 get the orders 0, 1, 2 and are
            // drawn first, third, second.
            items[k].treeOrder = k;
        }
        std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            return a.globalZ != b.globalZ ? a.globalZ < b.globalZ : a.treeOrder < b.treeOrder;
        });
    }
    // Hiding is judged in the frame itself only: a grid's picture keeps the
    // alpha of what is drawn into it, which a cover would not set alike.
    const size_t first = m_culling && m_drawDepth == 1 ? firstUncovered(items) : 0;
    m_culled += first;
    for (size_t k = first; k < items.size(); ++k) {
        if (m_culling && outsideArea(items[k])) {
            ++m_culled;
            continue;
        }
        drawItem(items[k]);
    }
    --m_drawDepth;
}

// Gives the corners an item will be drawn at, or false when its extent cannot be told from a
// simple box. Such items (grids, labels, particles, skeletons) are never skipped by drawTree. The
// sizes must stay those the draw methods use, or visible items would be dropped.
bool SdlRenderer::boxOf(const DrawItem& item, Corners& corners) const {
    if (item.grid) {
        return false;
    }
    Size size;
    switch (item.node->kind()) {
        case NodeKind::Sprite:
            // drawSprite draws at the size of the texture rectangle, not the content size, so the
            // box follows it.
            size = static_cast<Sprite*>(item.node)->getTextureRect().size;
            break;
        case NodeKind::Button:
        case NodeKind::ProgressTimer:
        case NodeKind::LayerColor:
            size = item.node->getContentSize();
            break;
        default:
            return false;
    }
    corners = cornersOf(item.world, Rect(0, 0, size.width, size.height));
    return true;
}

bool SdlRenderer::outsideArea(const DrawItem& item) const {
    Corners corners;
    return boxOf(item, corners) && outsideArea(corners);
}

// Compares the upright bounds of the four corners with the area. A turned box may be kept although
// it misses the area, but a box that touches it is never dropped. With an area starting at x = 0,
// a right edge at -0.5 is kept and one at -1.5 is skipped.
bool SdlRenderer::outsideArea(const Corners& corners) const {
    float left = corners[0].x;
    float right = left;
    float top = corners[0].y;
    float bottom = top;
    for (const Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // A pixel of margin: rounding in SDL never reaches past it.
    constexpr float kMargin = 1;
    return right < m_area.x - kMargin || left > m_area.x + m_area.w + kMargin || bottom < m_area.y - kMargin ||
           top > m_area.y + m_area.h + kMargin;
}

// A stricter test than the opposite of outsideArea: a wrong yes would leave visible items undrawn,
// while a wrong no only costs drawing time. The comparisons are therefore exact, and the slightest
// turn fails them.
bool SdlRenderer::coversArea(const Corners& corners) const {
    // Upright and unflipped: top left, top right, bottom right, bottom left.
    const bool upright = corners[0].y == corners[1].y && corners[3].y == corners[2].y && corners[0].x == corners[3].x &&
                         corners[1].x == corners[2].x && corners[1].x > corners[0].x && corners[3].y > corners[0].y;
    if (!upright) {
        return false;
    }
    // The copy's pixels: on a GPU those whose centres its box holds; on the
    // software renderer its corner and size cut to whole pixels. Both must
    // reach every edge.
    const SDL_FRect target = Canvas::uprightTarget(corners);
    const float areaRight = m_area.x + m_area.w;
    const float areaBottom = m_area.y + m_area.h;
    const int x = static_cast<int>(target.x);
    const int y = static_cast<int>(target.y);
    const int w = static_cast<int>(target.w);
    const int h = static_cast<int>(target.h);
    // A pixel's centre lies 0.5 in from its edge, so a gap of 0.25 still leaves the outermost
    // centres inside the box.
    const bool gpuCovers = target.x <= m_area.x + 0.25f && target.y <= m_area.y + 0.25f &&
                           target.x + target.w >= areaRight - 0.25f && target.y + target.h >= areaBottom - 0.25f;
    // For an area of 800 pixels from 0, a target at 0.2 that is 799.9 wide passes the GPU test, as
    // it ends at 800.1. Cut to whole pixels it is 0 and 799, one pixel short, so it does not count
    // as a cover.
    const bool softwareCovers = static_cast<float>(x) <= m_area.x && static_cast<float>(y) <= m_area.y &&
                                static_cast<float>(x + w) >= areaRight && static_cast<float>(y + h) >= areaBottom;
    return gpuCovers && softwareCovers;
}

size_t SdlRenderer::firstUncovered(const std::vector<DrawItem>& items) {
    // Covering takes an upright, unflipped opaque picture at full opacity,
    // blended normally (an opaque pixel then replaces what is under it),
    // whose copy fills the whole frame.
    for (size_t k = items.size(); k-- > 0;) {
        const DrawItem& item = items[k];
        if (item.grid || item.node->kind() != NodeKind::Sprite) {
            continue;
        }
        auto& sprite = *static_cast<Sprite*>(item.node);
        Texture* texture = sprite.getTexture();
        const SDL_BlendMode blend = Canvas::blendModeOf(sprite.getBlendFunc());
        // Additive and multiply blends let what lies below show through, and so does any opacity
        // under 255. The tint's colour does not matter, since it leaves alpha alone.
        if (texture == nullptr || sprite.getDisplayedOpacity() != 255 ||
            (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE)) {
            continue;
        }
        // The result can be ignored because boxOf always gives a box for a sprite that is not a
        // grid item, which was checked above.
        Corners corners;
        (void)boxOf(item, corners);
        if (sprite.isFlippedX() || sprite.isFlippedY() || !coversArea(corners)) {
            continue;
        }
        // Uploaded now if it is not yet (drawing it would upload it): only its copy knows it is opaque.
        if (m_textures.get(texture).opaque) {
            return k;
        }
    }
    // The same answer as when item 0 is the cover: in both cases there is nothing to skip.
    return 0;
}

// Appends the node and its descendants in the order they are to be drawn. An invisible node hides
// its whole subtree, as the walk stops there.
void SdlRenderer::collect(Node* node, const AffineTransform& parentWorld, std::vector<DrawItem>& out) {
    if (!node->isVisible()) {
        return;
    }
    // The node's own transform is applied first and then the parent's, so the result leads from
    // the node's points to the pixels of whatever is being drawn into.
    const AffineTransform world = localTransform(*node).then(parentWorld);
    // A grid that is not active falls through to the ordinary path below, where it adds no item
    // itself and only its children are collected.
    if (node->kind() == NodeKind::NodeGrid && static_cast<NodeGrid*>(node)->isGridActive()) {
        auto* grid = static_cast<NodeGrid*>(node);
        Node* target = grid->getTarget();
        if (target == nullptr) {
            // The whole subtree becomes one item. The null child tells drawGrid to draw all the
            // children, and their global z then sorts them only inside the grid's picture.
            out.push_back({node, world, node->getGlobalZOrder(), true, nullptr});
            return;
        }
        // Only the target goes through the grid; the other children are drawn plainly.
        for (Node* child : node->getSortedChildren()) {
            if (child == target) {
                if (child->isVisible()) {
                    // Pushed at the target's place among its siblings, but holding the grid node,
                    // its transform and its global z. The target is collected later, when drawGrid
                    // calls drawTree.
                    out.push_back({node, world, node->getGlobalZOrder(), true, child});
                }
            } else {
                collect(child, world, out);
            }
        }
        return;
    }
    const std::vector<Node*>& children = node->getSortedChildren();
    size_t i = 0;
    // Relies on the children being sorted by local z. With children at -1, 0 and 2, the first is
    // collected before the node and so lies behind it, and the other two follow in the second
    // loop.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collect(children[i], world, out);
    }
    if (drawsItself(node->kind())) {
        out.push_back({node, world, node->getGlobalZOrder(), false, nullptr});
    }
    for (; i < children.size(); ++i) {
        collect(children[i], world, out);
    }
}

void SdlRenderer::drawItem(const DrawItem& item) {
    if (item.grid) {
        drawGrid(*static_cast<NodeGrid*>(item.node), item.gridChild, item.world);
        return;
    }
    switch (item.node->kind()) {
        case NodeKind::Sprite:
            drawSprite(*static_cast<Sprite*>(item.node), item.world);
            break;
        case NodeKind::Button:
            drawButton(*item.node, item.world);
            break;
        case NodeKind::Label:
            drawLabel(*static_cast<Label*>(item.node), item.world);
            break;
        case NodeKind::ProgressTimer:
            drawProgressTimer(*static_cast<ProgressTimer*>(item.node), item.world);
            break;
        case NodeKind::ParticleSystem:
            drawParticles(*static_cast<ParticleSystem*>(item.node), item.world);
            break;
        case NodeKind::Skeleton:
            drawSkeleton(*static_cast<Skeleton*>(item.node), item.world);
            break;
        case NodeKind::LayerColor:
            drawLayerColor(*item.node, item.world);
            break;
        default:
            break;
    }
}

// --- sprites and buttons ------------------------------------------------------------------

void SdlRenderer::drawSprite(Sprite& sprite, const AffineTransform& world) {
    const GpuTexture& picture = m_textures.get(sprite.getTexture());
    if (picture.texture == nullptr) {
        return;
    }
    const Rect& rect = sprite.getTextureRect();
    Corners corners = cornersOf(world, Rect(0, 0, rect.size.width, rect.size.height));
    // Swapping the screen corners while the source rectangle stays the same mirrors the picture
    // within its place. With both flips set, the two swaps together turn it by half a circle.
    if (sprite.isFlippedX()) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[3], corners[2]);
    }
    if (sprite.isFlippedY()) {
        std::swap(corners[0], corners[3]);
        std::swap(corners[1], corners[2]);
    }
    const SDL_FRect source{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
    m_canvas.drawImage(picture, source, corners, tintOf(sprite), Canvas::blendModeOf(sprite.getBlendFunc()));
}

void SdlRenderer::drawButton(Node& node, const AffineTransform& world) {
    auto& button = static_cast<ui::Button&>(node);
    const GpuTexture& picture = m_textures.get(button.getShownTexture());
    if (picture.texture == nullptr) {
        return;
    }
    // The whole of the texture now shown is stretched over the button's content size, so pictures
    // of different sizes still fill the same box.
    const Size size = button.getContentSize();
    const SDL_FRect source{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    m_canvas.drawImage(picture, source, cornersOf(world, Rect(0, 0, size.width, size.height)), tintOf(button),
                       SDL_BLENDMODE_BLEND);
}

// --- labels ---------------------------------------------------------------------------------

void SdlRenderer::drawLabel(Label& label, const AffineTransform& world) {
    // Rasterise at about the size the label is shown, in quarter steps so that
    // a label that grows and shrinks is not painted anew every frame.
    const float rasterScale = std::clamp(std::round(scaleOf(world) * 4) / 4, 0.25f, 4.0f);
    const LabelPainter::Painted* painted = m_labels.paint(label, rasterScale);
    if (painted == nullptr) {
        return;
    }
    // The letters carry the label's own colour and opacity; only what the
    // parents add by cascading is left to apply.
    const uint8_t own = label.getOpacity();
    // Divides the label's own opacity out again. With an own opacity of 128 and a displayed one of
    // 64, this gives 64 * 255 / 128 = 127, about the half the parents added. An own opacity of 0
    // is caught first, since it would divide by zero.
    const uint8_t alpha = own == 0 ? 0 : static_cast<uint8_t>(std::min(255, label.getDisplayedOpacity() * 255 / own));
    const SDL_FRect source{0, 0, static_cast<float>(painted->picture.width),
                           static_cast<float>(painted->picture.height)};
    // The tint is white because the letters already have their colour, and the quad is placed by
    // the box the painter returned, not by the label's content size.
    m_canvas.drawImage(painted->picture, source, cornersOf(world, painted->box), {255, 255, 255, alpha},
                       SDL_BLENDMODE_BLEND);
}

// --- progress timers ------------------------------------------------------------------------

void SdlRenderer::drawProgressTimer(ProgressTimer& timer, const AffineTransform& world) {
    Sprite* sprite = timer.getSprite();
    if (sprite == nullptr) {
        return;
    }
    const GpuTexture& picture = m_textures.get(sprite->getTexture());
    const Size size = timer.getContentSize();
    // Written as a negated test so that a size that is not a number is refused too. The radial
    // part below divides by both sides.
    if (picture.texture == nullptr || !(size.width > 0 && size.height > 0)) {
        return;
    }
    const Rect& rect = sprite->getTextureRect();
    const bool flipX = sprite->isFlippedX();
    const bool flipY = sprite->isFlippedY();
    const Color4B tint = tintOf(timer);
    const SDL_BlendMode blend = Canvas::blendModeOf(sprite->getBlendFunc());

    // A full radial timer shows the whole picture, so it takes the bar's path with a visible part
    // of 0..1 and needs no fan.
    if (timer.getType() == ProgressTimer::Type::Bar || timer.getPercentage() >= 100) {
        const Rect shown = timer.getType() == ProgressTimer::Type::Bar ? timer.getBarVisibleRect() : Rect(0, 0, 1, 1);
        if (!(shown.size.width > 0 && shown.size.height > 0)) {
            return;
        }
        // The picture's part in picture fractions (from its top left), and
        // which corner of the shown box each of its corners lands on.
        const float left = flipX ? 1 - shown.getMaxX() : shown.getMinX();
        const float top = flipY ? shown.getMinY() : 1 - shown.getMaxY();
        const SDL_FRect source{rect.origin.x + left * rect.size.width, rect.origin.y + top * rect.size.height,
                               shown.size.width * rect.size.width, shown.size.height * rect.size.height};
        const float xl = (flipX ? shown.getMaxX() : shown.getMinX()) * size.width;
        const float xr = (flipX ? shown.getMinX() : shown.getMaxX()) * size.width;
        const float yt = (flipY ? shown.getMinY() : shown.getMaxY()) * size.height;
        const float yb = (flipY ? shown.getMaxY() : shown.getMinY()) * size.height;
        const Corners corners{world.apply({xl, yt}), world.apply({xr, yt}), world.apply({xr, yb}),
                              world.apply({xl, yb})};
        m_canvas.drawImage(picture, source, corners, tint, blend);
        return;
    }

    // Radial: a fan about the midpoint from twelve o'clock round by the sweep.
    const float sweep = timer.getRadialSweepDegrees() * kDegreesToRadians;
    if (!(sweep > 0)) {
        return;
    }
    // A reversed timer mirrors the x direction here and in the corner angles below. Angles
    // therefore always grow from 0 to the sweep, whichever way the fan runs.
    const float turn = timer.isReverseDirection() ? -1.0f : 1.0f;
    const Vec2 centre(timer.getMidpoint().x * size.width, timer.getMidpoint().y * size.height);
    // Follows a ray from the midpoint to the nearest box side it faces. In a 100 x 100 box with
    // the midpoint at its centre, 45 degrees gives a reach of 50 / 0.707, about 70.7, which ends
    // in the corner (100, 100). The small thresholds leave out sides the ray runs along, which
    // would mean dividing by almost zero.
    auto edgePoint = [&](float angle) {
        const Vec2 direction(turn * std::sin(angle), std::cos(angle));
        float reach = 1e30f;
        if (direction.x > 1e-6f) reach = std::min(reach, (size.width - centre.x) / direction.x);
        if (direction.x < -1e-6f) reach = std::min(reach, -centre.x / direction.x);
        if (direction.y > 1e-6f) reach = std::min(reach, (size.height - centre.y) / direction.y);
        if (direction.y < -1e-6f) reach = std::min(reach, -centre.y / direction.y);
        return centre + direction * reach;
    };
    std::vector<std::pair<float, Vec2>> rim;
    rim.emplace_back(0.0f, edgePoint(0));
    const Vec2 cornerPoints[4] = {{size.width, size.height}, {size.width, 0}, {0, 0}, {0, size.height}};
    // Box corners within the sweep need points of their own, or a straight edge between two rim
    // points would cut them off. A 90 degree sweep from the centre of a square has rim points at
    // 0, 45 and 90 degrees.
    for (const Vec2& corner : cornerPoints) {
        const Vec2 offset = corner - centre;
        // A midpoint lying on this corner has no angle to it, and the fan's centre is already
        // there.
        if (offset.length() < 1e-4f) {
            continue;
        }
        // With x as the first argument the angle is measured from straight up, as in edgePoint.
        // Negative results are moved up by a full turn to fit the range of the sweep.
        float angle = std::atan2(turn * offset.x, offset.y);
        if (angle < 0) {
            angle += 2 * kPi;
        }
        if (angle > 0 && angle < sweep) {
            rim.emplace_back(angle, corner);
        }
    }
    rim.emplace_back(sweep, edgePoint(sweep));
    // The corners are listed clockwise from the top right, which is not the order of their angles
    // for a reversed timer or for some midpoints. The fan needs its rim in angle order.
    std::stable_sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const float texW = static_cast<float>(picture.width);
    const float texH = static_cast<float>(picture.height);
    // A flip changes only where the picture is read, not where the point lands, so the sweep of a
    // flipped sprite still runs the same way. Texture coordinates are divided by the texture's
    // size because SDL's vertices take them as 0..1.
    auto vertex = [&](Vec2 point) {
        const float fx = point.x / size.width;
        const float fy = point.y / size.height;
        const float tx = flipX ? 1 - fx : fx;
        const float ty = flipY ? fy : 1 - fy;
        const Vec2 at = world.apply(point);
        return SDL_Vertex{
            {at.x, at.y},
            sdlColor(tint),
            {(rect.origin.x + tx * rect.size.width) / texW, (rect.origin.y + ty * rect.size.height) / texH}};
    };
    m_vertices.clear();
    m_indices.clear();
    m_vertices.push_back(vertex(centre));
    for (const auto& [angle, point] : rim) {
        m_vertices.push_back(vertex(point));
    }
    // Vertex 0 is the centre, and each pair of neighbouring rim points closes a triangle with it:
    // three rim points give (0, 1, 2) and (0, 2, 3).
    for (int k = 1; k + 1 < static_cast<int>(m_vertices.size()); ++k) {
        m_indices.insert(m_indices.end(), {0, k, k + 1});
    }
    // The tint is already in the vertices. Resetting the texture's own modulation keeps a value
    // left by an earlier draw from counting as well.
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    m_canvas.drawTriangles(picture, m_vertices, m_indices, blend);
}

// --- particles --------------------------------------------------------------------------------

void SdlRenderer::drawParticles(ParticleSystem& system, const AffineTransform& world) {
    const auto particles = system.getParticles();
    if (particles.empty()) {
        return;
    }
    const GpuTexture& picture = m_textures.get(system.getTexture());
    const float opacity = static_cast<float>(system.getDisplayedOpacity()) / 255.0f;
    const SDL_BlendMode blend = Canvas::blendModeOf(system.getBlendFunc());
    m_vertices.clear();
    m_indices.clear();
    m_vertices.reserve(particles.size() * 4);
    m_indices.reserve(particles.size() * 6);
    // Whether every particle lands upright and unflipped: then, on the
    // software renderer, they are blended as tinted copies, several times
    // faster than its triangles.
    bool upright = picture.texture != nullptr;
    m_copies.clear();
    for (const Particle& particle : particles) {
        const float half = particle.size / 2;
        // The negated test drops sizes that are zero, negative or not a number, and the second one
        // drops infinite sizes.
        if (!(half > 0) || !std::isfinite(half)) {
            continue;
        }
        const float radians = particle.rotation * kDegreesToRadians;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const SDL_Color color{toByte(particle.color.r), toByte(particle.color.g), toByte(particle.color.b),
                              toByte(particle.color.a * opacity)};
        if (color.a == 0) {
            continue;
        }
        // Corners top left, top right, bottom right, bottom left, turned clockwise.
        const Vec2 offsets[4] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
        const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // Taken before the four corners are added, so the indices below point at this particle's
        // own vertices.
        const int first = static_cast<int>(m_vertices.size());
        for (int k = 0; k < 4; ++k) {
            const Vec2 o = offsets[k];
            // Turns clockwise with y pointing up: at 90 degrees the cosine is 0 and the sine 1, so
            // the top left offset (-h, h) becomes (h, h), the top right.
            const Vec2 local = particle.drawPosition + Vec2(o.x * c + o.y * s, -o.x * s + o.y * c);
            const Vec2 at = world.apply(local);
            m_vertices.push_back({{at.x, at.y}, color, uvs[k]});
        }
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        // A single particle that is not upright turns the flag off for good. The copies gathered
        // up to then are left unused and the triangles, which are complete, are drawn.
        if (upright) {
            const SDL_FPoint topLeft = m_vertices[static_cast<size_t>(first)].position;
            const SDL_FPoint topRight = m_vertices[static_cast<size_t>(first + 1)].position;
            const SDL_FPoint bottomRight = m_vertices[static_cast<size_t>(first + 2)].position;
            const SDL_FPoint bottomLeft = m_vertices[static_cast<size_t>(first + 3)].position;
            upright = topRight.y == topLeft.y && bottomLeft.x == topLeft.x && topRight.x == bottomRight.x &&
                      bottomLeft.y == bottomRight.y && bottomRight.x > topLeft.x && bottomRight.y > topLeft.y;
            m_copies.push_back({{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y},
                                {color.r, color.g, color.b, color.a}});
        }
    }
    // A false result from the canvas means the copies were not blended, and the triangles below
    // draw the particles instead.
    if (upright && m_canvas.blendCopiesOnSoftwareTarget(picture, m_copies, blend)) {
        return;
    }
    if (picture.texture != nullptr) {
        SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture.texture, 255);
    }
    m_canvas.drawTriangles(picture, m_vertices, m_indices, blend);
}

// --- skeletons ---------------------------------------------------------------------------------

void SdlRenderer::drawSkeleton(Skeleton& skeleton, const AffineTransform& world) {
    const std::vector<SkeletonQuad>& quads = skeleton.computeDrawQuads();
    if (quads.empty()) {
        return;
    }
    const Color4B tint = tintOf(skeleton);
    // Quads are drawn in the order the skeleton gives them, so later ones cover earlier ones. Each
    // may use another page texture and blend, hence one draw per quad.
    for (const SkeletonQuad& quad : quads) {
        if (quad.page == nullptr) {
            continue;
        }
        const GpuTexture& picture = m_textures.get(skeleton.pageTexture(quad.region->page));
        if (picture.texture == nullptr) {
            continue;
        }
        const Corners onScreen{world.apply(quad.corners[0]), world.apply(quad.corners[1]), world.apply(quad.corners[2]),
                               world.apply(quad.corners[3])};
        // A guest waiting beside the frame: a turned or flipped copy costs
        // the software renderer its whole picture, shown or not.
        if (m_culling && outsideArea(onScreen)) {
            ++m_culled;
            continue;
        }
        // The quad's colour is in 0..1 and the tint in bytes. A quad alpha of 0.5 under a tint
        // alpha of 128 gives 0.5 * 128 / 255, about 0.251, which toByte turns into 64.
        const Color4B color{toByte(quad.color.r * tint.r / 255.0f), toByte(quad.color.g * tint.g / 255.0f),
                            toByte(quad.color.b * tint.b / 255.0f), toByte(quad.color.a * tint.a / 255.0f)};
        const SDL_BlendMode blend = blendOfSlot(quad.blend);
        // Corners and texture corners run counter-clockwise from the bottom left.
        const auto& uv = quad.uvs;
        // True when the quad's part of the page is an unturned, unmirrored rectangle, which can be
        // drawn as an image. Other quads, such as a region stored turned in the page, go through
        // the triangles below.
        const bool upright = uv[0].x == uv[3].x && uv[1].x == uv[2].x && uv[0].y == uv[1].y && uv[2].y == uv[3].y &&
                             uv[3].x < uv[2].x && uv[3].y < uv[0].y;
        const float texW = static_cast<float>(picture.width);
        const float texH = static_cast<float>(picture.height);
        if (upright) {
            const SDL_FRect source{uv[3].x * texW, uv[3].y * texH, (uv[2].x - uv[3].x) * texW,
                                   (uv[0].y - uv[3].y) * texH};
            // Reverses the order, from counter-clockwise starting at the bottom left to the top
            // left, top right, bottom right, bottom left that drawImage is given elsewhere.
            const Corners corners{onScreen[3], onScreen[2], onScreen[1], onScreen[0]};
            m_canvas.drawImage(picture, source, corners, color, blend);
            continue;
        }
        m_vertices.clear();
        for (size_t k = 0; k < 4; ++k) {
            m_vertices.push_back({{onScreen[k].x, onScreen[k].y}, sdlColor(color), {uv[k].x, uv[k].y}});
        }
        m_indices.assign({0, 1, 2, 0, 2, 3});
        SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture.texture, 255);
        m_canvas.drawTriangles(picture, m_vertices, m_indices, blend);
    }
}

// --- coloured layers ---------------------------------------------------------------------------

void SdlRenderer::drawLayerColor(Node& layer, const AffineTransform& world) {
    const Size size = layer.getContentSize();
    m_canvas.fillQuad(cornersOf(world, Rect(0, 0, size.width, size.height)), tintOf(layer), SDL_BLENDMODE_BLEND);
}

// --- grids ----------------------------------------------------------------------------------------

// A grid's picture can be 4096 x 4096: the ones a gone scene drew into go
// with it, so its memory comes back.
void SdlRenderer::releaseUnused() {
    // Goes by the marks renderFrame sets at its end, so pictures used in the last finished frame
    // stay. Removing entries moves the others, so no pointer from gridTarget may be held across
    // this call.
    std::erase_if(m_gridTargets, [](const GridTarget& target) {
        if (target.usedLastFrame) {
            return false;
        }
        SDL_DestroyTexture(target.texture);
        return true;
    });
}

SdlRenderer::GridTarget* SdlRenderer::gridTarget(int width, int height) {
    for (GridTarget& target : m_gridTargets) {
        // Only an exact size match is reused. A picture in use is passed over because an outer
        // grid is still drawing into it, and a grid inside must not overwrite it. The returned
        // pointer holds only until the pool next grows.
        if (!target.inUse && target.width == width && target.height == height) {
            target.inUse = true;
            target.usedThisFrame = true;
            return &target;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The three flags all start true: the picture is taken at once and counts as used, even if
    // releaseUnused runs before this frame ends.
    m_gridTargets.push_back({texture, width, height, true, true, true});
    return &m_gridTargets.back();
}

// Works in two passes: the children are drawn flat into a picture, then that picture is drawn as a
// mesh whose vertices have been moved. The world transform is applied to the mesh only, since the
// children are drawn in the grid's own points.
void SdlRenderer::drawGrid(NodeGrid& grid, Node* onlyChild, const AffineTransform& world) {
    const Rect area = grid.getGridRect();
    const std::vector<GridVertex>& vertices = grid.getGridVertices();
    const std::vector<GridVertex>& original = grid.getOriginalVertices();
    const int columns = static_cast<int>(grid.getGridSize().width);
    const int rows = static_cast<int>(grid.getGridSize().height);
    // A mesh of 10 x 8 cells needs 11 x 9 = 99 vertices. The indices and texture coordinates built
    // below rely on both lists having that length, so a mismatch draws nothing.
    if (!(area.size.width > 0 && area.size.height > 0) || columns < 1 || rows < 1 ||
        vertices.size() != static_cast<size_t>((columns + 1) * (rows + 1)) || original.size() != vertices.size()) {
        return;
    }
    // Draw the children into a picture of the grid's area at about the size
    // they are shown.
    const float scale = std::clamp(scaleOf(world), 0.25f, 2.0f);
    const int width = std::clamp(static_cast<int>(std::ceil(area.size.width * scale)), 1, kLargestGridPicture);
    const int height = std::clamp(static_cast<int>(std::ceil(area.size.height * scale)), 1, kLargestGridPicture);
    // Find the picture before the children are drawn: a grid inside takes its own.
    GridTarget* target = gridTarget(width, height);
    if (target == nullptr) {
        return;
    }
    // Grids inside may add pictures to the pool: keep the texture, not the entry.
    SDL_Texture* texture = target->texture;
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, texture);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    // Cleared to fully transparent, so that where the children leave gaps the scene behind the
    // grid shows through.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    // Taken from the real picture size, because rounding up and the size limit change it: 100.5
    // points at scale 1 give 101 pixels and a factor of about 1.005.
    const float sx = static_cast<float>(width) / area.size.width;
    const float sy = static_cast<float>(height) / area.size.height;
    // Moves the area's left edge to 0 and turns y over: the area's top lands on row 0 and its
    // bottom on the last edge of the picture.
    const AffineTransform intoPicture{sx, 0, 0, -sy, -area.origin.x * sx, area.getMaxY() * sy};
    // Culling inside the picture must measure against the picture, not the screen. The old area is
    // put back afterwards, and since it is kept in a local, grids within grids each restore their
    // own.
    const SDL_FRect outerArea = m_area;
    m_area = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (onlyChild != nullptr) {
        drawTree({&onlyChild, 1}, intoPicture);
    } else {
        drawTree(grid.getSortedChildren(), intoPicture);
    }
    m_area = outerArea;
    SDL_SetRenderTarget(m_renderer, previous);
    // The clip belongs to the output itself, so it is set again when drawing returns there. When
    // returning to an outer grid's picture there is no content clip to set.
    if (previous == nullptr) {
        const Rect& content = m_letterbox.getContentRect();
        const SDL_Rect clip{
            static_cast<int>(std::lround(content.origin.x)), static_cast<int>(std::lround(content.origin.y)),
            static_cast<int>(std::lround(content.size.width)), static_cast<int>(std::lround(content.size.height))};
        SDL_RenderSetClipRect(m_renderer, &clip);
    }

    // The mesh, with depth seen from an eye in front of the screen's centre.
    const Rect& content = m_letterbox.getContentRect();
    const Vec2 eyeAt(content.getMidX(), content.getMidY());
    const float eye = content.size.height * kEyeDistance;
    // Depth is given in points like x and y, so it is scaled to pixels before it is compared with
    // the eye's distance.
    const float depthScale = scaleOf(world);
    const SDL_Color color{255, 255, 255, grid.getDisplayedOpacity()};
    m_vertices.clear();
    m_indices.clear();
    for (size_t k = 0; k < vertices.size(); ++k) {
        Vec2 at = world.apply({vertices[k].x, vertices[k].y});
        // Keeps a vertex from reaching or passing the eye, where the division below would hit zero
        // or change sign. The magnification is thus at most 10.
        const float depth = std::min(vertices[k].z * depthScale, eye * 0.9f);
        // With the eye at 1000 and a depth of 200 the factor is 1000 / 800 = 1.25, so a point 100
        // pixels from the centre lands at 125. A negative depth draws points towards the centre.
        at = eyeAt + (at - eyeAt) * (eye / (eye - depth));
        // The texture is read at the vertex's unmoved position and drawn at the moved one, and
        // that difference is the distortion seen. v runs downwards, so it is measured from the
        // area's top.
        const float u = (original[k].x - area.origin.x) / area.size.width;
        const float v = (area.getMaxY() - original[k].y) / area.size.height;
        m_vertices.push_back({{at.x, at.y}, color, {u, v}});
    }
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // Vertices lie row by row, columns + 1 to a row. With 10 columns the first cell has a
            // = 0, b = 1, c = 11 and d = 12, and is split into the triangles (0, 1, 12) and (0,
            // 12, 11).
            const int a = j * (columns + 1) + i;
            const int b = a + 1;
            const int c = a + columns + 1;
            const int d = c + 1;
            m_indices.insert(m_indices.end(), {a, b, d, a, d, c});
        }
    }
    // The picture holds colours already multiplied by their alpha.
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const GpuTexture picture{texture, width, height};
    SDL_BlendMode blend = premultiplied;
    // A renderer may not support the composed blend mode. SDL then reports an error, and ordinary
    // alpha blending is used instead.
    if (SDL_SetTextureBlendMode(texture, premultiplied) != 0) {
        blend = SDL_BLENDMODE_BLEND;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    m_canvas.drawTriangles(picture, m_vertices, m_indices, blend);
    // Drawn: the next grid of this size draws through the same picture, so a
    // scene of several water grids holds one picture, not one each. (SDL
    // sends what it has queued before it draws into the picture again.)
    for (GridTarget& pooled : m_gridTargets) {
        if (pooled.texture == texture) {
            pooled.inUse = false;
        }
    }
}

}  // namespace engine::sdl
