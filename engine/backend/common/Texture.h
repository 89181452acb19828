// A picture: its size, and its pixels as an SDL surface in 32-bit ARGB once decoded. Shared by every display
// object that shows it. Decoding may run on any thread (the picture loader's workers); the pixels are
// dropped again once a renderer holds its own copy, and decoded anew if another renderer (a screenshot)
// needs them. Renderers make their own GPU or software textures from the pixels (see StageRenderer).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Texture {
public:
    // A picture known by its size; its pixels are decoded from `file` when asked for.
    Texture(std::string path, std::filesystem::path file, int width, int height);
    // A picture whose pixels are at hand (takes ownership of the surface).
    Texture(SDL_Surface* surface, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    // Opacity 0..255 of one pixel; 0 outside the picture. Read from the kept opacities (see keepAlpha); a
    // picture without them is decoded here first, once.
    int alphaAt(int x, int y);
    // Keeps the pixels' opacities (one byte a pixel) past dropPixels, for hit tests by drawn pixels; they are
    // taken now when the pixels are at hand, else by the next decode (the loader's workers in the window).
    void keepAlpha();
    uint64_t serial() const { return serial_; } // unique for the run, never reused

    // Decodes the file unless the pixels are there (or decoding failed); waits when another thread is at
    // it. Any thread. False when the file cannot be decoded.
    bool decode();
    // The pixels, decoded now on the calling thread when they are not at hand; null when they cannot be.
    SDL_Surface* pixels();
    bool hasPixels() const;
    bool failed() const;
    // True once, for the first caller after decoding failed: each failure is reported one time.
    bool claimFailureReport();
    // Called on the decoding thread when decoding fails (the headless backend, which decodes on the main
    // thread, reports there).
    void onFailure(std::function<void(Texture&)> fn) { onFailure_ = std::move(fn); }
    std::string error() const;
    // Frees the pixels (they can be decoded again from the file).
    void dropPixels();
    // True when the picture has no transparent pixels (JPEG), so renderers may copy it without blending.
    bool opaque() const { return opaque_; }

    // Window: the picture is on the renderer (or will never be): display objects showing it may appear.
    bool ready() const { return ready_.load(); }
    void setReady() { ready_ = true; }

private:
    enum class State { Waiting, Decoding, Decoded, Failed };
    mutable std::mutex mutex_;
    std::condition_variable decoded_;
    State state_ = State::Waiting;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
    int width_ = 0, height_ = 0;
    std::string path_;
    std::filesystem::path file_;
    uint64_t serial_;
    bool opaque_ = false;
    std::atomic<bool> ready_{false};
    std::atomic<bool> failureReported_{false};
    std::function<void(Texture&)> onFailure_;
    bool keepAlpha_ = false;
    std::vector<uint8_t> alpha_; // kept opacities, row by row; empty until taken
    bool alphaReadTried_ = false; // the opacities alone were read from the file once (PNG only)

    void takeAlphaLocked(); // mutex_ held, pixels at hand
};

} // namespace engine
