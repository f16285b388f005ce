#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One named place of a key-value storage that holds a whole store as text (the browser's local
// storage in the web build). Each call either happens completely or not at all.
class PrefsSlot {
public:
    virtual ~PrefsSlot() = default;

    // Whether the storage takes writes; when not, `problem` says why (e.g. the browser refuses
    // storage in a private window, or its quota is full). Reading may still work.
    virtual bool Open(std::string& problem) = 0;
    // The stored text, or nothing when the slot is empty.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the stored text. Returns false with `problem` set when the storage refuses it
    // (its quota is full); the old text then stays.
    virtual bool Write(std::string_view text, std::string& problem) = 0;
    // Keeps text that cannot be read as a store under a name of its own, so it is never lost.
    // Returns false when the storage refused the copy (its quota is full): the text must then not
    // be overwritten.
    virtual bool KeepAside(std::string_view text) = 0;
};

}  // namespace engine
