/*
 * Builds a list of jobs, most of them for one output file, and runs them on a pool of threads,
 * skipping outputs that are still up to date. generateAll() calls the add functions in turn on the
 * calling thread; they read the data files, work out the paths and queue closures in a Run. The
 * drawing, sound making and copying wait inside those closures until Run::execute() starts the
 * workers. What a closure needs must therefore be captured by value, shared, or outlive the run.
 * By then the task list no longer changes, and one mutex guards the log and the counters.
 */
#include "tools/assetgen/Generator.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/investigate/findWords.h"
#include "game/toolkit/sheetVocabulary.h"
#include "tools/assetgen/art/pictures/DriveArt.h"
#include "tools/assetgen/canvas/ImageFile.h"
#include "tools/assetgen/sound/Music.h"
#include "tools/assetgen/Paths.h"
#include "tools/assetgen/art/pictures/Pictures.h"
#include "tools/assetgen/sheets/SheetBuilder.h"
#include "tools/assetgen/sound/Sfx.h"
#include "tools/assetgen/sound/Voices.h"
#ifdef TAMSEL_ASSETGEN_VIDEOS
#include "tools/assetgen/video/Videos.h"
#endif

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// make returns true on success and may fill its string with the reason for a failure. With no
// inputs listed, a task runs when its output is missing, older than the generator, or forced.
struct Task {
    fs::path out;                    // the output checked for freshness
    std::vector<fs::path> inputs;    // data files it is made from
    std::function<bool(std::string&)> make;
};

// Used in two phases: one thread adds the tasks, then execute() runs them. add() takes no lock, so
// it must not be called once the workers have started; note() locks and may be called in either
// phase.
class Run {
public:
    Run(const GeneratorOptions& o, std::ostream& log) : opt_(o), log_(log) {}

    void add(Task t) { tasks_.push_back(std::move(t)); }
    void note(const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex_);
        log_ << line << "\n";
    }

    GeneratorReport execute() {
        // hardware_concurrency() may return 0 when the number of cores is unknown, so at least one
        // worker is asked for; with none, the tasks would be passed over without a word.
        unsigned n = opt_.threads ? opt_.threads : std::max(1u, std::thread::hardware_concurrency());
        std::atomic<size_t> next{0};
        std::vector<std::thread> pool;
        for (unsigned i = 0; i < n; ++i)
            pool.emplace_back([&] {
                // Reading and raising the counter is one atomic step, so two workers cannot take
                // the same task. With three tasks the workers draw 0, 1 and 2, and whoever draws 3
                // or more leaves the loop.
                for (size_t k; (k = next++) < tasks_.size();) runOne(tasks_[k]);
            });
        // The workers write report_ and use this object, so they must have ended before the report
        // is read here without the lock.
        for (auto& t : pool) t.join();
        return report_;
    }

    const GeneratorOptions& options() const { return opt_; }

private:
    bool fresh(const Task& t) const {
        if (opt_.force) return false;
        std::error_code ec;
        auto outTime = fs::last_write_time(t.out, ec);
        // A missing output sets ec and counts as stale. Equal times count as fresh: an output from
        // 10:00 stands against a generator or input from 10:00, but is redone for one from 10:01.
        if (ec || outTime < opt_.generatorTime) return false;
        for (const auto& in : t.inputs) {
            // An input whose time cannot be read is passed over, so a view drawn without its
            // crime-scene file is not redrawn on each run.
            auto inTime = fs::last_write_time(in, ec);
            if (!ec && inTime > outTime) return false;
        }
        return true;
    }

    void runOne(const Task& t) {
        if (fresh(t)) {
            std::lock_guard<std::mutex> lock(logMutex_);
            ++report_.skipped;
            return;
        }
        std::string error;
        bool ok = false;
        // An exception that leaves a thread's function ends the whole program. Those derived from
        // std::exception are turned into a logged problem instead; ok is still false at that
        // point.
        try {
            ok = t.make(error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        // The lock is taken after make() has returned, so slow jobs run side by side and wait for
        // each other just to count and log.
        std::lock_guard<std::mutex> lock(logMutex_);
        if (ok) {
            ++report_.written;
        } else {
            ++report_.problems;
            log_ << "assets: " << t.out.string() << ": " << (error.empty() ? "failed" : error) << "\n";
        }
    }

    // Held by reference: the options and the stream given to generateAll() must live until
    // execute() returns.
    const GeneratorOptions& opt_;
    std::ostream& log_;
    std::mutex logMutex_;
    std::vector<Task> tasks_;
    GeneratorReport report_;
};

// Walks the source tree now and leaves the copying to the workers. A file keeps its relative path
// and is its own input, so it is copied again when the authored one is newer.
void copyAuthored(Run& run) {
    const auto& o = run.options();
    std::error_code ec;
    if (!fs::is_directory(o.source, ec)) {
        run.note("assets: source folder " + o.source.string() + " not found; nothing copied");
        return;
    }
    for (auto it = fs::recursive_directory_iterator(o.source, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        fs::path rel = fs::relative(it->path(), o.source);
        fs::path dest = o.out / rel;
        fs::path src = it->path();
        run.add({dest, {src}, [src, dest](std::string& err) {
                     std::error_code e;
                     fs::create_directories(dest.parent_path(), e);
                     fs::copy_file(src, dest, fs::copy_options::overwrite_existing, e);
                     if (e) err = e.message();
                     return !e;
                 }});
    }
}

void addSheets(Run& run) {
    for (const auto& vocab : tamsel::toolkit::allSheets()) {
        // The task keeps a pointer, not a copy, so the list behind allSheets() has to stay alive
        // and in place until execute() is done. The sheet's data file alone stands for the sheet
        // in the freshness check.
        const auto* s = &vocab;
        fs::path root = run.options().out;
        run.add({sheetDataPath(root, vocab), {}, [s, root](std::string& err) { return writeSheet(*s, root, err); }});
    }
}

void addSounds(Run& run) {
    fs::path root = run.options().out;
    for (const auto& r : soundEffects()) {
        fs::path p = root / r.path;
        // The function is copied and called inside the task, so the sound is made by a worker, and
        // not at all when the file is fresh. Sounds come from code and have no input files; a
        // newer generator makes them stale.
        auto make = r.make;
        run.add({p, {}, [p, make](std::string& err) {
                     bool ok = writeSound(p, make());
                     if (!ok) err = "cannot write sound";
                     return ok;
                 }});
    }
    for (const auto& r : musicTracks()) {
        fs::path p = root / r.path;
        auto make = r.make;
        run.add({p, {}, [p, make](std::string& err) {
                     bool ok = writeOgg(p, make(), 0.45f);
                     if (!ok) err = "cannot write track";
                     return ok;
                 }});
    }
}

// The fixed pictures: the painted ones and the drive's frames.
std::vector<FixedPicture> allFixedPictures() {
    // This is a copy, so adding the drive's frames leaves the list that fixedPictures() hands out
    // unchanged.
    std::vector<FixedPicture> all = fixedPictures();
    for (auto& d : drivePictures()) all.push_back(std::move(d));
    return all;
}

void addFixedPictures(Run& run) {
    fs::path root = run.options().out;
    for (const auto& f : allFixedPictures()) {
        fs::path p = root / f.path;
        auto draw = f.draw;
        run.add({p, {}, [p, draw](std::string& err) {
                     bool ok = savePicture(draw(), p);
                     if (!ok) err = "cannot write picture";
                     return ok;
                 }});
    }
}

struct ViewSet {
    const char* crimeFile;
    int dx, dy; // the shift the game adds to the file's hot spots
    const char* folder;
    // The order is part of the data: the first image is view 1, matching the id of the items in
    // the crime-scene file. Inserting a name in the middle shifts the hot spots of the views after
    // it.
    std::vector<std::string> images;
};

// Both ends are included and the number has at least five digits: "MainRoom_" from 0 to 11 gives
// twelve names, MainRoom_00000.jpg to MainRoom_00011.jpg.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> v;
    for (int i = first; i <= last; ++i) {
        char d[8];
        std::snprintf(d, sizeof d, "%05d", i);
        v.push_back(prefix + d + ".jpg");
    }
    return v;
}

std::vector<ViewSet> viewSets() {
    auto cat = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // View numbers follow the joined lists. In the last set ten numbered images fill views 1 to
    // 10, warehouse_00011.jpg is view 11 although number 10 is skipped, and TamselReadingA.jpg is
    // view 12.
    return {
        {"InvestMooreWarehouse.json", 130, -20, "InvestigateMooreWarehouse/",
         {"OutsideA.jpg", "OutsideB.jpg", "OutsideC.jpg", "OutsideCLadder.jpg", "InsideA.jpg", "InsideACloseUp.jpg",
          "InsideB.jpg", "InsideC.jpg", "InsideD.jpg", "InsideE.jpg", "InsideF.jpg", "InsideG.jpg", "InsideH.jpg"}},
        {"shootingTraining.json", 126, -25, "shootingRange/",
         cat(numbered("MainRoom_", 0, 11), {"exit.jpg", "SunGlasses.jpg", "Needle.jpg", "Lighter.jpg"})},
        {"InvestHotelWally.json", 130, -20, "Hotel/",
         cat({"HotelEntrance.jpg", "HotelLobby.jpg", "DoorChoice.jpg", "ElevatorShaftView.jpg", "DoorStairsChoice.jpg",
              "ElevatorA.jpg", "ElevatorB.jpg", "ElevatorC.jpg", "ElevatorD.jpg", "ElevatorF.jpg",
              "ElevatorHallway.jpg"},
             numbered("HotelHall", 0, 4))},
        {"investigateHolly.json", 130, -20, "InvestigateHollyHouse/", numbered("HollyHouseNight_", 0, 6)},
        {"investigateWallyW.json", 130, -20, "WallyWarehouse/",
         cat(cat(numbered("warehouse_", 0, 9), {"warehouse_00011.jpg"}),
             {"TamselReadingA.jpg", "TamselReadingB.jpg", "TamselReadingC.jpg", "WarehouseIn.jpg", "WarehouseInB.jpg"})},
    };
}

// A missing or non-numeric value counts as 0, so a spot without "x" starts at the set's shift, for
// example at 130.
double num(const nlohmann::json& j, const char* k) {
    auto it = j.find(k);
    return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Hot spots per view from a crime-scene file; a missing or bad file gives plain views.
std::map<int, std::vector<HotSpot>> hotSpots(const fs::path& file, int dx, int dy, Run& run) {
    std::map<int, std::vector<HotSpot>> out;
    if (!fs::exists(file)) return out;
    std::ifstream in(file);
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("items") || !j["items"].is_array()) {
        run.note("assets: " + file.filename().string() + " has no items list; views drawn without hot spots");
        return out;
    }
    for (const auto& item : j["items"]) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer()) continue;
        int id = item["id"];
        // The shift is added here once: x 100 and y 200 with a shift of 130, -20 become 230 and
        // 180. The drawing code gets finished screen coordinates.
        HotSpot h{float(num(item, "x") + dx), float(num(item, "y") + dy), float(num(item, "x1") + dx),
                  float(num(item, "y1") + dy), HotSpot::Path, ""};
        // Without a nextId the spot leads back to its own view, which makes it a find below. So id
        // 3 with nextId 5 is a path unless it carries magFind or SaveId, while id 3 with nextId 3
        // is a find. An exit mark outranks both.
        int next = item.contains("nextId") && item["nextId"].is_number_integer() ? item["nextId"].get<int>() : id;
        bool exit = item.value("isDirectExit", false) == true ||
                    (item.contains("turnOnExit") && item["turnOnExit"] == "yes");
        if (exit) h.kind = HotSpot::Exit;
        else if (item.contains("magFind") || item.contains("SaveId") || next == id) h.kind = HotSpot::Find;
        if (item.contains("label") && item["label"].is_string()) h.label = item["label"];
        if (item.contains("art") && item["art"].is_string()) h.art = item["art"];
        if (item.contains("SaveId") && item["SaveId"].is_string()) h.saveId = item["SaveId"];
        out[id].push_back(h);
    }
    return out;
}

// Beside a view, for each find on it the agent takes away, its area painted without it: the game lays it
// over the view once the find is made.
void addTakenPatches(Run& run, const std::string& file, const std::vector<HotSpot>& spots, const fs::path& crime) {
    for (size_t i = 0; i < spots.size(); ++i) {
        if (spots[i].art.empty() || !tamsel::takenAway(spots[i].saveId)) continue;
        fs::path p = run.options().out / tamsel::takenPatchFile(file, spots[i].saveId);
        run.add({p, {crime}, [p, file, spots, i](std::string& err) {
                     // The view is drawn twice, with and without find i, and the patch is cut from
                     // the second drawing. The box is worked out from both drawings, so they must
                     // be made from the same file name and spots.
                     Canvas view = drawInvestigationView(file, spots);
                     Canvas taken = drawInvestigationView(file, spots, int(i));
                     bool ok = savePicture(taken.crop(takenPatchBox(view, taken, spots[i])), p);
                     if (!ok) err = "cannot write taken patch";
                     return ok;
                 }});
    }
}

void addInvestigationViews(Run& run) {
    const auto& o = run.options();
    for (const auto& set : viewSets()) {
        fs::path crime = o.source / set.crimeFile;
        // The tasks run after this function has returned, so they share ownership of one map. They
        // just read it, which needs no lock.
        auto spots = std::make_shared<std::map<int, std::vector<HotSpot>>>(hotSpots(crime, set.dx, set.dy, run));
        for (size_t i = 0; i < set.images.size(); ++i) {
            std::string file = std::string(set.folder) + set.images[i];
            fs::path p = o.out / file;
            int view = int(i) + 1;
            run.add({p, {crime}, [p, file, spots, view](std::string& err) {
                         auto it = spots->find(view);
                         bool ok = savePicture(drawInvestigationView(file, it == spots->end() ? std::vector<HotSpot>{}
                                                                                              : it->second),
                                               p);
                         if (!ok) err = "cannot write view";
                         return ok;
                     }});
            if (auto it = spots->find(view); it != spots->end()) addTakenPatches(run, file, it->second, crime);
        }
    }
}

// A small file per picture holding its entry: rewritten only when the entry changes, so editing one
// picture's description redoes that picture alone.
fs::path entryStamp(const fs::path& out, const std::string& file, const std::string& text) {
    fs::path stamp = out / ".stamps" / (file + ".json");
    std::error_code ec;
    {
        // This inner scope closes the stamp before it is opened again for writing. A missing stamp
        // leaves the stream failed and the text empty, so it falls through and is written.
        std::ifstream in(stamp, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.good() || !old.empty())
            if (old == text) return stamp;
    }
    fs::create_directories(stamp.parent_path(), ec);
    // The temporary stream is closed at the end of this statement, so the stamp has its new time
    // before a worker compares it. Being newer than the picture, it makes the picture stale.
    std::ofstream(stamp, std::ios::binary | std::ios::trunc) << text;
    return stamp;
}

void addPicture(Run& run, const fs::path& sets, std::set<std::string>& seen, const nlohmann::json& entry,
                const std::string& where) {
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
        run.note("assets: imageSets.json " + where + " has no file, skipped");
        return;
    }
    std::string file = entry["file"];
    auto p = confined(run.options().out, file);
    if (!p) {
        run.note("assets: imageSets.json " + where + ": file \"" + file + "\" leaves the resource folder, skipped");
        return;
    }
    // The first entry for a file wins. A second one would rewrite the stamp with other text on
    // each run and let two workers write the same picture.
    if (!seen.insert(file).second) return;
    fs::path out = *p;
    fs::path stamp = entryStamp(run.options().out, file, entry.dump());
    // The entry belongs to a JSON document that is gone when the task runs, so the task holds its
    // own copy.
    auto e = std::make_shared<nlohmann::json>(entry);
    run.add({out, {stamp}, [out, e, where, stamp](std::string& err) {
                 Canvas c;
                 std::vector<std::string> problems;
                 bool ok = drawChapterPicture(*e, c, problems, err) && savePicture(c, out);
                 if (!problems.empty()) {
                     // The picture is still written; the slips in its description are reported, and again on
                     // the next run, since the stamp goes.
                     std::error_code ec;
                     fs::remove(stamp, ec);
                     std::string all;
                     for (const auto& pr : problems) all += (all.empty() ? "" : "; ") + pr;
                     err = "imageSets.json " + where + ": " + all;
                     return false;
                 }
                 if (!ok && err.empty()) err = "cannot write picture";
                 return ok;
             }});
}

void addChapterPictures(Run& run) {
    fs::path sets = run.options().source / "ConversationData" / "imageSets.json";
    if (!fs::exists(sets)) {
        run.note("assets: ConversationData/imageSets.json not found; chapter pictures skipped");
        return;
    }
    std::ifstream in(sets);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        run.note("assets: ConversationData/imageSets.json is not a JSON object; chapter pictures skipped");
        return;
    }
    // Shared by both sections, so a file named under "pictures" is not taken again from
    // "byLocation".
    std::set<std::string> seen;
    if (j.contains("pictures") && j["pictures"].is_object())
        for (const auto& [id, entry] : j["pictures"].items()) addPicture(run, sets, seen, entry, "picture " + id);
    if (j.contains("byLocation") && j["byLocation"].is_object())
        for (const auto& [id, places] : j["byLocation"].items())
            if (places.is_object())
                for (const auto& [place, entry] : places.items())
                    addPicture(run, sets, seen, entry, "byLocation " + id + " " + place);
}

void addVoices(Run& run) {
    std::ostringstream notes;
    // The notes are collected in a stream of their own and passed on line by line, so that each
    // gets the common prefix.
    auto jobs = collectVoiceJobs(run.options().source, run.options().out, notes);
    std::istringstream lines(notes.str());
    for (std::string l; std::getline(lines, l);) run.note("assets: " + l);
    bool espeak = run.options().useEspeak && espeakAvailable();
    if (run.options().useEspeak && !espeak && !jobs.empty())
        run.note("assets: espeak-ng not found; voice clips are silent stand-ins");
    for (auto& job : jobs) {
        auto j = std::make_shared<VoiceJob>(std::move(job));
        run.add({j->out, {j->input}, [j, espeak](std::string& err) { return makeVoiceClip(*j, espeak, err); }});
    }
}

} // namespace

GeneratorReport generateAll(const GeneratorOptions& options, std::ostream& log) {
    Run run(options, log);
    // An empty set means that no part was singled out, so each part is wanted.
    auto want = [&](const char* part) { return options.only.empty() || options.only.count(part) > 0; };
    // Voices first: they are the most numerous and the slowest, so the pool starts on them at once.
    if (want("voices")) addVoices(run);
    if (want("sheets")) addSheets(run);
    if (want("sounds")) addSounds(run);
    if (want("pictures")) addFixedPictures(run);
    if (want("views")) addInvestigationViews(run);
    if (want("chapters")) addChapterPictures(run);
    if (want("copy")) copyAuthored(run);
#ifdef TAMSEL_ASSETGEN_VIDEOS
    if (want("videos"))
        for (auto& v : videoJobs(options.out)) run.add({v.out, {}, std::move(v.make)});
#endif
    return run.execute();
}

} // namespace assetgen
