// The washroom builds the nodes of all four problems and plays the one it
// drew. The texture cache decodes every picture of the drawn tree that a
// visible node holds (on screen at once, off screen or scaled to nothing in
// the background, uploading a few a frame), so a visible node of a problem
// that is not played would cost its picture's decode and upload in the
// frames right after the opening, for nothing. Each problem's pictures are
// listed in a manifest file of their own; the frames of a drawn problem list
// none of another problem's.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/FramePictures.h"
#include "engine/media/Texture.h"
#include "engine/testing/AssetCheck.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

// The manifest file that lists the pictures only problem N uses.
constexpr const char* kProblemFiles[] = {nullptr, "washroom_toilet.tsv", "washroom_leak.tsv", "washroom_fire.tsv",
                                         "washroom_hidden.tsv"};

// The problem whose manifest file lists `picture`, or 0.
int problemListing(const std::string& picture) {
    static const std::map<std::string, int> owners = [] {
        std::map<std::string, int> found;
        for (const eng::assets::AssetRow& row : eng::testing::projectManifest().rows()) {
            for (int p = 1; p <= 4; ++p) {
                const std::string file = kProblemFiles[p];
                if (row.source.size() >= file.size() && row.source.ends_with(file)) {
                    found[row.file] = p;
                }
            }
        }
        return found;
    }();
    const auto it = owners.find(picture);
    return it == owners.end() ? 0 : it->second;
}

TEST(WashroomPictures, TheFramesOfADrawnProblemHoldNoPictureOfTheOthers) {
    gametest::GameHost host;
    host.launch();
    LEVELNO = 4;
    for (int problem = 1; problem <= 4; ++problem) {
        SCOPED_TRACE("problem " + std::to_string(problem));
        for (int entry = 0; entry < 60 && Problem_Var != problem; ++entry) {
            (void)host.showLayer<Door_View>();
        }
        ASSERT_EQ(Problem_Var, problem);
        // The opening, the problem's start and the frame its room shows in.
        std::set<std::string> others;
        int own = 0;
        for (int frame = 0; frame < 4; ++frame) {
            eng::FramePictures pictures;
            eng::collectFramePictures(host.director().getRunningScene(), host.director().getWinSize(), pictures);
            for (const std::vector<eng::Texture*>* list : {&pictures.now, &pictures.soon}) {
                for (const eng::Texture* texture : *list) {
                    const int owner = problemListing(texture->getName());
                    own += owner == problem ? 1 : 0;
                    if (owner != 0 && owner != problem) {
                        others.insert(texture->getName() + " (problem " + std::to_string(owner) + ")");
                    }
                }
            }
            host.frames(1);
        }
        EXPECT_GT(own, 0) << "the drawn problem's own pictures are listed";
        EXPECT_TRUE(others.empty()) << [&] {
            std::string names;
            for (const std::string& name : others) {
                names += "\n  " + name;
            }
            return "pictures of problems not played:" + names;
        }();
        Problem_Var = 0;
    }
}

}  // namespace
