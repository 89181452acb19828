// A fingerprint of what the stage would draw: every visible object's kind, place, look and pictures. Two
// equal fingerprints draw the same frame, so the window skips drawing and presenting when nothing moved.
// It reads the public fields directly, so it sees changes made by tweens, sprites and game code alike.
#pragma once

#include <cstdint>

namespace engine {

class Group;

uint64_t drawSignature(const Group& root);

} // namespace engine
