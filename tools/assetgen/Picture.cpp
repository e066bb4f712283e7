#include "tools/assetgen/Picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "tools/assetgen/Figure.h"

namespace assetgen {
namespace {

using engine::assets::AssetRow;
using engine::assets::Ground;
using engine::assets::PixelRect;

struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// Shapes that cover the whole picture whatever its ground.
constexpr std::string_view kWholeShapes[] = {"fill", "room", "sky"};
constexpr std::string_view kInsideShapes[] = {"plain", "bar",    "cushion", "disc",   "ring",
                                              "glow",  "shadow", "splat",   "outline"};
struct FigureShape {
    std::string_view prefix;
    PartKind kind;
};
constexpr FigureShape kFigureShapes[] = {{"hair-", PartKind::Hair},
                                         {"earrings-", PartKind::Earrings},
                                         {"dress-", PartKind::Dress},
                                         {"shoes-", PartKind::Shoes}};

bool isWholeShape(std::string_view thing) {
    return std::find(std::begin(kWholeShapes), std::end(kWholeShapes), thing) != std::end(kWholeShapes);
}

// The figure part a "dress-3" thing names, with its number; false for anything else.
bool figureShape(std::string_view thing, PartKind& kind, int& variant) {
    for (const FigureShape& shape : kFigureShapes) {
        if (thing.substr(0, shape.prefix.size()) == shape.prefix) {
            const std::string_view number = thing.substr(shape.prefix.size());
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), variant);
            kind = shape.kind;
            return error == std::errc() && end == number.data() + number.size() && variant >= 1;
        }
    }
    return false;
}

Rgba opaque(Rgba colour) {
    colour.a = 255;
    return colour;
}

void paintWhole(Canvas& canvas, std::string_view thing, Rgba colour) {
    const auto w = static_cast<float>(canvas.width());
    const auto h = static_cast<float>(canvas.height());
    if (thing == "fill") {
        canvas.rect(0, 0, w, h, colour);
        return;
    }
    if (thing == "room") {
        const float floorY = h * 0.68f;
        canvas.rect(0, 0, w, floorY, colour);
        canvas.rect(0, floorY, w, h, shade(colour, 0.78f));
        canvas.rect(0, floorY - h * 0.02f, w, floorY, shade(colour, 0.6f));
        for (int i = 1; i < 4; ++i) {
            const float y = floorY + (h - floorY) * static_cast<float>(i) / 4;
            canvas.rect(0, y, w, y + 2, shade(colour, 0.7f));
        }
        canvas.glow(w / 2, h * 0.1f, w * 0.45f, h * 0.3f, {255, 255, 255, 70});
        return;
    }
    // Sky: bands growing lighter towards the top, and three clouds.
    constexpr int kBands = 12;
    for (int i = 0; i < kBands; ++i) {
        const float y0 = h * static_cast<float>(i) / kBands;
        const float y1 = h * static_cast<float>(i + 1) / kBands + 1;
        canvas.rect(0, y0, w, y1, shade(colour, 1.25f - 0.25f * static_cast<float>(i) / (kBands - 1)));
    }
    for (int i = 0; i < 3; ++i) {
        const float x = w * (0.2f + 0.3f * static_cast<float>(i));
        const float y = h * (0.15f + 0.08f * static_cast<float>(i % 2));
        canvas.glow(x, y, w * 0.12f, h * 0.06f, {255, 255, 255, 230});
        canvas.glow(x + w * 0.06f, y - h * 0.02f, w * 0.08f, h * 0.05f, {255, 255, 255, 230});
    }
}

void paintInside(Canvas& canvas, std::string_view thing, const Box& box, Rgba colour, uint32_t seed) {
    const float cx = box.x + box.w / 2;
    const float cy = box.y + box.h / 2;
    if (thing == "bar") {
        canvas.roundedBox(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                          static_cast<int>(box.h), colour, shade(colour, 0.6f));
    } else if (thing == "cushion") {
        // A soft box, lighter in the middle, pinched a little at its corners.
        canvas.roundedBox(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                          static_cast<int>(box.h), colour, shade(colour, 0.8f));
        canvas.glow(cx, cy, box.w * 0.4f, box.h * 0.35f, shade(colour, 1.25f));
        canvas.ellipse(cx, cy, std::min(box.w, box.h) * 0.04f, std::min(box.w, box.h) * 0.04f, shade(colour, 0.7f));
    } else if (thing == "disc") {
        canvas.ellipse(cx, cy, box.w / 2, box.h / 2, colour);
    } else if (thing == "ring") {
        const float r = std::min(box.w, box.h) / 2;
        std::vector<Point> ring;
        constexpr int kSteps = 48;
        const float pi = std::acos(-1.0f);
        // One outline out and back in, so even-odd filling leaves the middle empty.
        for (int i = 0; i <= kSteps; ++i) {
            const float a = 2 * pi * static_cast<float>(i) / kSteps;
            ring.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        for (int i = kSteps; i >= 0; --i) {
            const float a = 2 * pi * static_cast<float>(i) / kSteps;
            ring.push_back({cx + std::cos(a) * r * 0.7f, cy + std::sin(a) * r * 0.7f});
        }
        canvas.polygon(ring, colour);
    } else if (thing == "glow") {
        canvas.glow(cx, cy, box.w / 2, box.h / 2, colour);
    } else if (thing == "shadow") {
        canvas.glow(cx, cy, box.w / 2, box.h / 2, colour.a == 255 ? Rgba{colour.r, colour.g, colour.b, 120} : colour);
    } else if (thing == "splat") {
        // A main blot and a few drops around it, placed by the file name.
        canvas.ellipse(cx, cy, box.w * 0.34f, box.h * 0.3f, colour);
        for (int i = 0; i < 6; ++i) {
            const uint32_t bits = seed >> (i * 5);
            const float a = static_cast<float>(i) * 1.05f + static_cast<float>(bits % 7) * 0.1f;
            const float d = 0.3f + static_cast<float>(bits % 3) * 0.05f;
            const float r = 0.12f + static_cast<float>((bits >> 2) % 3) * 0.04f;
            canvas.ellipse(cx + std::cos(a) * box.w * d, cy + std::sin(a) * box.h * d, box.w * r, box.h * r, colour);
        }
    } else if (thing == "outline") {
        const float edge = std::max(2.0f, std::min(box.w, box.h) / 14);
        const Rgba ink = opaque(shade(colour, 0.75f));
        for (int i = 0; i < 8; ++i) {
            const float t0 = static_cast<float>(i) / 8;
            const float t1 = t0 + 1.0f / 14;
            for (auto [x0, y0, x1, y1] :
                 {std::array<float, 4>{box.x + box.w * t0, box.y, box.x + box.w * t1, box.y + edge},
                  std::array<float, 4>{box.x + box.w * t0, box.y + box.h - edge, box.x + box.w * t1, box.y + box.h},
                  std::array<float, 4>{box.x, box.y + box.h * t0, box.x + edge, box.y + box.h * t1},
                  std::array<float, 4>{box.x + box.w - edge, box.y + box.h * t0, box.x + box.w, box.y + box.h * t1}}) {
                canvas.rect(x0, y0, x1, y1, ink);
            }
        }
    }
}

// The biggest part of `area` that no window covers, so the thing is not cut.
Box freeArea(Box area, const std::vector<PixelRect>& windows) {
    for (const PixelRect& window : windows) {
        const auto wx0 = static_cast<float>(window.x);
        const auto wy0 = static_cast<float>(window.y);
        const float wx1 = wx0 + static_cast<float>(window.width);
        const float wy1 = wy0 + static_cast<float>(window.height);
        if (wx1 <= area.x || wy1 <= area.y || wx0 >= area.x + area.w || wy0 >= area.y + area.h) {
            continue;
        }
        const Box bands[] = {{area.x, area.y, wx0 - area.x, area.h},
                             {wx1, area.y, area.x + area.w - wx1, area.h},
                             {area.x, area.y, area.w, wy0 - area.y},
                             {area.x, wy1, area.w, area.y + area.h - wy1}};
        Box best{area.x, area.y, 0, 0};
        for (const Box& band : bands) {
            if (std::min(band.w, band.h) > std::min(best.w, best.h)) {
                best = band;
            }
        }
        area = best;
    }
    return area;
}

// Draws the thing into `box`: its glyph, its figure part or its shape.
void paintThing(Canvas& canvas, const AssetRow& row, const Box& box, const Image& glyph, Rgba colour) {
    PartKind kind = PartKind::Badge;
    int variant = 1;
    if (!glyph.empty()) {
        canvas.drawImage(glyph, box.x, box.y, box.w, box.h);
    } else if (figureShape(row.thing, kind, variant)) {
        canvas.drawImage(partPicture(kind, variant), box.x, box.y, box.w, box.h);
    } else {
        paintInside(canvas, row.thing, box, colour, nameHash(row.file));
    }
}

// Draws the thing, and its caption where the ground carries one, into `area`.
void placeThing(Canvas& canvas, const AssetRow& row, const Box& area, const Image& glyph, const Font& text, int pad) {
    const Rgba colour = {row.red, row.green, row.blue, row.alpha};
    const Rgba ink = textColourOn(colour);
    const int shortest = std::min(row.width, row.height);
    const bool wide = area.w >= 2.2f * area.h;
    if (row.ground == Ground::Card && row.thing == "plain") {
        // A plain card is all caption, as a sign or a label is.
        canvas.fitText(text, row.caption, static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                       static_cast<int>(area.h), ink);
    } else if (row.ground == Ground::Card && !row.caption.empty() && shortest >= 40) {
        // Cards with room carry their caption: beside the thing on a wide card, under it on any other.
        if (wide) {
            paintThing(canvas, row, {area.x, area.y, area.h, area.h}, glyph, colour);
            canvas.fitText(text, row.caption, static_cast<int>(area.x + area.h + static_cast<float>(pad)),
                           static_cast<int>(area.y), static_cast<int>(area.w - area.h - static_cast<float>(pad)),
                           static_cast<int>(area.h), ink, std::min(48.0f, area.h * 0.6f));
        } else {
            const float line = std::clamp(area.h * 0.22f, 10.0f, 30.0f);
            paintThing(canvas, row, {area.x, area.y, area.w, area.h - line}, glyph, colour);
            canvas.fitText(text, row.caption, static_cast<int>(area.x), static_cast<int>(area.y + area.h - line),
                           static_cast<int>(area.w), static_cast<int>(line), ink, line);
        }
    } else if (row.ground == Ground::Panel && wide) {
        // The game writes in the middle of a wide panel: the thing keeps to its left end.
        paintThing(canvas, row, {area.x, area.y, area.h, area.h}, glyph, colour);
    } else {
        paintThing(canvas, row, area, glyph, colour);
    }
}

// Draws each fixture as a small card a shade darker than the picture, its
// thing inside: something the scene expects to see there, such as a closed
// box on a wall that the game taps through an invisible target.
void paintFixtures(Canvas& canvas, const AssetRow& row, const EmojiFont& emoji) {
    const Rgba card = opaque(shade({row.red, row.green, row.blue, row.alpha}, 0.6f));
    for (const engine::assets::Fixture& fixture : row.fixtures) {
        const PixelRect& r = fixture.rect;
        canvas.roundedBox(r.x, r.y, r.width, r.height, card, shade(card, 0.55f));
        const float pad = static_cast<float>(std::max(2, std::min(r.width, r.height) / 8));
        const Box inside{static_cast<float>(r.x) + pad, static_cast<float>(r.y) + pad,
                         static_cast<float>(r.width) - 2 * pad, static_cast<float>(r.height) - 2 * pad};
        const char32_t code = isShapeName(fixture.thing) ? 0 : firstCodepoint(fixture.thing);
        static const Image kNoGlyph;
        const Image& glyph = code >= 0x80 ? emoji.glyph(code) : kNoGlyph;
        if (!glyph.empty()) {
            canvas.drawImage(glyph, inside.x, inside.y, inside.w, inside.h);
        } else if (std::find(std::begin(kInsideShapes), std::end(kInsideShapes), fixture.thing) !=
                   std::end(kInsideShapes)) {
            paintInside(canvas, fixture.thing, inside, shade(card, 1.4f), nameHash(row.file));
        }
    }
}

}  // namespace

bool isShapeName(std::string_view thing) {
    PartKind kind = PartKind::Badge;
    int variant = 0;
    return isWholeShape(thing) ||
           std::find(std::begin(kInsideShapes), std::end(kInsideShapes), thing) != std::end(kInsideShapes) ||
           figureShape(thing, kind, variant);
}

bool canDraw(const std::string& thing, const EmojiFont& emoji) {
    if (isShapeName(thing)) {
        return true;
    }
    const char32_t code = firstCodepoint(thing);
    return code >= 0x80 && !emoji.glyph(code).empty();
}

Canvas drawPicture(const AssetRow& row, const Fonts& fonts) {
    Canvas canvas(row.width, row.height);
    const Rgba colour = {row.red, row.green, row.blue, row.alpha};
    const Rgba border = shade(colour, 0.55f);
    const int shortest = std::min(row.width, row.height);
    const int pad = std::max(2, shortest / 12);
    // Fixtures go over the thing, and windows are cut through everything.
    auto finish = [&]() {
        paintFixtures(canvas, row, fonts.emoji);
        for (const PixelRect& window : row.windows) {
            canvas.clearRounded(window.x, window.y, window.width, window.height);
        }
    };

    if (isWholeShape(row.thing)) {
        paintWhole(canvas, row.thing, colour);
        finish();
        return canvas;
    }
    const char32_t code = isShapeName(row.thing) ? 0 : firstCodepoint(row.thing);
    static const Image kNoGlyph;
    const Image& glyph = code >= 0x80 ? fonts.emoji.glyph(code) : kNoGlyph;
    if (!isShapeName(row.thing) && glyph.empty()) {
        // Nothing to draw the thing with: a card that says what it is.
        canvas.roundedBox(0, 0, row.width, row.height, colour, border);
        canvas.fitText(fonts.text, row.caption, pad, pad, row.width - 2 * pad, row.height - 2 * pad,
                       textColourOn(colour));
        finish();
        return canvas;
    }

    Box area{0, 0, static_cast<float>(row.width), static_cast<float>(row.height)};
    const bool card = row.ground != Ground::Clear;
    if (card) {
        canvas.roundedBox(0, 0, row.width, row.height, colour, border);
        area = {static_cast<float>(pad), static_cast<float>(pad), static_cast<float>(row.width - 2 * pad),
                static_cast<float>(row.height - 2 * pad)};
    } else if (row.thing != "shadow" && row.thing != "glow") {
        // A thing standing in a scene keeps a little air around it.
        const float air = static_cast<float>(shortest) * 0.03f;
        area = {air, air, area.w - 2 * air, area.h - 2 * air};
    }
    area = freeArea(area, row.windows);

    placeThing(canvas, row, area, glyph, fonts.text, pad);
    finish();
    return canvas;
}

}  // namespace assetgen
