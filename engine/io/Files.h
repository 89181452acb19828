// The two folders the game may touch. The resource folder is read-only and confined: a path that would
// leave it (absolute, "..", or a link out) is refused with a console line. The documents folder holds the
// save files; every write goes through commit(), which replaces several files as one set on the writer
// thread (see FileCommit.h), so a kill or a full disk never leaves half a set. Both read only regular
// files up to a size for their kind: a FIFO or a device named like a file would hang the reader, and a
// huge file would cost all memory; a link in the documents folder is never followed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/DocumentsWriter.h"

namespace engine {

class Console;

// The lines of a text without their line ends (a "\r" before "\n" is dropped too); a final line feed
// starts no further line.
std::vector<std::string> splitLines(const std::string& text);

// The largest file of a kind the readers take, by the name's extension (pictures, sounds, videos, data).
uintmax_t largestFileOf(const std::string& name);

class ResourceFolder {
public:
    // Refusals and absent files are reported on the console, when one is given.
    explicit ResourceFolder(std::filesystem::path root, Console* console = nullptr);
    const std::filesystem::path& root() const { return root_; }
    // Absolute path of a resource inside the folder, or nothing (with a console line) when refused or absent.
    std::optional<std::filesystem::path> resolve(const std::string& relative) const;
    bool exists(const std::string& relative) const; // quiet: no console line
    std::optional<std::string> readText(const std::string& relative) const;

private:
    enum class Lookup { Found, Refused, Absent };
    Lookup lookup(const std::string& relative, std::filesystem::path& out, std::string& why) const;
    std::filesystem::path root_;
    Console* console_;
};

class DocumentsFolder {
public:
    // Created when missing; a commit that a kill interrupted is finished or discarded first.
    explicit DocumentsFolder(std::filesystem::path root, Console* console = nullptr, DocumentsOptions options = {});
    ~DocumentsFolder(); // waits for the last commit
    const std::filesystem::path& root() const { return root_; }
    // Reads see what is queued for the file, before it reaches the disk.
    // Lines without their line ends (a "\r" before "\n" is dropped too); nothing when the file cannot be read.
    // Nothing, with a console line and the reason in `refusal`, for what is not a regular file, is a link
    // or is larger than a file of its kind can be; nothing and an empty reason when the file is absent.
    std::optional<std::vector<std::string>> readLines(const std::string& name, std::string* refusal = nullptr) const;
    std::optional<std::string> readText(const std::string& name, std::string* refusal = nullptr) const;
    // Replaces the whole file through one commit, waiting for it; false (with a console line) when it
    // cannot be written.
    bool writeAtomic(const std::string& name, const std::string& content);
    // Queues the files to be replaced together, in order after every earlier commit; false (with a console
    // line) when refused at once. A failure on the disk is reported later (deliverReports).
    bool commit(std::vector<FileWrite> files);
    void waitForWrites();  // until every queued commit is on disk (quitting, tests)
    void deliverReports(); // the writer's reports, as console lines (main thread)
    // Who tells the player that saving failed (the first failure of a run of them); a console line when
    // nobody is set.
    void setFailureNotice(std::function<void(const std::string&)> notice) { failureNotice_ = std::move(notice); }
    // Moves a damaged file aside to "<name>.bad" (replacing an older one), so it is kept rather than
    // overwritten by the next save; false when it cannot be moved.
    bool setAside(const std::string& name);
    bool exists(const std::string& name) const;
    std::filesystem::path pathOf(const std::string& name) const;
    // Test hook: when set, writes fail as if the disk refused them.
    void setWritesFail(bool fail) { writesFail_ = fail; }

private:
    bool validName(const std::string& name) const; // a plain file name inside the folder
    void report(const std::string& line) const;
    std::filesystem::path root_;
    std::function<void(const std::string&)> failureNotice_;
    Console* console_;
    bool writesFail_ = false;
    std::unique_ptr<DocumentsWriter> writer_;
};

} // namespace engine
