// The facts check: a text that states a fact of the table otherwise is reported with what it said, a text
// that agrees (or names the value of a neighbouring fact) is not, and a malformed table is reported by fact.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/storytools/storyToolsFixture.h"
#include "tools/storylint/FactsCheck.h"
#include "tools/storylint/StoryLint.h"

namespace storytools::testing {
namespace {

// Feeds texts that agree or disagree with a small table of facts to the facts check and compares
// what it reports. One test hands single sentences to contradictions() together with the table
// built once by table(). Another gives readFactTable() broken tables and looks in the Findings it
// fills for a message about each fault. The last runs lintStory() on a fixture folder, so the same
// check is seen through the whole lint. Changing a value or a "near" here changes which sentences
// must be reported.
const char* const kTable = R"({
  "kinds": {"place": ["Mill Valley", "Sausalito", "Muir Beach"], "wall": ["back", "side", "front"]},
  "facts": [
    {"fact": "the house was bought two years ago", "subject": ["house"], "kind": "count", "unit": ["years"], "value": 2, "near": 8},
    {"fact": "the care home is in Mill Valley", "subject": ["care home"], "kind": "place", "value": "Mill Valley", "near": 3},
    {"fact": "the loans are 180,000 and 240,000", "subject": ["loans"], "kind": "money", "value": [180000, 240000], "near": 3},
    {"fact": "the scotch was insured for 3.2 million", "subject": ["insured for", "insured at"], "kind": "money", "value": 3200000, "near": 3},
    {"fact": "the scotch was bottled in 1946", "subject": ["bottled", "bottles from"], "kind": "year", "value": 1946, "near": 3},
    {"fact": "the crest changed in 1950", "subject": ["crest"], "kind": "year", "value": 1950, "near": 5},
    {"fact": "the range has two lanes", "subject": ["lane", "lanes"], "kind": "number", "value": [1, 2], "near": 1},
    {"fact": "the suite is on the fourteenth floor", "subject": ["floor"], "kind": "number", "value": 14, "near": 0},
    {"fact": "the back window was forced", "subject": ["window"], "kind": "wall", "value": "back", "near": 1}
  ]})";

// Parsed on the first call and kept for the rest of the program. `ignored` comes first because the
// initialiser of `t` writes to it; what it collects is not looked at, so a mistake made in kTable
// shows up only as failing sentences.
const FactTable& table() {
    static Findings ignored;
    static const FactTable t = readFactTable("facts.json", std::string(kTable), ignored);
    return t;
}

struct Case {
    const char* text;
    const char* stated; // "" when the text agrees with every fact
};

TEST(StoryFacts, ReportsAValueStatedOtherwiseNearItsSubject) {
    // The sentences probe the reach of "near". In "house was bought for cash three years" four
    // words lie between subject and value, within 8, and 3 is not 2. In "The side office has a
    // window" three words lie between, beyond 1, so "side" is not taken for the window's wall.
    // "Two loans" must not be read as a sum of money, and "three million dollars" is reported
    // because 3,000,000 is not 3,200,000.
    const Case cases[] = {
        {"This house was bought for cash three years ago.", "three years"},
        {"The county says this house was bought for cash two years ago.", ""},
        {"Your mother is in a care home in Sausalito.", "Sausalito"},
        {"Her house at Muir Beach, her mother's care home in Mill Valley.", ""},
        {"Two loans this year, 180,000 and 240,000.", ""},
        {"Two loans this year, $200,000 in all.", "$200,000"},
        {"Insured at three point two million; bought for 420,000.", ""},
        {"The stock was insured for three million dollars.", "three million dollars"},
        {"Bottles from 1946 carry the new crest.", ""}, // the year belongs to the bottling, nearer to it
        {"The distillery changed its crest in 1946.", "1946"},
        {"A 1946 bottling with the crest of 1950.", ""},
        {"Lane one first, then lane two.", ""},
        {"Lane four is yours.", "four"},
        {"Seven hits over both lanes pass.", ""},
        {"The fourteenth floor. A room-service cart.", ""},
        {"The notes are spread across the floor, one name crossed off.", ""}, // a comma: no floor one
        {"A ladder under the back window.", ""},
        {"The forced side window.", "side"},
        {"The side office has a window.", ""},
    };
    for (const auto& c : cases) {
        const auto found = contradictions(table(), c.text);
        if (std::string(c.stated).empty()) {
            // The message is built only when the expectation fails, so front() is not called on an
            // empty result.
            EXPECT_TRUE(found.empty()) << c.text << ": says \"" << found.front().stated << "\"";
        } else {
            // An assertion, since front() below needs an element. It also demands exactly one
            // report, so a sentence that contradicts its fact twice over fails; the sentences
            // after a failing one are then not tried.
            ASSERT_EQ(found.size(), 1u) << c.text;
            EXPECT_EQ(found.front().stated, c.stated) << c.text;
        }
    }
}

TEST(StoryFacts, AMalformedTableIsReportedFactByFact) {
    Findings f;
    // Facts a to f carry one fault apiece and g has none. The only entry under "kinds" is itself
    // wrong, which leaves no list of places for fact c to be found in.
    const auto t = readFactTable("facts.json", std::string(R"({"kinds": {"year": ["x"]}, "facts": [
        {"fact": "a", "subject": ["house"], "kind": "colour", "value": 2},
        {"fact": "b", "subject": ["house"], "kind": "count", "value": 2},
        {"fact": "c", "subject": ["home"], "kind": "place", "value": "Atlantis"},
        {"fact": "d", "subject": [], "kind": "year", "value": 1950},
        {"fact": "e", "subject": ["lane"], "kind": "number", "value": "two"},
        {"fact": "f", "subject": ["lane"], "kind": "number", "value": 2, "near": 99},
        {"fact": "g", "subject": ["crest"], "kind": "year", "value": 1950}]})"), f);
    // Facts are counted from 1, so "fact 1" is the one named "a". The second string is a fragment
    // of the message; the place comes back in small letters, "atlantis" for "Atlantis".
    const std::pair<const char*, const char*> expected[] = {
        {"kinds", "\"year\" is no kind that takes a list of phrases"},
        {"fact 1", "\"kind\" must be one of"},
        {"fact 2", "a count needs the \"unit\" words"},
        {"fact 3", "the value \"atlantis\" is not in the table's list"},
        {"fact 4", "has no \"subject\" words"},
        {"fact 5", "\"value\" must be a number"},
        {"fact 6", "\"near\" must be a whole number"},
    };
    for (const auto& [where, what] : expected)
        EXPECT_TRUE(std::any_of(f.items().begin(), f.items().end(), [&](const Finding& i) {
            // File and place must be equal, the message need only contain the fragment, so its
            // wording may grow around it.
            return i.file == "facts.json" && i.where == where && i.what.find(what) != std::string::npos;
        })) << where << ": " << what;
    // Stops here on a wrong count, as back() on an empty list would be undefined.
    ASSERT_EQ(t.facts.size(), 2u); // the good fact g, and the place whose value is reported
    EXPECT_EQ(t.facts.back().fact, "g");
    // Fresh collections, so the counts below do not include the problems already gathered in `f`.
    Findings missing, deep;
    readFactTable("facts.json", std::nullopt, missing);
    EXPECT_EQ(missing.problemCount(), 1);
    // The brackets balance, 5000 opened and 5000 closed, which leaves the depth as the fault to
    // report.
    readFactTable("facts.json", "{\"facts\": " + std::string(5000, '[') + std::string(5000, ']') + "}", deep);
    ASSERT_EQ(deep.problemCount(), 1);
    EXPECT_NE(deep.items().front().what.find("nests deeper"), std::string::npos) << deep.items().front().what;
}

// The fixture folder: a chapter, a crime-scene file and a voice line that state facts otherwise.
TEST(StoryFacts, TheLintNamesEveryTextThatStatesAFactOtherwise) {
    TempResources resources({"Voice/FactsStated/1.ogg", "Voice/FactsStated/2.ogg", "Fx/One.jpg"});
    LintOptions o;
    o.source = fixtures("facts");
    o.resources = resources.root();
    // The facts check is not among those switched off; it is the one under test.
    o.router = o.contract = o.widths = o.searches = o.crimeScenes = false;
    const auto result = lintStory(o);
    const struct {
        const char* file;
        const char* where;
        const char* what;
    } expected[] = {
        {"ConversationData/FactsStated.json", "scene 1", "says \"three years\" of \"house\", but the story's fact is 2"},
        {"ConversationData/FactsStated.json", "scene 3", "says \"Sausalito\" of \"care home\""},
        {"InvestMooreWarehouse.json", "about", "says \"side\" of \"window\""},
        {"voiceLines.json", "ConversationAudio/T1.ogg", "says \"four\" of \"Lane\""},
    };
    std::vector<std::string> mine; // what is said of the fixture's own files
    // Keeps the findings that mention the facts file, except those whose file path begins with
    // "game/", which the fixture does not supply.
    for (const auto& i : result.findings.items())
        if (i.what.find(kFactsFile) != std::string::npos && i.file.find("game/") != 0) mine.push_back(i.text());
    for (const auto& e : expected)
        EXPECT_TRUE(std::any_of(result.findings.items().begin(), result.findings.items().end(), [&](const Finding& i) {
            return i.file == e.file && i.where == e.where && i.what.find(e.what) != std::string::npos;
        })) << e.file << ": " << e.where << ": " << e.what;
    // The loop above shows that no expected finding is missing; the equal count shows that there
    // is none besides.
    EXPECT_EQ(mine.size(), std::size(expected)) << ::testing::PrintToString(mine); // scene 2 agrees with them all
}

} // namespace
} // namespace storytools::testing
