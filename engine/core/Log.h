// The engine's debug log. Game code logs with printf-style constant formats;
// the host chooses where the lines go (stderr, a file, a test capture).
#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

/// Replaces the sink every log line goes to. An empty sink restores the default
/// (standard error).
void setLogSink(LogSink sink);

/// Formats like printf and hands the line (without a trailing newline) to the sink.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
