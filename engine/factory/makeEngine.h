// The engine's factory: the one place that chooses a backend, so that the engine's core knows none of them.
#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

// Builds the engine over the SDL window backend or the headless backend.
std::unique_ptr<Engine> makeEngine(const EngineOptions& options);

} // namespace engine
