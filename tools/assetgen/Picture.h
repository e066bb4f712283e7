// A placeholder picture drawn from its manifest row: the row's thing (an
// emoji glyph scaled to fit, or a drawn shape) on a card of the row's colour
// or alone on a transparent ground, and see-through windows cut where the row
// asks for them. Only a plain card shows its caption (a sign or a label);
// every other picture stands for an object, which a child who cannot read
// sees drawn, so its caption stays the row's description.
//
// Shapes by name:
//   fill          the whole picture in the colour (dims and plain backgrounds)
//   room          a wall in the colour over a darker floor (room backgrounds)
//   sky           the colour fading lighter towards the top, with soft clouds
//   plain         nothing but the ground: on a card, the caption fills it (signs, labels)
//   box           a plain rounded box (panels, frames, boards the game draws on)
//   slot          a tray sunk into a panel (where a tool waits)
//   bar           a rounded bar (progress bars, lids)
//   cushion       a soft box (pillows)
//   disc, ring    a filled circle, a thick circle
//   glow          a soft light fading out at its edge
//   shadow        a soft dark ellipse on the floor
//   splat         a blot of dirt, dust or water
//   outline       a dashed outline (a place where something goes)
//   table         a table top on two legs (desks, side tables)
//   counter       a top slab over a front of panels (shop and laundry counters)
//   door          a door with two sunk panels
//   rug           a rug with a border band and fringes
//   board         a wooden board with a row of hooks
//   rainbow       bands of many colours (the sign for coloured things)
//   machine       a washing machine from the front (its door drawn apart)
//   porthole      a round glass door in a thick rim
//   car           a car from the side filling the picture, its cabin to the left
//   wheel         a tyre with its hub
//   hair-N, earrings-N, dress-N, shoes-N
//                 the dress-up figure's part N, as the figure wears it
// Words after the emoji or shape change how it is drawn:
//   tinted        the emoji recoloured in the row's colour, keeping its
//                 shading: for one of a set the child tells apart by colour
//                 (garments, packages); an emoji alone keeps its own colours
//   dots-N        a white tag along the bottom with N dots (1 to 8) in the
//                 row's colour: a mark shared by things that belong together
//                 (key N and its slot)
// A thing that is neither a shape nor a glyph the emoji font has (or any
// thing when the font is missing) is drawn as a card with its caption.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetManifest.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/EmojiFont.h"

namespace assetgen {

/// The fonts pictures are drawn with: text for captions, emoji for things.
struct Fonts {
    const Font& text;
    const EmojiFont& emoji;
};

/// True when `thing` names one of the shapes above (with any words that follow).
[[nodiscard]] bool isShapeName(std::string_view thing);
/// True when `thing` can be drawn as itself: a shape, or an emoji `emoji` has.
[[nodiscard]] bool canDraw(const std::string& thing, const EmojiFont& emoji);

/// The picture of a png row.
Canvas drawPicture(const engine::assets::AssetRow& row, const Fonts& fonts);

}  // namespace assetgen
