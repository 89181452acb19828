/*
 * Turns the words of each scene's text into cues about pose, clothes, held things, looks and the
 * hour, and compares each cue with the pictures filed under the scene's image id. The names it can
 * recognise are gathered from the pictures before any text is read. Within a scene a Subjects
 * object carries the last person named from sentence to sentence, so sentences go through in order
 * and each is remembered after its own cues are taken. A cue that cannot be pinned on a drawn
 * person mostly passes in silence. A second pass, run when router outcomes are given, holds a
 * chapter's first described picture against the clock.
 */
#include "tools/storylint/PictureLines.h"

#include <algorithm>
#include <cctype>

#include "engine/io/Json.h"
#include "tools/assetgen/art/pictures/PictureWords.h"

namespace storytools {

namespace {

using Words = std::vector<std::string>;

// ---- The words the lines use ----

// Present-tense phrases that put someone in a pose; "sit", "stand" and "lie" only after "I" or "we".
struct PosePhrase {
    // Lower-case tokens that must stand side by side in the sentence. The text is lower-cased by
    // tokens(), so an entry with a capital would never match.
    Words words;
    const char* family;
};
const std::vector<PosePhrase>& posePhrases() {
    static const std::vector<PosePhrase> t = {
        {{"sits"}, "seated"},          {{"is", "sitting"}, "seated"},  {{"am", "sitting"}, "seated"},
        {{"drops", "into"}, "seated"}, {{"sinks", "into"}, "seated"},  {{"takes", "a", "seat"}, "seated"},
        {{"stands"}, "standing"},      {{"is", "standing"}, "standing"}, {{"gets", "up"}, "standing"},
        {{"lies"}, "lying"},           {{"is", "lying"}, "lying"},     {{"lying", "on"}, "lying"},
    };
    return t;
}
const std::map<std::string, const char*>& firstPersonPoses() {
    static const std::map<std::string, const char*> t = {{"sit", "seated"}, {"stand", "standing"}, {"lie", "lying"}};
    return t;
}

// Verbs before "at me" and the face they show ("" when any face will do).
const std::map<std::string, const char*>& lookVerbs() {
    static const std::map<std::string, const char*> t = {
        {"grins", "smiling"}, {"smiles", "smiling"}, {"beams", "smiling"}, {"laughs", "smiling"},
        {"glares", "angry"},  {"scowls", "angry"},   {"looks", ""},        {"stares", ""},
        {"winks", "smiling"}, {"nods", ""},          {"frowns", ""},       {"glances", ""},
    };
    return t;
}

const std::set<std::string>& holdVerbs() {
    static const std::set<std::string> t = {"holds", "raises", "lifts", "shows", "hands", "passes", "clutches",
                                            "grips", "waves", "slides", "taps", "sips", "pours"};
    return t;
}

// A thing the lines name, and the things drawn (held or lying about) that show it.
const std::map<std::string, std::set<std::string>>& items() {
    // Keys are words of the text in lower case; values are spelled as the picture data spells
    // "holding" and a prop's "kind", capitals included. A line about a "file" is satisfied by a
    // drawn "folder" or "papers".
    static const std::map<std::string, std::set<std::string>> t = {
        {"coffee", {"mug", "cup", "twoCups"}},  {"mug", {"mug", "cup", "twoCups"}}, {"cup", {"mug", "cup", "twoCups"}},
        {"phone", {"phone"}},                   {"gun", {"gun", "gunUp", "gunFront", "shotgun"}},
        {"pistol", {"gun", "gunUp", "gunFront"}}, {"folder", {"folder"}},           {"file", {"folder", "papers"}},
        {"photo", {"photo", "classPhoto", "bikePhoto"}}, {"papers", {"papers", "folder", "schoolPapers", "records"}},
        {"pda", {"pda"}},                       {"glass", {"glass"}},               {"whisky", {"glass", "scotchLabel"}},
        {"beer", {"beer"}},                     {"newspaper", {"newspaper"}},       {"torch", {"torch"}},
        {"laptop", {"laptop"}},                 {"notepad", {"notepad"}},           {"card", {"card", "keyTag"}},
    };
    return t;
}

// Everything but letters, digits and apostrophes ends a word, so "Jacket-off, isn't it" becomes
// "jacket", "off", "isn't", "it". Runs of separators add no empty words.
Words tokens(const std::string& sentence) {
    Words out;
    std::string w;
    for (char ch : sentence) {
        // The cast matters for bytes above 127, as in UTF-8 text: a negative char passed to
        // isalnum or tolower is undefined behaviour.
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '\'') {
            w += char(std::tolower(static_cast<unsigned char>(ch)));
        } else if (!w.empty()) {
            out.push_back(std::move(w));
            // A moved-from string has no guaranteed content, so the clear is what makes the next
            // word start empty.
            w.clear();
        }
    }
    if (!w.empty()) out.push_back(std::move(w));
    return out;
}

// A word that names someone: the key itself, or a part of a two-word name ("evans" for "ericevans").
std::string personOf(const std::string& word, const std::set<std::string>& people) {
    if (people.count(word)) return word;
    // Short words match whole keys only; otherwise "the" or "her" could pass for the start or end
    // of somebody's longer key.
    if (word.size() < 4) return "";
    // Keys are tried in alphabetical order and the first hit wins: with "ericevans" and
    // "maryevans" both known, "evans" means "ericevans". Asking for a longer key first also keeps
    // the size subtraction from going below zero.
    for (const auto& k : people)
        if (k.size() > word.size() && (k.rfind(word, 0) == 0 || k.compare(k.size() - word.size(), word.size(), word) == 0))
            return k;
    return "";
}

// `at` may lie at or past the end, as when a look verb is the last word; the length test then
// answers false before anything is indexed.
bool startsAt(const Words& w, size_t at, const Words& phrase) {
    if (at + phrase.size() > w.size()) return false;
    for (size_t i = 0; i < phrase.size(); ++i)
        if (w[at + i] != phrase[i]) return false;
    return true;
}

// Who the words before `at` are about: the nearest name, "I" (the speaker), or he/she for the last named.
class Subjects {
public:
    Subjects(const std::set<std::string>& people, std::string speaker) : people_(people), speaker_(std::move(speaker)) {}
    // Walks backwards from the word just before `at` and stops at the first hit, be it pronoun or
    // name. In "Kyler stands and Evans sits" the walk from "sits" meets "evans" before "kyler". A
    // "he" or "she" gives last_, which comes from earlier sentences and is "" until someone has
    // been remembered.
    std::string before(const Words& w, size_t at) const {
        // Testing before decrementing keeps the unsigned index from wrapping, and makes `at` == 0
        // run no step at all.
        for (size_t i = at; i-- > 0;) {
            if (w[i] == "i" || w[i] == "we") return speaker_;
            if (w[i] == "he" || w[i] == "she") return last_;
            if (auto k = personOf(w[i], people_); !k.empty()) return k;
        }
        return "";
    }
    bool narrated() const { return narrated_; }
    void setNarrated(bool n) { narrated_ = n; }
    // Narration leaves "I" out ("Jacket off, shoes off"): the speaker.
    std::string orSpeaker(const std::string& who) const { return who.empty() ? speaker_ : who; }
    // The last name in the sentence wins. Tamsel is passed over, so a later "he" or "she" still
    // means the other person.
    void remember(const Words& w) {
        for (const auto& word : w)
            if (auto k = personOf(word, people_); !k.empty() && k != "tamsel") last_ = k;
    }

private:
    // Held by reference: the set must outlive this object.
    const std::set<std::string>& people_;
    std::string speaker_, last_;
    // Kept apart from speaker_, because a line Tamsel says aloud and a narrated one both have the
    // speaker "tamsel", yet only the narrated one may set the hour.
    bool narrated_ = false;
};

// Every position is tried, so one sentence can pose several people: "Kyler stands and Evans sits"
// gives a standing cue for Kyler and a seated one for Evans. A cue without a subject is still
// emitted, and disagreement() lets it pass.
void poseCues(const Words& w, const Subjects& s, std::vector<LineCue>& out) {
    for (size_t i = 0; i < w.size(); ++i) {
        // "She lies to you", "if I lie to him" are no poses.
        const bool untruth = (w[i] == "lies" || w[i] == "lie") && i + 1 < w.size() &&
                             (w[i + 1] == "to" || w[i + 1] == "about");
        for (const auto& p : posePhrases())
            if (!untruth && startsAt(w, i, p.words)) out.push_back({LineCue::Pose, s.before(w, i), p.family});
        auto fp = firstPersonPoses().find(w[i]);
        if (!untruth && fp != firstPersonPoses().end() && i > 0 && w[i - 1] == "i")
            out.push_back({LineCue::Pose, s.before(w, i), fp->second});
    }
}

void clothesCues(const Words& w, const Subjects& s, std::vector<LineCue>& out) {
    for (size_t i = 0; i < w.size(); ++i) {
        if (w[i] == "jacket") {
            const bool after = i + 1 < w.size() && w[i + 1] == "off";
            // "Off" may also come first, with one or two words between: "takes off his jacket" has
            // it two places back, "takes off his grey jacket" three.
            const bool before = i >= 2 && w[i - 2] == "off" ? true : i >= 3 && w[i - 3] == "off";
            if (after || before) out.push_back({LineCue::JacketOff, s.orSpeaker(s.before(w, i)), ""});
        }
        if (w[i] == "shirtsleeves") out.push_back({LineCue::JacketOff, s.orSpeaker(s.before(w, i)), ""});
        // An unnamed wearer stays "" here instead of becoming the speaker as with the jacket;
        // disagreement() then asks whether anyone in the picture wears sunglasses.
        if (w[i] == "sunglasses" && i > 0 && (w[i - 1] == "in" || w[i - 1] == "wears" || w[i - 1] == "wearing"))
            out.push_back({LineCue::Sunglasses, s.before(w, i - 1), ""});
    }
}

void handCues(const Words& w, const Subjects& s, std::vector<LineCue>& out) {
    for (size_t i = 0; i < w.size(); ++i) {
        // Looks at up to five words after the verb and takes the first item: "holds up the photo"
        // finds it at the third, and "raises a mug of coffee" yields "mug" alone.
        if (holdVerbs().count(w[i]))
            for (size_t j = i + 1; j < w.size() && j < i + 6; ++j)
                if (items().count(w[j])) {
                    out.push_back({LineCue::Holds, s.before(w, i), w[j]});
                    break;
                }
        auto look = lookVerbs().find(w[i]);
        // "At me" must follow the verb directly. The value may be "", which leaves the face open
        // and asks only that the person be in the picture.
        if (look != lookVerbs().end() && startsAt(w, i + 1, {"at", "me"}))
            out.push_back({LineCue::LooksAtMe, s.before(w, i), look->second});
    }
}

// The narration sets the hour at the start of a sentence: "Ten in the morning, ...", "Evening.", "The
// Larkin Grand at night."
const std::map<std::string, std::set<std::string>>& statedTimes() {
    // Keys are words of the text, values the drawn lights each one allows. Each Time cue is looked
    // up here again with at(), which throws on an unknown key, so "night" must stay a key:
    // timeCues() also puts it in place of a small-hours "morning".
    static const std::map<std::string, std::set<std::string>> t = {
        {"dawn", {"dawn", "morning"}},           {"morning", {"dawn", "morning", "day"}},
        {"noon", {"day"}},                       {"afternoon", {"day", "sunset"}},
        {"evening", {"evening", "sunset", "night"}}, {"dusk", {"evening", "sunset"}},
        {"night", {"night", "evening"}},         {"midnight", {"night"}},
    };
    return t;
}

// "One in the morning" is still night: the small hours before dawn.
bool smallHourBefore(const Words& w, size_t morning) {
    static const std::set<std::string> hours = {"one", "two", "three", "four", "1", "2", "3", "4"};
    // Reaches back over "in the": in "four in the morning" the words sit at 0 to 3, so 3 - 3 finds
    // "four". The test for at least 3 comes first so that the unsigned index cannot wrap. "Five in
    // the morning" stays morning.
    return w[morning] == "morning" && morning >= 3 && hours.count(w[morning - 3]);
}

void timeCues(const Words& w, bool narrated, std::vector<LineCue>& out) {
    if (!narrated) return;
    // Only the first five words count, and the word must open the sentence or follow "at" or "in
    // the". "The Larkin Grand at night" just fits, with "night" at index 4, while "Good evening"
    // sets nothing. The first match ends the search, so a sentence gives at most one hour.
    for (size_t i = 0; i < w.size() && i < 5; ++i)
        if (statedTimes().count(w[i]) && (i == 0 || w[i - 1] == "at" || (i >= 2 && w[i - 1] == "the" && w[i - 2] == "in"))) {
            out.push_back({LineCue::Time, "", smallHourBefore(w, i) ? "night" : w[i]});
            return;
        }
}

// Takes the subjects as const: collecting cues cannot change whom "he" means, which is left to
// remember(). The order of the calls is the order in which findings appear.
std::vector<LineCue> cuesWith(const Words& w, const Subjects& s) {
    std::vector<LineCue> out;
    timeCues(w, s.narrated(), out);
    poseCues(w, s, out);
    clothesCues(w, s, out);
    handCues(w, s, out);
    return out;
}

// The end marks are dropped, and text after the last one, even none, forms a final piece. "Wait...
// he sits." therefore yields some empty pieces, which tokenise to no words and so give no cues.
std::vector<std::string> sentences(const std::string& text) {
    std::vector<std::string> out(1);
    for (char ch : text) {
        if (ch == '.' || ch == '!' || ch == '?') out.emplace_back();
        else out.back() += ch;
    }
    return out;
}

// ---- The pictures ----

DrawnPicture readDrawn(const nlohmann::json& e) {
    // A field that is missing or not a string keeps the struct's default: light "day", pose
    // "standing", expression "neutral".
    DrawnPicture p;
    if (e.contains("time") && e["time"].is_string()) p.time = e["time"].get<std::string>();
    if (e.contains("place") && e["place"].is_string()) p.place = e["place"].get<std::string>();
    if (auto people = e.find("people"); people != e.end() && people->is_array())
        for (const auto& j : *people) {
            if (!j.is_object() || !j.contains("who") || !j["who"].is_string()) continue;
            DrawnPerson d;
            // checkLines() passes speakers through the same personKey, which is what lets a
            // speaker's cue find this person by plain comparison.
            d.who = assetgen::personKey(j["who"].get<std::string>());
            auto text = [&](const char* k, std::string& into) {
                if (j.contains(k) && j[k].is_string()) into = j[k].get<std::string>();
            };
            text("pose", d.pose);
            text("expression", d.expression);
            text("holding", d.holding);
            // The fallback to false covers a missing key only; when present, these two have to be
            // real booleans.
            d.jacketOff = j.value("jacketOff", false) == true;
            d.sunglasses = j.value("sunglasses", false) == true;
            p.people.push_back(std::move(d));
        }
    if (auto props = e.find("props"); props != e.end() && props->is_array())
        for (const auto& j : *props)
            if (j.is_object() && j.contains("kind") && j["kind"].is_string()) p.props.insert(j["kind"].get<std::string>());
    return p;
}

// The pointer leads into p.people and lasts only as long as that list is left unchanged. If a key
// is listed twice, the first entry is used.
const DrawnPerson* findPerson(const DrawnPicture& p, const std::string& who) {
    for (const auto& d : p.people)
        if (d.who == who) return &d;
    return nullptr;
}

// Any hand or prop will do, not just the named holder's: a phone in Evans's hand satisfies "Kyler
// holds the phone". The item must be a key of items(), as handCues() ensures, or at() throws.
bool shows(const DrawnPicture& p, const std::string& item) {
    const auto& kinds = items().at(item);
    for (const auto& d : p.people)
        if (kinds.count(d.holding)) return true;
    return std::any_of(kinds.begin(), kinds.end(), [&](const std::string& k) { return p.props.count(k) > 0; });
}

// What is wrong with the picture for this cue; "" when it agrees (or cannot be judged: nobody named, or
// Tamsel out of view, since the story is seen through Tamsel's eyes).
std::string disagreement(const LineCue& c, const DrawnPicture& p) {
    // Null both when nobody is named and when the person is not drawn. Pose and jacket cues then
    // pass; a look at Tamsel is the case that reports a missing person.
    const DrawnPerson* d = c.who.empty() ? nullptr : findPerson(p, c.who);
    switch (c.kind) {
    case LineCue::Pose:
        // A pose can have two families or none: "slumped" agrees with seated and with lying, while
        // "kneeling" agrees with neither, nor with standing.
        if (d && !poseFamilies(d->pose).count(c.value))
            return "the line has " + c.who + " " + c.value + ", the picture " + d->pose;
        return "";
    case LineCue::JacketOff:
        if (d && !d->jacketOff) return "the line has " + c.who + "'s jacket off, the picture shows it on";
        return "";
    case LineCue::Sunglasses:
        if (d && !d->sunglasses) return "the line has " + c.who + " in sunglasses, the picture has none";
        // With no name to go by, one wearer among the people drawn is enough, and a picture
        // without people is not judged.
        if (c.who.empty() && !p.people.empty() &&
            std::none_of(p.people.begin(), p.people.end(), [](const DrawnPerson& x) { return x.sunglasses; }))
            return "the line has someone in sunglasses, nobody in the picture wears them";
        return "";
    case LineCue::Holds:
        if (!shows(p, c.value)) return "the line names " + c.who + "'s " + c.value + ", the picture shows none";
        return "";
    case LineCue::Time:
        // A picture whose place is "black" is exempt, whatever light it is filed with.
        if (p.place != "black" && !statedTimes().at(c.value).count(p.time))
            return "the line says " + c.value + ", the picture is drawn at " + p.time;
        return "";
    case LineCue::LooksAtMe:
        if (c.who.empty() || c.who == "tamsel") return "";
        if (!d) return "the line has " + c.who + " looking at Tamsel, the picture does not show " + c.who;
        if (!std::string(c.value).empty() && d->expression != c.value)
            return "the line has " + c.who + " " + c.value + ", the picture " + d->expression;
        return "";
    }
    return "";
}

void checkLines(const ChapterFile& c, const std::set<std::string>& people, const DrawnPictures& pictures, Findings& f) {
    // Scenes and raw entries are paired by index; the double bound stops at the shorter of the
    // two.
    for (size_t i = 0; i < c.chapter.scenes.size() && i < c.raw.size(); ++i) {
        const auto& scene = c.chapter.scenes[i];
        if (scene.sceneType == "Condition" || scene.sceneType == "PassThruToNewScene") continue;
        auto it = pictures.find(tamsel::imageIdNumber(scene.imageId));
        if (it == pictures.end()) continue;
        const nlohmann::json& raw = c.raw[i];
        std::string text;
        // The space keeps the last word of one field from fusing with the first of the next. A
        // field without an end mark runs on into the next one as the same sentence.
        for (const char* k : {"bodyTextA", "bodyTextB", "bodyTextC", "bodyTextD", "bodyTextE"})
            if (raw.contains(k) && raw[k].is_string()) text += raw[k].get<std::string>() + " ";
        std::string speaker = raw.contains("speaker") && raw["speaker"].is_string()
                                  ? assetgen::personKey(raw["speaker"].get<std::string>())
                                  : "";
        // Has to be worked out before the next line overwrites the speaker, since afterwards
        // narration and Tamsel's own speech look alike.
        const bool narrated = speaker.empty() || speaker == "narrator";
        if (narrated) speaker = "tamsel";
        Subjects subjects(people, speaker); // "he" in one sentence is whoever the ones before named
        subjects.setNarrated(narrated);
        for (const auto& sentence : sentences(text)) {
            const Words w = tokens(sentence);
            for (const auto& cue : cuesWith(w, subjects)) {
                // An id that depends on location holds two pictures, and the line must agree with
                // both; each mismatch is its own finding.
                for (const auto& p : it->second)
                    if (auto what = disagreement(cue, p); !what.empty())
                        f.problem(c.file, sceneWhere(scene.id),
                                  "picture " + std::to_string(it->first) + ": " + what + " (\"" + sentence + "\")");
            }
            // Comes after the cues, so a sentence never supplies its own "he". In "Kyler comes in.
            // He sits." the first sentence stores Kyler and the second seats him.
            subjects.remember(w);
        }
    }
}

// The hours the router fixes the clock at when it starts each chapter (only rules that set the clock).
std::map<std::string, std::set<int>> chapterClocks(const std::vector<RouterOutcome>& outcomes) {
    std::map<std::string, std::set<int>> out;
    for (const auto& o : outcomes)
        if (!o.chapter.empty())
            if (auto h = o.clockSet()) out[o.chapter].insert(*h);
    return out;
}

// Each hour is tried against each picture of the id, so two router hours and two pictures can give
// up to four findings for one scene. Chapters that are unknown, invalid or empty are passed over.
void checkTimes(const Story& story, const DrawnPictures& pictures, const std::vector<RouterOutcome>& outcomes, Findings& f) {
    for (const auto& [chapter, hours] : chapterClocks(outcomes)) {
        const ChapterFile* c = story.find(chapter);
        if (!c || !c->chapter.valid || c->chapter.scenes.empty()) continue;
        // The first picture the chapter shows is seen at the router's hour; later ones may follow the story on.
        for (const auto& scene : c->chapter.scenes) {
            if (scene.sceneType == "Condition" || scene.sceneType == "PassThruToNewScene") continue;
            const int id = tamsel::imageIdNumber(scene.imageId);
            auto it = pictures.find(id);
            if (it == pictures.end()) continue;
            for (int hour : hours)
                for (const auto& p : it->second)
                    if (!timeFitsHour(p.time, hour))
                        f.problem(c->file, sceneWhere(scene.id),
                                  "picture " + std::to_string(id) + " is drawn at " + p.time + ", but the router starts " +
                                      chapter + " at " + std::to_string(hour) + ":00");
            // Scenes without a described picture were left by `continue`, so this ends the search
            // at the first scene that could be judged, whether or not it fitted.
            break;
        }
    }
}

} // namespace

// Starts with nobody remembered, so "he" and "she" give cues with an empty `who`; checkLines()
// keeps one Subjects per scene to resolve them.
std::vector<LineCue> cuesOf(const std::string& sentence, const std::set<std::string>& people, const std::string& speaker,
                            bool narrated) {
    Subjects s(people, speaker);
    s.setNarrated(narrated);
    return cuesWith(tokens(sentence), s);
}

std::set<std::string> poseFamilies(const std::string& pose) {
    static const std::set<std::string> seatedToo = {"driving", "rowing", "tied", "slumped", "typing"};
    static const std::set<std::string> lying = {"lying", "lyingHurt", "asleep", "slumped"};
    static const std::set<std::string> neither = {"kneeling", "kneelingHandsUp", "crouching", "yoga"};
    std::set<std::string> out;
    // The prefix takes in every pose spelled "seated..." without listing it; the set adds those
    // drawn sitting under another name.
    if (pose.rfind("seated", 0) == 0 || seatedToo.count(pose)) out.insert("seated");
    if (lying.count(pose)) out.insert("lying");
    // Standing is the fallback for any pose not listed, an unknown or empty string included. A new
    // pose that is not upright must be added to one of the sets above, or lines with "stands" will
    // agree with it.
    if (out.empty() && !neither.count(pose)) out.insert("standing");
    return out;
}

bool timeFitsHour(const std::string& time, int hour) {
    // Hours (on the 24-hour clock, 24 = midnight) each drawn light may be seen at, an hour's grace each side.
    struct Span {
        const char* time;
        int from, to; // from <= hour < to, wrapping past midnight when from > to
    };
    static const Span spans[] = {
        {"dawn", 4, 9}, {"morning", 5, 13}, {"day", 8, 19}, {"sunset", 16, 22}, {"evening", 16, 24}, {"night", 19, 7},
    };
    // Midnight given as 24 becomes 0, which falls in the night span and outside the evening one.
    const int h = hour % 24;
    // Day runs 8 to 19, so 8 fits and 19 does not. Night runs 19 to 7, from above to, so either
    // side will do: 22 passes the first test, 3 the second, and 12 neither.
    for (const auto& s : spans)
        if (time == s.time) return s.from <= s.to ? (s.from <= h && h < s.to) : (h >= s.from || h < s.to);
    return true; // an unknown light is the picture reader's to report
}

// Missing text, unreadable JSON or a top level that is no object gives an empty map; the checks
// then find no picture for any scene and report nothing.
DrawnPictures readDrawnPictures(const std::optional<std::string>& text) {
    DrawnPictures out;
    if (!text) return out;
    const engine::JsonRead read = engine::readJson(*text);
    if (!read.ok() || !read.value.is_object()) return out;
    const nlohmann::json& j = read.value;
    auto described = [](const nlohmann::json& e) { return e.is_object() && e.contains("place"); };
    if (j.contains("pictures") && j["pictures"].is_object())
        for (const auto& [key, e] : j["pictures"].items())
            if (described(e)) out[std::atoi(key.c_str())].push_back(readDrawn(e));
    // Appends to the same map, with Tamsel's home first, so an id present in both sections keeps
    // all its pictures.
    if (j.contains("byLocation") && j["byLocation"].is_object())
        for (const auto& [key, e] : j["byLocation"].items())
            for (const char* where : {"TamselHome", "elsewhere"})
                if (e.is_object() && e.contains(where) && described(e[where]))
                    out[std::atoi(key.c_str())].push_back(readDrawn(e[where]));
    return out;
}

void checkPictureLines(const Story& story, const DrawnPictures& pictures, const std::vector<RouterOutcome>* outcomes,
                       Findings& f) {
    // Only people drawn somewhere can be recognised in the text; a name found in no picture is an
    // ordinary word to personOf().
    std::set<std::string> people;
    for (const auto& [id, list] : pictures)
        for (const auto& p : list)
            for (const auto& d : p.people) people.insert(d.who);
    // Needed even if no picture draws Tamsel: in "Kyler watches while Tamsel sits" the backward
    // walk would otherwise go past Tamsel and seat Kyler.
    people.insert("tamsel");
    for (const auto& c : story.chapters)
        if (c.chapter.valid) checkLines(c, people, pictures, f);
    if (outcomes) checkTimes(story, pictures, *outcomes, f);
}

} // namespace storytools
