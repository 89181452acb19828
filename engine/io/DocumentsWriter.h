// The documents folder's writer thread: commits run one after another, in the order they were queued, so
// a save never holds up a frame; those queued while the disk is busy are merged into one. What is queued is
// readable at once (queuedContent), so a read after a queued write sees the queued state. A commit that
// fails (a full disk, an I/O error) lands nothing; its files are carried into the next commit, so that one
// lands the whole state or nothing too, and no later one-file commit can move one file past the others.
// Destruction waits for the last commit.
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
    // Test hooks: kill the process (SIGKILL) on entry to the Nth rename or the Nth fsync of the commits
    // (0: never); fail `failWrites` file writes from the Nth on with ENOSPC (0: never); after each commit
    // copy the files committed so far to "<traceDir>/<commit number>/" and add a line
    // "<commit number> <renames so far> <fsyncs so far>" to "<traceDir>/commits.txt".
    int64_t killAtRename = 0;
    int64_t killAtSync = 0;
    int64_t failWriteAt = 0;
    int64_t failWrites = 1;
    std::string traceDir;
    // On entry to every rename and fsync, copy the folder as a kill there would leave it to
    // "<snapshotDir>/<point>/" and add a line "<point> <commit number> <1 when the commit's new set is
    // what a restart must find, else 0>" to "<snapshotDir>/points.txt" (with traceDir, for a long session
    // that a kill per process run would take hours to cover).
    std::string snapshotDir;
    // Called after each commit that reached the folder (on the writer), e.g. to copy the folder on to a
    // persistent store of the platform's.
    std::function<void()> afterCommit;
};

// What the writer has to say, for the main thread: the first failure of a run of failures (later ones
// say nothing until a commit lands again), and the commit that lands after them.
struct WriterReport {
    std::string line;
    bool failure = false;
};

class DocumentsWriter {
public:
    DocumentsWriter(std::filesystem::path folder, DocumentsOptions options);
    ~DocumentsWriter();
    DocumentsWriter(const DocumentsWriter&) = delete;
    DocumentsWriter& operator=(const DocumentsWriter&) = delete;

    void enqueue(std::vector<FileWrite> files);
    // A commit refused before it was queued (a test's refusing disk): carried like a failed one.
    void refuse(std::vector<FileWrite> files, const std::string& why);
    void wait(); // until every queued commit is done
    std::optional<std::string> queuedContent(const std::string& name) const;
    std::vector<WriterReport> takeReports(); // for the console and the player, on the main thread
    bool failing() const; // the last commit failed (or was refused)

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
    void carryFailed(Job& job);  // with the lock held
    void noteOutcome(const std::string& why, std::vector<FileWrite> files); // with the lock held
    void trace(const Job& job);
    void snapshot(bool renaming); // writer thread, on entry to a rename or an fsync

    const std::filesystem::path folder_;
    const DocumentsOptions options_;
    CommitHooks hooks_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::map<std::string, std::pair<uint64_t, std::string>> queued_; // name -> (job number, newest content)
    std::vector<WriterReport> reports_;
    std::vector<FileWrite> failed_; // files of failed commits that no commit has landed since
    bool failing_ = false;
    std::set<std::string> committedNames_; // writer thread only (the trace)
    uint64_t nextJob_ = 1;
    uint64_t traced_ = 0;
    int64_t renamesAtJobStart_ = 0, snapshots_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace engine
