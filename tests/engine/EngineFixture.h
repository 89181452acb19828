// A fresh headless engine over temporary resource and documents folders, for one test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Engine.h"

namespace enginetest {

inline std::filesystem::path makeTempDir(const std::string& tag) {
    static std::mt19937_64 rng{std::random_device{}()};
    auto dir = std::filesystem::temp_directory_path() / ("tamsel-" + tag + "-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    return dir;
}

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = makeTempDir("engine");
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
    void TearDown() override {
        eng.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root, resources, documents;
    std::unique_ptr<engine::Engine> eng;
};

} // namespace enginetest
