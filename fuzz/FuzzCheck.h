// What every fuzz target shares: a console that keeps quiet, and a check that stops the run (libFuzzer keeps
// the input) when a reader breaks a promise it makes, not only when it crashes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/console/Console.h"

namespace tamsel::fuzz {

inline std::string textOf(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline engine::Console quietConsole() {
    engine::Console console;
    console.setEcho(false);
    return console;
}

inline void check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

} // namespace tamsel::fuzz
