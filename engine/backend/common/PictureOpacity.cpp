// The display's opacity calls, answered by the texture of whichever backend is built (window, headless or web).
#include "engine/display/PictureOpacity.h"

#include "engine/backend/common/Texture.h"

namespace engine {

int pictureOpacityAt(Texture& picture, int x, int y) { return picture.alphaAt(x, y); }
void keepPictureOpacities(Texture& picture) { picture.keepAlpha(); }

} // namespace engine
