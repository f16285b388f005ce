/*
 * Reads a JSON object while tracking which keys were asked for, so leftovers can be reported. Take
 * marks each key it finds, and CheckAllRead, which must follow the last read, throws on a key
 * neither marked nor reserved. Object references and resource paths are checked here too.
 */
#include "engine/content/FieldReader.h"

#include <stdexcept>

#include "engine/content/ResourcePath.h"

namespace engine {

std::string EscapeJsonPointerToken(std::string_view key) {
    std::string escaped;
    escaped.reserve(key.size());
    for (char c : key) {
        // One pass over the key never escapes its own output: "a/b~c" becomes "a~1b~0c".
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Only a reference to fields is kept, so that JSON must outlive the reader. Reserved keys start
// out as read.
FieldReader::FieldReader(const Json& fields, std::string file, std::string path, ObjectFinder findObject,
                         AssetStore* assets, std::set<std::string> reservedKeys)
    : _fields(fields),
      _file(std::move(file)),
      _path(std::move(path)),
      _findObject(std::move(findObject)),
      _assets(assets),
      _read(std::move(reservedKeys)) {
    if (!_fields.is_object())
        throw ContentError(_file, _path, "expected an object, found " + DescribeJson(_fields));
}

const Json* FieldReader::Take(std::string_view name) {
    const std::string key(name);
    auto it = _fields.find(key);
    if (it == _fields.end()) return nullptr;
    _read.insert(key);
    return &*it;
}

GameObject& FieldReader::ResolveObject(const Json& json, const std::string& path) const {
    // The type test must come first, since get throws a library error on a non-string; a bare "@"
    // fails the size test.
    if (!json.is_string() || json.get<std::string>().size() < 2 || json.get<std::string>()[0] != '@') {
        throw ContentError(_file, path, "expected a reference such as \"@Object/Child\"");
    }
    const std::string target = json.get<std::string>().substr(1);
    // Without a finder, every reference fails as not found.
    GameObject* object = _findObject ? _findObject(target) : nullptr;
    if (object == nullptr)
        throw ContentError(_file, path, "refers to \"" + target + "\", which is not in this file");
    return *object;
}

void FieldReader::ReadResourcePath(std::string_view name, std::string& value) {
    // Works on a copy, so a refused path leaves value unchanged.
    std::string path = value;
    Read(name, path);
    if (!Has(name)) return;
    if (_assets != nullptr) {
        try {
            ResolveResourcePath(_assets->ContentRoot(), path);
        } catch (const std::invalid_argument& error) {
            Fail(name, error.what());
        }
    }
    value = std::move(path);
}

void FieldReader::CheckAllRead() const {
    for (const auto& [key, value] : _fields.items()) {
        if (!_read.contains(key)) throw ContentError(_file, PathOf(key), "unknown field \"" + key + "\"");
    }
}

}  // namespace engine
