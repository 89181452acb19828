/*
 * Renders text with SDL_ttf and blends it into a canvas, with measuring, shrinking and wrapping
 * built on top. Fonts come from one shared cache, which is used only while the mutex is held. The
 * mutex is not recursive, so measureText and drawText take it themselves and the helpers above
 * them call them without it. When a font cannot be opened, measuring gives zero and drawing does
 * nothing.
 */
#include "tools/assetgen/canvas/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <sstream>

namespace assetgen {
namespace {

std::mutex& ttfMutex() {
    static std::mutex m;
    return m;
}

const char* faceFile(Face f) {
    switch (f) {
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::SansBold: return "DejaVuSans-Bold.ttf";
    case Face::Condensed: return "DejaVuSansCondensed.ttf";
    case Face::CondensedBold: return "DejaVuSansCondensed-Bold.ttf";
    case Face::Mono: return "DejaVuSansMono-Bold.ttf";
    case Face::Serif: return "DejaVuSerif-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

// Every face and size opened once and kept until the program ends, then closed with the library, so a
// leak checker finds nothing left open.
class FontCache {
public:
    FontCache() : ok_(TTF_Init() == 0) {}
    ~FontCache() {
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
        if (ok_) TTF_Quit();
    }
    // A copy would own the same font handles and close them a second time.
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* get(Face f, int size) {
        if (!ok_) return nullptr;
        auto key = std::make_pair(int(f), size);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + faceFile(f);
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        // A failed open is stored as null too, so a missing file is tried once per face and size.
        fonts_[key] = font;
        return font;
    }

private:
    bool ok_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

// Caller holds the lock.
TTF_Font* font(Face f, int size) {
    // Built on the first call, so SDL_ttf starts only when text is first needed.
    static FontCache cache;
    return cache.get(f, size);
}

} // namespace

bool textAvailable() {
    std::lock_guard<std::mutex> lock(ttfMutex());
    return font(Face::Sans, 12) != nullptr;
}

// Empty text or a missing font gives 0 by 0, which fitTextSize accepts as fitting.
TextSize measureText(const std::string& text, const TextStyle& style) {
    std::lock_guard<std::mutex> lock(ttfMutex());
    TTF_Font* f = font(style.face, style.size);
    TextSize s;
    if (!f || text.empty()) return s;
    TTF_SizeUTF8(f, text.c_str(), &s.w, &s.h);
    return s;
}

void drawText(Canvas& c, float x, float y, const std::string& text, const TextStyle& style) {
    if (text.empty()) return;
    SDL_Surface* rgba = nullptr;
    {
        // The lock covers only the font work; the finished surface belongs to this call, so
        // blending runs outside it.
        std::lock_guard<std::mutex> lock(ttfMutex());
        TTF_Font* f = font(style.face, style.size);
        if (!f) return;
        // Rendered in white because only the alpha is used, as coverage; the real colour, with its
        // own alpha, is applied by blend.
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
    }
    if (!rgba) return;
    int ix = int(std::lround(x)), iy = int(std::lround(y));
    for (int row = 0; row < rgba->h; ++row) {
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
        for (int col = 0; col < rgba->w; ++col) {
            uint8_t a = p[col * 4 + 3];
            if (a) c.blend(ix + col, iy + row, style.colour, a / 255.0f);
        }
    }
    SDL_FreeSurface(rgba);
}

void drawTextCentred(Canvas& c, float cx, float cy, const std::string& text, const TextStyle& style) {
    TextSize s = measureText(text, style);
    drawText(c, cx - s.w / 2.0f, cy - s.h / 2.0f, text, style);
}

// Steps down one size at a time and stops at the first fit. Size 8 is returned without being
// measured, so text may still overflow there, and a starting size of 8 or less comes back
// unchanged.
int fitTextSize(const std::string& text, TextStyle style, int w, int h) {
    for (; style.size > 8; --style.size) {
        TextSize s = measureText(text, style);
        if (s.w <= w && s.h <= h) break;
    }
    return style.size;
}

void drawLabel(Canvas& c, float x, float y, float w, float h, const std::string& text, TextStyle style,
               float shadow) {
    // The size is settled before the shadow is drawn, so shadow and text match in shape.
    style.size = fitTextSize(text, style, int(w), int(h));
    if (shadow > 0) {
        TextStyle s = style;
        // The shadow fades with the text: at text alpha 0.5 it is drawn at 0.4.
        s.colour = rgb(0x000000, 0.8f * style.colour.a);
        drawTextCentred(c, x + w / 2 + shadow, y + h / 2 + shadow, text, s);
    }
    drawTextCentred(c, x + w / 2, y + h / 2, text, style);
}

// Fills each line greedily. Any run of whitespace, line breaks included, counts as one space, and
// a word wider than the limit gets a line to itself instead of being split.
std::vector<std::string> wrapText(const std::string& text, const TextStyle& style, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string trial = line.empty() ? word : line + " " + word;
        if (!line.empty() && measureText(trial, style).w > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = trial;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int drawWrapped(Canvas& c, float x, float y, int width, const std::string& text, const TextStyle& style,
                int maxLines) {
    auto lines = wrapText(text, style, width);
    // Line spacing is 1.25 times the font size, cut to whole pixels: size 20 gives 25, so three
    // lines return 75. Lines past maxLines are neither drawn nor counted.
    int lineH = int(style.size * 1.25f);
    int n = 0;
    for (const auto& l : lines) {
        if (n == maxLines) break;
        drawText(c, x, y + n * lineH, l, style);
        ++n;
    }
    return n * lineH;
}

} // namespace assetgen
