#pragma once

#include <optional>
#include <string_view>

namespace engine {
class Engine;
struct LocalText;
class PrefsStore;
}  // namespace engine

namespace config {

// How hard the device works to draw the game: HIGH is 60 frames a second at the screen's full
// resolution (lowered only while frames run slow); BATTERY is 30 a second with the world drawn at
// fewer pixels.
enum class Graphics { High, Battery };

inline constexpr Graphics kGraphicsValues[] = {Graphics::High, Graphics::Battery};

struct GraphicsSettings {
    int FramesPerSecond;
    float WorldScaleLeast;  // the shares of the screen's width and height the world is drawn at
    float WorldScaleMost;
};

GraphicsSettings SettingsOf(Graphics graphics);
// "HIGH", "BATTERY": the saved value and the name the driver reports.
std::string_view GraphicsName(Graphics graphics);
std::optional<Graphics> GraphicsNamed(std::string_view name);
// The setting's label in the settings panel.
engine::LocalText GraphicsLabel(Graphics graphics);

// The saved setting; HIGH when none is saved or the saved one is unknown.
Graphics SavedGraphics(const engine::PrefsStore& prefs);
// Sets the engine's frame rate and world scale for the saved setting.
void ApplyGraphics(engine::Engine& engine, const engine::PrefsStore& prefs);
// Switches to a setting at once and keeps the choice.
void ChooseGraphics(engine::Engine& engine, engine::PrefsStore& prefs, Graphics graphics);
// The setting after this one, in the settings' order, wrapping round.
Graphics NextGraphics(Graphics graphics);

}  // namespace config
