// The two folders the game may touch. The resource folder is read-only and confined: a path that would
// leave it (absolute, "..", or a link out) is refused with a console line. The documents folder holds the
// save files; every write is atomic (temporary file, flush, rename), so a crash never leaves half a file,
// and commit() replaces several files as one set on the writer thread (see FileCommit.h).
#pragma once

#include <filesystem>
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
    Lookup lookup(const std::string& relative, std::filesystem::path& out) const;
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
    std::optional<std::vector<std::string>> readLines(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;
    // Replaces the whole file atomically, at once; false (with a console line) when it cannot be written.
    bool writeAtomic(const std::string& name, const std::string& content);
    // Queues the files to be replaced together, in order after every earlier commit; false (with a console
    // line) when refused at once. A failure on the disk is reported later (deliverReports).
    bool commit(std::vector<FileWrite> files);
    void waitForWrites();  // until every queued commit is on disk (quitting, tests)
    void deliverReports(); // the writer's failures, as console lines (main thread)
    bool exists(const std::string& name) const;
    std::filesystem::path pathOf(const std::string& name) const;
    // Test hook: when set, writes fail as if the disk refused them.
    void setWritesFail(bool fail) { writesFail_ = fail; }

private:
    bool validName(const std::string& name) const; // a plain file name inside the folder
    void report(const std::string& line) const;
    std::filesystem::path root_;
    Console* console_;
    bool writesFail_ = false;
    std::unique_ptr<DocumentsWriter> writer_;
};

} // namespace engine
