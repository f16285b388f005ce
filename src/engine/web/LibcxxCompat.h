#pragma once

// Included before every source of the web build. Debian's emscripten ships a libc++ (13) without
// std::from_chars for floating point, which the driver uses; this adds it in its standard form, so
// no source needs a branch for the web. Drop it once emscripten's libc++ has it.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std {

// std::from_chars for double: the strict form, no leading white space or '+', the whole number read.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
        return {first, errc::invalid_argument};
    // The general format has no hexadecimal form: "0x10" reads as 0, as std::from_chars reads it.
    string text(first, last);
    text = text.substr(0, text.find_first_of("xX"));
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text.c_str()), errc::result_out_of_range};
    value = parsed;
    return {first + (end - text.c_str()), errc()};
}

}  // namespace std

#endif
