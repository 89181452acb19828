#include "engine/backend/sdl/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {

namespace {

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A GPU shows up as a render node; without one every GL is drawn by the processor.
bool hasGraphicsDevice() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// What the current GL context says it is, when the renderer is a GL one.
std::string glRendererName() {
    if (!SDL_GL_GetCurrentContext()) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return "";
    const unsigned char* s = getString(0x1F01); // GL_RENDERER
    return s ? reinterpret_cast<const char*>(s) : "";
}

std::string nameOf(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return r && SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "";
}

int driverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) return i;
    }
    return -1;
}

RendererChoice software(SDL_Window* window, std::string why) {
    // Otherwise SDL shows a software-drawn window through a GL texture of its own: on a GL drawn by the
    // processor that costs a second copy of every frame, and loading that GL slows the start.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererChoice c;
    c.renderer = SDL_CreateRenderer(window, driverIndex("software"), SDL_RENDERER_SOFTWARE);
    c.name = nameOf(c.renderer);
    c.why = std::move(why);
    return c;
}

} // namespace

bool isSoftwareRasteriser(const std::string& glRenderer) {
    const std::string s = lower(glRenderer);
    for (const char* word : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader"})
        if (s.find(word) != std::string::npos) return true;
    return false;
}

RendererChoice chooseRenderer(SDL_Window*& window, const std::string& given, const std::function<SDL_Window*()>& remakeWindow) {
    const std::string choice = given.empty() ? "auto" : given;
    if (choice == "software") return software(window, "asked for");
    if (choice == "auto" && !hasGraphicsDevice()) return software(window, "no graphics device");
    RendererChoice c;
    const int index = (choice == "auto" || choice == "hardware") ? -1 : driverIndex(choice);
    if (index < 0 && choice != "auto" && choice != "hardware")
        return software(window, "there is no renderer \"" + choice + "\"");
    c.renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!c.renderer) return software(window, std::string("no accelerated renderer (") + SDL_GetError() + ")");
    c.name = nameOf(c.renderer);
    const std::string gl = glRendererName();
    if (choice == "auto" && isSoftwareRasteriser(gl)) {
        SDL_DestroyRenderer(c.renderer);
        if (remakeWindow) {
            SDL_DestroyWindow(window);
            window = remakeWindow();
        }
        return software(window, "the GL is " + gl + ", drawn by the processor");
    }
    c.why = gl.empty() ? "accelerated" : "accelerated, " + gl;
    return c;
}

} // namespace engine
