// The shooting sequences of the investigation manager: the training range, the hotel wires, the Wally
// standoff and the goon. A reticle patrols over the targets; a touch on it is a shot, the more precise the
// nearer the touch is to its aim point. Frames are placed by the centre of their whole picture, so the
// visible pixels lie off that centre by fixed amounts (the reticle's aim point 336 left and 67 up, the spark
// 320 left and 70 up, a bullet hole 140 up, the flash 160 left of the gun).
#include <cmath>

#include "engine/core/Engine.h"
#include "game/investigate/investigateManager.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "game/state/storyFlags.h"
#include "game/toolkit/SheetDescriptor.h"

namespace tamsel {

namespace {

constexpr double kAimDx = 336, kAimDy = 67;
constexpr double kSparkDx = 320, kSparkDy = 70, kHoleDy = 140, kFlashDx = 160;
constexpr double kGunScale = 2.01, kGunKick = 2.05;
constexpr int kHoles = 8;
constexpr int kWindDownMs = 1500;
constexpr int kPatrolledTravelMs = 2500;
constexpr const char* kInOutBack = "inOutBack";
// The patrol's aim on a target, from its left and top edges (for a target too narrow for it, its centre).
constexpr double kRestDx = 54, kRestDy = 29;
// A touch this close to a wire the reticle is not on sends the reticle to it.
constexpr double kSteerMargin = 40;
constexpr double kCrossHairReach = 60;
// The beats before a sequence that starts with its view: a "Ready" to look first, and before it, after a
// lost try, what went wrong.
constexpr int kReadyMs = 1500, kLostNoticeMs = 4000;
constexpr double kBeatBottom = 200; // the beats' words stand above the targets and wires
constexpr const char* kReady = "Ready";
constexpr const char* kHotelLost =
    "Too late: the third wire was still whole when the barrels went up. Shoot it before the time runs out.";

struct Items {
    const char* key;
    const char* module;
    const char* gunFrame;
    double gunScale, gunY, reticleY, flashY;
    bool sparkAndHoles;
};
const Items kItems[] = {
    {"shootingTraining", "shootingRange.shootingRangeTraining", "TamselGun", kGunScale, 360, 825, 315, true},
    {"shootingHotel", "Hotel.HotelShooting", "TamselGun", kGunScale, 385, 850, 340, true},
    {"shootingWally", "Warehouse.shootWally", "TamselBack", 1, 385, 850, 340, false},
    {"shootingGoon", "Warehouse.shootWally", "TamselBack", 1, 385, 850, 340, false},
};

const char* const kSoundFiles[] = {
    "SFX/RevolverGunshot_ZA02.438.wav", "SFX/RevolverGunshot_ZA02.439.wav", "SFX/bulletWoodImpact.wav",
    "SFX/ricochetB.wav", "SFX/ricochetC.wav", "SFX/TargetPopUp.wav", "ConversationAudio/PT2.ogg",
    "ConversationAudio/PT3.ogg",
};

using Target = InvestigateManager::Target;

struct Sequence {
    double gunX;
    int limitMs;
    std::vector<Target> targets;
};

Target body(double l, double t, double r, double b, double hx = 1, double hy = 1, double r2 = 1) {
    return {l, t, r, b, hx, hy, r2};
}

Sequence sequenceFor(const std::string& key, int kind) {
    switch (kind) {
    case 1: return {640, 11000, {body(603, 315, 715, 393, 656, 290, 1156)}};
    case 2: return {500, 24000, {body(412, 349, 524, 427, 465, 320, 1156), body(772, 349, 884, 427, 825, 320, 1156)}};
    case 3: return {340, 24000, {body(289, 262, 318, 322), body(603, 235, 637, 301), body(980, 245, 1014, 315)}};
    default:
        if (key == "shootingGoon") return {340, 6000, {body(188, 456, 208, 500), body(157, 166, 164, 173)}};
        return {340, 6000, {body(557, 146, 564, 153)}};
    }
}

const Items* itemsFor(const std::string& key) {
    for (const auto& i : kItems)
        if (key == i.key) return &i;
    return nullptr;
}

// Recoil of the reticle by the shot's distance from the aim point.
struct Recoil {
    int r, uLow, uHigh, c, time;
};
Recoil recoilFor(double d) {
    if (d < 5) return {30, 20, 60, 10, 250};
    if (d < 15) return {60, 40, 80, 20, 350};
    return {140, 40, 90, 20, 450};
}

} // namespace

int InvestigateManager::kindFor(int view) const {
    if (key_ == "shootingTraining") return view == 11 ? 2 : 1;
    if (key_ == "shootingHotel") return 3;
    return 4;
}

engine::ImagePtr InvestigateManager::shootingFrame(const char* name, double x, double y, double scale) {
    auto index = ctx_.sheets->get(shootModule_).getFrameIndex(name);
    engine::ImagePtr img;
    if (shootSheet_ && index) img = ctx_.engine.graphics().newSheetImage(shootSheet_, *index, x, y);
    if (!img) {
        img = std::make_shared<engine::Image>();
        img->x = x, img->y = y, img->anchorX = img->anchorY = 0.5;
        img->missing = true;
    }
    img->name = name;
    img->xScale = img->yScale = scale;
    img->alpha = 0;
    return img;
}

engine::SpritePtr InvestigateManager::shootingTarget(double x, double y) {
    std::vector<engine::SpriteSequence> seqs = {
        {.name = "TargetPopUp", .frames = {12, 13, 14, 15}, .timeMs = 500, .loopCount = 1},
        {.name = "TargetPopDown", .frames = {15, 14, 13, 12}, .timeMs = 500, .loopCount = 1},
        {.name = "TargetUp", .frames = {16}, .timeMs = 0, .loopCount = 1},
    };
    auto s = ctx_.engine.graphics().newSprite(shootSheet_, std::move(seqs), x, y);
    s->name = "TargetPopUp";
    s->xScale = s->yScale = 2;
    s->alpha = 0;
    std::weak_ptr<engine::Sprite> weak = s;
    s->setSpriteListener(live([this, weak](const engine::SpriteEvent& ev) {
        if (auto target = weak.lock()) onTargetAnimation(target, ev);
    }));
    return s;
}

void InvestigateManager::setUpShooting() {
    const Items* items = itemsFor(key_);
    if (!items) return;
    shootModule_ = items->module;
    const auto& d = ctx_.sheets->get(shootModule_);
    shootSheet_ = ctx_.engine.graphics().newImageSheet(d.imageFile(), d.getSheet());
    shootSounds_.clear();
    const int soundCount = key_ == "shootingTraining" ? MissComment : PopUp - 1;
    for (int n = 1; n <= soundCount; ++n) shootSounds_[n] = ctx_.engine.audio().loadSound(kSoundFiles[n - 1]);

    gunY_ = items->gunY;
    gun_ = shootingFrame(items->gunFrame, 640, items->gunY, items->gunScale);
    reticle_ = shootingFrame("Target", 850, items->reticleY);
    reticle_->setTouchListener([this, token = std::weak_ptr<bool>(live_)](const engine::TouchEvent& ev) {
        auto t = token.lock();
        return t && *t ? onReticleTouch(ev) : true;
    });
    flash_ = shootingFrame("MuzzleFlare", 480, items->flashY, 2);
    if (items->sparkAndHoles) {
        spark_ = ctx_.engine.graphics().newSprite(
            shootSheet_, {{.name = "SparkGunShoot", .frames = {4, 5, 6, 7, 8, 9, 10}, .timeMs = 500, .loopCount = 1}}, 0, 0);
        spark_->name = "SparkGunShoot";
        spark_->alpha = 0;
        for (int i = 0; i < kHoles; ++i) holes_.push_back(shootingFrame("BulletHole", 0, 0));
    }
    if (key_ == "shootingTraining") {
        targetA_ = shootingTarget(760, 361);
        targetB_ = shootingTarget(610, 357);
        viewsToCome_ = {1, 11};
        for (const char* f : {flags::kTrainHitAll, flags::kTrainMissed, flags::kTrainNoHeads, flags::kTrainHeads, flags::kTrainWildShot,
                              flags::kTrainCleanShot, flags::kTrainPerfectHits, flags::kTrainSparse,
                              // The scoring of an earlier run of the range (after a trap) must not fail this one.
                              flags::kHeadShotFail, flags::kAllTargetFail})
            if (ctx_.fileSave->checkVariable(std::string(f))) ctx_.fileSave->removeData(f);
    } else if (key_ == "shootingHotel") {
        for (const char* w : {"WireShot1", "WireShot2", "WireShot3"}) wires_.push_back(shootingFrame(w, 638, 361));
    }
}

bool InvestigateManager::checkTarget(int view) {
    if (key_ == "shootingHotel" || key_ == "shootingWally" || key_ == "shootingGoon") return true;
    return viewsToCome_.erase(view) > 0;
}

void InvestigateManager::prepareTrainingItems() {
    // A wind-down's fade still under way must not take the new sequence's holes with it.
    for (auto& t : holeFades_) ctx_.easeLibrary->cancel(t);
    holeFades_.clear();
    for (auto& h : holes_) {
        h->x = h->y = 0;
        h->alpha = 1;
    }
    if (spark_) spark_->x = spark_->y = 0, spark_->alpha = 1;
    nextHole_ = 0;
}

// The first training lane and the hotel wait for the player's first look; a lost hotel says why first.
// The sequence itself, its time limit and its scoring, starts only after the beat.
void InvestigateManager::startSequenceFor(int view, bool first) {
    const int kind = kindFor(view);
    const bool beat = first && (kind == 1 || kind == 3);
    if (!beat) {
        startShootingSequence(kind);
        return;
    }
    const bool lost = kind == 3 && ctx_.passedData.WallyPassed == false;
    const int noticeMs = lost ? kLostNoticeMs : 0;
    sequenceWaiting_ = true;
    if (lost) subtitles_.notice(kHotelLost, noticeMs, kBeatBottom);
    after(noticeMs, [this] { subtitles_.notice(kReady, kReadyMs, kBeatBottom); });
    after(noticeMs + kReadyMs, [this, kind] {
        sequenceWaiting_ = false;
        subtitles_.clear();
        startShootingSequence(kind);
    });
}

void InvestigateManager::startShootingSequence(int kind) {
    if (!gun_ || !reticle_) return;
    kind_ = kind;
    Sequence seq = sequenceFor(key_, kind);
    targets_ = seq.targets;
    sequenceOver_ = false;
    if (key_ == "shootingTraining") prepareTrainingItems();
    shooting_ = true;
    gun_->alpha = 1;
    gun_->x = 200;
    tween(gun_, {.x = seq.gunX, .time = 500, .delay = 500});
    if (timeLimit_) ctx_.engine.timers().cancel(timeLimit_);
    timeLimit_ = after(seq.limitMs, [this] { onTimeLimit(); });
    after(1000, [this, kind] {
        moveReticle(900, 350, kind == 2 ? 1000 : 500, kInOutBack);
    });
    if (kind == 1) {
        targetA_->x = 636, targetA_->y = 361;
        after(1000, [this] { popUp(targetA_); });
    } else if (kind == 2) {
        targetA_->x = 446, targetA_->y = 395;
        targetB_->x = 806, targetB_->y = 395;
        after(1000, [this] { popUp(targetA_); });
        after(2000, [this] { popUp(targetB_); });
    }
}

// --- targets of the training ---

void InvestigateManager::popUp(const engine::SpritePtr& target) {
    target->alpha = 1;
    target->xScale = target->yScale = 2;
    target->setSequence("TargetPopUp");
    target->play();
    playShootingSound(PopUp);
}

void InvestigateManager::onTargetAnimation(const engine::SpritePtr& target, const engine::SpriteEvent& ev) {
    if (ev.phase != engine::SpriteEvent::Phase::Ended) return;
    if (shooting_) {
        if (target->sequence() != "TargetPopUp") return;
        target->setSequence("TargetUp");
        target->xScale = target->yScale = 1;
        reticle_->alpha = 1;
        reticle_->x = 834, reticle_->y = 371;
        carried_.travelTimeMs = kPatrolledTravelMs;
    } else {
        // It keeps reporting: the same sprite pops up again for the second lane and must go again after it.
        target->alpha = 0;
    }
}

// --- the reticle ---

engine::Point InvestigateManager::restPoint(const Target& t) {
    const double x = t.left + kRestDx, y = t.top + kRestDy;
    if (t.left < x && x < t.right && t.top < y && y < t.bottom) return {x, y};
    return {(t.left + t.right) / 2, (t.top + t.bottom) / 2};
}

engine::Point InvestigateManager::aimPoint() const {
    if (!reticle_) return {};
    return {reticle_->x - kAimDx, reticle_->y - kAimDy};
}

void InvestigateManager::moveReticle(double x, double y, int timeMs, const std::string& curve) {
    stopReticle();
    reticleTween_ = tween(reticle_, {.x = x, .y = y, .time = double(timeMs), .transition = curve,
                                     .onComplete = [this](const engine::DisplayObjectPtr&) { patrol(); }});
}

void InvestigateManager::stopReticle() {
    if (reticleTween_) ctx_.easeLibrary->cancel(reticleTween_);
    reticleTween_.reset();
}

void InvestigateManager::patrol() {
    reticleTween_.reset();
    if (key_ == "shootingHotel" && targets_.size() == 3 && targets_[2].bodyHits > 0) {
        hotelSucceeds();
        return;
    }
    if (sequenceOver_) return;
    reticle_->alpha = 1;
    if (targets_.empty()) return;
    const Target* aim = &targets_.front();
    if (targets_.size() > 1) {
        aim = nullptr;
        for (const auto& t : targets_)
            if (t.bodyHits == 0) {
                aim = &t;
                break;
            }
        if (!aim) aim = &targets_[ctx_.engine.random().between(0, static_cast<int>(targets_.size()) - 1)];
    }
    if (steerTarget_ >= 0 && steerTarget_ < static_cast<int>(targets_.size()) && targets_[steerTarget_].bodyHits == 0)
        aim = &targets_[static_cast<size_t>(steerTarget_)];
    const engine::Point rest = restPoint(*aim);
    moveReticle(rest.x + kAimDx, rest.y + kAimDy, carried_.travelTimeMs, kInOutBack);
}

// In the hotel the player may pick the wire: a touch on one the reticle is not resting on sends it there.
bool InvestigateManager::steerReticle(double x, double y) {
    if (key_ != "shootingHotel" || !shooting_ || sequenceOver_ || !reticle_) return false;
    for (size_t i = 0; i < targets_.size(); ++i) {
        const Target& t = targets_[i];
        if (t.bodyHits > 0) continue;
        if (x < t.left - kSteerMargin || x > t.right + kSteerMargin || y < t.top - kSteerMargin ||
            y > t.bottom + kSteerMargin)
            continue;
        steerTarget_ = static_cast<int>(i);
        // Patrolling now: it turns at once; in its recoil, the next arrival takes the new aim.
        if (reticle_->alpha > 0 && reticleTween_) patrol();
        return true;
    }
    return false;
}

// The success of the hotel, shown once: at the reticle's arrival after wire 3, or when the time runs out
// before that arrival (the hit stands, so the player is never left on a sequence that has stopped).
void InvestigateManager::hotelSucceeds() {
    if (hotelWon_) return;
    hotelWon_ = true;
    sequenceOver_ = true;
    ctx_.passedData.WallyPassed = true;
    if (playVideo_) playVideo_("Hotel/WallySprinklers.mp4");
}

bool InvestigateManager::onReticleTouch(const engine::TouchEvent& ev) {
    // The reticle's frame covers the whole stage; in the hotel only a touch on the drawn cross-hair (92
    // pixels square, and a finger's width round it) is a shot, so a touch on another wire can pick it.
    if (key_ == "shootingHotel") {
        const engine::Point aim = aimPoint();
        if (std::max(std::abs(ev.x - aim.x), std::abs(ev.y - aim.y)) > kCrossHairReach) return false;
    }
    if (ev.phase != engine::TouchPhase::Began) return true;
    if (!shooting_ || sequenceOver_) return true;
    shoot(ev.x, ev.y);
    return true;
}

void InvestigateManager::shoot(double tx, double ty) {
    // 1. The two standoffs end at the first shot.
    if (key_ == "shootingWally" || key_ == "shootingGoon") {
        sequenceOver_ = true;
        ctx_.passedData.WallyPassed = false;
        ctx_.engine.timers().cancel(timeLimit_);
        if (key_ == "shootingWally") {
            if (playVideo_) playVideo_("Warehouse/HollyShot.mp4");
        } else {
            gun_->alpha = 0;
            reticle_->alpha = 0;
            if (directExit_) directExit_();
        }
        return;
    }
    // 2-3. Scatter beyond 15 pixels from the aim point.
    const engine::Point aim = aimPoint();
    const double d = std::max(std::abs(tx - aim.x), std::abs(ty - aim.y));
    double sx = tx, sy = ty;
    if (d > 15) {
        const int spread = static_cast<int>(std::floor(d)) + 10;
        sx += ctx_.engine.random().between(-spread, spread);
        sy += ctx_.engine.random().between(-spread, spread);
    }
    // 4. Flash and kick.
    flash_->x = gun_->x - kFlashDx;
    flash_->alpha = 1;
    tween(flash_, {.alpha = 0, .time = 100});
    tween(gun_, {.xScale = kGunKick, .yScale = kGunKick, .time = 100});
    tween(gun_, {.xScale = kGunScale, .yScale = kGunScale, .time = 100, .delay = 101});
    // 5. Spark and bullet hole at the shot point.
    if (spark_) {
        spark_->x = sx + kSparkDx, spark_->y = sy + kSparkDy;
        spark_->alpha = 1;
        spark_->setSequence("SparkGunShoot");
        spark_->play();
    }
    if (!holes_.empty()) {
        auto& hole = holes_[static_cast<size_t>(nextHole_) % holes_.size()];
        hole->x = sx, hole->y = sy + kHoleDy;
        hole->alpha = 1;
        nextHole_ = (nextHole_ + 1) % static_cast<int>(holes_.size());
    }
    // 6.
    stopReticle();
    reticle_->alpha = 0;
    // 7-9. Hits.
    bool bodyHit = false;
    std::vector<std::string> comments; // spoken together, written together
    for (size_t i = 0; i < targets_.size(); ++i) {
        Target& t = targets_[i];
        if (t.left < sx && sx < t.right && t.top < sy && sy < t.bottom) {
            ++t.bodyHits, ++totalBody_;
            bodyHit = true;
            playShootingSound(BodyHit);
            if (key_ == "shootingHotel" && t.bodyHits == 1 && i < wires_.size()) {
                wiresHit_.insert(static_cast<int>(i) + 1);
                wires_[i]->alpha = 1;
            }
        } else if ((sx - t.headX) * (sx - t.headX) + (sy - t.headY) * (sy - t.headY) < t.headR2) {
            ++t.headHits, ++totalHead_;
            playShootingSound(HeadHit);
            if (!carried_.headCommented && shootSounds_.count(HeadComment)) {
                carried_.headCommented = true;
                playShootingSound(HeadComment);
                comments.push_back(kSoundFiles[HeadComment - 1]);
            }
        }
    }
    if (!bodyHit) {
        playShootingSound(Miss);
        if (!carried_.missCommented && shootSounds_.count(MissComment)) {
            carried_.missCommented = true;
            playShootingSound(MissComment);
            comments.push_back(kSoundFiles[MissComment - 1]);
        }
    }
    if (!comments.empty()) subtitles_.sayClips(comments);
    // 10-11.
    recoil(d);
    playShootingSound(carried_.nextGunshot);
    carried_.nextGunshot = carried_.nextGunshot == GunshotA ? GunshotB : GunshotA;
}

void InvestigateManager::recoil(double d) {
    const Recoil r = recoilFor(d);
    auto& rnd = ctx_.engine.random();
    const double x = reticle_->x + rnd.between(-r.r, r.r);
    const double y = reticle_->y - rnd.between(r.uLow, r.uHigh) + r.c;
    moveReticle(x, y, r.time, "");
}

void InvestigateManager::playShootingSound(int number) {
    auto it = shootSounds_.find(number);
    if (it == shootSounds_.end() || !it->second) return;
    // The instructor's comments are spoken lines: they follow the voices' volume, the shots the effects'.
    const bool spoken = number == HeadComment || number == MissComment;
    engine::PlayOptions options;
    options.group = spoken ? engine::AudioGroup::Voices : engine::AudioGroup::Effects;
    ctx_.engine.audio().play(it->second, std::move(options));
}

// --- the end of a sequence ---

void InvestigateManager::onTimeLimit() {
    timeLimit_ = 0;
    stopReticle();
    if (key_ == "shootingHotel" && !hotelWon_) {
        if (wiresHit_.count(3)) {
            hotelSucceeds();
        } else {
            sequenceOver_ = true;
            ctx_.passedData.WallyPassed = false;
            if (playVideo_) playVideo_("Hotel/WallyBarrelExplodes.mp4");
        }
        return;
    }
    if (key_ == "shootingWally" || key_ == "shootingGoon") {
        sequenceOver_ = true;
        ctx_.fileSave->saveData(std::string(key_ == "shootingWally" ? flags::kHollyLives : flags::kNoGoonShot));
        gun_->alpha = 0;
        reticle_->alpha = 0;
        if (key_ == "shootingWally") {
            if (directExit_) directExit_();
        } else if (playVideo_) {
            playVideo_("Ending/TamselShotAt.mp4");
        }
        return;
    }
    windDown();
}

void InvestigateManager::windDown() {
    tween(gun_, {.x = 140, .time = 550, .delay = 500});
    after(kWindDownMs, [this] { gun_->alpha = 0; });
    reticle_->alpha = 0;
    after(kWindDownMs, [this] {
        shooting_ = false;
        if (key_ == "shootingTraining") {
            for (const auto& t : {targetA_, targetB_}) {
                t->xScale = t->yScale = 2;
                t->setSequence("TargetPopDown");
                t->play();
                playShootingSound(PopUp);
            }
        }
        gun_->alpha = 0;
        reticle_->alpha = 0;
        if (spark_) spark_->alpha = 0;
        flash_->alpha = 0;
    });
    if (spark_) holeFades_.push_back(tween(spark_, {.alpha = 0, .time = 200, .delay = 1400}));
    for (auto& h : holes_) holeFades_.push_back(tween(h, {.alpha = 0, .time = 200, .delay = 1400}));
    for (const auto& t : targets_)
        if (t.bodyHits == 0) ++neverHit_;
    if (key_ == "shootingTraining" && kind_ == 2) {
        auto& save = *ctx_.fileSave;
        if (neverHit_ != 0) save.saveData(std::string(flags::kAllTargetFail));
        if (totalHead_ > 2) save.saveData(std::string(flags::kHeadShotFail));
        save.saveData(std::string(totalBody_ > 6 ? flags::kTrainPerfectHits : flags::kTrainSparse));
    }
}

} // namespace tamsel
