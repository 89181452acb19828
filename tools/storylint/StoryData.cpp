/*
 * Loads the story from its root folder: the image table and the chapter files, gathered in one
 * Story. Faults in the files become Findings and loading goes on with what can be used, so later
 * checks can still run on the rest. loadStory reads the image table first and then hands each
 * chapter file in sorted order to readChapter, which decodes it and keeps the raw JSON beside the
 * result. isConfinedPath is the shared test for resource paths named in the story data.
 */
#include "tools/storylint/StoryData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/console/Console.h"
#include "engine/io/Json.h"
#include "tools/assetgen/art/pictures/PictureWords.h"

namespace storytools {

namespace {

// The decoder's own complaints are the lint's problems too: they name the file and the scene.
void takeConsole(engine::Console& console, const std::string& file, Findings& findings) {
    for (const auto& line : console.lines()) {
        // The line is taken apart from the front: "x.json: scene 4: no id" in file x.json becomes
        // the place "scene 4" and the text "no id". A line without these parts keeps its whole
        // text and an empty place.
        std::string what = line;
        const std::string prefix = file + ": ";
        if (what.rfind(prefix, 0) == 0) what = what.substr(prefix.size());
        std::string where;
        if (what.rfind("scene ", 0) == 0) {
            auto colon = what.find(": ");
            if (colon != std::string::npos) {
                where = what.substr(0, colon);
                what = what.substr(colon + 2);
            }
        }
        findings.problem(file, where, what);
    }
    // Emptied so that a second call with the same console would not report the lines again.
    console.clear();
}

std::optional<int> intKey(const std::string& key) {
    // Nine digits at most keep the value within int, so std::stoi can't overflow; signs and spaces
    // are refused as well.
    if (key.empty() || key.size() > 9 || !std::all_of(key.begin(), key.end(), [](unsigned char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::stoi(key);
}

// An empty result stands for a missing or unusable file name, and readImageTable reports it.
std::string fileOf(const nlohmann::json& entry) {
    if (entry.is_object() && entry.contains("file") && entry["file"].is_string()) return entry["file"];
    return "";
}

} // namespace

// Binary mode keeps the bytes as they are. No value means the file could not be opened, while an
// empty file gives an empty string.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Looks at the text of the path and not at the disk, so a file that does not exist can pass.
bool isConfinedPath(const std::string& relative) {
    // A backslash separates folders on Windows but is part of a name elsewhere; refusing it gives
    // the same answer on every platform.
    if (relative.empty() || relative.find('\0') != std::string::npos || relative.find('\\') != std::string::npos)
        return false;
    fs::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compares whole parts, so "Voice/../x.ogg" is refused while "a..b.ogg" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    // A path that ends in a slash names a folder and has no file name.
    return p.has_filename();
}

ChapterFile readChapter(const std::string& name, const std::string& file, const std::optional<std::string>& text,
                        Findings& findings) {
    ChapterFile c;
    c.name = name;
    c.file = file;
    c.readable = text.has_value();
    engine::Console console;
    console.setEcho(false);
    c.chapter = tamsel::decodeChapter(file, text, console);
    if (text && c.chapter.valid) {
        // Decoding scene by scene gives the raw record of every decoded scene, in the decoder's order.
        nlohmann::json json = engine::readJson(*text).value; // the decoder above refused deep nesting
        // The scenes are decoded a second time below; a console of their own keeps the same
        // complaints from being reported twice.
        engine::Console quiet;
        quiet.setEcho(false);
        size_t index = 0;
        for (const auto& entry : json["scenes"]) {
            // Counts from 1 and includes dropped scenes: if the second of three is dropped, raw
            // holds the first and third, and dropped holds the second with index 2.
            ++index;
            nlohmann::json one = {{"scenes", nlohmann::json::array({entry})}};
            auto single = tamsel::decodeChapter(file, engine::writeJson(one), quiet);
            if (single.scenes.empty()) c.dropped.emplace_back(index, entry);
            else c.raw.push_back(entry);
        }
    }
    takeConsole(console, file, findings);
    return c;
}

std::vector<std::string> ImageTable::filesOf(int id) const {
    // An id in pictures wins over the same id in byLocation, which gives two files: first the one
    // for TamselHome, then the one for elsewhere.
    if (auto p = pictures.find(id); p != pictures.end()) return {p->second};
    if (auto b = byLocation.find(id); b != byLocation.end()) return {b->second.first, b->second.second};
    return {};
}

namespace {
// The people of a described picture; entries without "place" describe nobody.
void readPeople(ImageTable& t, int id, const nlohmann::json& entry) {
    if (!entry.is_object()) return;
    // A person without a text "who" is skipped, and a pose that is missing or not text becomes
    // "standing".
    if (auto p = entry.find("people"); p != entry.end() && p->is_array())
        for (const auto& j : *p)
            if (j.is_object() && j.contains("who") && j["who"].is_string())
                t.inView[id].push_back({assetgen::personKey(j["who"].get<std::string>()),
                                        j.value("pose", nlohmann::json("standing")).is_string()
                                            ? j.value("pose", std::string("standing"))
                                            : std::string("standing")});
    if (auto h = entry.find("heard"); h != entry.end() && h->is_array())
        for (const auto& j : *h)
            if (j.is_string()) t.heard[id].insert(assetgen::personKey(j.get<std::string>()));
}
} // namespace

ImageTable readImageTable(const std::optional<std::string>& text, Findings& findings) {
    ImageTable t;
    const std::string file = kImageTableFile;
    if (!text) {
        findings.problem(file, "", "cannot be read");
        return t;
    }
    const engine::JsonRead read = engine::readJson(*text);
    const nlohmann::json& j = read.value;
    if (!read.ok() || !j.is_object()) {
        findings.problem(file, "", read.tooDeep() ? engine::describeJsonFailure(read) : "is not a JSON object");
        return t;
    }
    // Set before the sections are read, so a table with faulty entries still counts as loaded and
    // its good entries are used.
    t.loaded = true;
    auto section = [&](const char* key) -> const nlohmann::json& {
        // Static because the function returns a reference to it; a missing section then gives a
        // loop with no turns and one problem.
        static const nlohmann::json empty = nlohmann::json::object();
        if (j.contains(key) && j[key].is_object()) return j[key];
        findings.problem(file, "", std::string("has no object \"") + key + "\"");
        return empty;
    };
    for (const auto& [key, entry] : section("pictures").items()) {
        auto id = intKey(key);
        if (!id || fileOf(entry).empty()) findings.problem(file, "pictures", "entry \"" + key + "\" has no id or no file");
        else {
            t.pictures[*id] = fileOf(entry);
            readPeople(t, *id, entry);
        }
    }
    for (const auto& [key, entry] : section("byLocation").items()) {
        auto id = intKey(key);
        std::string home = entry.is_object() && entry.contains("TamselHome") ? fileOf(entry["TamselHome"]) : "";
        std::string away = entry.is_object() && entry.contains("elsewhere") ? fileOf(entry["elsewhere"]) : "";
        if (!id || home.empty() || away.empty())
            findings.problem(file, "byLocation", "entry \"" + key + "\" needs a file \"TamselHome\" and \"elsewhere\"");
        else {
            t.byLocation[*id] = {home, away};
            // Both variants add to the same id, so the people in view and heard there are those of
            // the two pictures together.
            readPeople(t, *id, entry["TamselHome"]);
            readPeople(t, *id, entry["elsewhere"]);
        }
    }
    for (const auto& [name, ids] : section("chapters").items()) {
        if (!ids.is_array()) {
            findings.problem(file, "chapters", name + " is not a list of ids");
            continue;
        }
        // Makes the entry even for an empty list, so the chapter counts as having an image set.
        auto& list = t.chapters[name];
        for (const auto& v : ids) {
            if (!v.is_number_integer()) {
                findings.problem(file, "chapters", name + " lists " + engine::writeJson(v) + ", which is not an id");
                continue;
            }
            const int id = v.get<int>();
            // The id is still added below, so scenes that use it are not reported as outside the
            // set as well.
            if (!t.hasPicture(id)) findings.problem(file, "chapters", name + " lists id " + std::to_string(id) + ", which has no picture");
            list.push_back(id);
        }
    }
    return t;
}

// The pointer leads into the chapters vector and is good only until that vector changes.
const ChapterFile* Story::find(const std::string& name) const {
    for (const auto& c : chapters)
        if (c.name == name) return &c;
    return nullptr;
}

Story loadStory(const fs::path& root, Findings& findings) {
    Story s;
    s.root = root;
    const fs::path folder = root / kChapterFolder;
    // Takes the error from the folder test and from opening the listing, which would otherwise
    // throw.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        findings.problem(std::string(kChapterFolder), "", "no such folder under " + root.string());
        return s;
    }
    s.images = readImageTable(readFile(root / kImageTableFile), findings);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json" && e.path().filename() != "imageSets.json")
            files.push_back(e.path());
    // The order of a directory listing is not specified; sorting makes the findings come out in
    // the same order on each run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // The file name without .json is the chapter's name, the key for its image set and for its
        // voice folder.
        const std::string name = f.stem().string();
        s.chapters.push_back(readChapter(name, std::string(kChapterFolder) + "/" + f.filename().string(), readFile(f), findings));
    }
    return s;
}

} // namespace storytools
