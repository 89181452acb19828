/*
 * Turns the guide's Markdown into sets and marks for each chapter, then warns where the sets
 * differ from what the chapter files do. parseStoryGuide walks the text once, keeping a pointer to
 * the section it is in, while small readers pull quoted names, numbers or person marks out of a
 * single line. compareGuide takes the result with the loaded story and compares only the lines a
 * section really has. Away and Dead marks are parsed here but not compared here.
 */
#include "tools/storylint/StoryGuide.h"

#include <regex>
#include <sstream>

#include "tools/assetgen/art/pictures/PictureWords.h"
#include "tools/storylint/StoryContract.h"

namespace storytools {

namespace {

// Either mark may open or close a name. A line without a marked name, such as "- Sets: none",
// gives an empty set, which compareGuide still treats as a claim that there are no flags.
std::set<std::string> namesIn(const std::string& text) {
    static const std::regex quoted("[`\"]([^`\"]+)[`\"]");
    std::set<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) out.insert((*it)[1]);
    return out;
}

// Only digits standing as a word of their own count: "1, 12 and 3b" gives {1, 12}.
std::set<int> numbersIn(const std::string& text) {
    static const std::regex number("\\b([0-9]+)\\b");
    std::set<int> out;
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) out.insert(std::stoi((*it)[1]));
    return out;
}

// "Moore; Holly from scene 46 (shot)" -> {moore: 0, holly: 46}. Remarks in brackets are left out.
std::map<std::string, int> marksIn(const std::string& text) {
    // Brackets go first, because a remark may hold a semicolon or digits that would break the
    // split and the match below.
    static const std::regex bracket("\\([^)]*\\)");
    static const std::regex item("^\\s*([A-Za-z][A-Za-z ]*?)\\s*(?:from scene ([0-9]+))?\\s*$");
    const std::string plain = std::regex_replace(text, bracket, "");
    std::map<std::string, int> out;
    std::istringstream in(plain);
    std::string part;
    while (std::getline(in, part, ';')) {
        std::smatch m;
        if (!std::regex_match(part, m, item)) continue;
        if (m[1] == "none") continue;
        // A person named twice keeps the last mark. Parts that do not fit the pattern were skipped
        // above without a finding.
        out[assetgen::personKey(m[1])] = m[2].matched ? std::stoi(m[2]) : 0;
    }
    return out;
}

// "- Sets: ..." -> the text after the colon, when the line is that key.
std::optional<std::string> keyLine(const std::string& line, const char* key) {
    const std::string prefix = std::string("- ") + key + ":";
    if (line.rfind(prefix, 0) != 0) return std::nullopt;
    return line.substr(prefix.size());
}

template <class T>
void compareSets(const std::set<T>& listed, const std::set<T>& actual, const std::string& file, const std::string& chapter,
                 const std::string& what, const std::string& actualSide, Findings& f) {
    auto show = [](const T& v) {
        std::ostringstream s;
        s << v;
        return s.str();
    };
    for (const auto& v : listed)
        if (!actual.count(v)) f.warn(file, chapter, what + " lists " + show(v) + ", which is not among the " + actualSide);
    for (const auto& v : actual)
        if (!listed.count(v)) f.warn(file, chapter, what + " leaves out " + show(v) + ", which is among the " + actualSide);
}

} // namespace

StoryGuide parseStoryGuide(const std::string& file, const std::string& text) {
    StoryGuide g;
    g.file = file;
    std::istringstream in(text);
    std::string line;
    GuideChapter* current = nullptr;
    bool inChapters = false; // only the sections under "## The chapters" are chapters
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // Headings are compared and stored whole, so a carriage return left on the line would
        // become part of the chapter name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("### ", 0) == 0) {
            // The pointer stays valid while more chapters are added, since std::map does not move
            // its elements. A repeated heading reopens the same entry.
            current = inChapters ? &g.chapters[line.substr(4)] : nullptr;
            if (current) current->line = n;
            continue;
        }
        if (line.rfind("## ", 0) == 0) {
            current = nullptr;
            inChapters = line == "## The chapters";
        }
        // Read before the section test below, so phrases count anywhere, and they add up; the
        // chapter keys replace an earlier line of the same key.
        if (auto v = keyLine(line, "Catch-phrase"))
            for (const auto& phrase : namesIn(*v)) g.catchPhrases.insert(phrase);
        if (!current) continue;
        if (auto v = keyLine(line, "Sets")) current->sets = namesIn(*v);
        if (auto v = keyLine(line, "Tests")) current->tests = namesIn(*v);
        if (auto v = keyLine(line, "Once-only")) current->onceOnly = namesIn(*v);
        if (auto v = keyLine(line, "Starts")) current->starts = numbersIn(*v);
        if (auto v = keyLine(line, "Away")) current->away = marksIn(*v);
        if (auto v = keyLine(line, "Dead")) current->dead = marksIn(*v);
    }
    return g;
}

void compareGuide(const StoryGuide& guide, const Story& story, const std::map<std::string, std::set<int>>& startsOf,
                  Findings& f) {
    for (const auto& c : story.chapters)
        if (c.chapter.valid && !guide.chapters.count(c.name)) f.warn(guide.file, c.name, "has no section for this chapter");
    for (const auto& [name, g] : guide.chapters) {
        const ChapterFile* c = story.find(name);
        if (!c) {
            f.warn(guide.file, name, "has a section but there is no file " + std::string(kChapterFolder) + "/" + name + ".json");
            continue;
        }
        // A chapter file that did not decode has no reliable flags to compare, so its section is
        // passed over.
        if (!c->chapter.valid) continue;
        if (g.sets) compareSets(*g.sets, flagsSetBy(c->chapter), guide.file, name, "Sets", "flags its scenes set", f);
        if (g.tests) compareSets(*g.tests, flagsTestedBy(c->chapter), guide.file, name, "Tests", "flags its Condition scenes test", f);
        if (g.onceOnly) compareSets(*g.onceOnly, onceOnlyMarkersOf(c->chapter), guide.file, name, "Once-only", "markers of its PathSpecial scenes", f);
        // With the router check off this map is empty, and a Starts line is then left uncompared
        // rather than reported as wrong.
        auto starts = startsOf.find(name);
        if (g.starts && starts != startsOf.end())
            compareSets(*g.starts, starts->second, guide.file, name, "Starts", "steps the game starts it at", f);
    }
}

} // namespace storytools
