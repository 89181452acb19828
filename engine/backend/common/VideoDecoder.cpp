/*
 * Turns a video file into stage-sized pictures with times in milliseconds, and a sound track into
 * 16-bit samples. After open() succeeds, next() pulls one frame through Impl::decodeOne, works out
 * its time and has Impl::convert scale it into a new Texture. frameAt() is built on next() and
 * keeps the picture shown and the one read past it, so both calls move the same read position.
 * decodeSoundTrack() opens the file for itself and shares no state with a decoder.
 */
#include "engine/backend/common/VideoDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/backend/common/Texture.h"

namespace engine {

namespace {

constexpr int kOutWidth = 1280;
constexpr int kOutHeight = 720;

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// These FFmpeg functions take the address of the pointer so they can null it; here that is only
// the deleter's own copy.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

// Opens the container and reads its stream table; the error names the file for the player's alert.
FormatPtr openFormat(const std::filesystem::path& file, const std::string& name, std::string& error) {
    // The log level belongs to the whole process, so it is set once however many files are opened
    // and from whichever thread.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); }); // errors reach the player as messages
    AVFormatContext* raw = nullptr;
    int rc = avformat_open_input(&raw, file.c_str(), nullptr, nullptr);
    // A failed avformat_open_input frees the context itself, so ownership passes to FormatPtr only
    // after this check.
    if (rc < 0) {
        error = name + ": " + avError(rc);
        return nullptr;
    }
    FormatPtr fmt(raw);
    rc = avformat_find_stream_info(fmt.get(), nullptr);
    if (rc < 0) {
        error = name + ": " + avError(rc);
        return nullptr;
    }
    return fmt;
}

CodecPtr openCodec(AVFormatContext* fmt, int stream, const std::string& name, std::string& error, int threads = 2) {
    const AVCodecParameters* par = fmt->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec) {
        error = name + ": no decoder for " + avcodec_get_name(par->codec_id);
        return nullptr;
    }
    CodecPtr ctx(avcodec_alloc_context3(codec));
    // A failed allocation becomes ENOMEM, so one error path serves all three steps. The parameters
    // and thread count must be in place before avcodec_open2 starts the decoder.
    int rc = ctx ? avcodec_parameters_to_context(ctx.get(), par) : AVERROR(ENOMEM);
    if (rc >= 0) {
        ctx->thread_count = threads; // a little help, still leaving cores for the game's own workers
        rc = avcodec_open2(ctx.get(), codec, nullptr);
    }
    if (rc < 0) {
        error = name + ": " + avError(rc);
        return nullptr;
    }
    return ctx;
}

// Converts a stream's ticks to milliseconds: 45000 ticks of 1/90000 s give 500. An unset timestamp
// counts as 0.
int64_t streamMs(int64_t ts, AVRational base) {
    if (ts == AV_NOPTS_VALUE) return 0;
    return av_rescale_q(ts, base, AVRational{1, 1000});
}

// The container's length; when it states none, the longest of its streams.
int64_t containerMs(const AVFormatContext* fmt) {
    // The container counts in microseconds (AV_TIME_BASE a second), so 2500000 / 1000 gives 2500
    // ms.
    if (fmt->duration != AV_NOPTS_VALUE && fmt->duration > 0) return fmt->duration / (AV_TIME_BASE / 1000);
    int64_t best = 0;
    for (unsigned i = 0; i < fmt->nb_streams; ++i) {
        const AVStream* s = fmt->streams[i];
        if (s->duration != AV_NOPTS_VALUE) best = std::max(best, streamMs(s->duration, s->time_base));
    }
    return best;
}

} // namespace

// The FFmpeg state of one opened file. `draining` means reading is over and the decoder is giving
// up the pictures it held back; `ended` means none are left, and next() then stops at once until
// frameAt seeks back.
struct VideoDecoder::Impl {
    FormatPtr fmt;
    CodecPtr codec;
    int stream = -1;
    PacketPtr packet{av_packet_alloc()};
    FramePtr frame{av_frame_alloc()};
    SwsContext* sws = nullptr;
    int swsW = 0, swsH = 0, swsFmt = -1;
    bool draining = false, ended = false;
    std::string name;

    ~Impl() { sws_freeContext(sws); }

    // Scales the decoded frame into a new stage-sized surface, fitted and centred on black.
    std::shared_ptr<Texture> convert(std::string& error) {
        const int w = frame->width, h = frame->height;
        if (w <= 0 || h <= 0) {
            error = name + ": a picture without size";
            return nullptr;
        }
        // The smaller ratio fits the whole picture: 640 x 480 gives k = min(2, 1.5) = 1.5, so 960
        // x 720 with ox = 160 and oy = 0. Clearing the lowest bit keeps both sides even, and
        // neither goes below 2.
        const double k = std::min(double(kOutWidth) / w, double(kOutHeight) / h);
        const int dw = std::max(2, int(w * k + 0.5) & ~1), dh = std::max(2, int(h * k + 0.5) & ~1);
        // The scaler is reused from picture to picture and rebuilt only when the frame's size or
        // pixel format changes, which can happen within a stream.
        if (!sws || swsW != w || swsH != h || swsFmt != frame->format) {
            sws_freeContext(sws);
            sws = sws_getContext(w, h, AVPixelFormat(frame->format), dw, dh, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr,
                                 nullptr, nullptr);
            swsW = w, swsH = h, swsFmt = frame->format;
        }
        if (!sws) {
            error = name + ": cannot convert its pictures";
            return nullptr;
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kOutWidth, kOutHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) {
            error = name + ": " + SDL_GetError();
            return nullptr;
        }
        // Bars are filled only when the picture leaves some. SDL_MapRGB gives full alpha, so they
        // are opaque black.
        if (dw != kOutWidth || dh != kOutHeight) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        const int ox = (kOutWidth - dw) / 2, oy = (kOutHeight - dh) / 2;
        // Scaling writes straight into the centred area: with ox = 160 each row starts 640 bytes
        // in, and the stride is the full surface's pitch so that the next row lines up.
        uint8_t* dst[4] = {static_cast<uint8_t*>(surface->pixels) + oy * surface->pitch + ox * 4, nullptr, nullptr,
                           nullptr};
        int dstStride[4] = {surface->pitch, 0, 0, 0};
        sws_scale(sws, frame->data, frame->linesize, 0, h, dst, dstStride);
        return std::make_shared<Texture>(surface, "video:" + name);
    }

    // Decodes until a picture comes out; false at the end or on an error.
    bool decodeOne(std::string& error) {
        for (;;) {
            // Output is asked for before more input is sent, because one packet may yield several
            // pictures or none. EAGAIN means the decoder needs another packet.
            int rc = avcodec_receive_frame(codec.get(), frame.get());
            if (rc == 0) return true;
            if (rc == AVERROR_EOF) {
                ended = true;
                return false;
            }
            if (rc != AVERROR(EAGAIN)) {
                error = name + ": " + avError(rc);
                return false;
            }
            if (draining) {
                ended = true;
                return false;
            }
            rc = av_read_frame(fmt.get(), packet.get());
            if (rc < 0) {
                draining = true; // end of file (or a read error): flush what the decoder holds
                // A null packet tells the decoder that no more input comes; the loop then collects
                // its delayed pictures until AVERROR_EOF.
                avcodec_send_packet(codec.get(), nullptr);
                continue;
            }
            if (packet->stream_index == stream) {
                rc = avcodec_send_packet(codec.get(), packet.get());
                // A damaged packet is skipped; the decoder resynchronises on the next key frame.
                (void)rc;
            }
            // Packets of other streams hold a reference too, so this runs for each packet read.
            av_packet_unref(packet.get());
        }
    }
};

// Both are defined here because unique_ptr needs the complete Impl to destroy it.
VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

std::string VideoDecoder::open(const std::filesystem::path& file, const std::string& name, int threads) {
    // Impl is made before anything can fail, so after a failed open it may exist without a codec;
    // next() and frameAt() test for both.
    impl_ = std::make_unique<Impl>();
    impl_->name = name;
    std::string error;
    impl_->fmt = openFormat(file, name, error);
    if (!impl_->fmt) return error;
    AVFormatContext* fmt = impl_->fmt.get();
    impl_->stream = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (impl_->stream < 0) return name + ": no picture stream";
    impl_->codec = openCodec(fmt, impl_->stream, name, error, threads);
    if (!impl_->codec) return error;
    // Discarded streams are dropped by the demuxer, but their parameters stay readable, so a sound
    // track is still noted.
    for (unsigned i = 0; i < fmt->nb_streams; ++i) {
        if (int(i) != impl_->stream) fmt->streams[i]->discard = AVDISCARD_ALL; // pictures only
        if (fmt->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) info_.hasAudio = true;
    }
    info_.durationMs = containerMs(fmt);
    info_.width = impl_->codec->width;
    info_.height = impl_->codec->height;
    // A guess of the demuxer over bytes that are no video (a raw stream found by the file's extension).
    if (info_.width <= 0 || info_.height <= 0) return name + ": no picture in the file";
    return "";
}

std::optional<VideoFrame> VideoDecoder::next(std::string& error) {
    if (!impl_ || !impl_->codec || impl_->ended) return std::nullopt;
    if (!impl_->decodeOne(error)) return std::nullopt;
    AVFrame* fr = impl_->frame.get();
    const AVStream* s = impl_->fmt->streams[impl_->stream];
    const int64_t ts = fr->best_effort_timestamp != AV_NOPTS_VALUE ? fr->best_effort_timestamp : fr->pts;
    const int64_t start = s->start_time != AV_NOPTS_VALUE ? s->start_time : 0;
    VideoFrame out;
    // Times count from the stream's own start: with start 9000 and ts 54000 in 1/90000 s, 45000
    // ticks remain, or 500 ms. Anything earlier than the start becomes 0.
    out.ptsMs = std::max<int64_t>(0, streamMs(ts == AV_NOPTS_VALUE ? start : ts - start, s->time_base));
    out.picture = impl_->convert(error);
    // The pixels have been copied into the texture by now, so the frame can be let go, also when
    // the conversion failed.
    av_frame_unref(fr);
    if (!out.picture) return std::nullopt;
    return out;
}

std::optional<VideoFrame> VideoDecoder::frameAt(int64_t ms, std::string& error) {
    if (!impl_ || !impl_->codec) return std::nullopt;
    if (shown_ && ms < shown_->ptsMs) {
        // Behind what was shown: start again from the beginning (our videos last a few seconds).
        shown_.reset();
        lookahead_.reset();
        av_seek_frame(impl_->fmt.get(), impl_->stream, 0, AVSEEK_FLAG_BACKWARD);
        // The flush must follow the seek: it discards pictures from the old position and brings a
        // drained decoder back to accepting packets. The two flags are cleared so that next()
        // reads again.
        avcodec_flush_buffers(impl_->codec.get());
        impl_->draining = impl_->ended = false;
    }
    for (;;) {
        // With pictures due at 0, 40 and 80, a call for 50 shows 0, then 40, and leaves 80 in
        // lookahead_. A later call for 85 begins with that 80. At the end of the stream the last
        // picture stays shown.
        if (!lookahead_) lookahead_ = next(error);
        if (!lookahead_) break;
        if (lookahead_->ptsMs > ms && shown_) break;
        shown_ = std::move(lookahead_);
        // A moved-from optional still counts as holding a value; without the reset the loop would
        // take the emptied frame for the next picture.
        lookahead_.reset();
        if (shown_->ptsMs > ms) break; // the first picture stands in for any earlier moment
    }
    return shown_;
}

std::optional<PcmTrack> decodeSoundTrack(const std::filesystem::path& file, int rate, int channels,
                                         std::string& error) {
    const std::string name = file.filename().string();
    FormatPtr fmt = openFormat(file, name, error);
    if (!fmt) return std::nullopt;
    const int stream = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // A file without sound returns nothing and leaves `error` untouched, which sets it apart from
    // a failure.
    if (stream < 0) return std::nullopt;
    for (unsigned i = 0; i < fmt->nb_streams; ++i)
        if (int(i) != stream) fmt->streams[i]->discard = AVDISCARD_ALL;
    CodecPtr codec = openCodec(fmt.get(), stream, name, error);
    if (!codec) return std::nullopt;

    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    SwrContext* swr = nullptr;
    // S16 is the interleaved format, so one output pointer is enough for all channels below.
    if (swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, rate, &codec->ch_layout, codec->sample_fmt,
                            codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
        swr_free(&swr);
        error = name + ": cannot convert its sound";
        return std::nullopt;
    }
    PcmTrack track;
    track.rate = rate;
    track.channels = channels;
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            // The buffer grows by the resampler's upper bound and is then cut to what came out:
            // room 1100 and got 1024 in stereo add 2048 values. A negative result adds none.
            const int room = swr_get_out_samples(swr, frame->nb_samples);
            const size_t at = track.samples.size();
            track.samples.resize(at + size_t(room) * channels);
            uint8_t* out = reinterpret_cast<uint8_t*>(track.samples.data() + at);
            const int got = swr_convert(swr, &out, room, const_cast<const uint8_t**>(frame->extended_data),
                                        frame->nb_samples);
            track.samples.resize(at + size_t(std::max(0, got)) * channels);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(fmt.get(), packet.get()) >= 0) {
        // Draining after each packet sent leaves the decoder ready to accept the next one.
        if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) >= 0) drain();
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    for (;;) { // what the resampler still holds
        const size_t at = track.samples.size();
        track.samples.resize(at + 4096 * size_t(channels));
        uint8_t* out = reinterpret_cast<uint8_t*>(track.samples.data() + at);
        // Null input makes the resampler give up its remainder in blocks: 5000 held back come as
        // 4096, then 904, then 0, which ends the loop.
        const int got = swr_convert(swr, &out, 4096, nullptr, 0);
        track.samples.resize(at + size_t(std::max(0, got)) * channels);
        if (got <= 0) break;
    }
    swr_free(&swr);
    av_channel_layout_uninit(&outLayout);
    return track;
}

} // namespace engine
