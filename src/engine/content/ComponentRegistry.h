/*
 * Maps a type name to a pair of type-erased functions, one making a component and one filling its
 * fields, so that a caller holding only the name can do both.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FieldReader.h"
#include "engine/scene/Component.h"

namespace engine {

// Component types that content files may name: a factory and a field reader per type name.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::shared_ptr<Component>()> create;
        std::function<void(Component&, FieldReader&)> read;
    };

    template <class T>
    void Register(std::string typeName, std::function<void(T&, FieldReader&)> read = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        Entry entry{typeName, [] { return std::make_shared<T>(); },
                    [read = std::move(read)](Component& component, FieldReader& reader) {
                        // The cast holds only for a component made by this same entry's create. A
                        // type registered without a reader skips reading.
                        if (read) read(static_cast<T&>(component), reader);
                    }};
        // Registering a name again replaces its entry.
        _entries[std::move(typeName)] = std::move(entry);
    }

    const Entry* Find(std::string_view typeName) const {
        auto it = _entries.find(typeName);
        return it == _entries.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
