#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Json.h"

namespace engine {

// Converts one JSON value to a C++ value, or explains why it cannot: the text is a problem
// description ("expected a number") for a ContentError.
//
// Enumerations are written by name when the enum's namespace offers
// `bool TryParseEnum(std::string_view name, E& value)` (found by argument-dependent lookup),
// and as their number otherwise.
template <class T>
std::optional<std::string> ConvertJson(const Json& json, T& value);

namespace detail {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(std::string_view name, E& value) {
    { TryParseEnum(name, value) } -> std::same_as<bool>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <int N>
std::optional<std::string> ConvertFloats(const Json& json, float* out) {
    if (!json.is_array() || json.size() != N) return "expected an array of " + std::to_string(N) + " numbers";
    for (int i = 0; i < N; ++i) {
        if (!json[i].is_number()) return "expected an array of " + std::to_string(N) + " numbers";
        out[i] = json[i].get<float>();
    }
    return std::nullopt;
}

}  // namespace detail

template <class T>
std::optional<std::string> ConvertJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return "expected true or false";
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (detail::NamedEnum<T>) {
            if (json.is_string()) {
                if (!TryParseEnum(json.get<std::string>(), value))
                    return "unknown name \"" + json.get<std::string>() + "\"";
                return std::nullopt;
            }
        }
        using Underlying = std::underlying_type_t<T>;
        Underlying number{};
        if (auto problem = ConvertJson(json, number)) return problem;
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) return "expected a whole number";
        if (json.is_number_unsigned()) {
            const auto number = json.get<uint64_t>();
            if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) return "number out of range";
            value = static_cast<T>(number);
        } else {
            const auto number = json.get<int64_t>();
            if (number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                (number > 0 &&
                 static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
                return "number out of range";
            }
            value = static_cast<T>(number);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return "expected a number";
        value = json.get<T>();
        if (!std::isfinite(value)) return "expected a finite number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return "expected a text";
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return detail::ConvertFloats<2>(json, &value.x);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return detail::ConvertFloats<3>(json, &value.x);
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        return detail::ConvertFloats<4>(json, &value.x);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) return "expected an array";
        T items(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            if (auto problem = ConvertJson(json[i], items[i]))
                return "item " + std::to_string(i) + ": " + *problem;
        }
        value = std::move(items);
    } else {
        static_assert(sizeof(T) == 0, "no JSON conversion for this type");
    }
    return std::nullopt;
}

}  // namespace engine
