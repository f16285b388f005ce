// The saved model read from a store whose values are the fuzzer's: the first line is the "model"
// record, every further line a KEY=VALUE pair (a decimal VALUE is stored as a number, anything else
// as text). The model is loaded, read for every key and saved again.
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "config/ConfigContentTypes.h"
#include "config/EntityType.h"
#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "engine/Log.h"
#include "engine/content/AssetStore.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {

const config::GameConfig& Config() {
    static const std::shared_ptr<config::GameConfig> config = [] {
        fuzz::SilenceLog();
        static engine::AssetStore assets(HOTEL_CONTENT_DIR);
        config::RegisterConfigAssetTypes(assets);
        return assets.Load<config::GameConfig>("GameConfig");
    }();
    return *config;
}

void Store(engine::PrefsStore& store, std::string_view line, std::vector<std::string>& keys) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string key(line.substr(0, equals));
    const std::string_view value = line.substr(equals + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size() && !value.empty()) {
        store.SetInt(key, number);
    } else {
        store.SetString(key, value);
    }
    // The place's id is what follows one of the per-place prefixes.
    for (std::string_view prefix : {"IsPurchased", "Lvl", "Cash", "IsUsed", "VisualIndex", "VisitsCount",
                                    "PricePurchase", "PriceUpdate"}) {
        if (key.starts_with(prefix)) keys.push_back(key.substr(prefix.size()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const config::GameConfig& gameConfig = Config();
    const std::string_view text = fuzz::AsText(data, size);
    engine::MemoryPrefsStore store;
    std::vector<std::string> keys;
    size_t start = 0;
    for (bool first = true; start <= text.size(); first = false) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (first) {
            store.SetString("model", line);
        } else {
            Store(store, line, keys);
        }
        start = end + 1;
    }

    const std::shared_ptr<config::GameModel> model = config::GameModel::Load(store, gameConfig);
    keys.push_back(config::GameModel::GenerateEntityID(model->Hotel, config::EntityType::Room, 0));
    (void)model->LoadLvl();
    (void)model->LoadProgress();
    (void)model->LoadWatchAdsTimes();
    (void)model->LoadLoginDays();
    for (const std::string& key : keys) {
        (void)model->LoadPlaceIsPurchased(key);
        (void)model->LoadPlaceLvl(key);
        (void)model->LoadPlaceCash(key);
        (void)model->LoadPlaceIsUsed(key);
        (void)model->LoadPlaceVisualIndex(key);
        (void)model->LoadPlacePricePurchase(key, 100);
        (void)model->LoadPlacePriceUpdate(key, 100);
        (void)model->LoadVisitsCount(key);
    }
    // What an import runs over a backup.
    config::GameModel::CheckStoredValues(store, gameConfig);
    // Written back as read, then read again: what is saved must read.
    model->SaveProgress(model->LoadProgress());
    model->Save();
    const std::string saved = model->ToJsonText();
    config::GameModel reread(store);
    reread.ReadJsonText(saved);
    engine::LogSink::Instance().Clear();
    return 0;
}
