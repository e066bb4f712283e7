// Turns labels into pictures with SDL2_ttf. The engine lays a label's text
// out itself (each letter's box, with the font's metrics); the painter
// rasterises every visible letter into that box, outline first, in the
// letter's own colour and opacity, and uploads the result as one picture.
//
// Pictures are cached by what they show (font, size, outline, letters, their
// boxes and colours), so a label that does not change is painted once and a
// label revealed letter by letter is painted once per step. Pictures, and
// fonts at a size, unused for a couple of seconds of frames are dropped. The painter owns its fonts,
// glyph masks and pictures.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/Canvas.h"
#include "engine/nodes/Label.h"

namespace engine::sdl {

class LabelPainter {
public:
    /// A painted label: the picture and the box it covers in the label's space
    /// (origin bottom left, in points).
    struct Painted {
        GpuTexture picture;
        Rect box;
    };

    explicit LabelPainter(SDL_Renderer* renderer);
    ~LabelPainter();
    LabelPainter(const LabelPainter&) = delete;
    LabelPainter& operator=(const LabelPainter&) = delete;

    /// The picture of `label` rasterised at `rasterScale` output pixels per
    /// point, or null when there is nothing to draw (no visible letters, no
    /// usable font file).
    [[nodiscard]] const Painted* paint(const Label& label, float rasterScale);
    /// Counts a frame; pictures, and fonts at a size, not used for kKeepFrames
    /// frames are dropped.
    void endFrame();
    [[nodiscard]] size_t cachedPictures() const { return m_pictures.size(); }
    [[nodiscard]] size_t openFonts() const { return m_faces.size(); }

    static constexpr uint64_t kKeepFrames = 120;

private:
    struct Glyph {
        SDL_Surface* mask = nullptr;  // ARGB8888, the alpha is the coverage
        int minX = 0;
    };
    struct FontFace {
        TTF_Font* font = nullptr;
        int outline = 0;
        std::map<char32_t, Glyph> glyphs;
        uint64_t lastUsed = 0;
    };
    struct Entry {
        Painted painted;
        uint64_t lastUsed = 0;
    };

    FontFace* face(const std::string& path, int pixels, int outline);
    static void closeFace(FontFace& face);
    const Glyph* glyph(FontFace& face, char32_t character);
    std::unique_ptr<Entry> rasterise(const Label& label, float rasterScale, int pixels, int outline);

    SDL_Renderer* m_renderer = nullptr;
    bool m_ttfReady = false;
    std::map<std::string, std::unique_ptr<FontFace>> m_faces;
    std::map<std::string, std::unique_ptr<Entry>> m_pictures;
    std::string m_key;
    uint64_t m_frame = 0;
};

}  // namespace engine::sdl
