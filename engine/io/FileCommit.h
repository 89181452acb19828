// Several files of one folder replaced together, so that a kill at any moment leaves either all of the old
// contents or all of the new. Each new file is written beside its target ("<name>.<tag>.pending") and
// fsynced; then a small commit record naming them ("pendingCommit") is written, fsynced and renamed into
// place, and the folder fsynced: that rename is the commit point. Then every pending file is renamed over
// its target, the folder is fsynced and the record removed. At start, recover() finishes a commit whose
// record is there and discards pending files that no record names (a commit killed before its point). Only
// regular files are ever read or moved: a link or a FIFO planted under a pending name is left alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct FileWrite {
    std::string name; // a plain file name inside the folder
    std::string content;
};

struct CommitHooks {
    // Called on entry to every rename a commit makes (the record's, then each file's), and to every fsync
    // (of a file or of the folder), each counting from 1 over the life of the hooks. Tests use them to
    // kill the process at each one.
    std::function<void(int64_t renameNumber)> beforeRename;
    std::function<void(int64_t syncNumber)> beforeSync;
    // Asked before every file a commit writes (its pending files and its record): an errno makes that
    // write fail as the disk would (ENOSPC for a full disk); 0 writes it.
    std::function<int(int64_t writeNumber)> writeFails;
    int64_t renames = 0, syncs = 0, writes = 0;
};

inline constexpr const char* kCommitRecord = "pendingCommit";
inline constexpr const char* kPendingSuffix = ".pending";

// Replaces the files together; "" when done, otherwise what failed (the old set then stands, or the record
// stays for recover() to finish when the failure came after the commit point). Never throws.
std::string commitFiles(const std::filesystem::path& folder, const std::vector<FileWrite>& files,
                        CommitHooks* hooks = nullptr);

// Finishes or discards what a kill left; returns console lines for anything unexpected (a damaged record).
std::vector<std::string> recoverCommit(const std::filesystem::path& folder);

} // namespace engine
