#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// The names of an enumeration, for content that writes its values by name. An enum opts in by
// offering, in its own namespace (found by argument-dependent lookup),
//
//     engine::EnumNameList<E> EnumNames(E);
//
// which gives the type's name as content authors see it, every declared value, and the name of
// each. Content readers then accept a value by name or by number, refuse undeclared ones, and list
// the accepted names in their message.
template <class E>
struct EnumNameList {
    std::string_view typeName;
    std::span<const E> values;
    std::string_view (*name)(E);

    // The declared value with this name, or nullptr.
    const E* Find(std::string_view text) const {
        for (const E& value : values) {
            if (name(value) == text) return &value;
        }
        return nullptr;
    }

    // "Capacity, WalkSpeed, RotateSpeed"
    std::string Joined() const {
        std::string joined;
        for (E value : values) {
            if (!joined.empty()) joined += ", ";
            joined += name(value);
        }
        return joined;
    }
};

}  // namespace engine
