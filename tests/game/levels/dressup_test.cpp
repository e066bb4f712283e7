// The dress-up's rules the playthrough does not reach: its set-up state, the
// lock, pages, growing thumbnails, the key handler, and the arrow that a
// family switch must not bring back.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "engine/media/Texture.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/shell/Loading_AD.h"
#include "support/GameHost.h"

namespace {

struct DressupTest : ::testing::Test {
    gametest::GameHost host;
    GirlDressupView* view = nullptr;

    void SetUp() override { view = host.showLayer<GirlDressupView>(); }
    void tap(engine::Node* node) { host.tap(host.centreOnScreen(node)); }
    void settle() {
        ASSERT_TRUE(host.runUntil([this] { return view->busy == 0; }, 5));
    }
};

TEST_F(DressupTest, SetUpLeavesThePanelAwayTheArrowsHiddenAndTheThumbnailsFlat) {
    EXPECT_EQ(view->panel->getPosition(), engine::Vec2(1945, 365));
    EXPECT_FALSE(view->downArrow->isVisible());
    EXPECT_FALSE(view->upArrow->isVisible());
    for (int f = 1; f <= 4; ++f) {
        for (int item = 1; item <= 10; ++item) {
            EXPECT_FLOAT_EQ(view->thumbnails[f][item]->getScale(), 0);
        }
    }
    EXPECT_EQ(view->iconFrame->getPosition(), engine::Vec2(2080, 90));
    EXPECT_FLOAT_EQ(StoreiconadX, 80);
    EXPECT_FLOAT_EQ(StoreiconadY, 100);
    EXPECT_EQ(view->Character->getSlotNames().size(), 41u);
}

// The scene puts the shadow's picture at the screen's centre, far above the
// girl's feet: what the picture draws must still lie on the floor under them.
TEST_F(DressupTest, TheGirlsShadowLiesUnderHerFeet) {
    engine::Texture* picture = view->shadow->getTexture();
    ASSERT_NE(picture, nullptr);
    const std::span<const uint8_t> pixels = picture->getPixels();
    const int wide = picture->getPixelsWide();
    const int high = picture->getPixelsHigh();
    // The drawn part's box, in design points.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    const engine::Vec2 corner = view->shadow->getPosition() - engine::Vec2(wide / 2.0f, high / 2.0f);
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            if (pixels[(static_cast<size_t>(y) * static_cast<size_t>(wide) + static_cast<size_t>(x)) * 4 + 3] > 0) {
                left = std::min(left, corner.x + static_cast<float>(x));
                right = std::max(right, corner.x + static_cast<float>(x));
                bottom = std::min(bottom, corner.y + static_cast<float>(high - 1 - y));
                top = std::max(top, corner.y + static_cast<float>(high - 1 - y));
            }
        }
    }
    const engine::Vec2 feet = view->Character->getPosition();
    EXPECT_LT(left, feet.x);
    EXPECT_GT(right, feet.x);
    EXPECT_LT(bottom, feet.y);
    EXPECT_LT(top, feet.y + 60) << "the shadow keeps to the floor, not across the girl";
}

TEST_F(DressupTest, TheNextButtonWorksWhileLockedAndOnlyOnce) {
    LEVELNO = 2;
    ASSERT_EQ(view->busy, 1);
    tap(view->nextButton);
    tap(view->nextButton);
    EXPECT_EQ(LEVELNO, 3);
    EXPECT_EQ(view->nextButton->getOpacity(), 254);
    host.frames(1);
    EXPECT_NE(host.shownLayer<Loading_AD>(), nullptr);
}

TEST_F(DressupTest, TapsDuringTheLockAndOnGrowingThumbnailsAreIgnored) {
    tap(view->icons[GirlDressupView::Hair]);
    host.advance(1.1f);
    // Hair 1 is still growing and the lock holds until 2.0 s.
    tap(view->thumbnails[GirlDressupView::Hair][1]);
    EXPECT_EQ(which_hair, 0);
    host.advance(0.8f);
    tap(view->icons[GirlDressupView::Dress]);
    EXPECT_EQ(view->family, GirlDressupView::Hair);
    settle();
    tap(view->thumbnails[GirlDressupView::Hair][2]);
    EXPECT_EQ(which_hair, 2);
}

TEST_F(DressupTest, HairPageTwoShowsOnlyItemsNineAndTenAtTheTop) {
    tap(view->icons[GirlDressupView::Hair]);
    settle();
    tap(view->downArrow);
    settle();
    tap(view->downArrow);
    settle();
    EXPECT_EQ(view->page, 2);
    EXPECT_FALSE(view->downArrow->isVisible());
    EXPECT_TRUE(view->upArrow->isVisible());
    for (int item = 1; item <= 10; ++item) {
        EXPECT_FLOAT_EQ(view->thumbnails[GirlDressupView::Hair][item]->getScale(), item >= 9 ? 1.0f : 0.0f);
    }
    EXPECT_EQ(view->thumbnails[GirlDressupView::Hair][9]->getPosition(), engine::Vec2(948, 550));
    EXPECT_EQ(view->thumbnails[GirlDressupView::Hair][10]->getPosition(), engine::Vec2(948, 430));
}

TEST_F(DressupTest, AFamilySwitchCancelsAnArrowStillWaitingToShow) {
    tap(view->icons[GirlDressupView::Earrings]);
    settle();
    tap(view->downArrow);  // the up arrow shows 1.2 s later
    settle();
    tap(view->upArrow);  // the down arrow shows 1.2 s later...
    host.advance(0.1f);
    view->busy = 0;  // ...but a switch arrives before it does
    tap(view->icons[GirlDressupView::Dress]);
    host.advance(2.0f);
    EXPECT_EQ(view->page, 0);
    EXPECT_FALSE(view->upArrow->isVisible());
    // On page 0 the up arrow is hidden, so the page can never go below 0.
    tap(view->upArrow);
    EXPECT_EQ(view->page, 0);
    EXPECT_EQ(view->busy, 0);
}

TEST_F(DressupTest, AnArrowTapWithNoPageUndoesTheTurnAndUnlocks) {
    tap(view->icons[GirlDressupView::Shoes]);
    settle();
    // Force the down arrow visible on the last page, where no row follows.
    tap(view->downArrow);
    settle();
    view->downArrow->setVisible(true);
    tap(view->downArrow);
    EXPECT_EQ(view->page, 1);
    EXPECT_EQ(view->busy, 0);
}

TEST_F(DressupTest, ChoosingTheWornItemAgainReplaysTheEffect) {
    tap(view->icons[GirlDressupView::Dress]);
    settle();
    tap(view->thumbnails[GirlDressupView::Dress][2]);
    settle();
    engine::ParticleSystem* first = view->particle;
    tap(view->thumbnails[GirlDressupView::Dress][2]);
    EXPECT_NE(view->particle, first);
    EXPECT_EQ(which_dress, 2);
}

TEST_F(DressupTest, AnyKeyOpensThePopUpUnlessOneIsShown) {
    host.keyRelease(engine::KeyCode::Menu);
    EXPECT_EQ(open_check, 1);
    const size_t children = view->getChildrenCount();
    host.keyRelease(engine::KeyCode::Back);
    EXPECT_EQ(view->getChildrenCount(), children);
}

}  // namespace
