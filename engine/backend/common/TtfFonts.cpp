/*
 * Measures and draws single lines of text with SDL_ttf, keeping each opened face in a map by size
 * and weight until the destructor. Measuring and drawing both go through font(). Where it returns
 * null, widths and line heights fall back to estimates, so layout goes on without the face, while
 * renderLine returns null.
 */
#include "engine/backend/common/TtfFonts.h"

#include <SDL_ttf.h>

#include "engine/console/Console.h"

namespace engine {

namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "é" is the bytes C3 A9 and
// counts as 1.
size_t glyphCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

TtfFonts::TtfFonts(Console& console) : console_(console) {
    ready_ = TTF_Init() == 0;
    if (!ready_) console_.print(std::string("fonts: cannot start the font library: ") + TTF_GetError());
}

TtfFonts::~TtfFonts() {
    // Faces must be closed before TTF_Quit; null entries are faces that did not open.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

TTF_Font* TtfFonts::font(int fontSize, bool bold) {
    if (!ready_) return nullptr;
    // Sizes below 1 share the entry for size 1.
    auto key = std::make_pair(std::max(1, fontSize), bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, key.first);
    if (!f && !reported_) {
        reported_ = true; // once: the stand-in metrics are used from here on
        console_.print(std::string("fonts: cannot open ") + (bold ? kBold : kRegular) + ": " + TTF_GetError());
    }
    // A failed open is stored as null too, so the file is not tried again for this key.
    fonts_[key] = f;
    return f;
}

double TtfFonts::textWidth(const std::string& utf8, int fontSize, bool bold) {
    if (utf8.empty()) return 0;
    TTF_Font* f = font(fontSize, bold);
    int w = 0, h = 0;
    if (f && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) return w;
    // Ten glyphs at size 20 are taken as 10 * 20 * 0.55 = 110 wide.
    return static_cast<double>(glyphCount(utf8)) * fontSize * 0.55;
}

double TtfFonts::lineHeight(int fontSize, bool bold) {
    TTF_Font* f = font(fontSize, bold);
    return f ? TTF_FontLineSkip(f) : fontSize * 1.2;
}

SDL_Surface* TtfFonts::renderLine(const std::string& utf8, int fontSize, bool bold) {
    if (utf8.empty()) return nullptr;
    TTF_Font* f = font(fontSize, bold);
    if (!f) return nullptr;
    return TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

} // namespace engine
