#include "engine/io/FileCommit.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* kRecordHeader = "tamsel commit 1";
constexpr const char* kRecordEnd = "end";
const std::string kRecordTemp = std::string(kCommitRecord) + ".tmp";

std::string errnoText() { return std::strerror(errno); }

// The hooks' counters and calls, for code that may run without hooks.
struct Counted {
    CommitHooks* hooks;
    void beforeRename() const {
        if (!hooks) return;
        ++hooks->renames;
        if (hooks->beforeRename) hooks->beforeRename(hooks->renames);
    }
    void beforeSync() const {
        if (!hooks) return;
        ++hooks->syncs;
        if (hooks->beforeSync) hooks->beforeSync(hooks->syncs);
    }
    int injectedWriteError() const {
        if (!hooks) return 0;
        ++hooks->writes;
        return hooks->writeFails ? hooks->writeFails(hooks->writes) : 0;
    }
};

// Writes the whole file and fsyncs it; "" or what failed. A link under the name is never followed.
std::string writeDurable(const fs::path& path, const std::string& content, const Counted& hooks) {
    if (int injected = hooks.injectedWriteError()) return std::strerror(injected);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errnoText();
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = n < 0 ? errnoText() : "nothing written";
            ::close(fd);
            return why;
        }
        done += static_cast<size_t>(n);
    }
    hooks.beforeSync();
    if (::fsync(fd) != 0) {
        std::string why = errnoText();
        ::close(fd);
        return why;
    }
    return ::close(fd) == 0 ? "" : errnoText();
}

// Makes renames and removals in the folder durable.
std::string syncFolder(const fs::path& folder, const Counted& hooks = {nullptr}) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return errnoText();
    hooks.beforeSync();
    const bool ok = ::fsync(dir) == 0;
    std::string why = ok ? "" : errnoText();
    ::close(dir);
    return why;
}

// Something is there under the name (an entry that cannot be looked at counts as nothing).
bool present(const fs::path& path) {
    std::error_code ec;
    const auto type = fs::symlink_status(path, ec).type();
    return type != fs::file_type::none && type != fs::file_type::not_found;
}

// A regular file itself, not a link to one, nor a FIFO or device that would hang a read.
bool regularFile(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name.find('\n') == std::string::npos && name != kCommitRecord &&
           name != kRecordTemp;
}

// Pending files carry their commit's tag, so a record that outlives its commit (its removal is not
// fsynced) can never name the pending files of a later one.
fs::path pendingOf(const fs::path& folder, const std::string& name, const std::string& tag) {
    return folder / (name + "." + tag + kPendingSuffix);
}

std::string newTag() {
    static std::atomic<uint64_t> commits{0};
    return std::to_string(::getpid()) + "-" + std::to_string(++commits);
}

bool plainTag(const std::string& tag) {
    return !tag.empty() && tag.find_first_not_of("0123456789-") == std::string::npos;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void removeQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

struct Record {
    std::string tag;
    std::vector<std::string> names;
};

// Header, tag, one name a line, end; nothing when the record is damaged.
std::optional<Record> readRecord(const fs::path& path) {
    constexpr uintmax_t kLargestRecord = 64 * 1024; // a few names; anything larger is not ours
    std::error_code ec;
    if (!regularFile(path) || fs::file_size(path, ec) > kLargestRecord || ec) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() < 3 || lines.front() != kRecordHeader || lines.back() != kRecordEnd || !plainTag(lines[1]))
        return std::nullopt;
    Record r{lines[1], std::vector<std::string>(lines.begin() + 2, lines.end() - 1)};
    for (const auto& n : r.names)
        if (!plainName(n)) return std::nullopt;
    return r;
}

} // namespace

std::string commitFiles(const fs::path& folder, const std::vector<FileWrite>& files, CommitHooks* hooks) try {
    const Counted counted{hooks};
    // A record left by a failed rename belongs to an earlier commit: finish it before writing new files.
    if (present(folder / kCommitRecord)) recoverCommit(folder);
    for (const auto& f : files)
        if (!plainName(f.name)) return "file name refused: \"" + f.name + "\"";
    const std::string tag = newTag();
    auto abandon = [&](const std::string& why) {
        for (const auto& f : files) removeQuietly(pendingOf(folder, f.name, tag));
        removeQuietly(folder / kRecordTemp);
        return why;
    };
    for (const auto& f : files)
        if (auto why = writeDurable(pendingOf(folder, f.name, tag), f.content, counted); !why.empty())
            return abandon(f.name + ": " + why);

    std::string record = std::string(kRecordHeader) + "\n" + tag + "\n";
    for (const auto& f : files) record += f.name + "\n";
    record += std::string(kRecordEnd) + "\n";
    if (auto why = writeDurable(folder / kRecordTemp, record, counted); !why.empty())
        return abandon("commit record: " + why);
    counted.beforeRename();
    if (::rename((folder / kRecordTemp).c_str(), (folder / kCommitRecord).c_str()) != 0)
        return abandon("commit record: " + errnoText());
    // The commit point: from here the new set is the one a restart finds.
    if (auto why = syncFolder(folder, counted); !why.empty()) return "folder: " + why;

    for (const auto& f : files) {
        counted.beforeRename();
        if (::rename(pendingOf(folder, f.name, tag).c_str(), (folder / f.name).c_str()) != 0)
            return f.name + ": " + errnoText(); // the record stays; the next commit or start finishes it
    }
    // The renames must be durable before the record goes. Its removal need not be: a record that comes
    // back names only pending files that are gone.
    if (auto why = syncFolder(folder, counted); !why.empty()) return "folder: " + why;
    if (::unlink((folder / kCommitRecord).c_str()) != 0) return "commit record: " + errnoText();
    return "";
} catch (const std::exception& e) {
    return e.what(); // a folder that cannot be searched, or memory: reported like any failed write
}

std::vector<std::string> recoverCommit(const fs::path& folder) {
    std::vector<std::string> said;
    std::error_code ec;
    removeQuietly(folder / kRecordTemp); // a record never made whole: its commit did not happen
    const fs::path record = folder / kCommitRecord;
    if (present(record)) {
        if (auto r = readRecord(record)) {
            for (const auto& name : r->names) {
                const fs::path pending = pendingOf(folder, name, r->tag);
                if (regularFile(pending) && ::rename(pending.c_str(), (folder / name).c_str()) != 0)
                    said.push_back("cannot finish the saved commit of " + name + ": " + errnoText());
            }
            syncFolder(folder);
        } else {
            said.push_back(std::string(kCommitRecord) + " is damaged; the commit it began is discarded");
        }
        if (said.empty() || !readRecord(record)) removeQuietly(record);
    }
    // Pending files no whole record names were written by a commit killed before its point.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (endsWith(name, kPendingSuffix) && regularFile(it->path()) && !present(record))
            removeQuietly(it->path());
    }
    syncFolder(folder);
    return said;
}

} // namespace engine
