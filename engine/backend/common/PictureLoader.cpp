/*
 * Requests enter one of two queues as weak references, and each worker takes the front entry,
 * decodes it with the lock released and puts a weak reference on the finished list. One mutex
 * guards the queues, the finished list, the busy count and the stop flag.
 */
#include "engine/backend/common/PictureLoader.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/backend/common/Texture.h"

namespace engine {

// 8 usable processors give 7, cut to 3; a single one, or an unknown count of 0, still gives 1.
int PictureLoader::defaultWorkers() {
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t set; // "taskset" limits the process below what the machine has
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
#endif
    return std::clamp(cores - 1, 1, 3);
}

PictureLoader::PictureLoader(int workers) {
    for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { work(); });
}

// The flag is set under the lock so that a worker about to sleep cannot miss the wake-up. The join
// waits for a decode already running.
PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

void PictureLoader::request(const TexturePtr& texture, bool urgent) {
    if (!texture) return;
    {
        std::lock_guard lock(mutex_);
        (urgent ? urgent_ : normal_).push_back(texture);
    }
    wake_.notify_one();
}

std::vector<TexturePtr> PictureLoader::takeFinished() {
    std::vector<std::weak_ptr<Texture>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    std::vector<TexturePtr> out;
    for (auto& w : done)
        if (auto t = w.lock()) out.push_back(std::move(t));
    return out;
}

// The busy count covers pictures that have left a queue but are still being decoded; finished ones
// are not counted.
size_t PictureLoader::waiting() const {
    std::lock_guard lock(mutex_);
    return urgent_.size() + normal_.size() + busy_;
}

void PictureLoader::work() {
#ifdef __linux__
    // Decoding gives way to the main thread when cores are few: a frame on time matters more.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !urgent_.empty() || !normal_.empty(); });
        if (stopping_) return;
        auto& queue = urgent_.empty() ? normal_ : urgent_;
        TexturePtr texture = queue.front().lock();
        queue.pop_front();
        // A picture may be queued twice, first normally and then as urgent, so an entry whose
        // picture already has pixels is dropped here.
        if (!texture || texture->hasPixels() || texture->failed() || texture->ready()) continue;
        ++busy_;
        lock.unlock();
        texture->decode();
        std::weak_ptr<Texture> done = texture;
        texture.reset(); // a picture let go of meanwhile is freed here, not kept for the main thread
        lock.lock();
        --busy_;
        finished_.push_back(std::move(done));
    }
}

} // namespace engine
