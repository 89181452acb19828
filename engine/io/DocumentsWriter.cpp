#include "engine/io/DocumentsWriter.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace engine {

DocumentsWriter::DocumentsWriter(fs::path folder, DocumentsOptions options)
    : folder_(std::move(folder)), options_(std::move(options)) {
    if (options_.killAtRename > 0) {
        const int64_t at = options_.killAtRename;
        hooks_.beforeRename = [at](int64_t n) {
            if (n == at) std::raise(SIGKILL);
        };
    }
}

DocumentsWriter::~DocumentsWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void DocumentsWriter::enqueue(std::vector<FileWrite> files) {
    {
        std::lock_guard lock(mutex_);
        const uint64_t number = nextJob_++;
        for (const auto& f : files) queued_[f.name] = {number, f.content};
        queue_.push_back({number, std::move(files)});
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        // A page without threads commits at once: its folder lives in memory, the store copy is the
        // browser's own background work.
        std::unique_lock here(mutex_, std::adopt_lock);
        while (!queue_.empty()) commitNext(here);
        here.release();
#else
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
#endif
    }
    wake_.notify_one();
}

void DocumentsWriter::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::optional<std::string> DocumentsWriter::queuedContent(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = queued_.find(name);
    if (it == queued_.end()) return std::nullopt;
    return it->second.second;
}

std::vector<std::string> DocumentsWriter::takeReports() {
    std::lock_guard lock(mutex_);
    return std::exchange(reports_, {});
}

void DocumentsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return; // stopping, with nothing left to write
        commitNext(lock);
    }
}

void DocumentsWriter::commitNext(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    if (!hooked()) mergeWaiting(job);
    busy_ = true;
    lock.unlock();
    const std::string why = commitFiles(folder_, job.files, &hooks_);
    if (why.empty() && !options_.traceDir.empty()) trace(job);
    if (why.empty() && options_.afterCommit) options_.afterCommit();
    lock.lock();
    if (!why.empty()) reports_.push_back("cannot save: " + why);
    for (const auto& f : job.files) {
        auto it = queued_.find(f.name);
        if (it != queued_.end() && it->second.first <= job.number) queued_.erase(it); // no later job has it
    }
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
}

bool DocumentsWriter::hooked() const { return options_.killAtRename > 0 || !options_.traceDir.empty(); }

// Commits that queued up while the disk was busy become one: the files as the last of them leaves them,
// replaced together. A kill then leaves the state before all of them or after all of them, both states
// the one-by-one order passes through too, and a fast game (headless) is not held to the disk's pace.
void DocumentsWriter::mergeWaiting(Job& job) {
    while (!queue_.empty()) {
        Job next = std::move(queue_.front());
        queue_.pop_front();
        for (auto& f : next.files) {
            auto same = std::find_if(job.files.begin(), job.files.end(), [&](const FileWrite& w) { return w.name == f.name; });
            if (same != job.files.end()) same->content = std::move(f.content);
            else job.files.push_back(std::move(f));
        }
        job.number = next.number;
    }
}

void DocumentsWriter::trace(const Job& job) {
    for (const auto& f : job.files) committedNames_.insert(f.name);
    const std::string number = std::to_string(++traced_);
    const fs::path dir = fs::path(options_.traceDir) / number;
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (const auto& name : committedNames_)
        if (fs::exists(folder_ / name, ec)) fs::copy_file(folder_ / name, dir / name, fs::copy_options::overwrite_existing, ec);
    std::ofstream(fs::path(options_.traceDir) / "commits.txt", std::ios::app) << number << " " << hooks_.renames << "\n";
}

} // namespace engine
