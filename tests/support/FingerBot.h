// The finger of the playthrough bots that still live in their gtest files
// (see bots/Finger.h): a picture that never comes is a test failure.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bots/Finger.h"
#include "engine/testing/HeadlessHost.h"

namespace gametest {

using bots::onScreen;

class FingerBot : public bots::BasicFinger<engine::testing::HeadlessHost> {
public:
    using BasicFinger::BasicFinger;

protected:
    void lost(const std::string& message) const override { ADD_FAILURE() << message; }
    ~FingerBot() = default;
};

}  // namespace gametest
