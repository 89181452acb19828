#include "game/investigate/investigateManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/investigate/findWords.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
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

InvestigateManager::InvestigateManager(GameContext& context) : ctx_(context), subtitles_(context) {}

InvestigateManager::~InvestigateManager() {
    *live_ = false;
    *exists_ = false;
}

toolkit::TweenPtr InvestigateManager::tween(const engine::DisplayObjectPtr& obj, toolkit::TweenParams p) {
    if (p.onComplete) p.onComplete = live(std::move(p.onComplete));
    auto t = ctx_.easeLibrary->to(obj, p);
    // Kept so that leaving stops them: the scene's pictures go, and a movement of a removed image complains.
    std::erase_if(tweens_, [](const toolkit::TweenPtr& old) { return !old->running; });
    if (t) tweens_.push_back(t);
    return t;
}

engine::TimerId InvestigateManager::after(int ms, std::function<void()> fn) {
    auto id = ctx_.engine.timers().performWithDelay(ms, std::function<void()>(live(std::move(fn))));
    timers_.push_back(id);
    return id;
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

void InvestigateManager::initialize(int startView, const std::string& crimeSceneFile, engine::GroupPtr pictureGroup,
                                    engine::GroupPtr overlayGroup, engine::RectPtr curtain, engine::GroupPtr uiGroup,
                                    int slots, Hook exitSignHandler, bool shootingItems, Hook directExit,
                                    VideoHook playVideo) {
    shutDown();
    // The last visit's own pieces leave its groups while they still stand.
    subtitles_.release();
    for (auto& m : foundMarks_)
        if (!m->isRemoved()) m->removeSelf();
    foundMarks_.clear();
    live_ = std::make_shared<bool>(true);
    // 1.
    shooting_ = false;
    busy_ = false;
    playVideo_ = std::move(playVideo);
    curtain_ = std::move(curtain);
    overlayGroup_ = std::move(overlayGroup);
    currentView_ = startView;
    nextView_.reset();
    picture_.reset();
    particles_.clear();
    particleTweens_.clear();
    // 2.
    key_ = ctx_.passedData.currentInvestigate.value_or("");
    auto data = ctx_.iData->getImageSFXData(key_);
    views_ = std::move(data.views);
    sounds_.clear();
    for (auto& s : data.sounds) sounds_[s.number] = std::move(s.sound);
    // 3.
    const Investigation* row = findInvestigation(key_);
    CrimeSceneLimits limits;
    for (const auto& v : views_) limits.views.insert(v.number);
    for (const auto& [n, _] : sounds_) limits.sounds.insert(n);
    limits.slots = slots;
    items_.clear();
    auto text = ctx_.engine.resources().readText(crimeSceneFile);
    // Why there is nothing to find, when the file as a whole is unusable (said once, as the investigation ends).
    std::string unusable = crimeSceneFile + " cannot be read";
    if (text) {
        auto file = parseCrimeScene(*text, row ? row->dx : 0, row ? row->dy : 0, limits);
        if (file.readable) {
            for (const auto& p : file.problems) ctx_.engine.console().print("investigateManager: " + p.line(crimeSceneFile));
            unusable = crimeSceneFile + " has no usable hot spot";
        } else if (!file.problems.empty()) {
            unusable = file.problems.front().line(crimeSceneFile);
        }
        items_ = std::move(file.items);
    }
    // 4.
    pictureGroup_ = std::move(pictureGroup);
    uiGroup_ = std::move(uiGroup);
    subtitles_.attach(uiGroup_, kSubtitleBottom); // the start view's clip speaks at once
    loadNewImage(currentView_);
    // 5.
    directExit_ = std::move(directExit);
    exitSignHandler_ = std::move(exitSignHandler);
    uiSheet_ = ctx_.myLoadedDisplayData.UISprite;
    if (!uiSheet_) {
        const auto& d = ctx_.sheets->get(kUISheet);
        uiSheet_ = ctx_.engine.graphics().newImageSheet(d.imageFile(), d.getSheet());
    }
    // 6. (the items go into the UI group at step 10)
    const bool shootingKey =
        key_ == "shootingTraining" || key_ == "shootingHotel" || key_ == "shootingWally" || key_ == "shootingGoon";
    kind_ = 0;
    gun_.reset(), reticle_.reset(), flash_.reset(), spark_.reset(), targetA_.reset(), targetB_.reset();
    holes_.clear(), wires_.clear(), targets_.clear(), wiresHit_.clear();
    viewsToCome_.clear();
    totalBody_ = totalHead_ = neverHit_ = 0;
    hotelWon_ = false;
    timeLimit_ = 0;
    reticleTween_.reset();
    sequenceWaiting_ = false;
    steerTarget_ = -1;
    keptTapAt_.reset();
    exitViews_.clear();
    if (shootingItems && shootingKey) setUpShooting();
    // 7.
    missRing_ = uiFrame("CircleNoSelect", 0, 0);
    missRing_->alpha = 0;
    missRing_->xScale = missRing_->yScale = 0.1;
    uiGroup_->insert(missRing_);
    // 8.
    makeSlots(std::min(slots, 6));
    // 9.
    exitSign_ = uiFrame("ExitLocation", 640, kSignRestY);
    exitSign_->alpha = 0;
    exitSign_->setTouchListener([this, token = std::weak_ptr<bool>(live_)](const engine::TouchEvent& ev) {
        auto t = token.lock();
        if (t && *t && ev.phase == engine::TouchPhase::Began && exitSignHandler_) exitSignHandler_();
        return true;
    });
    uiGroup_->insert(exitSign_);
    // 10.
    for (const auto& item : {targetA_, targetB_})
        if (item) uiGroup_->insert(item);
    for (const auto& w : wires_) uiGroup_->insert(w);
    for (const auto& h : holes_) uiGroup_->insert(h);
    if (reticle_) uiGroup_->insert(reticle_);
    if (spark_) uiGroup_->insert(spark_);
    if (flash_) uiGroup_->insert(flash_);
    if (gun_) uiGroup_->insert(gun_);
    busyMark_ = uiFrame("CircleNoSelect", 0, 0);
    busyMark_->name = "busy mark";
    busyMark_->tint = {255, 214, 90, 255};
    busyMark_->alpha = 0;
    uiGroup_->insert(busyMark_);
    foundLabel_ = makeFoundLabel();
    uiGroup_->insert(foundLabel_);
    // 11.
    for (const auto& h : items_)
        if (h.SaveId && h.magFind && *h.magFind >= 1 && ctx_.fileSave->checkVariable(h.SaveId) && !slotLit(*h.magFind))
            lightSlot(*h.magFind);
    // 12.
    tellWhatHappened();
    if (checkTarget(currentView_)) startSequenceFor(currentView_, true);
    const bool endsBySequence = key_ == "shootingHotel" || key_ == "shootingWally" || key_ == "shootingGoon";
    if (items_.empty() && !endsBySequence) markDone(unusable);
    // A sequence needs no hot spot, but a file that is not there or not JSON is still worth a line.
    else if (items_.empty() && (!text || unusable.rfind(crimeSceneFile + ":", 0) == 0))
        ctx_.engine.console().print("investigateManager: " + unusable);
}

// A file that leaves nothing to find ends the investigation the normal way, so the story goes on.
void InvestigateManager::markDone(const std::string& why) {
    ctx_.engine.console().print("investigateManager: " + why + "; the investigation ends");
    busy_ = true;
    after(600, [this] {
        if (directExit_) directExit_();
    });
}

void InvestigateManager::shutDown() {
    *live_ = false;
    for (auto id : timers_) ctx_.engine.timers().cancel(id);
    timers_.clear();
    for (auto& t : tweens_) ctx_.easeLibrary->cancel(t);
    tweens_.clear();
    if (voiceChannel_) ctx_.engine.audio().stop(voiceChannel_);
    subtitles_.clear();
    keptTapAt_.reset();
}

// A trap sprung on the last visit is told as the investigation starts again.
void InvestigateManager::tellWhatHappened() {
    if (carried_.trapKey.empty()) return;
    if (carried_.trapKey == key_) subtitles_.notice(trapText(carried_.trapVideo), kTrapNoticeMs);
    carried_.trapKey.clear();
    carried_.trapVideo.clear();
}

// --- slots ---

void InvestigateManager::makeSlots(int count) {
    slots_.clear();
    const int bonus = key_ == "shootingTraining" ? 3 : 0;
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
        uiGroup_->insert(s.empty);
        uiGroup_->insert(s.lit);
        s.emptyFadeIn = tween(s.empty, {.alpha = 1, .time = kSlotFadeMs, .delay = double(kSlotDelays[i - 1])});
        slots_.push_back(std::move(s));
    }
}

std::pair<engine::ImagePtr, engine::ImagePtr> InvestigateManager::addDualBonus(double x, double y) {
    auto empty = uiFrame("Bonus", x, y), lit = uiFrame("BonusFound", x, y);
    empty->alpha = lit->alpha = 0;
    return {empty, lit};
}

bool InvestigateManager::slotLit(int slot) const {
    if (slot < 1 || slot > static_cast<int>(slots_.size())) return false;
    const auto& s = slots_[slot - 1];
    return s.lighting || s.lit->alpha > 0;
}

void InvestigateManager::lightSlot(int slot) {
    if (slot < 1 || slot > static_cast<int>(slots_.size())) return;
    auto& s = slots_[slot - 1];
    s.lighting = true;
    if (s.emptyFadeIn) ctx_.easeLibrary->cancel(s.emptyFadeIn);
    tween(s.empty, {.alpha = 0, .time = kSlotFadeMs, .delay = kSlotLightDelayMs});
    tween(s.lit, {.alpha = 1, .time = kSlotFadeMs, .delay = kSlotLightDelayMs});
}

// --- views ---

ViewEntry* InvestigateManager::viewEntry(int number) {
    for (auto& v : views_)
        if (v.number == number) return &v;
    return nullptr;
}

void InvestigateManager::loadNewImage(int view) {
    ViewEntry* entry = viewEntry(view);
    if (picture_) picture_->removeSelf();
    picture_.reset();
    if (!entry) {
        ctx_.engine.console().print("investigateManager: " + key_ + " has no view " + std::to_string(view));
        return;
    }
    picture_ = ctx_.engine.graphics().newImage(entry->image, 0, 0);
    pictureGroup_->insert(picture_);
    markFinds(view);
    loadFX(entry->overlay);
    playViewVoice(*entry);
}

// The view's pictures show every find lit; one already made is dimmed, so what still glows is still to find.
// One the agent took away is painted over with the place as it is without it.
void InvestigateManager::markFinds(int view) {
    for (auto& m : foundMarks_)
        if (!m->isRemoved()) m->removeSelf();
    foundMarks_.clear();
    for (auto& p : takenPatches_)
        if (!p->isRemoved()) p->removeSelf();
    takenPatches_.clear();
    const ViewEntry* entry = viewEntry(view);
    for (const auto& h : items_) {
        if (h.id != view || !h.SaveId || !h.magFind || !ctx_.fileSave->checkVariable(h.SaveId)) continue;
        if (entry && takenAway(*h.SaveId) && coverTaken(h, entry->image)) continue;
        auto mark = ctx_.engine.graphics().newRoundedRect(h.x, h.y, h.x1 - h.x, h.y1 - h.y, 12);
        mark->fill = {0, 0, 0, 255};
        mark->alpha = kFoundDim;
        mark->name = "found mark";
        pictureGroup_->insert(mark);
        foundMarks_.push_back(mark);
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
    pictureGroup_->insert(patch);
    takenPatches_.push_back(patch);
    return true;
}

void InvestigateManager::loadFX(const std::string& kind) {
    for (auto& t : particleTweens_) ctx_.easeLibrary->cancel(t);
    particleTweens_.clear();
    for (auto& p : particles_) p->removeSelf();
    particles_.clear();
    if (kind != "Dust") return;
    for (const auto& d : kDust) {
        auto img = ctx_.engine.graphics().newImage("FXImages/Particles.png", d.left, d.top);
        // Scaled about its centre: the corner stays where the table puts it.
        img->anchorX = img->anchorY = 0.5;
        img->xScale = img->yScale = d.scale;
        img->x = d.left + img->width * d.scale / 2;
        img->y = d.top + img->height * d.scale / 2;
        img->alpha = d.alpha;
        overlayGroup_->insert(img);
        particles_.push_back(img);
        particleTweens_.push_back(tween(img, {.x = d.toX, .y = d.toY, .alpha = d.toAlpha, .time = double(d.time),
                                              .delay = double(d.delay)}));
    }
}

void InvestigateManager::playViewVoice(ViewEntry& view) {
    if (view.voice.empty()) return;
    std::string clip = view.voice;
    view.voice.clear(); // a view speaks only the first time it shows in an investigation
    if (clip == kTrainingClip) {
        int found = 0;
        for (const char* f : {"TrainInvest1", "TrainInvest2", "TrainInvest3"})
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
    if (!keptTapAt_) return;
    const engine::Point at = *keptTapAt_;
    keptTapAt_.reset();
    if (busyPulse_) ctx_.easeLibrary->cancel(busyPulse_);
    if (busyMark_) busyMark_->alpha = 0;
    if (*live_ && keptTap_) keptTap_(at.x, at.y);
}

// While a view's clip speaks a tap is kept (the last one counts) and a ring stays where it was taken.
void InvestigateManager::keepTap(double x, double y) {
    keptTapAt_ = engine::Point{x, y};
    if (!busyMark_) return;
    if (busyPulse_) ctx_.easeLibrary->cancel(busyPulse_);
    busyMark_->x = x, busyMark_->y = y;
    busyMark_->alpha = 0.9;
    busyMark_->xScale = busyMark_->yScale = 0.5;
    busyMark_->toFront();
    busyPulse_ = tween(busyMark_, {.xScale = 0.8, .yScale = 0.8, .alpha = 0.6, .time = kBusyPulseMs});
}

void InvestigateManager::playSound(int number) {
    auto it = sounds_.find(number);
    if (it != sounds_.end() && it->second) ctx_.engine.audio().play(it->second);
}

void InvestigateManager::footsteps(const ViewEntry* leaving) {
    if (!leaving) return;
    const int pick = ctx_.engine.random().between(0, 1);
    if (leaving->footsteps == "WalkGravel") playSound(3 + pick);
    else if (leaving->footsteps == "WalkA") playSound(1 + pick);
}

// --- taps ---

bool InvestigateManager::onSceneTouch(double x, double y) {
    if (shooting_) {
        steerReticle(x, y);
        return false;
    }
    if (sequenceWaiting_) return false; // the range's "Ready": no door opens under it
    if (voicePlaying_) {
        keepTap(x, y);
        return false;
    }
    if (busy_) return true;
    if (const HotSpot* h = findHotSpot(items_, currentView_, x, y)) {
        if (find(*h, x, y)) return true;
    }
    showMiss(x, y);
    return false;
}

void InvestigateManager::showMiss(double x, double y) {
    if (missTween_) ctx_.easeLibrary->cancel(missTween_);
    missRing_->x = x, missRing_->y = y;
    missRing_->xScale = missRing_->yScale = 0.1;
    missRing_->alpha = 1;
    missTween_ = tween(missRing_, {.xScale = 3, .yScale = 3, .alpha = 0, .time = 500});
}

// Returns false for a trap that springs (the tap counts as no find).
bool InvestigateManager::find(const HotSpot& h, double x, double y) {
    busy_ = true;
    if (h.isDirectExit) {
        if (directExit_) directExit_();
        return true;
    }
    nextView_ = h.nextId;
    if (checkTarget(*nextView_)) startSequenceFor(*nextView_, false);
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
        carried_.trapKey = key_;
        carried_.trapVideo = h.trapVideo;
        if (playVideo_) playVideo_(h.trapVideo);
        (void)x, (void)y; // the caller shows the miss ring at the tap
        return false;
    }
    if (h.turnOnExit) exitViews_.insert(*nextView_);
    if (exitViews_.count(*nextView_)) {
        if (exitSign_->alpha < 1 || exitSign_->y != kSignShownY) tween(exitSign_, {.y = kSignShownY, .alpha = 1, .time = 500});
    } else if (exitSign_->alpha > 0) {
        tween(exitSign_, {.y = kSignHiddenY, .alpha = 0, .time = 500});
    }
    const ViewEntry* leaving = viewEntry(currentView_);
    changeView(*nextView_);
    footsteps(leaving);
    return true;
}

void InvestigateManager::changeView(int next) {
    curtain_->isVisible = true;
    tween(curtain_, {.alpha = 1, .time = kViewFadeMs, .onComplete = [this, next](const engine::DisplayObjectPtr&) {
                         loadNewImage(next);
                         currentView_ = next;
                         tween(curtain_, {.alpha = 0, .time = kViewFadeMs, .delay = kViewFadeBackDelayMs,
                                          .onComplete = [this](const engine::DisplayObjectPtr&) { busy_ = false; }});
                     }});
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
    if (text.empty() || !foundLabel_) return;
    if (foundFade_) ctx_.easeLibrary->cancel(foundFade_);
    foundLabel_->setText(text);
    foundLabel_->alpha = 1;
    foundLabel_->toFront();
    foundFade_ = tween(foundLabel_, {.alpha = 0, .time = 500, .delay = kFoundMs});
}

void InvestigateManager::exitManager() {
    curtain_->isVisible = true;
    curtain_->toFront();
    tween(curtain_, {.alpha = 1, .time = 1000});
}

} // namespace tamsel
