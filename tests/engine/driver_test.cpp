// The headless driver: scripts, their failures and the dump.
#include <sstream>

#include "EngineFixture.h"
#include "engine/driver/ScriptDriver.h"

using namespace engine;

namespace {

// Gives each test a ScriptDriver on an engine that already stands in the scene "menu", with "game"
// registered as a place to go. The tests tell results apart by the status of run(): 0 for success,
// 2 for a line that cannot be carried out, 3 for an until-scene that ran out of time.
class DriverTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        driver = std::make_unique<ScriptDriver>(*eng);
        struct Plain : Scene {};
        eng->scenes().registerScene("menu", [] { return std::make_unique<Plain>(); });
        eng->scenes().registerScene("game", [] { return std::make_unique<Plain>(); });
        eng->scenes().gotoScene("menu");
        // gotoScene() only asks for the change; this carries it out without advancing the clock,
        // so scripts start in "menu" at time 0.
        eng->scenes().processPending();
    }
    int run(const std::string& script) {
        std::istringstream in(script);
        // Emptied before each run, so both streams hold the output of the latest run only.
        out.str(""), err.str("");
        return driver->run(in, out, err);
    }
    std::unique_ptr<ScriptDriver> driver;
    std::ostringstream out, err;
};

TEST_F(DriverTest, BadLinesStopTheRunWithStatus2NamingTheLine) {
    const char* bad[] = {"jump 3", "wait", "wait -5", "wait 1.5", "touch 10", "touch 10 abc", "hold 1 2",
                         "touch-named nobody", "until-scene game", "dump now", "gyro 1",
                         "key", "key enter", "key-hold up", "key-hold up -1"};
    for (const char* line : bad) {
        const int status = run("# a comment\nwait 10\n\n" + std::string(line) + "\nwait 100000\n");
        EXPECT_EQ(status, 2) << line;
        EXPECT_NE(err.str().find("line 4"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(line), std::string::npos) << err.str();
        EXPECT_LT(eng->nowMs(), 100000) << "the run went on after " << line;
    }
}

TEST_F(DriverTest, KeysReachTheNewestListenerFirstAndHoldsLastTheirTime) {
    std::vector<std::string> heard;
    auto older = eng->addKeyListener([&](const KeyEvent& e) {
        heard.push_back(std::string("older ") + keyName(e.key) + (e.down ? " down" : " up"));
        return true;
    });
    // Added after the older listener, so it is asked first. Its true for pause ends the search
    // there, which leaves the older one hearing activate only.
    auto newer = eng->addKeyListener([&](const KeyEvent& e) {
        heard.push_back(std::string("newer ") + keyName(e.key) + (e.down ? " down" : " up"));
        return e.key == Key::Pause; // takes pause, lets the rest through
    });
    int64_t downAt = -1, upAt = -1;
    // The newest of the three, so it hears every key, and its false passes each one on. pause sets
    // both times first and activate overwrites them, so the difference measures the 1200 ms hold.
    eng->addKeyListener([&](const KeyEvent& e) {
        (e.down ? downAt : upAt) = eng->nowMs();
        return false;
    });
    ASSERT_EQ(run("key pause\nkey-hold activate 1200\n"), 0) << err.str();
    EXPECT_EQ(heard, (std::vector<std::string>{"newer pause down", "newer pause up", "newer activate down",
                                               "older activate down", "newer activate up", "older activate up"}));
    EXPECT_EQ(upAt - downAt, 1200);
    eng->removeKeyListener(newer);
    eng->removeKeyListener(older);
}

TEST_F(DriverTest, UntilSceneFailureExits3AndSuccessStopsWhenTheSceneArrives) {
    EXPECT_EQ(run("until-scene game 500\n"), 3);
    EXPECT_NE(err.str().find("line 1"), std::string::npos);
    const int64_t before = eng->nowMs();
    // The scene arrives 250 ms into the 5000 allowed. The clock afterwards shows that the wait
    // stops at the arrival and that dump takes no time.
    eng->timers().performWithDelay(250, [this] { eng->scenes().gotoScene("game"); });
    EXPECT_EQ(run("until-scene game 5000\ndump\n"), 0) << err.str();
    EXPECT_EQ(eng->nowMs(), before + 250);
}

TEST_F(DriverTest, TouchesAndCommentsAndGameCommands) {
    std::vector<std::string> log;
    auto r = eng->graphics().newRect(100, 100, 40, 40);
    r->name = "Art/ui.png#1";
    r->setTouchListener([&](const TouchEvent& e) {
        log.push_back(std::to_string(static_cast<int>(e.phase)) + "@" + std::to_string(int(e.x)));
        return true;
    });
    eng->stage().sceneLayer().insert(r);
    std::vector<std::string> seenArgs;
    // A command handler gets the words after the command's name and returns an error text, empty
    // for success. The bare "flag" at the end of this test returns a text and so gives status 2.
    driver->addCommand("flag", [&](const std::vector<std::string>& a) {
        seenArgs = a;
        return a.empty() ? std::string("expected flag NAME") : std::string();
    });
    // The # inside Art/ui.png#1 belongs to the name, while one that follows a space starts a
    // comment.
    const int status = run("touch 110 110   # tap\npress 105 105\nwait 100\nrelease 300 300\n"
                           "touch-named Art/ui.png#1 # by its frame name\nflag MooreActive\nhold 110 110 200\n");
    EXPECT_EQ(status, 0) << err.str();
    // The release at 300 lies outside the square, which ends at 140, yet it goes to the object
    // that took the press. touch-named aims at the centre, 100 + 40 / 2 = 120.
    EXPECT_EQ(log, (std::vector<std::string>{"0@110", "2@110", "0@105", "2@300", "0@120", "2@120", "0@110",
                                             "2@110"}));
    EXPECT_EQ(seenArgs, (std::vector<std::string>{"MooreActive"}));
    // wait 100 and the hold of 200 make up the whole time; taps, presses and releases add none.
    EXPECT_EQ(eng->nowMs(), 300);
    EXPECT_EQ(run("flag\n"), 2);
}

TEST_F(DriverTest, DumpListsVisibleObjectsInDrawingOrderWithSoundsAndExtensions) {
    // The rectangle "a" sits at 0 inside this group, so its dumped values must combine both: x is
    // 10 + 0 = 10, and its alpha is the 0.5 of the group.
    auto group = std::make_shared<Group>();
    group->x = 10;
    group->alpha = 0.5;
    eng->stage().sceneLayer().insert(group);
    auto a = eng->graphics().newRect(0, 0, 20, 10);
    a->name = "a";
    group->insert(a);
    auto hidden = eng->graphics().newRect(0, 0, 20, 10);
    hidden->name = "hidden";
    hidden->isVisible = false;
    group->insert(hidden);
    auto clear = eng->graphics().newRect(0, 0, 20, 10);
    clear->name = "clear";
    clear->alpha = 0;
    eng->stage().sceneLayer().insert(clear);
    TextOptions to;
    to.text = "Hello";
    to.x = 50;
    eng->stage().overlay("top").insert(eng->graphics().newText(to));
    driver->addDumpExtension([](nlohmann::json& d) { d["game"] = 42; });

    ASSERT_EQ(run("wait 100\ndump\n"), 0) << err.str();
    std::string line = out.str();
    ASSERT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << "one line";
    auto d = nlohmann::json::parse(line);
    EXPECT_EQ(d["time"], 100);
    EXPECT_EQ(d["scene"], "menu");
    EXPECT_EQ(d["game"], 42);
    // "hidden" drops out through isVisible and "clear" through its alpha of 0, which leaves two.
    // The overlay's text follows the scene layer's objects because it is drawn over them.
    ASSERT_EQ(d["objects"].size(), 2u) << d.dump();
    EXPECT_EQ(d["objects"][0]["name"], "a");
    EXPECT_EQ(d["objects"][0]["kind"], "rect");
    EXPECT_EQ(d["objects"][0]["x"], 10);
    EXPECT_EQ(d["objects"][0]["width"], 20);
    EXPECT_EQ(d["objects"][0]["alpha"], 0.5);
    EXPECT_EQ(d["objects"][1]["text"], "Hello");
    EXPECT_TRUE(d["sounds"].is_array());
}

// Scripts name sheet images and sprites by the frame they show and texts by their words.
TEST_F(DriverTest, SheetFramesAndTextsAreNamedAsAPlayerSeesThem) {
    SheetRecord rec;
    FrameRect pause, play;
    pause.width = pause.height = play.width = play.height = 10;
    pause.name = "pause";
    play.name = "play";
    rec.frames = {pause, play};
    auto sheet = eng->graphics().newImageSheet("missing.png", rec);
    // Frames are numbered from 1: this image shows "pause", and the sequence below, starting at 2,
    // shows "play". Both names come from the record, not from the picture file.
    eng->stage().sceneLayer().insert(eng->graphics().newSheetImage(sheet, 1, 20, 20));
    SpriteSequence showsPlay;
    showsPlay.name = "p";
    showsPlay.start = 2;
    auto sprite = eng->graphics().newSprite(sheet, {showsPlay}, 60, 20);
    eng->stage().sceneLayer().insert(sprite);
    TextOptions to;
    to.text = "Back";
    to.y = 100;
    auto back = eng->graphics().newText(to);
    int taps = 0;
    back->setTouchListener([&](const TouchEvent& e) { taps += e.phase == TouchPhase::Began; return true; });
    eng->stage().sceneLayer().insert(back);

    ASSERT_EQ(run("touch-named Back\ndump\n"), 0) << err.str();
    EXPECT_EQ(taps, 1);
    auto d = nlohmann::json::parse(out.str());
    std::vector<std::string> names;
    for (const auto& o : d["objects"]) names.push_back(o.value("name", o.value("text", "")));
    EXPECT_EQ(names, (std::vector<std::string>{"pause", "play", "Back"}));
}

TEST_F(DriverTest, ExitSendsTheExitEventAndStopsTheScript) {
    std::vector<std::string> events;
    eng->addSystemListener([&](SystemEventType t) { events.push_back(systemEventName(t)); });
    EXPECT_EQ(run("suspend\nresume\nexit\nwait 5000\n"), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"applicationSuspend", "applicationResume", "applicationExit"}));
    // The clock still stands at 0, so the wait after exit was never run.
    EXPECT_EQ(eng->nowMs(), 0);
}

TEST_F(DriverTest, ScreenshotCommandWritesAPng) {
    const auto file = (root / "s.png").string();
    EXPECT_EQ(run("screenshot " + file + "\n"), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(file));
    // The folders no/dir do not exist, so the file cannot be written, and that counts as a failed
    // line.
    EXPECT_EQ(run("screenshot " + (root / "no" / "dir" / "s.png").string() + "\n"), 2);
}

} // namespace

#include "engine/driver/Program.h"

namespace {

// argv points into the strings of args, a copy that lives until runProgram() returns. --chapter is
// declared here as a game option with a value, and both words are to be handed on to the start
// callback.
int runWith(std::vector<std::string> args, const StartGame& start, const std::function<void()>& stop = nullptr) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    ProgramInfo info;
    info.gameOptions = {{"--chapter", "NAME", "a game option"}};
    return runProgram(static_cast<int>(argv.size()), argv.data(), info, start, stop);
}

TEST(ProgramTest, ParsesEngineOptionsPassesTheRestAndReturnsTheScriptStatus) {
    const enginetest::TempFolder temp("program");
    const auto& dir = temp.path();
    // The start callback changes scene at 500 ms, inside the window of this until-scene, which
    // runs from 100 to 1100 ms.
    enginetest::writeFile(dir / "ok.txt", "wait 100\nuntil-scene next 1000\n");
    enginetest::writeFile(dir / "fail.txt", "until-scene never 100\n");
    std::vector<std::string> gameArgs;
    bool headless = false;
    uint64_t firstRandom = 0;
    std::vector<std::string> events;
    auto start = [&](Engine& e, ScriptDriver* driver, const std::vector<std::string>& args) {
        gameArgs = args;
        headless = e.isHeadless() && driver != nullptr;
        // Drawn before anything else in the callback, so it shows that --seed is applied by the
        // time the game starts.
        firstRandom = e.random().next();
        e.console().setEcho(false);
        struct Plain : Scene {};
        e.scenes().registerScene("next", [] { return std::make_unique<Plain>(); });
        e.addSystemListener([&](SystemEventType t) { events.push_back(systemEventName(t)); });
        e.timers().performWithDelay(500, [&e] { e.scenes().gotoScene("next"); });
    };
    const std::string docs = (dir / "docs").string(), res = dir.string();
    std::string sceneAtStop;
    Engine* started = nullptr;
    // Keeps the engine's address for the stop callback, which gets no arguments. The pointer must
    // not be used once runProgram() has returned.
    auto startAndKeep = [&](Engine& e, ScriptDriver* d, const std::vector<std::string>& a) {
        started = &e;
        start(e, d, a);
    };
    EXPECT_EQ(runWith({"tamsel", "--headless", "--seed", "9", "--script", (dir / "ok.txt").string(), "--resources",
                       res, "--documents", docs, "--chapter", "X"},
                      startAndKeep, [&] { sceneAtStop = started->scenes().currentSceneName(); }),
              0);
    EXPECT_EQ(sceneAtStop, "next"); // the engine still stands when the game stops
    EXPECT_TRUE(headless);
    EXPECT_EQ(gameArgs, (std::vector<std::string>{"--chapter", "X"}));
    EXPECT_EQ(firstRandom, Random(9).next());
    // The listener is added inside the start callback, so applicationStart is sent after that
    // callback. A script that simply runs out sends this listener nothing more.
    EXPECT_EQ(events, (std::vector<std::string>{"applicationStart"}));
    EXPECT_TRUE(std::filesystem::is_directory(docs));
    EXPECT_EQ(runWith({"tamsel", "--headless", "--script", (dir / "fail.txt").string(), "--documents", docs}, start),
              3);
    // A seed that is not a number and a script file that does not exist both give 1, which keeps
    // start-up errors apart from the script statuses 2 and 3.
    EXPECT_EQ(runWith({"tamsel", "--headless", "--seed", "x1", "--documents", docs}, start), 1);
    EXPECT_EQ(runWith({"tamsel", "--headless", "--script", (dir / "none.txt").string()}, start), 1);
}

} // namespace
