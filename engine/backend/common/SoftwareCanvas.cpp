/*
 * Sets up a memory surface, a software renderer over it and a stage renderer, each only if the one
 * before was made, then draws a tree into the surface and saves it as PNG.
 */
#include "engine/backend/common/SoftwareCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/common/StageRenderer.h"
#include "engine/core/Engine.h"

namespace engine {

SoftwareCanvas::SoftwareCanvas(TtfFonts& fonts) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) stage_ = std::make_unique<StageRenderer>(renderer_, fonts);
    if (stage_) stage_->drawOnto(surface_);
}

SoftwareCanvas::~SoftwareCanvas() {
    stage_.reset(); // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::string SoftwareCanvas::screenshot(const Group& root, const std::string& pngPath) {
    if (!stage_) return std::string("no software renderer: ") + SDL_GetError();
    stage_->draw(root);
    // SDL may still hold queued drawing; presenting carries it out, so the surface is complete
    // before it is saved.
    SDL_RenderPresent(renderer_);
    if (IMG_SavePNG(surface_, pngPath.c_str()) != 0) return IMG_GetError();
    return "";
}

} // namespace engine
