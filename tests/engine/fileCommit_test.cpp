// Several documents replaced as one set: interrupted at every rename, and from every state a kill can leave
// on disk, the folder comes back as the old set or the new one, never a mix; the writer thread keeps order
// and reads see what it has queued.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "EngineFixture.h"
#include "engine/console/Console.h"
#include "engine/io/FileCommit.h"
#include "engine/io/Files.h"
#include "engine/factory/makeEngine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Set = std::map<std::string, std::string>;

const Set kOld = {{"a.txt", "old a\n"}, {"b.txt", "old b"}, {"c.txt", ""}};
const Set kNew = {{"a.txt", "new a\n"}, {"b.txt", "new b, longer than before"}, {"c.txt", "c\n"}};

std::vector<FileWrite> writes(const Set& set) {
    std::vector<FileWrite> out;
    for (const auto& [name, content] : set) out.push_back({name, content});
    return out;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of the folder (name -> content).
Set folderFiles(const fs::path& dir) {
    Set out;
    for (const auto& e : fs::directory_iterator(dir)) out[e.path().filename().string()] = slurp(e.path());
    return out;
}

class FileCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, content] : kOld) enginetest::writeFile(dir / name, content);
    }
    enginetest::TempFolder temp{"commit"};
    fs::path dir = temp.path();
};

struct Interrupted {};

TEST_F(FileCommitTest, ReplacesEverySetFileAndLeavesNothingElse) {
    CommitHooks hooks;
    EXPECT_EQ(commitFiles(dir, writes(kNew), &hooks), "");
    EXPECT_EQ(folderFiles(dir), kNew);
    EXPECT_EQ(hooks.renames, 4); // the record, then each file
}

// A kill on entry to each rename, then a restart: before the record's rename the old set stands, after it
// the new one is finished.
TEST_F(FileCommitTest, AKillAtEveryRenameLeavesOneWholeSet) {
    for (int64_t at = 1; at <= 4; ++at) {
        for (const auto& [name, content] : kOld) enginetest::writeFile(dir / name, content);
        CommitHooks hooks;
        hooks.beforeRename = [at](int64_t n) {
            if (n == at) throw Interrupted{};
        };
        EXPECT_THROW(commitFiles(dir, writes(kNew), &hooks), Interrupted);
        EXPECT_TRUE(recoverCommit(dir).empty());
        EXPECT_EQ(folderFiles(dir), at == 1 ? kOld : kNew) << "killed at rename " << at;
        // A second restart (a kill during the first recovery) changes nothing more.
        recoverCommit(dir);
        EXPECT_EQ(folderFiles(dir), at == 1 ? kOld : kNew) << "killed at rename " << at;
    }
}

// The same on entry to each fsync: the files' and the record's come before the commit point, the folder's
// after it.
TEST_F(FileCommitTest, AKillAtEveryFsyncLeavesOneWholeSet) {
    CommitHooks counted;
    ASSERT_EQ(commitFiles(dir, writes(kNew), &counted), "");
    ASSERT_EQ(counted.syncs, 6); // three files, the record, the folder twice
    for (int64_t at = 1; at <= counted.syncs; ++at) {
        for (const auto& [name, content] : kOld) enginetest::writeFile(dir / name, content);
        CommitHooks hooks;
        hooks.beforeSync = [at](int64_t n) {
            if (n == at) throw Interrupted{};
        };
        EXPECT_THROW(commitFiles(dir, writes(kNew), &hooks), Interrupted);
        recoverCommit(dir);
        EXPECT_EQ(folderFiles(dir), at <= 4 ? kOld : kNew) << "killed at fsync " << at;
    }
}

// A folder the game may not search (as a player's permissions can leave it) fails the commit; it must not
// throw out of the writer thread, which would end the game. Run as another user when the tests run as root.
TEST_F(FileCommitTest, AFolderWithoutSearchPermissionFailsTheCommitWithoutThrowing) {
    ASSERT_EQ(::chmod(dir.c_str(), 0600), 0);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        try {
            const std::string why = commitFiles(dir, writes(kNew));
            _exit(why.empty() ? 1 : 0);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    ::chmod(dir.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status)) << "the commit ended the process";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported success, 2: threw, 3: could not change user";
    EXPECT_EQ(folderFiles(dir), kOld);
}

// What a kill can leave on disk, as the files it finds.
struct Leftover {
    const char* what;
    Set extra;        // files beside the old set
    Set replaced;     // old files already replaced
    bool newSetWins;  // the restart finds the new set
    size_t lines = 0; // console lines of the recovery
};

const std::string kRecord = "tamsel commit 1\n7-3\na.txt\nb.txt\nc.txt\nend\n";

class FileCommitLeftovers : public FileCommitTest, public ::testing::WithParamInterface<Leftover> {};

TEST_P(FileCommitLeftovers, RestartFindsTheOldOrTheNewSet) {
    const Leftover& l = GetParam();
    for (const auto& [name, content] : l.replaced) enginetest::writeFile(dir / name, content);
    for (const auto& [name, content] : l.extra) enginetest::writeFile(dir / name, content);
    EXPECT_EQ(recoverCommit(dir).size(), l.lines);
    EXPECT_EQ(folderFiles(dir), l.newSetWins ? kNew : kOld);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileCommitLeftovers,
    ::testing::Values(
        Leftover{"half a pending file", {{"a.txt.7-3.pending", "new a\n"}, {"b.txt.7-3.pending", "new"}}, {}, false},
        Leftover{"half a record", {{"a.txt.7-3.pending", "new a\n"}, {"b.txt.7-3.pending", kNew.at("b.txt")},
                                   {"c.txt.7-3.pending", "c\n"}, {"pendingCommit.tmp", "tamsel commit 1\na.t"}}, {}, false},
        Leftover{"a whole record, no file renamed",
                 {{"a.txt.7-3.pending", "new a\n"}, {"b.txt.7-3.pending", kNew.at("b.txt")}, {"c.txt.7-3.pending", "c\n"},
                  {"pendingCommit", kRecord}}, {}, true},
        Leftover{"a whole record, one file renamed",
                 {{"b.txt.7-3.pending", kNew.at("b.txt")}, {"c.txt.7-3.pending", "c\n"}, {"pendingCommit", kRecord}},
                 {{"a.txt", "new a\n"}}, true},
        Leftover{"a whole record, every file renamed", {{"pendingCommit", kRecord}},
                 {{"a.txt", "new a\n"}, {"b.txt", kNew.at("b.txt")}, {"c.txt", "c\n"}}, true},
        Leftover{"a damaged record",
                 {{"a.txt.7-3.pending", "new a\n"}, {"pendingCommit", "tamsel commit 1\n7-3\na.txt\n../x\nend\n"}}, {}, false, 1}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

using DocumentsCommitTest = enginetest::EngineTest;

TEST_F(DocumentsCommitTest, CommitsLandInOrderAndReadsSeeWhatIsQueued) {
    auto& docs = eng->documents();
    for (int i = 1; i <= 20; ++i)
        ASSERT_TRUE(docs.commit({{"x.txt", "x" + std::to_string(i) + "\n"}, {"y.txt", std::to_string(i)}}));
    EXPECT_EQ(docs.readText("y.txt"), "20"); // before it reaches the disk
    EXPECT_EQ(docs.readLines("x.txt"), (std::vector<std::string>{"x20"}));
    EXPECT_TRUE(docs.exists("x.txt"));
    docs.waitForWrites();
    EXPECT_EQ(slurp(documents / "x.txt"), "x20\n");
    EXPECT_EQ(slurp(documents / "y.txt"), "20");
    EXPECT_EQ(folderFiles(documents).size(), 2u);
}

// Commits queued faster than the disk takes them (they are merged then): every file ends as the last
// commit that named it left it, a file only an early commit named included.
TEST_F(DocumentsCommitTest, CommitsQueuedBehindABusyDiskLeaveEachFileAsTheLastOneLeftIt) {
    auto& docs = eng->documents();
    for (int i = 1; i <= 60; ++i) {
        std::vector<FileWrite> set{{"x.txt", std::to_string(i)}};
        if (i % 3 == 0) set.push_back({"y.txt", "y" + std::to_string(i)});
        if (i == 7) set.push_back({"z.txt", "early"});
        ASSERT_TRUE(docs.commit(set));
        ASSERT_EQ(docs.readText("x.txt"), std::to_string(i));
    }
    EXPECT_EQ(docs.readText("y.txt"), "y60");
    EXPECT_EQ(docs.readText("z.txt"), "early");
    docs.waitForWrites();
    EXPECT_EQ(slurp(documents / "x.txt"), "60");
    EXPECT_EQ(slurp(documents / "y.txt"), "y60");
    EXPECT_EQ(slurp(documents / "z.txt"), "early");
    EXPECT_EQ(folderFiles(documents).size(), 3u);
    EXPECT_EQ(docs.readText("z.txt"), "early"); // from the disk now
}

TEST_F(DocumentsCommitTest, AFailedCommitIsReportedOnTheMainThreadAndTheOldFileStays) {
    auto& docs = eng->documents();
    ASSERT_TRUE(docs.commit({{"x.txt", "good"}}));
    docs.waitForWrites();
    eng->console().clear();
    // The second file's pending name is too long for the folder: the whole set fails before its point.
    const std::string tooLong(250, 'z');
    ASSERT_TRUE(docs.commit({{"x.txt", "lost"}, {tooLong, "y"}}));
    docs.waitForWrites();
    ASSERT_EQ(eng->console().lines().size(), 1u);
    EXPECT_NE(eng->console().lines()[0].find("cannot save: " + tooLong), std::string::npos);
    EXPECT_EQ(slurp(documents / "x.txt"), "good");
    EXPECT_EQ(docs.readText("x.txt"), "good");

    docs.setWritesFail(true);
    EXPECT_FALSE(docs.commit({{"x.txt", "refused"}}));
    EXPECT_FALSE(docs.commit({{"../x.txt", "out"}}));
}

TEST_F(DocumentsCommitTest, AnEngineStartFinishesTheCommitAKillLeft) {
    eng.reset();
    enginetest::writeFile(documents / "a.txt", "old");
    enginetest::writeFile(documents / "a.txt.7-3.pending", "new");
    enginetest::writeFile(documents / "b.txt.7-4.pending", "never committed");
    enginetest::writeFile(documents / "pendingCommit", "tamsel commit 1\n7-3\na.txt\nend\n");
    EngineOptions o;
    o.headless = true;
    o.resourceDir = resources.string();
    o.documentsDir = documents.string();
    eng = makeEngine(o);
    EXPECT_EQ(eng->documents().readText("a.txt"), "new");
    EXPECT_EQ(folderFiles(documents), (Set{{"a.txt", "new"}}));
}

// A full disk at each write in turn, over commits shaped like the game's: the checkpoint (record and flag
// list), then one-file commits. After every commit the folder holds a state the commits passed through in
// order, never a newer flag list beside an older record; the player hears of it once; the next commit lands
// what failed, and after the last one everything is on disk.
class FullDisk : public ::testing::Test {
protected:
    const std::vector<Set> commits_ = {
        {{"record", "r1"}, {"flags", "a\n"}}, {{"flags", "a\nb\n"}}, {{"perm", "P\n"}},
        {{"record", "r2"}, {"flags", "a\nb\nc\n"}}, {{"flags", "a\nc\n"}}, {{"search", "s\n"}},
        {{"record", "r3"}, {"flags", "a\nc\nd\n"}}, {{"flags", "c\nd\n"}},
    };
    // The folder after each commit of a run that nothing disturbs.
    std::vector<Set> reference() const {
        std::vector<Set> states{{}};
        for (const auto& c : commits_) {
            Set next = states.back();
            for (const auto& [name, content] : c) next[name] = content;
            states.push_back(next);
        }
        return states;
    }
    enginetest::TempFolder temp{"full-disk"};
};

TEST_F(FullDisk, AtEachWriteInTurnNoSetIsTornAndTheNextCommitLandsWhatFailed) {
    const auto states = reference();
    int64_t totalWrites = 0;
    for (const auto& c : commits_) totalWrites += static_cast<int64_t>(c.size()) + 1; // its files and its record
    int torn = 0;
    for (int64_t at = 1; at <= totalWrites; ++at) {
        const fs::path dir = temp.path() / std::to_string(at);
        Console console;
        console.setEcho(false);
        {
            DocumentsOptions o;
            o.failWriteAt = at;
            DocumentsFolder docs(dir, &console, o);
            for (size_t i = 0; i < commits_.size(); ++i) {
                ASSERT_TRUE(docs.commit(writes(commits_[i])));
                docs.waitForWrites();
                const Set found = folderFiles(dir);
                bool passed = false;
                for (size_t j = 0; j <= i + 1; ++j) passed = passed || found == states[j];
                if (!passed) ++torn, ADD_FAILURE() << "write " << at << " failed: after commit " << i + 1 << " the folder is torn";
            }
        } // quitting tries once more when the last commit failed
        EXPECT_EQ(folderFiles(dir), states.back()) << "write " << at << " failed";
        int told = 0;
        for (const auto& line : console.lines()) told += line.find("cannot save: ") == 0;
        EXPECT_EQ(told, 1) << "write " << at << " failed";
    }
    std::cout << "full disk at each of " << totalWrites << " writes: " << torn << " torn" << std::endl;
}

// A disk that stays full for a while: every commit fails, the player is told once, and the game's files
// keep the last whole set until space comes back.
TEST_F(FullDisk, AFullDiskForSeveralCommitsIsToldOnceAndKeepsTheLastWholeSet) {
    const auto states = reference();
    Console console;
    console.setEcho(false);
    DocumentsOptions o;
    o.failWriteAt = 4; // the second commit's first write: it and the next two commits fail at once
    o.failWrites = 3;
    DocumentsFolder docs(temp.path(), &console, o);
    for (size_t i = 0; i < commits_.size(); ++i) {
        ASSERT_TRUE(docs.commit(writes(commits_[i])));
        docs.waitForWrites();
        if (i >= 1 && i <= 3) EXPECT_EQ(folderFiles(temp.path()), states[1]) << "commit " << i + 1;
    }
    EXPECT_EQ(folderFiles(temp.path()), states.back());
    ASSERT_EQ(console.lines().size(), 2u);
    EXPECT_NE(console.lines()[0].find("cannot save: "), std::string::npos);
    EXPECT_NE(console.lines()[0].find("No space left on device"), std::string::npos);
    EXPECT_EQ(console.lines()[1].rfind("saved again", 0), 0u);
}

} // namespace
