// What the pixel hit test asks of a picture: its opacities. The picture belongs to the graphics backend, so
// the display objects reach it only through these two calls, defined beside the backend's texture.
#pragma once

namespace engine {

class Texture;

// Opacity 0..255 of one pixel of the picture; 0 outside it.
int pictureOpacityAt(Texture& picture, int x, int y);
// Keeps the picture's opacities for later hit tests once its pixels are dropped.
void keepPictureOpacities(Texture& picture);

} // namespace engine
