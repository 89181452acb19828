#include "engine/backend/common/Texture.h"

#include <SDL.h>

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextSerial{1};
}

Texture::Texture(SDL_Surface* surface, std::string path)
    : surface_(surface), path_(std::move(path)), serial_(nextSerial++) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
}

} // namespace engine
