// The player's settings, kept apart from the four save files in "settings.json" of the documents folder,
// so erasing or restarting a game never touches them. A missing file gives the defaults silently; a broken
// one gives the defaults with one console line (and is rewritten at the next change). Every comfort
// option is off by default, so the game plays exactly as designed until a player turns one on.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace engine {
class Console;
class DocumentsFolder;
}

namespace tamsel {

struct Settings {
    static constexpr const char* kFileName = "settings.json";

    // Volumes in per cent, 0..100.
    int musicVolume = 60;
    int voiceVolume = 100;
    int effectsVolume = 80;
    // The window: full screen, or a window of this size (remembered when the player resizes it).
    bool fullScreen = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    // Comfort options.
    bool tapToFinishLine = false;    // a tap finishes a line's reveal, a second tap goes on
    bool keepSamePicture = false;    // no fade through black when the next scene shows the same picture
    bool tapToChooseAnswer = false;  // choose an answer with a tap and a confirming tap instead of a hold
    bool showCaptions = false;       // the picture's description as a caption
    // Spoken words outside the conversations written as subtitles: on unless the player turns them off
    // (a file from before the option reads as on).
    bool showSubtitles = true;
    // Shown once per player: the "Hold to choose" hint.
    bool holdHintShown = false;

    nlohmann::json toJson() const;
    // Known members of the right type are taken (volumes clamped to 0..100, window sizes to 320..7680);
    // each wrong one keeps its default and is named in `problems`.
    static Settings fromJson(const nlohmann::json& object, std::string* problems = nullptr);

    static Settings load(const engine::DocumentsFolder& documents, engine::Console& console);
    // Queued for the documents' writer thread, so a change made on a slider never holds up a frame.
    bool save(engine::DocumentsFolder& documents) const;

    engine::WindowMode windowMode() const { return {fullScreen, windowWidth, windowHeight}; }
    void rememberWindow(const engine::WindowMode& mode);
    // The three volumes on their audio groups.
    void applyVolumes(engine::Audio& audio) const;
};

} // namespace tamsel
