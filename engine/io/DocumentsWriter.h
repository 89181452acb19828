// The documents folder's writer thread: commits run one after another, in the order they were queued, so
// a save never holds up a frame; those queued while the disk is busy are merged into one. What is queued is readable at once (queuedContent), so a read after a
// queued write sees the queued state. Destruction waits for the last commit.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/FileCommit.h"

namespace engine {

struct DocumentsOptions {
    // Test hooks: kill the process (SIGKILL) on entry to the Nth rename of the commits (0: never), and
    // after each commit copy the files committed so far to "<traceDir>/<commit number>/" and add a line
    // "<commit number> <renames so far>" to "<traceDir>/commits.txt".
    int64_t killAtRename = 0;
    std::string traceDir;
    // Called after each commit that reached the folder (on the writer), e.g. to copy the folder on to a
    // persistent store of the platform's.
    std::function<void()> afterCommit;
};

class DocumentsWriter {
public:
    DocumentsWriter(std::filesystem::path folder, DocumentsOptions options);
    ~DocumentsWriter();
    DocumentsWriter(const DocumentsWriter&) = delete;
    DocumentsWriter& operator=(const DocumentsWriter&) = delete;

    void enqueue(std::vector<FileWrite> files);
    void wait(); // until every queued commit is done
    std::optional<std::string> queuedContent(const std::string& name) const;
    std::vector<std::string> takeReports(); // what failed, for the console on the main thread

private:
    struct Job {
        uint64_t number;
        std::vector<FileWrite> files;
    };
    void run();
    void commitNext(std::unique_lock<std::mutex>& lock); // pops one job and commits it; lock held around
    // Test hooks count renames and commits one by one: with them, commits are never merged.
    bool hooked() const;
    void mergeWaiting(Job& job); // with the lock held
    void trace(const Job& job);

    const std::filesystem::path folder_;
    const DocumentsOptions options_;
    CommitHooks hooks_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::map<std::string, std::pair<uint64_t, std::string>> queued_; // name -> (job number, newest content)
    std::vector<std::string> reports_;
    std::set<std::string> committedNames_; // writer thread only (the trace)
    uint64_t nextJob_ = 1;
    uint64_t traced_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace engine
