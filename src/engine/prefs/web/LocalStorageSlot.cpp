/*
 * Keeps a single unnumbered text under one local storage key. Each method makes one JavaScript
 * helper call and passes its malloc'd answer through Take, where an empty optional means success
 * for a probe or write and no value for a read. The object holds nothing but the key, so each Read
 * fetches what the storage contains at that moment.
 */
#include "engine/prefs/web/LocalStorageSlot.h"

#include <emscripten.h>

#include <cstdlib>
#include <ctime>

// Each helper returns null on success or a malloc'd text: the stored value, or the browser's
// reason for refusing. The texts are ASCII (the store's JSON escapes everything else).
// clang-format off
EM_JS(char*, hotel_storage_probe, (), {
    try {
        var storage = window.localStorage;
        // Opening tests the storage alone; whether another tab holds the save is asked at each
        // write.
        storage.setItem("hotel.probe", "1");
        storage.removeItem("hotel.probe");
        return 0;
    } catch (error) {
        var text = String(error && error.name ? error.name + ": " + error.message : error);
        var size = lengthBytesUTF8(text) + 1;
        var pointer = _malloc(size);
        stringToUTF8(text, pointer, size);
        return pointer;
    }
});

// Null covers both a missing key and a storage that throws, so Read gives an empty optional for
// either.
EM_JS(char*, hotel_storage_read, (const char* key), {
    var text = null;
    try { text = window.localStorage.getItem(UTF8ToString(key)); } catch (error) { text = null; }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
});

EM_JS(char*, hotel_storage_write, (const char* key, const char* text, int length), {
    try {
        // Another tab plays this save: this one must not write over it.
        if (Module.hotelMayWrite && !Module.hotelMayWrite()) throw new Error("the game is open in another tab");
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text, length));
        // Reached only if setItem did not throw; a full quota, for example, lands in the catch and
        // leaves the previous value in place.
        return 0;
    } catch (error) {
        var reason = String(error && error.name ? error.name + ": " + error.message : error);
        var size = lengthBytesUTF8(reason) + 1;
        var pointer = _malloc(size);
        stringToUTF8(reason, pointer, size);
        return pointer;
    }
});
// clang-format on

namespace engine {

namespace {

// Takes a text the helpers malloc'd.
std::optional<std::string> Take(char* text) {
    if (text == nullptr) return std::nullopt;
    std::string copy(text);
    // The text came from _malloc on the same heap, so it is freed here once copied; the caller
    // must not use the pointer again.
    std::free(text);
    return copy;
}

}  // namespace

bool LocalStorageSlot::Open(std::string& problem) {
    if (std::optional<std::string> refused = Take(hotel_storage_probe())) {
        problem = *refused;
        return false;
    }
    return true;
}

std::optional<std::string> LocalStorageSlot::Read() {
    return Take(hotel_storage_read(_key.c_str()));
}

bool LocalStorageSlot::Write(std::string_view text, std::string& problem) {
    // A string_view need not end in a zero, and the helper takes a C string, hence the copy.
    const std::string copy(text);
    if (std::optional<std::string> refused =
            Take(hotel_storage_write(_key.c_str(), copy.c_str(), static_cast<int>(copy.size())))) {
        problem = *refused;
        return false;
    }
    return true;
}

// Writes beside the save under a key ending in the UTC time, so the save itself stays untouched.
// The helper answers null on success, which the negation turns into true. Two calls in one second
// share a key, and the later text stays.
bool LocalStorageSlot::KeepAside(std::string_view text) {
    const std::time_t now = std::time(nullptr);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    const std::string copy(text);
    return !Take(hotel_storage_write((_key + ".corrupt-" + stamp).c_str(), copy.c_str(),
                                     static_cast<int>(copy.size())));
}

}  // namespace engine
