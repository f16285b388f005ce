#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// A folder of this process's own under the system's temporary folder, made on first use and
// removed when the process ends normally.
const std::filesystem::path& ScratchDirectory();

// Writes the bytes to the file, replacing it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The log goes nowhere during a run: a fuzzer's inputs make it very talkative.
void SilenceLog();

}  // namespace fuzz
