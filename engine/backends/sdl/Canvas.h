// The drawing primitives every node kind is drawn with, over one SDL
// renderer (a window's accelerated renderer or the software renderer of a
// screenshot surface): a picture stretched over four corners, a batch of
// textured or plain triangles, and a filled quad.
//
// A picture whose corners form a rectangle (any rotation, scale and flip, but
// no skew) goes through SDL's rotated copy; anything else through triangles.
// On the software renderer a copy is several times faster than two
// triangles, and on a GPU the two cost the same, so the choice is made the
// same way everywhere.
//
// With smooth sampling on, a picture drawn at its own size onto whole pixels
// (upright, unflipped, unscaled) is sampled by nearest pixel: every output
// pixel then sits on one texel's centre, so smooth sampling would give the
// same colour at about twice the cost on a software GL driver. Every other
// draw samples smoothly.
//
// On SDL's software renderer, when the canvas knows its surface, it blends
// most upright pictures into it itself, with the placing, sampling and
// arithmetic of SDL's own copy (the same pixels) but several pixels at a
// time, runs of clear texels passed over and runs of opaque ones copied: a
// background with see-through corners, a glow over the whole frame, atlas
// parts at their own size or scaled. A picture's sampling is texture state, so before it
// changes, what SDL has queued is sent on. The canvas owns its counters and,
// on the software renderer, one scratch picture of the output's size.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Sprite.h"

namespace engine::sdl {

/// A picture the renderer can draw from, with its size in pixels.
struct GpuTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Every pixel fully opaque: drawn over the whole output, it hides what is under it.
    bool opaque = false;
    // Every pixel the same colour (a fade's black screen): drawn as a filled
    // rectangle, which the software renderer blends several times faster
    // than a copy at part opacity.
    bool oneColour = false;
    Color4B colour{};
};

/// Corners of a drawn picture in output pixels, in the order top left, top
/// right, bottom right, bottom left of the picture as it is stored.
using Corners = std::array<Vec2, 4>;

/// A whole picture drawn upright and unflipped over `to` (output pixels),
/// its colour and alpha times `tint`.
struct TintedCopy {
    SDL_FRect to;
    Color4B tint;
};

class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] SDL_Renderer* renderer() const { return m_renderer; }

    /// Sets the surface that `renderer()`, SDL's software renderer, draws
    /// into when no picture is its target; replaces the previous one. Default
    /// none (unknown). Knowing it, the canvas blends translucent fills onto
    /// it itself, with SDL's arithmetic (the same pixels) but several
    /// channels at a time, about ten times faster than SDL's fill, which
    /// takes a pixel and a channel at a time: a pop-up's dimmed backdrop over
    /// the whole frame costs the software renderer 0.4 ms instead of 4. It
    /// also stretches large scaled pictures before blending them (see
    /// stretchThenBlend).
    void setSoftwareTarget(SDL_Surface* surface) { m_softwareTarget = surface; }

    /// The SDL blend mode closest to the engine's blend factors: the usual
    /// alpha blends blend, (src alpha | one, one) adds, (dst colour, zero)
    /// modulates, (dst colour, one minus src alpha) multiplies, (one, zero)
    /// copies. Other pairs blend.
    [[nodiscard]] static SDL_BlendMode blendModeOf(BlendFunc blend);

    /// The output rectangle a picture over `corners` is copied to when the
    /// corners stand upright and unflipped (top left first, then clockwise),
    /// with sides within a thousandth of a pixel of whole pixels put on them
    /// (the software renderer cuts a copy's corner and size to whole pixels:
    /// a side a hair short of an edge would leave a row or column out).
    [[nodiscard]] static SDL_FRect uprightTarget(const Corners& corners);

    /// Draws the `source` rectangle of `picture` (in picture pixels, origin
    /// top left) over `corners`, tinted by `tint` (colour times the picture,
    /// alpha times its alpha).
    void drawImage(const GpuTexture& picture, const SDL_FRect& source, const Corners& corners, Color4B tint,
                   SDL_BlendMode blend);
    /// Draws triangles (three indices each) of textured vertices, or plain
    /// coloured ones when `picture` has no texture.
    void drawTriangles(const GpuTexture& picture, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>& indices, SDL_BlendMode blend);
    /// On the software renderer, when the canvas knows its surface: blends
    /// `copies` of the whole `picture` (in order) straight into the surface,
    /// with the placing, nearest sampling and arithmetic SDL uses for two
    /// tinted triangles that make an upright rectangle (it draws them as a
    /// scaled copy): the same pixels, without SDL's per-pixel general
    /// blitter (particles: smoke, flames). False (nothing drawn) when that
    /// cannot be done here: another renderer or target, a render scale, a
    /// blend other than blend or add, a picture SDL does not keep as ARGB,
    /// or a copy across a clip's edge inside the surface.
    bool blendCopiesOnSoftwareTarget(const GpuTexture& picture, std::span<const TintedCopy> copies,
                                     SDL_BlendMode blend);
    /// Fills the quad `corners` with `color`.
    void fillQuad(const Corners& corners, Color4B color, SDL_BlendMode blend);

    /// Sets whether pictures are sampled smoothly where they are scaled,
    /// turned or lie between pixels (see above); replaces the previous choice.
    /// When off, the canvas leaves each picture's sampling as it is. Default off.
    void setSmoothSampling(bool smooth) { m_smooth = smooth; }
    [[nodiscard]] bool isSmoothSampling() const { return m_smooth; }

    /// When on, every picture goes through triangles (to measure the
    /// difference). Default off.
    void setForceTriangles(bool force) { m_forceTriangles = force; }

    /// Draw calls since the last resetCounters(): rotated copies, triangle batches, fills.
    [[nodiscard]] uint64_t getCopyCount() const { return m_copies; }
    [[nodiscard]] uint64_t getTriangleBatchCount() const { return m_triangleBatches; }
    [[nodiscard]] uint64_t getFillCount() const { return m_fills; }
    /// Output pixels the draws since the last resetCounters() blended with
    /// what was under them, about (a copy or fill its rectangle within the
    /// clip, a turned copy its upright bounding box, as the software renderer
    /// blends it, triangles their area): what a frame costs a software renderer.
    [[nodiscard]] uint64_t getBlendedPixelCount() const { return m_blendedPixels; }
    /// Of the fills, those blended straight into the software target.
    [[nodiscard]] uint64_t getSoftwareFillCount() const { return m_softwareFills; }
    /// Of the copies, the scaled ones stretched first and then blended (see tryCopy).
    [[nodiscard]] uint64_t getStretchedCopyCount() const { return m_stretchedCopies; }
    /// Copies blended straight into the software target (tinted ones, see
    /// blendCopiesOnSoftwareTarget, and upright pictures, see drawImage).
    [[nodiscard]] uint64_t getSoftwareCopyCount() const { return m_softwareCopies; }
    /// Turned copies blended straight into the software target.
    [[nodiscard]] uint64_t getSoftwareTurnedCopyCount() const { return m_softwareTurnedCopies; }
    void resetCounters() {
        m_copies = m_triangleBatches = m_fills = m_blendedPixels = m_softwareFills = m_stretchedCopies =
            m_softwareCopies = m_softwareTurnedCopies = 0;
    }

private:
    void sampleFor(SDL_Texture* texture, bool onWholePixels);
    bool tryCopy(const GpuTexture& picture, const SDL_FRect& source, const Corners& corners, SDL_BlendMode blend);
    // Blends `color` over `rect` straight into the software target as SDL's
    // fill of it would; false (nothing done) when that cannot be done here.
    bool blendFillOnSoftwareTarget(const SDL_FRect& rect, Color4B color);
    // The surface the canvas may draw into itself, and in `bounds` the part
    // of it the renderer may draw on (the clip moved by the viewport) and in
    // `origin` the viewport's corner (`bounds` empty when the clip shows
    // nothing); null when it may not (see blendFillOnSoftwareTarget).
    SDL_Surface* softwareSurface(SDL_Rect& bounds, SDL_Point& origin) const;
    // On the software renderer, a large scaled picture blended at full
    // tint: stretched into the scratch picture without blending, then
    // blended from there unscaled; false (nothing done) when it does not apply.
    bool stretchThenBlend(const GpuTexture& picture, const SDL_Rect& from, const SDL_FRect& to, SDL_BlendMode blend);
    // On the software renderer, an upright blended copy of `from` over `to`
    // (output pixels) blended straight into the surface with the pixels
    // SDL's copy gives: at its own size and untinted (clipped as SDL clips
    // it), or scaled, any tint, wholly within the clip. False (nothing
    // done) for the others, which SDL draws.
    bool blendCopyOnSoftwareTarget(const GpuTexture& picture, const SDL_Rect& from, const SDL_FRect& to,
                                   SDL_BlendMode blend);
    // On the software renderer, a turned blended copy of `from` over `to`
    // (the upright box it is turned in, output pixels) by `degrees`
    // clockwise about its centre, flipped first by `flip`, blended straight
    // into the surface with SDL's placing, nearest sampling and arithmetic:
    // the same pixels but for a few where a texel's edge passes close to a
    // pixel's centre. False (nothing done) for turns by whole quarters and
    // blends other than blend, which SDL draws.
    bool blendTurnedOnSoftwareTarget(const GpuTexture& picture, const SDL_Rect& from, const SDL_FRect& to,
                                     double degrees, int flip, SDL_BlendMode blend);
    // A picture's pixels and the output's, locked for the canvas to blend itself.
    struct LockedPixels {
        const uint8_t* texels = nullptr;
        int pitch = 0;
    };
    // The surface a copy of `from` (within `picture`) over `to` may be
    // blended into by the canvas, with in `bounds` the part of it the
    // renderer may draw on and in `rect` where SDL would put the copy; null
    // when it may not be (see softwareSurface, lockablePicture, onSurface).
    SDL_Surface* copyTarget(const GpuTexture& picture, const SDL_Rect& from, const SDL_FRect& to, SDL_Rect& bounds,
                            SDL_Rect& rect) const;
    // The colour and alpha the picture is drawn with now.
    static Color4B tintOf(const GpuTexture& picture);
    // Whether the canvas can read `picture`'s pixels (an ARGB streaming
    // picture of the software renderer), and in `whole` its rectangle.
    bool lockablePicture(const GpuTexture& picture, SDL_Rect& whole) const;
    // Whether a copy's place is near enough to any surface for whole pixels to hold it.
    static bool onSurface(const SDL_FRect& to);
    // Where SDL's software renderer puts a copy over `to`, the viewport's corner at `origin`.
    static SDL_Rect placedCopy(const SDL_FRect& to, SDL_Point origin);
    // Sends on what SDL has queued and locks the picture and the surface; false (nothing locked) when it cannot.
    bool lockBoth(const GpuTexture& picture, SDL_Surface* surface, LockedPixels& locked);
    static void unlockBoth(const GpuTexture& picture, SDL_Surface* surface);
    // Blends `area` of a copy of `from` placed over `rect`, sampled by
    // nearest texel, tinted, with SDL's general blitter's arithmetic (added when `add`).
    void blendSampled(SDL_Surface* surface, const LockedPixels& locked, const SDL_Rect& from, const SDL_Rect& rect,
                      const SDL_Rect& area, Color4B tint, bool add);
    // Blends `area` of an untinted copy at its own size whose corner texel is
    // `corner`, with the arithmetic of SDL's blitter for such copies.
    static void blendUnscaled(SDL_Surface* surface, const LockedPixels& locked, SDL_Point corner, const SDL_Rect& area);
    // Adds the part of the box within the clip to the blended pixels when `blend` blends.
    void countBlended(SDL_BlendMode blend, float left, float top, float right, float bottom);
    void imageThroughTriangles(const GpuTexture& picture, const SDL_FRect& source, const Corners& corners, Color4B tint,
                               SDL_BlendMode blend);

    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_softwareTarget = nullptr;
    // The picture scaled copies are stretched into (output sized, made on first use).
    SDL_Texture* m_scratch = nullptr;
    int m_scratchWidth = 0;
    int m_scratchHeight = 0;
    bool m_forceTriangles = false;
    bool m_smooth = false;
    uint64_t m_copies = 0;
    uint64_t m_triangleBatches = 0;
    uint64_t m_fills = 0;
    uint64_t m_blendedPixels = 0;
    uint64_t m_softwareFills = 0;
    uint64_t m_stretchedCopies = 0;
    uint64_t m_softwareCopies = 0;
    uint64_t m_softwareTurnedCopies = 0;
    std::vector<SDL_Vertex> m_scratchVertices;
    std::vector<int> m_scratchIndices;
    // The texel column of each pixel across a software copy, and the row of each pixel down a turned one.
    std::vector<int> m_columns;
    std::vector<int> m_rows;
};

}  // namespace engine::sdl
