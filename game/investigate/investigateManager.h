// The investigation manager runs one investigation inside the investigation scene: it shows the views, turns
// taps into finds of the crime-scene file, lights the magnifier and bonus slots, plays each view's voice clip
// once, the footsteps and the dust, shows and hides the exit sign, and runs the shooting sequences. The scene
// owns the display groups and the ways out and hands them to `initialize`. The module lives for the whole
// program run: `initialize` starts each investigation afresh, but the reticle's travel time, the gunshot
// alternation and the two spoken shooting comments carry over. Every movement uses the game's tween library.
// Callbacks of one investigation do nothing once the next has been set up or the scene has shut it down.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/media/Audio.h"
#include "game/case/iData.h"
#include "game/investigate/crimeSceneFile.h"
#include "game/screen/Subtitles.h"
#include "game/toolkit/easeLibrary.h"

namespace tamsel {

struct GameContext;

class InvestigateManager {
public:
    using Hook = std::function<void()>;
    using VideoHook = std::function<void(const std::string& path)>;

    // The shooting sheets' sounds by number.
    enum Sound { GunshotA = 1, GunshotB, BodyHit, HeadHit, Miss, PopUp, HeadComment, MissComment };

    // One target of a sequence: a body rectangle and a head zone, each with its hits.
    struct Target {
        double left, top, right, bottom;
        double headX, headY, headR2;
        int bodyHits = 0, headHits = 0;
    };

    struct Slot {
        engine::ImagePtr empty, lit;
        toolkit::TweenPtr emptyFadeIn;
        bool lighting = false; // asked to light (it counts from then on)
    };

    explicit InvestigateManager(GameContext& context);
    ~InvestigateManager();

    void initialize(int startView, const std::string& crimeSceneFile, engine::GroupPtr pictureGroup,
                    engine::GroupPtr overlayGroup, engine::RectPtr curtain, engine::GroupPtr uiGroup, int slots,
                    Hook exitSignHandler, bool shootingItems, Hook directExit, VideoHook playVideo);
    // True when the tap takes game time.
    bool onSceneTouch(double x, double y);
    void exitManager();
    void loadNewImage(int view);
    void loadFX(const std::string& kind);
    std::pair<engine::ImagePtr, engine::ImagePtr> addDualBonus(double x, double y);
    bool checkTarget(int view);
    void startShootingSequence(int kind);
    // The scene is going: late callbacks of this investigation do nothing and its voice stops.
    void shutDown();
    // Where a tap kept while a voice clip spoke is handed back, once the clip has ended.
    void setKeptTapHandler(std::function<void(double x, double y)> handler) { keptTap_ = std::move(handler); }

    // --- state, for the scene and for tests ---
    int currentView() const { return currentView_; }
    bool busy() const { return busy_; }
    bool voicePlaying() const { return voicePlaying_; }
    bool shooting() const { return shooting_; }
    const std::vector<HotSpot>& hotSpots() const { return items_; }
    const std::vector<ViewEntry>& views() const { return views_; }
    const std::vector<Slot>& slots() const { return slots_; }
    bool slotLit(int slot) const; // 1-based
    const engine::ImagePtr& picture() const { return picture_; }
    const engine::ImagePtr& exitSign() const { return exitSign_; }
    const engine::ImagePtr& missRing() const { return missRing_; }
    const engine::ImagePtr& reticle() const { return reticle_; }
    const engine::ImagePtr& gun() const { return gun_; }
    const engine::SpritePtr& rangeTarget(int n) const { return n == 1 ? targetA_ : targetB_; }
    const std::vector<Target>& targets() const { return targets_; }
    const std::vector<engine::ImagePtr>& particles() const { return particles_; }
    int travelTimeMs() const { return carried_.travelTimeMs; }
    int totalBodyHits() const { return totalBody_; }
    int totalHeadHits() const { return totalHead_; }
    int targetsNeverHit() const { return neverHit_; }
    bool hotelWon() const { return hotelWon_; }
    // The aim point of the reticle as it stands.
    engine::Point aimPoint() const;
    // Where the patrol brings the aim point to rest on a target: inside it, so an aimed shot hits.
    static engine::Point restPoint(const Target& t);
    const Subtitles& subtitles() const { return subtitles_; }
    bool tapKept() const { return keptTapAt_.has_value(); }
    const engine::ImagePtr& busyMark() const { return busyMark_; }
    const engine::TextPtr& foundLabel() const { return foundLabel_; }
    // Dimmed spots over finds already made on the view shown.
    const std::vector<engine::RoundedRectPtr>& foundMarks() const { return foundMarks_; }
    // Pictures of the view's place over finds taken away (the keycard gone from the desk).
    const std::vector<engine::ImagePtr>& takenPatches() const { return takenPatches_; }
    // A sequence waits this long after its view shows (a "Ready" beat, longer after a loss).
    bool sequenceWaiting() const { return sequenceWaiting_; }

private:
    struct Carried { // kept for the whole program run
        int travelTimeMs = 1500;
        int nextGunshot = GunshotA;
        bool headCommented = false, missCommented = false;
        std::string trapKey, trapVideo; // the trap that ended the last visit, told when it starts again
    };

    // Views and finds.
    void makeSlots(int count);
    void lightSlot(int slot);
    void showMiss(double x, double y);
    bool find(const HotSpot& h, double x, double y);
    void changeView(int next);
    void footsteps(const ViewEntry* leaving);
    void playViewVoice(ViewEntry& view);
    void playSound(int number);
    ViewEntry* viewEntry(int number);
    engine::ImagePtr uiFrame(const char* name, double x, double y);
    void markDone(const std::string& why);
    void onVoiceEnded(const engine::AudioCompletion& c);
    void keepTap(double x, double y);
    engine::TextPtr makeFoundLabel();
    void showFound(const std::string& text);
    void markFinds(int view);
    bool coverTaken(const HotSpot& h, const std::string& viewImage);
    void tellWhatHappened();

    // The shooting's start: at once, or after a beat that lets the player look first.
    void startSequenceFor(int view, bool first);

    // Shooting.
    int kindFor(int view) const;
    void setUpShooting();
    void prepareTrainingItems();
    engine::ImagePtr shootingFrame(const char* name, double x, double y, double scale = 1);
    engine::SpritePtr shootingTarget(double x, double y);
    void popUp(const engine::SpritePtr& target);
    void onTargetAnimation(const engine::SpritePtr& target, const engine::SpriteEvent& ev);
    void patrol();
    void moveReticle(double x, double y, int timeMs, const std::string& curve);
    void stopReticle();
    bool onReticleTouch(const engine::TouchEvent& ev);
    void shoot(double tx, double ty);
    void recoil(double d);
    void onTimeLimit();
    void windDown();
    void hotelSucceeds();
    bool steerReticle(double x, double y); // the hotel: a touch on a wire sends the reticle there
    void playShootingSound(int number);

    // A callback that runs only while this investigation stands.
    template <class F>
    auto live(F fn) {
        return [token = std::weak_ptr<bool>(live_), fn = std::move(fn)](auto&&... args) mutable {
            auto t = token.lock();
            if (t && *t) fn(std::forward<decltype(args)>(args)...);
        };
    }
    toolkit::TweenPtr tween(const engine::DisplayObjectPtr& obj, toolkit::TweenParams p);
    engine::TimerId after(int ms, std::function<void()> fn);

    GameContext& ctx_;
    std::shared_ptr<bool> live_ = std::make_shared<bool>(false);
    std::shared_ptr<bool> exists_ = std::make_shared<bool>(true); // the module itself, for sound completions
    std::vector<engine::TimerId> timers_;
    std::vector<toolkit::TweenPtr> tweens_; // this investigation's movements, stopped when it shuts down

    std::string key_;
    std::vector<HotSpot> items_;
    std::vector<ViewEntry> views_;
    std::map<int, engine::SoundHandle> sounds_;
    int currentView_ = 1;
    std::optional<int> nextView_;
    bool busy_ = false;
    bool voicePlaying_ = false; // not reset by initialize
    int voiceChannel_ = 0;
    engine::SoundHandle voice_;
    bool shooting_ = false;

    engine::GroupPtr pictureGroup_, overlayGroup_, uiGroup_;
    engine::RectPtr curtain_;
    engine::ImagePtr picture_;
    std::vector<engine::ImagePtr> particles_;
    std::vector<toolkit::TweenPtr> particleTweens_;
    std::vector<Slot> slots_;
    engine::ImagePtr missRing_, exitSign_;
    toolkit::TweenPtr missTween_;
    engine::ImageSheetPtr uiSheet_;
    Hook exitSignHandler_, directExit_;
    Subtitles subtitles_;
    std::function<void(double, double)> keptTap_;
    std::optional<engine::Point> keptTapAt_;
    engine::ImagePtr busyMark_;
    engine::TextPtr foundLabel_;
    toolkit::TweenPtr foundFade_;
    toolkit::TweenPtr busyPulse_;
    std::vector<engine::RoundedRectPtr> foundMarks_;
    std::vector<engine::ImagePtr> takenPatches_;
    std::set<int> exitViews_; // views the exit was shown on keep it when the player comes back
    VideoHook playVideo_;

    // Shooting items and the sequence of this investigation.
    engine::ImageSheetPtr shootSheet_;
    std::string shootModule_;
    std::map<int, engine::SoundHandle> shootSounds_;
    engine::ImagePtr gun_, reticle_, flash_;
    engine::SpritePtr spark_, targetA_, targetB_;
    std::vector<engine::ImagePtr> holes_, wires_;
    toolkit::TweenPtr reticleTween_;
    std::vector<toolkit::TweenPtr> holeFades_;
    bool sequenceOver_ = false; // an ending shot or outcome came: the reticle takes no more shots
    std::vector<Target> targets_;
    int kind_ = 0;
    double gunY_ = 0;
    engine::TimerId timeLimit_ = 0;
    int nextHole_ = 0;
    int totalBody_ = 0, totalHead_ = 0, neverHit_ = 0;
    std::set<int> viewsToCome_;
    std::set<int> wiresHit_;
    bool hotelWon_ = false;
    bool sequenceWaiting_ = false;
    int steerTarget_ = -1; // the wire the player asked the reticle to
    Carried carried_;
};

} // namespace tamsel
