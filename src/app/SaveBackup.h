#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace config {
class GameConfig;
}
namespace engine {
class PrefsStore;
}

namespace app {

// A backup the player keeps: every saved key in one JSON object ({"model": "…", "HotelLvl1": 2}),
// the same text the browser's "Back up" downloads.

// Writes the save in `dataDirectory` to `file`. Returns false with `message` saying why when the save
// cannot be read or the file cannot be written; `message` otherwise says what was written.
bool ExportSave(const std::filesystem::path& dataDirectory, const std::filesystem::path& file,
                std::string& message);

// Replaces the save in `dataDirectory` with the backup in `file`: the backup is read and its values
// are put into their ranges (each correction logged as a warning) before anything is touched; the
// old save is moved aside (its name is in `message`) and the backup written as one commit. Refused,
// with the save left as it is, when the file does not read as a backup.
bool ImportSave(const std::filesystem::path& dataDirectory, const std::filesystem::path& file,
                const std::filesystem::path& contentDirectory, std::string& message);

// What a restore of a backup came to, for the player and the log.
struct RestoreResult {
    enum class Outcome { Restored, NotABackup, OldSaveNotKept, NotSaved };
    Outcome outcome = Outcome::NotABackup;
    int corrected = 0;    // values put into their range
    std::string message;  // for the log, in the words of `hotel import`
};

// Replaces every key of `store` with the backup `text`, as ImportSave does with a file: the backup
// is read and put into range first (refused, the store untouched, when it does not read); then
// `keepOldSave` must set the old save aside (refused when it cannot); then the backup is written
// and saved in one commit. Once the backup reads, the setting aside and the writing run inside
// `whileGameDown` (the running game taken down before, started again after); without one, at once.
RestoreResult RestoreBackup(std::string_view text, engine::PrefsStore& store,
                            const config::GameConfig& config, const std::function<bool()>& keepOldSave,
                            const std::function<void(const std::function<void()>&)>& whileGameDown = {});

// The game's configuration from a content folder, for the checks above.
std::shared_ptr<config::GameConfig> LoadGameConfig(const std::filesystem::path& contentDirectory);

}  // namespace app
