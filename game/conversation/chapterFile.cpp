/*
 * Turns a chapter's JSON text into scene records and answers lookups on the result. decodeChapter
 * checks the text, the root object and the scene list in turn, then passes the entries with a
 * usable id to readScene. That function copies the plain keys itself and leaves the condition
 * table to a SceneReader, which also words the console lines. wholeNumber decides for both what
 * counts as an integer. matchCondition later works on a decoded record and asks the caller's test
 * about flags, so it needs no JSON.
 */
#include "game/conversation/chapterFile.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/io/Json.h"

namespace tamsel {

namespace {

// Compared exactly, case included. readScene stores a type that is not listed here as it stands,
// so a caller has to ask isKnownSceneType.
const char* const kSceneTypes[] = {"BasicContinue", "PathSpecial", "BasicDialogue",
                                   "Condition",     "PassThru",    "PassThruToNewScene"};
// The position in this list is the index into SceneRecord::lines, so the order matters: bodyTextC
// fills lines[2].
const char* const kLineKeys[] = {"bodyTextA", "bodyTextB", "bodyTextC", "bodyTextD", "bodyTextE"};

// A whole number, or (when allowed) a text of decimal digits read as one.
std::optional<int> wholeNumber(const nlohmann::json& value, bool allowDigits) {
    if (value.is_number()) return engine::intOf(value);
    if (allowDigits && value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        // Nine digits at most keep std::stoi within an int (999999999 fits), so it cannot throw. A
        // sign or a space fails the digit test: "12" gives 12, "-1" gives nothing.
        if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return std::stoi(s);
    }
    return std::nullopt;
}

class SceneReader {
public:
    SceneReader(const std::string& file, int id, engine::Console& console) : file_(file), id_(id), console_(console) {}

    void complain(const std::string& what) {
        console_.print(file_ + ": scene " + std::to_string(id_) + ": " + what);
    }

    std::vector<FlagEntry> flags(const nlohmann::json& record, const char* key) {
        std::vector<FlagEntry> out;
        auto it = record.find(key);
        if (it == record.end()) return out;
        if (!it->is_array()) {
            complain(std::string(key) + " is not a list; ignored");
            return out;
        }
        for (const auto& entry : *it) {
            // Only an object is searched by key; for other values the end iterator stands in and
            // fails the test below.
            auto var = entry.is_object() ? entry.find("var") : entry.end();
            if (entry.is_object() && var != entry.end() && var->is_string()) {
                out.emplace_back(var->get<std::string>());
            } else {
                complain(std::string("an entry of ") + key + " has no text \"var\"");
                // The bad entry keeps its place as an absent flag, so matchCondition still puts it
                // to isSet. Dropping it could let a record match that otherwise would not.
                out.emplace_back(std::nullopt);
            }
        }
        return out;
    }

    ConditionRecord condition(const nlohmann::json& record) {
        ConditionRecord c;
        if (!record.is_object()) {
            complain("a conditionTable record is not an object");
            // The empty record still goes into the table and counts towards N in matchCondition,
            // so a qID of 3 stays in range when one of three records is malformed.
            return c;
        }
        // A qID written as text, such as "2", stays absent and takes the record out of matching,
        // while a gotoId of "12" is read as 12.
        if (auto q = record.find("qID"); q != record.end()) c.qID = wholeNumber(*q, false);
        if (auto g = record.find("gotoId"); g != record.end()) {
            c.gotoId = wholeNumber(*g, true);
            if (!c.gotoId) complain("gotoId " + engine::writeJson(*g) + " is not a scene id");
        }
        c.addVariables = flags(record, "addVariables");
        c.equalsVars = flags(record, "equalsVars");
        c.notEqualsVars = flags(record, "notEqualsVars");
        return c;
    }

private:
    // Held by reference, so the reader must not outlive the file name or the console. readScene
    // keeps it on its own stack.
    const std::string& file_;
    int id_;
    engine::Console& console_;
};

SceneRecord readScene(const std::string& file, int id, const nlohmann::json& s, engine::Console& console) {
    SceneReader reader(file, id, console);
    SceneRecord scene;
    scene.id = id;
    if (auto t = s.find("sceneType"); t != s.end() && t->is_string()) scene.sceneType = t->get<std::string>();
    // Kept as JSON because both numbers and texts are valid; imageIdText and imageIdNumber convert
    // it on demand.
    if (auto i = s.find("imageId"); i != s.end() && (i->is_number() || i->is_string())) scene.imageId = *i;
    for (size_t k = 0; k < 5; ++k) {
        auto line = s.find(kLineKeys[k]);
        if (line == s.end()) continue;
        if (line->is_string()) scene.lines[k] = line->get<std::string>();
        else reader.complain(std::string(kLineKeys[k]) + " is not a text; shown empty");
    }
    if (auto v = s.find("voiceFile"); v != s.end() && v->is_string()) scene.voiceFile = v->get<std::string>();
    if (auto n = s.find("nextId"); n != s.end()) scene.nextId = wholeNumber(*n, false);
    if (auto c = s.find("conditionTable"); c != s.end()) {
        if (c->is_array()) {
            // Set for an empty list too, which lets a caller tell an empty table from an absent
            // one.
            scene.hasConditionTable = true;
            for (const auto& record : *c) scene.conditionTable.push_back(reader.condition(record));
        } else {
            reader.complain("conditionTable is not a list; ignored");
        }
    }
    if (auto e = s.find("exitType"); e != s.end()) scene.exitType = wholeNumber(*e, false);
    if (auto e = s.find("exitLoadName"); e != s.end() && e->is_string()) scene.exitLoadName = e->get<std::string>();
    return scene;
}

} // namespace

bool isKnownSceneType(const std::string& type) {
    return std::any_of(std::begin(kSceneTypes), std::end(kSceneTypes), [&](const char* t) { return type == t; });
}

// The pointer leads into the scenes vector, so it is good only while the chapter lives and its
// list is unchanged.
const SceneRecord* Chapter::find(int id) const {
    for (const auto& scene : scenes)
        if (scene.id == id) return &scene;
    return nullptr;
}

Chapter decodeChapter(const std::string& file, const std::optional<std::string>& text, engine::Console& console) {
    Chapter chapter;
    chapter.file = file;
    if (!text) {
        console.print(file + ": chapter file cannot be read (missing or outside the resource folder)");
        return chapter;
    }
    const engine::JsonRead read = engine::readJson(*text);
    const nlohmann::json& json = read.value;
    // Tested before the general failure so that the console gives the nesting as the reason.
    if (read.tooDeep()) {
        console.print(file + ": chapter file " + engine::describeJsonFailure(read) + "; not read");
        return chapter;
    }
    if (!read.ok() || !json.is_object()) {
        console.print(file + ": chapter file is not a JSON object");
        return chapter;
    }
    auto scenes = json.find("scenes");
    if (scenes == json.end() || !scenes->is_array()) {
        console.print(file + ": chapter file has no list \"scenes\"");
        return chapter;
    }
    // Set before the entries are read: a chapter whose list is empty, or whose entries are all
    // left out, is still valid.
    chapter.valid = true;
    size_t index = 0;
    for (const auto& s : *scenes) {
        // Counted before any check, so the number on the console is the entry's place in the file,
        // starting at 1, with the left-out entries included.
        ++index;
        std::optional<int> id;
        if (s.is_object())
            if (auto i = s.find("id"); i != s.end()) id = wholeNumber(*i, false);
        if (!id || *id < 1) {
            console.print(file + ": scene entry " + std::to_string(index) + " has no id of 1 or more; left out");
            continue;
        }
        chapter.scenes.push_back(readScene(file, *id, s, console));
    }
    return chapter;
}

// A record matches when its equalsVars are all set and none of its notEqualsVars is. Two empty
// lists satisfy both tests, so such a record matches whatever the flags are.
std::optional<int> matchCondition(const SceneRecord& scene, const FlagTest& isSet) {
    const auto& records = scene.conditionTable;
    const int n = static_cast<int>(records.size());
    auto matches = [&](const ConditionRecord& r) {
        return std::all_of(r.equalsVars.begin(), r.equalsVars.end(), isSet) &&
               std::none_of(r.notEqualsVars.begin(), r.notEqualsVars.end(), isSet);
    };
    // The records with a qID of 1..N, put in qID order once (list order kept within a qID): a long table
    // costs little more than its length, where a pass per qID cost the square of it.
    std::vector<const ConditionRecord*> order;
    // A qID above the record count is passed over: with two records numbered 1 and 3, N is 2 and
    // the second is not tried.
    for (const auto& r : records)
        if (r.qID && *r.qID >= 1 && *r.qID <= n) order.push_back(&r);
    // The sort must be stable to keep list order among equals. Records with qID 2, 1, 2 are tried
    // as second, first, third. The filter above guarantees that both sides hold a qID.
    std::stable_sort(order.begin(), order.end(),
                     [](const ConditionRecord* a, const ConditionRecord* b) { return *a->qID < *b->qID; });
    // The first match ends the search even if its gotoId is absent; later records are not tried in
    // its place.
    for (const ConditionRecord* r : order)
        if (matches(*r)) return r->gotoId;
    return 1;
}

// Unsigned is tested first because the library also reports unsigned values as integers, and the
// largest would not fit a long long. A fraction keeps its JSON spelling, and null gives an empty
// text.
std::string imageIdText(const nlohmann::json& imageId) {
    if (imageId.is_string()) return imageId.get<std::string>();
    if (imageId.is_number_unsigned()) return std::to_string(imageId.get<unsigned long long>());
    if (imageId.is_number_integer()) return std::to_string(imageId.get<long long>());
    if (imageId.is_number()) return imageId.dump();
    return "";
}

// The number 12 and the text "12" both give 12, so either spelling in a chapter finds the same
// picture.
int imageIdNumber(const nlohmann::json& imageId) {
    return wholeNumber(imageId, true).value_or(-1);
}

} // namespace tamsel
