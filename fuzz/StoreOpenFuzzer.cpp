// The save file made of the fuzzer's bytes, opened as the game opens it at start-up, read whole,
// written to and committed. A damaged file must be handled (moved aside or read), never crash.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/Log.h"
#include "engine/prefs/OpenPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    namespace fs = std::filesystem;
    const fs::path directory = fuzz::ScratchDirectory() / "save";
    fs::remove_all(directory);
    fs::create_directories(directory);
    fuzz::WriteFile(directory / engine::kPrefsFileName, fuzz::AsText(data, size));
    {
        const auto store = engine::OpenPrefsStore(directory);
        for (const auto& [key, value] : store->Entries()) (void)store->HasKey(key);
        (void)store->GetInt("model");
        (void)store->GetString("model");
        store->SetInt("fuzz.count", store->GetInt("fuzz.count") + 1);
        store->SetString("fuzz.text", "a value");
        (void)store->Save();
    }
    engine::LogSink::Instance().Clear();
    return 0;
}
