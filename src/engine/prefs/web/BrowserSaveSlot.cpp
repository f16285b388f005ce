/*
 * Keeps the save text in local storage and hands a numbered copy of each commit to the page for
 * IndexedDB. Read looks at both copies, raises _sequence to the higher of their numbers and
 * returns the text ChooseNewerCopy picks; Write numbers its commit one above that. Read therefore
 * has to come before the first Write, or numbering would start again at 1 and an older copy with a
 * higher number could win the next start. The JavaScript helpers answer with malloc'd text that
 * Take turns into an optional: empty means success from a probe or write, but no value from a
 * read.
 */
#include "engine/prefs/web/BrowserSaveSlot.h"

#include <emscripten.h>

#include <cstdlib>
#include <ctime>

#include "engine/Log.h"
#include "engine/prefs/SaveCopies.h"

// Each helper returns null on success or a malloc'd text: the stored value, or the browser's
// reason for refusing. The texts are ASCII (the store's JSON escapes everything else).
// clang-format off
EM_JS(char*, hotel_storage_probe, (), {
    try {
        // Another tab plays this save: this one must not write at all, not even a probe.
        if (Module.hotelMayWrite && !Module.hotelMayWrite()) throw new Error("the game is open in another tab");
        var storage = window.localStorage;
        // Setting and removing a scratch key tries a real write, so a storage that exists but
        // refuses writes already fails in Open, not at the first save.
        storage.setItem("hotel.probe", "1");
        storage.removeItem("hotel.probe");
        return 0;
    } catch (error) {
        // An error with a name reads "name: message", so the tab check above gives "Error: the
        // game is open in another tab"; a thrown value without a name is turned into text as it
        // is.
        var text = String(error && error.name ? error.name + ": " + error.message : error);
        // lengthBytesUTF8 leaves out the closing zero, which stringToUTF8 writes within the size
        // it is given; without the extra byte the last character would be cut.
        var size = lengthBytesUTF8(text) + 1;
        var pointer = _malloc(size);
        stringToUTF8(text, pointer, size);
        return pointer;
    }
});

// A missing key and a storage that throws both come back as null, so a failed read looks like an
// absent value to the caller.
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
        if (Module.hotelMayWrite && !Module.hotelMayWrite()) throw new Error("the game is open in another tab");
        // The length is an upper bound in bytes: decoding also stops at the first zero byte.
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text, length));
        return 0;
    } catch (error) {
        var reason = String(error && error.name ? error.name + ": " + error.message : error);
        var size = lengthBytesUTF8(reason) + 1;
        var pointer = _malloc(size);
        stringToUTF8(reason, pointer, size);
        return pointer;
    }
});

// The IndexedDB copy the page read before the game started: its number (-1: none) and its text.
EM_JS(double, hotel_database_copy_sequence, (), {
    var copy = Module.hotelSavedCopy;
    return copy && typeof copy.text === "string" ? Number(copy.sequence) || 0 : -1;
});

// Reads the text unchecked, so call it only after hotel_database_copy_sequence has returned 0 or
// more, which shows that the text is a string.
EM_JS(char*, hotel_database_copy_text, (), {
    var text = Module.hotelSavedCopy.text;
    var size = lengthBytesUTF8(text) + 1;
    var pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
});

// Hands the commit to the page, which writes it to IndexedDB; without the page there is no copy.
EM_JS(void, hotel_database_write, (double sequence, const char* text, int length), {
    if (Module.hotelSaveCopy) Module.hotelSaveCopy(sequence, UTF8ToString(text, length));
});
// clang-format on

namespace engine {

namespace {

// Takes a text the helpers malloc'd.
std::optional<std::string> Take(char* text) {
    // Null and empty text stay apart: a stored empty value arrives as a lone zero byte and becomes
    // an optional holding "".
    if (text == nullptr) return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}

}  // namespace

bool BrowserSaveSlot::Open(std::string& problem) {
    if (std::optional<std::string> refused = Take(hotel_storage_probe())) {
        problem = *refused;
        return false;
    }
    return true;
}

std::optional<std::string> BrowserSaveSlot::Read() {
    std::optional<SaveCopy> local;
    if (std::optional<std::string> text = Take(hotel_storage_read(_key.c_str()))) {
        // The text alone decides whether there is a local copy; a missing number is parsed as
        // empty text and does not discard it.
        const std::optional<std::string> number = Take(hotel_storage_read((_key + ".sequence").c_str()));
        local = SaveCopy{ParseSequence(number.value_or("")), std::move(*text)};
    }
    std::optional<SaveCopy> database;
    // 0 is a valid number, given to a copy whose own number is missing or unreadable; only -1
    // stands for no copy.
    if (const double number = hotel_database_copy_sequence(); number >= 0) {
        database =
            SaveCopy{static_cast<std::uint64_t>(number), Take(hotel_database_copy_text()).value_or("")};
    }
    // With local 7 and database 9, _sequence becomes 9 and the next Write uses 10, above both.
    // Taking the maximum with the current value keeps a later Read from lowering it.
    if (local) _sequence = std::max(_sequence, local->sequence);
    if (database) _sequence = std::max(_sequence, database->sequence);

    const NewerCopy newer = ChooseNewerCopy(local, database);
    if (!_toldWhichCopy) {
        _toldWhichCopy = true;
        auto number = [](const std::optional<SaveCopy>& copy) {
            return copy ? "save " + std::to_string(copy->sequence) : std::string("none");
        };
        switch (newer) {
            case NewerCopy::None:
                LogSink::Instance().Info("Prefs store: no save in the browser yet");
                break;
            case NewerCopy::Primary:
                LogSink::Instance().Info("Prefs store: started from local storage (" + number(local) +
                                         "; IndexedDB " + number(database) + ")");
                break;
            case NewerCopy::Secondary:
                LogSink::Instance().Info("Prefs store: started from IndexedDB (" + number(database) +
                                         "; local storage " + number(local) + ")");
                break;
        }
    }
    // The chosen optional is dereferenced unchecked, so this relies on ChooseNewerCopy naming only
    // a copy that was passed in as present.
    switch (newer) {
        case NewerCopy::None:
            return std::nullopt;
        case NewerCopy::Primary:
            return std::move(local->text);
        case NewerCopy::Secondary:
            return std::move(database->text);
    }
    return std::nullopt;
}

// Local storage decides the result: if it refuses the text, the method returns before the number
// moves or the page is told, so both copies stay at the previous commit.
bool BrowserSaveSlot::Write(std::string_view text, std::string& problem) {
    const std::string copy(text);
    if (std::optional<std::string> refused =
            Take(hotel_storage_write(_key.c_str(), copy.c_str(), static_cast<int>(copy.size())))) {
        problem = *refused;
        return false;
    }
    const std::uint64_t sequence = ++_sequence;
    const std::string number = std::to_string(sequence);
    // The number follows its text: a copy whose number lags holds the newer text, which a tie keeps.
    Take(hotel_storage_write((_key + ".sequence").c_str(), number.c_str(), static_cast<int>(number.size())));
    // A double holds whole numbers exactly up to 2^53, far more commits than a save will see. The
    // call returns nothing, so true from Write speaks for local storage alone.
    hotel_database_write(static_cast<double>(sequence), copy.c_str(), static_cast<int>(copy.size()));
    return true;
}

// Stores the text under its own key, made of the slot's key, ".corrupt-" and the UTC time, and
// leaves the save and _sequence alone. The stamp has 15 characters and a closing zero, well within
// the buffer. It counts whole seconds, so a second call within the same second replaces the first
// text.
bool BrowserSaveSlot::KeepAside(std::string_view text) {
    const std::time_t now = std::time(nullptr);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    const std::string copy(text);
    return !Take(hotel_storage_write((_key + ".corrupt-" + stamp).c_str(), copy.c_str(),
                                     static_cast<int>(copy.size())));
}

}  // namespace engine
