// The display-object factory over SDL_image and SDL_ttf. A picture's object is made at once with the size
// from the file's header; its pixels are decoded later: in the background by a few worker threads (window),
// or only when a screenshot needs them (headless). Each renderer turns the pixels into its own textures.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/common/TtfFonts.h"
#include "engine/backend/common/DisplayMaker.h"

namespace engine {

class Console;
class ResourceFolder;
class PictureLoader;

class SdlGraphics : public DisplayMaker {
public:
    enum class Pictures {
        OnDemand,   // decoded when a renderer asks for the pixels (headless: screenshots only)
        Background, // decoded by worker threads; the window uploads them and marks them ready
    };
    SdlGraphics(ResourceFolder& resources, Console& console, Pictures mode = Pictures::OnDemand);
    ~SdlGraphics() override;
    FontService& fonts() override { return fonts_; }
    TtfFonts& ttf() { return fonts_; }
    bool isReady(const Image& image) const override;
    void whenReady(const ImagePtr& image, std::function<void()> fn) override;

    TexturePtr loadTexture(const std::string& resourcePath) override;

    // Background mode, main thread. The pictures whose pixels have come since the last call, the ones
    // somebody waits for first; `settle` then says a picture is on the renderer (or will never be) and
    // calls whoever waited for it. `hurry` puts a picture before the others.
    std::vector<TexturePtr> takeDecoded();
    void settle(const TexturePtr& texture);
    void hurry(const TexturePtr& texture);
    bool isWaitedFor(const Texture& texture) const;
    size_t picturesInFlight() const;

private:
    void reportFailure(Texture& texture); // one console line, the first time it failed
    ResourceFolder& resources_;
    Pictures mode_;
    TtfFonts fonts_;
    std::map<std::string, std::weak_ptr<Texture>> cache_;
    std::unique_ptr<PictureLoader> loader_;
    std::vector<TexturePtr> decodedHere_; // decoded on the main thread (a file without a readable header)
    struct Waiter {
        std::weak_ptr<Texture> texture;
        std::vector<std::function<void()>> calls;
    };
    std::map<uint64_t, Waiter> waiters_; // by texture serial
};

} // namespace engine
