/*
 * Walks a chapter's scenes one step at a time and keeps the voice, the flags and the pause in step
 * with them. For each chapter the order is initialize(), which also empties the hooks, then
 * loadChapter(), startUp() and startScene(). The end of a voice or the fallback timer enters
 * through mediaComplete(); actionComplete() then picks a candidate, routes it past Conditions and
 * once-only scenes, makes it current and has process() call the hooks. A failure on the way goes
 * through abandon(), which only turns the current state into an ending that the next process()
 * carries out.
 */
#include "game/conversation/storyControl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/state/GameContext.h"
#include "game/save/fileSave.h"
#include "game/state/storyNames.h"

namespace tamsel {

namespace {
bool isShownWithVoice(const std::string& type) { return type == "BasicContinue" || type == "PathSpecial"; }
} // namespace

StoryControl::StoryControl(GameContext& context) : ctx_(context) {}

// Voice and timer callbacks hold a weak reference to alive_ and test its value. It turns false
// before the voice is released, so a report arriving during that release returns without touching
// this half-destroyed object.
StoryControl::~StoryControl() {
    *alive_ = false;
    ctx_.engine.timers().cancel(fallbackTimer_);
    if (voice_) ctx_.engine.audio().release(voice_);
}

void StoryControl::initialize() {
    releaseVoice();
    ctx_.engine.timers().cancel(fallbackTimer_);
    fallbackTimer_ = 0;
    if (paused_) ctx_.engine.audio().resumeAll(); // a pause never outlives its chapter
    currentId_ = -1;
    currentType_.clear();
    imageId_ = -1;
    lines_ = {};
    exitKind_ = -1;
    exitName_.clear();
    paused_ = false;
    ended_ = false;
    pendingCompletion_ = false;
    visitsSinceInput_.clear();
    hooks_ = {};
}

void StoryControl::loadChapter(const std::string& path) {
    // Asked quietly first, so that a missing chapter makes one console line, not two.
    auto& resources = ctx_.engine.resources();
    auto text = resources.exists(path) ? resources.readText(path) : std::nullopt;
    chapter_ = decodeChapter(path, text, ctx_.engine.console());
}

void StoryControl::startUp(int startId, Hook showSceneImage, Hook playSceneVideo,
                           std::function<void(bool)> setDialogueMode, std::function<void(int)> leaveChapter,
                           Hook interviewQuestions) {
    hooks_.showSceneImage = std::move(showSceneImage);
    hooks_.playSceneVideo = std::move(playSceneVideo);
    hooks_.setDialogueMode = std::move(setDialogueMode);
    hooks_.leaveChapter = std::move(leaveChapter);
    hooks_.interviewQuestions = std::move(interviewQuestions);

    int id = startId;
    // makeCurrent() refuses Conditions, so a start scene of that type is resolved here, one hop
    // only: start 5 leading to 9 works, but if 9 is itself a Condition the chapter is abandoned.
    // An abandoned start still calls no hook; the player leaves when startScene() processes the
    // ending.
    if (const SceneRecord* first = chapter_.find(id); first && first->sceneType == "Condition") {
        auto target = matchCondition(*first, [this](const FlagEntry& f) { return isSet(f); });
        if (!target) return abandon("scene " + std::to_string(id) + ": the matching record has no gotoId");
        id = *target;
    }
    // The checklist needs a scene to return to, so a chapter never starts with it.
    if (id == 0) return abandon("the start step " + std::to_string(startId) + " leads to the checklist");
    makeCurrent(id);
}

void StoryControl::startScene() { process(); }

void StoryControl::actionComplete() {
    // Nothing completes before start-up, after the end, or at an ending scene.
    if (paused_ || ended_ || currentType_.empty() || currentType_ == "PassThruToNewScene") return;
    const SceneRecord* scene = current();
    // The old voice and timer go before the step, since makeCurrent() may start new ones for the
    // next scene and a late report from the old ones would complete that scene too early.
    releaseVoice();
    ctx_.engine.timers().cancel(fallbackTimer_);
    fallbackTimer_ = 0;
    if (!scene) return abandon("scene " + std::to_string(currentId_) + " is gone");

    auto candidate = candidateAfter(*scene);
    if (candidate) candidate = resolveRouting(*candidate);
    if (!candidate) return process(); // abandoned: the ending is processed at once
    makeCurrent(*candidate);
    process();
}

void StoryControl::mediaComplete() {
    if (paused_) {
        // A single flag, so several completions during one pause still make one step when it is
        // lifted.
        pendingCompletion_ = true;
        return;
    }
    actionComplete();
}

// Flags are found by position but the later step by qID: answer 2 sets the flags of
// conditionTable[1], while candidateAfter() looks for the record whose qID is 2. An answer outside
// the table is still kept for that search, but sets no flags.
void StoryControl::setQuestionId(int answer) {
    // An answer chosen while paused is dropped as a whole, so its flags are not set either.
    if (paused_ || ended_) return;
    chosenAnswer_ = answer;
    visitsSinceInput_.clear();
    const SceneRecord* scene = current();
    if (!scene || answer < 1 || answer > static_cast<int>(scene->conditionTable.size())) return;
    setFlags(scene->conditionTable[answer - 1].addVariables);
}

void StoryControl::pauseGame() {
    paused_ = !paused_;
    if (paused_) {
        ctx_.engine.audio().pauseAll();
        return;
    }
    ctx_.engine.audio().resumeAll();
    if (pendingCompletion_) {
        // Cleared before the step, because actionComplete() runs hooks and may bring in a new
        // scene with completions of its own.
        pendingCompletion_ = false;
        actionComplete();
    }
}

void StoryControl::shutDown() {
    // With the hooks gone first, stopping the voice cannot reach the departing scene. ended_ then
    // turns away answers, steps and processing until initialize() clears it.
    hooks_ = {};
    releaseVoice();
    ctx_.engine.timers().cancel(fallbackTimer_);
    fallbackTimer_ = 0;
    if (paused_) ctx_.engine.audio().resumeAll();
    paused_ = false;
    pendingCompletion_ = false;
    ended_ = true;
}

// Making a scene current: the checklist for 0, otherwise the scene's record, its voice and its exit.
void StoryControl::makeCurrent(int id) {
    // The checklist is not a scene: currentId_ and currentType_ keep the scene before it. The
    // process() that follows in actionComplete() therefore handles that scene again, and the next
    // completion steps on from it.
    if (id == 0) {
        visitsSinceInput_.clear(); // the checklist waits for the player
        call(hooks_.interviewQuestions);
        ctx_.passedData.currentSceneId = 0;
        return;
    }
    const SceneRecord* scene = chapter_.find(id);
    if (!scene) return abandon("there is no scene " + std::to_string(id));
    if (!isKnownSceneType(scene->sceneType))
        return abandon("scene " + std::to_string(id) + " has the unknown type \"" + scene->sceneType + "\"");
    if (scene->sceneType == "Condition")
        return abandon("scene " + std::to_string(id) + " is a Condition left unresolved by the step");
    // Counted before any field changes, so a chapter ended here keeps the previous scene's id.
    if (circlesWithoutInput(id)) return;

    ctx_.passedData.currentSceneId = id;
    currentId_ = id;
    imageId_ = scene->imageId.is_null() ? nlohmann::json(-1) : scene->imageId;
    lines_ = scene->lines;
    currentType_ = scene->sceneType;
    // The voice starts as soon as the scene is current, before process() shows its picture; for
    // the start scene that means during startUp(), ahead of startScene().
    if (isShownWithVoice(currentType_)) {
        startVoice(*scene);
    } else if (currentType_ == "PassThruToNewScene") {
        // A missing exitType becomes -1, which process() passes on as 1, as it does every value
        // except 0.
        exitKind_ = scene->exitType.value_or(-1);
        exitName_ = scene->exitLoadName;
        if (exitName_ == names::next::kResumeCase) ctx_.passedData.nextSceneType = names::next::kResumeCase;
    }
}

void StoryControl::process() {
    if (ended_) return;
    if (isShownWithVoice(currentType_)) {
        call(hooks_.setDialogueMode, false);
        // Routing does not run for a start scene, so a PathSpecial opening the chapter is shown
        // without its once-only test. Setting the first record's flags here is what marks such a
        // scene as seen.
        if (const SceneRecord* scene = current()) {
            if (!scene->hasConditionTable)
                ctx_.engine.console().print(chapter_.file + ": scene " + std::to_string(scene->id) +
                                            " has no conditionTable; no flags set");
            else if (!scene->conditionTable.empty())
                setFlags(scene->conditionTable.front().addVariables);
        }
        call(hooks_.showSceneImage);
    } else if (currentType_ == "BasicDialogue") {
        call(hooks_.setDialogueMode, true);
    } else if (currentType_ == "PassThru") {
        call(hooks_.playSceneVideo);
    } else if (currentType_ == "PassThruToNewScene") {
        releaseVoice();
        // Set before the hook, so that a completion arriving while the scene leaves is ignored.
        ended_ = true;
        call(hooks_.leaveChapter, exitKind_ == 0 ? 0 : 1);
    }
}

void StoryControl::startVoice(const SceneRecord& scene) {
    releaseVoice();
    auto& audio = ctx_.engine.audio();
    if (scene.voiceFile) voice_ = audio.loadSound(*scene.voiceFile);
    else
        ctx_.engine.console().print(chapter_.file + ": scene " + std::to_string(scene.id) +
                                    " has no voiceFile; it completes after 3000 ms");
    if (voice_) {
        // Each voice gets its own number, and releaseVoice() moves the counter on, so a callback
        // whose number no longer matches belongs to a voice already replaced.
        const uint64_t serial = ++voiceSerial_;
        engine::PlayOptions options;
        options.group = engine::AudioGroup::Voices;
        options.onComplete = [this, alive = std::weak_ptr<bool>(alive_), serial](const engine::AudioCompletion& c) {
            auto live = alive.lock();
            // A stopped voice also reports; only the end of the current voice completes the scene.
            if (!live || !*live || serial != voiceSerial_ || !c.completed) return;
            mediaComplete();
        };
        voiceChannel_ = audio.play(voice_, std::move(options));
        if (voiceChannel_ != 0) return;
        releaseVoice();
    }
    // Reached when there is no voice file, the sound does not load or no channel plays it.
    // pauseGame() does not stop this timer; if it fires during a pause, mediaComplete() holds the
    // step back.
    fallbackTimer_ = ctx_.engine.timers().performWithDelay(kVoiceFallbackMs, [this, alive = std::weak_ptr<bool>(alive_)] {
        auto live = alive.lock();
        if (!live || !*live) return;
        fallbackTimer_ = 0;
        mediaComplete();
    });
}

void StoryControl::releaseVoice() {
    ++voiceSerial_;
    if (!voice_) return;
    auto& audio = ctx_.engine.audio();
    if (voiceChannel_ != 0) audio.stop(voiceChannel_);
    audio.release(voice_);
    voice_ = nullptr;
    voiceChannel_ = 0;
}

// An empty result means abandon() has already run. In a dialogue chosenAnswer_ survives from
// earlier scenes, so setQuestionId() has to come before completion. If no record has that qID, the
// step goes to scene 1.
std::optional<int> StoryControl::candidateAfter(const SceneRecord& scene) {
    if (currentType_ == "BasicDialogue") {
        auto record = std::find_if(scene.conditionTable.begin(), scene.conditionTable.end(),
                                   [&](const ConditionRecord& r) { return r.qID == chosenAnswer_; });
        if (record == scene.conditionTable.end()) return 1;
        if (!record->gotoId)
            abandon("scene " + std::to_string(scene.id) + ": answer " + std::to_string(chosenAnswer_) +
                    " has no gotoId");
        return record->gotoId;
    }
    if (!scene.nextId) abandon("scene " + std::to_string(scene.id) + " has no nextId");
    return scene.nextId;
}

// One pass through the list in file order, then one more Condition.
std::optional<int> StoryControl::resolveRouting(int candidate) {
    auto test = [this](const FlagEntry& f) { return isSet(f); };
    auto fail = [&](const SceneRecord& s) -> std::optional<int> {
        abandon("scene " + std::to_string(s.id) + ": the record it routes by has no gotoId");
        return std::nullopt;
    };
    // Only jumps forward in the file are followed within the pass. With the order 4, 7, 9, a
    // Condition 7 leading to 9 and from there to 4 ends the loop at 4. The last step resolves 4 if
    // it is a Condition, but a PathSpecial there is shown untested, and a further Condition makes
    // makeCurrent() abandon the chapter.
    for (const auto& scene : chapter_.scenes) {
        if (scene.id != candidate) continue;
        std::optional<int> next;
        if (scene.sceneType == "Condition") next = matchCondition(scene, test);
        else if (scene.sceneType == "PathSpecial") next = onceOnlyTest(scene);
        else continue;
        if (!next) return fail(scene);
        candidate = *next;
    }
    if (const SceneRecord* first = chapter_.find(candidate); first && first->sceneType == "Condition") {
        auto next = matchCondition(*first, test);
        if (!next) return fail(*first);
        candidate = *next;
    }
    return candidate;
}

// The once-only test: each record sets its flags that are not yet set; a record that found one set already
// sends the step to its gotoId.
std::optional<int> StoryControl::onceOnlyTest(const SceneRecord& scene) {
    // If a record lists flags a and b and only a is set, b is set too and the search stops with
    // that record's gotoId. When no record finds a set flag, all their flags are now set and the
    // scene's own id is returned, so it is shown this once.
    for (const auto& record : scene.conditionTable) {
        std::vector<FlagEntry> unset;
        bool anySet = false;
        for (const auto& flag : record.addVariables) {
            if (isSet(flag)) anySet = true;
            else unset.push_back(flag);
        }
        setFlags(unset);
        if (anySet) return record.gotoId;
    }
    return scene.id;
}

void StoryControl::setFlags(const std::vector<FlagEntry>& flags) {
    for (const auto& flag : flags) ctx_.fileSave->saveData(flag);
}

bool StoryControl::isSet(const FlagEntry& flag) const { return ctx_.fileSave->checkVariable(flag); }

void StoryControl::abandon(const std::string& why) {
    if (chapter_.valid) ctx_.engine.console().print(chapter_.file + ": " + why + "; the chapter ends");
    releaseVoice();
    ctx_.engine.timers().cancel(fallbackTimer_);
    fallbackTimer_ = 0;
    currentType_ = "PassThruToNewScene";
    exitKind_ = 0;
    exitName_.clear();
}

bool StoryControl::circlesWithoutInput(int id) {
    // Twenty visits pass and the 21st ends the chapter. If 3 and 4 pass to each other, 3 reaches
    // 21 while 4 stands at 20, and both are named; a scene visited once on the way in is left out.
    if (++visitsSinceInput_[id] <= kVisitsWithoutInput) return false;
    std::vector<int> circle;
    for (const auto& [scene, visits] : visitsSinceInput_)
        if (visits > 1) circle.push_back(scene);
    std::string names;
    for (int scene : circle) names += (names.empty() ? "" : ", ") + std::to_string(scene);
    const std::string times = std::to_string(kVisitsWithoutInput) + " times without the player's input";
    abandon(circle.size() == 1 ? "scene " + names + " passes to itself " + times
                               : "scenes " + names + " pass to each other " + times);
    return true;
}

const SceneRecord* StoryControl::current() const { return chapter_.find(currentId_); }

} // namespace tamsel
