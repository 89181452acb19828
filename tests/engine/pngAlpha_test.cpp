// The opacities read alone from a PNG are the ones the full decode gives, for every kind of PNG the
// generator or a modder may write; what the alone reader cannot take it refuses, and the full decode serves.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include <SDL.h>
#include <png.h>

#include "engine/backend/common/PngAlpha.h"
#include "engine/backend/common/Texture.h"

namespace {

namespace fs = std::filesystem;

// One row of the test's table. colour and depth go unchanged to png_set_IHDR, and writePng derives
// the row size from them. name serves as both the file name and the label in failure messages, so
// it must be unique within a table.
struct PngKind {
    const char* name;
    int colour;
    int depth;
    bool transparentColour; // a tRNS chunk
    bool interlaced;
};

// A 7 x 5 picture whose pixels all differ, written by libpng itself.
void writePng(const fs::path& file, const PngKind& k) {
    const int w = 7, h = 5;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    // A fatal gtest assertion needs a function returning void, and it leaves only this helper, not
    // the test that called it.
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, k.depth, k.colour, k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (k.colour == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(8);
        std::vector<png_byte> alphas(8);
        // The opacities climb in steps of 36, from 0 for entry 0 to 252 for entry 7, so a mixed-up
        // palette index shows as a different opacity.
        for (int i = 0; i < 8; ++i) palette[i] = {png_byte(i * 30), png_byte(255 - i * 30), png_byte(i * 7)}, alphas[i] = png_byte(i * 36);
        png_set_PLTE(png, info, palette.data(), 8);
        if (k.transparentColour) png_set_tRNS(png, info, alphas.data(), 8, nullptr);
    } else if (k.transparentColour) {
        png_color_16 key{};
        // libpng takes gray for greyscale pictures and red, green and blue for RGB ones, so
        // filling all of them lets one key serve both.
        key.gray = 3;
        key.red = 3, key.green = 3, key.blue = 3;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info), bytes = k.depth == 16 ? 2 : 1;
    // This returns 7 for Adam7 and 1 otherwise. libpng picks the pixels of each pass itself, so
    // the loop hands it the same full rows every time.
    const int passes = png_set_interlace_handling(png);
    std::vector<png_byte> row(static_cast<size_t>(w) * channels * bytes);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < h; ++y) {
            // Palette bytes are indices and must stay below the 8 entries: pixel (3, 2) gets (2 *
            // 7 + 3) % 8 = 1, whose opacity is 36. In the 8-bit RGBA picture the same pixel's
            // alpha is byte 15 of row 2, (74 + 165) % 251 = 239.
            for (size_t i = 0; i < row.size(); ++i)
                row[i] = k.colour == PNG_COLOR_TYPE_PALETTE ? png_byte((y * w + i) % 8) : png_byte((y * 37 + i * 11) % 251);
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what stdio still buffers, so the file is complete before a reader opens it.
    std::fclose(f);
}

// The reference answer: pixels() supplies the decoded surface and the top byte of each 32-bit
// pixel is its opacity. The result is row by row without padding, as readPngAlpha's is, and it is
// empty if there is no surface.
std::vector<uint8_t> fullDecodeAlpha(const fs::path& file) {
    engine::Texture t("test", file, 7, 5);
    SDL_Surface* s = t.pixels();
    std::vector<uint8_t> out;
    if (!s) return out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            out.push_back(static_cast<uint8_t>(
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24));
    return out;
}

TEST(PngAlpha, TheOpacitiesReadAloneAreTheFullDecodesForEveryKindOfPng) {
    const PngKind kinds[] = {
        {"rgba", PNG_COLOR_TYPE_RGBA, 8, false, false},       {"rgba16", PNG_COLOR_TYPE_RGBA, 16, false, false},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false},         {"rgbKey", PNG_COLOR_TYPE_RGB, 8, true, false},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false},       {"greyAlpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, true, false},  {"paletteOpaque", PNG_COLOR_TYPE_PALETTE, 8, false, false},
    };
    const fs::path dir = fs::temp_directory_path() / "tamsel_pngalpha";
    fs::create_directories(dir);
    for (const auto& k : kinds) {
        const fs::path file = dir / (std::string(k.name) + ".png");
        writePng(file, k);
        std::vector<uint8_t> alone;
        std::string why;
        ASSERT_TRUE(engine::readPngAlpha(file, 7, 5, alone, why)) << k.name << ": " << why;
        EXPECT_EQ(alone, fullDecodeAlpha(file)) << k.name;
        // Through the picture: a hit test before anything is drawn reads the same opacities.
        engine::Texture t("test", file, 7, 5);
        // Opacities are stored row by row, so (3, 2) is entry 17. This picture is a fresh one
        // because fullDecodeAlpha asked its own for pixels, and the check that follows needs one
        // that was never asked.
        EXPECT_EQ(t.alphaAt(3, 2), alone[2 * 7 + 3]) << k.name;
        EXPECT_FALSE(t.hasPixels()) << k.name << ": the pixels were decoded for a hit test";
    }
    fs::remove_all(dir);
}

TEST(PngAlpha, WhatItCannotReadAloneIsRefusedAndTheFullDecodeServes) {
    const fs::path dir = fs::temp_directory_path() / "tamsel_pngalpha_refused";
    fs::create_directories(dir);
    const fs::path interlaced = dir / "interlaced.png", truncated = dir / "truncated.png", notPng = dir / "text.png";
    // Apart from the interlacing this is the "rgba" kind accepted above, so the refusal can only
    // come from the interlacing.
    writePng(interlaced, {"interlaced", PNG_COLOR_TYPE_RGBA, 8, false, true});
    writePng(truncated, {"truncated", PNG_COLOR_TYPE_RGBA, 8, false, false});
    // Cutting the file in half removes at least its closing chunk. Only the refusal is checked,
    // not its wording.
    fs::resize_file(truncated, fs::file_size(truncated) / 2);
    { std::FILE* f = std::fopen(notPng.c_str(), "wb"); std::fputs("not a picture", f); std::fclose(f); }
    std::vector<uint8_t> alpha;
    std::string why;
    EXPECT_FALSE(engine::readPngAlpha(interlaced, 7, 5, alpha, why));
    EXPECT_EQ(why, "it is interlaced");
    EXPECT_FALSE(engine::readPngAlpha(truncated, 7, 5, alpha, why));
    EXPECT_FALSE(engine::readPngAlpha(notPng, 7, 5, alpha, why));
    EXPECT_EQ(why, "it is no PNG");
    EXPECT_FALSE(engine::readPngAlpha(interlaced, 8, 5, alpha, why)); // not the size its header gave
    // The interlaced picture's opacities still come, from the full decode.
    engine::Texture t("test", interlaced, 7, 5);
    EXPECT_EQ(t.alphaAt(3, 2), fullDecodeAlpha(interlaced)[2 * 7 + 3]);
    fs::remove_all(dir);
}

} // namespace
