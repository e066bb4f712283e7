// The engine's log. Game code logs with printf-style constant formats; the
// host chooses where the lines go (stderr, a file, a test capture) and which
// of them it wants: the debug lines a developer reads while working, or only
// the warnings (an asset missing or damaged, a name refused) and errors a
// player's terminal should show.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

using LogSink = std::function<void(const std::string& line)>;
using LevelledLogSink = std::function<void(LogLevel level, const std::string& line)>;

/// Replaces the sink every log line goes to, whatever its level. An empty sink
/// restores the default (standard error).
void setLogSink(LogSink sink);
/// Replaces the sink with one that is also told each line's level.
void setLevelledLogSink(LevelledLogSink sink);
/// Lines below `minimum` are dropped before they reach any sink; replaces the
/// previous threshold. Default LogLevel::Debug (every line).
void setLogThreshold(LogLevel minimum);
[[nodiscard]] LogLevel logThreshold();

/// Formats like printf and hands the line (without a trailing newline) to the
/// sink as a debug line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// The same for something the player may notice (a missing or damaged asset).
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// The same for something that stops a part of the game from working.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The name a host prints before a line of that level: "", "warning: ", "error: ".
[[nodiscard]] const char* logPrefix(LogLevel level);

}  // namespace engine
