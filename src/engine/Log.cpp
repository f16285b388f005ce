/*
 * Keeps log lines in one process-wide list and echoes them to stderr if asked. Writers append, and
 * a reader takes the whole list or looks at it in place.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "info";
}

LogSink& LogSink::Instance() {
    static LogSink sink;
    return sink;
}

void LogSink::Write(LogLevel level, std::string_view text) {
    if (_echoToStderr) {
        // The views need not end in a null, so lengths are passed.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(text.size()), text.data());
    }
    // At 10000 lines the oldest 5000 go, so erasing from the front stays rare.
    if (_lines.size() >= kMaxKeptLines) _lines.erase(_lines.begin(), _lines.begin() + kMaxKeptLines / 2);
    _lines.push_back({level, std::string(text)});
}

std::vector<LogLine> LogSink::TakeLines() {
    std::vector<LogLine> taken;
    taken.swap(_lines);
    return taken;
}

}  // namespace engine
