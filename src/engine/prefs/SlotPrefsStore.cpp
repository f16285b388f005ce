#include "engine/prefs/SlotPrefsStore.h"

#include <climits>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

SlotPrefsStore::SlotPrefsStore(std::unique_ptr<PrefsSlot> slot, PlayerMessage tellPlayer)
    : _slot(std::move(slot)), _tellPlayer(std::move(tellPlayer)) {
    std::string problem;
    _persistent = _slot->Open(problem);
    if (!_persistent) {
        LogSink::Instance().Error("Prefs store: the storage cannot be written (" + problem +
                                  "); the game plays on without saving and tries again later");
        TellPlayerOnce({"save.browser_refused", {problem}});
    }
    // A storage that takes no writes (full) may still hold the save: the game goes on from it, and
    // the save itself stays as it is.
    const std::optional<std::string> text = _slot->Read();
    _startedFrom = text;
    if (!text) return;
    std::string unreadable;
    if (!Decode(*text, _values, unreadable)) {
        _values.Clear();
        // The damaged text is overwritten only once its copy is kept: a copy the storage refuses
        // (its quota full) leaves the game unsaved rather than the player's save lost.
        const bool keptAside = _persistent && _slot->KeepAside(*text);
        if (!keptAside) {
            _persistent = false;
            _neverWrite = true;
            TellPlayerOnce({"save.no_room_for_copy", {}});
        }
        LogSink::Instance().Error("Prefs store: the saved game cannot be read (" + unreadable + "); " +
                                  (keptAside ? "it is kept aside and a new game starts"
                                             : "it could not be kept aside, so it is left as it is and "
                                               "the game plays on without saving"));
        _startedFrom.reset();
    }
}

bool SlotPrefsStore::Reopen() {
    if (_neverWrite) return false;
    std::string problem;
    if (!_slot->Open(problem)) return false;
    // The save may have arrived meanwhile (space freed, another visit): a run that did not start from
    // it never writes over it.
    if (_slot->Read() != _startedFrom) {
        _neverWrite = true;
        LogSink::Instance().Warning(
            "Prefs store: the storage takes writes again but holds a save this run did not start "
            "from; it is left for the next start");
        return false;
    }
    _persistent = true;
    LogSink::Instance().Info("Prefs store: the storage takes writes again; saving resumes");
    return true;
}

int SlotPrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

std::string SlotPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}

void SlotPrefsStore::SetInt(std::string_view key, int value) {
    if (_values.Set(key, value)) _dirty = true;
}

void SlotPrefsStore::SetString(std::string_view key, std::string_view value) {
    if (_values.Set(key, std::string(value))) _dirty = true;
}

void SlotPrefsStore::DeleteKey(std::string_view key) {
    if (_values.Erase(key)) _dirty = true;
}

void SlotPrefsStore::DeleteAll() {
    if (!_values.All().empty()) _dirty = true;
    _values.Clear();
}

bool SlotPrefsStore::Save() {
    if (!_dirty) return true;
    if (!_persistent && !Reopen()) return false;  // told once when the store opened
    std::string problem;
    std::string text;
    try {
        text = Encode(_values.All());
    } catch (const Json::exception& error) {
        problem = std::string("a value is not UTF-8 text: ") + error.what();
    }
    if (problem.empty() && _slot->Write(text, problem)) {
        _startedFrom = std::move(text);
        _dirty = false;
        _failing = false;
        return true;
    }
    // Every write is followed by a Save, so a lasting fault is reported once, not on every write.
    if (!_failing) {
        LogSink::Instance().Error("Prefs store: could not save (" + problem +
                                  "); the changes stay pending and the next save tries again");
        TellPlayerOnce({"save.could_not_save", {problem}});
    }
    _failing = true;
    return false;
}

void SlotPrefsStore::TellPlayerOnce(LocalText message) {
    if (_told) return;
    _told = true;
    if (_tellPlayer) _tellPlayer(message);
    AddPlayerNotice(std::move(message));
}

std::string SlotPrefsStore::Encode(const PrefsValues::Map& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            object[key] = *number;
        } else {
            object[key] = std::get<std::string>(value);
        }
    }
    // ASCII only, so the text crosses into the browser's storage unchanged. Bytes that are not text
    // (a damaged record kept aside as it was found) are replaced rather than failing every save.
    return object.dump(-1, ' ', true, Json::error_handler_t::replace);
}

bool SlotPrefsStore::Decode(std::string_view text, PrefsValues& values, std::string& problem) {
    Json object;
    try {
        object = ParseJson(text);
    } catch (const std::invalid_argument& error) {
        problem = error.what();
        return false;
    }
    if (!object.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    PrefsValues read;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            read.Set(key, value.get<std::string>());
        } else if (value.is_number_unsigned()
                       ? value.get<unsigned long long>() <= INT_MAX
                       : value.is_number_integer() && value.get<long long>() >= INT_MIN &&
                             value.get<long long>() <= INT_MAX) {
            read.Set(key, static_cast<int>(value.get<long long>()));
        } else {
            // One odd value does not cost the rest of the save.
            LogSink::Instance().Warning("Prefs store: skipped the value of \"" + key +
                                        "\", which is neither text nor a 32-bit integer");
        }
    }
    values = std::move(read);
    return true;
}

}  // namespace engine
