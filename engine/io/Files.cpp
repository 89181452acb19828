/*
 * Gives the game read access to a resource folder and read and write access to a documents folder.
 * Resource paths go through lookup(), which refuses those that lead outside the root, also by way
 * of links. Documents saved with commit() pass to a DocumentsWriter, and reads ask its queue
 * before the disk, so a save can be read back at once. Failures on the writer's thread are kept
 * there until deliverReports() prints them on the caller's.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Console.h"
#include "engine/io/FileCommit.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Lexical check that `path` lies inside `root` (both canonical).
bool isInside(const fs::path& root, const fs::path& path) {
    // Compares whole path components, so "/data/res2" is not inside "/data/res", which a plain
    // text prefix test would accept. The root counts as inside itself.
    auto r = root.begin(), p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (p == path.end() || *r != *p) return false;
    }
    return true;
}

// Absolute paths, ".." and NUL bytes could point anywhere; they are never accepted.
bool unsafeRelative(const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return true;
    fs::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return true;
    // Tests whole components: "a/../b" is refused although it stays inside, while "a..b" is an
    // ordinary name.
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

std::optional<std::string> slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Looks at the input stream and not at ss, because copying an empty file sets the fail state
    // on ss; an empty file thus gives "" and not nullopt.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

// lookup() compares this root with canonical paths, so links in it must be resolved too.
// weakly_canonical also takes a root that does not exist yet; on an error the path stays as given.
fs::path canonicalRoot(const fs::path& root) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(fs::absolute(root, ec), ec);
    return ec ? root : c;
}

} // namespace

ResourceFolder::ResourceFolder(fs::path root, Console* console) : root_(canonicalRoot(root)), console_(console) {}

// Sets out only for Found. It prints nothing, which lets exists() probe silently while resolve()
// reports the same results.
ResourceFolder::Lookup ResourceFolder::lookup(const std::string& relative, fs::path& out) const {
    if (unsafeRelative(relative)) return Lookup::Refused;
    std::error_code ec;
    fs::path full = root_ / relative;
    if (!fs::exists(full, ec)) return Lookup::Absent;
    // Links are resolved before the inside test; a link to another place within the folder
    // therefore still works.
    fs::path canonical = fs::canonical(full, ec);
    if (ec) return Lookup::Absent;
    if (!isInside(root_, canonical)) return Lookup::Refused; // a link leading out of the folder
    out = canonical;
    return Lookup::Found;
}

std::optional<fs::path> ResourceFolder::resolve(const std::string& relative) const {
    fs::path out;
    switch (lookup(relative, out)) {
    case Lookup::Found:
        return out;
    case Lookup::Refused:
        if (console_) console_->print("resource path refused (outside the resource folder): \"" + relative + "\"");
        return std::nullopt;
    case Lookup::Absent:
        if (console_) console_->print("resource not found: " + relative);
        return std::nullopt;
    }
    return std::nullopt;
}

bool ResourceFolder::exists(const std::string& relative) const {
    fs::path out;
    return lookup(relative, out) == Lookup::Found;
}

std::optional<std::string> ResourceFolder::readText(const std::string& relative) const {
    auto path = resolve(relative);
    if (!path) return std::nullopt;
    auto text = slurp(*path);
    if (!text && console_) console_->print("resource unreadable: " + relative);
    return text;
}

DocumentsFolder::DocumentsFolder(fs::path root, Console* console, DocumentsOptions options)
    : root_(std::move(root)), console_(console) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) report("documents folder cannot be made: " + root_.string() + " (" + ec.message() + ")");
    // Recovery must end before the writer is made, so that no new commit runs beside it and the
    // first read finds the finished files.
    for (const auto& line : recoverCommit(root_)) report("documents: " + line);
    writer_ = std::make_unique<DocumentsWriter>(root_, std::move(options));
}

DocumentsFolder::~DocumentsFolder() {
    // Waiting first lets the last failures reach the console; once the writer is gone its reports
    // are lost.
    waitForWrites();
    writer_.reset();
}

// True means queued, not yet on disk: a later failure shows up only as a report. All names are
// checked first, so one bad name refuses the whole set.
bool DocumentsFolder::commit(std::vector<FileWrite> files) {
    for (const auto& f : files)
        if (!validName(f.name)) return false;
    if (writesFail_) {
        std::string names;
        for (const auto& f : files) names += (names.empty() ? "" : ", ") + f.name;
        report("cannot write " + names + ": writes are refused");
        return false;
    }
    writer_->enqueue(std::move(files));
    return true;
}

void DocumentsFolder::waitForWrites() {
    // The order matters: reports of the last jobs are there only once the writer is idle.
    writer_->wait();
    deliverReports();
}

void DocumentsFolder::deliverReports() {
    for (const auto& line : writer_->takeReports()) report(line);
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
    // Uses the silent test instead of validName(), so that asking about a bad name prints nothing.
    if (unsafeRelative(name)) return false;
    return writer_->queuedContent(name) || fs::is_regular_file(pathOf(name), ec);
}

std::optional<std::string> DocumentsFolder::readText(const std::string& name) const {
    if (!validName(name)) return std::nullopt;
    // The queue comes first because the disk may still hold the older content. A queued entry is
    // dropped only after its commit has ended, so a successful save is found in one place or the
    // other.
    if (auto queued = writer_->queuedContent(name)) return queued;
    return slurp(pathOf(name));
}

// Takes both line endings, and a final newline adds no empty line: "a\r\n\nb\n" gives "a", "" and
// "b". Empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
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

std::optional<std::vector<std::string>> DocumentsFolder::readLines(const std::string& name) const {
    auto text = readText(name);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

// Works on the calling thread, without the writer's queue. The new content goes to a temporary
// file that is then renamed over the target, so until the rename the old file is untouched; a
// failure up to then removes the temporary file and returns false.
bool DocumentsFolder::writeAtomic(const std::string& name, const std::string& content) {
    if (!validName(name)) return false;
    const fs::path target = pathOf(name);
    // Lies beside the target because rename cannot cross file systems.
    const fs::path temp = pathOf(name + ".tmp");
    auto fail = [&](const std::string& why) {
        report("cannot write " + name + ": " + why);
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    };
    if (writesFail_) return fail("writes are refused");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = std::strerror(errno);
            ::close(fd);
            return fail(why);
        }
        // A write may take only part of the data: after 4096 of 10000 bytes the next one starts at
        // offset 4096.
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it the file, or a crash could leave it empty.
    if (::fsync(fd) != 0) {
        std::string why = std::strerror(errno);
        ::close(fd);
        return fail(why);
    }
    // close can still report a write error, so the rename waits for its result.
    if (::close(fd) != 0) return fail(std::strerror(errno));
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(std::strerror(errno));
    int dir = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir); // makes the rename itself durable
        ::close(dir);
    }
    return true;
}

} // namespace engine
