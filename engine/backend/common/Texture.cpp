/*
 * Holds a picture that is decoded on demand and can let its pixels go again. The state, guarded by
 * mutex_, passes through Decoding to Decoded or Failed; decode() reads the file with the mutex
 * released, while other threads wanting the picture wait for its result. dropPixels() sends a
 * picture with a file back to Waiting. The opacity table behind alphaAt() is separate and outlives
 * the pixels.
 */
#include "engine/backend/common/Texture.h"

#include "engine/backend/common/PngAlpha.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {
std::atomic<uint64_t> nextSerial{1};

// Decodes a picture file into ARGB pixels; null with the reason in `error`.
SDL_Surface* decodeFile(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    // takeAlphaLocked() reads whole 32-bit words and takes the opacity from the top byte, which
    // this format provides.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) error = SDL_GetError();
    return argb;
}

std::string lowerExtension(const std::filesystem::path& file) {
    auto ext = file.extension().string();
    // Through unsigned char, since tolower is undefined for the negative values a plain char can
    // hold.
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool isJpeg(const std::filesystem::path& file) {
    const auto ext = lowerExtension(file);
    return ext == ".jpg" || ext == ".jpeg";
}

bool isPng(const std::filesystem::path& file) { return lowerExtension(file) == ".png"; }
} // namespace

// The size is given ahead of decoding, and decode() holds the file to it. JPEG has no alpha
// channel, so the extension alone settles that the picture is opaque.
Texture::Texture(std::string path, std::filesystem::path file, int width, int height)
    : width_(width), height_(height), path_(std::move(path)), file_(std::move(file)), serial_(nextSerial++),
      opaque_(isJpeg(file_)) {}

// Takes ownership of the surface, which the destructor frees. With no file behind it, such a
// picture is neither dropped nor decoded again.
Texture::Texture(SDL_Surface* surface, std::string path)
    : state_(surface ? State::Decoded : State::Failed), surface_(surface), path_(std::move(path)),
      serial_(nextSerial++) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

// The caller holds mutex_. A table already taken is kept, so repeated calls cost nothing.
void Texture::takeAlphaLocked() {
    if (!surface_ || !alpha_.empty()) return;
    const bool lock = SDL_MUSTLOCK(surface_);
    if (lock && SDL_LockSurface(surface_) != 0) return;
    alpha_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                            static_cast<size_t>(y) * surface_->pitch);
        // One byte a pixel, row after row: in a picture 10 wide, x 3, y 2 is entry 23.
        for (int x = 0; x < width_; ++x) alpha_[static_cast<size_t>(y) * width_ + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    if (lock) SDL_UnlockSurface(surface_);
}

void Texture::keepAlpha() {
    std::lock_guard guard(mutex_);
    keepAlpha_ = true;
    if (state_ == State::Decoded) takeAlphaLocked();
}

int Texture::alphaAt(int x, int y) {
    // Points outside the picture count as fully transparent.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    bool readAlphaAlone = false;
    {
        std::lock_guard guard(mutex_);
        keepAlpha_ = true;
        if (alpha_.empty() && state_ == State::Decoded) takeAlphaLocked();
        if (!alpha_.empty()) return alpha_[static_cast<size_t>(y) * width_ + x];
        readAlphaAlone = state_ == State::Waiting && isPng(file_) && !alphaReadTried_;
        // Set before the attempt, so a file whose opacities could not be read alone is not tried
        // that way again.
        alphaReadTried_ = true;
    }
    // A picture nobody has drawn yet: its opacities alone, without holding its pixels.
    if (readAlphaAlone) {
        std::vector<uint8_t> alpha;
        std::string why;
        if (readPngAlpha(file_, width_, height_, alpha, why)) {
            std::lock_guard guard(mutex_);
            // Another thread may have filled the table while the file was being read; the first
            // one stays.
            if (alpha_.empty()) alpha_ = std::move(alpha);
            return alpha_[static_cast<size_t>(y) * width_ + x];
        }
    }
    // Other formats, and a PNG whose opacities could not be read alone, need the full decode.
    if (!decode()) return 0;
    std::lock_guard guard(mutex_);
    takeAlphaLocked();
    return alpha_.empty() ? 0 : alpha_[static_cast<size_t>(y) * width_ + x];
}

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
}

bool Texture::decode() {
    std::unique_lock lock(mutex_);
    // Only one thread decodes at a time; the others take over its outcome.
    decoded_.wait(lock, [this] { return state_ != State::Decoding; });
    if (state_ == State::Decoded) return true;
    if (state_ == State::Failed || file_.empty()) return false;
    state_ = State::Decoding;
    lock.unlock();
    std::string error;
    SDL_Surface* s = decodeFile(file_, error);
    // The opacity table and its bounds check rely on width_ and height_, so pixels of another size
    // are refused.
    if (s && (s->w != width_ || s->h != height_)) {
        error = "its pixels are " + std::to_string(s->w) + "x" + std::to_string(s->h) + ", its header said " +
                std::to_string(width_) + "x" + std::to_string(height_);
        SDL_FreeSurface(s);
        s = nullptr;
    }
    lock.lock();
    surface_ = s;
    error_ = error;
    state_ = s ? State::Decoded : State::Failed;
    if (keepAlpha_) takeAlphaLocked();
    lock.unlock();
    decoded_.notify_all();
    // Called with the mutex released, because failed() and error() lock it themselves and a
    // handler may want them.
    if (!s && onFailure_) onFailure_(*this);
    return s != nullptr;
}

// The exchange lets just one caller see true, however many threads ask.
bool Texture::claimFailureReport() { return failed() && !failureReported_.exchange(true); }

SDL_Surface* Texture::pixels() {
    if (!decode()) return nullptr;
    std::lock_guard lock(mutex_);
    // The surface still belongs to the texture, and dropPixels() frees it.
    return surface_;
}

bool Texture::hasPixels() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Decoded;
}

bool Texture::failed() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Failed;
}

std::string Texture::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void Texture::dropPixels() {
    std::unique_lock lock(mutex_);
    if (state_ != State::Decoded || file_.empty()) return; // pixels without a file cannot come back
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    state_ = State::Waiting;
}

} // namespace engine
