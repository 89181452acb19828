/*
 * Moves clips between memory and WAV or Ogg Vorbis files, and measures and adjusts their loudness.
 * A clip holds interleaved float samples, nominally from -1 to 1, and both readers produce them
 * from 16-bit integers. writeSound picks the writer by file extension, and the Ogg writer passes
 * its packets through encodeSamples and writePages. The level functions change a clip in place,
 * with levelTo taking its gain from rmsDb, so they must run before the clip is written.
 */
#include "tools/assetgen/sound/Audio.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace assetgen {

namespace fs = std::filesystem;

namespace {
void put16(std::ofstream& o, uint16_t v) { o.put(char(v & 255)).put(char(v >> 8)); }
void put32(std::ofstream& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(char((v >> (8 * i)) & 255));
}
uint32_t get32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
} // namespace

bool writeWav(const fs::path& path, const PcmClip& clip) {
    fs::create_directories(path.parent_path());
    std::ofstream o(path, std::ios::binary);
    uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size counts what follows its own first 8 bytes: the remaining 36 of the 44-byte
    // header plus the data. A clip of 1000 samples has 2000 data bytes and stores 2036.
    put32(o, 36 + dataBytes);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);
    put16(o, uint16_t(clip.channels));
    put32(o, uint32_t(clip.rate));
    put32(o, uint32_t(clip.rate * clip.channels * 2));
    put16(o, uint16_t(clip.channels * 2));
    put16(o, 16);
    o.write("data", 4);
    put32(o, dataBytes);
    // Clamping comes first because a sample beyond full scale would not fit 16 bits and would wrap
    // to the opposite sign. 1.0 becomes 32767 and -1.0 becomes -32767.
    for (float s : clip.samples) put16(o, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return bool(o);
}

std::optional<PcmClip> readWav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    PcmClip clip;
    int bits = 0;
    bool haveFormat = false;
    // Walks the chunks and skips those it does not know. The format has to come before the data,
    // and data that is not 16-bit is passed over, so such a file ends with no clip.
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t len = get32(&b[pos + 4]);
        const uint8_t* body = &b[pos + 8];
        size_t avail = std::min<size_t>(len, b.size() - pos - 8);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && avail >= 16) {
            if (get16(body) != 1) return std::nullopt; // PCM only
            clip.channels = get16(body + 2);
            clip.rate = int(get32(body + 4));
            bits = get16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(&b[pos], "data", 4) == 0 && haveFormat && bits == 16) {
            // espeak writes a streaming header whose data length may be 0 or too large: take what is there.
            size_t bytes = (len == 0 || len > b.size() - pos - 8) ? b.size() - pos - 8 : len;
            // Stopping at i + 1 drops a lone byte at the end instead of reading past it.
            for (size_t i = 0; i + 1 < bytes; i += 2) clip.samples.push_back(int16_t(get16(body + i)) / 32768.0f);
            return clip;
        }
        // RIFF chunks are padded to an even length that the stored size leaves out: a chunk of 5
        // bytes takes 8 + 5 + 1 = 14.
        pos += 8 + len + (len & 1);
    }
    return std::nullopt;
}

namespace {

// Writes out the stream's pages: every page held when flushing, else only the full ones. Returns whether
// the last page of the stream has gone out (nothing is written after it).
bool writePages(ogg_stream_state& os, FILE* f, bool flush, bool eos) {
    ogg_page og;
    while (!eos && (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og))) {
        std::fwrite(og.header, 1, og.header_len, f);
        std::fwrite(og.body, 1, og.body_len, f);
        eos = ogg_page_eos(&og);
    }
    return eos;
}

// Hands the clip to the encoder in chunks, then the end of stream, writing pages as they fill.
bool encodeSamples(vorbis_dsp_state& vd, vorbis_block& vb, ogg_stream_state& os, FILE* f, const PcmClip& clip) {
    const long frames = long(clip.samples.size() / clip.channels);
    const long chunk = 4096;
    bool ended = false, eos = false;
    for (long start = 0; !ended;) {
        // Once the frames run out n is 0, which selects the end-of-stream branch. A clip of 10000
        // frames goes in as 4096, 4096 and 1808, then the end marker; an empty clip goes straight
        // to the marker.
        long n = std::min(chunk, frames - start);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (long i = 0; i < n; ++i)
                for (int ch = 0; ch < clip.channels; ++ch)
                    buf[ch][i] = clip.samples[size_t((start + i) * clip.channels + ch)];
            vorbis_analysis_wrote(&vd, int(n));
            start += n;
        } else {
            vorbis_analysis_wrote(&vd, 0); // end of stream
            ended = true;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                eos = writePages(os, f, false, eos);
            }
        }
    }
    return eos;
}

} // namespace

bool writeOgg(const fs::path& path, const PcmClip& clip, float quality) {
    fs::create_directories(path.parent_path());
    FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, clip.channels, clip.rate, quality) != 0) {
        std::fclose(f);
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    // A fixed serial number, so the same clip always makes the same file.
    ogg_stream_state os;
    ogg_stream_init(&os, 20240);
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    // Flushing here makes the audio begin on a fresh page after the three headers, as Ogg Vorbis
    // requires.
    writePages(os, f, true, false);
    // The argument is evaluated first, so the whole clip is encoded before this last flush. It
    // writes the leftover pages unless the final one has already gone out.
    writePages(os, f, true, encodeSamples(vd, vb, os, f, clip));
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0;
}

std::optional<PcmClip> readOgg(const fs::path& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.string().c_str(), &vf) != 0) return std::nullopt;
    PcmClip clip;
    const vorbis_info* info = ov_info(&vf, -1);
    clip.rate = info ? int(info->rate) : kRate;
    clip.channels = info ? info->channels : 1;
    char buffer[8192];
    int section = 0;
    // ov_read returns bytes, so n / 2 is the number of 16-bit samples across all channels. Zero
    // marks the end and a negative value an error; either stops the loop and keeps what was
    // decoded so far.
    for (long n; (n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
        const auto* s = reinterpret_cast<const int16_t*>(buffer);
        for (long i = 0; i < n / 2; ++i) clip.samples.push_back(s[i] / 32768.0f);
    }
    ov_clear(&vf);
    return clip;
}

PeakReport peaks(const PcmClip& clip) {
    PeakReport r;
    for (float s : clip.samples) {
        const float a = std::fabs(s);
        r.peak = std::max(r.peak, a);
        // The threshold is the largest value a 16-bit file can give back: a sample written at 1.0
        // is stored as 32767 and read as 32767 / 32768.
        if (a >= 32767.0f / 32768.0f) ++r.clipped;
    }
    return r;
}

bool writeSound(const fs::path& path, const PcmClip& clip) {
    return path.extension() == ".ogg" ? writeOgg(path, clip) : writeWav(path, clip);
}

void normalise(PcmClip& clip, float peak) {
    float m = 0;
    for (float s : clip.samples) m = std::max(m, std::fabs(s));
    // A silent clip has no peak to scale from, and dividing by it would fill the samples with
    // invalid values.
    if (m <= 0) return;
    for (float& s : clip.samples) s *= peak / m;
}

double rmsDb(const PcmClip& clip, float gateDb) {
    // The level is judged in windows of a fiftieth of a second, 441 frames at a rate of 22050.
    // Multiplying by the channels keeps whole frames together.
    const size_t frame = size_t(std::max(1, clip.rate / 50)) * size_t(std::max(1, clip.channels));
    double sum = 0;
    size_t count = 0;
    for (size_t at = 0; at < clip.samples.size(); at += frame) {
        size_t end = std::min(clip.samples.size(), at + frame);
        double e = 0;
        for (size_t i = at; i < end; ++i) e += double(clip.samples[i]) * clip.samples[i];
        double level = 10 * std::log10(e / double(end - at) + 1e-30);
        // Windows below the gate count towards neither the sum nor the length, so pauses do not
        // pull the result down.
        if (level < gateDb) continue;
        sum += e;
        count += end - at;
    }
    // -200 means no window passed the gate; levelTo tests for it and leaves such a clip alone.
    return count ? 10 * std::log10(sum / double(count) + 1e-30) : -200.0;
}

void levelTo(PcmClip& clip, float targetDb, float peakLimit, float gateDb) {
    double now = rmsDb(clip, gateDb);
    if (now <= -199) return;
    // Decibels of amplitude divide by 20: going from -26 to -20 multiplies the samples by about 2.
    float k = float(std::pow(10.0, (targetDb - now) / 20.0));
    // A soft knee rounds off the few peaks the gain pushes past the limit, rather than turning the whole
    // clip down for them.
    const float knee = 0.75f * peakLimit, room = peakLimit - knee;
    // Samples up to the knee just take the gain; above it tanh bends them towards the limit
    // without passing it. With a limit of 0.8 the knee is 0.6 and the room 0.2, so 0.8 becomes
    // about 0.75.
    for (float& s : clip.samples) {
        float v = s * k, a = std::fabs(v);
        if (a > knee) v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
        s = v;
    }
}

void edgeFades(PcmClip& clip, float seconds) {
    size_t n = size_t(seconds * clip.rate) * clip.channels;
    size_t total = clip.samples.size();
    for (size_t i = 0; i < std::min(n, total); ++i) {
        // Integer division gives the channels of one frame the same gain. In stereo with n = 440,
        // samples 220 and 221 are both frame 110 and get 0.5. The mirrored index fades the end in
        // the same pass, and in a short clip the two fades overlap and multiply.
        float k = float(i / clip.channels) / float(n / clip.channels);
        clip.samples[i] *= k;
        clip.samples[total - 1 - i] *= k;
    }
}

} // namespace assetgen
