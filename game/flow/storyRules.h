// The story rules: the whole plot structure as one ordered table of (finished scene, condition) -> changes
// and next scene, tried top to bottom after every finished screen; then the two overrides of a return to
// the case. The router scene (gameLoop) checkpoints before them and dispatches after them.
#pragma once

#include <string>
#include <vector>

namespace tamsel {

struct GameContext;
struct PassedData;

// The router's one way of testing a flag: the save store's answer, with the flag noted in
// `GameContext::routerFlagsTested`.
bool routerFlag(GameContext& context, const char* name);

namespace music {
inline constexpr const char* P1 = "Music/MysteryTone_Pt1.ogg";
inline constexpr const char* P2 = "Music/MysteryTone_Pt2.ogg";
inline constexpr const char* Tense = "Music/TenseMysteryTone.ogg";
inline constexpr const char* Theme = "Music/Vossan2_Theme.ogg";
inline constexpr const char* Action = "Music/Vossan2_ActionLoop.ogg";
} // namespace music

// The steps a rule may take, named as the rule table names them. Flags go through the save store, clock
// advances through the services record, everything else into the passed-data record.
class RuleSteps {
public:
    explicit RuleSteps(GameContext& context) : ctx(context) {}

    bool flag(const char* name) const;
    void save(const char* name);
    void remove(const char* name);
    void perm(const char* name);
    void location(const char* place);
    void eraseData();

    // Conversation X, step n (nextSceneType "Conversation", nextScene X, nextSceneId n).
    void conversation(const char* chapter, int step);
    // Conversation X with the step left as it is.
    void conversation(const char* chapter);
    // Investigate S (nextSceneType "Investigate", currentInvestigate S, nextScene "investigateScene").
    void investigate(const char* key);
    // ResumeCase, warehouseMap, showMap, DriveScreen, EndGame, RestartMooreCase, evidenceCaseReview.
    void next(const char* sceneType);
    void music(const char* track);

    void clock(int hour, int minute); // hh:mm set directly
    void day(int day);
    void dayPlus(int days);           // kept within 1..7, both ways (Monday minus one is Sunday)
    void plusMinutes(int minutes);    // the clock service: advance and show
    int hour() const;                 // 8 when the record has none
    int dayNow() const;               // 1 when the record has none

    // A rule with lettered branches names the one it took ("a".."d"; "f" for the flirt before 37a).
    void branch(const char* letter) { branch_ = letter; }
    const std::string& branchTaken() const { return branch_; }

    PassedData& data();
    GameContext& ctx;

private:
    std::string branch_;
};

struct StoryRule {
    const char* id;                  // the rule's number in the table
    std::vector<const char*> scenes; // the finished scene (`currentScene`); empty: any scene
    const char* investigate;         // required `currentInvestigate`; nullptr: any
    void (*apply)(RuleSteps&);
};

// The 49 rules in the order they are tried.
const std::vector<StoryRule>& storyRules();

// The first rule that matches the record, or nullptr.
const StoryRule* findStoryRule(const PassedData& data);

// Applies the first matching rule; returns its id with the branch taken ("12", "37b", "49c"), or "" when
// no rule matched (the record is then left as it was).
std::string applyStoryRules(GameContext& context);

// Only when `nextSceneType` is "ResumeCase": a pending call that must come first. Returns 1 or 2 for the
// override applied, 0 for none.
int applyOverrides(GameContext& context);

// The router's way of starting a chapter: the record's rule (`startChapterRecord`), and a console line
// when the chapter was chosen without a step.
void startChapter(GameContext& context);

} // namespace tamsel
