#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// Pictures the renderer makes by code at start-up (the icon atlas, the font's glyphs), kept in files
// so that a launch reads them instead of making them again. Each file carries the key of what made
// it (the code's build, the font file): a file with another key, a short or damaged one counts as
// missing, and the caller makes the picture and stores it anew. A cache that cannot be written is
// logged and otherwise ignored. The build bakes the same files into a folder it ships with the game
// (`shipped`), read before the cache and never written: a launch, the first one included, paints
// nothing.
class BakedCache {
public:
    // Without a directory nothing is kept: every Read misses, every Write is skipped.
    explicit BakedCache(std::filesystem::path directory = {}, std::filesystem::path shipped = {})
        : _directory(std::move(directory)), _shipped(std::move(shipped)) {}

    std::optional<std::vector<uint8_t>> Read(std::string_view name, std::string_view key) const;
    void Write(std::string_view name, std::string_view key, const std::vector<uint8_t>& data) const;

    // Identifies this build of the renderer: a cache made by another build is made again.
    static std::string BuildKey();
    // A fingerprint of some bytes (what a key says of a file the pictures are made from).
    static uint64_t Checksum(const std::vector<uint8_t>& data);

private:
    std::optional<std::vector<uint8_t>> ReadFrom(const std::filesystem::path& directory,
                                                 std::string_view name, std::string_view key) const;

    std::filesystem::path _directory;
    std::filesystem::path _shipped;
};

// A picture of 32-bit pixels kept as runs: an icon atlas is mostly empty cells and flat colour, so
// it keeps in a twentieth of its size and unpacks at the speed of a copy. UnpackPixelRuns gives
// nothing unless the runs make exactly `bytes` bytes.
std::vector<uint8_t> PackPixelRuns(const std::vector<uint8_t>& pixels);
std::optional<std::vector<uint8_t>> UnpackPixelRuns(const std::vector<uint8_t>& runs, size_t bytes);

// Little helpers to lay plain values out in a byte blob and read them back.
class BlobWriter {
public:
    template <class T>
    void Put(const T& value) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        data.insert(data.end(), bytes, bytes + sizeof(T));
    }
    void PutBytes(const std::vector<uint8_t>& bytes) {
        Put(static_cast<uint64_t>(bytes.size()));
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    std::vector<uint8_t> data;
};

class BlobReader {
public:
    explicit BlobReader(const std::vector<uint8_t>& data) : _data(data) {}
    // False once a read ran past the end; later reads give zeros.
    bool Ok() const { return _ok; }
    template <class T>
    T Get() {
        T value{};
        if (!Take(&value, sizeof(T))) _ok = false;
        return value;
    }
    std::vector<uint8_t> GetBytes() {
        const auto size = Get<uint64_t>();
        if (!_ok || size > _data.size() - _at) {
            _ok = false;
            return {};
        }
        std::vector<uint8_t> bytes(_data.begin() + static_cast<std::ptrdiff_t>(_at),
                                   _data.begin() + static_cast<std::ptrdiff_t>(_at + size));
        _at += size;
        return bytes;
    }

private:
    bool Take(void* out, size_t size);

    const std::vector<uint8_t>& _data;
    size_t _at = 0;
    bool _ok = true;
};

}  // namespace render
