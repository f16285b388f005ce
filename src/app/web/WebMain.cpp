// The web build's entry point: the game in the page's canvas, one frame per animation frame.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <functional>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "app/SaveBackup.h"
#include "app/web/WebHost.h"
#include "config/GameConfig.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/content/ContentError.h"
#include "engine/text/Localization.h"
#include "render/FramePacer.h"

namespace {

std::unique_ptr<app::GameRuntime> runtime;
std::unique_ptr<app::WebHost> host;
bool playing = false;
double lastFrameMilliseconds = 0.0;  // the game's own work in the last frame, drawing included

// clang-format off
EM_JS(void, hotel_page_event, (const char* name, const char* detail), {
    if (Module.hotelEvent) Module.hotelEvent(UTF8ToString(name), UTF8ToString(detail));
});
// Whether the page was opened with ?ads=off: the page then plays without adverts.
EM_JS(int, hotel_page_ads_off, (), {
    return new URLSearchParams(window.location.search).get("ads") === "off" ? 1 : 0;
});
// Keeps the save as it is in local storage (every commit's text) under a name of its own, before a
// backup replaces it. 1 when kept or when there is nothing to keep.
EM_JS(int, hotel_keep_save_before_restore, (), {
    try {
        if (Module.hotelMayWrite && !Module.hotelMayWrite()) return 0;
        var text = window.localStorage.getItem("hotel.prefs");
        if (text === null) return 1;
        var stamp = new Date().toISOString().replace(/[-:]/g, "").replace("T", "-").slice(0, 15);
        window.localStorage.setItem("hotel.prefs.before-restore-" + stamp, text);
        return 1;
    } catch (error) {
        console.warn("the save could not be kept aside: " + error);
        return 0;
    }
});
// clang-format on

void Stop(const std::string& problem) {
    emscripten_cancel_main_loop();
    hotel_page_event("fatal", problem.c_str());
}

bool PlayDrawn(const engine::Json& state) {
    if (!state.value("playing", false)) return false;
    const auto panels = state.find("panels");
    if (panels == state.end() || !panels->is_array()) return true;
    for (const engine::Json& panel : *panels) {
        if (panel.value("view", "") == "SplashScreenHudView") return false;
    }
    return true;
}

void Frame() {
    // The animation frame comes at the display's rate: a faster display than the graphics setting's
    // rate (60 or 30 a second) skips some, for the game's pace and the phone's battery.
    static render::FramePacer pacer(60.0);
    const int rate = runtime->Engine().GetTime().TargetFrameRate();
    pacer.SetRate(rate > 0 && rate < 60 ? rate : 60);
    if (!pacer.Due(emscripten_get_now())) return;
    try {
        const double start = emscripten_get_now();
        host->Frame();
        lastFrameMilliseconds = emscripten_get_now() - start;
        // Until play begins, each frame asks whether it has: the page drops its own splash then and
        // notes the time of the first frame of play, drawn without the game's splash.
        if (!playing && PlayDrawn(runtime->State())) {
            playing = true;
            hotel_page_event("playing", "");
            host->PlayShown();
        }
    } catch (const engine::ContentError& error) {
        Stop(std::string("broken content: ") + error.what());
    } catch (const std::exception& error) {
        Stop(error.what());
    }
}

// A hidden tab draws nothing and the game waits; coming back, the engine counts the first frame
// at most a third of a second, so nothing jumps ahead.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    const bool visible = !event->hidden;
    if (host) host->SetVisible(visible);
    if (visible) {
        emscripten_resume_main_loop();
    } else {
        emscripten_pause_main_loop();
    }
    return EM_FALSE;
}

}  // namespace

// The page's driver: hotel.driver("state") in hotel.js calls this with one command line and gets
// the reply line; the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hotel_driver(const char* line) {
    static std::string reply;
    if (!host) return R"({"ok":false,"error":"the game has not started"})";
    reply = host->Drive(line);
    return reply.c_str();
}

// The page's "Restore": the text of the file the player chose. Checked and put into range, the old
// save kept aside, then written in one commit and the game started again from it. Returns the
// notice for the player, in the game's language; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hotel_restore_backup(const char* text) {
    static std::string notice;
    if (!runtime) return "";
    engine::LogSink& log = engine::LogSink::Instance();
    try {
        static const std::shared_ptr<config::GameConfig> config = app::LoadGameConfig("/content");
        const app::RestoreResult result = app::RestoreBackup(
            text, runtime->Prefs(), *config, [] { return hotel_keep_save_before_restore() == 1; },
            [](const std::function<void()>& restore) { runtime->ReloadWith(restore); });
        const char* key = "backup.refused";
        switch (result.outcome) {
            case app::RestoreResult::Outcome::Restored:
            case app::RestoreResult::Outcome::NotSaved:
                log.Info("Restore: " + result.message);
                key = result.corrected > 0 ? "backup.restored_corrected" : "backup.restored";
                break;
            case app::RestoreResult::Outcome::NotABackup:
                log.Warning("Restore: " + result.message);
                key = "backup.refused";
                break;
            case app::RestoreResult::Outcome::OldSaveNotKept:
                log.Warning("Restore: " + result.message);
                key = "backup.not_set_aside";
                break;
        }
        notice = runtime->Engine().GetLocalization().Text(key);
    } catch (const std::exception& error) {
        log.Error(std::string("Restore: ") + error.what());
        notice = runtime->Engine().GetLocalization().Text("backup.refused");
    }
    return notice.c_str();
}

// A text of the string tables in the game's language, for the page's own notices; valid until the
// next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hotel_text(const char* key, const char* argument) {
    static std::string text;
    if (!runtime) return "";
    const std::string word(argument);
    text = runtime->Engine().GetLocalization().Text(
        key, word.empty() ? std::vector<std::string>{} : std::vector<std::string>{word});
    return text.c_str();
}

// How long the last frame's game and drawing calls took, for the page's frame-time figures (the
// browser's compositing and the GPU's work come on top).
extern "C" EMSCRIPTEN_KEEPALIVE double hotel_frame_milliseconds() {
    return lastFrameMilliseconds;
}

int main() {
    try {
        app::RuntimeOptions options;
        options.contentDirectory = "/content";
        options.dataDirectory = "/data";  // unused: the save lives in the browser's storage
        options.virtualClock = false;
        options.sound = true;
        // The local test network stands in for an advert network, so every panel can be tried here.
        options.adsMode = hotel_page_ads_off() ? engine::TestAdMode::Off : engine::TestAdMode::Ok;
        runtime = std::make_unique<app::GameRuntime>(options);
        host = std::make_unique<app::WebHost>(*runtime);
    } catch (const engine::ContentError& error) {
        hotel_page_event("fatal", (std::string("broken content: ") + error.what()).c_str());
        return 3;
    } catch (const std::exception& error) {
        hotel_page_event("fatal", error.what());
        return 1;
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
    hotel_page_event("started", "");
    emscripten_set_main_loop(&Frame, 0, false);
    return 0;
}
