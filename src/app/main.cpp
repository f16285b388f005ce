/*
 * Reads the command line, picks one kind of run from it and turns the outcome into an exit code.
 * The subcommands return first; after them come the checks on flag combinations, the gathering of
 * the options and the lock on the save folder, all before a game is created. Then one branch runs:
 * a window, a driver session with or without offscreen drawing, a screenshot, or plain headless
 * frames. A stop flag set by the signal handler is handed to the frame loops, while the driver
 * branches leave control to the command loop on stdin and stdout.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include "app/ContentValidator.h"
#include "app/GameRuntime.h"
#include "app/HeadlessHost.h"
#include "app/SaveBackup.h"
#include "app/WindowHost.h"
#include "app/WindowedGame.h"
#include "app/driver/DriverLoop.h"
#include "app/driver/DriverSession.h"
#include "app/driver/InputCommands.h"
#include "app/driver/LocateCommand.h"
#include "engine/CalendarClock.h"
#include "engine/Engine.h"
#include "engine/Version.h"
#include "engine/content/ContentError.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/DataDirectoryLock.h"
#include "render/Window.h"

namespace {

// Nothing sets this back to false, so a single request holds for the rest of the process. It is
// atomic because a signal can arrive at any point of a frame.
std::atomic<bool> stopRequested{false};

// Only stores the flag, since very little else is allowed inside a signal handler. RunFrames looks
// at it between frames, so the frame in progress is finished first.
void RequestStop(int) {
    stopRequested = true;
}

// Problems go to stdout one per line and make the exit code 1; an empty list prints the
// confirmation and gives 0.
int Validate(const std::filesystem::path& contentDirectory) {
    const std::vector<std::string> problems = app::ValidateContent(contentDirectory);
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    if (problems.empty()) std::printf("content is valid: %s\n", contentDirectory.string().c_str());
    return problems.empty() ? 0 : 1;
}

// Runs frames until the count is reached (0: until stopped), paced to 60 a second on a real clock.
void RunFrames(app::GameRuntime& runtime, long frames, bool realTime) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const auto frameTime = std::chrono::microseconds(1'000'000 / 60);
    auto next = std::chrono::steady_clock::now();
    // With frames at 0 the count never ends the loop and only the stop flag does. The flag is read
    // before each frame, so a request that came earlier means no frame runs at all.
    for (long frame = 0; (frames == 0 || frame < frames) && !stopRequested; ++frame) {
        runtime.Frame();
        if (realTime) {
            next += frameTime;
            std::this_thread::sleep_until(next);
        }
    }
}

// `hotel export FILE` / `hotel import FILE`: never while a game plays on the save.
int BackUpOrRestore(bool restore, const std::filesystem::path& file,
                    const std::filesystem::path& dataDirectory,
                    const std::filesystem::path& contentDirectory) {
    // A named local, so the lock object lives until the export or import has finished and its
    // message is printed.
    engine::DataDirectoryLock lock(dataDirectory);
    if (lock.GetStatus() == engine::DataDirectoryLock::Status::HeldByAnother) {
        std::fprintf(stderr, "hotel: a game is running on the save in %s; close it first\n",
                     dataDirectory.string().c_str());
        return 4;
    }
    std::string message;
    // Both calls fill message whether they succeed or fail, and the line below prints it either
    // way. Importing also needs the content folder, exporting does not.
    const bool done = restore ? app::ImportSave(dataDirectory, file, contentDirectory, message)
                              : app::ExportSave(dataDirectory, file, message);
    std::fprintf(done ? stdout : stderr, "%s%s\n", done ? "" : "hotel: ", message.c_str());
    return done ? 0 : 1;
}

// "540x960" → width and height, both positive.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The scan must convert exactly three items: a number, one character, a number. The last %c is
    // there to catch leftovers: 540x960 converts 3 and passes, 540x960p converts 4 and fails, 540x
    // converts 2 and fails. Each side must lie between 1 and 8192. Width and height may already be
    // overwritten when the result is false, so callers must not use them then.
    char separator = 0;
    char rest = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) == 3 &&
           (separator == 'x' || separator == 'X') && width > 0 && height > 0 && width <= 8192 &&
           height <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Hotel: a hotel-management game"};
    cli.set_version_flag("--version", std::string(engine::kAppVersion));

    bool headless = false;
    bool driver = false;
    long frames = 0;
    // The values set here are the defaults that remain when an option is absent. They must be in
    // place before the options are added, because capture_default_str copies the current value
    // into the help text.
    std::string dataDirectory = engine::DefaultDataDirectory().string();
    std::string contentDirectory = HOTEL_CONTENT_DIR;
    uint64_t seed = 0;
    double frameStep = 1.0 / 60.0;
    std::string now;
    std::string screenshot;
    std::string size;
    bool render = false;
    bool development = false;
    cli.add_flag("--headless", headless, "Run without a window, on the virtual clock");
    cli.add_flag("--driver", driver, "Read driver commands on stdin and answer on stdout (with --headless)");
    cli.add_option("--frames", frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
    cli.add_option("--data", dataDirectory, "Folder of the saved game")->capture_default_str();
    cli.add_option("--content", contentDirectory, "Folder of the game's content")->capture_default_str();
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--dt", frameStep, "Seconds per virtual frame")->check(CLI::Range(1e-4, 1.0));
    cli.add_option("--screenshot", screenshot,
                   "Render --frames frames (default 60) offscreen and write this PNG");
    cli.add_option("--size", size,
                   "Window size, or the screenshot's pixels, as WIDTHxHEIGHT (default 540x960)")
        ->check([](const std::string& text) {
            // A CLI11 check accepts a value by returning an empty string and rejects it with any
            // other text, which becomes the error message. The numbers are dropped here; the text
            // is parsed again once the window options exist.
            int width = 0, height = 0;
            return ParseSize(text, width, height) ? std::string() : "not a size such as 540x960";
        });
    cli.add_flag("--dev", development, "Run as a development build: the developer panel, debug cool-downs");
    cli.add_flag("--render", render,
                 "With --headless --driver: draw every frame offscreen, for `screenshot FILE`");
    cli.add_option("--now", now, "The calendar's date and time, e.g. 2026-03-01T08:00:00")
        ->check([](const std::string& text) { return engine::LocalIsoProblem(text); });

    std::string commitLog;
    cli.add_option("--commit-log", commitLog,
                   "Append a line before and after every commit of the save to this file (for tests)");

    std::string adsMode;
    cli.add_option("--ads", adsMode,
                   "The test ad network: ok, no-fill, fail-show, slow or off (default: ok in a window, "
                   "off headless)")
        ->check([](const std::string& text) {
            return engine::ParseTestAdMode(text) ? std::string()
                                                 : "not one of ok, no-fill, fail-show, slow, off";
        });

    CLI::App* validate = cli.add_subcommand("validate", "Check a content folder and list every problem");
    // This subcommand takes its folder from DIR and not from --content, so it has a variable of
    // its own with the same default.
    std::string validateDirectory = HOTEL_CONTENT_DIR;
    validate->add_option("DIR", validateDirectory, "The content folder")->capture_default_str();

    CLI::App* exportSave =
        cli.add_subcommand("export", "Write every saved key of the --data folder to a file");
    std::string exportFile;
    exportSave->add_option("FILE", exportFile, "The backup file to write")->required();
    CLI::App* importSave = cli.add_subcommand(
        "import", "Replace the save in the --data folder with a backup (the old one is kept)");
    std::string importFile;
    importSave->add_option("FILE", importFile, "The backup file to read")->required();
    exportSave->fallthrough();  // --data and --content may come after FILE
    importSave->fallthrough();

    // The macro returns from main on a parse error and also after --help or --version, so nothing
    // below runs in those cases.
    CLI11_PARSE(cli, argc, argv);

    // Exit codes from here on: 0 for success, 1 for a failed subcommand or a general error, 2 for
    // flags that do not fit together or a missing display, 3 for broken content, 4 for a save held
    // by another process. The driver branches return whatever the driver loop gives.
    try {
        // A subcommand converts to true when it was given on the command line. These runs return
        // before the flag checks below, and validating takes no lock because it does not touch the
        // save folder here.
        if (*validate) return Validate(validateDirectory);
        if (*exportSave || *importSave)
            return BackUpOrRestore(static_cast<bool>(*importSave), *importSave ? importFile : exportFile,
                                   dataDirectory, contentDirectory);
        if (driver && !headless) {
            std::fprintf(stderr, "hotel: --driver needs --headless\n");
            return 2;
        }

        // The check above has already refused --driver without --headless, so testing driver alone
        // covers both flags.
        if (render && !driver) {
            std::fprintf(stderr, "hotel: --render goes with --headless --driver\n");
            return 2;
        }
        if (!screenshot.empty() && (headless || driver)) {
            std::fprintf(stderr,
                         "hotel: --screenshot renders by itself; leave out --headless and --driver\n");
            return 2;
        }
        const bool windowed = !headless && screenshot.empty();
        // Drawing offscreen needs a display as well, so --render and --screenshot are tested along
        // with the window. A headless run without --render skips this and works with no display.
        if ((windowed || render || !screenshot.empty()) && !render::Window::DisplayAvailable()) {
            std::fprintf(stderr,
                         "hotel: no display to draw on (DISPLAY is not set): run `hotel --headless`, or "
                         "`xvfb-run -a hotel ...` to draw without a screen\n");
            return 2;
        }
        app::WindowHostOptions windowOptions;
        // The result can be ignored because the option's check has already accepted this text.
        // Without --size the defaults of WindowHostOptions stay.
        if (!size.empty()) ParseSize(size, windowOptions.width, windowOptions.height);

        app::RuntimeOptions options;
        options.contentDirectory = contentDirectory;
        options.dataDirectory = dataDirectory;
        // A screenshot run counts as not windowed, so it gets the virtual clock and no sound even
        // though --headless was not given.
        options.virtualClock = !windowed;
        options.frameStep = frameStep;
        options.seed = seed;
        options.developmentBuild = development;
        options.sound = windowed;
        options.commitLog = commitLog;
        if (!now.empty()) options.now = engine::ParseLocalIso(now);
        // The option's check has turned away texts that do not parse, so there is a value to
        // dereference. Without --ads the choice hangs on --headless alone: a screenshot run gets
        // Ok just like a window.
        options.adsMode = !adsMode.empty() ? *engine::ParseTestAdMode(adsMode)
                          : headless       ? engine::TestAdMode::Off
                                           : engine::TestAdMode::Ok;

        // In driver mode stdout carries the answers to commands, so the version line is left out.
        // The length is passed explicitly, so the text need not end in a null character.
        if (!driver)
            std::printf("hotel %.*s\n", static_cast<int>(engine::kAppVersion.size()),
                        engine::kAppVersion.data());
        std::fflush(stdout);
        // One game per save: a second one would write over the first one's progress, or the first
        // over the second's. Exiting keeps it simple for the player: the game they started is the
        // one that saves.
        engine::DataDirectoryLock lock(options.dataDirectory);
        // The lock is declared ahead of the runtime, hosts and sessions. Locals are destroyed in
        // reverse order, so it outlives them in every branch.
        if (lock.GetStatus() == engine::DataDirectoryLock::Status::HeldByAnother) {
            // The process part is added only when the holder is known. The temporary string built
            // for it lives until the call ends, which is long enough for its c_str.
            std::fprintf(stderr,
                         "hotel: another game is already running on the save in %s%s; close it first, or "
                         "start this one with another --data folder\n",
                         options.dataDirectory.string().c_str(),
                         lock.Holder().empty() ? "" : (" (process " + lock.Holder() + ")").c_str());
            return 4;
        }
        if (windowed) {
            // Installed before the game starts, so a signal during start-up sets the flag, which
            // Run then receives, instead of ending the process.
            std::signal(SIGINT, RequestStop);
            std::signal(SIGTERM, RequestStop);
            app::WindowedGame game = app::StartWindowedGame(options, windowOptions);
            game.host->Run(frames, stopRequested);
            return 0;
        }
        // Declared before the host and session of each branch below, because they and the
        // registered commands refer to it and must be gone first.
        app::GameRuntime runtime(options);
        if (driver && render) {
            windowOptions.offscreen = true;
            app::WindowHost host(runtime, windowOptions);
            app::DriverSession session(host);
            // Commands that need the drawing host are added only in this branch; the input and
            // locate commands are shared with the one below.
            host.AddDriverCommands(session);
            app::AddInputCommands(session, runtime);
            app::AddLocateCommand(session, runtime);
            return app::RunDriverLoop(session, std::cin, std::cout);
        }
        if (driver) {
            // Without a picture the size is still the screen the game lays itself out for.
            if (!size.empty()) {
                // Set before the session exists, so the first command already meets the requested
                // size. Without --size the runtime's own screen size stays.
                runtime.Engine().GetScreen().Width = windowOptions.width;
                runtime.Engine().GetScreen().Height = windowOptions.height;
            }
            app::HeadlessHost host(runtime);
            app::DriverSession session(host);
            app::AddInputCommands(session, runtime);
            app::AddLocateCommand(session, runtime);
            return app::RunDriverLoop(session, std::cin, std::cout);
        }
        if (!screenshot.empty()) {
            windowOptions.offscreen = true;
            app::WindowHost host(runtime, windowOptions);
            // Here 0 stands for the default of 60 frames, unlike in RunFrames, where it means no
            // limit: a picture needs a run that ends.
            host.Run(frames > 0 ? frames : 60, stopRequested);
            host.Screenshot(screenshot);
            std::printf("screenshot %s (%dx%d)\n", screenshot.c_str(), windowOptions.width,
                        windowOptions.height);
            return 0;
        }
        // Passing false leaves out the sleep between frames, so they follow each other as fast as
        // they can be computed.
        RunFrames(runtime, frames, false);
        return 0;
    } catch (const engine::ContentError& error) {
        std::fprintf(stderr, "hotel: broken content: %s\n", error.what());
        return 3;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hotel: %s\n", error.what());
        return 1;
    }
}
