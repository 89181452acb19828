// The two folders the game may touch. The resource folder is read-only and confined: a path that would
// leave it (absolute, "..", or a link out) is refused with a console line. The documents folder holds the
// save files; every write is atomic (temporary file, flush, rename), so a crash never leaves half a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Console;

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
    explicit DocumentsFolder(std::filesystem::path root, Console* console = nullptr); // created when missing
    const std::filesystem::path& root() const { return root_; }
    // Lines without their line ends (a "\r" before "\n" is dropped too); nothing when the file cannot be read.
    std::optional<std::vector<std::string>> readLines(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;
    // Replaces the whole file atomically; false (with a console line) when it cannot be written.
    bool writeAtomic(const std::string& name, const std::string& content);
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
};

} // namespace engine
