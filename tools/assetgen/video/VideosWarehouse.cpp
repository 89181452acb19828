// Pier 70: the standoff (Tamsel fires, Wally falls and his gun goes off at Holly), the goon among the fuel
// drums (he fires first and Tamsel dives behind a crate as the forklift's lights come), and the tripwire
// that brings a stack of crates down.
#include <cmath>
#include <memory>

#include "tools/assetgen/video/VideoScenes.h"
#include "tools/assetgen/video/Videos.h"

namespace assetgen {

using namespace film;

namespace {

constexpr float kFloor = 560;

Canvas warehouse(bool lamp) {
    Canvas c(kW, kH, rgb(0x000000));
    c.verticalGradient(0, 0, kW, kFloor, rgb(0x1C2026), rgb(0x0E1014));
    for (int x = 0; x < kW; x += 160) c.fillRect(float(x), 0, 14, kFloor, rgb(0x262A32)); // steel columns
    c.fillRect(0, 110, kW, 12, rgb(0x2E323A));                                              // the catwalk
    c.verticalGradient(0, kFloor, kW, kH - kFloor, rgb(0x202226), rgb(0x0A0A0C));
    // Stacks of crates at both sides.
    for (int i = 0; i < 3; ++i) {
        crate(c, 20, kFloor - 130 - i * 130.0f, 170, 130);
        crate(c, 1090, kFloor - 130 - i * 130.0f, 170, 130);
    }
    if (lamp) {
        c.fillRect(636, 0, 8, 150, rgb(0x303030));
        c.fillPolygon({{600, 150}, {680, 150}, {700, 180}, {580, 180}}, rgb(0x404040));
        c.fill(boxAround(300, 180, 980, kFloor + 60), [](float x, float y) {
            const float half = 60 + (y - 180) * 0.7f;
            return std::fabs(x - 640) - half;
        }, rgb(0xFFE8B0, 0.10f), 40);
        c.glow(640, kFloor + 20, 360, rgb(0xFFE8B0, 0.18f));
    }
    return c;
}

// Tamsel's pistol, seen from behind, at the bottom of the frame.
Canvas pistol() {
    Canvas c(260, 300);
    c.fillRoundRect(90, 0, 80, 150, 12, rgb(0x181818));     // slide, pointing away
    c.fillRoundRect(70, 120, 120, 180, 30, rgb(0x202020));  // hands round the grip
    c.fillRoundRect(40, 170, 180, 130, 50, rgb(0x3A2A24));
    c.fillRect(126, 4, 8, 10, rgb(0x606060));               // the sight
    return c;
}

Canvas chairWithRopes() {
    Canvas c(240, 260);
    c.fillRect(20, 110, 200, 24, rgb(0x4A3020));
    c.fillRect(30, 0, 20, 260, rgb(0x3A2418));
    c.fillRect(190, 0, 20, 260, rgb(0x3A2418));
    c.fillRect(40, 134, 14, 126, rgb(0x3A2418));
    c.fillRect(186, 134, 14, 126, rgb(0x3A2418));
    return c;
}

struct StandoffLayers {
    Canvas room = warehouse(true);
    Canvas holly = person("holly", 0.8f);
    Canvas wally = person("wally", 0.85f);
    Canvas chair = chairWithRopes();
    Canvas gun = pistol();
};

} // namespace

Film hollyShotFilm() {
    auto L = std::make_shared<StandoffLayers>();
    const float shot = 1.8f, reply = 2.25f, end = 6.0f;
    Film f;
    f.frames = int(end * kFps);
    f.draw = [L, shot, reply, end](int n, Canvas& c) {
        const float t = n / float(kFps);
        copyShifted(c, L->room, shake(t, shot, 8, 0.12f, 0), shake(t, shot, 8, 0.12f, 1));
        // Wally behind Holly, his gun at her head; hit, he reels back and falls.
        const float fall = ramp(t, shot, shot + 1.0f);
        const float wx = 760 + 60 * fall, wy = kFloor + 30 + 160 * fall * fall;
        blitTurned(c, L->wally, wx, wy, L->wally.width() / 2.0f, float(L->wally.height()), 70 * fall, 1.0f);
        // Holly, tied to the chair; after his gun goes off she slumps forward.
        const float slump = ramp(t, reply + 0.1f, reply + 1.2f);
        blit(c, L->chair, 520, int(kFloor - 250), 1.0f);
        blitTurned(c, L->holly, 640, kFloor - 40 + 40 * slump, L->holly.width() / 2.0f, float(L->holly.height()),
                   -18 * slump, 1.0f);
        for (int k = 0; k < 3; ++k) c.line(560, 430.0f + k * 26 + 40 * slump, 720, 430.0f + k * 26 + 40 * slump, 5,
                                           rgb(0xC8B080));
        if (fall < 0.5f) { // his arm and gun at her temple, until he drops them
            const float tip = 590 + 40 * fall, tipY = 250 - 80 * fall;
            c.line(740, 330, tip + 30, tipY + 8, 16, rgb(0x401818));
            c.fillRoundRect(tip - 10, tipY, 44, 16, 4, rgb(0x101010));
        }
        // Tamsel's gun in the foreground, aimed at Wally, kicking up with the shot.
        const float kick = t >= shot ? 40 * std::exp(-(t - shot) / 0.12f) : 0;
        blit(c, L->gun, 830, int(kH - 250 - kick), 1.0f);
        if (t >= shot && t < shot + 0.14f) muzzleFlash(c, 960, kH - 260 - kick, 60);
        if (t >= reply && t < reply + 0.14f) {
            muzzleFlash(c, 590 + 40 * 0.45f, 250 - 80 * 0.45f, 34);
            wash(c, rgb(0xFFFFFF), 0.25f);
        }
        // The silence after: the light goes cold and dark.
        wash(c, rgb(0x0A0E20), 0.5f * ramp(t, reply + 1.0f, end - 1.0f));
        wash(c, rgb(0x000000), ramp(t, end - 1.2f, end));
    };
    f.sound = silence(end);
    for (float beat = 0.1f; beat < 1.7f; beat += 0.55f) thud(f.sound, beat, 0.35f); // a heartbeat
    gunshot(f.sound, shot, 1.0f);
    gunshot(f.sound, reply, 0.8f);
    thud(f.sound, shot + 0.9f, 0.9f);
    tone(f.sound, reply + 1.0f, end - reply - 1.0f, 110, 0.25f);
    finishSound(f.sound);
    return f;
}

namespace {
struct GoonLayers {
    Canvas room = warehouse(false);
    Canvas goon = person("goon", 1.0f);
    Canvas cover{kW, 420};
    GoonLayers() {
        for (int i = 0; i < 3; ++i) drum(room, 150 + i * 115.0f, kFloor + 30 + 20 * (i % 2), 96, 160, rgb(0x8A2A1E));
        for (int i = 0; i < 3; ++i) drum(room, 880 + i * 115.0f, kFloor + 50 - 20 * (i % 2), 96, 160, rgb(0x8A2A1E));
        crate(cover, 0, 0, kW, 420); // the crate Tamsel dives behind, filling the view, in shadow so near
        wash(cover, rgb(0x000000), 0.45f);
    }
};
} // namespace

namespace {

// The shotgun raised at the camera and, at the blast, the flash and the pellets streaking out at us.
void shotgunAtUs(Canvas& c, float t, int gy, float blast) {
    const float raise = ramp(t, 0.2f, 1.0f);
    const float mx = 660, my = gy + 330 - 110 * raise;
    c.line(560, gy + 360.0f, mx, my, 28, rgb(0x4A4A4A));
    c.fillCircle(mx, my, 26, rgb(0x5A5A5A));
    c.fillCircle(mx - 8, my, 9, rgb(0x000000)); // the two barrels, end on
    c.fillCircle(mx + 8, my, 9, rgb(0x000000));
    if (t >= blast && t < blast + 0.15f) {
        muzzleFlash(c, mx, my, 120);
        for (int i = 0; i < 24; ++i) { // pellets streaking out at us
            const float a = hash01(i, 9) * 6.283f, r = 80 + 600 * hash01(i, 10);
            c.line(mx, my, mx + std::cos(a) * r, my + std::sin(a) * r, 3, rgb(0xFFE0A0, 0.8f));
        }
        wash(c, rgb(0xFFFFFF), 0.4f);
    }
}

// The second blast splinters the crate's top: chips thrown up and falling back.
void splinters(Canvas& c, float age) {
    if (age < 0.12f) wash(c, rgb(0xFFE0A0), 0.3f);
    for (int i = 0; i < 16; ++i) {
        const float x = 200 + 900 * hash01(i, 20), v = 300 + 500 * hash01(i, 21);
        const float y = kH - 420 - v * age + 700 * age * age;
        c.fillRect(x + (hash01(i, 22) - 0.5f) * 300 * age, y, 18, 6, rgb(0xB08050));
    }
}

} // namespace

Film shotAtFilm() {
    auto L = std::make_shared<GoonLayers>();
    const float blast = 1.4f, dive = 1.6f, second = 2.4f, lights = 3.0f, end = 5.5f;
    Film f;
    f.frames = int(end * kFps);
    f.draw = [L, blast, dive, second, lights, end](int n, Canvas& c) {
        const float t = n / float(kFps);
        const float d = ramp(t, dive, dive + 0.5f);
        copyShifted(c, L->room, shake(t, blast, 24, 0.2f, 0), int(-120 * d) + shake(t, blast, 18, 0.2f, 1));
        const int gy = int(kFloor - L->goon.height() + 60 - 120 * d);
        blit(c, L->goon, 480, gy);
        shotgunAtUs(c, t, gy, blast);
        // Diving down behind the crate; the second blast splinters its top.
        blit(c, L->cover, 0, int(kH - 420 * d));
        if (t >= second) splinters(c, t - second);
        // Headlights sweep over the top of the crate: the forklift is coming.
        if (t >= lights) {
            const float k = ramp(t, lights, end - 0.6f);
            c.glow(1400 - 900 * k, 250, 380, rgb(0xFFF4D0, 0.55f * ramp(t, lights, lights + 0.6f)));
        }
        wash(c, rgb(0x000000), ramp(t, end - 0.5f, end));
    };
    f.sound = silence(end);
    creak(f.sound, 0.6f, 0.25f, 0.3f); // the pump of the shotgun
    boom(f.sound, blast, 0.7f);
    gunshot(f.sound, blast, 1.0f);
    whoosh(f.sound, dive, 0.4f, 0.3f);
    gunshot(f.sound, second, 0.8f);
    crash(f.sound, second + 0.05f, 0.5f);
    tone(f.sound, lights, end - lights, 62, 0.35f); // an engine, growing
    finishSound(f.sound);
    return f;
}

namespace {
struct AisleLayers {
    Canvas room = warehouse(false);
    Canvas box{180, 130};
    AisleLayers() {
        crate(box, 0, 0, 180, 130);
        for (int i = 0; i < 3; ++i) crate(room, 470, kFloor - 130 - i * 130.0f, 180, 130); // the stack, left
        crate(room, 760, kFloor - 130, 180, 130); // the base the loose crates stand on
        room.line(300, kFloor - 12, 1000, kFloor - 8, 2, rgb(0x9A9A9A)); // the wire at the ankles
    }
};
} // namespace

Film tripwireTrapFilm() {
    auto L = std::make_shared<AisleLayers>();
    const float snap = 1.1f, land = 2.3f, end = 4.0f;
    Film f;
    f.frames = int(end * kFps);
    f.draw = [L, snap, land, end](int n, Canvas& c) {
        const float t = n / float(kFps);
        copyShifted(c, L->room, shake(t, land, 30, 0.25f, 0), shake(t, land, 30, 0.25f, 1));
        // The wire glints, then snaps.
        if (t < snap) c.glow(640 + 300 * std::sin(t * 3), kFloor - 10, 30, rgb(0xFFFFFF, 0.7f));
        else c.fillRect(610, kFloor - 20, 80, 20, rgb(0x18191C));
        // Crates above the aisle tip off the next stack and fall at us, growing.
        for (int i = 0; i < 3; ++i) {
            const float start = snap + 0.15f * i, k = ramp(t, start, land + 0.1f * i);
            if (k <= 0) {
                blit(c, L->box, 760, int(kFloor - 130 - 130 * (i + 1)));
                continue;
            }
            const float x = 850 - 200 * k - 60 * i, y = kFloor - 65 - 130 * (i + 1) + 520 * k * k;
            blitTurned(c, L->box, x, y, 90, 65, -80 * k * (i % 2 ? -1 : 1), 1 + 2.2f * k * k);
        }
        if (t >= land) {
            dust(c, 640, kH - 120, t - land, rgb(0x8A7A6A, 0.8f), 22, 3);
            wash(c, rgb(0x000000), ramp(t, land, land + 0.6f) * 0.85f);
        }
        wash(c, rgb(0x000000), ramp(t, end - 0.6f, end));
    };
    f.sound = silence(end);
    tone(f.sound, snap, 0.3f, 1300, 0.3f); // the wire's twang
    creak(f.sound, snap + 0.1f, 0.9f, 0.4f);
    crash(f.sound, land, 1.0f);
    thud(f.sound, land + 0.1f, 0.8f);
    finishSound(f.sound);
    return f;
}

} // namespace assetgen
