// The check that keeps the asset manifest complete. Every texture, sound,
// particle file, skeleton and font the game asks for and cannot find goes to
// the file search's list of missing assets; at the end of a game test this
// check turns that list into readable lines: a name the manifest lacks (add a
// row to assets/manifest) or a listed name that was still not found (the
// generated folder or the search path is at fault).
//
//   EXPECT_THAT(engine::testing::missingAssetReport(), ::testing::IsEmpty());
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetManifest.h"

namespace engine::testing {

/// The manifest of the source tree (assets/manifest/*.tsv), read once.
const engine::assets::AssetManifest& projectManifest();

/// The names in `missing` that `manifest` does not list, in name order.
std::vector<std::string> unlistedAssets(const std::set<std::string>& missing,
                                        const engine::assets::AssetManifest& manifest);

/// One line per asset that the running director was asked for since its last
/// reset and could not find, saying whether the manifest lists it; lines for
/// manifest errors too. Empty when everything asked for was found.
std::vector<std::string> missingAssetReport();

}  // namespace engine::testing
