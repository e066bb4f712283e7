// Builds the game's placeholder assets from the manifest: PNG pictures, particle
// plists with their particle picture, skeletons (JSON, atlas and page picture),
// sounds under the manifest's names (SoundGenerator.h), and the TrueType font
// copied from a metric-compatible free font. The same manifest always gives the
// same bytes (for sounds: with the same speech synthesiser and encoder).
//
// Pictures show their row's thing (see Picture.h) and skeletons are paper-doll
// figures (see Figure.h). A row is drawn again only when its columns, the
// generator or the fonts changed: the output folder keeps a key per row.
// Files are written only when their bytes change, so a rebuild leaves the
// output untouched when nothing changed; files that an earlier run wrote and
// the manifest no longer lists are removed (the run keeps a list of what it
// wrote in the output folder).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/EmojiFont.h"
#include "tools/assetgen/Picture.h"
#include "tools/assetgen/SoundGenerator.h"

namespace assetgen {

// The manifest's types, as the generator reads them.
using engine::assets::AnimationLength;
using engine::assets::AssetKind;
using engine::assets::AssetManifest;
using engine::assets::AssetRow;
using engine::assets::particlePictureFor;

/// The font "arial.ttf" is made from, and the one placeholder labels are drawn with.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
/// The list of written files that the generator keeps in its output folder.
inline constexpr const char* kWrittenListName = ".assetgen-files";
/// The key of each row drawn last time (file name, key), kept in the output folder.
inline constexpr const char* kRowKeysName = ".assetgen-rows";
/// Changes whenever the drawing changes in a way the build cannot see (the
/// generator's own executable stamp covers every rebuild of it).
inline constexpr const char* kGeneratorVersion = "pictures-3";

struct GeneratedFile {
    std::string name;
    std::string bytes;
};

struct Options {
    std::string manifestFolder;
    std::string outputFolder;
    std::string fontPath = kDefaultFontPath;
    /// The colour emoji font things are drawn with; without it pictures are captioned cards.
    std::string emojiFontPath = kDefaultEmojiFontPath;
    /// Anything that changes when the generator is rebuilt (main passes its
    /// executable's size and time), so a new generator redraws every row.
    std::string generatorStamp;
    /// Worker threads; 0 = one per core.
    unsigned threads = 0;
    /// Where made sounds are kept between runs; empty = no cache.
    std::string soundCache;
    /// The speech synthesiser and MP3 encoder; by default those on the PATH.
    SoundTools soundTools = findSoundTools();
};

struct Report {
    size_t rows = 0;
    size_t files = 0;    // files the manifest asks for
    size_t written = 0;  // of those, written because they were new or changed
    size_t removed = 0;  // stale files of earlier runs taken away
    size_t drawn = 0;    // rows drawn; the others were unchanged since the last run
    std::vector<std::string> errors;
    /// Things worth one line that do not fail the run (a missing emoji font or speech synthesiser).
    std::vector<std::string> notes;
    size_t soundsMade = 0;       // sounds synthesised, spoken or encoded in this run
    size_t soundsFromCache = 0;  // sounds taken from the cache instead
    size_t soundsPruned = 0;     // cached sounds no row makes any more, taken away
    [[nodiscard]] bool ok() const { return errors.empty(); }
};

/// True when a particle file's `thing` is one the generator makes: empty (a
/// short burst), "flame" or "smoke" (both go on until the game stops them).
[[nodiscard]] bool isParticleLook(std::string_view thing);

/// The files of one manifest row, in memory. `fonts.text` draws captions, and
/// font rows are a copy of its file; `fonts.emoji` draws things; `sounds` makes sound rows.
std::vector<GeneratedFile> generateRow(const AssetRow& row, const Fonts& fonts,
                                       const SoundMaker& sounds = SoundMaker());

/// Reads the manifest and writes every file it lists into the output folder.
Report generate(const Options& options);

}  // namespace assetgen
