// Which SDL renderer draws the window, chosen on purpose rather than left to SDL:
//   "auto" (or empty): an accelerated renderer when the machine has a graphics device and its GL is not a
//                      software rasteriser; otherwise SDL's own software renderer, which draws our
//                      stage of copies and fills faster than a GL emulated on the processor;
//   "software", "hardware" (the first accelerated driver), or an SDL driver name ("opengl", ...).
#pragma once

#include <functional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct RendererChoice {
    SDL_Renderer* renderer = nullptr;
    std::string name; // SDL's name of the driver ("software", "opengl", ...)
    std::string why;  // one line for the log
};

// `remakeWindow` gives a fresh window (a GL window given up on is not reused for software drawing).
RendererChoice chooseRenderer(SDL_Window*& window, const std::string& choice,
                              const std::function<SDL_Window*()>& remakeWindow);

// "llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"...: a GL drawn by the processor.
bool isSoftwareRasteriser(const std::string& glRenderer);

} // namespace engine
