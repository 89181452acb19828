// A resource folder for the conversation tests: the fixture chapters and their image-set table, silent voice
// clips whose length is their name ("Voice/fx/1500.wav" lasts 1500 ms), 500 ms video clips for the fixture
// videos ("Video/fx<Name>.m4v"; "fxCorrupt" is garbage and "fxMissing" is left out), the generated films,
// and the UI sheet, sounds and pictures copied from the generated resources. Built once per test program in
// a temporary folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TestClips.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {

namespace fs = std::filesystem;

// A silent 16-bit mono PCM clip of the given length.
inline void writeSilentWav(const fs::path& path, int64_t ms) {
    const uint32_t rate = 8000, samples = static_cast<uint32_t>(rate * ms / 1000), bytes = samples * 2;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::string silence(bytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class ConversationResources {
public:
    static const fs::path& dir() {
        static ConversationResources instance;
        return instance.root_;
    }

private:
    ConversationResources() {
        const fs::path generated = TAMSEL_RESOURCE_DIR;
        for (const char* folder : {"UI", "SFX"})
            if (fs::exists(generated / folder))
                fs::copy(generated / folder, root_ / folder, fs::copy_options::recursive);
        copyFilms(generated);
        const fs::path fixtures = fs::path(TAMSEL_FIXTURE_DIR) / "conversation" / "fixtures";
        fs::create_directories(root_ / "ConversationData");
        for (const auto& entry : fs::directory_iterator(fixtures))
            if (entry.path().extension() == ".json")
                fs::copy(entry.path(), root_ / "ConversationData" / entry.path().filename());
        copyPictures(generated, fixtures / "imageSets.json");
        writeVoices(fixtures);
        writeVideos(fixtures);
    }
    void copyPictures(const fs::path& generated, const fs::path& table) {
        auto json = nlohmann::json::parse(std::ifstream(table));
        for (const auto& [id, entry] : json["pictures"].items()) {
            fs::path file = entry["file"].get<std::string>();
            if (!fs::exists(generated / file)) continue;
            fs::create_directories((root_ / file).parent_path());
            fs::copy_file(generated / file, root_ / file, fs::copy_options::overwrite_existing);
        }
    }

    // Every voice named "Voice/fx/<ms>.wav" in a fixture chapter gets its clip; other names stay missing.
    void writeVoices(const fs::path& fixtures) {
        const std::regex timed(R"(Voice/fx/(\d+)\.wav)");
        for (const auto& entry : fs::directory_iterator(fixtures)) {
            auto json = nlohmann::json::parse(std::ifstream(entry.path()), nullptr, false);
            if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) continue;
            for (const auto& scene : json["scenes"]) {
                if (!scene.is_object() || !scene.contains("voiceFile")) continue;
                std::string voice = scene["voiceFile"].get<std::string>();
                std::smatch m;
                if (std::regex_match(voice, m, timed) && !fs::exists(root_ / voice))
                    writeSilentWav(root_ / voice, std::stoll(m[1]));
            }
        }
    }

    void copyFilms(const fs::path& generated) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(generated, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->path().extension() != ".mp4") continue;
            const fs::path to = root_ / fs::relative(it->path(), generated);
            fs::create_directories(to.parent_path());
            fs::copy_file(it->path(), to, fs::copy_options::overwrite_existing);
        }
    }

    // Every fixture video "Video/fx<Name>.m4v" gets a 500 ms clip, but for the broken ones.
    void writeVideos(const fs::path& fixtures) {
        const std::regex named(R"(Video/fx(\w+)\.m4v)");
        for (const auto& entry : fs::directory_iterator(fixtures)) {
            auto json = nlohmann::json::parse(std::ifstream(entry.path()), nullptr, false);
            if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) continue;
            for (const auto& scene : json["scenes"]) {
                if (!scene.is_object() || !scene.contains("imageId") || !scene["imageId"].is_string()) continue;
                const std::string video = scene["imageId"].get<std::string>();
                std::smatch m;
                if (!std::regex_match(video, m, named) || m[1] == "Missing" || fs::exists(root_ / video)) continue;
                fs::create_directories((root_ / video).parent_path());
                if (m[1] == "Corrupt") std::ofstream(root_ / video, std::ios::binary) << std::string(3000, '\x42');
#ifdef TAMSEL_ASSETGEN_VIDEOS
                else writeTestClip(root_ / video, 500, true);
#endif
            }
        }
    }

    TempFolder folder_{"conversation"};
    fs::path root_ = folder_.path();
};

// The passed-data fields the router sets when it starts a chapter.
inline void setChapter(PassedData& data, const std::string& chapter, int step) {
    data.currentScene = chapter;
    data.ConversationJSON = "ConversationData/" + chapter + ".json";
    data.ConversationData = "ConversationData." + chapter;
    data.ConversationSceneId = step;
    data.nextSceneType = "Conversation";
}

inline TestGameOptions fixtureOptions(bool startUp) {
    TestGameOptions o;
    o.resourceDir = ConversationResources::dir().string();
    o.startUp = startUp;
    return o;
}

} // namespace tamsel::testing
