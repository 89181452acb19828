// A 1280 x 720 memory surface with SDL's software renderer over it: renders the stage without any display
// and writes it as PNG.
#pragma once

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Group;
class TtfFonts;
class StageRenderer;

class SoftwareCanvas {
public:
    explicit SoftwareCanvas(TtfFonts& fonts);
    ~SoftwareCanvas();
    bool ok() const { return renderer_ != nullptr; }
    // Renders the tree and saves a PNG; the error text is empty on success.
    std::string screenshot(const Group& root, const std::string& pngPath);
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> stage_;
};

} // namespace engine
