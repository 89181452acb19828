#include "engine/io/DocumentsWriter.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace engine {

namespace {

// Files as one set: a later file of the same name replaces the earlier one in place.
void mergeInto(std::vector<FileWrite>& into, std::vector<FileWrite> files) {
    for (auto& f : files) {
        auto same = std::find_if(into.begin(), into.end(), [&](const FileWrite& w) { return w.name == f.name; });
        if (same != into.end()) same->content = std::move(f.content);
        else into.push_back(std::move(f));
    }
}

std::function<void(int64_t)> killAt(int64_t at) {
    if (at <= 0) return nullptr;
    return [at](int64_t n) {
        if (n == at) std::raise(SIGKILL);
    };
}

} // namespace

DocumentsWriter::DocumentsWriter(fs::path folder, DocumentsOptions options)
    : folder_(std::move(folder)), options_(std::move(options)) {
    hooks_.beforeRename = killAt(options_.killAtRename);
    hooks_.beforeSync = killAt(options_.killAtSync);
    if (!options_.snapshotDir.empty()) {
        hooks_.beforeRename = [this](int64_t) { snapshot(true); };
        hooks_.beforeSync = [this](int64_t) { snapshot(false); };
    }
    if (options_.failWriteAt > 0) {
        const int64_t from = options_.failWriteAt, to = options_.failWriteAt + std::max<int64_t>(options_.failWrites, 1);
        hooks_.writeFails = [from, to](int64_t n) { return n >= from && n < to ? ENOSPC : 0; };
    }
}

DocumentsWriter::~DocumentsWriter() {
    {
        std::lock_guard lock(mutex_);
        // Quitting after a failed save tries once more to land what it could not.
        if (!failed_.empty() && thread_.joinable()) queue_.push_back({nextJob_++, {}});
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
    // An empty queue is not enough, since the job being committed has already left it; busy_
    // covers that time.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::optional<std::string> DocumentsWriter::queuedContent(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = queued_.find(name);
    if (it == queued_.end()) return std::nullopt;
    return it->second.second;
}

void DocumentsWriter::refuse(std::vector<FileWrite> files, const std::string& why) {
    std::lock_guard lock(mutex_);
    noteOutcome(why, std::move(files));
}

bool DocumentsWriter::failing() const {
    std::lock_guard lock(mutex_);
    return failing_;
}

std::vector<WriterReport> DocumentsWriter::takeReports() {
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
    carryFailed(job);
    busy_ = true;
    renamesAtJobStart_ = hooks_.renames;
    lock.unlock();
    const std::string why = commitFiles(folder_, job.files, &hooks_);
    if (why.empty() && !options_.traceDir.empty()) trace(job);
    if (why.empty() && options_.afterCommit) options_.afterCommit();
    lock.lock();
    // Reads see the disk again, a failed file too: its content waits in failed_ for the next commit.
    for (const auto& f : job.files) {
        auto it = queued_.find(f.name);
        if (it != queued_.end() && it->second.first <= job.number) queued_.erase(it); // no later job has it
    }
    noteOutcome(why, std::move(job.files));
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
}

bool DocumentsWriter::hooked() const {
    return options_.killAtRename > 0 || options_.killAtSync > 0 || options_.failWriteAt > 0 || !options_.traceDir.empty() ||
           !options_.snapshotDir.empty();
}

// The record's rename is the commit point: a kill on entry to it, or anywhere before, leaves the old set;
// a kill at any later point leaves the new one, to be finished by the restart.
void DocumentsWriter::snapshot(bool renaming) {
    const int64_t renamed = hooks_.renames - renamesAtJobStart_ - (renaming ? 1 : 0);
    const std::string point = std::to_string(++snapshots_);
    const fs::path dir = fs::path(options_.snapshotDir) / point;
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) fs::copy_file(it->path(), dir / it->path().filename(), fs::copy_options::overwrite_existing, ec);
    std::ofstream(fs::path(options_.snapshotDir) / "points.txt", std::ios::app)
        << point << " " << traced_ + 1 << " " << (renamed >= 1 ? 1 : 0) << "\n";
}

// Commits that queued up while the disk was busy become one: the files as the last of them leaves them,
// replaced together. A kill then leaves the state before all of them or after all of them, both states
// the one-by-one order passes through too, and a fast game (headless) is not held to the disk's pace.
void DocumentsWriter::mergeWaiting(Job& job) {
    while (!queue_.empty()) {
        Job next = std::move(queue_.front());
        queue_.pop_front();
        mergeInto(job.files, std::move(next.files));
        job.number = next.number;
    }
}

// The files a failed commit could not land go first; the job's own, newer, replace them.
void DocumentsWriter::carryFailed(Job& job) {
    if (failed_.empty()) return;
    std::vector<FileWrite> all = std::exchange(failed_, {});
    mergeInto(all, std::move(job.files));
    job.files = std::move(all);
}

// The player hears of a failure once, however many commits fail after it, and of the first that lands.
void DocumentsWriter::noteOutcome(const std::string& why, std::vector<FileWrite> files) {
    if (why.empty()) {
        if (failing_) reports_.push_back({"saved again: every change is on disk", false});
        failing_ = false;
        return;
    }
    mergeInto(failed_, std::move(files));
    if (!failing_) reports_.push_back({"cannot save: " + why + "; playing on, the next save tries again", true});
    failing_ = true;
}

void DocumentsWriter::trace(const Job& job) {
    for (const auto& f : job.files) committedNames_.insert(f.name);
    const std::string number = std::to_string(++traced_);
    const fs::path dir = fs::path(options_.traceDir) / number;
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (const auto& name : committedNames_)
        if (fs::exists(folder_ / name, ec)) fs::copy_file(folder_ / name, dir / name, fs::copy_options::overwrite_existing, ec);
    std::ofstream(fs::path(options_.traceDir) / "commits.txt", std::ios::app) << number << " " << hooks_.renames << " " << hooks_.syncs << "\n";
}

} // namespace engine
