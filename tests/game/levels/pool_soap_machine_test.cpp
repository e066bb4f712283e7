// The soap-machine close-up: opened by a tap on the soap gun's hidden grey
// thumb, the lid and the side panel, the bucket and the powder poured by their
// own boxes over the inlet (a let-go sends them home), and the start that
// closes it all and brings the soap gun's bar back in.
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;

struct PoolSoapMachineTest : PoolTest {
    void SetUp() override {
        PoolTest::SetUp();
        view->slideIn(pool::Panel::P3, 0);
        host->advance(2);
        view->soap_gun_bw_thume->setVisible(false);
        view->step = 33;
    }
    void waitFor(int value, float seconds) {
        ASSERT_TRUE(host->runUntil([this, value] { return view->step == value; }, seconds))
            << "step " << view->step << " waiting for " << value;
    }
    eng::Vec2 inlet() const { return view->Gen_efault_soapInlet->getPosition(); }
};

TEST_F(PoolSoapMachineTest, TheMachineIsOpenedFilledAndStartedInItsCloseUp) {
    host->tap(centre(view->soap_gun_bw_thume));
    host->frames(1);
    EXPECT_EQ(view->step, 34);
    waitFor(35, 0.7f);
    EXPECT_FLOAT_EQ(view->soapZoomLayer->getScaleX(), 1);

    host->tap(centre(view->soap_machin[1]));
    host->frames(1);
    EXPECT_EQ(view->step, 36);
    EXPECT_TRUE(view->soap_machin[2]->isVisible());
    // The lid is open: taps on the machine do nothing while the panel comes.
    host->tap(centre(view->soap_machin[2]));
    EXPECT_EQ(view->step, 36);
    waitFor(37, 2.4f);
    EXPECT_NEAR(view->buket_thume->getPositionX(), 924, 0.01f);
    EXPECT_NEAR(view->washing_powder_bw_thume->getPositionX(), 924, 0.01f);

    // A bucket let go short of the inlet goes home.
    pressOn(view->buket_thume);
    ASSERT_EQ(view->step, 38);
    moveTo({700, 300});
    releaseAt({700, 300});
    EXPECT_EQ(view->step, 37);
    host->advance(0.55f);
    EXPECT_TRUE(view->buket_thume->isVisible());
    EXPECT_FALSE(view->buket[1]->isVisible());

    pressOn(view->buket_thume);
    moveTo(inlet() + eng::Vec2{40, 40});
    EXPECT_EQ(view->step, 39);
    releaseAt(inlet());
    host->advance(1.2f);
    EXPECT_TRUE(view->buket[2]->isVisible());
    EXPECT_FALSE(view->buket[3]->isVisible());
    host->advance(0.5f);
    EXPECT_FALSE(view->buket[2]->isVisible());
    EXPECT_TRUE(view->buket[3]->isVisible());
    host->advance(1.9f);
    EXPECT_FLOAT_EQ(view->water_use->getScaleY(), 1);
    EXPECT_FALSE(view->buket[2]->isVisible());
    EXPECT_FALSE(view->buket[3]->isVisible());
    waitFor(40, 2.6f);
    EXPECT_FALSE(view->washing_powder_bw_thume->isVisible());
    EXPECT_TRUE(view->buket_bw_thume->isVisible());

    pressOn(view->washing_powder_thume);
    ASSERT_EQ(view->step, 41);
    moveTo(inlet());
    EXPECT_EQ(view->step, 42);
    EXPECT_TRUE(near(inlet(), {2000, 2000}));
    releaseAt({500, 500});
    host->advance(2.1f);
    EXPECT_TRUE(view->Bubble55->isVisible());
    waitFor(43, 4.1f);
    EXPECT_FLOAT_EQ(view->liquid_use55->getScaleY(), 1);

    const float back = view->progressbar_1_right->getPositionX();
    host->tap(centre(view->soap_machin[2]));
    host->frames(1);
    EXPECT_EQ(view->step, 44);
    EXPECT_TRUE(view->soap_machin[1]->isVisible());
    EXPECT_FALSE(view->Bubble55->isVisible());
    waitFor(45, 2.9f);
    host->advance(1);
    EXPECT_FLOAT_EQ(view->soapZoomLayer->getScaleX(), 0);
    EXPECT_NEAR(view->buket_thume->getPositionX(), 1424, 0.01f);
    EXPECT_NEAR(view->right_button_washingPowder->getPositionX(), view->washing_powder_bw_thume->getPositionX(), 0.01f);
    EXPECT_NEAR(view->progressbar_1_right->getPositionX(), back - 500, 0.01f);
    EXPECT_EQ(played("close_popupk.mp3"), 1);
}

}  // namespace
