// The two folders: resource paths never leave their folder; documents are rewritten atomically.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/factory/makeEngine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using FilesTest = enginetest::EngineTest;

// A refused path must come back as no value, from readText as well as from resolve, and resolve
// must report it with exactly one console line.
TEST_F(FilesTest, ResourcePathsThatLeaveTheFolderAreRefused) {
    enginetest::writeFile(resources / "Art" / "a.png", "x");
    enginetest::writeFile(root / "secret.txt", "secret");
    // Neither "link.txt" nor "up/secret.txt" contains "..", so checking the text of a path is not
    // enough: the links have to be followed to see where they end.
    fs::create_symlink(root / "secret.txt", resources / "link.txt");
    fs::create_directory_symlink(root, resources / "up");
    const char* bad[] = {
        "/etc/passwd", "../secret.txt", "Art/../../secret.txt", "Art/..", "link.txt", "up/secret.txt", "", "..",
    };
    for (const char* p : bad) {
        // Cleared for each path, and counted before readText runs, so the one line is the one from
        // resolve alone.
        eng->console().clear();
        EXPECT_FALSE(eng->resources().resolve(p)) << p;
        EXPECT_EQ(eng->console().lines().size(), 1u) << p;
        EXPECT_FALSE(eng->resources().readText(p)) << p;
    }
    auto ok = eng->resources().resolve("Art/a.png");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->filename(), "a.png");
    EXPECT_TRUE(eng->resources().exists("./Art/a.png"));
    EXPECT_FALSE(eng->resources().exists("Art/none.png"));
}

// What a player or a modder can leave where a file is expected. Read to its end, a FIFO or a device hangs
// the reader for ever and a huge file takes all memory; a link in the documents folder could make a save
// read or replace a file anywhere. Each is refused at once, with one console line naming it.
struct Planted {
    const char* what;
    std::function<bool(const fs::path& at, const fs::path& outside)> make;
    const char* documentsLine; // what the line says in the documents folder
    const char* resourceLine;  // and in the resource folder
};

const Planted kPlanted[] = {
    {"a FIFO", [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0644) == 0; }, "not a regular file",
     "not a regular file"},
    {"a device", [](const fs::path& at, const fs::path&) { return ::mknod(at.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0; },
     "not a regular file", "not a regular file"},
    {"a link out of the folder",
     [](const fs::path& at, const fs::path& outside) {
         enginetest::writeFile(outside, "{}");
         return ::symlink(outside.c_str(), at.c_str()) == 0;
     },
     "a link, not followed", "outside the resource folder"},
    {"a file larger than its kind",
     [](const fs::path& at, const fs::path&) {
         enginetest::writeFile(at, "");
         return ::truncate(at.c_str(), 17 * 1024 * 1024) == 0; // sparse: costs no disk
     },
     "larger than 16 MB", "larger than 16 MB"},
};

TEST_F(FilesTest, WhatIsNotASmallRegularFileIsRefusedWithOneLine) {
    fs::create_directories(documents);
    for (const auto& p : kPlanted) {
        for (const bool inDocuments : {true, false}) {
            const fs::path at = (inDocuments ? documents : resources) / "planted.json";
            fs::remove(at);
            ASSERT_TRUE(p.make(at, root / "outside.json")) << p.what << ": cannot be made here";
            eng->console().clear();
            const auto text = inDocuments ? eng->documents().readText("planted.json") : eng->resources().readText("planted.json");
            EXPECT_FALSE(text) << p.what;
            ASSERT_EQ(eng->console().lines().size(), 1u) << p.what;
            const std::string& line = eng->console().lines()[0];
            EXPECT_NE(line.find("planted.json"), std::string::npos) << line;
            EXPECT_NE(line.find(inDocuments ? p.documentsLine : p.resourceLine), std::string::npos) << line;
            if (!inDocuments) {
                EXPECT_FALSE(eng->resources().exists("planted.json")) << p.what;
            }
        }
    }
    // A link inside the resource folder, to a file inside it, is still followed.
    enginetest::writeFile(resources / "real.json", "{}");
    fs::remove(resources / "planted.json");
    fs::create_symlink(resources / "real.json", resources / "planted.json");
    EXPECT_EQ(eng->resources().readText("planted.json"), "{}");
}

// A commit record planted as a link, and a pending file that is a link, are never followed into place.
TEST_F(FilesTest, ALinkUnderAPendingNameIsNotMovedIntoPlace) {
    eng.reset();
    enginetest::writeFile(root / "elsewhere.txt", "not a save");
    enginetest::writeFile(documents / "mySaveData.txt", "A\n");
    fs::create_symlink(root / "elsewhere.txt", documents / "mySaveData.txt.7-3.pending");
    enginetest::writeFile(documents / "pendingCommit", "tamsel commit 1\n7-3\nmySaveData.txt\nend\n");
    EngineOptions o;
    o.headless = true;
    o.resourceDir = resources.string();
    o.documentsDir = documents.string();
    eng = makeEngine(o);
    EXPECT_EQ(eng->documents().readText("mySaveData.txt"), "A\n");
    EXPECT_FALSE(fs::is_symlink(documents / "mySaveData.txt"));
}

TEST_F(FilesTest, ReadLinesDropsCarriageReturnsAndKeepsAnUnterminatedLastLine) {
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    std::vector<Case> cases = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"", {}},
        {"\n\n", {"", ""}},
        {"only", {"only"}},
    };
    // A newline ends a line and does not start another, so "\n\n" gives two lines, not three,
    // while "a\r\nb" still gives "b" though no newline follows it.
    for (auto& c : cases) {
        enginetest::writeFile(documents / "f.txt", c.content);
        auto lines = eng->documents().readLines("f.txt");
        // A failed read turns into a line that no case expects, so it cannot pass for a match.
        EXPECT_EQ(lines.value_or(std::vector<std::string>{"(not read)"}), c.lines) << c.content;
    }
    EXPECT_FALSE(eng->documents().readLines("absent.txt"));
}

TEST_F(FilesTest, WriteAtomicReplacesTheWholeFile) {
    ASSERT_TRUE(eng->documents().writeAtomic("save.txt", "first\nversion\n"));
    // Shorter than the first text, so any of the old bytes left behind would show in the
    // comparison.
    ASSERT_TRUE(eng->documents().writeAtomic("save.txt", "second"));
    EXPECT_EQ(*eng->documents().readText("save.txt"), "second");
    EXPECT_FALSE(fs::exists(documents / "save.txt.tmp"));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileIntact) {
    ASSERT_TRUE(eng->documents().writeAtomic("save.txt", "good"));
    eng->documents().setWritesFail(true);
    eng->console().clear();
    EXPECT_FALSE(eng->documents().writeAtomic("save.txt", "bad"));
    EXPECT_EQ(*eng->documents().readText("save.txt"), "good");
    EXPECT_EQ(eng->console().lines().size(), 1u);
    eng->documents().setWritesFail(false);

    // A leftover temporary file from a crash is neither read nor in the way.
    enginetest::writeFile(documents / "save.txt.tmp", "half a fi");
    EXPECT_EQ(*eng->documents().readText("save.txt"), "good");
    ASSERT_TRUE(eng->documents().writeAtomic("save.txt", "new"));
    EXPECT_EQ(*eng->documents().readText("save.txt"), "new");

    // A directory where the leftover was is not in the way either: the commit writes beside the file.
    fs::remove(documents / "save.txt.tmp");
    fs::create_directory(documents / "save.txt.tmp");
    EXPECT_TRUE(eng->documents().writeAtomic("save.txt", "newer"));
    EXPECT_EQ(*eng->documents().readText("save.txt"), "newer");
}

TEST_F(FilesTest, DocumentNamesCannotLeaveTheFolder) {
    EXPECT_FALSE(eng->documents().writeAtomic("../escape.txt", "x"));
    EXPECT_FALSE(eng->documents().writeAtomic("/tmp/escape.txt", "x"));
    EXPECT_FALSE(fs::exists(root / "escape.txt"));
}

} // namespace
