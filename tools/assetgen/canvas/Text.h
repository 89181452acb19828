// Text on a canvas through SDL_ttf and the DejaVu fonts. One lock guards FreeType, which is not thread-safe.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {

enum class Face { Sans, SansBold, Condensed, CondensedBold, Mono, Serif };

struct TextStyle {
    int size = 20;
    Face face = Face::Sans;
    Rgba colour = rgb(0xFFFFFF);
};

struct TextSize {
    int w = 0, h = 0;
};

// False when the font files are missing; text then draws nothing (pictures stay usable).
bool textAvailable();
TextSize measureText(const std::string& text, const TextStyle& style);
// Top-left placement.
void drawText(Canvas& c, float x, float y, const std::string& text, const TextStyle& style);
// Centred on (cx, cy).
void drawTextCentred(Canvas& c, float cx, float cy, const std::string& text, const TextStyle& style);
// Largest size (at most style.size, at least 8) at which the text fits in w x h.
int fitTextSize(const std::string& text, TextStyle style, int w, int h);
// Centred and shrunk to fit the box; a black shadow when shadow > 0.
void drawLabel(Canvas& c, float x, float y, float w, float h, const std::string& text, TextStyle style,
               float shadow = 0);
// Word-wrapped lines within a width; returns the height used.
std::vector<std::string> wrapText(const std::string& text, const TextStyle& style, int width);
int drawWrapped(Canvas& c, float x, float y, int width, const std::string& text, const TextStyle& style,
                int maxLines = 99);

} // namespace assetgen
