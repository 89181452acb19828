#include "engine/backend/common/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/backend/common/PictureHeader.h"
#include "engine/backend/common/PictureLoader.h"
#include "engine/backend/common/Texture.h"
#include "engine/console/Console.h"
#include "engine/io/Files.h"

namespace engine {

SdlGraphics::SdlGraphics(ResourceFolder& resources, Console& console, Pictures mode)
    : DisplayMaker(console), resources_(resources), mode_(mode), fonts_(console) {
    // The decoders are set up here, once, so that worker threads never race to do it.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    if (mode_ == Pictures::Background) loader_ = std::make_unique<PictureLoader>(PictureLoader::defaultWorkers());
}

SdlGraphics::~SdlGraphics() = default;

namespace {

// A decode holds the picture twice for a moment (as read, then as ARGB): a picture past this is refused
// before its decoder runs, which a size its header claims could otherwise crash or exhaust memory.
constexpr uint64_t kLargestPictureBytes = uint64_t(8192) * 8192 * 4;

bool tooLargeToDecode(const PictureSize& size) {
    return uint64_t(size.width) * uint64_t(size.height) * 4 > kLargestPictureBytes;
}

} // namespace

TexturePtr SdlGraphics::loadTexture(const std::string& resourcePath) {
    if (auto it = cache_.find(resourcePath); it != cache_.end())
        if (auto t = it->second.lock()) return t;
    auto path = resources_.resolve(resourcePath);
    if (!path) return nullptr; // resolve said why
    const auto size = pictureSize(*path);
    if (size && tooLargeToDecode(*size)) {
        console_.print("image refused: " + resourcePath + " (" + std::to_string(size->width) + "x" +
                       std::to_string(size->height) + " would take more than " +
                       std::to_string(kLargestPictureBytes >> 20) + " MB to decode)");
        return nullptr;
    }
    if (size) {
        auto t = std::make_shared<Texture>(resourcePath, *path, size->width, size->height);
        if (mode_ == Pictures::OnDemand) {
            t->setReady();
            // Decoded on the main thread, when a screenshot or a hit test needs the pixels.
            t->onFailure([this](Texture& failed) { reportFailure(failed); });
        } else {
            loader_->request(t);
        }
        cache_[resourcePath] = t;
        return t;
    }
    // A header we cannot read: decoded now, which also says whether it is a picture at all.
    SDL_Surface* raw = IMG_Load(path->c_str());
    if (!raw) {
        console_.print("image unreadable: " + resourcePath + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) {
        console_.print("image unreadable: " + resourcePath + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    auto t = std::make_shared<Texture>(argb, resourcePath);
    if (mode_ == Pictures::OnDemand) t->setReady();
    else decodedHere_.push_back(t);
    cache_[resourcePath] = t;
    return t;
}

// A missing picture, or an object without a texture, counts as ready; otherwise a caller would
// wait for something that cannot arrive.
bool SdlGraphics::isReady(const Image& image) const {
    const TexturePtr& t = image.sheet ? image.sheet->texture : image.texture;
    return image.missing || !t || t->ready();
}

// The callback runs before this returns when there is nothing to wait for, so callers must be
// prepared for both orders. Otherwise it is stored under the texture's serial, together with other
// callbacks for the same picture, and the picture is moved forward.
void SdlGraphics::whenReady(const ImagePtr& image, std::function<void()> fn) {
    if (!fn) return;
    if (!image || isReady(*image)) {
        fn();
        return;
    }
    const TexturePtr& t = image->sheet ? image->sheet->texture : image->texture;
    auto& waiter = waiters_[t->serial()];
    waiter.texture = t;
    waiter.calls.push_back(std::move(fn));
    hurry(t);
}

// This adds a second, urgent entry and leaves the normal one in its queue; a worker drops the
// leftover once the picture has pixels.
void SdlGraphics::hurry(const TexturePtr& texture) {
    if (loader_ && texture && !texture->ready() && !texture->hasPixels()) loader_->request(texture, true);
}

std::vector<TexturePtr> SdlGraphics::takeDecoded() {
    std::vector<TexturePtr> out = std::move(decodedHere_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before it is used
    // again.
    decodedHere_.clear();
    if (loader_)
        for (auto& t : loader_->takeFinished()) out.push_back(std::move(t));
    // Waits for pictures let go of meanwhile end with them.
    std::erase_if(waiters_, [](const auto& w) { return w.second.texture.expired(); });
    // Pictures somebody waits for go first.
    std::stable_partition(out.begin(), out.end(), [this](const TexturePtr& t) { return waiters_.count(t->serial()) > 0; });
    return out;
}

void SdlGraphics::settle(const TexturePtr& texture) {
    if (!texture || texture->ready()) return;
    reportFailure(*texture);
    texture->setReady();
    auto it = waiters_.find(texture->serial());
    if (it == waiters_.end()) return;
    auto calls = std::move(it->second.calls);
    waiters_.erase(it);
    for (auto& fn : calls) fn();
}

void SdlGraphics::reportFailure(Texture& texture) {
    if (texture.claimFailureReport())
        console_.print("image unreadable: " + texture.path() + " (" + texture.error() + ")");
}

bool SdlGraphics::isWaitedFor(const Texture& texture) const { return waiters_.count(texture.serial()) != 0; }

size_t SdlGraphics::picturesInFlight() const { return (loader_ ? loader_->waiting() : 0) + decodedHere_.size(); }

} // namespace engine
