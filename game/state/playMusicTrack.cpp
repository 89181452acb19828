#include "game/state/GameContext.h"

namespace tamsel {

void playMusicTrack(GameContext& context, const std::string& path) {
    auto& g = context.myGlobalVariables;
    auto& audio = context.engine.audio();
    // The same track is restarted from its beginning on the stream already open, not opened again.
    const bool same = g.musicStream && g.musicFileName == path;
    g.musicFileName = path;
    auto stream = same ? g.musicStream : audio.loadStream(path);
    if (g.musicHandle != 0) audio.stop(g.musicHandle); // channel 0 would stop every sound
    g.musicStream = stream;
    g.musicHandle = audio.play(stream, engine::PlayOptions{-1, nullptr, engine::AudioGroup::Music});
}

} // namespace tamsel
