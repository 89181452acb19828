// Two traps of the searches: in the burnt warehouse a charred beam gives way overhead; in Holly's house the
// bathroom door opened too soon, and the man behind it fires through the gap.
#include <cmath>
#include <memory>

#include "tools/assetgen/video/VideoScenes.h"
#include "tools/assetgen/video/Videos.h"

namespace assetgen {

using namespace film;

namespace {

struct RuinLayers {
    Canvas room{kW, kH, rgb(0x000000)};
    Canvas beam{520, 60};
    RuinLayers() {
        room.verticalGradient(0, 0, kW, 520, rgb(0x2A2622), rgb(0x14110E));
        // Holes in the roof let the grey day in.
        for (float x : {260.0f, 700.0f, 1040.0f}) room.glow(x, 40, 220, rgb(0xC8C8C0, 0.35f));
        for (int i = 0; i < 6; ++i) room.fillRect(i * 230.0f + 40, 60, 26, 460, rgb(0x0C0A08)); // charred posts
        room.fillRect(0, 60, kW, 22, rgb(0x0C0A08));
        room.verticalGradient(0, 520, kW, 200, rgb(0x3A3632), rgb(0x181614)); // ash on the floor
        for (int i = 0; i < 40; ++i) // charred debris lying in the ash
            room.fillRoundRect(hash01(i, 1) * kW, 540 + hash01(i, 2) * 170, 20 + 50 * hash01(i, 3),
                               5 + 9 * hash01(i, 4), 3, rgb(0x0E0C0A, 0.8f));
        beam.fillRoundRect(0, 0, 520, 60, 8, rgb(0x1A120C));
        for (int i = 0; i < 12; ++i) beam.fillRect(20 + i * 42.0f, 8, 20, 44, rgb(0x3A1A0A, 0.8f)); // embers' glow
    }
};

} // namespace

Film beamTrapFilm() {
    auto L = std::make_shared<RuinLayers>();
    const float crack = 0.8f, drop = 1.6f, hit = 2.6f, end = 4.0f;
    Film f;
    f.frames = int(end * kFps);
    f.draw = [L, crack, drop, hit, end](int n, Canvas& c) {
        const float t = n / float(kFps);
        copyShifted(c, L->room, shake(t, crack, 4, 0.6f, 0) + shake(t, hit, 34, 0.3f, 0),
                    shake(t, hit, 30, 0.3f, 1));
        // Overhead the beam sags, cracks at one end and swings down at us.
        // Its left end holds; the broken end swings down and toward us, growing until it fills the view.
        const float sag = ramp(t, crack, drop) * 5, k = ramp(t, drop, hit);
        const float angle = sag + 62 * k * k, scale = 1.5f + 2.2f * k * k;
        blitTurned(c, L->beam, 240 - 200 * k, 100 - 60 * k, 10, 30, angle, scale);
        if (t > crack) dust(c, 960, 120, t - crack, rgb(0x6A625A, 0.6f), 10, 11, 0.5f); // ash sifting down
        if (t >= hit) {
            dust(c, 640, 560, t - hit, rgb(0x5A524A, 0.9f), 26, 13);
            wash(c, rgb(0x000000), 0.5f + 0.5f * ramp(t, hit, hit + 0.4f));
        }
        wash(c, rgb(0x000000), ramp(t, end - 0.5f, end));
    };
    f.sound = silence(end);
    creak(f.sound, 0.3f, 1.4f, 0.45f);
    crash(f.sound, crack, 0.3f);
    whoosh(f.sound, drop, hit - drop, 0.5f);
    crash(f.sound, hit, 1.0f);
    thud(f.sound, hit, 1.0f);
    finishSound(f.sound);
    return f;
}

namespace {

struct HallLayers {
    Canvas hall{kW, kH, rgb(0x000000)};
    Canvas door{300, 520};
    HallLayers() {
        hall.verticalGradient(0, 0, kW, 600, rgb(0x1E2430), rgb(0x10141C)); // a night-blue hallway
        hall.verticalGradient(0, 600, kW, 120, rgb(0x2A2018), rgb(0x100C08));
        hall.fillRect(480, 80, 320, 530, rgb(0x3A3024)); // the frame
        hall.fillRect(500, 90, 280, 520, rgb(0xE8F0F0)); // a bright, steamy bathroom behind
        hall.glow(640, 350, 260, rgb(0xFFFFFF, 0.6f));
        door.fillRect(0, 0, 300, 520, rgb(0x6A4A30));
        door.strokeRoundRect(30, 30, 240, 200, 4, 8, rgb(0x4A3020));
        door.strokeRoundRect(30, 270, 240, 220, 4, 8, rgb(0x4A3020));
        door.fillCircle(260, 270, 12, rgb(0xC8A040));
    }
};

} // namespace

Film showerTrapFilm() {
    auto L = std::make_shared<HallLayers>();
    const float open = 0.9f, shot = 1.9f, end = 4.2f;
    Film f;
    f.frames = int(end * kFps);
    f.draw = [L, open, shot, end](int n, Canvas& c) {
        const float t = n / float(kFps);
        copyShifted(c, L->hall, shake(t, shot, 14, 0.2f, 0), shake(t, shot, 10, 0.2f, 1));
        // The door swings in a hand's width: light and steam pour out of the gap.
        const float gap = 70 * ramp(t, open, open + 0.7f);
        Canvas& door = L->door;
        blit(c, door, int(490 - gap), 90, 1.0f, {480, 80, 800, 610});
        c.fillRect(490 + 300 - gap, 90, gap + 2, 520, rgb(0xE8F0F0));
        c.fillRect(780, 80, 20, 530, rgb(0x3A3024));
        for (int i = 0; i < 8 && gap > 1; ++i) {
            const float age = std::fmod(t + hash01(i, 30), 1.5f);
            c.fillCircle(760 + 60 * age, 500 - 200 * age - 40 * i, 30 + 30 * age, rgb(0xFFFFFF, 0.25f * (1 - age / 1.5f)),
                         20);
        }
        // A shape in the steam, then the flash of a gun from the gap.
        if (t > open + 0.5f) c.fillRoundRect(720, 200, 50, 300, 25, rgb(0x5A3030, 0.6f * ramp(t, open + 0.5f, shot)));
        if (t >= shot && t < shot + 0.15f) {
            muzzleFlash(c, 760, 300, 70);
            wash(c, rgb(0xFFFFFF), 0.35f);
        }
        if (t >= shot) { // the view drops to the floor and dims
            const float k = ramp(t, shot + 0.1f, shot + 0.8f);
            Canvas copy = c;
            c.clear(rgb(0x000000));
            blitTurned(c, copy, 640, 360 + 260 * k, 640, 360, -14 * k, 1.0f);
            wash(c, rgb(0x000000), 0.4f * k);
        }
        wash(c, rgb(0x000000), ramp(t, end - 0.8f, end));
    };
    f.sound = silence(end);
    spray(f.sound, 0, end, 0.15f); // the shower running behind the door
    creak(f.sound, open, 0.6f, 0.35f);
    gunshot(f.sound, shot, 1.0f);
    thud(f.sound, shot + 0.8f, 0.7f);
    finishSound(f.sound);
    return f;
}

} // namespace assetgen
