#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// A key as one token of a JSON pointer: "~" becomes "~0" and "/" becomes "~1".
std::string EscapeJsonPointerToken(std::string_view key);

// Reads the fields of one component (or one record) from its JSON object. A field that is
// absent keeps the value the object was constructed with; a field that is present but wrong,
// and a field nobody reads, is a ContentError naming the file and the JSON pointer of the value.
//
// "@A/B" refers to an object of the same file by its path from the file's top objects, and
// through it to its Transform or to its first component of the field's type; "$dir/name"
// refers to a shared asset by resource path.
//
// A nested record (an object inside the fields, or an array of them) is read by a function
// `void(FieldReader& record, T& value)` given to Read or Require; it reads the record's fields
// through its own reader, whose unread fields are errors as well.
class FieldReader {
public:
    using ObjectFinder = std::function<GameObject*(std::string_view path)>;

    FieldReader(const Json& fields, std::string file, std::string path, ObjectFinder findObject,
                AssetStore* assets, std::set<std::string> reservedKeys = {});
    // A record that refers to no objects and no assets, e.g. a whole file's top object (path "").
    FieldReader(const Json& fields, std::string file, std::string path = "")
        : FieldReader(fields, std::move(file), std::move(path), {}, nullptr) {}

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const { return _path + "/" + EscapeJsonPointerToken(name); }
    bool Has(std::string_view name) const { return _fields.contains(std::string(name)); }
    [[noreturn]] void Fail(std::string_view name, const std::string& problem) const {
        throw ContentError(_file, PathOf(name), problem);
    }

    // A value ConvertJson reads: numbers, texts, vectors, enumerations, arrays of them.
    template <class T>
    void Read(std::string_view name, T& value) {
        const Json* json = Take(name);
        if (json == nullptr) return;
        if (auto problem = ConvertJson(*json, value))
            throw ContentError(_file, PathOf(name) + problem->at, problem->text);
    }

    // A resource path ("templates/CashPack") as text: absolute paths, "." or ".." parts and links
    // leading out of the content's resources folder are errors, as they are when the file is opened.
    void ReadResourcePath(std::string_view name, std::string& value);

    // A nested record read by `read`.
    template <class T, class ReadFn>
    requires std::invocable<ReadFn&, FieldReader&, T&>
    void Read(std::string_view name, T& value, ReadFn&& read) {
        const Json* json = Take(name);
        if (json == nullptr) return;
        ReadNested(*json, PathOf(name), value, read);
    }

    // An array of nested records, each read by `read`.
    template <class T, class ReadFn>
    requires std::invocable<ReadFn&, FieldReader&, T&>
    void Read(std::string_view name, std::vector<T>& values, ReadFn&& read) {
        const Json* json = Take(name);
        if (json == nullptr) return;
        if (!json->is_array()) Fail(name, "expected an array, found " + DescribeJson(*json));
        std::vector<T> items(json->size());
        for (size_t i = 0; i < json->size(); ++i)
            ReadNested((*json)[i], PathOf(name) + "/" + std::to_string(i), items[i], read);
        values = std::move(items);
    }

    // Like Read, but the field must be present.
    template <class T, class... ReadFn>
    void Require(std::string_view name, T& value, ReadFn&&... read) {
        if (!Has(name)) Fail(name, "required field is missing");
        Read(name, value, std::forward<ReadFn>(read)...);
    }

    // A reference to an object, its transform, or its first component of type T.
    template <class T>
    void Ref(std::string_view name, T*& target) {
        const Json* json = Take(name);
        if (json == nullptr) return;
        if (json->is_null()) {
            target = nullptr;
            return;
        }
        target = ResolveRef<T>(*json, PathOf(name));
    }

    // Like Ref, for a reference play cannot do without: absent or null is an error at load.
    template <class T>
    void RequireRef(std::string_view name, T*& target) {
        if (!Has(name) || _fields.at(std::string(name)).is_null())
            Fail(name, "a required reference is missing");
        Ref(name, target);
    }

    template <class T>
    void Refs(std::string_view name, std::vector<T*>& targets) {
        const Json* json = Take(name);
        if (json == nullptr) return;
        if (!json->is_array()) Fail(name, "expected an array of references");
        std::vector<T*> resolved;
        for (size_t i = 0; i < json->size(); ++i) {
            resolved.push_back(ResolveRef<T>((*json)[i], PathOf(name) + "/" + std::to_string(i)));
        }
        targets = std::move(resolved);
    }

    // A shared asset by resource path ("$configs/rooms/standard").
    template <class T>
    void Asset(std::string_view name, std::shared_ptr<T>& target) {
        const Json* json = Take(name);
        if (json == nullptr) return;
        if (json->is_null()) {
            target = nullptr;
            return;
        }
        target = ResolveAsset<T>(*json, PathOf(name));
    }

    // Like Asset, for an asset play cannot do without: absent or null is an error at load.
    template <class T>
    void RequireAsset(std::string_view name, std::shared_ptr<T>& target) {
        if (!Has(name) || _fields.at(std::string(name)).is_null()) Fail(name, "a required asset is missing");
        Asset(name, target);
    }

    template <class T>
    void Assets(std::string_view name, std::vector<std::shared_ptr<T>>& targets) {
        const Json* json = Take(name);
        if (json == nullptr) return;
        if (!json->is_array()) Fail(name, "expected an array of asset paths");
        std::vector<std::shared_ptr<T>> resolved;
        for (size_t i = 0; i < json->size(); ++i) {
            resolved.push_back(ResolveAsset<T>((*json)[i], PathOf(name) + "/" + std::to_string(i)));
        }
        targets = std::move(resolved);
    }

    // Fails on the first field no one has read: a misspelt field must not pass unnoticed.
    void CheckAllRead() const;

private:
    const Json* Take(std::string_view name);

    template <class T, class ReadFn>
    void ReadNested(const Json& json, std::string path, T& value, ReadFn& read) const {
        FieldReader record(json, _file, std::move(path), _findObject, _assets);
        read(record, value);
        record.CheckAllRead();
    }

    GameObject& ResolveObject(const Json& json, const std::string& path) const;

    template <class T>
    T* ResolveRef(const Json& json, const std::string& path) const {
        GameObject& object = ResolveObject(json, path);
        if constexpr (std::is_same_v<T, GameObject>) {
            return &object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return &object.GetTransform();
        } else {
            T* component = object.GetComponent<T>();
            if (component == nullptr) {
                throw ContentError(_file, path,
                                   "object \"" + object.Path() + "\" has no component of the needed type");
            }
            return component;
        }
    }

    template <class T>
    std::shared_ptr<T> ResolveAsset(const Json& json, const std::string& path) const {
        if (!json.is_string() || json.get<std::string>().size() < 2 || json.get<std::string>()[0] != '$') {
            throw ContentError(_file, path, "expected an asset path such as \"$configs/name\"");
        }
        if (_assets == nullptr) throw ContentError(_file, path, "assets cannot be used here");
        try {
            return _assets->Load<T>(json.get<std::string>().substr(1));
        } catch (const ContentError& error) {
            if (error.File() == _file) throw;
            throw ContentError(_file, path, "asset \"" + json.get<std::string>() + "\": " + error.what());
        }
    }

    const Json& _fields;
    std::string _file;
    std::string _path;
    ObjectFinder _findObject;
    AssetStore* _assets;
    std::set<std::string> _read;
};

}  // namespace engine
