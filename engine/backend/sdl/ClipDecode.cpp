/*
 * Turns a sound file into raw sample bytes in the format the mixer asks for. decodeClipFile()
 * picks a decoder by the file's first four bytes, collects the sound in a Pcm with its own format,
 * then lets SDL convert it. ClipDecode runs that same function on a detached thread and publishes
 * the result through an atomic flag, which must be seen set before the samples or the error are
 * read.
 */
#include "engine/backend/sdl/ClipDecode.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>

namespace engine {

namespace {

// Samples as the file had them, with the layout the converter needs to read them.
struct Pcm {
    std::vector<uint8_t> bytes;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int rate = 0;
    int channels = 0;
};

std::string decodeOgg(const std::string& file, Pcm& pcm) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return "not OGG Vorbis";
    const vorbis_info* info = ov_info(&vf, -1);
    pcm.rate = info ? int(info->rate) : 0;
    pcm.channels = info ? info->channels : 0;
    pcm.format = AUDIO_S16SYS;
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    char buffer[16384];
    int section = 0;
    std::string error;
    for (;;) {
        // Asks for signed 16-bit samples in the machine's byte order, which is what AUDIO_S16SYS
        // promises to the converter. One call may return less than a full buffer, so the loop runs
        // until 0 marks the end.
        const long n = ov_read(&vf, buffer, sizeof buffer, bigEndian, 2, 1, &section);
        if (n == 0) break;
        if (n == OV_HOLE) continue; // a gap in the data: carry on with what follows
        if (n < 0) {
            error = "damaged OGG Vorbis data";
            break;
        }
        pcm.bytes.insert(pcm.bytes.end(), buffer, buffer + n);
    }
    ov_clear(&vf);
    if (error.empty() && (pcm.rate <= 0 || pcm.channels <= 0)) error = "OGG Vorbis without a sound stream";
    return error;
}

std::string decodeWav(const std::string& file, Pcm& pcm) {
    SDL_AudioSpec layout;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &layout, &buffer, &length)) return SDL_GetError();
    // Copied so that SDL's buffer can be freed here and both decoders hand over the same kind of
    // storage.
    pcm.bytes.assign(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    pcm.format = layout.format;
    pcm.rate = layout.freq;
    pcm.channels = layout.channels;
    return "";
}

} // namespace

// `out` is written only on success; a failure leaves it as it was.
std::string decodeClipFile(const std::string& file, const MixerFormat& format, std::vector<uint8_t>& out) {
    // Zeroed, so a missing or very short file matches neither signature and ends in the error
    // text.
    char magic[4] = {};
    std::ifstream(file, std::ios::binary).read(magic, 4);
    Pcm pcm;
    std::string error;
    if (std::memcmp(magic, "OggS", 4) == 0) error = decodeOgg(file, pcm);
    else if (std::memcmp(magic, "RIFF", 4) == 0) error = decodeWav(file, pcm);
    else error = "neither OGG Vorbis nor WAV";
    if (!error.empty()) return error;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, pcm.format, Uint8(pcm.channels), pcm.rate, format.format,
                                        Uint8(format.channels), format.rate);
    if (built < 0) return SDL_GetError();
    // 0 means the formats already agree and the bytes pass through unchanged.
    if (built > 0) {
        cvt.len = int(pcm.bytes.size());
        // SDL converts in place and may need len_mult times the input size while it works, so the
        // buffer grows first and is cut to the real result, len_cvt, afterwards.
        pcm.bytes.resize(size_t(cvt.len) * size_t(std::max(1, cvt.len_mult)));
        cvt.buf = pcm.bytes.data();
        if (SDL_ConvertAudio(&cvt) != 0) return SDL_GetError();
        pcm.bytes.resize(size_t(cvt.len_cvt));
    }
    if (pcm.bytes.empty()) return "no samples";
    out = std::move(pcm.bytes);
    return "";
}

ClipDecode::ClipDecode(std::string file, MixerFormat format) : state_(std::make_shared<State>()) {
    // The thread holds its own share of the state, so the ClipDecode may be destroyed while it
    // runs.
    std::thread([state = state_, file = std::move(file), format] {
        state->error = decodeClipFile(file, format, state->samples);
        // Set last, with release order: whoever reads true through done() also sees the finished
        // samples and error.
        state->done.store(true, std::memory_order_release);
    }).detach();
}

} // namespace engine
