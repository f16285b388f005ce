#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// The platform's log: every line goes to stderr (unless switched off) and to an in-memory
// list that the driver and the tests read. One per process, like the console of a device.
class LogSink {
public:
    static LogSink& Instance();

    void Write(LogLevel level, std::string_view text);
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Exception(std::string_view text) { Write(LogLevel::Exception, text); }

    // Lines written since the last call, oldest first; the list is emptied.
    std::vector<LogLine> TakeLines();
    // Lines written since the last TakeLines, without emptying.
    const std::vector<LogLine>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

    void SetEchoToStderr(bool echo) { _echoToStderr = echo; }
    bool EchoToStderr() const { return _echoToStderr; }

private:
    LogSink() = default;
    std::vector<LogLine> _lines;
    bool _echoToStderr = true;
    static constexpr size_t kMaxKeptLines = 10000;  // a driver that never reads must not grow without end
};

}  // namespace engine
