// The chapter interpreter: holds one chapter at a time and its current scene, plays the scene's spoken line,
// decides when a scene is complete and which scene follows, sets and tests flags through the save store, and
// tells the conversation scene through five hooks what to show. It has no display of its own.
//
// A chapter that cannot be played on (file unreadable, a step to a scene it lacks, a scene without the key
// that names where to go or of an unknown type, a routing chain left unresolved) ends as if its ending
// scene had been reached with exit 0, after one console line naming the file and scene: the player is
// taken back to the router instead of waiting for ever.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Timers.h"
#include "engine/media/Audio.h"
#include "game/conversation/chapterFile.h"

namespace tamsel {

struct GameContext;

class StoryControl {
public:
    using Hook = std::function<void()>;

    static constexpr int kVoiceFallbackMs = 3000;
    // A scene shown this many times since the player last chose anything means the chapter goes round in a
    // circle without asking the player: it is ended rather than played for ever.
    static constexpr int kVisitsWithoutInput = 20;

    explicit StoryControl(GameContext& context);
    ~StoryControl();
    StoryControl(const StoryControl&) = delete;
    StoryControl& operator=(const StoryControl&) = delete;

    // Resets the state for a new chapter (the chapter itself and the chosen answer are kept).
    void initialize();
    // Reads and decodes a chapter file from the resource folder; it replaces the one before.
    void loadChapter(const std::string& path);
    // Keeps the hooks and makes the start scene current; nothing is shown yet.
    void startUp(int startId, Hook showSceneImage, Hook playSceneVideo, std::function<void(bool)> setDialogueMode,
                 std::function<void(int)> leaveChapter, Hook interviewQuestions);
    // Processes the current scene.
    void startScene();
    // The current scene is complete: step to the next scene and process it. Dropped while paused.
    void actionComplete();
    // A completion that must not be lost (the voice fallback, the end of a video, the checklist closing):
    // taken now, or as soon as the pause is lifted.
    void mediaComplete();
    // Keeps the answer and sets the flags of the n-th record of the current scene.
    void setQuestionId(int answer);
    // Toggles the pause of the conversation and of all sound.
    void pauseGame();

    std::array<std::string, 5> getChapterText() const { return lines_; }
    int getCurrentImageId() const { return imageIdNumber(imageId_); }
    std::string getCurrentVideo() const { return imageIdText(imageId_); }

    // Lets go of the hooks, the voice and the fallback call, and lifts a pause (the scene is going away).
    void shutDown();

    // State, for the conversation scene and for tests.
    int currentSceneId() const { return currentId_; }
    const std::string& currentType() const { return currentType_; }
    int exitKind() const { return exitKind_; }
    const std::string& exitName() const { return exitName_; }
    int chosenAnswer() const { return chosenAnswer_; }
    bool isPaused() const { return paused_; }
    bool hasEnded() const { return ended_; }
    bool hasVoice() const { return static_cast<bool>(voice_); }
    int voiceChannel() const { return voiceChannel_; }
    const Chapter& chapter() const { return chapter_; }

private:
    struct Hooks {
        Hook showSceneImage, playSceneVideo, interviewQuestions;
        std::function<void(bool)> setDialogueMode;
        std::function<void(int)> leaveChapter;
    };

    void makeCurrent(int id);
    void process();
    void startVoice(const SceneRecord& scene);
    void releaseVoice();
    std::optional<int> candidateAfter(const SceneRecord& scene);
    std::optional<int> resolveRouting(int candidate);
    std::optional<int> onceOnlyTest(const SceneRecord& scene);
    void setFlags(const std::vector<FlagEntry>& flags);
    bool isSet(const FlagEntry& flag) const;
    void abandon(const std::string& why);
    bool circlesWithoutInput(int id);
    const SceneRecord* current() const;
    // Hooks are copied before the call, so a hook that lets go of the hooks cannot pull the rug.
    template <class F, class... A> void call(const F& hook, A&&... args) {
        F copy = hook;
        if (copy) copy(std::forward<A>(args)...);
    }

    GameContext& ctx_;
    Chapter chapter_;
    Hooks hooks_;
    int currentId_ = -1;
    std::string currentType_;
    nlohmann::json imageId_ = -1;
    std::array<std::string, 5> lines_;
    int exitKind_ = -1;
    std::string exitName_;
    int chosenAnswer_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool pendingCompletion_ = false;
    std::map<int, int> visitsSinceInput_;

    engine::SoundHandle voice_;
    int voiceChannel_ = 0;
    uint64_t voiceSerial_ = 0;
    engine::TimerId fallbackTimer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tamsel
