// A placeholder picture drawn from its manifest row: the row's thing (an
// emoji glyph scaled to fit, or a drawn shape) on a card of the row's colour
// or alone on a transparent ground, with its caption where a card has room,
// and see-through windows cut where the row asks for them.
//
// Shapes by name:
//   fill          the whole picture in the colour (dims and plain backgrounds)
//   room          a wall in the colour over a darker floor (room backgrounds)
//   sky           the colour fading lighter towards the top, with soft clouds
//   plain         nothing but the ground: on a card, the caption fills it (signs, panels)
//   bar           a rounded bar (progress bars, lids)
//   cushion       a soft box (pillows)
//   disc, ring    a filled circle, a thick circle
//   glow          a soft light fading out at its edge
//   shadow        a soft dark ellipse on the floor
//   splat         a blot of dirt, dust or water
//   outline       a dashed outline (a place where something goes)
//   hair-N, earrings-N, dress-N, shoes-N
//                 the dress-up figure's part N, as the figure wears it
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

/// True when `thing` names one of the shapes above.
[[nodiscard]] bool isShapeName(std::string_view thing);
/// True when `thing` can be drawn as itself: a shape, or an emoji `emoji` has.
[[nodiscard]] bool canDraw(const std::string& thing, const EmojiFont& emoji);

/// The picture of a png row.
Canvas drawPicture(const engine::assets::AssetRow& row, const Fonts& fonts);

}  // namespace assetgen
