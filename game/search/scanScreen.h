// The search scan game: six search nodes around the start button, a quick or full depth on each, a load
// meter of rings, and the run that speeds up, may overheat and on success leads to the results screen.
// Built anew on every entry for the current `searchTarget`; nothing is kept between visits.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Graphics.h"
#include "engine/media/Audio.h"
#include "engine/core/SceneManager.h"
#include "game/case/iData.h"
#include "game/screen/Screen.h"
#include "game/screen/ScreenKeys.h"
#include "game/screen/Subtitles.h"
#include "game/search/scanModel.h"
#include "game/toolkit/easeLibrary.h"

namespace tamsel {

// Declares the scene that holds one visit to the scan screen: the nodes with their sprites, the
// choice made on them, the meter and the state of the run. create fills the nodes and calls build,
// whose touch listeners then call the choosing methods. Those pass their result on through
// selection_ and the depth lists, which redrawMeter and closeMenu read back. running_,
// pendingGauges_ and leaving_ decide which touches still count. Both exit and the destructor end
// in stopEverything.
struct GameContext;

// Touch listeners and callbacks hold this and references into nodes_, so the scene must stay at
// one address while they exist.
class B3scanATest : public engine::Scene {
public:
    explicit B3scanATest(GameContext& context);
    ~B3scanATest() override;
    void create() override;
    void exit() override;

    // Centres of the six nodes (b1..b6), in node order.
    static constexpr std::array<engine::Point, scan::kNodes> kNodeCentres = {
        {{368, 180}, {308, 380}, {368, 580}, {898, 180}, {978, 380}, {898, 580}}};
    // Shared centre of the start button, the meter rings and the dial; the prompt above the button
    // is placed from it as well.
    static constexpr engine::Point kStart{640, 385};

    // For tests and the driver: the state the screen keeps.
    const scan::Selection& selection() const { return selection_; }
    double bonus() const { return bonus_; }
    // Also 0 right after a choice, although the chosen slice is still on screen.
    int openNode() const { return openNode_; }
    bool running() const { return running_; }
    int speedLevelNow() const { return level_; }
    int tickCount() const { return tick_; }
    double heat() const { return heat_; }
    double runningLevel() const { return runningLevel_; }
    int overheatCount() const { return overheats_; }
    double surges() const { return surges_; }
    int minutesToAdvance() const { return estimateText_.minutesToAdvance; }
    const std::string& estimateText() const { return estimateText_.text; }
    // False from each redrawMeter until its timer has run out.
    bool startArmed() const { return armed_; }
    // False when create turned back to the case screen; nothing was built then.
    bool valid() const { return valid_; }
    // Null until create has built the screen, and again after stopEverything.
    ScreenKeys* keys() { return keys_.get(); }
    // Counts from 1 while the array counts from 0. With at, an n outside 1 to 9 throws instead of
    // reading past the array.
    const engine::TextPtr& helpText(int n) const { return helpTexts_.at(static_cast<size_t>(n - 1)); } // 1..9
    const engine::ImagePtr& exitButton() const { return exit_; }
    const engine::ImagePtr& helpButton() const { return help_; }
    const Subtitles& subtitles() const { return subtitles_; }

private:
    // create sets the number, name, record and done flags; build then adds the drawn parts,
    // picking frames by those flags.
    struct Node {
        int number = 0; // 1..6
        std::string name; // "b1"
        engine::SpritePtr circle, quickGauge, fullGauge;
        engine::ImagePtr cancelSlice, quickSlice, fullSlice, quickDoneMark, fullDoneMark, tag;
        std::vector<engine::LinePtr> lines;
        bool quickDone = false, fullDone = false;
        bool cancelShownForRun = false;
        // Not owned: points into scanData_ and is null until create has set it.
        const ScanTypeRecord* scan = nullptr;
    };
    // The same ring picture twice, the second turned by 180 degrees; fadePair gives both the same
    // alpha.
    struct RingPair {
        engine::ImagePtr up, down;
    };
    // An object with the position it was given while the screen was built.
    struct ShakePart {
        engine::DisplayObjectPtr object;
        double x, y;
    };

    // Building (scanScreenView.cpp).
    void build();
    void buildMeter();
    void buildHelpTexts();
    void buildLines(Node& node);
    void buildNode(Node& node);
    void buildTimer();
    engine::ImagePtr sheetImage(const std::string& frame, double x, double y);
    // Does not put the text on screen: the caller inserts it into the view or a group, which
    // settles what it is drawn over.
    engine::TextPtr text(const std::string& s, double x, double y, int size, double wrap = 0);
    // Calls back on the first contact only, and not while input is held or the screen is being
    // left.
    void touchable(const engine::DisplayObjectPtr& object, std::function<void()> onFirstContact);

    // Choosing (scanScreen.cpp).
    void openNode(Node& node);
    // False spares the slice and gauge of a depth that is still chosen; true clears the whole
    // menu.
    void closeMenu(Node& node, bool everything);
    void choose(Node& node, char depth);
    void cancelNode(Node& node);
    void redrawMeter();
    void pressHelp();
    void hideHelp();
    void playVoice(const std::string& path);
    void stopVoice();
    void leaveToCase();
    void setLine(Node& node, bool on);
    void fadePair(const RingPair& pair, double alpha, int time, int delay);
    // A new turn replaces one still running on the same object; done is handed on only if it is
    // set.
    void turn(const engine::DisplayObjectPtr& object, double rotation, int time, int delay = 0,
              toolkit::TweenCallback done = nullptr);
    void shrinkAway(const engine::ImagePtr& slice);

    // The run (scanRun.cpp).
    void pressStart();
    void speedUp();
    void beginRun();
    void tick();
    void cancelDuringRun(Node& node);
    void writeEstimate(bool first);
    void turnDial(double angle);
    void rollSurge();
    void spinRings();
    void spinStep();
    void shake();
    void fadeRingsOut();
    void overheat();
    void stopRun();
    void succeed();
    void failOverheated();
    void stopEverything();
    void later(int ms, std::function<void()> fn);
    void cancelRunTimers();

    GameContext& ctx_;
    Screen screen_;
    Subtitles subtitles_;
    bool valid_ = false;
    std::string person_;
    // The nodes keep pointers into this, so it is filled once in create and then left alone.
    std::vector<ScanTypeRecord> scanData_;
    double bonus_ = 1;
    bool kylerCase_ = false, tutorial_ = false;

    engine::ImageSheetPtr sheet_;
    engine::ImagePtr background_, overlay_, exit_, help_, tab_, frame_;
    // Smallest ring first. Pair 0 follows the overlay, the others their own thresholds.
    std::array<RingPair, scan::kNodes> pairs_{};
    std::array<engine::ImagePtr, 2> dial_{};
    // 0 to 5 belong to the nodes in order, 6 to 8 to the tutorial; helpText counts them from 1.
    std::array<engine::TextPtr, 9> helpTexts_{};
    engine::GroupPtr timerGroup_;
    engine::ImagePtr plate_, bar_;
    engine::TextPtr estimate_, estimateShadow_, jobLine_;
    engine::SpritePtr startButton_;
    std::array<Node, scan::kNodes> nodes_{};
    std::vector<ShakePart> shakeParts_;

    // The choice.
    scan::Selection selection_;
    // A node is in at most one of the first two. openedNodes_ holds the last node opened, even
    // after its choice, so that the next opening can close its menu.
    std::vector<int> quickList_, fullList_, openedNodes_;
    int openNode_ = 0; // 0 for none
    // Above 0 while an opening node is still turning; opening, choosing and cancelling wait for 0.
    int pendingGauges_ = 0;
    bool armed_ = false;
    bool helpOn_ = false;
    // Set once and never cleared by the choosing code, so touches stay refused while the scene
    // changes.
    bool leaving_ = false;

    // The run.
    bool running_ = false, stopped_ = false;
    int level_ = 0;
    bool speedUpAllowed_ = false;
    int tick_ = 0;
    double totalActual_ = 0, runningLevel_ = 0, heat_ = 0, surges_ = 0;
    int overheats_ = 0;
    std::optional<double> estimateHours_;
    scan::EstimateText estimateText_;
    int ringPeriod_ = 3000;
    bool spinStopped_ = false;
    bool cancelUsed_ = false;
    std::vector<engine::TimerId> runTimers_;
    std::vector<engine::TransitionId> shakeTweens_;

    // Sounds of this screen.
    engine::SoundHandle startSound_, alarm_, trance_, hiTech_, zing_, voice_;
    int startChannel_ = 0, voiceChannel_ = 0;
    // Turns are kept here so that turn can replace them and stopEverything can cancel them.
    std::vector<toolkit::TweenPtr> easeTweens_;
    std::unique_ptr<ScreenKeys> keys_; // everything touchable; Back is the exit
};

} // namespace tamsel
