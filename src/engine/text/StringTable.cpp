/*
 * Builds a key-to-text map for one language from JSON and looks texts up in it. ReadFile loads and
 * parses the file, then hands the result to Read, which checks each value and stops at the first
 * bad one, so a caller gets a complete table or an exception.
 */
#include "engine/text/StringTable.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentError.h"

namespace engine {

StringTable StringTable::Read(const Json& json, const std::string& file) {
    if (!json.is_object()) throw ContentError(file, "", "a text table is an object of key → text");
    StringTable table;
    for (const auto& [key, value] : json.items()) {
        TextEntry entry;
        if (value.is_string()) {
            entry.text = value.get<std::string>();
        } else if (value.is_object() && !value.empty()) {
            for (const auto& [name, form] : value.items()) {
                const auto category = PluralCategoryNamed(name);
                if (!category || !form.is_string())
                    throw ContentError(
                        file, "/" + key + "/" + name,
                        "a plural form is one of zero, one, two, few, many, other, with a text");
                entry.forms[*category] = form.get<std::string>();
            }
            // A plural entry also gets a plain text: its "other" form, or else the first form in
            // enum order. With one, few and many given, that is the "one" form.
            entry.text = entry.forms.count(PluralCategory::Other) != 0 ? entry.forms.at(PluralCategory::Other)
                                                                       : entry.forms.begin()->second;
        } else {
            throw ContentError(file, "/" + key, "a text is a string or an object of plural forms");
        }
        table._entries.emplace(key, std::move(entry));
    }
    return table;
}

StringTable StringTable::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    Json json;
    try {
        json = ParseJson(text.str());
    } catch (const std::exception& error) {
        // Parse errors are rethrown so that they name the file. Read stays outside the try block
        // because its errors already do.
        throw ContentError(file.string(), "", error.what());
    }
    return Read(json, file.string());
}

// Null means the key is missing. The pointer leads into the map's own node, so adding other keys
// does not move it.
const TextEntry* StringTable::Find(std::string_view key) const {
    auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

}  // namespace engine
