// The list of every asset file the game names, as written in
// assets/manifest/*.tsv, one file per scene or area. The asset generator reads
// it to build placeholders, and tests read it to tell a name the game asked for
// that nobody listed (a manifest gap) from one that was listed but not found (a
// generation or search-path fault).
//
// Each .tsv file has a header line naming its columns, then one row per asset:
//   file        flat file name (spaces allowed, no folders); for a skeleton the
//               base name X of "X.json" + "X.atlas" + "X.png"
//   kind        png | plist | skeleton | sound | font
//   width       pixels (for a plist: its particle picture; for a skeleton: the
//   height      skeleton's size); required for png and skeleton
//   colour      #RRGGBB or #RRGGBBAA; empty = grey
//   caption     a few words a person would say for the thing ("sofa"): the
//               row's description, drawn only on a plain card (a sign or a
//               label); empty = no text; never the file name.
//               Files written before it had its name read it as `label`.
//   slots       skeleton only: comma-separated slot names, in drawing order
//   animations  skeleton only: comma-separated name:seconds
//   thing       png: what the picture shows, as one emoji ("🛋") or the
//               name of a drawn shape ("room", "bar", ...; see the generator),
//               maybe followed by words on how to draw it ("👕 tinted");
//               plist: what its particles show ("flame", "smoke"); empty = a burst
//   ground      png only: card (a rounded box in the colour, for backgrounds,
//               panels and buttons), panel (a card without its caption, for
//               pictures the game writes its own text on, as the coin panel) or
//               clear (the thing alone on a transparent ground, for things
//               standing in a scene); empty = card
//   windows     png only: see-through rectangles "x,y,w,h" in the picture's
//               pixels from its top-left corner, separated by ";", where the
//               scene shows something drawn beneath this picture
//   fixtures    png only: things the scene expects drawn into the picture, as an
//               artist draws a closed box on a room's wall where the game has an
//               invisible tap target: "x,y,w,h thing" (the rectangle in the
//               picture's pixels from its top-left corner, the thing an emoji or
//               a shape name), separated by ";"
//   sound       sound only: voice | effect | button | loop | music; empty = effect
//   seconds     sound only, not voices: the length; empty = the kind's usual length
//   synth       sound only, not voices or music: chime | rise | fall | noise | tone | pulse |
//               click; empty = one chosen from the kind and the file name
//   voice       voice only: the words to speak
// Lines starting with # and blank lines are skipped. Columns are found by the
// header's names, so their order is free and trailing empty ones may be left out.
//
// This reader uses only the standard library and lives in its own small library
// (asset_manifest): the generator in tools/assetgen and the engine's test
// library both link it, and neither needs the rest of the other.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

enum class AssetKind { Png, Plist, Skeleton, Sound, Font };

/// Whether a picture is drawn on a card of its colour (with its caption, or
/// without it for a panel the game writes on) or on nothing.
enum class Ground { Card, Panel, Clear };

/// A rectangle of a picture in pixels, from its top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
/// A thing drawn into a picture at a rectangle of its own (a fixture on a wall).
struct Fixture {
    PixelRect rect;
    std::string thing;
    friend bool operator==(const Fixture&, const Fixture&) = default;
};
/// What a sound is for. Loops and music play looping, the others once.
enum class SoundKind { Effect, Button, Voice, Loop, Music };

struct AnimationLength {
    std::string name;
    float seconds = 0;
};

struct AssetRow {
    std::string file;
    AssetKind kind = AssetKind::Png;
    int width = 0;
    int height = 0;
    uint8_t red = 128;
    uint8_t green = 128;
    uint8_t blue = 128;
    uint8_t alpha = 255;
    std::string caption;
    std::vector<std::string> slots;
    std::vector<AnimationLength> animations;
    std::string thing;
    Ground ground = Ground::Card;
    std::vector<PixelRect> windows;
    std::vector<Fixture> fixtures;
    // Sound rows only: what the sound is for, its length in seconds (0 = the
    // kind's usual length), how it is made (empty = chosen from the name) and,
    // for a voice, the words spoken.
    SoundKind sound = SoundKind::Effect;
    float seconds = 0;
    std::string synth;
    std::string voice;
    // Where the row was written, for messages.
    std::string source;
    int line = 0;
    /// Every column of the row as "name=value" lines in name order: equal for
    /// two rows that say the same, whatever the column order of their files.
    std::string content;

    /// Every file the generator writes for this row: the file itself; a plist's
    /// particle picture; a skeleton's "X.json", "X.atlas" and "X.png".
    [[nodiscard]] std::vector<std::string> outputs() const;
};

/// The particle picture a generated plist names: "X_particle.png" for "X.plist".
[[nodiscard]] std::string particlePictureFor(const std::string& plistName);

class AssetManifest {
public:
    /// Reads every *.tsv file of `folder` in name order. Problems (an unreadable
    /// folder, a bad row, a name listed twice) go to errors(); good rows are kept.
    static AssetManifest readFolder(const std::string& folder);
    /// Reads one manifest file's text; `source` names it in messages.
    static AssetManifest readText(std::string_view text, const std::string& source);

    [[nodiscard]] const std::vector<AssetRow>& rows() const { return m_rows; }
    /// One line per problem, "source:line: what is wrong".
    [[nodiscard]] const std::vector<std::string>& errors() const { return m_errors; }
    /// True when some row produces a file of this name (see AssetRow::outputs).
    /// A leading "/" is ignored, as the file search ignores it.
    [[nodiscard]] bool lists(std::string_view name) const;
    /// Every file name the rows produce.
    [[nodiscard]] const std::set<std::string>& outputNames() const { return m_outputs; }

private:
    void addText(std::string_view text, const std::string& source);
    void addRow(AssetRow row);

    std::vector<AssetRow> m_rows;
    std::vector<std::string> m_errors;
    std::set<std::string> m_outputs;
};

/// The word used for a kind in the manifest ("png", "plist", ...).
[[nodiscard]] const char* kindName(AssetKind kind);
/// The word used for a sound kind in the manifest ("voice", "loop", ...).
[[nodiscard]] const char* soundKindName(SoundKind kind);
/// True for the kinds that play looping (loops and music).
[[nodiscard]] inline bool soundLoops(SoundKind kind) { return kind == SoundKind::Loop || kind == SoundKind::Music; }
/// The words the synth column takes.
inline constexpr const char* kSynthNames[] = {"chime", "rise", "fall", "noise", "tone", "pulse", "click"};

}  // namespace engine::assets
