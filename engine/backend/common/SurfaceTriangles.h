// Textured triangles drawn straight into a software renderer's surface, pixel for pixel as the renderer's
// own triangles come out (the same rounding of corners, the same pixel centres and edge rule, the same
// sampling, tint and blending), but without its per-pixel divisions: a turned picture costs a fraction.
#pragma once

#include <cstdint>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

// 32-bit ARGB pixels of a picture, row by row.
struct PixelsView {
    const uint32_t* pixels = nullptr;
    int pitch = 0; // bytes a row
    int width = 0, height = 0;
};

// Draws the triangles `indices` (three a triangle) of `vertices`, the picture blended over `target` (32-bit
// ARGB or XRGB), clipped to `clip` when given. The vertices are in the target's pixels, their texture
// coordinates 0..1 of `picture`, one colour for all. False, with nothing drawn, when the renderer would
// draw them some other way (a format it converts, two triangles it copies as a box): then ask the renderer.
bool drawTrianglesInto(SDL_Surface& target, const SDL_Rect* clip, const PixelsView& picture,
                       const SDL_Vertex* vertices, const int* indices, int count);

} // namespace engine
