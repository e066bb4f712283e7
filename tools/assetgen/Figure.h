// Paper-doll figures for skeleton placeholders. Each slot of a skeleton is
// read as a part of a person by its name (hair, earrings, dress, shoes, arms,
// legs, head, body, or a mark on the face or a hand), and gets a place and a
// size on a figure as tall as the skeleton: hair and head at the top,
// earrings beside the head, dress in the middle, arms at the sides, legs and
// shoes at the bottom. The body draws the whole person except the parts that
// have slots of their own, so a guest with a body slot alone still reads as a
// person, and the dress-up's receptionist changes visibly when one dress,
// hairstyle or pair of shoes is swapped for another: numbered variants
// ("dress_3") differ in colour and cut.
//
// Figure coordinates: x from the figure box's left edge, y down from its top,
// in skeleton units (one unit is one pixel of the page picture).
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

enum class PartKind { Body, Head, Hair, Earrings, Dress, Arms, Legs, Shoes, FaceMark, HandMark, Badge };

/// What kind of part a slot name stands for ("hair_3" is hair, "shoue_1" shoes).
PartKind partKindOf(const std::string& slotName);

/// The places of a figure's features in a box of `width` x `height`.
struct FigureLayout {
    FigureLayout(float width, float height);
    float width = 0;
    float height = 0;
    float centreX = 0;
    float headY = 0;  // centre of the head
    float headRadius = 0;
    float shoulderY = 0;
    float waistY = 0;
    float hipY = 0;
    float ankleY = 0;
    float shoulderHalf = 0;  // half the width across the shoulders
    float armWidth = 0;
    float handY = 0;
    float legHalfGap = 0;  // from the middle to each leg's centre
    float legWidth = 0;
};

/// One slot as a part of the figure: its box in figure coordinates.
struct FigurePart {
    std::string slot;
    PartKind kind = PartKind::Badge;
    int variant = 1;  // the number ending the slot name, else 1
    int side = 0;     // for a hand mark: -1 left, 1 right, 0 both
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    [[nodiscard]] float width() const { return right - left; }
    [[nodiscard]] float height() const { return bottom - top; }
};

/// Colours shared by every part of one figure.
struct FigureLook {
    Rgba skin;
    Rgba clothes;  // the row's colour: the body's own clothes, marks
    Rgba hair;
    /// Part kinds that have slots of their own, so the body leaves them out.
    std::vector<PartKind> separate;
};

/// The parts of a skeleton with these slots, in slot order.
std::vector<FigurePart> layOutFigure(const std::vector<std::string>& slots, const FigureLayout& layout);
/// The look of a figure of colour `clothes` whose slots are `parts`; `seed`
/// picks its skin and hair colours.
FigureLook lookFor(const std::vector<FigurePart>& parts, Rgba clothes, uint32_t seed);
/// Paints `part` in figure coordinates (the canvas origin maps them to the page).
void paintPart(Canvas& canvas, const FigurePart& part, const FigureLayout& layout, const FigureLook& look);
/// Part `kind`'s variant `variant` alone, as the dress-up thumbnails show it.
Image partPicture(PartKind kind, int variant);

}  // namespace assetgen
