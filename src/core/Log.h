#pragma once

#include <exception>
#include <string_view>

namespace core {

// The game's diagnostic output, written to the engine's log sink. Information lines can be
// switched off; warnings, errors and exceptions are always written.
class Log {
public:
    static bool IsLogsEnabled() { return _isLogsEnabled; }
    static void SetIsLogsEnabled(bool enabled) { _isLogsEnabled = enabled; }

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view text);
    // Written as "<exception class>: <what()>".
    static void Exception(const std::exception& exception);

private:
    static inline bool _isLogsEnabled = true;
};

}  // namespace core
