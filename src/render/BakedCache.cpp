/*
 * Stores generated byte blobs in checked files and packs pixel data into runs. Write lays out a
 * header, the key, the data and a checksum with BlobWriter; ReadFrom takes them back in the same
 * order with BlobReader and gives nothing if a check fails. PackPixelRuns and UnpackPixelRuns are
 * a separate pair that touches no files and shares one record format.
 */
#include "render/BakedCache.h"

#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace render {
namespace {

// Opens every file written here. A file that starts otherwise counts as missing, so a new value
// makes all stored files obsolete.
constexpr char kMagic[8] = {'H', 'B', 'A', 'K', 'E', '0', '0', '1'};

}  // namespace

// FNV-1a over 64-bit words (a cache is megabytes: bytewise it would cost more than reading it).
uint64_t BakedCache::Checksum(const std::vector<uint8_t>& data) {
    // The seed and the multiplier below are part of the file format: with other values, stored
    // checksums no longer match.
    uint64_t hash = 1469598103934665603ull;
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= data.size(); at += sizeof(uint64_t)) {
        uint64_t word;
        // Copied because the bytes need not be aligned for a 64-bit read.
        std::memcpy(&word, data.data() + at, sizeof(word));
        hash = (hash ^ word) * 1099511628211ull;
    }
    // The last bytes that fill no word go in singly: 20 bytes make two words and four single
    // steps.
    for (; at < data.size(); ++at) hash = (hash ^ data[at]) * 1099511628211ull;
    return hash;
}

// _at never passes the end, so the subtraction cannot wrap, while _at + size could for a huge
// size. A failed read moves nothing; Get then clears _ok, which makes every later read fail too.
bool BlobReader::Take(void* out, size_t size) {
    if (!_ok || size > _data.size() - _at) return false;
    std::memcpy(out, _data.data() + _at, size);
    _at += size;
    return true;
}

std::string BakedCache::BuildKey() {
    // The time this file was compiled changes with every build of the renderer, so a cache never
    // outlives the code that made it.
    return std::string(HOTEL_VERSION) + " " + __DATE__ + " " + __TIME__;
}

std::optional<std::vector<uint8_t>> BakedCache::Read(std::string_view name, std::string_view key) const {
    // A shipped file that fails a check, such as one with another key, is passed over just like an
    // absent one.
    if (auto shipped = ReadFrom(_shipped, name, key)) return shipped;
    return ReadFrom(_directory, name, key);
}

std::optional<std::vector<uint8_t>> BakedCache::ReadFrom(const std::filesystem::path& directory,
                                                         std::string_view name, std::string_view key) const {
    // Joined to an empty path, the name would point into the working directory.
    if (directory.empty()) return std::nullopt;
    // Opened at the end, so that tellg gives the size.
    std::ifstream in(directory / name, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size <= 0) return std::nullopt;
    std::vector<uint8_t> file(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(file.data()), size)) return std::nullopt;
    BlobReader reader(file);
    char magic[sizeof(kMagic)];
    // A short file does not stop the reading here: missing values come back as zeros or empty, and
    // Ok() settles it once below.
    for (char& c : magic) c = reader.Get<char>();
    const std::vector<uint8_t> storedKey = reader.GetBytes();
    std::vector<uint8_t> data = reader.GetBytes();
    const auto checksum = reader.Get<uint64_t>();
    if (!reader.Ok() || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0 ||
        std::string_view(reinterpret_cast<const char*>(storedKey.data()), storedKey.size()) != key ||
        checksum != Checksum(data))
        return std::nullopt;
    return data;
}

// The file holds the magic, the key's length, the key, the data's length, the data and the
// checksum. A key of 20 bytes with 100 bytes of data makes 8 + 8 + 20 + 8 + 100 + 8 = 152 bytes.
// ReadFrom depends on this order.
void BakedCache::Write(std::string_view name, std::string_view key, const std::vector<uint8_t>& data) const {
    if (_directory.empty()) return;
    BlobWriter writer;
    for (char c : kMagic) writer.Put(c);
    writer.PutBytes(std::vector<uint8_t>(key.begin(), key.end()));
    writer.PutBytes(data);
    writer.Put(Checksum(data));
    std::error_code error;
    // The error is not looked at here: without the folder the stream below fails to open, and that
    // is logged.
    std::filesystem::create_directories(_directory, error);
    // Written aside and renamed, so a reader never sees half a file.
    const std::filesystem::path file = _directory / name;
    const std::filesystem::path partial = file.string() + ".partial";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(writer.data.data()),
                  static_cast<std::streamsize>(writer.data.size()));
        if (!out) {
            engine::LogSink::Instance().Warning("cannot write the picture cache " + partial.string());
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        engine::LogSink::Instance().Warning("cannot write the picture cache " + file.string() + ": " +
                                            error.message());
        std::filesystem::remove(partial, error);
    }
}

namespace {

// A record starts with a word: its top bit set, the rest counts pixels that repeat the one pixel
// after it; clear, it counts the pixels that follow as they are.
constexpr uint32_t kRepeat = 0x8000'0000u;
// Three equal pixels take 8 bytes as a record against 12 as they are. Two would take 8 either way,
// and cutting the literals around them can cost another count word.
constexpr size_t kShortestRun = 3;  // pixels: a shorter run costs more as a record than as it is

uint32_t PixelAt(const std::vector<uint8_t>& bytes, size_t index) {
    uint32_t pixel;
    std::memcpy(&pixel, bytes.data() + index * 4, 4);
    return pixel;
}

}  // namespace

// Walks the pixels once, with literalStart marking the first one not written yet. A B C C C C C
// becomes the word 2, A, B, then the repeat word for 5 and C: 20 bytes instead of 28. The size
// should be a multiple of 4, as bytes beyond the last whole pixel are not packed.
std::vector<uint8_t> PackPixelRuns(const std::vector<uint8_t>& pixels) {
    const size_t count = pixels.size() / 4;
    BlobWriter out;
    size_t literalStart = 0;
    const auto flushLiterals = [&](size_t end) {
        // Nothing is pending at the start or right after a run, and an empty record would waste a
        // word.
        if (end == literalStart) return;
        out.Put(static_cast<uint32_t>(end - literalStart));
        out.data.insert(out.data.end(), pixels.begin() + static_cast<std::ptrdiff_t>(literalStart * 4),
                        pixels.begin() + static_cast<std::ptrdiff_t>(end * 4));
    };
    for (size_t at = 0; at < count;) {
        const uint32_t pixel = PixelAt(pixels, at);
        // The run is capped at kRepeat - 1 pixels, the largest count that leaves the top bit free;
        // a longer one continues in another record.
        size_t end = at + 1;
        while (end < count && end - at < kRepeat - 1 && PixelAt(pixels, end) == pixel) ++end;
        if (end - at >= kShortestRun) {
            flushLiterals(at);
            out.Put(static_cast<uint32_t>(kRepeat | (end - at)));
            out.Put(pixel);
            literalStart = end;
        }
        // A short run leaves literalStart behind, so its pixels go out with the next flush.
        at = end;
    }
    flushLiterals(count);
    return std::move(out.data);
}

// Each record is checked against the input left and the room left before anything is copied, so
// damaged runs give nothing instead of reading or writing out of bounds.
std::optional<std::vector<uint8_t>> UnpackPixelRuns(const std::vector<uint8_t>& runs, size_t bytes) {
    if (bytes % 4 != 0) return std::nullopt;
    std::vector<uint8_t> pixels(bytes);
    size_t read = 0, written = 0;
    while (read < runs.size()) {
        if (runs.size() - read < 4) return std::nullopt;
        uint32_t word;
        std::memcpy(&word, runs.data() + read, 4);
        read += 4;
        // Pixels turned into bytes, for a repeat as well as for literals.
        const size_t length = static_cast<size_t>(word & ~kRepeat) * 4;
        if (length > bytes - written) return std::nullopt;
        if ((word & kRepeat) != 0) {
            if (runs.size() - read < 4) return std::nullopt;
            for (size_t at = 0; at < length; at += 4)
                std::memcpy(pixels.data() + written + at, runs.data() + read, 4);
            read += 4;
        } else {
            if (runs.size() - read < length) return std::nullopt;
            std::memcpy(pixels.data() + written, runs.data() + read, length);
            read += length;
        }
        written += length;
    }
    // Runs that end early are refused too; the rest of the picture would be zeros.
    if (written != bytes) return std::nullopt;
    return pixels;
}

}  // namespace render
