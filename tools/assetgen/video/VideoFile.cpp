/*
 * Encodes numbered pictures and an optional sound clip into one MP4. writeVideo opens the encoders
 * and a temporary file, writeFrames draws and converts the pictures, and both kinds of frame go
 * through encode, which hands finished packets to the muxer. The order is fixed: streams, header,
 * frames, flush, trailer, and the rename only once all of these have succeeded. A failure travels
 * back as false with its message in error.
 */
#include "tools/assetgen/video/VideoFile.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace assetgen {

namespace {

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// One encoder feeding one stream of the file.
struct Track {
    // Stays null for the sound track of a silent video; avcodec_free_context accepts that.
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    // The stream belongs to the format context, so only the codec is freed here.
    ~Track() { avcodec_free_context(&codec); }
};

// Sends a frame (null to flush) and writes every packet the encoder gives back.
bool encode(AVFormatContext* out, Track& t, AVFrame* frame, std::string& error) {
    // The encoder may hold frames back for B-frames, so one frame in can give no packet or
    // several.
    int rc = avcodec_send_frame(t.codec, frame);
    if (rc < 0) {
        error = "encoding: " + avError(rc);
        return false;
    }
    AVPacket* pkt = av_packet_alloc();
    while ((rc = avcodec_receive_packet(t.codec, pkt)) == 0) {
        // Every picture lasts one frame: without this the last one would not count in the file's length.
        if (pkt->duration == 0 && t.codec->codec_type == AVMEDIA_TYPE_VIDEO) pkt->duration = 1;
        // avformat_write_header may pick another time base for the stream than the encoder's. From
        // 1/15 to 1/15360, for example, pts 2 becomes 2048.
        av_packet_rescale_ts(pkt, t.codec->time_base, t.stream->time_base);
        pkt->stream_index = t.stream->index;
        // The muxer takes over the packet's data and leaves pkt blank, ready for the next turn.
        rc = av_interleaved_write_frame(out, pkt);
        if (rc < 0) break;
    }
    av_packet_free(&pkt);
    // EAGAIN means the encoder wants more input, EOF that a flush is complete: both end the loop
    // normally.
    if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
        error = "writing: " + avError(rc);
        return false;
    }
    return true;
}

bool openPictures(AVFormatContext* out, Track& t, const VideoDef& def, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4); // still plays everywhere, only larger
    if (!codec) {
        error = "no H.264 or MPEG-4 encoder in this libavcodec";
        return false;
    }
    t.codec = avcodec_alloc_context3(codec);
    t.codec->width = def.width;
    t.codec->height = def.height;
    // One tick per picture, so a picture's pts is simply its index.
    t.codec->time_base = AVRational{1, def.fps};
    t.codec->framerate = AVRational{def.fps, 1};
    t.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most two seconds between key frames: 30 pictures at 15 fps.
    t.codec->gop_size = def.fps * 2;
    t.codec->max_b_frames = 2;
    t.codec->thread_count = 1; // the generator already runs one task per core
    // MP4 keeps the codec's setup data in its header rather than in the packets, and the encoder
    // must know this before avcodec_open2.
    if (out->oformat->flags & AVFMT_GLOBALHEADER) t.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (codec->id == AV_CODEC_ID_H264) {
        av_opt_set(t.codec->priv_data, "preset", "veryfast", 0);
        av_opt_set(t.codec->priv_data, "tune", "animation", 0);
        av_opt_set_int(t.codec->priv_data, "crf", def.crf, 0);
    } else {
        t.codec->bit_rate = 1200000;
    }
    int rc = avcodec_open2(t.codec, codec, nullptr);
    if (rc < 0) {
        error = std::string(codec->name) + ": " + avError(rc);
        return false;
    }
    t.stream = avformat_new_stream(out, nullptr);
    t.stream->time_base = t.codec->time_base;
    // Copied only after opening, because avcodec_open2 fills in the setup data the file header
    // needs.
    avcodec_parameters_from_context(t.stream->codecpar, t.codec);
    return true;
}

bool openSound(AVFormatContext* out, Track& t, const PcmClip& sound, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) {
        error = "no AAC encoder in this libavcodec";
        return false;
    }
    t.codec = avcodec_alloc_context3(codec);
    t.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    t.codec->sample_rate = sound.rate;
    av_channel_layout_default(&t.codec->ch_layout, sound.channels);
    t.codec->bit_rate = 64000 * sound.channels;
    // One tick per sample, so a frame's pts is its sample position.
    t.codec->time_base = AVRational{1, sound.rate};
    if (out->oformat->flags & AVFMT_GLOBALHEADER) t.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int rc = avcodec_open2(t.codec, codec, nullptr);
    if (rc < 0) {
        error = "aac: " + avError(rc);
        return false;
    }
    t.stream = avformat_new_stream(out, nullptr);
    t.stream->time_base = t.codec->time_base;
    avcodec_parameters_from_context(t.stream->codecpar, t.codec);
    return true;
}

// Sound frames up to the given sample position (keeps the file's streams interleaved as it grows).
bool writeSoundUntil(AVFormatContext* out, Track& t, const PcmClip& sound, int64_t& at, int64_t until,
                     std::string& error) {
    // The position `at` lives on between calls and moves by whole encoder frames, so a call may
    // run past `until`. With 48000 Hz, 15 fps and frames of 1024, the first picture asks for 3200
    // samples and gets four frames (at = 4096); the second asks for 6400 and needs only three
    // more.
    const int channels = sound.channels;
    const int64_t total = int64_t(sound.samples.size()) / channels;
    const int size = t.codec->frame_size > 0 ? t.codec->frame_size : 1024;
    // This lets the caller pass INT64_MAX for "all that is left".
    until = std::min(until, total);
    AVFrame* f = av_frame_alloc();
    bool ok = true;
    while (ok && at < until) {
        // Real samples in this frame; silence fills the rest. With 5000 in total and at = 4096, n
        // is 904 and 120 zeros follow.
        const int n = int(std::min<int64_t>(size, total - at));
        f->nb_samples = size;
        f->format = t.codec->sample_fmt;
        f->sample_rate = t.codec->sample_rate;
        av_channel_layout_copy(&f->ch_layout, &t.codec->ch_layout);
        // A fresh buffer each turn, as the encoder may still hold a reference to the last one.
        av_frame_get_buffer(f, 0);
        for (int c = 0; c < channels; ++c) {
            // The clip interleaves its channels, while FLTP wants a separate plane for each.
            auto* dst = reinterpret_cast<float*>(f->data[c]);
            for (int i = 0; i < size; ++i)
                dst[i] = i < n ? std::clamp(sound.samples[size_t(at + i) * channels + c], -1.0f, 1.0f) : 0.0f;
        }
        f->pts = at;
        ok = encode(out, t, f, error);
        av_frame_unref(f);
        at += n;
    }
    av_frame_free(&f);
    return ok;
}

// Draws, converts and encodes every frame with the sound interleaved up to each frame's end, then the rest
// of the sound and the encoders' last packets.
bool writeFrames(AVFormatContext* out, Track& pictures, Track& audio, const VideoDef& def,
                 const std::function<void(int, Canvas&)>& draw, const PcmClip& sound, std::string& error) {
    const bool hasSound = !sound.samples.empty() && sound.channels > 0;
    SwsContext* sws = sws_getContext(def.width, def.height, AV_PIX_FMT_RGBA, def.width, def.height,
                                     AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    AVFrame* yuv = av_frame_alloc();
    yuv->format = AV_PIX_FMT_YUV420P;
    yuv->width = def.width;
    yuv->height = def.height;
    av_frame_get_buffer(yuv, 0);
    Canvas canvas(def.width, def.height, rgb(0x000000));
    int64_t soundAt = 0;
    bool ok = sws != nullptr;
    if (!ok) error = "cannot convert pictures to YUV";
    for (int n = 0; ok && n < def.frames; ++n) {
        draw(n, canvas);
        // If the encoder still refers to the last picture's buffer, yuv gets a new one here, so
        // sws_scale cannot overwrite a picture waiting to be encoded.
        av_frame_make_writable(yuv);
        const uint8_t* src[1] = {canvas.bytes().data()};
        const int stride[1] = {def.width * 4};
        sws_scale(sws, src, stride, 0, def.height, yuv->data, yuv->linesize);
        yuv->pts = n;
        ok = encode(out, pictures, yuv, error);
        // The target is worked out from n each time, not added up, so rounding does not build up
        // between sound and pictures.
        if (ok && hasSound)
            ok = writeSoundUntil(out, audio, sound, soundAt, int64_t(n + 1) * sound.rate / def.fps, error);
    }
    if (ok && hasSound) ok = writeSoundUntil(out, audio, sound, soundAt, INT64_MAX, error);
    // Flushing comes last for each encoder, since it accepts no more frames afterwards.
    if (ok) ok = encode(out, pictures, nullptr, error);
    if (ok && hasSound) ok = encode(out, audio, nullptr, error);
    sws_freeContext(sws);
    av_frame_free(&yuv);
    return ok;
}

} // namespace

bool writeVideo(const std::filesystem::path& path, const VideoDef& def,
                const std::function<void(int, Canvas&)>& draw, const PcmClip& sound, std::string& error) {
    av_log_set_level(AV_LOG_ERROR); // the encoders' statistics are not for the build log
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The ".part" ending says nothing about the format, which is why "mp4" is named explicitly
    // below.
    const std::filesystem::path temp = path.string() + ".part";
    AVFormatContext* out = nullptr;
    int rc = avformat_alloc_output_context2(&out, nullptr, "mp4", temp.c_str());
    if (rc < 0 || !out) {
        error = "mp4: " + avError(rc);
        return false;
    }
    // Covers the early returns: closes the file if it is open, then frees the context with its
    // streams.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> guard(out, [](AVFormatContext* f) {
        if (f->pb) avio_closep(&f->pb);
        avformat_free_context(f);
    });
    // Declared after guard, so the codecs are freed before the format context.
    Track pictures, audio;
    const bool hasSound = !sound.samples.empty() && sound.channels > 0;
    if (!openPictures(out, pictures, def, error)) return false;
    if (hasSound && !openSound(out, audio, sound, error)) return false;
    if ((rc = avio_open(&out->pb, temp.c_str(), AVIO_FLAG_WRITE)) < 0 ||
        (rc = avformat_write_header(out, nullptr)) < 0) {
        error = temp.string() + ": " + avError(rc);
        return false;
    }
    bool ok = writeFrames(out, pictures, audio, def, draw, sound, error);
    if (ok && (rc = av_write_trailer(out)) < 0) {
        error = "finishing: " + avError(rc);
        ok = false;
    }
    // Closed before the rename; avio_closep also nulls pb, so guard does not close it again.
    avio_closep(&out->pb);
    if (ok) std::filesystem::rename(temp, path, ec);
    if (ok && ec) {
        error = ec.message();
        ok = false;
    }
    // The message is already in error, so ec can be reused here.
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}

} // namespace assetgen
