/*
 * Checks names and reads files for a read-only resource folder and a documents folder, and hands
 * the latter's writes to a writer object. Resource requests go through lookup(), which turns a
 * relative name into a canonical path or a reason, and then readRegular() takes the bytes.
 * Document reads ask the writer's queue first and the disk second, through the same readRegular()
 * but with links refused. Document writes are queued by commit(); their outcome comes back as
 * reports, which deliverReports() passes to the failure notice or the console. The size table is
 * shared by both folders.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/console/Console.h"
#include "engine/io/FileCommit.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Lexical check that `path` lies inside `root` (both canonical).
bool isInside(const fs::path& root, const fs::path& path) {
    // Compared part by part, not as text, so root "/a/b" does not take "/a/bc" for its own. A path
    // equal to the root counts as inside.
    auto r = root.begin(), p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (p == path.end() || *r != *p) return false;
    }
    return true;
}

// Absolute paths, ".." and NUL bytes could point anywhere; they are never accepted.
bool unsafeRelative(const std::string& relative) {
    // The system calls end a name at its first NUL, so the file opened would not be the name that
    // was checked.
    if (relative.empty() || relative.find('\0') != std::string::npos) return true;
    fs::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return true;
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

constexpr uintmax_t kMiB = 1024 * 1024;

// Each kind's largest file: well above what the game ships, far below what would exhaust memory.
struct KindLimit {
    // Lower case and with its dot: largestFileOf() lowers the name's extension before comparing,
    // so an entry ".PNG" would never match.
    const char* extension;
    uintmax_t bytes;
};
constexpr KindLimit kKindLimits[] = {
    {".png", 64 * kMiB}, {".jpg", 64 * kMiB},  {".jpeg", 64 * kMiB}, {".ogg", 64 * kMiB},
    {".wav", 64 * kMiB}, {".mp3", 64 * kMiB},  {".mp4", 1024 * kMiB}, {".webm", 1024 * kMiB},
    {".ttf", 32 * kMiB}, {".json", 16 * kMiB}, {".txt", 16 * kMiB},
};
constexpr uintmax_t kOtherFiles = 16 * kMiB; // save files without an extension, anything else

// Whole division loses nothing here, because each limit in the table is a multiple of kMiB.
std::string sizeText(uintmax_t bytes) { return std::to_string(bytes / kMiB) + " MB"; }

// Why a folder entry is not a file the readers take; "" when it is one. `followLinks` is false in the
// documents folder, where a link is refused rather than followed.
std::string refusalOf(const fs::path& path, const std::string& name, bool followLinks) {
    std::error_code ec;
    // status() looks through a link at its target, so the symlink answer below can come up only
    // when links are not followed. A failed query yields a type other than regular and is refused
    // too.
    const fs::file_status st = followLinks ? fs::status(path, ec) : fs::symlink_status(path, ec);
    if (st.type() == fs::file_type::symlink) return "a link, not followed";
    if (st.type() != fs::file_type::regular) return "not a regular file";
    const uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > largestFileOf(name)) return "larger than " + sizeText(largestFileOf(name));
    return "";
}

// The whole of a regular file; opened so that a FIFO swapped in after the check cannot block, and checked
// again on the open file. Nothing with `why` set when refused, or with it empty when absent.
std::optional<std::string> readRegular(const fs::path& path, const std::string& name, bool followLinks,
                                       std::string& why) {
    why.clear();
    std::error_code ec;
    const auto type = fs::symlink_status(path, ec).type();
    if (type == fs::file_type::not_found || type == fs::file_type::none) return std::nullopt;
    if (why = refusalOf(path, name, followLinks); !why.empty()) return std::nullopt;
    // refusalOf() looked at the name, and the entry may have changed since. O_NOFOLLOW makes the
    // open itself fail if the last part of the path has become a link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) why = "not a regular file";
    else if (static_cast<uintmax_t>(st.st_size) > largestFileOf(name)) why = "larger than " + sizeText(largestFileOf(name));
    const uintmax_t limit = largestFileOf(name);
    char buffer[65536];
    // `why` also ends the loop: a refusal from fstat skips reading altogether. The text can pass
    // the limit by at most one buffer, 65536 bytes, before it is refused.
    while (why.empty()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // The error text is taken before close(), which may change errno.
        if (n < 0) why = std::strerror(errno);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > limit) why = "larger than " + sizeText(limit); // it grew while read
    }
    ::close(fd);
    // What was read before an error is dropped; a caller gets the whole file or nothing.
    if (!why.empty()) return std::nullopt;
    return text;
}

// lookup() compares canonical file paths with this root, so links in the root must be resolved as
// well. If "/data" links to "/mnt/data", files resolve to "/mnt/data/..." and isInside() would
// refuse them all against "/data".
fs::path canonicalRoot(const fs::path& root) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(fs::absolute(root, ec), ec);
    return ec ? root : c;
}

} // namespace

// "Intro.MP4" gives ".mp4" and 1024 MiB; "save" has no extension and gets kOtherFiles, 16 MiB.
uintmax_t largestFileOf(const std::string& name) {
    std::string ext = fs::path(name).extension().string();
    // tolower() is undefined for negative values, which a plain char holds for bytes above 127
    // where it is signed.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& k : kKindLimits)
        if (ext == k.extension) return k.bytes;
    return kOtherFiles;
}

ResourceFolder::ResourceFolder(fs::path root, Console* console) : root_(canonicalRoot(root)), console_(console) {}

// `why` is preset for the two early refusals and means nothing when the answer is Absent; `out` is
// set only for Found.
ResourceFolder::Lookup ResourceFolder::lookup(const std::string& relative, fs::path& out, std::string& why) const {
    why = "outside the resource folder";
    if (unsafeRelative(relative)) return Lookup::Refused;
    std::error_code ec;
    // Must follow unsafeRelative(): joining an absolute path with "/" would replace root_ instead
    // of extending it.
    fs::path full = root_ / relative;
    if (!fs::exists(full, ec)) return Lookup::Absent;
    fs::path canonical = fs::canonical(full, ec);
    if (ec) return Lookup::Absent;
    if (!isInside(root_, canonical)) return Lookup::Refused; // a link leading out of the folder
    // The limit follows the name asked for, not a link's target: "a.txt" linked to "b.png" may
    // hold 16 MiB, not 64.
    if (why = refusalOf(canonical, relative, true); !why.empty()) return Lookup::Refused;
    out = canonical;
    return Lookup::Found;
}

std::optional<fs::path> ResourceFolder::resolve(const std::string& relative) const {
    fs::path out;
    std::string why;
    switch (lookup(relative, out, why)) {
    case Lookup::Found:
        return out;
    case Lookup::Refused:
        if (console_) console_->print("resource refused (" + why + "): \"" + relative + "\"");
        return std::nullopt;
    case Lookup::Absent:
        if (console_) console_->print("resource not found: " + relative);
        return std::nullopt;
    }
    return std::nullopt;
}

bool ResourceFolder::exists(const std::string& relative) const {
    fs::path out;
    std::string why;
    // Calls lookup() rather than resolve(), which prints. A file that is there but refused counts
    // as not existing.
    return lookup(relative, out, why) == Lookup::Found;
}

std::optional<std::string> ResourceFolder::readText(const std::string& relative) const {
    auto path = resolve(relative);
    if (!path) return std::nullopt;
    std::string why;
    auto text = readRegular(*path, relative, true, why);
    // `why` is empty when the file vanished between resolve() and the read. An empty file is a
    // success and returns "".
    if (!text && console_) console_->print("resource unreadable: " + relative + (why.empty() ? "" : " (" + why + ")"));
    return text;
}

DocumentsFolder::DocumentsFolder(fs::path root, Console* console, DocumentsOptions options)
    : root_(std::move(root)), console_(console) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) report("documents folder cannot be made: " + root_.string() + " (" + ec.message() + ")");
    // Recovery runs before the writer exists, so no new commit from this object can meet the
    // record of an interrupted one.
    for (const auto& line : recoverCommit(root_)) report("documents: " + line);
    writer_ = std::make_unique<DocumentsWriter>(root_, std::move(options));
}

DocumentsFolder::~DocumentsFolder() {
    // May still call the console and the failure notice, so both, and whatever the notice
    // captures, must outlive this object.
    waitForWrites();
    writer_.reset();
}

bool DocumentsFolder::commit(std::vector<FileWrite> files) {
    // Every name is checked before anything is queued: one bad name refuses the whole set.
    for (const auto& f : files)
        if (!validName(f.name)) return false;
    if (writesFail_) {
        // The names are collected first because `files` is moved away in the call to refuse().
        std::string names;
        for (const auto& f : files) names += (names.empty() ? "" : ", ") + f.name;
        writer_->refuse(std::move(files), names + ": writes are refused");
        deliverReports();
        return false;
    }
    writer_->enqueue(std::move(files));
    return true;
}

bool DocumentsFolder::setAside(const std::string& name) {
    if (!validName(name)) return false;
    waitForWrites(); // no queued commit may land over the name meanwhile
    const fs::path from = pathOf(name), to = pathOf(name + ".bad");
    if (::rename(from.c_str(), to.c_str()) != 0) {
        report("cannot keep " + name + " aside: " + std::strerror(errno));
        return false;
    }
    // Syncing the folder makes the new name last through a power loss. The rename has already
    // happened, so failing to open the folder does not change the result.
    const int dir = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void DocumentsFolder::waitForWrites() {
    writer_->wait();
    deliverReports();
}

void DocumentsFolder::deliverReports() {
    // A failure goes to the notice instead of the console, not to both. The notice can run inside
    // commit(), setAside(), writeAtomic() or the destructor, since they all lead here.
    for (const auto& r : writer_->takeReports()) {
        if (r.failure && failureNotice_) failureNotice_(r.line);
        else report(r.line);
    }
}

void DocumentsFolder::report(const std::string& line) const {
    if (console_) console_->print(line);
}

bool DocumentsFolder::validName(const std::string& name) const {
    if (!unsafeRelative(name)) return true;
    report("documents file name refused: \"" + name + "\"");
    return false;
}

fs::path DocumentsFolder::pathOf(const std::string& name) const { return root_ / name; }

bool DocumentsFolder::exists(const std::string& name) const {
    std::error_code ec;
    if (unsafeRelative(name)) return false;
    // A queued file exists already, though the disk may not have it yet. Size is not checked, so
    // readText() can still refuse a file reported here.
    return writer_->queuedContent(name) || fs::symlink_status(pathOf(name), ec).type() == fs::file_type::regular;
}

std::optional<std::string> DocumentsFolder::readText(const std::string& name, std::string* refusal) const {
    if (refusal) refusal->clear();
    if (!validName(name)) return std::nullopt;
    // Until its commit lands the disk holds the previous content. Queued text skips the size and
    // link checks, which concern only what is on disk.
    if (auto queued = writer_->queuedContent(name)) return queued;
    std::string why;
    auto text = readRegular(pathOf(name), name, false, why);
    // No text and an empty `why` means the file is absent, which is not worth a console line.
    if (!why.empty()) report("documents: " + name + " not read (" + why + ")");
    if (refusal) *refusal = why;
    return text;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\r\n\nb\n" gives "a", "", "b": after "b" `start` is 6, the text's size, so no empty line
    // follows. Empty text gives no lines.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::optional<std::vector<std::string>> DocumentsFolder::readLines(const std::string& name, std::string* refusal) const {
    auto text = readText(name, refusal);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

bool DocumentsFolder::writeAtomic(const std::string& name, const std::string& content) {
    if (!commit({{name, content}})) return false;
    waitForWrites();
    // commit() only tells that the file was queued, so the result is read from the writer once its
    // queue has been waited for.
    return !writer_->failing();
}

} // namespace engine
