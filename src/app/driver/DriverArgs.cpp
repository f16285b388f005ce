/*
 * Splits a driver command's text into words at whitespace and turns single words into checked
 * numbers. The original text and each word's start are kept beside the words, so a span of
 * arguments can be handed back with its spacing intact. There is no quoting: a space always ends a
 * word. Bad input is reported by throwing DriverError.
 */
#include "app/driver/DriverArgs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The whole word must be used up, so "12x" fails, as does a number too large for the type.
// std::from_chars skips no spaces, takes no leading plus and ignores the locale.
template <typename Number>
bool ParseWhole(std::string_view word, Number& value) {
    const char* end = word.data() + word.size();
    const auto [last, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && last == end && !word.empty();
}

std::string Quoted(std::string_view word) {
    return "'" + std::string(word) + "'";
}

}  // namespace

DriverArgs::DriverArgs(std::string_view text) : _text(text) {
    size_t at = 0;
    while (at < _text.size()) {
        while (at < _text.size() && IsSpace(_text[at])) ++at;
        // Trailing whitespace ends here; without this check it would add an empty word.
        if (at == _text.size()) break;
        const size_t start = at;
        while (at < _text.size() && !IsSpace(_text[at])) ++at;
        // Both lists grow together, so an index means the same word in each. For " step 10" the
        // starts are 1 and 6.
        _starts.push_back(start);
        _words.push_back(_text.substr(start, at - start));
    }
}

const std::string& DriverArgs::operator[](size_t index) const {
    if (index >= _words.size()) throw DriverError("missing argument " + std::to_string(index + 1));
    return _words[index];
}

// The end is exclusive and clamped to the word count. For "say a  b", Text(1, 3) runs from 4 to 8
// and gives "a  b" with both spaces. The view points into this object's text and must not outlive
// it.
std::string_view DriverArgs::Text(size_t first, size_t end) const {
    end = std::min(end, _words.size());
    if (first >= end) return {};
    const size_t stop = _starts[end - 1] + _words[end - 1].size();
    return std::string_view(_text).substr(_starts[first], stop - _starts[first]);
}

std::string_view DriverArgs::RestFrom(size_t index) const {
    if (index >= _words.size()) return {};
    // Unlike Text, this keeps whitespace after the last word.
    return std::string_view(_text).substr(_starts[index]);
}

void DriverArgs::RequireCount(size_t min, size_t max, std::string_view usage) const {
    if (_words.size() < min || _words.size() > max) throw DriverError("usage: " + std::string(usage));
}

std::int64_t ParseCount(std::string_view word, std::string_view what) {
    std::int64_t value = 0;
    if (!ParseWhole(word, value) || value < 0) {
        throw DriverError(std::string(what) + " must be a whole number >= 0, not " + Quoted(word));
    }
    return value;
}

std::int64_t ParseFrameCount(std::string_view word, std::string_view what) {
    const std::int64_t frames = ParseCount(word, what);
    if (frames > kMostFramesPerCommand) {
        throw DriverError(std::string(what) + " is at most " + std::to_string(kMostFramesPerCommand) +
                          " frames a command, not " + Quoted(word) + "; split the run into several");
    }
    return frames;
}

int ParseInt(std::string_view word, std::string_view what) {
    int value = 0;
    if (!ParseWhole(word, value)) {
        throw DriverError(std::string(what) + " must be an integer from -2147483648 to 2147483647, not " +
                          Quoted(word));
    }
    return value;
}

double ParseNumber(std::string_view word, std::string_view what) {
    double value = 0;
    // std::from_chars accepts "inf" and "nan" for a double, so they are turned away here.
    if (!ParseWhole(word, value) || !std::isfinite(value)) {
        throw DriverError(std::string(what) + " must be a number, not " + Quoted(word));
    }
    return value;
}

}  // namespace app
