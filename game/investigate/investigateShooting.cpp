// The shooting sequences of the investigation manager: the training range, the hotel wires, the Wally
// standoff and the goon. A reticle patrols over the targets; a touch on it is a shot, the more precise the
// nearer the touch is to its aim point. Frames are placed by the centre of their whole picture, so the
// visible pixels lie off that centre by fixed amounts (the reticle's aim point 336 left and 67 up, the spark
// 320 left and 70 up, a bullet hole 140 up, the flash 160 left of the gun).
#include <cmath>

#include "engine/core/Engine.h"
#include "game/investigate/investigateManager.h"
#include "game/investigate/shootingSequences.h"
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
// Sound number n is entry n - 1, so this order must stay in step with the numbers BodyHit, PopUp,
// MissComment and the rest.
const char* const kSoundFiles[] = {
    "SFX/RevolverGunshot_ZA02.438.wav", "SFX/RevolverGunshot_ZA02.439.wav", "SFX/bulletWoodImpact.wav",
    "SFX/ricochetB.wav", "SFX/ricochetC.wav", "SFX/TargetPopUp.wav", "ConversationAudio/PT2.ogg",
    "ConversationAudio/PT3.ogg",
};

using Target = InvestigateManager::Target;

// A range target that pops up as its lane starts: which of the two, where, and when.
struct PopUpAt {
    int target; // 1 or 2
    double x, y;
    int delayMs;
};

// One lane: where the gun comes to, the time limit, the targets, how fast the reticle first comes in, and
// the range targets that pop up.
struct Lane {
    double gunX;
    int limitMs;
    std::vector<Target> targets;
    int firstMoveMs = 500;
    std::vector<PopUpAt> popUps{};
};

// The defaults give a target no usable head: its circle has radius 1 around (1, 1), far from the
// bodies used below. The last argument is a squared radius, so 1156 means 34 pixels.
Target body(double l, double t, double r, double b, double hx = 1, double hy = 1, double r2 = 1) {
    return {l, t, r, b, hx, hy, r2};
}

// The lanes: the range's first and second, the hotel, Wally's standoff and the goon's barrels.
Lane laneOf(int lane) {
    switch (lane) {
    case 1: return {640, 11000, {body(603, 315, 715, 393, 656, 290, 1156)}, 500, {{1, 636, 361, 1000}}};
    case 2:
        return {500, 24000, {body(412, 349, 524, 427, 465, 320, 1156), body(772, 349, 884, 427, 825, 320, 1156)},
                1000, {{1, 446, 395, 1000}, {2, 806, 395, 2000}}};
    case 3: return {340, 24000, {body(289, 262, 318, 322), body(603, 235, 637, 301), body(980, 245, 1014, 315)}};
    case 5: return {340, 6000, {body(188, 456, 208, 500), body(157, 166, 164, 173)}};
    default: return {340, 6000, {body(557, 146, 564, 153)}};
    }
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

int InvestigateManager::laneFor(int view) const {
    const ShootingSequence* seq = visit_.sequence;
    if (!seq) return 4;
    return seq->secondLaneView && view == seq->secondLaneView ? seq->firstLane + 1 : seq->firstLane;
}

engine::ImagePtr InvestigateManager::shootingFrame(const char* name, double x, double y, double scale) {
    auto index = ctx_.sheets->get(visit_.shootModule).getFrameIndex(name);
    engine::ImagePtr img;
    if (visit_.shootSheet && index) img = ctx_.engine.graphics().newSheetImage(visit_.shootSheet, *index, x, y);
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
    auto s = ctx_.engine.graphics().newSprite(visit_.shootSheet, std::move(seqs), x, y);
    s->name = "TargetPopUp";
    s->xScale = s->yScale = 2;
    s->alpha = 0;
    std::weak_ptr<engine::Sprite> weak = s;
    s->setSpriteListener(screen_->alive([this, weak](const engine::SpriteEvent& ev) {
        if (auto target = weak.lock()) onTargetAnimation(target, ev);
    }));
    return s;
}

void InvestigateManager::setUpShooting() {
    const ShootingSequence& seq = *visit_.sequence;
    visit_.shootModule = seq.module;
    const auto& d = ctx_.sheets->get(visit_.shootModule);
    visit_.shootSheet = ctx_.engine.graphics().newImageSheet(d.imageFile(), d.getSheet());
    loadShootingSounds();
    visit_.gun = shootingFrame(seq.gunFrame, 640, seq.gunY, seq.gunScale);
    visit_.reticle = shootingFrame("Target", 850, seq.reticleY);
    // A touch the reticle does not take as a shot falls through (to pick another wire).
    auto onTouch = screen_->alive([this](const engine::TouchEvent& ev, bool& taken) { taken = onReticleTouch(ev); });
    visit_.reticle->setTouchListener([onTouch](const engine::TouchEvent& ev) mutable {
        bool taken = true;
        onTouch(ev, taken);
        return taken;
    });
    visit_.flash = shootingFrame("MuzzleFlare", 480, seq.flashY, 2);
    if (seq.sparkAndHoles) {
        const engine::SpriteSequence spark = {
            .name = "SparkGunShoot", .frames = {4, 5, 6, 7, 8, 9, 10}, .timeMs = 500, .loopCount = 1};
        visit_.spark = ctx_.engine.graphics().newSprite(visit_.shootSheet, {spark}, 0, 0);
        visit_.spark->name = "SparkGunShoot";
        visit_.spark->alpha = 0;
        for (int i = 0; i < kHoles; ++i) visit_.holes.push_back(shootingFrame("BulletHole", 0, 0));
    }
    if (seq.popUpTargets) makePopUpTargets();
    if (seq.wires)
        for (const char* w : {"WireShot1", "WireShot2", "WireShot3"})
            visit_.wires.push_back(shootingFrame(w, 638, 361));
}

void InvestigateManager::loadShootingSounds() {
    const int count = visit_.sequence->shootingSounds;
    for (int n = 1; n <= count; ++n) visit_.shootSounds[n] = ctx_.engine.audio().loadSound(kSoundFiles[n - 1]);
}

// The range's two targets, one lane each, and a fresh scoring.
void InvestigateManager::makePopUpTargets() {
    visit_.targetA = shootingTarget(760, 361);
    visit_.targetB = shootingTarget(610, 357);
    visit_.viewsToCome = {1, visit_.sequence->secondLaneView};
    for (const char* f : {flags::kTrainHitAll, flags::kTrainMissed, flags::kTrainNoHeads, flags::kTrainHeads,
                          flags::kTrainWildShot, flags::kTrainCleanShot, flags::kTrainPerfectHits,
                          flags::kTrainSparse,
                          // The scoring of an earlier run of the range (after a trap) must not fail this one.
                          flags::kHeadShotFail, flags::kAllTargetFail})
        if (ctx_.fileSave->checkVariable(std::string(f))) ctx_.fileSave->removeData(f);
}

bool InvestigateManager::checkTarget(int view) {
    if (visit_.sequence && visit_.sequence->wholeInvestigation) return true;
    return visit_.viewsToCome.erase(view) > 0;
}

void InvestigateManager::resetShotMarks() {
    // A wind-down's fade still under way must not take the new sequence's holes with it.
    for (auto& t : visit_.holeFades) ctx_.easeLibrary->cancel(t);
    visit_.holeFades.clear();
    for (auto& h : visit_.holes) {
        h->x = h->y = 0;
        h->alpha = 1;
    }
    if (visit_.spark) visit_.spark->x = visit_.spark->y = 0, visit_.spark->alpha = 1;
    visit_.nextHole = 0;
}

// The first training lane and the hotel wait for the player's first look; a lost hotel says why first.
// The sequence itself, its time limit and its scoring, starts only after the beat.
void InvestigateManager::startSequenceFor(int view, bool first) {
    const int lane = laneFor(view);
    const ShootingSequence* seq = visit_.sequence;
    if (!first || !seq || !seq->readyBeat) {
        startShootingSequence(lane);
        return;
    }
    const bool lost = seq->lostNotice && ctx_.passedData.WallyPassed == false;
    const int noticeMs = lost ? kLostNoticeMs : 0;
    visit_.sequenceWaiting = true;
    if (lost) subtitles_.notice(seq->lostNotice, noticeMs, kBeatBottom);
    after(noticeMs, [this] { subtitles_.notice(kReady, kReadyMs, kBeatBottom); });
    after(noticeMs + kReadyMs, [this, lane] {
        visit_.sequenceWaiting = false;
        subtitles_.clear();
        startShootingSequence(lane);
    });
}

void InvestigateManager::startShootingSequence(int lane) {
    if (!visit_.gun || !visit_.reticle) return;
    visit_.lane = lane;
    const Lane l = laneOf(lane);
    visit_.targets = l.targets;
    visit_.sequenceOver = false;
    // A sequence of two lanes takes the spark and the holes back from the first.
    if (visit_.sequence->secondLaneView) resetShotMarks();
    visit_.shooting = true;
    visit_.gun->alpha = 1;
    visit_.gun->x = 200;
    tween(visit_.gun, {.x = l.gunX, .time = 500, .delay = 500});
    if (visit_.timeLimit) ctx_.engine.timers().cancel(visit_.timeLimit);
    visit_.timeLimit = after(l.limitMs, [this] { onTimeLimit(); });
    after(1000, [this, ms = l.firstMoveMs] { moveReticle(900, 350, ms, kInOutBack); });
    for (const PopUpAt& p : l.popUps) {
        const engine::SpritePtr& target = p.target == 1 ? visit_.targetA : visit_.targetB;
        target->x = p.x, target->y = p.y;
    }
    for (const PopUpAt& p : l.popUps)
        after(p.delayMs, [this, n = p.target] { popUp(n == 1 ? visit_.targetA : visit_.targetB); });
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
    if (visit_.shooting) {
        if (target->sequence() != "TargetPopUp") return;
        target->setSequence("TargetUp");
        target->xScale = target->yScale = 1;
        visit_.reticle->alpha = 1;
        visit_.reticle->x = 834, visit_.reticle->y = 371;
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
    if (!visit_.reticle) return {};
    return {visit_.reticle->x - kAimDx, visit_.reticle->y - kAimDy};
}

void InvestigateManager::moveReticle(double x, double y, int timeMs, const std::string& curve) {
    stopReticle();
    visit_.reticleTween = tween(visit_.reticle, {.x = x, .y = y, .time = double(timeMs), .transition = curve,
                                     .onComplete = [this](const engine::DisplayObjectPtr&) { patrol(); }});
}

void InvestigateManager::stopReticle() {
    if (visit_.reticleTween) ctx_.easeLibrary->cancel(visit_.reticleTween);
    visit_.reticleTween.reset();
}

bool InvestigateManager::lastTargetHit() const {
    return !visit_.targets.empty() && visit_.targets.back().bodyHits > 0;
}

void InvestigateManager::patrol() {
    visit_.reticleTween.reset();
    auto& targets = visit_.targets;
    if (visit_.sequence->end == ShootingEnd::LastTargetWins && lastTargetHit()) {
        sequenceWon();
        return;
    }
    if (visit_.sequenceOver) return;
    visit_.reticle->alpha = 1;
    if (targets.empty()) return;
    const Target* aim = &targets.front();
    if (targets.size() > 1) {
        aim = nullptr;
        for (const auto& t : targets)
            if (t.bodyHits == 0) {
                aim = &t;
                break;
            }
        if (!aim) aim = &targets[ctx_.engine.random().between(0, static_cast<int>(targets.size()) - 1)];
    }
    const int steer = visit_.steerTarget;
    if (steer >= 0 && steer < static_cast<int>(targets.size()) && targets[static_cast<size_t>(steer)].bodyHits == 0)
        aim = &targets[static_cast<size_t>(steer)];
    const engine::Point rest = restPoint(*aim);
    moveReticle(rest.x + kAimDx, rest.y + kAimDy, carried_.travelTimeMs, kInOutBack);
}

// In the hotel the player may pick the wire: a touch on one the reticle is not resting on sends it there.
bool InvestigateManager::steerReticle(double x, double y) {
    if (!visit_.sequence || !visit_.sequence->steerable || !visit_.shooting || visit_.sequenceOver || !visit_.reticle)
        return false;
    for (size_t i = 0; i < visit_.targets.size(); ++i) {
        const Target& t = visit_.targets[i];
        if (t.bodyHits > 0) continue;
        if (x < t.left - kSteerMargin || x > t.right + kSteerMargin || y < t.top - kSteerMargin ||
            y > t.bottom + kSteerMargin)
            continue;
        visit_.steerTarget = static_cast<int>(i);
        // Patrolling now: it turns at once; in its recoil, the next arrival takes the new aim.
        if (visit_.reticle->alpha > 0 && visit_.reticleTween) patrol();
        return true;
    }
    return false;
}

// The success of the hotel, shown once: at the reticle's arrival after wire 3, or when the time runs out
// before that arrival (the hit stands, so the player is never left on a sequence that has stopped).
void InvestigateManager::sequenceWon() {
    if (visit_.won) return;
    visit_.won = true;
    visit_.sequenceOver = true;
    ctx_.passedData.WallyPassed = true;
    if (setup_.playVideo) setup_.playVideo(visit_.sequence->wonVideo);
}

bool InvestigateManager::onReticleTouch(const engine::TouchEvent& ev) {
    // The reticle's frame covers the whole stage; in the hotel only a touch on the drawn cross-hair (92
    // pixels square, and a finger's width round it) is a shot, so a touch on another wire can pick it.
    if (visit_.sequence->steerable) {
        const engine::Point aim = aimPoint();
        if (std::max(std::abs(ev.x - aim.x), std::abs(ev.y - aim.y)) > kCrossHairReach) return false;
    }
    if (ev.phase != engine::TouchPhase::Began) return true;
    if (!visit_.shooting || visit_.sequenceOver) return true;
    shoot(ev.x, ev.y);
    return true;
}

// A shot: the standoffs end at it; elsewhere it lands scattered by its distance from the aim point, marks
// where it landed, scores what it hit and throws the reticle off.
void InvestigateManager::shoot(double tx, double ty) {
    if (visit_.sequence->end == ShootingEnd::HoldFire) {
        firstShotEndsStandoff();
        return;
    }
    const engine::Point aim = aimPoint();
    const double d = std::max(std::abs(tx - aim.x), std::abs(ty - aim.y));
    const engine::Point at = scatter(tx, ty, d);
    flashAndKick();
    markShot(at.x, at.y);
    stopReticle();
    visit_.reticle->alpha = 0;
    scoreHits(at.x, at.y);
    recoil(d);
    playShootingSound(carried_.nextGunshot);
    carried_.nextGunshot = carried_.nextGunshot == GunshotA ? GunshotB : GunshotA;
}

void InvestigateManager::firstShotEndsStandoff() {
    visit_.sequenceOver = true;
    ctx_.passedData.WallyPassed = false;
    ctx_.engine.timers().cancel(visit_.timeLimit);
    if (visit_.sequence->firstShotVideo) {
        if (setup_.playVideo) setup_.playVideo(visit_.sequence->firstShotVideo);
        return;
    }
    hideGun();
    if (setup_.directExit) setup_.directExit();
}

// A shot lands where it was aimed within 15 pixels of the aim point, scattered beyond.
engine::Point InvestigateManager::scatter(double tx, double ty, double d) {
    if (d <= 15) return {tx, ty};
    const int spread = static_cast<int>(std::floor(d)) + 10;
    const double sx = tx + ctx_.engine.random().between(-spread, spread);
    const double sy = ty + ctx_.engine.random().between(-spread, spread);
    return {sx, sy};
}

void InvestigateManager::flashAndKick() {
    visit_.flash->x = visit_.gun->x - kFlashDx;
    visit_.flash->alpha = 1;
    tween(visit_.flash, {.alpha = 0, .time = 100});
    tween(visit_.gun, {.xScale = kGunKick, .yScale = kGunKick, .time = 100});
    tween(visit_.gun, {.xScale = kGunScale, .yScale = kGunScale, .time = 100, .delay = 101});
}

// The spark and a bullet hole at the shot point.
void InvestigateManager::markShot(double sx, double sy) {
    if (auto& spark = visit_.spark) {
        spark->x = sx + kSparkDx, spark->y = sy + kSparkDy;
        spark->alpha = 1;
        spark->setSequence("SparkGunShoot");
        spark->play();
    }
    auto& holes = visit_.holes;
    if (holes.empty()) return;
    auto& hole = holes[static_cast<size_t>(visit_.nextHole) % holes.size()];
    hole->x = sx, hole->y = sy + kHoleDy;
    hole->alpha = 1;
    visit_.nextHole = (visit_.nextHole + 1) % static_cast<int>(holes.size());
}

void InvestigateManager::scoreHits(double sx, double sy) {
    bool bodyHit = false;
    std::vector<std::string> comments; // spoken together, written together
    for (size_t i = 0; i < visit_.targets.size(); ++i) {
        Target& t = visit_.targets[i];
        if (t.left < sx && sx < t.right && t.top < sy && sy < t.bottom) {
            ++t.bodyHits, ++visit_.totalBody;
            bodyHit = true;
            playShootingSound(BodyHit);
            // A wire shows cut from its first hit.
            if (t.bodyHits == 1 && i < visit_.wires.size()) visit_.wires[i]->alpha = 1;
        } else if ((sx - t.headX) * (sx - t.headX) + (sy - t.headY) * (sy - t.headY) < t.headR2) {
            ++t.headHits, ++visit_.totalHead;
            playShootingSound(HeadHit);
            if (!carried_.headCommented && visit_.shootSounds.count(HeadComment)) {
                carried_.headCommented = true;
                playShootingSound(HeadComment);
                comments.push_back(kSoundFiles[HeadComment - 1]);
            }
        }
    }
    if (!bodyHit) {
        playShootingSound(Miss);
        if (!carried_.missCommented && visit_.shootSounds.count(MissComment)) {
            carried_.missCommented = true;
            playShootingSound(MissComment);
            comments.push_back(kSoundFiles[MissComment - 1]);
        }
    }
    if (!comments.empty()) subtitles_.sayClips(comments);
}

void InvestigateManager::recoil(double d) {
    const Recoil r = recoilFor(d);
    auto& rnd = ctx_.engine.random();
    const double x = visit_.reticle->x + rnd.between(-r.r, r.r);
    const double y = visit_.reticle->y - rnd.between(r.uLow, r.uHigh) + r.c;
    moveReticle(x, y, r.time, "");
}

void InvestigateManager::playShootingSound(int number) {
    auto it = visit_.shootSounds.find(number);
    if (it == visit_.shootSounds.end() || !it->second) return;
    // The instructor's comments are spoken lines: they follow the voices' volume, the shots the effects'.
    const bool spoken = number == HeadComment || number == MissComment;
    engine::PlayOptions options;
    options.group = spoken ? engine::AudioGroup::Voices : engine::AudioGroup::Effects;
    ctx_.engine.audio().play(it->second, std::move(options));
}

// --- the end of a sequence ---

void InvestigateManager::onTimeLimit() {
    visit_.timeLimit = 0;
    stopReticle();
    const ShootingEnd end = visit_.sequence->end;
    if (end == ShootingEnd::LastTargetWins && !visit_.won) {
        if (lastTargetHit()) {
            sequenceWon();
        } else {
            visit_.sequenceOver = true;
            ctx_.passedData.WallyPassed = false;
            if (setup_.playVideo) setup_.playVideo(visit_.sequence->lostVideo);
        }
        return;
    }
    if (end == ShootingEnd::HoldFire) {
        standoffHeld();
        return;
    }
    windDown();
}

// Tamsel held fire until the time ran out.
void InvestigateManager::standoffHeld() {
    visit_.sequenceOver = true;
    ctx_.fileSave->saveData(std::string(visit_.sequence->holdFireFlag));
    hideGun();
    if (visit_.sequence->holdFireVideo) {
        if (setup_.playVideo) setup_.playVideo(visit_.sequence->holdFireVideo);
    } else if (setup_.directExit) {
        setup_.directExit();
    }
}

void InvestigateManager::hideGun() {
    visit_.gun->alpha = 0;
    visit_.reticle->alpha = 0;
}

void InvestigateManager::windDown() {
    tween(visit_.gun, {.x = 140, .time = 550, .delay = 500});
    after(kWindDownMs, [this] { visit_.gun->alpha = 0; });
    visit_.reticle->alpha = 0;
    after(kWindDownMs, [this] {
        visit_.shooting = false;
        if (visit_.sequence->popUpTargets) {
            for (const auto& t : {visit_.targetA, visit_.targetB}) {
                t->xScale = t->yScale = 2;
                t->setSequence("TargetPopDown");
                t->play();
                playShootingSound(PopUp);
            }
        }
        hideGun();
        if (visit_.spark) visit_.spark->alpha = 0;
        visit_.flash->alpha = 0;
    });
    if (visit_.spark) visit_.holeFades.push_back(tween(visit_.spark, {.alpha = 0, .time = 200, .delay = 1400}));
    for (auto& h : visit_.holes) visit_.holeFades.push_back(tween(h, {.alpha = 0, .time = 200, .delay = 1400}));
    for (const auto& t : visit_.targets)
        if (t.bodyHits == 0) ++visit_.neverHit;
    if (visit_.sequence->scoredLane == visit_.lane) scoreRange();
}

// The range's score: every target hit, at most two head shots, and more than six body hits.
void InvestigateManager::scoreRange() {
    auto& save = *ctx_.fileSave;
    if (visit_.neverHit != 0) save.saveData(std::string(flags::kAllTargetFail));
    if (visit_.totalHead > 2) save.saveData(std::string(flags::kHeadShotFail));
    save.saveData(std::string(visit_.totalBody > 6 ? flags::kTrainPerfectHits : flags::kTrainSparse));
}

} // namespace tamsel
