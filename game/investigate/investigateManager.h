// The investigation manager runs one investigation inside the investigation scene: it shows the views, turns
// taps into finds of the crime-scene file, lights the magnifier and bonus slots, plays each view's voice clip
// once, the footsteps and the dust, shows and hides the exit sign, and runs the shooting sequences. The scene
// owns the display groups and the ways out and hands them to `initialize` in one setup record. The module
// lives for the whole program run: `initialize` starts each investigation afresh (its state assigned anew, a
// screen base of its own for the guard, the input state, the tweens and timers), but the reticle's travel
// time, the gunshot alternation and the two spoken shooting comments carry over. Callbacks of one
// investigation do nothing once the next has been set up or the scene has shut it down.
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
#include "game/screen/Screen.h"
#include "game/screen/Subtitles.h"
#include "game/toolkit/easeLibrary.h"

namespace tamsel {

struct GameContext;
struct ShootingSequence;

// What the scene hands the manager for one investigation: where it draws, and its ways out.
struct InvestigationSetup {
    int startView = 1;
    std::string crimeSceneFile;
    engine::GroupPtr pictureGroup, overlayGroup, uiGroup;
    // The scene's curtain over all, which the views change through: down to black and up again, on the
    // scene's screen base.
    std::function<void(Passage)> curtainDown, curtainUp;
    int slots = 0; // magnifier slots
    bool shootingItems = false;
    std::function<void()> onExitSign, directExit;
    std::function<void(const std::string& path)> playVideo;
};

class InvestigateManager {
public:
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

    void initialize(InvestigationSetup setup);
    // True when the tap takes game time.
    bool onSceneTouch(double x, double y);
    void exitManager();
    // The scene is going: late callbacks of this investigation do nothing and its voice stops.
    void shutDown();
    // Where a tap kept while a voice clip spoke is handed back, once the clip has ended.
    void setKeptTapHandler(std::function<void(double x, double y)> handler) { keptTap_ = std::move(handler); }

    // --- state, for the scene and for tests ---
    int currentView() const { return visit_.currentView; }
    bool busy() const { return !screen_->input.isFree(); }
    bool voicePlaying() const { return voicePlaying_; }
    bool shooting() const { return visit_.shooting; }
    const std::vector<HotSpot>& hotSpots() const { return visit_.items; }
    const std::vector<ViewEntry>& views() const { return visit_.views; }
    const std::vector<Slot>& slots() const { return visit_.slots; }
    bool slotLit(int slot) const; // 1-based
    const engine::ImagePtr& picture() const { return visit_.picture; }
    const engine::ImagePtr& exitSign() const { return visit_.exitSign; }
    const engine::ImagePtr& missRing() const { return visit_.missRing; }
    const engine::ImagePtr& reticle() const { return visit_.reticle; }
    const engine::ImagePtr& gun() const { return visit_.gun; }
    const engine::SpritePtr& rangeTarget(int n) const { return n == 1 ? visit_.targetA : visit_.targetB; }
    const std::vector<Target>& targets() const { return visit_.targets; }
    const std::vector<engine::ImagePtr>& particles() const { return visit_.particles; }
    int travelTimeMs() const { return carried_.travelTimeMs; }
    int totalBodyHits() const { return visit_.totalBody; }
    int totalHeadHits() const { return visit_.totalHead; }
    int targetsNeverHit() const { return visit_.neverHit; }
    bool hotelWon() const { return visit_.won; }
    // The aim point of the reticle as it stands.
    engine::Point aimPoint() const;
    // Where the patrol brings the aim point to rest on a target: inside it, so an aimed shot hits.
    static engine::Point restPoint(const Target& t);
    const Subtitles& subtitles() const { return subtitles_; }
    bool tapKept() const { return visit_.keptTapAt.has_value(); }
    const engine::ImagePtr& busyMark() const { return visit_.busyMark; }
    const engine::TextPtr& foundLabel() const { return visit_.foundLabel; }
    // Dimmed spots over finds already made on the view shown.
    const std::vector<engine::RoundedRectPtr>& foundMarks() const { return visit_.foundMarks; }
    // Pictures of the view's place over finds taken away (the keycard gone from the desk).
    const std::vector<engine::ImagePtr>& takenPatches() const { return visit_.takenPatches; }
    // A sequence waits this long after its view shows (a "Ready" beat, longer after a loss).
    bool sequenceWaiting() const { return visit_.sequenceWaiting; }

private:
    struct Carried { // kept for the whole program run
        int travelTimeMs = 1500;
        int nextGunshot = GunshotA;
        bool headCommented = false, missCommented = false;
        std::string trapKey, trapVideo; // the trap that ended the last visit, told when it starts again
    };

    // One investigation's state, assigned fresh as each starts.
    struct Visit {
        std::string key;
        const ShootingSequence* sequence = nullptr; // null: no shooting
        std::vector<HotSpot> items;
        std::vector<ViewEntry> views;
        std::map<int, engine::SoundHandle> sounds;
        int currentView = 1;
        std::optional<int> nextView;
        bool shooting = false;
        std::string unusable; // why there is nothing to find, said once as the investigation ends
        bool fileMissing = false;

        engine::ImagePtr picture;
        std::vector<engine::ImagePtr> particles;
        std::vector<toolkit::TweenPtr> particleTweens;
        std::vector<Slot> slots;
        engine::ImagePtr missRing, exitSign;
        toolkit::TweenPtr missTween;
        std::optional<engine::Point> keptTapAt;
        engine::ImagePtr busyMark;
        engine::TextPtr foundLabel;
        toolkit::TweenPtr foundFade, busyPulse;
        std::vector<engine::RoundedRectPtr> foundMarks;
        std::vector<engine::ImagePtr> takenPatches; // the view itself without finds taken away
        std::set<int> exitViews; // views the exit was shown on keep it when the player comes back

        // The shooting items and the sequence.
        engine::ImageSheetPtr shootSheet;
        std::string shootModule;
        std::map<int, engine::SoundHandle> shootSounds;
        engine::ImagePtr gun, reticle, flash;
        engine::SpritePtr spark, targetA, targetB;
        std::vector<engine::ImagePtr> holes, wires;
        toolkit::TweenPtr reticleTween;
        std::vector<toolkit::TweenPtr> holeFades;
        bool sequenceOver = false; // an ending shot or outcome came: the reticle takes no more shots
        std::vector<Target> targets;
        int lane = 0;
        engine::TimerId timeLimit = 0;
        int nextHole = 0;
        int totalBody = 0, totalHead = 0, neverHit = 0;
        std::set<int> viewsToCome;
        bool won = false;
        bool sequenceWaiting = false;
        int steerTarget = -1; // the wire the player asked the reticle to
    };

    // The steps of setting up.
    void leaveLastVisit();
    void readViews();
    void readCrimeScene();
    void showStartView();
    void loadUISheet();
    void placeMissRing();
    void placeExitSign();
    void stackShootingItems();
    void placeTapMarks();
    void lightEarlierFinds();
    void begin();

    // Views and finds.
    void makeSlots(int count);
    std::pair<engine::ImagePtr, engine::ImagePtr> addDualBonus(double x, double y);
    void lightSlot(int slot);
    void showMiss(double x, double y);
    bool find(const HotSpot& h, double x, double y);
    void showExitSignFor(int view);
    void changeView(int next);
    void loadNewImage(int view);
    void loadFX(const std::string& kind);
    void footsteps(const ViewEntry* leaving);
    void playViewVoice(ViewEntry& view);
    void playSound(int number);
    ViewEntry* viewEntry(int number);
    engine::ImagePtr uiFrame(const char* name, double x, double y);
    void markDone(const std::string& why);
    void onVoiceEnded(const engine::AudioCompletion& c);
    void keepTap(double x, double y);
    engine::TextPtr makeFoundLabel();
    void keepFindsClear(int view);
    void showFound(const std::string& text);
    void markFinds(int view);
    bool coverTaken(const HotSpot& h, const std::string& viewImage);
    void tellWhatHappened();

    // Shooting.
    bool checkTarget(int view);
    // The shooting's start: at once, or after a beat that lets the player look first.
    void startSequenceFor(int view, bool first);
    void startShootingSequence(int lane);
    int laneFor(int view) const;
    bool lastTargetHit() const;
    void setUpShooting();
    void loadShootingSounds();
    void makePopUpTargets();
    void resetShotMarks();
    engine::ImagePtr shootingFrame(const char* name, double x, double y, double scale = 1);
    engine::SpritePtr shootingTarget(double x, double y);
    void popUp(const engine::SpritePtr& target);
    void onTargetAnimation(const engine::SpritePtr& target, const engine::SpriteEvent& ev);
    void patrol();
    void moveReticle(double x, double y, int timeMs, const std::string& curve);
    void stopReticle();
    bool onReticleTouch(const engine::TouchEvent& ev);
    void shoot(double tx, double ty);
    void firstShotEndsStandoff();
    engine::Point scatter(double tx, double ty, double d);
    void flashAndKick();
    void markShot(double sx, double sy);
    void scoreHits(double sx, double sy);
    void recoil(double d);
    void onTimeLimit();
    void standoffHeld();
    void hideGun();
    void windDown();
    void scoreRange();
    void sequenceWon();
    bool steerReticle(double x, double y); // a touch on a wire sends the reticle there
    void playShootingSound(int number);

    engine::TimerId after(int ms, std::function<void()> fn) { return screen_->after(ms, std::move(fn)); }
    toolkit::TweenPtr tween(const engine::DisplayObjectPtr& obj, toolkit::TweenParams p) {
        return screen_->ease(obj, std::move(p));
    }

    GameContext& ctx_;
    std::shared_ptr<bool> exists_ = std::make_shared<bool>(true); // the module itself, for sound completions
    // One per investigation: its guard, input state, tweens and timers end with it.
    std::optional<Screen> screen_;
    InvestigationSetup setup_;
    Visit visit_;

    engine::ImageSheetPtr uiSheet_;
    Subtitles subtitles_;
    std::function<void(double, double)> keptTap_;
    bool voicePlaying_ = false; // carried over: a clip of the last visit may still speak
    int voiceChannel_ = 0;
    engine::SoundHandle voice_;
    Carried carried_;
};

} // namespace tamsel
