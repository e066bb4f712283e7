/*
 * Formats printf-style messages and hands each as one line to a replaceable sink, or to stderr
 * when none is set. The three logging calls differ only in the level they pass to emit(), which
 * filters, formats and delivers; sink and threshold are shared by the whole process.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct LogState {
    LevelledLogSink sink;
    LogLevel threshold = LogLevel::Debug;
};

// Built on first use, so logging from another file's static initialiser works.
LogState& state() {
    static LogState current;
    return current;
}

void emit(LogLevel level, const char* format, va_list args) {
    if (format == nullptr || level < state().threshold) {
        return;
    }
    // Measuring uses up a va_list, so it runs on a copy and args stays unread for the second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        // The length leaves out the closing NUL: "missing a" measures 9 and needs 10 bytes.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    while (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    // A sink gets the line without prefix or closing newline.
    if (state().sink) {
        state().sink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", logPrefix(level), line.c_str());
    }
}

}  // namespace

void setLogSink(LogSink sink) {
    // Wrapping an empty function would make a sink that throws when called, so empty restores
    // stderr.
    if (sink) {
        state().sink = [lines = std::move(sink)](LogLevel, const std::string& line) { lines(line); };
    } else {
        state().sink = nullptr;
    }
}

void setLevelledLogSink(LevelledLogSink sink) { state().sink = std::move(sink); }

void setLogThreshold(LogLevel minimum) { state().threshold = minimum; }

LogLevel logThreshold() { return state().threshold; }

const char* logPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Debug:
            break;
    }
    return "";
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Debug, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Warning, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Error, format, args);
    va_end(args);
}

}  // namespace engine
