/*
 * Sets the language of the texts from the saved choice or the device, and steps through the
 * languages on offer. Only ChooseLanguage writes to the store, so a language taken from the device
 * is worked out afresh each time.
 */
#include "config/LanguageChoice.h"

#include <algorithm>

#include "config/SaveKeys.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/text/DeviceLanguages.h"
#include "engine/text/Localization.h"

namespace config {

void ApplyLanguage(engine::Localization& texts, const engine::PrefsStore& prefs) {
    const std::string saved = prefs.GetString(keys::kLanguage);
    // A saved language that is refused falls through to the device's.
    if (!saved.empty() && texts.SetLanguage(saved)) return;
    texts.SetLanguage(texts.ChooseLanguage(engine::DevicePreferredLanguages()));
}

bool ChooseLanguage(engine::Localization& texts, engine::PrefsStore& prefs, std::string_view language) {
    if (!texts.SetLanguage(language)) return false;
    prefs.SetString(keys::kLanguage, language);
    return true;
}

std::string NextLanguage(const engine::Localization& texts) {
    const auto languages = texts.Languages();
    if (languages.empty()) return texts.Language();
    auto at = std::find(languages.begin(), languages.end(), texts.Language());
    // The step forward runs only when the current language was found; past the last one it returns
    // to the first.
    if (at == languages.end() || ++at == languages.end()) return languages.front();
    return *at;
}

}  // namespace config
