// The interface look shared by every sheet: dark navy panels with cyan and amber accents.
#pragma once

#include <string>

#include "tools/assetgen/canvas/Canvas.h"
#include "tools/assetgen/canvas/Text.h"

namespace assetgen::palette {
inline const Rgba navy = rgb(0x0B1A2E);
inline const Rgba navyLight = rgb(0x17345C);
inline const Rgba navyDeep = rgb(0x050B16);
inline const Rgba cyan = rgb(0x2FD6F5);
inline const Rgba amber = rgb(0xFFB547);
inline const Rgba red = rgb(0xE5484D);
inline const Rgba green = rgb(0x46D37A);
inline const Rgba white = rgb(0xF2F6FA);
inline const Rgba grey = rgb(0x8A97A8);
} // namespace assetgen::palette

namespace assetgen {

// A labelled button filling x, y, w, h: gradient panel, accent border and a glow line along the top.
void drawButton(Canvas& c, float x, float y, float w, float h, const std::string& label, Rgba accent,
                Face face = Face::SansBold, int maxText = 64);
// A flat labelled tag (map labels, captions).
void drawTag(Canvas& c, float x, float y, float w, float h, const std::string& label, Rgba accent, Rgba text);
// Silhouette of a person from the chest up: head centred at (cx, headY), `scale` 1 = head radius 40.
// The body reaches down to bottomY when that is given (0: a bust of fixed height).
void drawPerson(Canvas& c, float cx, float headY, float scale, Rgba body, Rgba rim, float bottomY = 0);
// Magnifying glass icon centred at (cx, cy).
void drawMagnifier(Canvas& c, float cx, float cy, float size, Rgba colour, float width);
// Five-pointed star.
void drawStar(Canvas& c, float cx, float cy, float outer, float inner, Rgba colour, float rotationDeg = -90);
// Filled arrow pointing left (dir = -1) or right (dir = 1) inside the box.
void drawArrow(Canvas& c, float x, float y, float w, float h, int dir, Rgba colour);
// Padlock centred at (cx, cy); open shackle when `open`.
void drawLock(Canvas& c, float cx, float cy, float size, Rgba colour, bool open);
// Numbered frames such as "A1ButtonOn_00007": the number after the last '_', or -1.
int frameNumberSuffix(const std::string& name);

} // namespace assetgen
