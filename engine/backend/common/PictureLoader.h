// A small pool of worker threads that decode pictures in the background, urgent requests first. The main
// thread collects what is done with takeFinished(). A picture nobody holds any more is skipped, so a chapter
// left before its pictures were decoded costs nothing more.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class PictureLoader {
public:
    // Workers for the processors this process may run on, less one for the main thread (one to three).
    static int defaultWorkers();
    explicit PictureLoader(int workers);
    ~PictureLoader(); // stops the workers; what is not decoded yet is left
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Queues a picture for decoding; an urgent one goes before every other waiting one.
    void request(const TexturePtr& texture, bool urgent = false);
    // The pictures decoded (or failed) since the last call, in the order they were done.
    std::vector<TexturePtr> takeFinished();
    // Requests not yet decoded.
    size_t waiting() const;

private:
    void work();
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<Texture>> urgent_, normal_;
    std::vector<std::weak_ptr<Texture>> finished_;
    size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace engine
