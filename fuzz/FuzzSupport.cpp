/*
 * Scratch files and log muting for the fuzz targets; the process id in the folder's name keeps
 * parallel fuzzers apart.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "engine/Log.h"

namespace fuzz {
namespace {

struct Scratch {
    Scratch() {
        path = std::filesystem::temp_directory_path() / ("hotel-fuzz-" + std::to_string(::getpid()));
        // A killed process leaves its folder behind, and process ids get reused.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        // With an error_code, a failed removal does not throw from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& ScratchDirectory() {
    static const Scratch scratch;
    return scratch.path;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too: the stream is already in a failed state.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void SilenceLog() {
    engine::LogSink::Instance().SetEchoToStderr(false);
}

}  // namespace fuzz
