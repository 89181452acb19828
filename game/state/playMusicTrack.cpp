#include "game/state/GameContext.h"

namespace tamsel {

void playMusicTrack(GameContext& context, const std::string& path) {
    auto& g = context.myGlobalVariables;
    auto& audio = context.engine.audio();
    g.musicFileName = path;
    auto stream = audio.loadStream(path);
    if (g.musicHandle != 0) audio.stop(g.musicHandle); // channel 0 would stop every sound
    g.musicStream = stream;
    g.musicHandle = audio.play(stream, engine::PlayOptions{-1, nullptr, engine::AudioGroup::Music});
}

} // namespace tamsel
