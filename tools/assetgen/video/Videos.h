// The game's videos: short films drawn and scored by the generator, one recipe per file the game plays (the
// credits, the hotel's sprinklers and barrel, the warehouse standoff's shot, the goon's blast, and the traps
// the crime-scene files name). Each tells what happens without words; only the credits are text.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/sound/Audio.h"
#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {

struct Film {
    int frames = 0;                             // at 15 frames a second
    std::function<void(int, Canvas&)> draw;     // paints frame n on an opaque 1280 x 720 canvas
    PcmClip sound;                              // mono, as long as the pictures
};

struct VideoRecipe {
    std::string path;  // resource path, ".mp4"
    Film (*make)();    // builds its layers once, then draws frame by frame
};

const std::vector<VideoRecipe>& videoRecipes();

// The trap videos, for crime-scene files to name in `trapVideo`.
const std::vector<std::string>& trapVideoNames();

struct VideoJob {
    std::filesystem::path out;
    std::function<bool(std::string&)> make;
};
std::vector<VideoJob> videoJobs(const std::filesystem::path& outRoot);

// The recipes by story (one file each).
Film creditsFilm();
Film sprinklersFilm();
Film barrelFilm();
Film elevatorTrapFilm();
Film hollyShotFilm();
Film shotAtFilm();
Film beamTrapFilm();
Film tripwireTrapFilm();
Film showerTrapFilm();

} // namespace assetgen
