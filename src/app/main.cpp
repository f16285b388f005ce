#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/Version.h"

int main(int argc, char** argv) {
    CLI::App app{"Hotel: a hotel-management game"};
    bool headless = false;
    int frames = 0;
    app.add_flag("--headless", headless, "Run without a window, on the virtual clock");
    app.add_option("--frames", frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    std::printf("hotel %.*s\n", static_cast<int>(engine::kAppVersion.size()), engine::kAppVersion.data());
    return 0;
}
