#include "game/investigate/investigateManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/investigate/findWords.h"
#include "game/investigate/shootingSequences.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/state/storyFlags.h"
#include "game/toolkit/SheetDescriptor.h"

namespace tamsel {

namespace {

constexpr const char* kUISheet = "UI.UISprites";
constexpr int kViewFadeMs = 300;
constexpr int kViewFadeBackDelayMs = 50;
constexpr int kSlotFadeMs = 500;
constexpr int kSlotLightDelayMs = 20;
constexpr int kSlotDelays[6] = {100, 250, 500, 750, 1000, 1000};
constexpr double kSignRestY = 780, kSignShownY = 650, kSignHiddenY = 800;
constexpr const char* kTrainingClip = "ConversationAudio/PT4.ogg";
// The words band stands above the exit sign; a find's name under the slots, a trap's story a while.
constexpr double kSubtitleBottom = 596;
constexpr double kFoundX = 40, kFoundY = 72;
// Where the game clock stands over the views, its longest day name included.
constexpr Subtitles::Area kClockCorner{880, 16, 400, 52};
// The label painted under each hot spot: centred on it, about this wide and tall.
constexpr double kLabelHalfWidth = 90, kLabelHeight = 26;
constexpr int kFoundMs = 3500, kTrapNoticeMs = 5000;
constexpr int kBusyPulseMs = 400;
constexpr double kFoundDim = 0.45;

// The particle images of the "Dust" overlay: top-left corner, scale, alpha, movement of the centre.
struct Particle {
    double left, top, scale, alpha;
    std::optional<double> toX, toY, toAlpha;
    int time, delay;
};
const Particle kDust[3] = {
    {300, 100, 2, 0.7, std::nullopt, 450, std::nullopt, 22000, 0},
    {200, -100, 1, 1, 550, 450, 0, 15000, 0},
    {400, 0, 1, 1, std::nullopt, 450, std::nullopt, 12000, 5000},
};

} // namespace

InvestigateManager::InvestigateManager(GameContext& context) : ctx_(context), subtitles_(context) {
    // Nothing stands until the first investigation is set up.
    screen_.emplace(ctx_);
    screen_->alive.end();
}

InvestigateManager::~InvestigateManager() {
    screen_->alive.end();
    *exists_ = false;
}

engine::ImagePtr InvestigateManager::uiFrame(const char* name, double x, double y) {
    auto index = ctx_.sheets->get(kUISheet).getFrameIndex(name);
    engine::ImagePtr img;
    if (uiSheet_ && index) img = ctx_.engine.graphics().newSheetImage(uiSheet_, *index, x, y);
    if (!img) {
        // Without the sheet the piece is an empty image at its place: the investigation still plays.
        ctx_.engine.console().print(std::string("investigateManager: UI frame \"") + name + "\" is not loaded");
        img = std::make_shared<engine::Image>();
        img->x = x, img->y = y, img->anchorX = img->anchorY = 0.5;
        img->width = 40, img->height = 40;
        img->missing = true;
    }
    img->name = name;
    return img;
}

// --- setting up ---

void InvestigateManager::initialize(InvestigationSetup setup) {
    shutDown();
    leaveLastVisit();
    setup_ = std::move(setup);
    visit_ = Visit{};
    visit_.currentView = setup_.startView;
    screen_.emplace(ctx_);
    readViews();
    readCrimeScene();
    showStartView();
    loadUISheet();
    if (setup_.shootingItems && visit_.sequence) setUpShooting();
    placeMissRing();
    makeSlots(std::min(setup_.slots, 6));
    placeExitSign();
    stackShootingItems();
    placeTapMarks();
    lightEarlierFinds();
    begin();
}

// The last visit's own pieces leave its groups while they still stand.
void InvestigateManager::leaveLastVisit() {
    subtitles_.release();
    for (auto& m : visit_.foundMarks)
        if (!m->isRemoved()) m->removeSelf();
}

void InvestigateManager::readViews() {
    visit_.key = ctx_.passedData.currentInvestigate.value_or("");
    visit_.sequence = findShootingSequence(visit_.key);
    auto data = ctx_.iData->getImageSFXData(visit_.key);
    visit_.views = std::move(data.views);
    for (auto& s : data.sounds) visit_.sounds[s.number] = std::move(s.sound);
}

// The hot spots, checked against the views, sounds and slots there are.
void InvestigateManager::readCrimeScene() {
    const std::string& fileName = setup_.crimeSceneFile;
    const Investigation* row = findInvestigation(visit_.key);
    CrimeSceneLimits limits;
    for (const auto& v : visit_.views) limits.views.insert(v.number);
    for (const auto& [n, _] : visit_.sounds) limits.sounds.insert(n);
    limits.slots = setup_.slots;
    auto text = ctx_.engine.resources().readText(fileName);
    // Why there is nothing to find, when the file as a whole is unusable (said once, as the investigation ends).
    visit_.unusable = fileName + " cannot be read";
    visit_.fileMissing = !text;
    if (!text) return;
    auto file = parseCrimeScene(*text, row ? row->dx : 0, row ? row->dy : 0, limits);
    if (file.readable) {
        for (const auto& p : file.problems) ctx_.engine.console().print("investigateManager: " + p.line(fileName));
        visit_.unusable = fileName + " has no usable hot spot";
    } else if (!file.problems.empty()) {
        visit_.unusable = file.problems.front().line(fileName);
    }
    visit_.items = std::move(file.items);
}

void InvestigateManager::showStartView() {
    subtitles_.attach(setup_.uiGroup, kSubtitleBottom); // the start view's clip speaks at once
    loadNewImage(visit_.currentView);
}

void InvestigateManager::loadUISheet() {
    uiSheet_ = ctx_.myLoadedDisplayData.UISprite;
    if (uiSheet_) return;
    const auto& d = ctx_.sheets->get(kUISheet);
    uiSheet_ = ctx_.engine.graphics().newImageSheet(d.imageFile(), d.getSheet());
}

void InvestigateManager::placeMissRing() {
    visit_.missRing = uiFrame("CircleNoSelect", 0, 0);
    visit_.missRing->alpha = 0;
    visit_.missRing->xScale = visit_.missRing->yScale = 0.1;
    setup_.uiGroup->insert(visit_.missRing);
}

void InvestigateManager::placeExitSign() {
    visit_.exitSign = uiFrame("ExitLocation", 640, kSignRestY);
    visit_.exitSign->alpha = 0;
    auto onTouch = screen_->alive([this](const engine::TouchEvent& ev) {
        if (ev.phase == engine::TouchPhase::Began && setup_.onExitSign) setup_.onExitSign();
    });
    visit_.exitSign->setTouchListener([onTouch](const engine::TouchEvent& ev) mutable {
        onTouch(ev);
        return true;
    });
    setup_.uiGroup->insert(visit_.exitSign);
}

// The shooting items over the exit sign, bottom to top: targets, wires, holes, reticle, spark, flash, gun.
void InvestigateManager::stackShootingItems() {
    for (const auto& item : {visit_.targetA, visit_.targetB})
        if (item) setup_.uiGroup->insert(item);
    for (const auto& w : visit_.wires) setup_.uiGroup->insert(w);
    for (const auto& h : visit_.holes) setup_.uiGroup->insert(h);
    auto& ui = *setup_.uiGroup;
    if (visit_.reticle) ui.insert(visit_.reticle);
    if (visit_.spark) ui.insert(visit_.spark);
    if (visit_.flash) ui.insert(visit_.flash);
    if (visit_.gun) ui.insert(visit_.gun);
}

// The ring of a tap kept while a clip speaks, and the name of a find.
void InvestigateManager::placeTapMarks() {
    visit_.busyMark = uiFrame("CircleNoSelect", 0, 0);
    visit_.busyMark->name = "busy mark";
    visit_.busyMark->tint = {255, 214, 90, 255};
    visit_.busyMark->alpha = 0;
    setup_.uiGroup->insert(visit_.busyMark);
    visit_.foundLabel = makeFoundLabel();
    setup_.uiGroup->insert(visit_.foundLabel);
}

void InvestigateManager::lightEarlierFinds() {
    for (const auto& h : visit_.items)
        if (h.SaveId && h.magFind && *h.magFind >= 1 && ctx_.fileSave->checkVariable(h.SaveId) && !slotLit(*h.magFind))
            lightSlot(*h.magFind);
}

void InvestigateManager::begin() {
    tellWhatHappened();
    if (checkTarget(visit_.currentView)) startSequenceFor(visit_.currentView, true);
    const bool endsBySequence = visit_.sequence && visit_.sequence->wholeInvestigation;
    const std::string& fileName = setup_.crimeSceneFile;
    if (visit_.items.empty() && !endsBySequence) markDone(visit_.unusable);
    // A sequence needs no hot spot, but a file that is not there or not JSON is still worth a line.
    else if (visit_.items.empty() && (visit_.fileMissing || visit_.unusable.rfind(fileName + ":", 0) == 0))
        ctx_.engine.console().print("investigateManager: " + visit_.unusable);
}

// A file that leaves nothing to find ends the investigation the normal way, so the story goes on.
void InvestigateManager::markDone(const std::string& why) {
    ctx_.engine.console().print("investigateManager: " + why + "; the investigation ends");
    screen_->input.set(InputState::kBusy);
    after(600, [this] {
        if (setup_.directExit) setup_.directExit();
    });
}

void InvestigateManager::shutDown() {
    screen_->end();
    if (voiceChannel_) ctx_.engine.audio().stop(voiceChannel_);
    subtitles_.clear();
    visit_.keptTapAt.reset();
}

// A trap sprung on the last visit is told as the investigation starts again.
void InvestigateManager::tellWhatHappened() {
    if (carried_.trapKey.empty()) return;
    if (carried_.trapKey == visit_.key) subtitles_.notice(trapText(carried_.trapVideo), kTrapNoticeMs);
    carried_.trapKey.clear();
    carried_.trapVideo.clear();
}

// --- slots ---

void InvestigateManager::makeSlots(int count) {
    visit_.slots.clear();
    const int bonus = visit_.sequence ? visit_.sequence->bonusSlots : 0;
    for (int i = 1; i <= count; ++i) {
        const double x = 60 + 40 * (i - 1), y = 45;
        Slot s;
        if (i > count - bonus) {
            auto [empty, lit] = addDualBonus(x, y);
            s.empty = empty, s.lit = lit;
        } else {
            s.empty = uiFrame("MagGlassEmpty", x, y);
            s.lit = uiFrame("MagGlassFound", x, y);
            s.empty->alpha = s.lit->alpha = 0;
        }
        setup_.uiGroup->insert(s.empty);
        setup_.uiGroup->insert(s.lit);
        s.emptyFadeIn = tween(s.empty, {.alpha = 1, .time = kSlotFadeMs, .delay = double(kSlotDelays[i - 1])});
        visit_.slots.push_back(std::move(s));
    }
}

std::pair<engine::ImagePtr, engine::ImagePtr> InvestigateManager::addDualBonus(double x, double y) {
    auto empty = uiFrame("Bonus", x, y), lit = uiFrame("BonusFound", x, y);
    empty->alpha = lit->alpha = 0;
    return {empty, lit};
}

bool InvestigateManager::slotLit(int slot) const {
    if (slot < 1 || slot > static_cast<int>(visit_.slots.size())) return false;
    const auto& s = visit_.slots[slot - 1];
    return s.lighting || s.lit->alpha > 0;
}

void InvestigateManager::lightSlot(int slot) {
    if (slot < 1 || slot > static_cast<int>(visit_.slots.size())) return;
    auto& s = visit_.slots[slot - 1];
    s.lighting = true;
    if (s.emptyFadeIn) ctx_.easeLibrary->cancel(s.emptyFadeIn);
    tween(s.empty, {.alpha = 0, .time = kSlotFadeMs, .delay = kSlotLightDelayMs});
    tween(s.lit, {.alpha = 1, .time = kSlotFadeMs, .delay = kSlotLightDelayMs});
}

// --- views ---

ViewEntry* InvestigateManager::viewEntry(int number) {
    for (auto& v : visit_.views)
        if (v.number == number) return &v;
    return nullptr;
}

void InvestigateManager::loadNewImage(int view) {
    ViewEntry* entry = viewEntry(view);
    if (visit_.picture) visit_.picture->removeSelf();
    visit_.picture.reset();
    if (!entry) {
        ctx_.engine.console().print("investigateManager: " + visit_.key + " has no view " + std::to_string(view));
        return;
    }
    visit_.picture = ctx_.engine.graphics().newImage(entry->image, 0, 0);
    setup_.pictureGroup->insert(visit_.picture);
    markFinds(view);
    keepFindsClear(view);
    loadFX(entry->overlay);
    playViewVoice(*entry);
}

// The subtitle band leaves what the player reads on a view clear: the labels painted under its hot spots, the
// clock and a written find still showing. A hot spot itself may lie under it (some fill the whole view).
void InvestigateManager::keepFindsClear(int view) {
    std::vector<Subtitles::Area> areas{kClockCorner};
    if (const auto& found = visit_.foundLabel; found && found->alpha > 0)
        areas.push_back({found->x, found->y, found->width, found->height});
    for (const auto& h : visit_.items) {
        if (h.id != view) continue;
        const double cx = (h.x + h.x1) / 2;
        areas.push_back({cx - kLabelHalfWidth, h.y1, 2 * kLabelHalfWidth, kLabelHeight});
    }
    subtitles_.keepClear(std::move(areas));
}

// The view's pictures show every find lit; one already made is dimmed, so what still glows is still to find.
// One the agent took away is painted over with the place as it is without it.
void InvestigateManager::markFinds(int view) {
    for (auto& m : visit_.foundMarks)
        if (!m->isRemoved()) m->removeSelf();
    visit_.foundMarks.clear();
    for (auto& p : visit_.takenPatches)
        if (!p->isRemoved()) p->removeSelf();
    visit_.takenPatches.clear();
    const ViewEntry* entry = viewEntry(view);
    for (const auto& h : visit_.items) {
        if (h.id != view || !h.SaveId || !h.magFind || !ctx_.fileSave->checkVariable(h.SaveId)) continue;
        if (entry && takenAway(*h.SaveId) && coverTaken(h, entry->image)) continue;
        auto mark = ctx_.engine.graphics().newRoundedRect(h.x, h.y, h.x1 - h.x, h.y1 - h.y, 12);
        mark->fill = {0, 0, 0, 255};
        mark->alpha = kFoundDim;
        mark->name = "found mark";
        setup_.pictureGroup->insert(mark);
        visit_.foundMarks.push_back(mark);
    }
}

// The patch reaches as far as the find's light did, evenly about the find's area: centred on it.
bool InvestigateManager::coverTaken(const HotSpot& h, const std::string& viewImage) {
    const std::string file = takenPatchFile(viewImage, *h.SaveId);
    if (!ctx_.engine.resources().exists(file)) {
        ctx_.engine.console().print("investigateManager: no picture " + file + " of the view without " + *h.SaveId +
                                    "; it is dimmed instead");
        return false;
    }
    const double left = std::floor(h.x), top = std::floor(h.y);
    auto patch = ctx_.engine.graphics().newImage(file, left, top);
    patch->x = left - (patch->width - (std::ceil(h.x1) - left)) / 2;
    patch->y = top - (patch->height - (std::ceil(h.y1) - top)) / 2;
    patch->name = "taken patch";
    setup_.pictureGroup->insert(patch);
    visit_.takenPatches.push_back(patch);
    return true;
}

void InvestigateManager::loadFX(const std::string& kind) {
    for (auto& t : visit_.particleTweens) ctx_.easeLibrary->cancel(t);
    visit_.particleTweens.clear();
    for (auto& p : visit_.particles) p->removeSelf();
    visit_.particles.clear();
    if (kind != "Dust") return;
    for (const auto& d : kDust) {
        auto img = ctx_.engine.graphics().newImage("FXImages/Particles.png", d.left, d.top);
        // Scaled about its centre: the corner stays where the table puts it.
        img->anchorX = img->anchorY = 0.5;
        img->xScale = img->yScale = d.scale;
        img->x = d.left + img->width * d.scale / 2;
        img->y = d.top + img->height * d.scale / 2;
        img->alpha = d.alpha;
        setup_.overlayGroup->insert(img);
        visit_.particles.push_back(img);
        visit_.particleTweens.push_back(tween(img, {.x = d.toX, .y = d.toY, .alpha = d.toAlpha, .time = double(d.time),
                                              .delay = double(d.delay)}));
    }
}

void InvestigateManager::playViewVoice(ViewEntry& view) {
    if (view.voice.empty()) return;
    std::string clip = view.voice;
    view.voice.clear(); // a view speaks only the first time it shows in an investigation
    if (clip == kTrainingClip) {
        int found = 0;
        for (const char* f : {flags::kTrainInvest1, flags::kTrainInvest2, flags::kTrainInvest3})
            if (ctx_.fileSave->checkVariable(std::string(f))) ++found;
        clip = found == 0 ? kTrainingClip : found == 1 ? "ConversationAudio/PT5.ogg" : "ConversationAudio/PT6.ogg";
    }
    auto& audio = ctx_.engine.audio();
    if (voiceChannel_) audio.stop(voiceChannel_);
    voice_ = audio.loadSound(clip);
    if (!voice_) return;
    // Not tied to the investigation: the mark must come off even when the scene has gone.
    const int channel = audio.play(voice_, {.onComplete = [this, token = std::weak_ptr<bool>(exists_)](
                                                              const engine::AudioCompletion& c) {
        auto t = token.lock();
        if (t && *t) onVoiceEnded(c);
    }, .group = engine::AudioGroup::Voices});
    if (channel) {
        voiceChannel_ = channel;
        voicePlaying_ = true;
        subtitles_.sayClip(clip, audio.durationMs(voice_));
    } else {
        audio.release(voice_);
        voice_.reset();
    }
}

void InvestigateManager::onVoiceEnded(const engine::AudioCompletion& c) {
    if (c.channel != voiceChannel_) return;
    voicePlaying_ = false;
    voiceChannel_ = 0;
    if (voice_) ctx_.engine.audio().release(voice_);
    voice_.reset();
    // A tap kept while the clip spoke is acted on now, as if it came this moment.
    if (!visit_.keptTapAt) return;
    const engine::Point at = *visit_.keptTapAt;
    visit_.keptTapAt.reset();
    if (visit_.busyPulse) ctx_.easeLibrary->cancel(visit_.busyPulse);
    if (visit_.busyMark) visit_.busyMark->alpha = 0;
    if (screen_->alive.alive() && keptTap_) keptTap_(at.x, at.y);
}

// While a view's clip speaks a tap is kept (the last one counts) and a ring stays where it was taken.
void InvestigateManager::keepTap(double x, double y) {
    visit_.keptTapAt = engine::Point{x, y};
    if (!visit_.busyMark) return;
    if (visit_.busyPulse) ctx_.easeLibrary->cancel(visit_.busyPulse);
    visit_.busyMark->x = x, visit_.busyMark->y = y;
    visit_.busyMark->alpha = 0.9;
    visit_.busyMark->xScale = visit_.busyMark->yScale = 0.5;
    visit_.busyMark->toFront();
    visit_.busyPulse = tween(visit_.busyMark, {.xScale = 0.8, .yScale = 0.8, .alpha = 0.6, .time = kBusyPulseMs});
}

void InvestigateManager::playSound(int number) {
    auto it = visit_.sounds.find(number);
    if (it != visit_.sounds.end() && it->second) ctx_.engine.audio().play(it->second);
}

// Picks one of two sounds at random: 3 or 4 for gravel, 1 or 2 for WalkA. Other views are left in
// silence.
void InvestigateManager::footsteps(const ViewEntry* leaving) {
    if (!leaving) return;
    const int pick = ctx_.engine.random().between(0, 1);
    if (leaving->footsteps == "WalkGravel") playSound(3 + pick);
    else if (leaving->footsteps == "WalkA") playSound(1 + pick);
}

// --- taps ---

bool InvestigateManager::onSceneTouch(double x, double y) {
    if (visit_.shooting) {
        steerReticle(x, y);
        return false;
    }
    if (visit_.sequenceWaiting) return false; // the range's "Ready": no door opens under it
    if (voicePlaying_) {
        keepTap(x, y);
        return false;
    }
    if (!screen_->input.isFree()) return true;
    if (const HotSpot* h = findHotSpot(visit_.items, visit_.currentView, x, y)) {
        if (find(*h, x, y)) return true;
    }
    showMiss(x, y);
    return false;
}

void InvestigateManager::showMiss(double x, double y) {
    if (visit_.missTween) ctx_.easeLibrary->cancel(visit_.missTween);
    visit_.missRing->x = x, visit_.missRing->y = y;
    visit_.missRing->xScale = visit_.missRing->yScale = 0.1;
    visit_.missRing->alpha = 1;
    visit_.missTween = tween(visit_.missRing, {.xScale = 3, .yScale = 3, .alpha = 0, .time = 500});
}

// Returns false for a trap that springs (the tap counts as no find).
bool InvestigateManager::find(const HotSpot& h, double x, double y) {
    screen_->input.take();
    if (h.isDirectExit) {
        if (setup_.directExit) setup_.directExit();
        return true;
    }
    visit_.nextView = h.nextId;
    if (checkTarget(*visit_.nextView)) startSequenceFor(*visit_.nextView, false);
    const bool newFind = h.SaveId && h.magFind && !ctx_.fileSave->checkVariable(h.SaveId);
    if (h.magFind) {
        const int slot = *h.magFind;
        if (slot == 0) {
            if (h.SFX) playSound(*h.SFX);
        } else if (!slotLit(slot)) {
            if (h.SFX) playSound(*h.SFX);
            lightSlot(slot);
        }
    }
    if (h.SaveId) ctx_.fileSave->saveData(h.SaveId);
    if (newFind) showFound(foundText(*h.SaveId));
    if (h.checkTrap && !ctx_.fileSave->checkVariable(h.trapVariable)) {
        carried_.trapKey = visit_.key;
        carried_.trapVideo = h.trapVideo;
        if (setup_.playVideo) setup_.playVideo(h.trapVideo);
        (void)x, (void)y; // the caller shows the miss ring at the tap
        return false;
    }
    if (h.turnOnExit) visit_.exitViews.insert(*visit_.nextView);
    showExitSignFor(*visit_.nextView);
    const ViewEntry* leaving = viewEntry(visit_.currentView);
    changeView(*visit_.nextView);
    footsteps(leaving);
    return true;
}

// The exit sign stands on the views it was shown on, and goes from the others.
void InvestigateManager::showExitSignFor(int view) {
    auto& sign = visit_.exitSign;
    if (visit_.exitViews.count(view)) {
        if (sign->alpha < 1 || sign->y != kSignShownY) tween(sign, {.y = kSignShownY, .alpha = 1, .time = 500});
    } else if (sign->alpha > 0) {
        tween(sign, {.y = kSignHiddenY, .alpha = 0, .time = 500});
    }
}

// The curtain keeps its place over the views; what follows its fades dies with the investigation.
void InvestigateManager::changeView(int next) {
    auto lifted = screen_->alive([this] { screen_->input.release(); });
    auto covered = screen_->alive([this, next, lifted] {
        loadNewImage(next);
        visit_.currentView = next;
        setup_.curtainUp({.time = kViewFadeMs, .delay = kViewFadeBackDelayMs, .keepsInput = true, .inPlace = true,
                          .then = lifted});
    });
    setup_.curtainDown({.time = kViewFadeMs, .inPlace = true, .then = covered});
}

engine::TextPtr InvestigateManager::makeFoundLabel() {
    engine::TextOptions o;
    o.fontSize = 20;
    o.bold = true;
    o.x = kFoundX;
    o.y = kFoundY;
    auto t = ctx_.engine.graphics().newText(o);
    t->name = "found label";
    t->alpha = 0;
    return t;
}

void InvestigateManager::showFound(const std::string& text) {
    if (text.empty() || !visit_.foundLabel) return;
    if (visit_.foundFade) ctx_.easeLibrary->cancel(visit_.foundFade);
    visit_.foundLabel->setText(text);
    visit_.foundLabel->alpha = 1;
    visit_.foundLabel->toFront();
    visit_.foundFade = tween(visit_.foundLabel, {.alpha = 0, .time = 500, .delay = kFoundMs});
}

void InvestigateManager::exitManager() { setup_.curtainDown({.time = 1000}); }

} // namespace tamsel
