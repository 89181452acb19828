#include "engine/backend/common/PictureHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

uint32_t be32(const unsigned char* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint16_t be16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Sizes are passed on as they are, however large, so the caller can refuse a picture too large to decode
// rather than hand it to a decoder; only sizes no picture has are nothing.
std::optional<PictureSize> checked(uint32_t w, uint32_t h) {
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return PictureSize{int(w), int(h)};
}

// Signature, then the IHDR chunk: width and height come first in it.
std::optional<PictureSize> pngSize(std::ifstream& in) {
    // Eight signature bytes, four of chunk length, then the type at 12, the width at 16 and the
    // height at 20.
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), 24)) return std::nullopt;
    if (std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    return checked(be32(h + 16), be32(h + 20));
}

// Walks the markers up to the first start-of-frame, which holds the size.
std::optional<PictureSize> jpegSize(std::ifstream& in) {
    // Skips the FF D8 that pictureSize has already checked.
    in.seekg(2);
    for (int guard = 0; guard < 512; ++guard) {
        unsigned char m[4];
        if (!in.read(reinterpret_cast<char*>(m), 2)) return std::nullopt;
        if (m[0] != 0xFF) return std::nullopt;
        const unsigned char type = m[1];
        if (type == 0xFF) { // fill byte
            // Steps back one byte, as the second FF may itself begin the marker: FF FF C0 is read
            // as FF FF, then as FF C0.
            in.seekg(-1, std::ios::cur);
            continue;
        }
        if (type == 0xD8 || type == 0x01 || (type >= 0xD0 && type <= 0xD7)) continue; // no length
        if (!in.read(reinterpret_cast<char*>(m + 2), 2)) return std::nullopt;
        const uint16_t length = be16(m + 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the range but are not frame headers.
        const bool startOfFrame = type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
        if (startOfFrame) {
            unsigned char f[5];
            // The smallest length, 7, is its own two bytes plus the five read here: precision,
            // height, width. Height comes first, hence the swapped arguments.
            if (length < 7 || !in.read(reinterpret_cast<char*>(f), 5)) return std::nullopt;
            return checked(be16(f + 3), be16(f + 1));
        }
        if (type == 0xD9 || type == 0xDA) return std::nullopt; // image data before any frame header
        // The length includes its own two bytes, already read: 16 skips 14.
        in.seekg(length - 2, std::ios::cur);
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> pictureSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char magic[8] = {};
    if (!in || !in.read(reinterpret_cast<char*>(magic), 8)) return std::nullopt;
    in.seekg(0);
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(magic, png, 8) == 0) return pngSize(in);
    if (magic[0] == 0xFF && magic[1] == 0xD8) return jpegSize(in);
    return std::nullopt;
}

} // namespace engine
