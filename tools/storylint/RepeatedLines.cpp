/*
 * Groups the utterances of all chapters by their normalised text and warns about those found in
 * more than one chapter. utterances() splits a scene into spoken units, normalised() makes them
 * comparable and counts their words, and checkRepeatedLines() collects the places before it
 * reports any.
 */
#include "tools/storylint/RepeatedLines.h"

#include <map>
#include <sstream>
#include <vector>

namespace storytools {

namespace {

struct Place {
    const ChapterFile* chapter;
    int scene;
};

// Words separated by single spaces, so a line wrapped differently is still the same line.
std::string normalised(const std::string& text, int& words) {
    // Extraction splits at any white space and drops it at both ends, so " a\n b " becomes "a b"
    // with two words. Case and punctuation still count as differences.
    std::istringstream in(text);
    std::string out;
    words = 0;
    for (std::string w; in >> w; ++words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// Empty lines need no care here: in a joined scene they leave only extra spaces, which
// normalised() removes, and in a dialogue they have no words and fall below the minimum.
std::vector<std::string> utterances(const tamsel::SceneRecord& s) {
    const auto& l = s.lines;
    if (s.sceneType == "BasicDialogue") return {l[0], l[1], l[2], l[3], l[4]};
    if (s.sceneType == "BasicContinue" || s.sceneType == "PathSpecial")
        return {l[0] + " " + l[1] + " " + l[2] + " " + l[3] + " " + l[4]};
    return {};
}

} // namespace

void checkRepeatedLines(const Story& story, const std::set<std::string>& catchPhrases, Findings& f) {
    std::map<std::string, std::vector<Place>> places; // in chapter and scene order
    for (const auto& c : story.chapters)
        for (const auto& s : c.chapter.scenes)
            for (const auto& u : utterances(s)) {
                int words = 0;
                std::string text = normalised(u, words);
                if (words >= kRepeatMinWords && !catchPhrases.count(text)) places[text].push_back({&c, s.id});
            }
    // Repeats within one chapter alone stay silent, but once another chapter has the line, the
    // other places in the first chapter are listed too.
    for (const auto& [text, at] : places) {
        std::string others;
        for (size_t i = 1; i < at.size(); ++i)
            others += (others.empty() ? "" : ", ") + at[i].chapter->name + " " + sceneWhere(at[i].scene);
        bool acrossChapters = false;
        for (const auto& p : at) acrossChapters = acrossChapters || p.chapter != at[0].chapter;
        if (acrossChapters)
            f.warn(at[0].chapter->file, sceneWhere(at[0].scene), "the line \"" + text + "\" is repeated word for word in " + others);
    }
}

} // namespace storytools
