/*
 * Supplies a model name taken from the firmware's product name and an identifier that stays the
 * same between starts. Construction reads the kept identifier and uses it if it has the right
 * form; otherwise it generates one and stores it through a temporary file. A failure to store it
 * is only logged, and the new identifier still serves for this run.
 */
#include "engine/Device.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr size_t kMaxReadBytes = 256;  // both files hold one short line; more is not ours

std::string ReadFirstLine(const std::filesystem::path& file, bool& readable) {
    std::ifstream in(file, std::ios::binary);
    readable = static_cast<bool>(in);
    if (!in) return {};
    std::string text(kMaxReadBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Drops the zero padding behind the bytes really read.
    text.resize(static_cast<size_t>(in.gcount()));
    // A file shorter than the buffer sets the end and fail bits but not bad, so it still counts as
    // readable, even when empty.
    if (in.bad()) readable = false;
    if (size_t end = text.find('\n'); end != std::string::npos) text.resize(end);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

bool IsPlaceholder(std::string_view name) {
    // Texts firmware vendors leave in the product name field of boards they sell unbranded.
    for (std::string_view placeholder :
         {"To be filled by O.E.M.", "To Be Filled By O.E.M.", "System Product Name", "Default string",
          "Not Specified", "None", "N/A"}) {
        if (name == placeholder) return true;
    }
    return false;
}

// The text goes to a sibling file that is renamed over the real one, so a failed write leaves the
// earlier file as it was.
bool WriteIdentifier(const std::filesystem::path& file, const std::string& identifier, std::string& problem) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << identifier << '\n';
        // Closing flushes the buffer, so a full disk shows in the stream's state before it is
        // tested.
        out.close();
        if (!out) {
            problem = "could not write " + temporary.string();
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Copied before the clean-up below, which reuses error and would overwrite the reason.
        problem = error.message();
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

Device::Device(const std::filesystem::path& dataDirectory, const std::filesystem::path& productNameFile)
    : _modelName(ReadModelName(productNameFile)) {
    LogSink& log = LogSink::Instance();
    const std::filesystem::path file = dataDirectory / std::filesystem::path(kIdentifierFileName);
    std::error_code error;
    // The result is not tested: without the directory the write below fails and is logged there.
    std::filesystem::create_directories(dataDirectory, error);

    bool readable = false;
    std::string kept = ReadFirstLine(file, readable);
    if (readable && IsIdentifier(kept)) {
        _uniqueIdentifier = kept;
        return;
    }
    _uniqueIdentifier = GenerateIdentifier();
    // Must be asked before writing, since a successful write makes the file exist in any case.
    const bool existed = std::filesystem::exists(file, error);
    std::string problem;
    if (!WriteIdentifier(file, _uniqueIdentifier, problem)) {
        log.Warning("Device identifier could not be kept in " + file.string() + " (" + problem +
                    "); the next start will make another one");
    } else if (existed) {
        log.Warning("Device identifier file " + file.string() + " held no identifier; made a new one");
    }
}

std::string Device::ReadModelName(const std::filesystem::path& productNameFile) {
    bool readable = false;
    std::string name = ReadFirstLine(productNameFile, readable);
    // One unprintable character discards the whole name. A file that cannot be opened gives an
    // empty name and falls to the default below.
    for (char c : name) {
        if (!std::isprint(static_cast<unsigned char>(c))) return std::string(kDefaultModelName);
    }
    if (name.empty() || IsPlaceholder(name)) return std::string(kDefaultModelName);
    return name;
}

std::string Device::GenerateIdentifier() {
    std::random_device source;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        uint32_t word = source();
        for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    // Keeps the low four bits and sets the high ones: 0xa7 becomes 0x47.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant 1 (RFC 4122)

    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Two digits per byte with dashes before these four give 8-4-4-4-12, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0f]);
    }
    return text;
}

bool Device::IsIdentifier(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The dash positions count the dashes before them: 8, then 8 + 1 + 4 = 13, 18 and 23.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace engine
