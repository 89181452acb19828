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
    : resources_(resources), console_(console), mode_(mode), fonts_(console) {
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

bool SdlGraphics::isReady(const Image& image) const {
    const TexturePtr& t = image.sheet ? image.sheet->texture : image.texture;
    return image.missing || !t || t->ready();
}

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

void SdlGraphics::hurry(const TexturePtr& texture) {
    if (loader_ && texture && !texture->ready() && !texture->hasPixels()) loader_->request(texture, true);
}

std::vector<TexturePtr> SdlGraphics::takeDecoded() {
    std::vector<TexturePtr> out = std::move(decodedHere_);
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

ImagePtr SdlGraphics::newImage(const std::string& resourcePath, double x, double y) {
    auto img = std::make_shared<Image>();
    img->name = resourcePath;
    img->x = x;
    img->y = y;
    img->texture = loadTexture(resourcePath);
    if (!img->texture) {
        img->missing = true;
        return img;
    }
    img->source = FrameRect{0, 0, img->texture->width(), img->texture->height()};
    img->width = img->texture->width();
    img->height = img->texture->height();
    return img;
}

ImageSheetPtr SdlGraphics::newImageSheet(const std::string& resourcePath, const SheetRecord& sheet) {
    auto s = std::make_shared<ImageSheet>();
    s->file = resourcePath;
    s->sheet = sheet;
    s->texture = loadTexture(resourcePath);
    if (s->texture) {
        // A frame reaching past the picture would read outside it: such frames are cut to the picture.
        for (size_t i = 0; i < s->sheet.frames.size(); ++i) {
            FrameRect& f = s->sheet.frames[i];
            const int w = s->texture->width(), h = s->texture->height();
            if (f.x < 0 || f.y < 0 || f.width < 0 || f.height < 0 || f.x + f.width > w || f.y + f.height > h) {
                console_.print("sheet " + resourcePath + ": frame " + std::to_string(i + 1) +
                               " lies outside the picture; cut to fit");
                f.x = std::clamp(f.x, 0, w);
                f.y = std::clamp(f.y, 0, h);
                f.width = std::clamp(f.width, 0, w - f.x);
                f.height = std::clamp(f.height, 0, h - f.y);
            }
        }
    }
    return s;
}

ImagePtr SdlGraphics::newSheetImage(const ImageSheetPtr& sheet, int frame, double x, double y) {
    auto img = std::make_shared<Image>();
    img->x = x;
    img->y = y;
    img->anchorX = img->anchorY = 0.5;
    img->sheet = sheet;
    img->sheetFrame = frame;
    img->name = (sheet ? sheet->file : std::string("?")) + "#" + std::to_string(frame);
    if (sheet && frame >= 1 && frame <= sheet->frameCount() && !sheet->sheet.frames[frame - 1].name.empty())
        img->name = sheet->sheet.frames[frame - 1].name;
    if (!sheet || frame < 1 || frame > sheet->frameCount()) {
        console_.print("sheet frame not found: " + img->name);
        img->missing = true;
        return img;
    }
    img->source = sheet->sheet.frames[frame - 1];
    img->texture = sheet->texture;
    img->missing = !img->texture;
    img->width = img->source.logicalWidth();
    img->height = img->source.logicalHeight();
    return img;
}

SpritePtr SdlGraphics::newSprite(const ImageSheetPtr& sheet, std::vector<SpriteSequence> sequences, double x,
                                 double y) {
    auto sp = std::make_shared<Sprite>();
    sp->x = x;
    sp->y = y;
    sp->anchorX = sp->anchorY = 0.5;
    sp->sheet = sheet;
    sp->sequences = std::move(sequences);
    if (sheet) sp->name = sheet->file;
    if (!sp->sequences.empty()) sp->setSequence(sp->sequences.front().name);
    if (const FrameRect* r = sp->currentRect()) {
        sp->width = r->logicalWidth();
        sp->height = r->logicalHeight();
    } else {
        console_.print("sprite: no frame to show in " + (sheet ? sheet->file : std::string("(no sheet)")));
    }
    return sp;
}

TextPtr SdlGraphics::newText(const TextOptions& options) { return std::make_shared<Text>(&fonts_, options); }

RectPtr SdlGraphics::newRect(double x, double y, double width, double height) {
    auto r = std::make_shared<Rect>();
    r->x = x;
    r->y = y;
    r->width = width;
    r->height = height;
    return r;
}

RoundedRectPtr SdlGraphics::newRoundedRect(double x, double y, double width, double height, double radius) {
    auto r = std::make_shared<RoundedRect>();
    r->x = x;
    r->y = y;
    r->width = width;
    r->height = height;
    r->cornerRadius = radius;
    return r;
}

LinePtr SdlGraphics::newLine(double x1, double y1, double x2, double y2) {
    auto l = std::make_shared<Line>();
    l->x = x1;
    l->y = y1;
    l->dx = x2 - x1;
    l->dy = y2 - y1;
    return l;
}

} // namespace engine
