#pragma once

// Included before every source of the web build. Debian's emscripten ships a libc++ that lacks two
// C++20/C++17 pieces the game uses; this adds them in their standard form, so no game source needs a
// branch for the web. Drop it once emscripten's libc++ has them.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ranges>
#include <string>
#include <system_error>
#include <utility>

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

// This libc++ keeps its views in std::views itself.
namespace views {

template <class Function>
struct HotelTransformClosure {
    Function function;

    template <ranges::viewable_range Range>
    friend auto operator|(Range&& range, HotelTransformClosure closure) {
        return ranges::transform_view(views::all(std::forward<Range>(range)), std::move(closure.function));
    }
};

// std::views::transform as a pipe adaptor: range | views::transform(function).
inline constexpr auto transform = []<class Function>(Function function) {
    return HotelTransformClosure<Function>{std::move(function)};
};

}  // namespace views

}  // namespace std

#endif
