// Pictures against their lines: what a sentence states (a pose, clothes, a thing in hand, a look, the hour)
// and the findings when the described picture says otherwise.
#include <gtest/gtest.h>

#include "tools/storylint/PictureLines.h"

using namespace storytools;

namespace {

// The names a cue may be tied to. A sentence can use a shorter form: "Evans" must come back as
// "ericevans".
const std::set<std::string> kPeople = {"tamsel", "kyler", "moore", "holly", "ericevans"};

// One sentence with the cues it must yield, in order, each as kind, person and value. An empty
// person means that nobody known is named, and an empty value that the kind says it all.
struct CueCase {
    const char* sentence;
    const char* speaker;
    bool narrated;
    std::vector<std::tuple<LineCue::Kind, std::string, std::string>> cues;
};

TEST(PictureLineCues, SentencesStateWhoDoesWhat) {
    const CueCase cases[] = {
        {"Moore drops into his armchair", "tamsel", true, {{LineCue::Pose, "moore", "seated"}}},
        {"Kyler grins at me", "tamsel", true, {{LineCue::LooksAtMe, "kyler", "smiling"}}},
        {"Jacket off, shoes off, a long day behind me", "tamsel", true, {{LineCue::JacketOff, "tamsel", ""}}},
        {"On the bench by the path sits a man in sunglasses", "tamsel", true,
         {{LineCue::Pose, "", "seated"}, {LineCue::Sunglasses, "", ""}}},
        {"Holly holds out a cup", "tamsel", true, {{LineCue::Holds, "holly", "cup"}}},
        {"I sit on the bench", "tamsel", true, {{LineCue::Pose, "tamsel", "seated"}}},
        {"Evans gets up and walks out", "tamsel", true, {{LineCue::Pose, "ericevans", "standing"}}},
        {"Ten in the morning, a park near the Presidio", "tamsel", true, {{LineCue::Time, "", "morning"}}},
        {"Past one in the morning, the phone rings", "tamsel", true, {{LineCue::Time, "", "night"}}},
        // Not poses, not the hour: a lie, where we stand, the night in question, a line spoken by someone else.
        {"Do you think she lies to you", "moore", false, {}},
        {"He asked if I lie to him", "holly", false, {}},
        {"Here's where we stand", "kyler", false, {}},
        {"Tell me about Friday night", "tamsel", true, {}},
        {"Morning, Tamsel", "kyler", false, {}},
        {"I sat there for hours", "moore", false, {}},
    };
    for (const auto& c : cases) {
        const auto cues = cuesOf(c.sentence, kPeople, c.speaker, c.narrated);
        // Cues are flattened to tuples so that one comparison checks kind, person, value, order
        // and count. A row with an empty list therefore fails on any cue at all.
        std::vector<std::tuple<LineCue::Kind, std::string, std::string>> got;
        for (const auto& q : cues) got.emplace_back(q.kind, q.who, q.value);
        EXPECT_EQ(got, c.cues) << c.sentence;
    }
}

TEST(PictureLineCues, PosesFallIntoFamiliesAndLightIntoHours) {
    EXPECT_EQ(poseFamilies("seatedHandsOpen"), std::set<std::string>{"seated"});
    EXPECT_EQ(poseFamilies("pointing"), std::set<std::string>{"standing"});
    EXPECT_EQ(poseFamilies("lyingHurt"), std::set<std::string>{"lying"});
    // A pose outside the known families gives an empty set, not a guess.
    EXPECT_TRUE(poseFamilies("kneeling").empty());
    // Each row is a picture's time, an hour from 0 to 23 and whether they agree. Night runs across
    // midnight, so both 23 and 2 fit it while 10 does not.
    const std::tuple<const char*, int, bool> hours[] = {
        {"night", 10, false}, {"night", 23, true}, {"night", 2, true}, {"morning", 10, true},
        {"morning", 20, false}, {"evening", 19, true}, {"day", 22, false}, {"dawn", 6, true},
    };
    for (auto [time, hour, fits] : hours) EXPECT_EQ(timeFitsHour(time, hour), fits) << time << " at " << hour;
}

// A chapter of three scenes over pictures 1 and 2, and what the pictures draw.
Story storyOf(const std::string& scenes) {
    // Findings from reading the chapter go into a throwaway list, so the counts in the tests below
    // come from checkPictureLines alone.
    Findings ignored;
    Story s;
    s.chapters.push_back(readChapter("Park", "ConversationData/Park.json", "{\"scenes\": [" + scenes + "]}", ignored));
    return s;
}

// Builds one scene as JSON text. The strings go in unescaped, so text and speaker must hold no
// quotes or backslashes. With no speaker given, the member is left out altogether.
std::string scene(int id, int image, const std::string& text, const std::string& speaker = "") {
    return "{\"id\": " + std::to_string(id) + ", \"sceneType\": \"BasicContinue\", \"imageId\": " + std::to_string(image) +
           (speaker.empty() ? "" : ", \"speaker\": \"" + speaker + "\"") + ", \"bodyTextA\": \"" + text +
           "\", \"nextId\": " + std::to_string(id + 1) + "}";
}

// Picture 1 draws Moore standing, picture 2 draws him in seatedHandsOpen, which belongs to the
// seated family. Scenes 1 and 3 seat him over picture 1 and are reported; scene 2 seats him over
// picture 2 and is not, which makes two findings.
TEST(PictureLineChecks, APictureThatContradictsItsLineIsNamedAndOneThatAgreesIsNot) {
    DrawnPictures pictures;
    DrawnPicture standing;
    standing.people.push_back({"moore", "standing"});
    DrawnPicture seated;
    seated.people.push_back({"moore", "seatedHandsOpen"});
    pictures[1] = {standing};
    pictures[2] = {seated};
    const Story story = storyOf(scene(1, 1, "Moore drops into his armchair.") + "," +
                                scene(2, 2, "Moore drops into his armchair.") + "," +
                                scene(3, 1, "Moore looks up. Then he sits down again."));
    Findings f;
    // Without router outcomes there is no clock to hold the pictures against, so only the poses
    // are judged here.
    checkPictureLines(story, pictures, nullptr, f);
    ASSERT_EQ(f.problemCount(), 2) << (f.items().empty() ? "" : f.items()[0].text());
    EXPECT_EQ(f.items()[0].where, "scene 1");
    EXPECT_NE(f.items()[0].what.find("moore seated, the picture standing"), std::string::npos) << f.items()[0].what;
    EXPECT_EQ(f.items()[1].where, "scene 3") << "\"he\" is the Moore of the sentence before";
}

TEST(PictureLineChecks, TheRoutersClockJudgesTheFirstPictureOfAChapter) {
    DrawnPictures pictures;
    DrawnPicture night;
    night.time = "night";
    pictures[1] = {night};
    const Story story = storyOf(scene(1, 1, "The park.") + "," + scene(2, 1, "Still the park."));
    RouterOutcome starts;
    starts.chapter = "Park";
    // The visit is tried from 10:00 and from 22:00, and both end with the clock at 10. That single
    // result is what lets the check say the chapter starts at 10:00.
    starts.startHours = {10, 22};
    starts.clockHours = {10};
    std::vector<RouterOutcome> outcomes{starts};
    Findings f;
    checkPictureLines(story, pictures, &outcomes, f);
    // Both scenes show the same night picture, yet one finding is expected, since only the
    // chapter's first picture is held to the starting hour.
    ASSERT_EQ(f.problemCount(), 1);
    EXPECT_NE(f.items()[0].what.find("drawn at night, but the router starts Park at 10:00"), std::string::npos)
        << f.items()[0].what;

    // A clock the router only advanced (different after each start) fixes no hour.
    outcomes[0].clockHours = {11, 23};
    // A fresh list, as f still holds the earlier finding. The clock now reads 11 after a start at
    // 10 and 23 after one at 22, so the night picture may be right and nothing is reported.
    Findings none;
    checkPictureLines(story, pictures, &outcomes, none);
    EXPECT_EQ(none.problemCount(), 0);
}

} // namespace
