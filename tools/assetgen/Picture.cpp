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
constexpr std::string_view kInsideShapes[] = {"plain", "bar",     "cushion", "disc",    "ring",  "glow",    "shadow",
                                              "splat", "outline", "box",     "slot",    "table", "counter", "door",
                                              "rug",   "board",   "rainbow", "machine", "car",   "wheel",   "porthole"};
// The most dots a mark shows: two rows of four.
constexpr int kMostDots = 8;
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

// A thing as the manifest writes it: its emoji or shape name, then words that
// change how it is drawn ("👕 tinted", "🔑 tinted dots-3").
struct ThingWords {
    std::string_view base;
    bool tinted = false;
    int dots = 0;
    bool ok = true;  // false when a word is not one of these
};

ThingWords readThing(std::string_view thing) {
    ThingWords words;
    size_t start = 0;
    bool first = true;
    while (start <= thing.size()) {
        size_t end = thing.find(' ', start);
        if (end == std::string_view::npos) {
            end = thing.size();
        }
        const std::string_view word = thing.substr(start, end - start);
        start = end + 1;
        if (word.empty()) {
            continue;
        }
        if (first) {
            words.base = word;
            first = false;
        } else if (word == "tinted") {
            words.tinted = true;
        } else if (word.substr(0, 5) == "dots-") {
            const std::string_view number = word.substr(5);
            const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), words.dots);
            words.ok = words.ok && error == std::errc() && last == number.data() + number.size() && words.dots >= 1 &&
                       words.dots <= kMostDots;
        } else {
            words.ok = false;
        }
    }
    return words;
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

void roundedBox(Canvas& canvas, float x, float y, float w, float h, Rgba fill, float border = 0.6f) {
    canvas.roundedBox(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                      static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)), fill, shade(fill, border));
}

// Furniture and plain things drawn as shapes, with no words on them.
void paintObject(Canvas& canvas, std::string_view thing, const Box& box, Rgba colour) {
    const float x = box.x;
    const float y = box.y;
    const float w = box.w;
    const float h = box.h;
    if (thing == "box") {
        roundedBox(canvas, x, y, w, h, colour);
    } else if (thing == "slot") {
        // A tray sunk into the panel: a lighter rim round a darker hollow.
        roundedBox(canvas, x, y, w, h, colour);
        const float rim = std::max(3.0f, std::min(w, h) * 0.1f);
        roundedBox(canvas, x + rim, y + rim, w - 2 * rim, h - 2 * rim, shade(colour, 0.8f), 0.9f);
    } else if (thing == "table") {
        // A top seen a little from above, and two legs.
        const float top = std::max(6.0f, h * 0.3f);
        const float leg = std::max(4.0f, w * 0.06f);
        canvas.rect(x + w * 0.08f, y + top * 0.8f, x + w * 0.08f + leg, y + h, shade(colour, 0.7f));
        canvas.rect(x + w * 0.92f - leg, y + top * 0.8f, x + w * 0.92f, y + h, shade(colour, 0.7f));
        roundedBox(canvas, x, y, w, top, colour);
    } else if (thing == "counter") {
        // A top slab over a front of panels.
        const float top = std::max(6.0f, h * 0.14f);
        roundedBox(canvas, x + w * 0.01f, y + top * 0.7f, w * 0.98f, h - top * 0.7f, shade(colour, 0.8f));
        const int panels = std::max(1, static_cast<int>(w / std::max(h, 1.0f) * 1.5f));
        const float gap = std::max(3.0f, w * 0.015f);
        const float panelW = (w * 0.98f - gap * static_cast<float>(panels + 1)) / static_cast<float>(panels);
        for (int i = 0; i < panels; ++i) {
            roundedBox(canvas, x + w * 0.01f + gap + static_cast<float>(i) * (panelW + gap), y + top + gap, panelW,
                       h - top - 2 * gap, shade(colour, 0.9f), 0.7f);
        }
        roundedBox(canvas, x, y, w, top, shade(colour, 1.15f));
    } else if (thing == "door") {
        // A door with two sunk panels and an edge where it meets its pair.
        roundedBox(canvas, x, y, w, h, colour);
        const float inset = std::max(3.0f, w * 0.14f);
        const float panelH = (h - 3 * inset) / 2;
        for (int i = 0; i < 2; ++i) {
            roundedBox(canvas, x + inset, y + inset + static_cast<float>(i) * (panelH + inset), w - 2 * inset, panelH,
                       shade(colour, 1.12f), 0.8f);
        }
    } else if (thing == "rug") {
        // A rug with a lighter border band and fringes at its two ends.
        const float fringe = std::max(3.0f, w * 0.05f);
        for (float fx = y + h * 0.1f; fx < y + h * 0.9f; fx += std::max(3.0f, h * 0.1f)) {
            canvas.rect(x, fx, x + w, fx + std::max(1.0f, h * 0.03f), shade(colour, 1.35f));
        }
        roundedBox(canvas, x + fringe, y, w - 2 * fringe, h, colour);
        const float band = std::max(3.0f, std::min(w, h) * 0.15f);
        roundedBox(canvas, x + fringe + band, y + band, w - 2 * (fringe + band), h - 2 * band, shade(colour, 1.3f),
                   1.0f);
        roundedBox(canvas, x + fringe + band * 1.6f, y + band * 1.6f, w - 2 * (fringe + band * 1.6f),
                   h - 2 * band * 1.6f, colour, 1.0f);
    } else if (thing == "board") {
        // A wooden board: grain across it and a row of hooks.
        roundedBox(canvas, x, y, w, h, colour);
        for (int i = 1; i < 5; ++i) {
            const float gy = y + h * static_cast<float>(i) / 5;
            canvas.rect(x + w * 0.05f, gy, x + w * 0.95f, gy + std::max(1.0f, h * 0.012f), shade(colour, 0.85f));
        }
        const int hooks = std::max(2, static_cast<int>(w / std::max(h * 0.35f, 8.0f)));
        for (int i = 0; i < hooks; ++i) {
            const float hx = x + w * (static_cast<float>(i) + 0.5f) / static_cast<float>(hooks);
            const float r = std::max(2.0f, std::min(w / static_cast<float>(hooks), h) * 0.12f);
            canvas.ellipse(hx, y + h * 0.3f, r, r, {250, 210, 80, 255});
            canvas.rect(hx - r * 0.35f, y + h * 0.3f, hx + r * 0.35f, y + h * 0.3f + r * 2.5f, {120, 120, 120, 255});
        }
    } else if (thing == "rainbow") {
        // Bands of many colours: the sign of everything that is not white.
        constexpr Rgba kBands[] = {{229, 57, 53, 255}, {251, 140, 0, 255},  {253, 216, 53, 255},
                                   {67, 160, 71, 255}, {30, 136, 229, 255}, {142, 36, 170, 255}};
        constexpr int kCount = static_cast<int>(std::size(kBands));
        roundedBox(canvas, x, y, w, h, {250, 250, 250, 255}, 0.55f);
        const float inset = std::max(2.0f, std::min(w, h) * 0.12f);
        const float band = (w - 2 * inset) / kCount;
        for (int i = 0; i < kCount; ++i) {
            canvas.rect(x + inset + band * static_cast<float>(i), y + inset,
                        x + inset + band * static_cast<float>(i + 1), y + h - inset, kBands[i]);
        }
    } else if (thing == "car") {
        // A car from the side filling its picture: a long body low down and a
        // cabin towards its left end, so what stands behind its right end
        // shows. Its wheels are pictures of their own that the scene puts on it.
        const float bodyTop = y + h * 0.4f;
        const float bodyBottom = y + h * 0.86f;
        std::vector<Point> cabin = {{x + w * 0.14f, bodyTop + 1},
                                    {x + w * 0.2f, y + h * 0.06f},
                                    {x + w * 0.48f, y + h * 0.06f},
                                    {x + w * 0.56f, bodyTop + 1}};
        canvas.polygon(cabin, shade(colour, 0.9f));
        const float glassTop = y + h * 0.12f;
        canvas.polygon(
            {{x + w * 0.18f, bodyTop}, {x + w * 0.22f, glassTop}, {x + w * 0.33f, glassTop}, {x + w * 0.33f, bodyTop}},
            {179, 229, 252, 255});
        canvas.polygon(
            {{x + w * 0.36f, bodyTop}, {x + w * 0.36f, glassTop}, {x + w * 0.46f, glassTop}, {x + w * 0.52f, bodyTop}},
            {179, 229, 252, 255});
        roundedBox(canvas, x, bodyTop, w, bodyBottom - bodyTop, colour, 0.6f);
        canvas.rect(x + w * 0.02f, bodyTop + (bodyBottom - bodyTop) * 0.35f, x + w * 0.98f,
                    bodyTop + (bodyBottom - bodyTop) * 0.42f, shade(colour, 0.75f));
        canvas.ellipse(x + w * 0.965f, bodyTop + (bodyBottom - bodyTop) * 0.2f, w * 0.02f, h * 0.05f,
                       {255, 241, 118, 255});
        canvas.ellipse(x + w * 0.035f, bodyTop + (bodyBottom - bodyTop) * 0.2f, w * 0.015f, h * 0.04f,
                       {229, 57, 53, 255});
    } else if (thing == "wheel") {
        // A tyre with its hub: whole, so it reads as a car's wheel, not a loose ring.
        const float r = std::min(w, h) / 2;
        canvas.ellipse(x + w / 2, y + h / 2, r, r, colour);
        canvas.ellipse(x + w / 2, y + h / 2, r * 0.55f, r * 0.55f, {176, 190, 197, 255});
        canvas.ellipse(x + w / 2, y + h / 2, r * 0.2f, r * 0.2f, {96, 125, 139, 255});
    } else if (thing == "machine") {
        // A washing machine from the front: its body, a control strip with a
        // knob along the top and a plinth. Its door is a picture of its own.
        roundedBox(canvas, x, y, w, h, colour);
        roundedBox(canvas, x + w * 0.05f, y + h * 0.04f, w * 0.9f, h * 0.14f, shade(colour, 0.85f), 0.8f);
        canvas.ellipse(x + w * 0.8f, y + h * 0.11f, h * 0.04f, h * 0.04f, shade(colour, 0.5f));
        canvas.rect(x + w * 0.05f, y + h * 0.92f, x + w * 0.95f, y + h * 0.96f, shade(colour, 0.75f));
    } else if (thing == "porthole") {
        // A round door of glass in a thick rim.
        const float r = std::min(w, h) / 2;
        canvas.ellipse(x + w / 2, y + h / 2, r, r, colour);
        canvas.ellipse(x + w / 2, y + h / 2, r * 0.74f, r * 0.74f, {129, 212, 250, 255});
        canvas.glow(x + w / 2 - r * 0.25f, y + h / 2 - r * 0.25f, r * 0.35f, r * 0.25f, {255, 255, 255, 170});
    }
}

// A mark a child matches without reading: a white tag with `count` dots in
// `colour`, two rows of up to four, across (x, y, w, h).
void paintDots(Canvas& canvas, const Box& tag, int count, Rgba colour) {
    roundedBox(canvas, tag.x, tag.y, tag.w, tag.h, {255, 255, 255, 255}, 0.7f);
    const int rows = count > 4 ? 2 : 1;
    const int perRow = (count + rows - 1) / rows;
    const float cell = std::min(tag.w * 0.9f / static_cast<float>(perRow), tag.h * 0.9f / static_cast<float>(rows));
    const float r = cell * 0.36f;
    int drawn = 0;
    for (int row = 0; row < rows; ++row) {
        const int here = std::min(perRow, count - drawn);
        const float cy = tag.y + tag.h / 2 + (static_cast<float>(row) - static_cast<float>(rows - 1) / 2) * cell;
        for (int i = 0; i < here; ++i) {
            const float cx = tag.x + tag.w / 2 + (static_cast<float>(i) - static_cast<float>(here - 1) / 2) * cell;
            canvas.ellipse(cx, cy, r, r, colour);
        }
        drawn += here;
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
    } else {
        paintObject(canvas, thing, box, colour);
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

// Draws the thing into `area`. Only a plain card (a sign, a label) shows its
// caption: anything else stands for an object, and a child who cannot read
// sees the object, so its caption stays the row's description.
void placeThing(Canvas& canvas, const AssetRow& row, const Box& area, const Image& glyph, const Font& text) {
    const Rgba colour = {row.red, row.green, row.blue, row.alpha};
    const bool wide = area.w >= 2.2f * area.h;
    if (row.ground == Ground::Card && row.thing == "plain") {
        canvas.fitText(text, row.caption, static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                       static_cast<int>(area.h), textColourOn(colour));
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
    const ThingWords words = readThing(thing);
    PartKind kind = PartKind::Badge;
    int variant = 0;
    return words.ok &&
           (isWholeShape(words.base) ||
            std::find(std::begin(kInsideShapes), std::end(kInsideShapes), words.base) != std::end(kInsideShapes) ||
            figureShape(words.base, kind, variant));
}

bool canDraw(const std::string& thing, const EmojiFont& emoji) {
    if (isShapeName(thing)) {
        return true;
    }
    const ThingWords words = readThing(thing);
    const char32_t code = firstCodepoint(std::string(words.base));
    return words.ok && code >= 0x80 && !emoji.glyph(code).empty();
}

Canvas drawPicture(const AssetRow& written, const Fonts& fonts) {
    // The rest of the drawing sees the thing without its words.
    const ThingWords words = readThing(written.thing);
    AssetRow row = written;
    row.thing = std::string(words.base);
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
    const Image& fontGlyph = code >= 0x80 ? fonts.emoji.glyph(code) : kNoGlyph;
    // One of a set the child tells apart by colour: the emoji takes the row's colour.
    const Image glyph = words.tinted && !fontGlyph.empty() ? recoloured(fontGlyph, opaque(colour)) : fontGlyph;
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
    if (words.dots > 0) {
        // The mark's tag along the bottom, the thing above it.
        const float tagH = std::min(area.h * 0.32f, area.w * (words.dots > 4 ? 0.55f : 0.4f));
        const Box tag{area.x + area.w * 0.04f, area.y + area.h - tagH, area.w * 0.92f, tagH};
        area.h -= tagH + static_cast<float>(shortest) * 0.03f;
        paintDots(canvas, tag, words.dots, opaque(colour));
    }

    placeThing(canvas, row, area, glyph, fonts.text);
    finish();
    return canvas;
}

}  // namespace assetgen
