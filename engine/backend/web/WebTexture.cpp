// The picture class of the browser build: the browser holds the decoded pixels (an ImageBitmap per serial),
// so here a picture is its size and its readiness; a hit test asks the browser for one pixel's opacity
// (read ahead by a worker once the picture is known to be touched by its pixels).
#include <algorithm>
#include <atomic>
#include <cctype>

#include "engine/backend/common/Texture.h"
#include "engine/backend/web/MediaIndex.h"
#include "engine/backend/web/WebBridge.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextSerial{1};

bool isJpeg(const std::filesystem::path& file) {
    auto ext = file.extension().string();
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".jpg" || ext == ".jpeg";
}
} // namespace

Texture::Texture(std::string path, std::filesystem::path file, int width, int height)
    : width_(width), height_(height), path_(std::move(path)), file_(std::move(file)), serial_(nextSerial++),
      opaque_(isJpeg(file_)) {}

// Pixels made in memory have no file the browser could fetch: such a picture stays empty.
Texture::Texture(SDL_Surface*, std::string path) : path_(std::move(path)), serial_(nextSerial++) {}

Texture::~Texture() { tw_image_release(static_cast<int>(serial_)); }

// The opacities are read from the browser one pixel at a time, when a hit test asks: copying a whole sheet's
// into the program would cost a frame or more on a phone.
void Texture::takeAlphaLocked() {}

void Texture::keepAlpha() {
    std::lock_guard guard(mutex_);
    if (keepAlpha_) return;
    keepAlpha_ = true;
    tw_image_keep_alpha(static_cast<int>(serial_), MediaIndex::url(path_).c_str());
}

int Texture::alphaAt(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return std::max(0, tw_image_alpha_at(static_cast<int>(serial_), x, y));
}

// The browser decodes on its own; "decoded" here means its pixels have come (see WebGraphics).
bool Texture::decode() { return tw_image_state(static_cast<int>(serial_)) > 0; }

SDL_Surface* Texture::pixels() { return nullptr; }

bool Texture::hasPixels() const { return tw_image_state(static_cast<int>(serial_)) > 0; }
bool Texture::failed() const { return tw_image_state(static_cast<int>(serial_)) < 0; }
std::string Texture::error() const { return failed() ? "the browser cannot decode it" : ""; }

// The browser keeps the bitmap for drawing; only the opacities taken for hit tests live here.
void Texture::dropPixels() {}

} // namespace engine
