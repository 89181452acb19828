/*
 * Works out how long a sound file plays, in milliseconds. clipLengthMs first asks the file system
 * for size and write time and answers from a table shared by all callers when both still match.
 * Otherwise readClipLength picks the format by the first four bytes, not by the file's extension:
 * RIFF goes to the chunk walk, OggS to vorbisfile. A file that opens but cannot be understood
 * gives no length, and that answer is remembered too.
 */
#include "engine/backend/common/ClipLength.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace {

// The top byte is widened before its shift: a byte promotes to int, and 0x80 or more shifted by 24
// would reach the sign bit.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Walks the RIFF chunks for "fmt " (byte rate) and "data" (its size).
std::optional<int64_t> wavLength(std::ifstream& in) {
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12)) return std::nullopt;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return std::nullopt;
    uint32_t byteRate = 0;
    // At most 64 chunks are looked at, so a damaged file cannot keep the walk going.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return std::nullopt;
        const uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            byteRate = le32(fmt + 8);
            if (le16(fmt + 2) == 0) return std::nullopt; // no channels
            // Sixteen bytes of the chunk are already read; this skips the rest and the pad byte
            // that follows an odd size. A size of 18 skips 2, a size of 19 skips 4.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Data before any "fmt " leaves no rate to divide by.
            if (byteRate == 0) return std::nullopt;
            // 88200 bytes at 176400 bytes a second give 500 ms.
            return static_cast<int64_t>(std::llround(static_cast<double>(size) * 1000.0 / byteRate));
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int64_t> oggLength(const std::filesystem::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return std::nullopt;
    const double seconds = ov_time_total(&vf, -1);
    ov_clear(&vf);
    // vorbisfile reports failure as a negative number.
    if (seconds < 0) return std::nullopt;
    return static_cast<int64_t>(std::llround(seconds * 1000.0));
}

} // namespace

static std::optional<int64_t> readClipLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    char magic[4] = {};
    in.read(magic, 4);
    if (!in) return std::nullopt;
    in.seekg(0);
    if (std::memcmp(magic, "RIFF", 4) == 0) return wavLength(in);
    if (std::memcmp(magic, "OggS", 4) == 0) return oggLength(file);
    return std::nullopt;
}

} // namespace engine

namespace engine {

// Lengths by path, kept while the file keeps its size and time: reading an OGG's length opens and walks
// the stream, far dearer than asking the file system.
std::optional<int64_t> clipLengthMs(const std::filesystem::path& file) {
    struct Known {
        uintmax_t size;
        std::filesystem::file_time_type time;
        std::optional<int64_t> length;
    };
    static std::mutex mutex;
    static std::map<std::string, Known> known;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    const auto time = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    {
        std::lock_guard lock(mutex);
        if (auto it = known.find(file.string()); it != known.end() && it->second.size == size && it->second.time == time)
            return it->second.length;
    }
    auto length = readClipLength(file);
    // The lock is not held during the read, so two threads may both read a new file; the later one
    // just stores its answer over the other.
    std::lock_guard lock(mutex);
    known[file.string()] = Known{size, time, length};
    return length;
}

} // namespace engine
