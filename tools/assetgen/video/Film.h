// Helpers for the videos: fast whole-frame operations on opaque 1280 x 720 canvases (layers drawn once and
// copied, moved, turned and scaled per frame), and the sound effects the short films are scored with.
#pragma once

#include "tools/assetgen/sound/Audio.h"
#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen::film {

constexpr int kW = 1280, kH = 720, kFps = 15;

// --- pictures ---
// Copies a same-sized opaque layer, moved by (dx, dy); what it leaves uncovered is `edge`.
void copyShifted(Canvas& dst, const Canvas& src, int dx = 0, int dy = 0, Rgba edge = rgb(0x000000));
// Source-over of a (straight-alpha) sprite at (dx, dy) inside the clip box (whole frame when empty).
void blit(Canvas& dst, const Canvas& src, int dx, int dy, float alpha = 1.0f, Box clip = {});
// The sprite turned by `degrees` (clockwise) and scaled about its pivot (px, py), which lands at (x, y).
void blitTurned(Canvas& dst, const Canvas& src, float x, float y, float px, float py, float degrees, float scale,
                float alpha = 1.0f);
// Mixes the whole frame toward a colour: 0 leaves it, 1 paints it over.
void wash(Canvas& c, Rgba colour, float amount);
// A transparent canvas for drawing a sprite on.
inline Canvas sprite(int w, int h) { return Canvas(w, h); }

// Deterministic "random" value in [0, 1) for particle i and a channel k: the same on every run.
float hash01(int i, int k);
// Smooth 0..1 ramp of t between a and b.
float ramp(float t, float a, float b);
// A camera shake that decays after `at`: offset in pixels for frame time t.
int shake(float t, float at, float strength, float decay, int axis);

// --- sound (mono, 44.1 kHz) ---
PcmClip silence(float seconds);
void gunshot(PcmClip& s, float at, float gain = 1.0f);
void boom(PcmClip& s, float at, float gain = 1.0f);
void hiss(PcmClip& s, float at, float length, float gain = 0.3f); // a burning fuse
void spray(PcmClip& s, float at, float length, float gain = 0.35f); // running water
void thud(PcmClip& s, float at, float gain = 0.8f);
void tone(PcmClip& s, float at, float length, float hz, float gain = 0.2f);
void creak(PcmClip& s, float at, float length, float gain = 0.4f);
void crash(PcmClip& s, float at, float gain = 0.8f); // wood breaking, things landing
void whoosh(PcmClip& s, float at, float length, float gain = 0.4f);
// Scales to a comfortable peak and softens both ends.
void finishSound(PcmClip& s);

} // namespace assetgen::film
