/*
 * Copies a saved game out to a backup text and puts such a text back in its place. Export reads
 * the store file and encodes all its keys; import and restore both decode the text into a store in
 * memory and bring its values into range first, and touch the old save only once that has worked.
 * Import works on files: it moves the old save aside, writes a new store and puts the old one back
 * if that fails. Restore works on a store that is already open and leaves keeping the old save and
 * stopping the game to its caller's functions.
 */
#include "app/SaveBackup.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/SlotPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "flow/ContentTypes.h"

namespace app {
namespace {

// Export and import both take the path from here, so they agree on the file.
std::filesystem::path StoreFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory / std::filesystem::path(engine::kPrefsFileName);
}

// += appends to the file name itself, where / would start a new path component: "save.db" with
// "-wal" gives "save.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// Local time to the second, 15 characters such as 20300102-030405. Two calls within one second
// give the same text, so MoveAside still has to look for a free name.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Writes the whole text beside the file, then puts it in the file's place, so a failure leaves
// either the old file or the new one.
bool WriteWhole(const std::filesystem::path& file, const std::string& text, std::string& problem) {
    // The temporary file lies in the same folder as the target, so the rename stays within one
    // directory and can replace the old file in one step.
    const std::filesystem::path temporary = WithSuffix(file, ".part");
    {
        // The inner block closes the stream before the file is renamed; trunc drops what an
        // earlier attempt may have left under this name.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes the buffered text out now, so that a failed write, for instance on a full disk,
        // shows in the stream's state before it is tested.
        out.flush();
        if (!out) {
            problem = "cannot write " + temporary.string();
            // The clean-up has its own error code, so a failed removal neither throws nor replaces
            // the reason already in `problem`.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        problem = "cannot write " + file.string() + ": " + error.message();
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// Moves the store file and its journal files aside under one new name; returns that name.
std::filesystem::path MoveAside(const std::filesystem::path& store, std::string& problem) {
    std::error_code error;
    // No old save is not a failure: the path comes back empty and `problem` stays as it was. A
    // failure returns an empty path too, so the caller has to look at `problem` to tell the two
    // apart.
    if (!std::filesystem::exists(store, error)) return {};
    const std::string stamp = ".before-import-" + Timestamp();
    std::filesystem::path target = WithSuffix(store, stamp);
    // Tries the plain stamp first, then the stamp with -2, -3 and so on, so an older set-aside
    // save is not overwritten.
    for (int n = 2; std::filesystem::exists(target, error); ++n)
        target = WithSuffix(store, stamp + "-" + std::to_string(n));
    std::filesystem::rename(store, target, error);
    if (error) {
        problem = "cannot move the old save aside: " + error.message();
        return {};
    }
    // SQLite finds these files by the name of the database. They hold part of the old save's
    // state, so they have to follow it to the new name and must not lie beside the new store.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path from = WithSuffix(store, companion);
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, WithSuffix(target, companion), error);
        if (error) {
            problem = "cannot move " + from.string() + " aside: " + error.message();
            return {};
        }
    }
    return target;
}

}  // namespace

bool ExportSave(const std::filesystem::path& dataDirectory, const std::filesystem::path& file,
                std::string& message) {
    const std::filesystem::path storeFile = StoreFile(dataDirectory);
    std::error_code error;
    if (!std::filesystem::exists(storeFile, error)) {
        message = "there is no saved game in " + dataDirectory.string();
        return false;
    }
    engine::SqlitePrefsStore store(storeFile);
    // A store that is not persistent is refused only when it has no entries either; entries that
    // could be read are still exported.
    if (!store.IsPersistent() && store.Entries().empty()) {
        message =
            "the saved game in " + dataDirectory.string() + " cannot be read: " + store.StorageProblem();
        return false;
    }
    engine::PrefsValues values;
    for (const auto& [key, value] : store.Entries()) values.Set(key, value);
    std::string text;
    // Encode throws when a value cannot be written as text; here that becomes a plain refusal,
    // before the target file is touched.
    try {
        text = engine::SlotPrefsStore::Encode(values.All());
    } catch (const std::exception& failure) {
        message = std::string("a saved value is not text: ") + failure.what();
        return false;
    }
    // On failure WriteWhole has put its reason straight into `message`.
    if (!WriteWhole(file, text + "\n", message)) return false;
    message = "exported " + std::to_string(values.All().size()) + " saved keys to " + file.string();
    return true;
}

namespace {

// The backup's values, put into their ranges; false with `problem` when the text is no backup.
bool ReadBackup(std::string_view text, const config::GameConfig& config, engine::MemoryPrefsStore& checked,
                int& corrected, std::string& problem) {
    engine::PrefsValues values;
    if (!engine::SlotPrefsStore::Decode(text, values, problem)) return false;
    if (values.All().empty()) {
        // ImportSave compares `problem` with this exact wording to choose its message, so the two
        // have to change together.
        problem = "it holds no saved keys";
        return false;
    }
    // Replaces whatever the caller's store held. The correction below works on this copy in
    // memory, and the caller writes the corrected values.
    checked = engine::MemoryPrefsStore(values.Entries());
    // The same checks as the game's, before anything of the old save is touched.
    corrected = config::GameModel::CheckStoredValues(checked, config);
    return true;
}

// Empty when nothing was corrected, so it can be appended to a message as it is.
std::string CorrectedNote(int corrected) {
    return corrected > 0 ? " (" + std::to_string(corrected) + " corrected into range, see the warnings)" : "";
}

}  // namespace

std::shared_ptr<config::GameConfig> LoadGameConfig(const std::filesystem::path& contentDirectory) {
    engine::ComponentRegistry components;
    engine::AssetStore assets(contentDirectory);
    // The content types are registered before the load, which depends on them to build the
    // configuration.
    game::RegisterContentTypes(components, assets);
    return assets.Load<config::GameConfig>("GameConfig");
}

RestoreResult RestoreBackup(std::string_view text, engine::PrefsStore& store,
                            const config::GameConfig& config, const std::function<bool()>& keepOldSave,
                            const std::function<void(const std::function<void()>&)>& whileGameDown) {
    RestoreResult result;
    engine::MemoryPrefsStore checked;
    std::string problem;
    if (!ReadBackup(text, config, checked, result.corrected, problem)) {
        result.outcome = RestoreResult::Outcome::NotABackup;
        result.message = "the file is not a backup of this game (" + problem + "); the save is left as it is";
        return result;
    }
    // Captures by reference and fills `result`, so `whileGameDown` has to run it before returning:
    // `result` is handed back right after.
    auto restore = [&] {
        if (!keepOldSave()) {
            result.outcome = RestoreResult::Outcome::OldSaveNotKept;
            result.message = "cannot set the old save aside; the save is left as it is";
            return;
        }
        // Clears the store first, so a key that the backup lacks does not survive from the old
        // save.
        store.DeleteAll();
        for (const auto& [key, value] : checked.Entries()) {
            // get_if gives null when the value is not a number, and the other branch then takes it
            // as a string.
            if (const int* number = std::get_if<int>(&value)) {
                store.SetInt(key, *number);
            } else {
                store.SetString(key, std::get<std::string>(value));
            }
        }
        const size_t keys = checked.Entries().size();
        // The new keys are already in the store at this point, so NotSaved differs from
        // OldSaveNotKept, where nothing was changed.
        if (!store.Save()) {
            result.outcome = RestoreResult::Outcome::NotSaved;
            result.message = "restored " + std::to_string(keys) + " saved keys, not saved yet (" +
                             store.StorageProblem() + "); the old save is kept aside";
            return;
        }
        result.outcome = RestoreResult::Outcome::Restored;
        result.message = "restored " + std::to_string(keys) + " saved keys from the backup" +
                         CorrectedNote(result.corrected) + "; the old save is kept aside";
    };
    // An empty std::function tests false, and calling it would throw.
    if (whileGameDown) {
        whileGameDown(restore);
    } else {
        restore();
    }
    return result;
}

bool ImportSave(const std::filesystem::path& dataDirectory, const std::filesystem::path& file,
                const std::filesystem::path& contentDirectory, std::string& message) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        message = "cannot read " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::MemoryPrefsStore checked;
    std::string problem;
    int corrected = 0;
    // Loaded before the backup is read, since the ranges for its values come from the
    // configuration.
    const std::shared_ptr<config::GameConfig> gameConfig = LoadGameConfig(contentDirectory);
    if (!ReadBackup(text.str(), *gameConfig, checked, corrected, problem)) {
        message = problem == "it holds no saved keys"
                      ? file.string() + " holds no saved keys; the save is left as it is"
                      : file.string() + " is not a backup of this game (" + problem +
                            "); the save is left as it is";
        return false;
    }

    const std::filesystem::path storeFile = StoreFile(dataDirectory);
    const std::filesystem::path movedTo = MoveAside(storeFile, problem);
    // Tested in place of `movedTo`, which is also empty when there was no old save to move.
    if (!problem.empty()) {
        message = problem + "; the save is left as it is";
        return false;
    }
    {
        // The block ends the store's life before the clean-up below removes and renames files
        // under its name.
        engine::SqlitePrefsStore store(storeFile);
        if (store.IsPersistent()) {
            for (const auto& [key, value] : checked.Entries()) {
                if (const int* number = std::get_if<int>(&value)) {
                    store.SetInt(key, *number);
                } else {
                    store.SetString(key, std::get<std::string>(value));
                }
            }
        }
        // Save() is not tried on a store that is not persistent. `problem` is given some text in
        // either case, because the test below relies on it being non-empty.
        if (!store.IsPersistent() || !store.Save()) {
            problem =
                store.StorageProblem().empty() ? "the save file cannot be written" : store.StorageProblem();
        }
    }
    if (!problem.empty()) {
        // Put the old save back as it was.
        std::error_code error;
        // The empty suffix stands for the store file itself. Each new file is removed before the
        // old one is renamed back; without an old save only the removal happens.
        for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
            std::filesystem::remove(WithSuffix(storeFile, companion), error);
            if (!movedTo.empty() && std::filesystem::exists(WithSuffix(movedTo, companion), error)) {
                std::filesystem::rename(WithSuffix(movedTo, companion), WithSuffix(storeFile, companion),
                                        error);
            }
        }
        message = "cannot write the save in " + dataDirectory.string() + " (" + problem +
                  "); the old save is left as it was";
        return false;
    }
    message = "imported " + std::to_string(checked.Entries().size()) + " saved keys from " + file.string() +
              CorrectedNote(corrected) +
              (movedTo.empty() ? "" : "; the old save is kept as " + movedTo.string());
    return true;
}

}  // namespace app
