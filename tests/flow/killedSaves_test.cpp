// The built program killed in the middle of its saves: a seeded playthrough (recorded in process as a
// driver script) is replayed with the process killed on entry to each rename of its save commits, and at
// random moments; after each kill a restart must find the four files exactly as one whole commit of the
// uninterrupted run left them, and Resume must play on from there as it does from a clean copy of them.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/FileCommit.h"
#include "tests/support/TestGame.h"

extern char** environ;

namespace tamsel {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

#ifdef TAMSEL_PROGRAM

using Files = std::map<std::string, std::string>; // the four save files that exist -> content

constexpr uint64_t kSeed = 20261224;
constexpr int64_t kPlayMs = 25 * 60 * 1000; // virtual time of the playthrough
constexpr int64_t kLongPlayMs = 150 * 60 * 1000; // of the long session (over a thousand renames)
constexpr int kRandomKills = 12;
const std::vector<std::string> kSaveFiles = {"mySaveData.txt", "mySearchSaveData.txt", "myPermData.txt",
                                             "passedDataSave"};
// After a restart: the state found, then Resume (when the menu offers it) and the scene it leads to.
const std::string kRestartScript =
    "wait 2500\ndump\ntouch-named Resume\nuntil-scene gameLoop 3000\nwait 400\ndump\n";
const std::string kRestartScriptNoResume = "wait 2500\ndump\n";

Files saveFiles(const fs::path& dir) {
    Files out;
    for (const auto& name : kSaveFiles)
        if (fs::exists(dir / name)) out[name] = slurp(dir / name);
    return out;
}

std::vector<json> dumps(const std::string& output) {
    std::vector<json> out;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{') continue;
        auto j = json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("scene")) out.push_back(std::move(j));
    }
    return out;
}

const json* findObject(const json& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
        if (o.value("name", "") == name || o.value("text", "") == name) return &o;
    return nullptr;
}

std::string at(const json& o, double dx = 0) {
    const int x = static_cast<int>(o["x"].get<double>() + o["width"].get<double>() / 2 + dx);
    const int y = static_cast<int>(o["y"].get<double>() + o["height"].get<double>() / 2);
    return std::to_string(x) + " " + std::to_string(y);
}

// Plays from New Game with seeded answers, touching through the stand-in screens, and returns what it did
// as a driver script.
// One of the objects on the stage that take a touch, drawn by the seeded pick; nullptr when none does.
const json* anyTouchable(const json& d, std::mt19937& pick) {
    std::vector<const json*> all;
    for (const auto& obj : d["objects"])
        if (obj.value("touchable", false) && obj["x"].get<double>() >= 0 && obj["y"].get<double>() >= 0 &&
            obj["x"].get<double>() < 1280 && obj["y"].get<double>() < 720)
            all.push_back(&obj);
    return all.empty() ? nullptr : all[pick() % all.size()];
}

std::string recordPlaythrough(int64_t playMs) {
    testing::TestGameOptions o;
    o.seed = kSeed;
    testing::TestGame game(o);
    std::mt19937 pick(kSeed);
    std::string script;
    auto run = [&](const std::string& command) {
        script += command + "\n";
        std::string out;
        EXPECT_EQ(game.runScript(command + "\n", &out), 0) << command << "\n" << out;
    };
    bool started = false;
    std::map<std::string, size_t> visits, first; // per chapter step: choices made, the first answer drawn
    while (game.engine().nowMs() < playMs) {
        const json d = game.dump();
        if (d["scene"] == "startMenu") {
            if (started && d["storyRule"] == "21") break; // the story is over
            if (!started && findObject(d, "New")) run("touch-named New"), started = true;
            else run("wait 250");
        } else if (findObject(d, "standIn")) {
            run("touch-named standIn");
        } else if (const json* back = findObject(d, "Back")) {
            run("touch " + at(*back, -(*back)["width"].get<double>() / 2 - 30)); // its box, left of the word
            run("wait 250");
        } else if (findObject(d, "UI/BDSelect.png")) {
            run("wait 2000"); // every answer of the choice faded in
            const json all = game.dump();
            std::vector<const json*> answers;
            for (const auto& obj : all["objects"])
                if (obj.value("name", "") == "UI/BDSelect.png") answers.push_back(&obj);
            if (answers.empty()) continue;
            // A choice met again takes the next answer, so a question that leads back cannot loop for ever.
            const std::string where = all["passedData"].value("currentScene", "") + "/" +
                                      std::to_string(all["passedData"].value("currentSceneId", 0));
            const size_t visit = visits[where]++;
            if (visit == 0) first[where] = pick();
            run("hold " + at(*answers[(first[where] + visit) % answers.size()]) + " 1100");
        } else if (const json* any = anyTouchable(d, pick)) {
            run("touch " + at(*any)); // the case screens, the map, searches, investigations
            run("wait 400");
        } else if (d["scene"] != "conversationScene" && pick() % 2) {
            // Screens that take touches on the whole stage (the crime scenes, the range)
            run("touch " + std::to_string(pick() % 1280) + " " + std::to_string(pick() % 720));
            run("wait 250");
        } else {
            run("wait 250");
        }
    }
    return script;
}

// Runs the program; its exit status as waitpid gives it, standard output in `out` when given.
int runProgram(const std::vector<std::string>& args, const fs::path& outFile, pid_t* started = nullptr,
               const std::function<void(pid_t)>& whileRunning = {}) {
    std::vector<std::string> all = {TAMSEL_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    if (started) *started = pid;
    if (whileRunning) whileRunning(pid);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

bool killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

// A temporary folder on memory when there is one: a process kill leaves the kernel's view of the files,
// which is what is tested here, and the fsyncs of hundreds of runs would cost minutes on a disk.
fs::path scratchRoot() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "tamsel-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// Runs jobs 0..count-1 on a few threads.
void parallel(int count, const std::function<void(int)>& job) {
    std::atomic<int> next{0};
    const unsigned workers = std::max(2u, std::min(6u, std::thread::hardware_concurrency())); // a shared machine
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (int i; (i = next++) < count;) job(i);
        });
    for (auto& t : threads) t.join();
}

class KilledSaves : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = scratchRoot();
        ASSERT_FALSE(root_.empty());
        std::ofstream(root_ / "play.script") << recordPlaythrough(kPlayMs) << "wait 1000\ndump\n";
        // The uninterrupted run, tracing the files after every commit.
        const std::vector<std::string> args = {"--headless", "--seed", std::to_string(kSeed), "--script",
                                               (root_ / "play.script").string(), "--documents",
                                               (root_ / "reference").string(), "--save-trace",
                                               (root_ / "trace").string()};
        ASSERT_EQ(runProgram(args, root_ / "reference.out"), 0);
        std::ifstream list(root_ / "trace" / "commits.txt");
        commits_.push_back({0, 0, {}}); // before the first commit: an empty folder
        for (int64_t number, renames, syncs; list >> number >> renames >> syncs;)
            commits_.push_back({renames, syncs, saveFiles(root_ / "trace" / std::to_string(number))});
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        if (!std::getenv("TAMSEL_KEEP_KILLS")) fs::remove_all(root_, ec);
    }

    struct Commit {
        int64_t renames; // renames made up to the end of this commit
        int64_t syncs;   // and fsyncs
        Files files;
    };

    static std::vector<std::string> playArgs(const fs::path& docs) {
        return {"--headless", "--seed", std::to_string(kSeed), "--script", (root_ / "play.script").string(),
                "--documents", docs.string()};
    }

    // What a restart over these files shows, and where Resume leads; "" when all is as expected.
    static std::string restartFinds(const fs::path& docs, const Files& expected, const fs::path& out) {
        const bool canResume = expected.count("mySaveData.txt") && expected.at("mySaveData.txt").find("gameStarted\n") != std::string::npos;
        const fs::path script = docs.string() + ".restart";
        std::ofstream(script) << (canResume ? kRestartScript : kRestartScriptNoResume);
        const int status = runProgram({"--headless", "--seed", "1", "--script", script.string(), "--documents", docs.string()}, out);
        if (status != 0) return "restart exited with status " + std::to_string(status) + "\n" + slurp(out);
        auto found = dumps(slurp(out));
        if (found.empty()) return "restart printed no dump";
        std::string wrong = compareWithFiles(found.front(), expected);
        if (!wrong.empty() || !canResume) return wrong;
        if (found.size() < 2) return "Resume printed no dump";
        const json& resumed = found.back();
        const json expectedLanding = landingFrom(expected);
        for (const char* key : {"scene", "storyRule"})
            if (resumed[key] != expectedLanding[key])
                return std::string("Resume led to ") + key + " " + resumed[key].dump() + ", a clean copy to " + expectedLanding[key].dump();
        if (resumed["passedData"] != expectedLanding["passedData"]) return "Resume left another record than a clean copy";
        return "";
    }

    // The lists and the record a start-up took from the files must be exactly theirs.
    static std::string compareWithFiles(const json& dump, const Files& files) {
        auto lines = [&](const char* name) {
            json list = json::array();
            if (!files.count(name)) return list;
            std::istringstream in(files.at(name));
            for (std::string l; std::getline(in, l);) list.push_back(l);
            return list;
        };
        const std::pair<const char*, const char*> lists[] = {
            {"flags", "mySaveData.txt"}, {"searchFlags", "mySearchSaveData.txt"}, {"permFlags", "myPermData.txt"}};
        for (const auto& [key, file] : lists)
            if (dump[key] != lines(file)) return std::string(key) + " " + dump[key].dump() + " but " + file + " " + lines(file).dump();
        const json record = files.count("passedDataSave") ? json::parse(files.at("passedDataSave"), nullptr, false) : json();
        if (record.is_object()) {
            for (const auto& [key, value] : record.items())
                if (dump["passedData"][key] != value) return "passed-data member " + key + " differs from the file";
        } else if (dump["passedData"].contains("currentScene")) {
            return "a record was restored from no saved record";
        }
        return "";
    }

    // Resume over a clean copy of the files, through the program; one run for each state, as many kill
    // points share it.
    static json landingFrom(const Files& files) {
        const std::string key = json(files).dump();
        {
            std::lock_guard lock(landingMutex_);
            if (auto it = landings_.find(key); it != landings_.end()) return it->second;
        }
        const fs::path docs = root_ / ("clean-" + std::to_string(std::hash<std::string>()(key)) + "-" +
                                       std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())));
        fs::create_directories(docs);
        for (const auto& [name, content] : files) std::ofstream(docs / name, std::ios::binary) << content;
        const fs::path script = docs.string() + ".restart";
        std::ofstream(script) << kRestartScript;
        runProgram({"--headless", "--seed", "1", "--script", script.string(), "--documents", docs.string()}, docs.string() + ".out");
        auto found = dumps(slurp(docs.string() + ".out"));
        std::lock_guard lock(landingMutex_);
        return landings_[key] = found.empty() ? json() : found.back();
    }

    // The commit whose renames include the nth.
    static size_t commitOfRename(int64_t n) {
        for (size_t c = 1; c < commits_.size(); ++c)
            if (n <= commits_[c].renames) return c;
        return commits_.size();
    }
    static size_t commitOfSync(int64_t n) {
        for (size_t c = 1; c < commits_.size(); ++c)
            if (n <= commits_[c].syncs) return c;
        return commits_.size();
    }

    // Kills the replay at each point of a kind and checks the restart; failures as lines.
    static std::vector<std::string> killAtEach(const char* option, int64_t points,
                                               const std::function<const Files&(int64_t)>& expected) {
        std::mutex m;
        std::vector<std::string> failures;
        parallel(static_cast<int>(points), [&](int i) {
            const int64_t n = i + 1;
            const fs::path docs = root_ / (std::string(option + 2) + "-" + std::to_string(n));
            auto args = playArgs(docs);
            args.insert(args.end(), {option, std::to_string(n)});
            const std::string wrong = killed(runProgram(args, docs.string() + ".out"))
                                          ? restartFinds(docs, expected(n), docs.string() + ".restart.out")
                                          : "not killed";
            std::lock_guard lock(m);
            if (!wrong.empty()) failures.push_back(std::string(option) + " " + std::to_string(n) + ": " + wrong);
        });
        return failures;
    }

    static fs::path root_;
    static std::vector<Commit> commits_;
    static std::mutex landingMutex_;
    static std::map<std::string, json> landings_;
};

fs::path KilledSaves::root_;
std::vector<KilledSaves::Commit> KilledSaves::commits_;
std::mutex KilledSaves::landingMutex_;
std::map<std::string, json> KilledSaves::landings_;

TEST_F(KilledSaves, AtEveryRenameARestartFindsOneWholeCommitAndResumesFromIt) {
    ASSERT_GT(commits_.size(), 20u) << "the playthrough saved too little to be a test";
    const int64_t renames = commits_.back().renames;
    parallel(static_cast<int>(commits_.size()), [&](int c) { landingFrom(commits_[c].files); });
    // The first rename of a commit is its record's: killed there, the commit never happened.
    const auto failures = killAtEach("--kill-at-rename", renames, [](int64_t n) -> const Files& {
        const size_t c = commitOfRename(n);
        return commits_[n == commits_[c - 1].renames + 1 ? c - 1 : c].files;
    });
    std::cout << "kill points: " << renames << " renames in " << commits_.size() - 1 << " commits; failures: "
              << failures.size() << std::endl;
    for (const auto& f : failures) ADD_FAILURE() << f;
}

// Each commit fsyncs its files and its record before the record's rename (the commit point), and the
// folder twice after it.
TEST_F(KilledSaves, AtEveryFsyncARestartFindsOneWholeCommitAndResumesFromIt) {
    const int64_t syncs = commits_.back().syncs;
    const auto failures = killAtEach("--kill-at-sync", syncs, [](int64_t n) -> const Files& {
        const size_t c = commitOfSync(n);
        const int64_t beforePoint = commits_[c].renames - commits_[c - 1].renames; // its files and its record
        return commits_[n - commits_[c - 1].syncs <= beforePoint ? c - 1 : c].files;
    });
    std::cout << "kill points: " << syncs << " fsyncs in " << commits_.size() - 1 << " commits; failures: "
              << failures.size() << std::endl;
    for (const auto& f : failures) ADD_FAILURE() << f;
}

TEST_F(KilledSaves, AtRandomMomentsARestartFindsSomeWholeCommit) {
    // How long the uninterrupted run takes, to spread the kills over it.
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(runProgram(playArgs(root_ / "timed"), root_ / "timed.out"), 0);
    const auto runUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
    std::set<std::string> whole;
    for (const auto& c : commits_) whole.insert(json(c.files).dump());
    std::mt19937_64 rng(kSeed);
    std::vector<int64_t> delays;
    for (int i = 0; i < kRandomKills; ++i) delays.push_back(static_cast<int64_t>(rng() % static_cast<uint64_t>(runUs)));
    std::mutex m;
    std::vector<std::string> failures;
    parallel(kRandomKills, [&](int i) {
        const fs::path docs = root_ / ("random-" + std::to_string(i));
        const int status = runProgram(playArgs(docs), docs.string() + ".out", nullptr, [&](pid_t pid) {
            std::this_thread::sleep_for(std::chrono::microseconds(delays[i]));
            ::kill(pid, SIGKILL);
        });
        (void)status; // a kill after the run's end leaves its last commit
        // What a start recovers first (the program does the same), then the restart itself.
        engine::recoverCommit(docs);
        const Files found = saveFiles(docs);
        std::string wrong = whole.count(json(found).dump()) ? restartFinds(docs, found, docs.string() + ".restart.out")
                                                            : "the files are no traced commit: " + json(found).dump();
        std::lock_guard lock(m);
        if (!wrong.empty()) failures.push_back("random kill " + std::to_string(i) + ": " + wrong);
    });
    for (const auto& f : failures) ADD_FAILURE() << f;
}

// A full disk at each write of the playthrough in turn (every write is a pending file or a commit record,
// so there are as many as renames): the run plays on, every set it lands is one the uninterrupted run
// landed too (never a flag list beside an older record), the next commit lands what failed, and the
// player is told once.
TEST_F(KilledSaves, AFullDiskAtEachWriteInTurnTearsNoSetAndIsToldOnce) {
    const int64_t writes = commits_.back().renames;
    std::set<std::string> whole;
    for (const auto& c : commits_) whole.insert(json(c.files).dump());
    std::mutex m;
    std::vector<std::string> failures;
    parallel(static_cast<int>(writes), [&](int i) {
        const int64_t n = i + 1;
        const fs::path docs = root_ / ("full-" + std::to_string(n));
        auto args = playArgs(docs);
        args.insert(args.end(), {"--fail-write-at", std::to_string(n), "--save-trace", docs.string() + ".trace"});
        std::string wrong;
        if (runProgram(args, docs.string() + ".out") != 0) wrong = "the run did not end normally";
        std::ifstream list(docs.string() + ".trace/commits.txt");
        for (int64_t number, renames, syncs; wrong.empty() && list >> number >> renames >> syncs;) {
            const Files landed = saveFiles(docs.string() + ".trace/" + std::to_string(number));
            if (!whole.count(json(landed).dump())) wrong = "commit " + std::to_string(number) + " landed a torn set: " + json(landed).dump();
        }
        if (wrong.empty() && saveFiles(docs) != commits_.back().files) wrong = "the last set did not land";
        const std::string out = slurp(docs.string() + ".out");
        size_t told = 0;
        for (size_t at = 0; (at = out.find("cannot save: ", at)) != std::string::npos; ++at) ++told;
        if (wrong.empty() && told != 1) wrong = "told " + std::to_string(told) + " times";
        std::lock_guard lock(m);
        if (!wrong.empty()) failures.push_back("write " + std::to_string(n) + " failed: " + wrong);
    });
    std::cout << "full disk at each of " << writes << " writes; torn or wrong: " << failures.size() << std::endl;
    for (const auto& f : failures) ADD_FAILURE() << f;
}

// A long session (hours of play, over a thousand renames): a process run per kill point would take hours,
// so the one run copies the folder at each rename and fsync, as a kill there leaves it (the real kills above
// show that is what a kill leaves). Every copy must recover to the commit before the point or the one it
// belongs to; a restart of the program, with Resume, is run on one copy on each side of every commit point.
TEST_F(KilledSaves, AtEveryRenameAndFsyncOfALongSessionARestartFindsOneWholeCommit) {
    const fs::path dir = root_ / "long";
    fs::create_directories(dir);
    std::ofstream(dir / "play.script") << recordPlaythrough(kLongPlayMs) << "wait 1000\ndump\n";
    const std::vector<std::string> args = {"--headless", "--seed", std::to_string(kSeed), "--script",
                                           (dir / "play.script").string(), "--documents", (dir / "docs").string(),
                                           "--save-trace", (dir / "trace").string(), "--save-snapshots",
                                           (dir / "points").string()};
    ASSERT_EQ(runProgram(args, dir / "reference.out"), 0);
    std::vector<Files> states = {{}};
    std::ifstream traced(dir / "trace" / "commits.txt");
    int64_t renames = 0, syncs = 0;
    for (int64_t number; traced >> number >> renames >> syncs;) states.push_back(saveFiles(dir / "trace" / std::to_string(number)));
    ASSERT_GE(renames, 1000) << "the session is not long enough";

    struct Point {
        int64_t number;
        size_t commit;
        bool newSet;
    };
    std::vector<Point> points;
    std::ifstream list(dir / "points" / "points.txt");
    for (Point p; list >> p.number >> p.commit >> p.newSet;) points.push_back(p);
    ASSERT_EQ(static_cast<int64_t>(points.size()), renames + syncs);
    std::mutex m;
    std::vector<std::string> failures;
    std::set<std::pair<size_t, bool>> restarted;
    std::vector<size_t> restartAt;
    for (size_t i = 0; i < points.size(); ++i)
        if (restarted.insert({points[i].commit, points[i].newSet}).second) restartAt.push_back(i);
    auto expectedOf = [&](const Point& p) -> const Files& { return states.at(p.newSet ? p.commit : p.commit - 1); };
    parallel(static_cast<int>(points.size()), [&](int i) {
        const fs::path copy = dir / "points" / std::to_string(points[i].number);
        const auto said = engine::recoverCommit(copy);
        std::string wrong = said.empty() ? "" : "recovery said: " + said.front();
        if (wrong.empty() && saveFiles(copy) != expectedOf(points[i])) wrong = "the files are " + json(saveFiles(copy)).dump();
        std::lock_guard lock(m);
        if (!wrong.empty()) failures.push_back("point " + std::to_string(points[i].number) + ": " + wrong);
    });
    parallel(static_cast<int>(restartAt.size()), [&](int k) {
        const Point& p = points[restartAt[k]];
        const fs::path copy = dir / "points" / std::to_string(p.number);
        const std::string wrong = restartFinds(copy, expectedOf(p), copy.string() + ".restart.out");
        std::lock_guard lock(m);
        if (!wrong.empty()) failures.push_back("restart at point " + std::to_string(p.number) + ": " + wrong);
    });
    std::cout << "long session: " << renames << " renames and " << syncs << " fsyncs in " << states.size() - 1
              << " commits, " << restartAt.size() << " restarts; torn: " << failures.size() << std::endl;
    for (const auto& f : failures) ADD_FAILURE() << f;
}

#endif

// The router's checkpoint is one commit: the first set on disk with the new record is also the first with
// the flags saved since the last write (split in two, a kill between them left the record newer).
TEST(Checkpoint, TheRecordAndTheFlagListAreOneCommit) {
    testing::TestGameOptions bare;
    bare.registerScenes = bare.startUp = false;
    testing::TestGame scratch(bare); // only for its temporary folder
    testing::TestGameOptions o;
    o.saveHooks.traceDir = (scratch.documentsDir() / "trace").string();
    testing::TestGame game(o);
    game.save().saveData(std::string("MooreActive"));
    game.data().currentScene = "AtHomeDay";
    game.gotoScene("gameLoop");
    game.advance(300);
    game.engine().documents().waitForWrites();
    std::ifstream list(fs::path(o.saveHooks.traceDir) / "commits.txt");
    int firstRecord = 0, firstFlag = 0;
    for (int number, renames; list >> number >> renames;) {
        const fs::path dir = fs::path(o.saveHooks.traceDir) / std::to_string(number);
        if (!firstRecord && slurp(dir / "passedDataSave").find("AtHomeDay") != std::string::npos) firstRecord = number;
        if (!firstFlag && slurp(dir / "mySaveData.txt").find("MooreActive\n") != std::string::npos) firstFlag = number;
    }
    EXPECT_GT(firstRecord, 0);
    EXPECT_EQ(firstRecord, firstFlag);
}

} // namespace
} // namespace tamsel
