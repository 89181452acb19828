/*
 * Plays one video at a time by matching picture times with the engine clock. play puts a black
 * cover and a hidden picture on the overlay, then starts a worker thread or opens a decoder
 * directly. update begins a worker's playback once a picture is queued, shows the one that is due
 * and detects the end. What the worker produces is guarded by its mutex; Playback belongs to the
 * main loop. Stops, failures and natural ends all pass through finish, and listeners are called
 * only from update.
 */
#include "engine/backend/common/FfmpegVideo.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/backend/common/Texture.h"
#include "engine/backend/common/VideoDecoder.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr size_t kFramesAhead = 4; // about 15 MB of decoded pictures at most
constexpr int kSoundRate = 44100;
constexpr int kSoundChannels = 2;
} // namespace

// The decoding thread of one playback and what it hands to the main loop.
struct FfmpegVideo::Worker {
    std::mutex m;
    // Wakes the worker when pictures have been taken from the queue or a stop is wanted.
    std::condition_variable room;
    bool stop = false, opened = false, eof = false;
    std::string error, soundError;
    VideoInfo info;
    std::optional<PcmTrack> sound;
    std::deque<VideoFrame> frames;
    bool done = false; // the thread has returned (guarded by m)
    std::thread thread;

    // Runs on the worker thread. The whole sound track is decoded before opened is set, so start
    // finds info and sound complete.
    void run(std::filesystem::path file, std::string name) {
        VideoDecoder decoder;
        std::string err = decoder.open(file, name);
        std::optional<PcmTrack> track;
        std::string soundErr;
        if (err.empty() && decoder.info().hasAudio) track = decodeSoundTrack(file, kSoundRate, kSoundChannels, soundErr);
        {
            std::lock_guard lock(m);
            if (!err.empty()) {
                error = err;
                done = true;
                return;
            }
            info = decoder.info();
            sound = std::move(track);
            soundError = soundErr;
            opened = true;
        }
        int made = 0;
        for (;;) {
            {
                std::unique_lock lock(m);
                // Sleeps while four pictures wait. The stop test is needed here, or a worker with
                // a full queue could not be ended.
                room.wait(lock, [this] { return stop || frames.size() < kFramesAhead; });
                if (stop) break;
            }
            auto frame = decoder.next(err); // decoding happens outside the lock
            std::lock_guard lock(m);
            if (!frame) {
                eof = true;
                // Only a file that gave no picture at all is an error; a decode failure after that
                // ends the video like a normal end of file.
                if (made == 0) error = err.empty() ? name + ": no pictures in the file" : err;
                break;
            }
            // A stop requested during the decode is seen at the next wait, so one more picture may
            // land in the cleared queue.
            frames.push_back(std::move(*frame));
            ++made;
        }
        // The loop's own lock was released by the break; std::mutex cannot be locked twice by one
        // thread.
        std::lock_guard lock(m);
        done = true;
    }

    void requestStop() {
        {
            std::lock_guard lock(m);
            stop = true;
            frames.clear();
        }
        room.notify_all();
    }
    bool finished() {
        std::lock_guard lock(m);
        return done;
    }
};

struct FfmpegVideo::Playback {
    std::string path;
    std::function<void(const VideoEvent&)> listener;
    RectPtr cover;
    ImagePtr picture;
    std::shared_ptr<Worker> worker;         // window
    std::unique_ptr<VideoDecoder> decoder;  // headless, for screenshots
    VideoInfo info;
    bool started = false;
    int64_t requestedAt = 0, startedAt = 0;
    int64_t pausedAt = -1; // while the app is suspended
    // lastPts is -1 until a picture has been shown; frameGap is an estimate until two picture
    // times can be compared.
    int64_t lastPts = -1, frameGap = 1000 / kFramesPerSecond;
    SoundHandle sound;
    int channel = 0;
};

FfmpegVideo::FfmpegVideo(Engine& engine, bool decodeAhead) : engine_(engine), decodeAhead_(decodeAhead) {
    // Suspend holds the picture where it is; the sound is paused with all audio by the engine.
    systemListener_ = engine_.addSystemListener([this](SystemEventType type) {
        if (!current_ || !current_->started) return;
        const int64_t now = engine_.nowMs();
        if (type == SystemEventType::ApplicationSuspend && current_->pausedAt < 0) current_->pausedAt = now;
        if (type == SystemEventType::ApplicationResume && current_->pausedAt >= 0) {
            // Moving the start by the pause keeps the media time: started at 1000, suspended at
            // 3000 and resumed at 8000, the start becomes 6000 and the video goes on at 2000 ms.
            current_->startedAt += now - current_->pausedAt;
            current_->pausedAt = -1;
        }
    });
}

FfmpegVideo::~FfmpegVideo() {
    if (current_ && current_->worker) retired_.push_back(current_->worker);
    // All workers are told to stop before the first join, so they wind down side by side. A
    // std::thread destroyed while joinable would terminate the program.
    for (auto& w : retired_) w->requestStop();
    for (auto& w : retired_)
        if (w->thread.joinable()) w->thread.join();
}

void FfmpegVideo::play(const std::string& resourcePath, std::function<void(const VideoEvent&)> listener) {
    // Ends the previous video first; its Ended event waits for the next update.
    stop();
    lastPath_ = resourcePath;
    engine_.console().print("video: " + resourcePath);
    auto p = std::make_unique<Playback>();
    p->path = resourcePath;
    p->listener = std::move(listener);
    p->requestedAt = engine_.nowMs();
    // Black at once: the screen waits behind it for the first picture.
    p->cover = engine_.graphics().newRect(0, 0, kStageWidth, kStageHeight);
    p->cover->fill = Color{0, 0, 0, 255};
    p->cover->name = "video:" + resourcePath;
    p->picture = std::make_shared<Image>();
    p->picture->name = "video frame";
    p->picture->width = kStageWidth;
    p->picture->height = kStageHeight;
    p->picture->source = FrameRect{0, 0, kStageWidth, kStageHeight};
    p->picture->isVisible = false;
    Group& layer = engine_.stage().overlay("video");
    layer.toFront(); // above overlays made after it, too
    layer.insert(p->cover);
    layer.insert(p->picture);
    // Must be set before the file is looked up, since fail takes the listener, and finish the
    // view, from current_.
    current_ = std::move(p);

    auto file = engine_.resources().resolve(resourcePath);
    if (!file) {
        fail(resourcePath + ": No such file or directory");
        return;
    }
    if (decodeAhead_) {
        auto w = std::make_shared<Worker>();
        // The thread holds its own share of the worker, so the worker's data lives as long as run
        // needs it.
        w->thread = std::thread([w, f = *file, name = resourcePath] { w->run(f, name); });
        current_->worker = std::move(w);
        return;
    }
    // Headless: only the header is read now; pictures are decoded for screenshots alone.
    current_->decoder = std::make_unique<VideoDecoder>();
    std::string err = current_->decoder->open(*file, resourcePath, 1);
    // The first picture too: a file that opens but decodes to nothing fails here as in the window.
    if (err.empty() && !current_->decoder->frameAt(0, err) && err.empty()) err = resourcePath + ": no pictures in the file";
    // An error here also covers a frameAt that returned nothing and gave no reason.
    if (!err.empty()) {
        fail(err);
        return;
    }
    current_->info = current_->decoder->info();
    current_->started = true;
    current_->startedAt = engine_.nowMs();
}

void FfmpegVideo::start(Playback& p, int64_t nowMs) {
    Worker& w = *p.worker;
    std::optional<PcmTrack> track;
    std::string soundError;
    {
        // The samples are moved out under the lock, and the slower audio calls come after it.
        std::lock_guard lock(w.m);
        p.info = w.info;
        track = std::move(w.sound);
        soundError = w.soundError;
    }
    // Unreadable sound is not fatal: the video plays on in silence.
    if (!soundError.empty()) engine_.console().print("video sound unreadable: " + soundError);
    p.started = true;
    // The clock's zero is set in the same call that starts the sound, so both run from one moment.
    p.startedAt = nowMs;
    if (track && !track->samples.empty()) {
        p.sound = engine_.audio().loadPcm("video:" + p.path, std::move(track->samples), track->rate, track->channels);
        p.channel = engine_.audio().play(p.sound);
    }
    showDuePicture(p, 0);
}

void FfmpegVideo::showDuePicture(Playback& p, int64_t mediaMs) {
    std::optional<VideoFrame> due;
    {
        // With pictures at 0, 40 and 80 queued and a media time of 50, 0 is dropped, 40 is shown
        // and 80 stays. Late pictures are skipped, so the video keeps up with the clock.
        std::lock_guard lock(p.worker->m);
        auto& q = p.worker->frames;
        // The first picture shows at the start whatever its time; then the last one due wins.
        while (!q.empty() && (q.front().ptsMs <= mediaMs || p.lastPts < 0)) {
            due = std::move(q.front());
            q.pop_front();
            if (p.lastPts < 0) p.lastPts = due->ptsMs;
        }
    }
    // Called after the lock is released, so a worker waiting for room can take it at once.
    p.worker->room.notify_all();
    if (!due) return;
    // Measured between shown pictures, so it grows when some were skipped; update uses it to time
    // the end of a file without a stated length.
    if (p.lastPts >= 0 && due->ptsMs > p.lastPts) p.frameGap = due->ptsMs - p.lastPts;
    p.lastPts = due->ptsMs;
    p.picture->texture = std::move(due->picture);
    p.picture->isVisible = true;
}

int64_t FfmpegVideo::mediaTime(const Playback& p, int64_t nowMs) const {
    // While suspended the time stands still at pausedAt.
    return (p.pausedAt >= 0 ? p.pausedAt : nowMs) - p.startedAt;
}

void FfmpegVideo::update(int64_t nowMs) {
    reapWorkers();
    if (current_) {
        Playback& p = *current_;
        if (p.worker && !p.started) {
            bool opened, hasFrame, eof;
            // The state is copied out and the lock dropped before acting on it, because start
            // locks the same mutex, and so does fail through finish and requestStop.
            std::string error;
            {
                std::lock_guard lock(p.worker->m);
                opened = p.worker->opened;
                hasFrame = !p.worker->frames.empty();
                eof = p.worker->eof;
                error = p.worker->error;
            }
            if (!error.empty()) fail(error);
            else if (opened && (hasFrame || eof)) start(p, nowMs);
            else if (nowMs - p.requestedAt > kStartTimeoutMs) fail(p.path + ": the video did not start in time");
        }
    }
    // Tested anew, since fail above may have cleared current_ and start may have just set started.
    if (current_ && current_->started) {
        Playback& p = *current_;
        const int64_t media = mediaTime(p, nowMs);
        bool eof = true, queued = false;
        if (p.worker) {
            // Must run before the lock below, as it takes the same mutex itself.
            showDuePicture(p, media);
            std::lock_guard lock(p.worker->m);
            eof = p.worker->eof;
            queued = !p.worker->frames.empty();
        }
        // The container's length decides; a file that states none ends after its last picture.
        const bool over = p.info.durationMs > 0 ? media >= p.info.durationMs
                                                : eof && !queued && media >= p.lastPts + p.frameGap;
        // Without a stated length, a last picture at 960 with a gap of 40 ends the video at 1000,
        // once the queue is empty.
        if (over) finish();
    }
    // Taken out first, so a listener that calls play or stop adds its events to the emptied list,
    // for the next update.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& [fn, event] : batch)
        if (fn) fn(event);
}

void FfmpegVideo::prepareScreenshot() {
    // Only headless playback has a decoder here; in the window update already supplies the
    // pictures.
    if (!current_ || !current_->started || !current_->decoder) return;
    Playback& p = *current_;
    std::string error;
    auto frame = p.decoder->frameAt(mediaTime(p, engine_.nowMs()), error);
    if (!frame) {
        if (!error.empty()) engine_.console().print("video picture unreadable: " + error);
        return;
    }
    p.picture->texture = frame->picture;
    p.picture->isVisible = true;
}

void FfmpegVideo::fail(const std::string& message) {
    engine_.console().print("video error: " + message);
    // The listener is copied because finish moves the original into the Ended event; after a
    // failure it hears Error, then Ended.
    if (current_) pending_.emplace_back(current_->listener, VideoEvent{VideoEvent::Phase::Error, message});
    finish();
}

void FfmpegVideo::stop() {
    if (current_) finish();
}

// Takes the view down, stops the sound and the worker, and queues the one end event.
void FfmpegVideo::finish() {
    if (!current_) return;
    // Taken out at once, so isPlaying is false from here on and a second finish does nothing.
    auto p = std::move(current_);
    if (p->cover) p->cover->removeSelf();
    if (p->picture) p->picture->removeSelf();
    if (p->sound) engine_.audio().release(p->sound);
    if (p->worker) {
        p->worker->requestStop();
        // Not joined here, since the thread may be inside a long decode and would hold up the
        // frame.
        retired_.push_back(std::move(p->worker));
    }
    pending_.emplace_back(std::move(p->listener), VideoEvent{VideoEvent::Phase::Ended, ""});
}

// Joins stopped workers that have returned; one still busy in a decode call is left for a later frame.
void FfmpegVideo::reapWorkers() {
    std::erase_if(retired_, [](const std::shared_ptr<Worker>& w) {
        if (!w->finished()) return false;
        // The worker sets done as its last step, so this join hardly waits.
        if (w->thread.joinable()) w->thread.join();
        return true;
    });
}

} // namespace engine
