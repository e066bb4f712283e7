// Plays level 2, the receptionist dress-up, the way a child would: open the
// panel from the hair icon, page down, pick a hair, switch to dresses, earrings
// and shoes and pick one of each across pages, then leave through the next
// button into the ad break. Coming back shows the chosen outfit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/Layout.h"
#include "support/GameHost.h"

namespace {

class DressupBot {
public:
    explicit DressupBot(gametest::GameHost& host) : m_host(host) {}

    GirlDressupView* scene() const {
        engine::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1
                   ? dynamic_cast<GirlDressupView*>(running->getChildren()[0])
                   : nullptr;
    }

    // Waits, as a child waits for the panel to settle, until taps are taken again.
    void waitUntilFree() {
        ASSERT_TRUE(m_host.runUntil([this] { return scene()->busy == 0; }, 5));
    }

    void tapPicture(const std::string& picture) {
        const auto nodes = m_host.findByPicture(picture);
        ASSERT_FALSE(nodes.empty()) << picture;
        m_host.tap(m_host.centreOnScreen(nodes.back()));
    }

    void openFamily(int iconNumber) {
        char icon[32];
        std::snprintf(icon, sizeof icon, "DUThumb_Icon%d.png", iconNumber);
        tapPicture(icon);
        waitUntilFree();
    }

    void pageDown() {
        tapPicture("downdressup.png");
        waitUntilFree();
    }

    void pick(const std::string& thumbnail) {
        const auto nodes = m_host.findByPicture(thumbnail);
        ASSERT_EQ(nodes.size(), 1u) << thumbnail;
        ASSERT_FLOAT_EQ(nodes[0]->getScale(), 1.0f) << thumbnail << " is not on the shown page";
        tapPicture(thumbnail);
        waitUntilFree();
    }

private:
    gametest::GameHost& m_host;
};

float alpha(GirlDressupView* scene, const std::string& slot) { return scene->Character->findSlot(slot)->color.a; }

void expectOnlyWorn(GirlDressupView* scene, layout::NumberPattern pattern, int worn) {
    for (int item = 1; item <= 10; ++item) {
        const std::string slot = layout::numbered(pattern, item);
        EXPECT_FLOAT_EQ(alpha(scene, slot), item == worn ? 1.0f : 0.0f) << slot;
    }
}

TEST(DressupPlaythrough, AChildDressesTheReceptionistAndMovesOn) {
    const auto wallStart = std::chrono::steady_clock::now();
    gametest::GameHost host;
    host.launch();
    LEVELNO = 2;
    host.show([] { return createLevelScene(2); });
    const double simStart = host.now();
    DressupBot bot(host);
    ASSERT_NE(bot.scene(), nullptr);

    // First entry: item 1 of every family, panel closed, taps on spots do nothing.
    expectOnlyWorn(bot.scene(), "hair_%d", 1);
    expectOnlyWorn(bot.scene(), "dress_%d", 1);
    EXPECT_EQ(bot.scene()->busy, 1);

    bot.openFamily(GirlDressupView::Hair);
    bot.pageDown();
    bot.pick("h_thumb_000_hair7.png");
    EXPECT_EQ(which_hair, 7);
    expectOnlyWorn(bot.scene(), "hair_%d", 7);

    bot.openFamily(GirlDressupView::Dress);
    bot.pageDown();
    bot.pageDown();
    bot.pick("thumb_000_dress_5.png");
    EXPECT_EQ(which_dress, 5);

    bot.openFamily(GirlDressupView::Earrings);
    bot.pick("E_ring_thumb_000_3.png");
    EXPECT_EQ(which_eyering, 3);

    bot.openFamily(GirlDressupView::Shoes);
    bot.pageDown();
    bot.pick("s_thumb_000_shoue_8.png");
    EXPECT_EQ(which_shoes, 8);

    GirlDressupView* dressup = bot.scene();
    expectOnlyWorn(dressup, "hair_%d", 7);
    expectOnlyWorn(dressup, "dress_%d", 5);
    expectOnlyWorn(dressup, "earering_%d", 3);
    expectOnlyWorn(dressup, "shoue_%d", 8);

    // Leave through the scene's own next button.
    bot.tapPicture("next_button.png");
    EXPECT_EQ(LEVELNO, 3);
    host.frames(1);
    engine::Scene* running = host.director().getRunningScene();
    ASSERT_NE(dynamic_cast<Loading_AD*>(running->getChildren()[0]), nullptr);

    // Coming back shows the chosen outfit.
    host.show([] { return createLevelScene(2); });
    ASSERT_NE(bot.scene(), nullptr);
    expectOnlyWorn(bot.scene(), "hair_%d", 7);
    expectOnlyWorn(bot.scene(), "dress_%d", 5);
    expectOnlyWorn(bot.scene(), "earering_%d", 3);
    expectOnlyWorn(bot.scene(), "shoue_%d", 8);

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("dress-up playthrough: %.1f simulated s, %.3f wall s\n", host.now() - simStart, wall);
}

}  // namespace
