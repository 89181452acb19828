// The two folders: resource paths never leave their folder; documents are rewritten atomically.
#include <filesystem>
#include <string>

#include "EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using FilesTest = enginetest::EngineTest;

TEST_F(FilesTest, ResourcePathsThatLeaveTheFolderAreRefused) {
    enginetest::writeFile(resources / "Art" / "a.png", "x");
    enginetest::writeFile(root / "secret.txt", "secret");
    fs::create_symlink(root / "secret.txt", resources / "link.txt");
    fs::create_directory_symlink(root, resources / "up");
    const char* bad[] = {
        "/etc/passwd", "../secret.txt", "Art/../../secret.txt", "Art/..", "link.txt", "up/secret.txt", "", "..",
    };
    for (const char* p : bad) {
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
    for (auto& c : cases) {
        enginetest::writeFile(documents / "f.txt", c.content);
        auto lines = eng->documents().readLines("f.txt");
        EXPECT_EQ(lines.value_or(std::vector<std::string>{"(not read)"}), c.lines) << c.content;
    }
    EXPECT_FALSE(eng->documents().readLines("absent.txt"));
}

TEST_F(FilesTest, WriteAtomicReplacesTheWholeFile) {
    ASSERT_TRUE(eng->documents().writeAtomic("save.txt", "first\nversion\n"));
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
