/*
 * Turns the saved graphics name into engine settings. The store keeps only the name; GraphicsNamed
 * turns it back into a value, SettingsOf gives that value its numbers, and ApplyGraphics hands
 * them to the engine's clock and screen. ChooseGraphics stores the name first and then takes this
 * same path, so what runs is what was stored.
 */
#include "config/GraphicsChoice.h"

#include "config/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/text/LocalText.h"

namespace config {

GraphicsSettings SettingsOf(Graphics graphics) {
    switch (graphics) {
        case Graphics::High:
            return {60, 0.6f, 1.0f};
        case Graphics::Battery:
            // Half the frames and about half the world's pixels: the panels stay sharp.
            return {30, 0.5f, 0.7f};
    }
    // Reached only by a value outside the enum, such as a cast integer, which then plays as High.
    // A new setting needs its own case in each switch here.
    return {60, 0.6f, 1.0f};
}

std::string_view GraphicsName(Graphics graphics) {
    switch (graphics) {
        case Graphics::High:
            return "HIGH";
        case Graphics::Battery:
            return "BATTERY";
    }
    return "HIGH";
}

std::optional<Graphics> GraphicsNamed(std::string_view name) {
    // Searches through GraphicsName, so both directions share one set of names. The match is
    // exact: "high" gives nullopt.
    for (const Graphics graphics : kGraphicsValues)
        if (GraphicsName(graphics) == name) return graphics;
    return std::nullopt;
}

engine::LocalText GraphicsLabel(Graphics graphics) {
    switch (graphics) {
        case Graphics::High:
            return {"settings.graphics.high", {}};
        case Graphics::Battery:
            return {"settings.graphics.battery", {}};
    }
    return {};
}

Graphics SavedGraphics(const engine::PrefsStore& prefs) {
    return GraphicsNamed(prefs.GetString(keys::kGraphics)).value_or(Graphics::High);
}

void ApplyGraphics(engine::Engine& engine, const engine::PrefsStore& prefs) {
    const GraphicsSettings settings = SettingsOf(SavedGraphics(prefs));
    engine.GetTime().SetTargetFrameRate(settings.FramesPerSecond);
    engine.GetScreen().WorldScaleLeast = settings.WorldScaleLeast;
    engine.GetScreen().WorldScaleMost = settings.WorldScaleMost;
}

void ChooseGraphics(engine::Engine& engine, engine::PrefsStore& prefs, Graphics graphics) {
    prefs.SetString(keys::kGraphics, GraphicsName(graphics));
    // Reads the name back from the store, so it has to follow the write.
    ApplyGraphics(engine, prefs);
}

Graphics NextGraphics(Graphics graphics) {
    switch (graphics) {
        case Graphics::High:
            return Graphics::Battery;
        case Graphics::Battery:
            return Graphics::High;
    }
    return Graphics::High;
}

}  // namespace config
