/*
 * Matches the names the director's file search could not find against the manifest and words each
 * one for a test's output. The manifest is read on the first call and shared afterwards, while the
 * missing names are asked of the live director every time. Take the report before the HeadlessHost
 * goes away, since its destructor resets the director.
 */
#include "engine/testing/AssetCheck.h"

#include <cstdlib>

#include "engine/core/Director.h"

#ifndef HOTEL_MANIFEST_DIR
#define HOTEL_MANIFEST_DIR "assets/manifest"
#endif

namespace engine::testing {

const engine::assets::AssetManifest& projectManifest() {
    static const engine::assets::AssetManifest manifest = [] {
        // Looked up only during the first call, so changing the variable later in the process has
        // no effect.
        const char* folder = std::getenv("HOTEL_MANIFEST_DIR");
        return engine::assets::AssetManifest::readFolder(folder != nullptr ? folder : HOTEL_MANIFEST_DIR);
    }();
    return manifest;
}

std::vector<std::string> unlistedAssets(const std::set<std::string>& missing,
                                        const engine::assets::AssetManifest& manifest) {
    std::vector<std::string> result;
    for (const std::string& name : missing) {
        if (!manifest.lists(name)) {
            result.push_back(name);
        }
    }
    return result;
}

std::vector<std::string> missingAssetReport() {
    const engine::assets::AssetManifest& manifest = projectManifest();
    std::vector<std::string> report;
    // Manifest errors come first, so the report can be non-empty when no asset was missing.
    for (const std::string& error : manifest.errors()) {
        report.push_back("manifest: " + error);
    }
    for (const std::string& name : Director::getInstance()->getFileUtils()->missingAssets()) {
        if (manifest.lists(name)) {
            report.push_back("\"" + name +
                             "\" is in the manifest but was not found: is the generated asset folder "
                             "on the search path and up to date?");
        } else {
            report.push_back("\"" + name + "\" was asked for but is not in assets/manifest: add a row for it");
        }
    }
    return report;
}

}  // namespace engine::testing
