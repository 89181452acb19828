// The Larkin Grand: the suite where Wally leaves a burning fuse on the barrels (won: the shot cuts the wire
// and the sprinklers drown the fuse while Wally is gone; lost: the fuse reaches the drums), and the trap of
// the walk up: elevator doors that open on an empty shaft.
#include <cmath>
#include <memory>

#include "tools/assetgen/video/VideoScenes.h"
#include "tools/assetgen/video/Videos.h"

namespace assetgen {

using namespace film;

namespace {

// The fuse: from the timer box on the wall down and along to the drums' top.
const std::vector<Pt> kFuse = {{560, 300}, {560, 420}, {360, 420}, {330, 445}, {250, 445}};
const float kSprinklerX[3] = {320, 640, 960};
constexpr float kCeiling = 78;
constexpr float kFloor = 540;

Canvas suite() {
    Canvas c(kW, kH, rgb(0x000000));
    c.verticalGradient(0, 0, kW, kFloor, rgb(0x5A2E34), rgb(0x341A1F));
    for (int x = 30; x < kW; x += 60) c.fillRect(float(x), kCeiling, 3, kFloor - kCeiling, rgb(0x6A3A40, 0.35f));
    c.fillRect(0, 0, kW, kCeiling, rgb(0x2A1618));
    c.fillRect(0, kCeiling - 6, kW, 6, rgb(0xC89A5A));
    for (float x : kSprinklerX) {
        c.fillRect(x - 5, kCeiling, 10, 14, rgb(0xB0B0B0));
        c.fillRoundRect(x - 16, kCeiling + 12, 32, 6, 3, rgb(0xD0D0D0));
    }
    // The window: the city at night.
    c.fillRect(660, 150, 260, 250, rgb(0x0A0E1C));
    for (int i = 0; i < 6; ++i) {
        const float bh = 60 + 30 * ((i * 5) % 4);
        c.fillRect(660 + i * 43.0f, 400 - bh, 40, bh, rgb(0x141A2A));
        for (int k = 0; k < 3; ++k) c.fillRect(668 + i * 43.0f + k * 10, 410 - bh, 5, 6, rgb(0xFFD080, 0.8f));
    }
    c.strokeRoundRect(656, 146, 268, 258, 2, 8, rgb(0xC89A5A));
    // The side door, standing open on a dark corridor.
    c.fillRect(1030, 170, 150, kFloor - 170, rgb(0x0E0A0A));
    c.strokeRoundRect(1024, 164, 162, kFloor - 160, 2, 12, rgb(0x8A5A30));
    c.fillPolygon({{1180, 176}, {1250, 150}, {1250, kFloor + 30}, {1180, kFloor - 6}}, rgb(0x6A3E22));
    // Floor.
    c.verticalGradient(0, kFloor, kW, kH - kFloor, rgb(0x3A1E22), rgb(0x1A0C0E));
    for (int x = -400; x < kW + 400; x += 120) c.line(float(x), kFloor, x * 1.6f - 380, kH, 2, rgb(0x4A2A2E, 0.6f));
    // Drums in the corner, the timer box on the wall.
    drum(c, 150, 600, 120, 170, rgb(0x2A5A9A));
    drum(c, 280, 610, 120, 170, rgb(0x2A5A9A));
    drum(c, 215, 440, 110, 150, rgb(0x22508A));
    c.fillRoundRect(530, 270, 60, 44, 6, rgb(0x202020));
    c.fillRect(540, 280, 40, 14, rgb(0x601010));
    return c;
}

// The burning end of the fuse.
void spark(Canvas& c, Pt p, int frame, float size = 1.0f) {
    c.glow(p.x, p.y, 40 * size, rgb(0xFFA030, 0.9f));
    for (int i = 0; i < 8; ++i) {
        const float a = hash01(i, frame) * 6.283f, d = (10 + 24 * hash01(i, frame + 99)) * size;
        c.line(p.x, p.y, p.x + d * std::cos(a), p.y + d * std::sin(a), 2, rgb(0xFFE070));
    }
    c.fillCircle(p.x, p.y, 5 * size, rgb(0xFFFFFF));
}

struct SuiteLayers {
    Canvas room = suite();
    Canvas wally = person("wally", 0.9f);
};

} // namespace

Film sprinklersFilm() {
    auto L = std::make_shared<SuiteLayers>();
    const float shotAt = 1.3f, cut = 0.55f, water = 1.7f, end = 6.0f;
    Film f;
    f.frames = int(end * kFps);
    f.draw = [L, shotAt, cut, water, end](int n, Canvas& c) {
        const float t = n / float(kFps);
        copyShifted(c, L->room, shake(t, shotAt, 6, 0.15f, 0), shake(t, shotAt, 6, 0.15f, 1));
        // Wally slips out through the side door.
        const float leave = ramp(t, 0.2f, 1.1f);
        blit(c, L->wally, int(1040 + 180 * leave), int(kFloor - L->wally.height() + 20), 1.0f, {1030, 170, 1180, 560});
        // The fuse burns toward the drums; after the shot the wire ends at the cut.
        const float burnt = std::min(0.62f * t / 2.2f, cut - 0.01f);
        strokePath(c, kFuse, burnt, 1, 4, rgb(0x101010));
        if (t >= shotAt) {
            const Pt gap = along(kFuse, cut + 0.02f);
            c.fillCircle(gap.x, gap.y, 9, rgb(0x4A2A2E));
            c.fillCircle(gap.x, gap.y + 2, 3, rgb(0xE0E0E0, 0.8f)); // the bullet's mark on the wall
        }
        const float drown = ramp(t, water + 0.8f, water + 1.6f);
        if (drown < 1) spark(c, along(kFuse, burnt), n, 1 - drown);
        if (t > water + 0.8f) dust(c, along(kFuse, burnt).x, along(kFuse, burnt).y, t - water - 0.8f,
                                   rgb(0xD8D8D8, 0.5f), 8, 5, 0.25f);
        for (int i = 0; i < 3; ++i) sprinklerWater(c, kSprinklerX[i], kCeiling + 18, ramp(t, water + i * 0.1f, water + 0.6f), t, i * 3);
        if (t >= water) wash(c, rgb(0x1A3050), 0.18f * ramp(t, water, water + 1.5f));
        if (t >= shotAt && t < shotAt + 0.15f) {
            const Pt hit = along(kFuse, cut + 0.02f);
            muzzleFlash(c, hit.x, hit.y, 26);
            wash(c, rgb(0xFFFFFF), 0.35f);
        }
        wash(c, rgb(0x000000), ramp(t, end - 0.7f, end));
    };
    f.sound = silence(end);
    hiss(f.sound, 0, water + 1.6f, 0.25f);
    gunshot(f.sound, shotAt, 1.0f);
    spray(f.sound, water, end - water, 0.4f);
    hiss(f.sound, water + 0.8f, 0.8f, 0.35f); // steam as the fuse drowns
    finishSound(f.sound);
    return f;
}

Film barrelFilm() {
    auto L = std::make_shared<SuiteLayers>();
    const float blast = 2.4f, end = 5.0f;
    Film f;
    f.frames = int(end * kFps);
    f.draw = [L, blast, end](int n, Canvas& c) {
        const float t = n / float(kFps);
        copyShifted(c, L->room, shake(t, blast, 26, 0.5f, 0), shake(t, blast, 20, 0.5f, 1));
        if (t < blast) {
            // The fuse runs all the way down to the drums.
            const float burnt = std::min(1.0f, t / blast);
            strokePath(c, kFuse, burnt, 1, 4, rgb(0x101010));
            spark(c, along(kFuse, burnt), n, 1.0f + 0.4f * burnt);
            return;
        }
        const float age = t - blast;
        const float r = 60 + 900 * (1 - std::exp(-age / 0.45f));
        fireball(c, 215, 500, r, n);
        for (int i = 0; i < 18; ++i) { // debris thrown out of the blast
            const float a = hash01(i, 40) * 6.283f, v = 500 + 700 * hash01(i, 41);
            const float x = 215 + std::cos(a) * v * age, y = 500 + std::sin(a) * v * age + 400 * age * age;
            c.fillRect(x, y, 14 + 10 * hash01(i, 42), 8, rgb(0x201010));
        }
        wash(c, rgb(0xFFFFFF), 1 - ramp(age, 0, 0.3f));
        wash(c, rgb(0x200000), ramp(t, end - 1.2f, end - 0.3f) * 0.8f);
        wash(c, rgb(0x000000), ramp(t, end - 0.4f, end));
    };
    f.sound = silence(end);
    hiss(f.sound, 0, blast, 0.3f);
    boom(f.sound, blast, 1.0f);
    crash(f.sound, blast + 0.3f, 0.5f);
    finishSound(f.sound);
    return f;
}

namespace {
struct ElevatorLayers {
    Canvas hall{kW, kH, rgb(0x000000)};
    Canvas shaft{kW, kH, rgb(0x000000)};
    Canvas doorLeft, doorRight;
    ElevatorLayers() {
        hall.verticalGradient(0, 0, kW, 560, rgb(0x3A3028), rgb(0x221C18));
        hall.verticalGradient(0, 560, kW, 160, rgb(0x2A1A14), rgb(0x120A08));
        hall.fillRect(470, 120, 340, 450, rgb(0x8A7A5A)); // the brass frame
        hall.fillRect(500, 150, 280, 420, rgb(0x050505)); // the shaft behind the doors: no car, only cables
        for (float x : {610.0f, 670.0f}) hall.fillRect(x - 2, 150, 4, 420, rgb(0x5A5A5A));
        hall.fillRect(500, 250, 280, 10, rgb(0x16161A));
        hall.verticalGradient(500, 470, 280, 100, rgb(0x050505), rgb(0x000000));
        hall.fillRoundRect(600, 80, 80, 30, 6, rgb(0x151515));
        hall.fillPolygon({{640, 86}, {652, 102}, {628, 102}}, rgb(0xFFB040)); // the arrow, lit
        hall.fillCircle(850, 360, 10, rgb(0xC0C0C0));
        hall.glow(640, 40, 500, rgb(0xFFE0A0, 0.15f));
        // The shaft seen from its edge: walls, beams, the cables, a faint light far above.
        shaft.verticalGradient(0, 0, kW, kH, rgb(0x1A1A1E), rgb(0x050507));
        for (float x : {420.0f, 860.0f}) shaft.fillRect(x - 30, 0, 60, kH, rgb(0x24242A));
        for (float x : {600.0f, 680.0f}) shaft.fillRect(x - 3, 0, 6, kH, rgb(0x707070));
        doorLeft = Canvas(140, 420, rgb(0xA8A8A0));
        doorRight = Canvas(140, 420, rgb(0xA8A8A0));
        for (Canvas* d : {&doorLeft, &doorRight}) {
            d->fillRect(0, 0, 140, 420, rgb(0x9A9A92));
            d->verticalGradient(10, 10, 120, 400, rgb(0xC0C0B8), rgb(0x808078));
        }
    }
};
} // namespace

Film elevatorTrapFilm() {
    auto L = std::make_shared<ElevatorLayers>();
    const float open = 0.5f, step = 1.6f, fall = 2.2f, end = 4.6f;
    Film f;
    f.frames = int(end * kFps);
    f.draw = [L, open, step, fall, end](int n, Canvas& c) {
        const float t = n / float(kFps);
        if (t < fall) {
            copyShifted(c, L->hall, 0, 0);
            const float o = ramp(t, open, open + 0.9f) * 140;
            blit(c, L->doorLeft, int(500 - o), 150, 1.0f, {500, 150, 780, 570});
            blit(c, L->doorRight, int(640 + o), 150, 1.0f, {500, 150, 780, 570});
            if (t > step) { // stepping in: the view leans into the dark doorway
                const float k = ramp(t, step, fall);
                Canvas copy = c;
                c.clear(rgb(0x000000));
                blitTurned(c, copy, 640, 360 - 200 * k, 640, 360, 0, 1 + 1.5f * k);
            }
            return;
        }
        // Falling: the beams of the shaft rush upward ever faster, the light above shrinks.
        const float age = t - fall;
        const float drop = 900 * age * age + 200 * age;
        copyShifted(c, L->shaft, 0, 0);
        for (int i = 0; i < 5; ++i) {
            const float y = std::fmod(std::fmod(i * 240.0f - drop, 1200.0f) + 1200.0f, 1200.0f) - 240;
            if (y < -40 || y > kH) continue;
            c.fillRect(380, y, 520, 24, rgb(0x34343A));
            for (int k = 0; k < 6; ++k) c.line(600, y + k * 4, 680, y + k * 4 + 40 * age, 1, rgb(0x909090, 0.5f));
        }
        c.glow(640, -40, 420 * std::exp(-age), rgb(0xFFE0A0, 0.6f));
        wash(c, rgb(0x000000), ramp(age, 1.4f, 2.0f));
    };
    f.sound = silence(end);
    tone(f.sound, 0.1f, 0.6f, 988, 0.25f); // the bell
    whoosh(f.sound, open, 0.9f, 0.2f);
    whoosh(f.sound, fall, 2.0f, 0.6f);
    thud(f.sound, fall + 2.05f, 1.0f);
    finishSound(f.sound);
    return f;
}

} // namespace assetgen
