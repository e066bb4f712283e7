// Log lines keep their level on the way to the sink, and a threshold drops the
// lines below it before any sink sees them (the desktop app shows only
// warnings and errors unless asked for more).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng = engine;

namespace {

class LogLevels : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLevelledLogSink(
            [this](eng::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    void TearDown() override {
        eng::setLogThreshold(eng::LogLevel::Debug);
        eng::setLogSink({});
    }
    static void logOneOfEach() {
        eng::log("debug %d", 1);
        eng::logWarning("warning %s", "two");
        eng::logError("error %.1f\n", 3.0);
    }

    std::vector<std::pair<eng::LogLevel, std::string>> lines;
};

TEST_F(LogLevels, TheThresholdDropsTheLinesBelowIt) {
    using L = eng::LogLevel;
    const std::vector<std::pair<L, std::vector<std::pair<L, std::string>>>> cases = {
        {L::Debug, {{L::Debug, "debug 1"}, {L::Warning, "warning two"}, {L::Error, "error 3.0"}}},
        {L::Warning, {{L::Warning, "warning two"}, {L::Error, "error 3.0"}}},
        {L::Error, {{L::Error, "error 3.0"}}},
    };
    for (const auto& [threshold, expected] : cases) {
        lines.clear();
        eng::setLogThreshold(threshold);
        logOneOfEach();
        EXPECT_EQ(lines, expected) << static_cast<int>(threshold);
    }
}

TEST_F(LogLevels, ALineOnlySinkStillGetsEveryLevel) {
    std::vector<std::string> plain;
    eng::setLogSink([&plain](const std::string& line) { plain.push_back(line); });
    logOneOfEach();
    EXPECT_EQ(plain, (std::vector<std::string>{"debug 1", "warning two", "error 3.0"}));
    EXPECT_TRUE(lines.empty());
}

}  // namespace
