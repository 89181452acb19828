/*
 * Makes pictures whose pixels come later, and measures text through the browser. loadTexture
 * returns a texture at once and files it in inFlight_ by serial; settleDecoded collects the
 * serials the browser has finished, and settle marks each texture ready and runs the callbacks
 * whenReady stored for it. The maps hold textures weakly, so they never keep a picture alive.
 */
#include "engine/backend/web/WebGraphics.h"

#include <algorithm>
#include <chrono>

#include "engine/backend/common/Texture.h"
#include "engine/backend/web/MediaIndex.h"
#include "engine/backend/web/WebBridge.h"
#include "engine/console/Console.h"

namespace engine {

double WebFonts::textWidth(const std::string& utf8, int fontSize, bool bold) {
    if (utf8.empty()) return 0;
    // Sizes below 1 are raised to 1, so 0 and -3 share one entry.
    auto key = std::make_tuple(utf8, std::max(1, fontSize), bold);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    if (widths_.size() >= kKeptWidths) widths_.clear();
    const double w = tw_text_width(utf8.c_str(), std::get<1>(key), bold ? 1 : 0);
    widths_.emplace(std::move(key), w);
    return w;
}

double WebFonts::lineHeight(int fontSize, bool bold) {
    const auto key = std::make_pair(std::max(1, fontSize), bold);
    auto it = lineHeights_.find(key);
    if (it == lineHeights_.end()) it = lineHeights_.emplace(key, tw_line_height(key.first, bold ? 1 : 0)).first;
    return it->second;
}

WebGraphics::WebGraphics(const MediaIndex& media, Console& console) : DisplayMaker(console), media_(media) {}

// An expired cache entry counts as a miss: the path then gets a new texture with a new serial and
// is requested again.
TexturePtr WebGraphics::loadTexture(const std::string& resourcePath) {
    if (auto it = cache_.find(resourcePath); it != cache_.end())
        if (auto t = it->second.lock()) return t;
    auto size = media_.pictureSize(resourcePath);
    if (!size) {
        console_.print("resource not found: " + resourcePath);
        return nullptr;
    }
    auto t = std::make_shared<Texture>(resourcePath, resourcePath, size->width, size->height);
    tw_image_request(static_cast<int>(t->serial()), MediaIndex::url(resourcePath).c_str(), 0);
    inFlight_[t->serial()] = t;
    cache_[resourcePath] = t;
    return t;
}

bool WebGraphics::isReady(const Image& image) const {
    const TexturePtr& t = image.sheet ? image.sheet->texture : image.texture;
    return image.missing || !t || t->ready();
}

void WebGraphics::whenReady(const ImagePtr& image, std::function<void()> fn) {
    if (!fn) return;
    if (!image || isReady(*image)) {
        fn();
        return;
    }
    const TexturePtr& t = image->sheet ? image->sheet->texture : image->texture;
    waiters_[t->serial()].push_back(std::move(fn));
    hurry(t);
}

// Repeats the request under the same serial, with 1 as the last argument where loadTexture passes
// 0.
void WebGraphics::hurry(const TexturePtr& texture) {
    if (texture && !texture->ready())
        tw_image_request(static_cast<int>(texture->serial()), MediaIndex::url(texture->path()).c_str(), 1);
}

void WebGraphics::settle(const TexturePtr& texture, bool decoded) {
    if (!decoded) console_.print("image unreadable: " + texture->path() + " (the browser cannot decode it)");
    // Set for a failed decode too, so callbacks waiting for the picture still run.
    texture->setReady();
    auto it = waiters_.find(texture->serial());
    if (it == waiters_.end()) return;
    // Taken out of the map before the calls, so a callback may register new waiters without
    // disturbing this loop.
    auto calls = std::move(it->second);
    waiters_.erase(it);
    for (auto& fn : calls) fn();
}

bool WebGraphics::settleDecoded(double budgetMs) {
    int pairs[64];
    // The buffer holds 32 pairs, so the loop asks again until the page has none left.
    for (int n; (n = tw_image_take_done(pairs, 32)) > 0;)
        for (int i = 0; i < n; ++i) done_.emplace_back(pairs[2 * i], pairs[2 * i + 1]);
    if (done_.empty()) return false;
    // Pictures somebody waits for go first and always go; the rest as the frame's budget allows.
    std::stable_partition(done_.begin(), done_.end(), [this](const auto& d) { return waiters_.count(d.first) > 0; });
    const auto start = std::chrono::steady_clock::now();
    size_t taken = 0;
    for (; taken < done_.size(); ++taken) {
        const auto [serial, decoded] = done_[taken];
        const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // With a budget of 4 ms and 5 ms spent after the first picture, a second one nobody waits
        // for ends the loop and stays in done_ for the next call.
        if (taken > 0 && spent > budgetMs && !waiters_.count(serial)) break;
        auto it = inFlight_.find(serial);
        if (it == inFlight_.end()) continue;
        auto texture = it->second.lock();
        inFlight_.erase(it);
        if (texture) settle(texture, decoded != 0);
        else waiters_.erase(serial);
    }
    done_.erase(done_.begin(), done_.begin() + static_cast<std::ptrdiff_t>(taken));
    return taken > 0;
}

} // namespace engine
