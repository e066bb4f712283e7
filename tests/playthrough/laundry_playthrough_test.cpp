// Plays the laundry from its set-up the way a child would, on a 2048x1536
// tablet under a 90-pixel banner, through the phases built so far, and leaves
// by the back key's exit pop-up.
#include <gtest/gtest.h>

#include "game/app/Globals.h"
#include "game/shell/Level_Scene.h"
#include "playthrough/LaundryBot.h"

namespace {

using namespace laundry_bot;

TEST(LaundryPlaythrough, AChildPlaysTheLaundryThroughItsBuiltPhases) {
    constexpr uint32_t kSeed = 5;
    gametest::GameHost host(tabletUnderBanner(kSeed));
    host.launch();
    LEVELNO = 5;
    host.show(&Cloth_Washing::createScene);
    Timing timing;
    timing.simStart = host.now();
    LaundryBot bot(host, kSeed);

    const std::string played = bot.play();
    ASSERT_EQ(played, "");
    timing.print("built phases", host.now());

    ASSERT_EQ(bot.leaveByBackKey(), "");
    host.frames(2);
    const engine::Scene* running = host.director().getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Level_Scene*>(running->getChildren()[0]), nullptr) << "seed " << kSeed;
}

}  // namespace
