// Text metrics and glyph drawing from the DejaVu faces through SDL_ttf, shared by both backends so that
// texts measure the same with and without a window.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/display/Text.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

class Console;

class TtfFonts : public FontService {
public:
    explicit TtfFonts(Console& console);
    ~TtfFonts() override;
    double textWidth(const std::string& utf8, int fontSize, bool bold) override;
    double lineHeight(int fontSize, bool bold) override;
    // A white line of text on a transparent surface (caller frees), or null for an empty line.
    SDL_Surface* renderLine(const std::string& utf8, int fontSize, bool bold);
    TTF_Font* font(int fontSize, bool bold); // null when the face cannot be opened

private:
    Console& console_;
    bool ready_ = false;
    bool reported_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

} // namespace engine
