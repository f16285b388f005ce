#pragma once

#include <filesystem>
#include <string>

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

}  // namespace app
