#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A fault in what a driver command was given. The session answers with its message as the error.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after a command's name, split at white space. A command that takes free text (a string
// value with spaces in it) reads the line as typed with Text or RestFrom.
class DriverArgs {
public:
    explicit DriverArgs(std::string_view text);

    size_t Count() const { return _words.size(); }
    bool Empty() const { return _words.empty(); }
    // Throws DriverError when there is no such word.
    const std::string& operator[](size_t index) const;
    // The text from word `first` to the end of word `end - 1`, as typed; empty when first >= end.
    std::string_view Text(size_t first, size_t end) const;
    // The text from word `index` to the end of the line, as typed (trailing spaces kept).
    std::string_view RestFrom(size_t index) const;
    // Throws DriverError("usage: …") unless there are between min and max words.
    void RequireCount(size_t min, size_t max, std::string_view usage) const;

private:
    std::string _text;
    std::vector<std::string> _words;
    std::vector<size_t> _starts;  // offset of each word in _text
};

// The most frames one command may run (`step`, `advance`, `until … max`, `walk … max`): about 4.6
// hours of game time at 60 frames per second, a few minutes of a headless run. A longer run is split
// into several commands, each answered in a time a script can wait for.
inline constexpr std::int64_t kMostFramesPerCommand = 1'000'000;

// Whole-word number parsers; they throw DriverError naming `what` when the word does not fit.
std::int64_t ParseCount(std::string_view word, std::string_view what);  // an integer >= 0
// A frame count from 0 to kMostFramesPerCommand.
std::int64_t ParseFrameCount(std::string_view word, std::string_view what);
int ParseInt(std::string_view word, std::string_view what);        // any int
double ParseNumber(std::string_view word, std::string_view what);  // any finite number

}  // namespace app
