// The game's folders stand in one order, each including only what is below
// it: the globals (game/app/Globals.h) at the bottom, then the ads, the
// widgets, the shell, the levels, the level table, and the application object
// on top. The test reads every game source's include lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path sourceRoot() {
    if (const char* source = std::getenv("HOTEL_SOURCE_DIR")) {
        return source;
    }
    return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

// The layer of a game path ("game/shell/Level_Scene.cpp"), higher is above; -1 outside the game.
int layerOf(const std::string& path) {
    const std::vector<std::pair<std::string, int>> layers = {
        {"game/app/Globals", 0}, {"game/ads/", 1},         {"game/widgets/", 2}, {"game/shell/", 3},
        {"game/levels/", 4},     {"game/level_table/", 5}, {"game/app/", 6},
    };
    for (const auto& [prefix, layer] : layers) {
        if (path.rfind(prefix, 0) == 0) {
            return layer;
        }
    }
    return -1;
}

TEST(GameLayers, EveryGameFileIncludesOnlyItsOwnLayerOrBelow) {
    const fs::path root = sourceRoot();
    ASSERT_TRUE(fs::exists(root / "game")) << root;
    std::map<std::string, int> checked;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / "game")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        const std::string file = fs::relative(entry.path(), root).generic_string();
        const int own = layerOf(file);
        ASSERT_GE(own, 0) << file << " lies in no layer";
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const std::string marker = "#include \"game/";
            if (line.rfind(marker, 0) != 0) {
                continue;
            }
            const std::string included = line.substr(10, line.find('"', 10) - 10);
            const int theirs = layerOf(included);
            EXPECT_LE(theirs, own) << file << " includes " << included << ", which stands above it";
            ++checked[file];
        }
    }
    // The walk found the game: its top includes the level table and the shell.
    EXPECT_GT(checked.size(), 100u);
    EXPECT_GT(checked["game/app/GameApp.cpp"], 0);
}

}  // namespace
