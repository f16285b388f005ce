#pragma once

#include <string>
#include <string_view>

namespace engine {
class Localization;
class PrefsStore;
}  // namespace engine

namespace config {

// The language the player chose in the settings (saved), else the device's.
void ApplyLanguage(engine::Localization& texts, const engine::PrefsStore& prefs);
// Switches to a language and keeps the choice; false for a language the game does not have.
bool ChooseLanguage(engine::Localization& texts, engine::PrefsStore& prefs, std::string_view language);
// The language after the one in use, in the settings' order, wrapping round.
std::string NextLanguage(const engine::Localization& texts);

}  // namespace config
