// Reads how long a sound file plays, without an audio device: WAV from its header, OGG Vorbis through
// libvorbisfile. Nothing for files it cannot read. Answers are kept by path while the file is unchanged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

std::optional<int64_t> clipLengthMs(const std::filesystem::path& file);

} // namespace engine
