// What a platform must supply to the engine: the window backend over SDL and the headless backend both
// implement this list, each honest about what it does without a window.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class Engine;
class Graphics;
class Audio;
class Video;
class Alerts;
class GameService;
class Group;

class Backend {
public:
    virtual ~Backend() = default;
    // Called once by the engine, when its own services exist; the backend makes its services here.
    virtual void attach(Engine& engine) = 0;
    virtual bool isHeadless() const = 0;
    virtual Graphics& graphics() = 0;
    virtual Audio& audio() = 0;
    virtual Video& video() = 0;
    virtual Alerts& alerts() = 0;
    virtual GameService& gameService() = 0;
    // Window: delivers pending input and window events to the engine. Headless: nothing to do.
    virtual void pollInput() {}
    // At the start of every frame. Window: puts pictures decoded in the background on the renderer.
    virtual void beginFrame() {}
    // Window: draws the stage and presents it. Headless: nothing (screenshots render on request).
    virtual void present(Group& root) {}
    // Whether the last present() drew and showed the stage (false when nothing had changed), and whether
    // everything visible on it had its pixels.
    virtual bool drewLastFrame() const { return false; }
    virtual bool lastFrameComplete() const { return true; }
    // The window's mode. Headless keeps the mode asked for, so a game's settings read back what they set.
    virtual void setWindowMode(const WindowMode& mode) { mode_ = mode; }
    virtual WindowMode windowMode() const { return mode_; }
    // Renders the stage in software and writes a PNG.
    virtual bool screenshot(Group& root, const std::string& pngPath) = 0;
    // Window: runs the real-time loop until quit; headless backends never run one.
    virtual int run() { return 0; }

private:
    WindowMode mode_;
};

} // namespace engine
