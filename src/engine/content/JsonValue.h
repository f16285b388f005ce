#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Json.h"
#include "engine/content/EnumNames.h"

namespace engine {

// What is wrong with a JSON value: the problem ("expected an integer, found a string") and, when
// the fault lies inside the value (an item of an array), the JSON pointer of that item relative
// to the value ("/2", "/0/1"); empty for the value itself.
struct JsonProblem {
    std::string text;
    std::string at;
};

// "a string", "an integer", "a number with a fraction", …: what a value is, for a problem text.
inline std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::binary:
        case Json::value_t::discarded:
            break;
    }
    return "an unreadable value";
}

// Converts one JSON value to a C++ value, or says why it cannot; a FieldReader turns the problem
// into a ContentError. On a problem, `value` may be partly written.
//
// bool, integers (a fraction or a number outside the type's range is a problem), floating point
// (finite), std::string, glm::vec2/3/4 (arrays of numbers), std::vector of any of these, and
// enumerations. An enumeration is written by name or by number: with `EnumNames(E)` (see
// EnumNames.h) only declared values pass and an unknown name is told the accepted ones; without
// it, only numbers are read.
template <class T>
std::optional<JsonProblem> ConvertJson(const Json& json, T& value);

namespace detail {

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E value) {
    { EnumNames(value) } -> std::same_as<EnumNameList<E>>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

inline std::optional<JsonProblem> Expected(std::string_view what, const Json& json) {
    return JsonProblem{"expected " + std::string(what) + ", found " + DescribeJson(json), ""};
}

template <class T>
std::optional<JsonProblem> ConvertInteger(const Json& json, T& value) {
    if (!json.is_number_integer()) return Expected("an integer", json);
    bool fits = false;
    if (json.is_number_unsigned()) {
        fits = json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    } else {
        const auto number = json.get<std::int64_t>();
        fits = std::cmp_greater_equal(number, std::numeric_limits<T>::min()) &&
               std::cmp_less_equal(number, std::numeric_limits<T>::max());
    }
    if (!fits) return JsonProblem{"integer " + json.dump() + " is out of range", ""};
    value = json.get<T>();
    return std::nullopt;
}

template <int N>
std::optional<JsonProblem> ConvertFloats(const Json& json, float* out) {
    const std::string what = "an array of " + std::to_string(N) + " numbers";
    if (!json.is_array()) return Expected(what, json);
    if (json.size() != N)
        return JsonProblem{"expected " + what + ", found " + std::to_string(json.size()) + " items", ""};
    for (int i = 0; i < N; ++i) {
        if (auto problem = ConvertJson(json[i], out[i])) {
            problem->at = "/" + std::to_string(i) + problem->at;
            return problem;
        }
    }
    return std::nullopt;
}

template <class E>
std::optional<JsonProblem> ConvertEnum(const Json& json, E& value) {
    if constexpr (HasEnumNames<E>) {
        const EnumNameList<E> names = EnumNames(E{});
        const std::string typeName(names.typeName);
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            const E* found = names.Find(text);
            if (found == nullptr) {
                return JsonProblem{
                    "unknown " + typeName + " \"" + text + "\" (expected one of " + names.Joined() + ")", ""};
            }
            value = *found;
            return std::nullopt;
        }
        if (json.is_number_integer()) {
            for (E candidate : names.values) {
                const auto number = static_cast<std::underlying_type_t<E>>(candidate);
                if (json.is_number_unsigned() ? std::cmp_equal(json.get<std::uint64_t>(), number)
                                              : std::cmp_equal(json.get<std::int64_t>(), number)) {
                    value = candidate;
                    return std::nullopt;
                }
            }
            return JsonProblem{"unknown " + typeName + " value " + json.dump(), ""};
        }
        return Expected("a " + typeName + " name or number", json);
    } else {
        std::underlying_type_t<E> number{};
        if (auto problem = ConvertInteger(json, number)) return problem;
        value = static_cast<E>(number);
        return std::nullopt;
    }
}

}  // namespace detail

template <class T>
std::optional<JsonProblem> ConvertJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return detail::Expected("true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        return detail::ConvertEnum(json, value);
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ConvertInteger(json, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return detail::Expected("a number", json);
        value = json.get<T>();
        if (!std::isfinite(value)) return JsonProblem{"number " + json.dump() + " is out of range", ""};
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return detail::Expected("a string", json);
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return detail::ConvertFloats<2>(json, &value.x);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return detail::ConvertFloats<3>(json, &value.x);
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        return detail::ConvertFloats<4>(json, &value.x);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) return detail::Expected("an array", json);
        T items(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            if (auto problem = ConvertJson(json[i], items[i])) {
                problem->at = "/" + std::to_string(i) + problem->at;
                return problem;
            }
        }
        value = std::move(items);
    } else {
        static_assert(sizeof(T) == 0, "no JSON conversion for this type");
    }
    return std::nullopt;
}

}  // namespace engine
