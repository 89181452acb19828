// Reads video files through FFmpeg (libavformat, libavcodec, libswscale, libswresample): the container's
// length, the pictures one by one scaled into the 1280 x 720 stage (letter-boxed on black), and the whole
// sound track as 16-bit samples. Not thread-safe: one decoder belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct VideoInfo {
    int64_t durationMs = 0; // the container's length (the longest stream when it states none)
    int width = 0, height = 0;
    bool hasAudio = false;
};

struct VideoFrame {
    std::shared_ptr<Texture> picture; // stage-sized, opaque
    int64_t ptsMs = 0;                // when it is due, from the start of the video
};

struct PcmTrack {
    std::vector<int16_t> samples; // interleaved
    int rate = 44100, channels = 2;
};

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file and its picture stream; the error text (empty on success) is the library's message.
    // `threads`: decoding threads; each holds pictures of its own, so a decoder that only serves the odd
    // screenshot takes one.
    std::string open(const std::filesystem::path& file, const std::string& name, int threads = 2);
    const VideoInfo& info() const { return info_; }
    // The next picture; nothing at the end of the stream or on an error (then `error` says which).
    std::optional<VideoFrame> next(std::string& error);
    // The picture showing at `ms` (the last one due at or before it); seeks back when `ms` lies behind.
    // Not to be mixed with next() on one decoder.
    std::optional<VideoFrame> frameAt(int64_t ms, std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    VideoInfo info_;
    std::optional<VideoFrame> shown_, lookahead_; // frameAt's picture on screen and the one read past it
};

// The whole sound track resampled to `rate` and `channels`; nothing when the file has none or it fails.
std::optional<PcmTrack> decodeSoundTrack(const std::filesystem::path& file, int rate, int channels,
                                         std::string& error);

} // namespace engine
