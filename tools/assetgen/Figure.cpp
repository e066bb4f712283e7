#include "tools/assetgen/Figure.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace assetgen {
namespace {

constexpr Rgba hex(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

// Ten of each, so the numbered variants of the dress-up differ from each other.
constexpr Rgba kHairColours[] = {hex(0x6D4C41), hex(0x212121), hex(0xF2C94C), hex(0xC0392B), hex(0xA1887F),
                                 hex(0xEC407A), hex(0x42A5F5), hex(0x7E57C2), hex(0xFF9800), hex(0x9E9E9E)};
constexpr Rgba kDressColours[] = {hex(0xE53935), hex(0x1E88E5), hex(0x43A047), hex(0xFDD835), hex(0x8E24AA),
                                  hex(0xFB8C00), hex(0x00ACC1), hex(0xF06292), hex(0x3949AB), hex(0x6D4C41)};
constexpr Rgba kShoeColours[] = {hex(0xD32F2F), hex(0x212121), hex(0xFAFAFA), hex(0x1565C0), hex(0xF9A825),
                                 hex(0x6A1B9A), hex(0x2E7D32), hex(0xF48FB1), hex(0x795548), hex(0x00838F)};
constexpr Rgba kJewelColours[] = {hex(0xFFC107), hex(0xCFD8DC), hex(0xE91E63), hex(0x00C853), hex(0x2962FF),
                                  hex(0xFFF8E1), hex(0xFF6D00), hex(0xAA00FF), hex(0x00B8D4), hex(0xFF1744)};
constexpr Rgba kSkins[] = {hex(0xF5CBA7), hex(0xE0AC69), hex(0xC68642), hex(0x8D5524), hex(0xFFDBAC)};
constexpr Rgba kInk = hex(0x3E2723);

// Variants count from 1; each palette has ten colours.
Rgba pick(const Rgba (&palette)[10], int variant) { return palette[static_cast<size_t>((variant - 1 + 100) % 10)]; }

bool has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

std::string lowered(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

int trailingNumber(const std::string& name) {
    size_t end = name.size();
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])) != 0) {
        --start;
    }
    return start == end || end - start > 4 ? 1 : std::stoi(name.substr(start));
}

bool separate(const FigureLook& look, PartKind kind) {
    return std::find(look.separate.begin(), look.separate.end(), kind) != look.separate.end();
}

Rgba withAlpha(Rgba colour, uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

// A limb as a four-sided band from (x0, y0) to (x1, y1), `width` across.
void limb(Canvas& canvas, float x0, float y0, float x1, float y1, float width, Rgba colour) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float length = std::max(1e-3f, std::sqrt(dx * dx + dy * dy));
    const float nx = -dy / length * width / 2;
    const float ny = dx / length * width / 2;
    canvas.polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, colour);
    canvas.ellipse(x0, y0, width / 2, width / 2, colour);
    canvas.ellipse(x1, y1, width / 2, width / 2, colour);
}

void paintHead(Canvas& canvas, const FigureLayout& f, const FigureLook& look) {
    const float r = f.headRadius;
    canvas.polygon({{f.centreX - r * 0.3f, f.headY + r * 0.6f},
                    {f.centreX + r * 0.3f, f.headY + r * 0.6f},
                    {f.centreX + r * 0.35f, f.shoulderY + 2},
                    {f.centreX - r * 0.35f, f.shoulderY + 2}},
                   look.skin);
    canvas.ellipse(f.centreX - r * 0.95f, f.headY + r * 0.1f, r * 0.18f, r * 0.26f, shade(look.skin, 0.92f));
    canvas.ellipse(f.centreX + r * 0.95f, f.headY + r * 0.1f, r * 0.18f, r * 0.26f, shade(look.skin, 0.92f));
    canvas.ellipse(f.centreX, f.headY, r * 0.92f, r, look.skin);
    // Eyes, cheeks and a smile (a dark crescent: a disc with a skin disc over its top).
    for (float side : {-1.0f, 1.0f}) {
        canvas.ellipse(f.centreX + side * r * 0.36f, f.headY - r * 0.05f, r * 0.11f, r * 0.15f, kInk);
        canvas.ellipse(f.centreX + side * r * 0.33f, f.headY - r * 0.1f, r * 0.04f, r * 0.04f, hex(0xFFFFFF));
        canvas.ellipse(f.centreX + side * r * 0.55f, f.headY + r * 0.3f, r * 0.15f, r * 0.1f,
                       withAlpha(hex(0xF06292), 110));
    }
    canvas.ellipse(f.centreX, f.headY + r * 0.36f, r * 0.32f, r * 0.22f, hex(0xC62828));
    canvas.ellipse(f.centreX, f.headY + r * 0.26f, r * 0.36f, r * 0.2f, look.skin);
}

void paintArms(Canvas& canvas, const FigureLayout& f, const FigureLook& look) {
    for (float side : {-1.0f, 1.0f}) {
        const float shoulderX = f.centreX + side * (f.shoulderHalf - f.armWidth * 0.35f);
        const float handX = f.centreX + side * (f.shoulderHalf + f.armWidth * 0.55f);
        limb(canvas, shoulderX, f.shoulderY + f.armWidth * 0.5f, handX, f.handY, f.armWidth, look.skin);
        canvas.ellipse(handX, f.handY + f.armWidth * 0.2f, f.armWidth * 0.62f, f.armWidth * 0.62f, look.skin);
    }
}

void paintLegs(Canvas& canvas, const FigureLayout& f, const FigureLook& look) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = f.centreX + side * f.legHalfGap;
        limb(canvas, x, f.hipY - f.legWidth, x, f.ankleY, f.legWidth, look.skin);
    }
}

void paintShoes(Canvas& canvas, const FigureLayout& f, int variant) {
    const Rgba colour = pick(kShoeColours, variant);
    const float w = f.legWidth;
    for (float side : {-1.0f, 1.0f}) {
        const float x = f.centreX + side * f.legHalfGap;
        const float toe = x + side * w * 0.45f;
        if (variant % 2 == 0) {
            // A heel under the back of the shoe.
            canvas.polygon({{x - side * w * 0.5f, f.ankleY + w * 0.5f},
                            {x - side * w * 0.15f, f.ankleY + w * 0.5f},
                            {x - side * w * 0.22f, f.height - 1},
                            {x - side * w * 0.42f, f.height - 1}},
                           shade(colour, 0.7f));
        }
        canvas.ellipse(toe, f.ankleY + w * 0.45f, w * 0.95f, w * 0.5f, colour);
        canvas.ellipse(toe + side * w * 0.2f, f.ankleY + w * 0.3f, w * 0.3f, w * 0.14f, withAlpha(hex(0xFFFFFF), 120));
    }
}

// The body's own clothes: a vest and shorts when a dress is worn over them,
// else a shirt of the figure's colour and trousers.
void paintOwnClothes(Canvas& canvas, const FigureLayout& f, const FigureLook& look, bool underDress) {
    const Rgba top = underDress ? hex(0xFFF3E0) : look.clothes;
    const Rgba bottom = underDress ? hex(0xFFE0B2) : shade(look.clothes, 0.6f);
    const float legsTo = underDress ? f.hipY + (f.ankleY - f.hipY) * 0.2f : f.ankleY - f.legWidth * 0.4f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = f.centreX + side * f.legHalfGap;
        limb(canvas, x, f.hipY - f.legWidth, x, legsTo, f.legWidth * 1.15f, bottom);
    }
    // A vest stays inside any dress's top; a shirt reaches the shoulders.
    const float half = underDress ? f.shoulderHalf * 0.85f : f.shoulderHalf;
    canvas.polygon({{f.centreX - half, f.shoulderY},
                    {f.centreX + half, f.shoulderY},
                    {f.centreX + half * 0.8f, f.hipY},
                    {f.centreX - half * 0.8f, f.hipY}},
                   top);
    canvas.ellipse(f.centreX, f.shoulderY, f.headRadius * 0.35f, f.headRadius * 0.2f, look.skin);
}

void paintHair(Canvas& canvas, const FigureLayout& f, int variant, Rgba colour) {
    const float r = f.headRadius;
    const int style = (variant - 1 + 100) % 5;
    const float capY = f.headY - r * 0.2f;
    if (style == 1) {
        // Long hair falls behind the shoulders down the sides.
        canvas.polygon({{f.centreX - r * 1.2f, capY},
                        {f.centreX - r * 0.75f, capY},
                        {f.centreX - r * 0.8f, f.shoulderY + f.height * 0.1f},
                        {f.centreX - r * 1.35f, f.shoulderY + f.height * 0.1f}},
                       colour);
        canvas.polygon({{f.centreX + r * 0.75f, capY},
                        {f.centreX + r * 1.2f, capY},
                        {f.centreX + r * 1.35f, f.shoulderY + f.height * 0.1f},
                        {f.centreX + r * 0.8f, f.shoulderY + f.height * 0.1f}},
                       colour);
    } else if (style == 0) {
        canvas.polygon({{f.centreX - r * 1.12f, capY},
                        {f.centreX - r * 0.8f, capY},
                        {f.centreX - r * 0.85f, f.headY + r * 0.55f},
                        {f.centreX - r * 1.15f, f.headY + r * 0.55f}},
                       colour);
        canvas.polygon({{f.centreX + r * 0.8f, capY},
                        {f.centreX + r * 1.12f, capY},
                        {f.centreX + r * 1.15f, f.headY + r * 0.55f},
                        {f.centreX + r * 0.85f, f.headY + r * 0.55f}},
                       colour);
    } else if (style == 2) {
        canvas.ellipse(f.centreX, f.headY - r * 1.25f, r * 0.48f, r * 0.42f, colour);
    } else if (style == 3) {
        canvas.ellipse(f.centreX - r * 1.25f, f.headY + r * 0.05f, r * 0.38f, r * 0.45f, colour);
        canvas.ellipse(f.centreX + r * 1.25f, f.headY + r * 0.05f, r * 0.38f, r * 0.45f, colour);
    } else {
        canvas.ellipse(f.centreX + r * 1.15f, f.headY + r * 0.35f, r * 0.32f, r * 0.8f, colour);
    }
    // The cap over the top of the head, ending in a fringe above the eyes.
    std::vector<Point> cap;
    constexpr int kSteps = 24;
    const float pi = std::acos(-1.0f);
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = pi + pi * static_cast<float>(i) / kSteps;
        cap.push_back({f.centreX + std::cos(angle) * r * 1.1f, capY + std::sin(angle) * r * 0.95f});
    }
    for (int i = 0; i <= 4; ++i) {
        const float x = f.centreX + r * 1.1f - r * 2.2f * static_cast<float>(i) / 4;
        cap.push_back({x, capY + (i % 2 == 1 ? r * 0.18f : 0)});
    }
    canvas.polygon(cap, colour);
    canvas.ellipse(f.centreX - r * 0.35f, capY - r * 0.6f, r * 0.3f, r * 0.12f, withAlpha(hex(0xFFFFFF), 60));
}

void paintEarrings(Canvas& canvas, const FigureLayout& f, int variant) {
    const Rgba colour = pick(kJewelColours, variant);
    const float r = f.headRadius;
    const float size = r * 0.17f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = f.centreX + side * r * 1.0f;
        const float y = f.headY + r * 0.42f;
        switch ((variant - 1 + 100) % 4) {
            case 0:
                canvas.ellipse(x, y, size, size, colour);
                break;
            case 1:
                // A stud with a bead hanging from it.
                canvas.ellipse(x, y, size * 0.7f, size * 0.7f, colour);
                canvas.ellipse(x, y + size * 2.2f, size * 1.1f, size * 1.1f, colour);
                break;
            case 2:
                canvas.ellipse(x, y + size * 1.4f, size * 0.8f, size * 1.4f, colour);
                break;
            default:
                canvas.polygon(
                    {{x, y - size}, {x + size, y + size * 0.5f}, {x, y + size * 2}, {x - size, y + size * 0.5f}},
                    colour);
                break;
        }
        canvas.ellipse(x - size * 0.3f, y, size * 0.25f, size * 0.25f, withAlpha(hex(0xFFFFFF), 160));
    }
}

// How far down dress `variant` reaches and how wide its hem is.
struct DressCut {
    float hemY = 0;
    float flare = 0;  // half the hem's width
};

DressCut dressCut(const FigureLayout& f, int variant) {
    const int length = (variant - 1 + 100) % 5;
    return {f.hipY + (f.ankleY - f.hipY) * (0.3f + 0.12f * static_cast<float>(length)),
            f.shoulderHalf * (1.2f + 0.15f * static_cast<float>((variant * 3) % 5))};
}

void paintDress(Canvas& canvas, const FigureLayout& f, int variant) {
    const Rgba colour = pick(kDressColours, variant);
    const auto [hemY, flare] = dressCut(f, variant);
    const float top = f.shoulderY - f.height * 0.005f;
    canvas.polygon({{f.centreX - f.shoulderHalf * 0.95f, top},
                    {f.centreX + f.shoulderHalf * 0.95f, top},
                    {f.centreX + f.shoulderHalf * 0.7f, f.waistY},
                    {f.centreX + flare, hemY},
                    {f.centreX - flare, hemY},
                    {f.centreX - f.shoulderHalf * 0.7f, f.waistY}},
                   colour);
    if (variant % 3 == 1) {
        canvas.polygon({{f.centreX - f.shoulderHalf * 0.72f, f.waistY - f.height * 0.012f},
                        {f.centreX + f.shoulderHalf * 0.72f, f.waistY - f.height * 0.012f},
                        {f.centreX + f.shoulderHalf * 0.72f, f.waistY + f.height * 0.012f},
                        {f.centreX - f.shoulderHalf * 0.72f, f.waistY + f.height * 0.012f}},
                       shade(colour, 0.6f));
    } else if (variant % 3 == 0) {
        // White dots over the skirt.
        for (int row = 0; row < 3; ++row) {
            const float y = f.waistY + (hemY - f.waistY) * (0.25f + 0.25f * static_cast<float>(row));
            const float half =
                f.shoulderHalf * 0.7f + (flare - f.shoulderHalf * 0.7f) * (y - f.waistY) / (hemY - f.waistY);
            for (int k = -2; k <= 2; ++k) {
                canvas.ellipse(f.centreX + half * 0.35f * static_cast<float>(k) + (row % 2) * half * 0.17f, y,
                               f.headRadius * 0.08f, f.headRadius * 0.08f, withAlpha(hex(0xFFFFFF), 200));
            }
        }
    } else {
        canvas.polygon({{f.centreX - flare, hemY - f.height * 0.02f},
                        {f.centreX + flare, hemY - f.height * 0.02f},
                        {f.centreX + flare, hemY},
                        {f.centreX - flare, hemY}},
                       shade(colour, 1.35f));
    }
}

}  // namespace

FigureLayout::FigureLayout(float boxWidth, float boxHeight) : width(boxWidth), height(boxHeight) {
    const float span = std::min(boxWidth, boxHeight * 0.62f);
    centreX = boxWidth / 2;
    headRadius = std::min(boxHeight * 0.095f, span * 0.25f);
    headY = boxHeight * 0.03f + headRadius * 1.25f;
    shoulderY = headY + headRadius + boxHeight * 0.045f;
    waistY = shoulderY + boxHeight * 0.17f;
    hipY = waistY + boxHeight * 0.08f;
    ankleY = boxHeight * 0.93f;
    shoulderHalf = span * 0.2f;
    armWidth = span * 0.075f;
    handY = hipY + boxHeight * 0.03f;
    legHalfGap = span * 0.075f;
    legWidth = span * 0.09f;
}

PartKind partKindOf(const std::string& slotName) {
    // The first row with a word the name holds wins: "earering" is earrings
    // before anything else, "left_hand_Dust" a mark on a hand, not an arm.
    struct Words {
        std::vector<const char*> words;
        PartKind kind;
    };
    static const Words kKinds[] = {
        {{"hair"}, PartKind::Hair},
        {{"ear"}, PartKind::Earrings},
        {{"shoe", "shoue", "boot", "foot", "feet"}, PartKind::Shoes},
        {{"dress", "shirt", "skirt", "cloth"}, PartKind::Dress},
        {{"head"}, PartKind::Head},
        {{"face"}, PartKind::FaceMark},
        {{"hand"}, PartKind::HandMark},
        {{"arm"}, PartKind::Arms},
        {{"leg"}, PartKind::Legs},
        {{"body"}, PartKind::Body},
    };
    const std::string name = lowered(slotName);
    for (const Words& row : kKinds) {
        for (const char* word : row.words) {
            if (has(name, word)) {
                return row.kind;
            }
        }
    }
    return PartKind::Badge;
}

std::vector<FigurePart> layOutFigure(const std::vector<std::string>& slots, const FigureLayout& f) {
    std::vector<FigurePart> parts;
    const float r = f.headRadius;
    const float reach = f.shoulderHalf + f.armWidth * 1.3f;
    for (const std::string& slot : slots) {
        FigurePart part;
        part.slot = slot;
        part.kind = partKindOf(slot);
        part.variant = trailingNumber(slot);
        auto box = [&part](float left, float top, float right, float bottom) {
            part.left = left;
            part.top = top;
            part.right = right;
            part.bottom = bottom;
        };
        const float cx = f.centreX;
        switch (part.kind) {
            case PartKind::Body:
                box(cx - reach, f.headY - r * 1.75f, cx + reach, f.height);
                break;
            case PartKind::Head:
                box(cx - r * 1.15f, f.headY - r * 1.05f, cx + r * 1.15f, f.shoulderY + 2);
                break;
            case PartKind::Hair:
                // Only long hair (every fifth style, from the second) reaches the shoulders.
                box(cx - r * 1.7f, f.headY - r * 1.75f, cx + r * 1.7f,
                    (part.variant - 1) % 5 == 1 ? f.shoulderY + f.height * 0.11f : f.headY + r * 1.25f);
                break;
            case PartKind::Earrings:
                box(cx - r * 1.3f, f.headY + r * 0.2f, cx + r * 1.3f, f.headY + r * 0.85f);
                break;
            case PartKind::Dress: {
                const DressCut cut = dressCut(f, part.variant);
                box(cx - cut.flare - 1, f.shoulderY - f.height * 0.01f, cx + cut.flare + 1, cut.hemY + 1);
                break;
            }
            case PartKind::Arms:
                box(cx - reach, f.shoulderY - f.armWidth * 0.2f, cx + reach, f.handY + f.armWidth);
                break;
            case PartKind::Legs:
                box(cx - f.legHalfGap - f.legWidth, f.hipY - f.legWidth * 1.6f, cx + f.legHalfGap + f.legWidth,
                    f.ankleY + f.legWidth * 0.5f);
                break;
            case PartKind::Shoes:
                box(cx - f.legHalfGap - f.legWidth * 1.6f, f.ankleY - f.legWidth * 0.2f,
                    cx + f.legHalfGap + f.legWidth * 1.6f, f.height);
                break;
            case PartKind::FaceMark:
                box(cx - r * 0.8f, f.headY - r * 0.3f, cx + r * 0.8f, f.headY + r * 0.8f);
                break;
            case PartKind::HandMark: {
                const std::string name = lowered(slot);
                part.side = has(name, "left") ? -1 : has(name, "right") ? 1 : 0;
                const float handX = f.shoulderHalf + f.armWidth * 0.55f;
                const float span = f.armWidth * 1.3f;
                box(part.side > 0 ? cx + handX - span : cx - handX - span, f.handY - span,
                    part.side < 0 ? cx - handX + span : cx + handX + span, f.handY + span);
                break;
            }
            case PartKind::Badge:
                box(cx - f.shoulderHalf * 0.45f, f.shoulderY + f.height * 0.03f, cx + f.shoulderHalf * 0.45f,
                    f.shoulderY + f.height * 0.11f);
                break;
        }
        parts.push_back(part);
    }
    return parts;
}

FigureLook lookFor(const std::vector<FigurePart>& parts, Rgba clothes, uint32_t seed) {
    FigureLook look;
    look.skin = kSkins[seed % 5];
    look.hair = kHairColours[(seed / 5) % 5];
    look.clothes = clothes;
    look.clothes.a = 255;
    for (const FigurePart& part : parts) {
        if (part.kind != PartKind::Body) {
            look.separate.push_back(part.kind);
        }
    }
    return look;
}

void paintPart(Canvas& canvas, const FigurePart& part, const FigureLayout& f, const FigureLook& look) {
    switch (part.kind) {
        case PartKind::Body: {
            if (!separate(look, PartKind::Legs)) {
                paintLegs(canvas, f, look);
            }
            if (!separate(look, PartKind::Arms)) {
                paintArms(canvas, f, look);
            }
            paintOwnClothes(canvas, f, look, separate(look, PartKind::Dress));
            if (!separate(look, PartKind::Shoes)) {
                paintShoes(canvas, f, 2);
            }
            if (!separate(look, PartKind::Head)) {
                paintHead(canvas, f, look);
            }
            if (!separate(look, PartKind::Hair) && !separate(look, PartKind::Head)) {
                paintHair(canvas, f, 1, look.hair);
            }
            break;
        }
        case PartKind::Head:
            paintHead(canvas, f, look);
            paintHair(canvas, f, 1, look.hair);
            break;
        case PartKind::Hair:
            paintHair(canvas, f, part.variant, pick(kHairColours, part.variant));
            break;
        case PartKind::Earrings:
            paintEarrings(canvas, f, part.variant);
            break;
        case PartKind::Dress:
            paintDress(canvas, f, part.variant);
            break;
        case PartKind::Arms:
            paintArms(canvas, f, look);
            break;
        case PartKind::Legs:
            paintLegs(canvas, f, look);
            break;
        case PartKind::Shoes:
            paintShoes(canvas, f, part.variant);
            break;
        case PartKind::FaceMark:
            // A smear across the face: cream, a plaster, whatever the slot holds.
            for (int i = 0; i < 3; ++i) {
                canvas.ellipse(part.left + part.width() * (0.25f + 0.25f * static_cast<float>(i)),
                               part.top + part.height() * (0.45f + 0.12f * static_cast<float>(i % 2)),
                               part.width() * 0.14f, part.height() * 0.16f, withAlpha(hex(0xFFFFFF), 220));
            }
            break;
        case PartKind::HandMark:
            for (int i = 0; i < 4; ++i) {
                canvas.ellipse(part.left + part.width() * (0.2f + 0.2f * static_cast<float>(i)),
                               part.top + part.height() * (0.35f + 0.25f * static_cast<float>(i % 2)),
                               part.width() * 0.16f, part.height() * 0.2f, withAlpha(hex(0x9E9E9E), 200));
            }
            break;
        case PartKind::Badge:
            canvas.ellipse(part.left + part.width() / 2, part.top + part.height() / 2, part.width() / 2,
                           part.height() / 2, shade(look.clothes, 0.75f));
            break;
    }
}

Image partPicture(PartKind kind, int variant) {
    const FigureLayout layout(400, 600);
    const std::vector<std::string> slots = {"body", "hair", "earering", "dress", "shoue"};
    const char* name = kind == PartKind::Hair       ? "hair"
                       : kind == PartKind::Earrings ? "earering"
                       : kind == PartKind::Dress    ? "dress"
                                                    : "shoue";
    FigurePart part = layOutFigure({std::string(name) + "_" + std::to_string(variant)}, layout).front();
    const FigureLook look = lookFor(layOutFigure(slots, layout), hex(0xFFFFFF), 0);
    Canvas canvas(static_cast<int>(std::ceil(part.width())), static_cast<int>(std::ceil(part.height())));
    canvas.setOrigin(-part.left, -part.top);
    // Hair and earrings are shown on a faint head, so they read as what they are.
    if (kind == PartKind::Hair || kind == PartKind::Earrings) {
        canvas.ellipse(layout.centreX, layout.headY, layout.headRadius * 0.92f, layout.headRadius,
                       withAlpha(look.skin, 150));
    }
    paintPart(canvas, part, layout, look);
    return canvas.image();
}

}  // namespace assetgen
