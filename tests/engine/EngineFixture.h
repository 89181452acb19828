// A fresh headless engine over temporary resource and documents folders, for one test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/factory/makeEngine.h"
#include "tests/support/TempFolder.h"

namespace enginetest {

using tamsel::testing::TempFolder;

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A silent 16-bit mono PCM WAV of the given length, with an extra chunk before "data".
inline std::string wav(int ms, int rate = 8000) {
    const uint32_t bytes = static_cast<uint32_t>(rate) * 2 * ms / 1000;
    std::string s;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { s.push_back(char(v & 0xFF)), s.push_back(char(v >> 8)); };
    s += "RIFF";
    u32(4 + 8 + 16 + 8 + 3 + 1 + 8 + bytes);
    s += "WAVEfmt ";
    u32(16);
    u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    s += "LIST";
    u32(3);
    s += "abc";
    s.push_back('\0'); // odd chunks are padded
    s += "data";
    u32(bytes);
    s += std::string(bytes, '\0');
    return s;
}

// An engine with the window backend on SDL's dummy drivers, over `root`/res and `root`/doc.
inline std::unique_ptr<engine::Engine> makeWindowEngine(const std::filesystem::path& root) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::EngineOptions o;
    o.headless = false;
    o.resourceDir = (root / "res").string();
    o.documentsDir = (root / "doc").string();
    o.seed = 1;
    auto eng = engine::makeEngine(o);
    eng->console().setEcho(false);
    return eng;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.path();
        resources = root / "resources";
        documents = root / "documents";
        std::filesystem::create_directories(resources);
        engine::EngineOptions o;
        o.headless = true;
        o.resourceDir = resources.string();
        o.documentsDir = documents.string();
        o.seed = 7;
        eng = engine::makeEngine(o);
        eng->console().setEcho(false);
    }
    void TearDown() override { eng.reset(); }
    TempFolder temp{"engine"};
    std::filesystem::path root, resources, documents;
    std::unique_ptr<engine::Engine> eng;
};

} // namespace enginetest
