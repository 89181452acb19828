// The credits: who made the game and the open-source software it stands on, rolling up over the city at
// night to a quiet theme, ending on a thank-you that holds before the fade.
#include <cmath>
#include <memory>

#include "tools/assetgen/canvas/Text.h"
#include "tools/assetgen/video/VideoScenes.h"
#include "tools/assetgen/video/Videos.h"

namespace assetgen {

using namespace film;

namespace {

enum class Kind { Title, Heading, Name, Note, Gap };
struct CreditLine {
    Kind kind;
    const char* text;
};

// What the game stands on, with each licence, as the packages that build it state them.
const std::vector<CreditLine>& creditLines() {
    static const std::vector<CreditLine> lines = {
        {Kind::Title, "AGENT TAMSEL"},
        {Kind::Note, "a game by"},
        {Kind::Name, "the Agent Tamsel team"},
        {Kind::Gap, ""},
        {Kind::Heading, "Story and chapters"},
        {Kind::Name, "the Agent Tamsel team"},
        {Kind::Heading, "Engine and game code"},
        {Kind::Name, "the Agent Tamsel team"},
        {Kind::Heading, "Pictures, sounds, music and films"},
        {Kind::Name, "drawn and composed by the team's own asset generator"},
        {Kind::Heading, "Voices"},
        {Kind::Name, "spoken by eSpeak NG (GPL-3.0-or-later)"},
        {Kind::Gap, ""},
        {Kind::Heading, "Built with open-source software"},
        {Kind::Name, "SDL 2, SDL_image, SDL_ttf, SDL_mixer: zlib licence"},
        {Kind::Name, "FreeType: FreeType licence"},
        {Kind::Name, "libpng, libjpeg-turbo, zlib: their own free licences"},
        {Kind::Name, "libogg and libvorbis: BSD licence"},
        {Kind::Name, "FFmpeg libavformat, libavcodec, libswscale, libswresample:"},
        {Kind::Note, "LGPL-2.1-or-later (GPL-2.0-or-later as Debian builds them)"},
        {Kind::Name, "x264, which encodes these films: GPL-2.0-or-later"},
        {Kind::Name, "nlohmann/json: MIT licence"},
        {Kind::Name, "DejaVu fonts: Bitstream Vera licence and public domain"},
        {Kind::Name, "GoogleTest: BSD licence; Google Benchmark: Apache-2.0"},
        {Kind::Note, "and Debian GNU/Linux, which brings them all together"},
        {Kind::Gap, ""},
        {Kind::Gap, ""},
        {Kind::Title, "Thank you for playing"},
    };
    return lines;
}

TextStyle styleOf(Kind k) {
    switch (k) {
    case Kind::Title: return {56, Face::SansBold, rgb(0xFFD080)};
    case Kind::Heading: return {30, Face::SansBold, rgb(0x8FC8FF)};
    case Kind::Note: return {22, Face::Sans, rgb(0xA8B0C0)};
    default: return {26, Face::Sans, rgb(0xFFFFFF)};
    }
}

struct CreditLayers {
    Canvas sky{kW, kH, rgb(0x000000)};
    Canvas skyline{kW * 2, 260};
    Canvas column;
    float lastLineY = 0; // where the thank-you sits in the column
    CreditLayers() {
        sky.verticalGradient(0, 0, kW, kH, rgb(0x050814), rgb(0x1A1E3A));
        for (int i = 0; i < 120; ++i)
            sky.fillCircle(hash01(i, 1) * kW, hash01(i, 2) * 420, 0.8f + 1.4f * hash01(i, 3), rgb(0xFFFFFF, 0.6f));
        // A long skyline that drifts by, with lit windows.
        for (int i = 0; i < 40; ++i) {
            const float w = 50 + 70 * hash01(i, 4), h = 60 + 180 * hash01(i, 5), x = i * 64.0f;
            skyline.fillRect(x, 260 - h, w, h, rgb(0x0A0C16));
            for (int k = 0; k < int(h / 24); ++k)
                if (hash01(i * 31 + k, 6) > 0.5f)
                    skyline.fillRect(x + 8 + 18 * float(k % 3), 260 - h + 10 + 22.0f * float(k / 3 * 1), 6, 8,
                                     rgb(0xFFD080, 0.45f)); // dim, so the names stay easy to read
        }
        int h = 0;
        std::vector<std::pair<float, const CreditLine*>> placed;
        Kind before = Kind::Gap;
        for (const auto& l : creditLines()) {
            int gap = l.kind == Kind::Gap ? 50 : l.kind == Kind::Heading ? 66 : l.kind == Kind::Title ? 100 : 44;
            if (before == Kind::Title) gap += 24; // room under the big type
            before = l.kind;
            h += gap;
            placed.push_back({float(h), &l});
        }
        column = Canvas(kW, h + 60);
        for (auto [y, l] : placed) {
            if (l->kind == Kind::Gap) continue;
            drawTextCentred(column, kW / 2.0f, y, l->text, styleOf(l->kind));
            lastLineY = y;
        }
    }
};

// A slow progression of soft chords under the roll.
PcmClip theme(float seconds) {
    PcmClip s = silence(seconds);
    const float chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    const float bar = 3.0f;
    for (int b = 0; b * bar < seconds; ++b) {
        const auto& ch = chords[b % 4];
        for (int k = 0; k < 3; ++k) tone(s, b * bar, bar + 0.6f, midiHz(ch[k]), 0.10f);
        tone(s, b * bar, bar, midiHz(ch[0] - 12), 0.12f);
    }
    return s;
}

} // namespace

Film creditsFilm() {
    auto L = std::make_shared<CreditLayers>();
    const float roll = 20.0f, end = 23.5f;
    Film f;
    f.frames = int(end * kFps);
    f.draw = [L, roll, end](int n, Canvas& c) {
        const float t = n / float(kFps);
        copyShifted(c, L->sky, 0, 0);
        blit(c, L->skyline, int(-t * 24), kH - 260);
        // The column rises until the thank-you stands in the middle of the screen, then holds.
        const float k = std::min(1.0f, t / roll);
        const float top = kH + (360 - L->lastLineY - kH) * k;
        blit(c, L->column, 0, int(top));
        wash(c, rgb(0x000000), 1 - ramp(t, 0, 0.8f));
        wash(c, rgb(0x000000), ramp(t, end - 1.2f, end));
    };
    f.sound = theme(end);
    finishSound(f.sound);
    return f;
}

} // namespace assetgen
