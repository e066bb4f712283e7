#include "support/GameHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/AssetCheck.h"

namespace gametest {

GameHost::~GameHost() {
    // Every asset the game asked for must be in the manifest and generated;
    // the session then takes the game down.
    EXPECT_THAT(engine::testing::missingAssetReport(), ::testing::IsEmpty());
}

}  // namespace gametest
