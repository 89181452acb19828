// The display-object factory of the browser build. A picture's object is made at once with its size from
// the media index; the browser fetches and decodes its pixels (createImageBitmap, off the main thread) and
// the backend marks it ready at the start of a frame, as the window does with its decoded pictures.
// Texts measure in the packaged DejaVu faces through the page's canvas.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/common/DisplayMaker.h"

namespace engine {

class Console;
class MediaIndex;

class WebFonts : public FontService {
public:
    double textWidth(const std::string& utf8, int fontSize, bool bold) override;
    double lineHeight(int fontSize, bool bold) override;

private:
    std::map<std::pair<int, bool>, double> lineHeights_;
    // Laying out a wrapped text measures the same words and lines again and again; each measure is a trip
    // through the page's canvas. Forgotten wholesale when full.
    static constexpr size_t kKeptWidths = 4096;
    std::map<std::tuple<std::string, int, bool>, double> widths_;
};

class WebGraphics : public DisplayMaker {
public:
    WebGraphics(const MediaIndex& media, Console& console);
    FontService& fonts() override { return fonts_; }
    bool isReady(const Image& image) const override;
    void whenReady(const ImagePtr& image, std::function<void()> fn) override;

    // Start of a frame: pictures the browser finished are marked ready (those somebody waits for first,
    // the rest within `budgetMs`); true when any came.
    bool settleDecoded(double budgetMs);
    // A picture the last frame could not show yet goes before the others.
    void hurry(const TexturePtr& texture);
    size_t picturesInFlight() const { return inFlight_.size(); }

private:
    TexturePtr loadTexture(const std::string& resourcePath) override;
    void settle(const TexturePtr& texture, bool decoded);
    const MediaIndex& media_;
    WebFonts fonts_;
    std::map<std::string, std::weak_ptr<Texture>> cache_;
    std::map<uint64_t, std::weak_ptr<Texture>> inFlight_; // by serial
    std::vector<std::pair<int, int>> done_;                // (serial, decoded) not yet settled
    std::map<uint64_t, std::vector<std::function<void()>>> waiters_;
};

} // namespace engine
