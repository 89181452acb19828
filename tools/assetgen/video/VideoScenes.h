// Pieces the films share: people as sprites, drums, crates, muzzle flashes, water and fire.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/canvas/Canvas.h"
#include "tools/assetgen/video/Film.h"

namespace assetgen::film {

// A person (the game's own figures) on a transparent sprite; the feet line is the bottom centre.
Canvas person(const std::string& who, float scale);
// A steel drum with a hazard sign, its base centred at (x, baseY).
void drum(Canvas& c, float x, float baseY, float w, float h, Rgba colour);
// A wooden crate with planks, top-left at (x, y).
void crate(Canvas& c, float x, float y, float w, float h);
// A star of light for a shot, centred at (x, y).
void muzzleFlash(Canvas& c, float x, float y, float size);
// A ball of fire of radius r, flickering with the frame number.
void fireball(Canvas& c, float x, float y, float r, int frame);
// Falling water from a sprinkler head at (x, y), `amount` 0..1 of full flow, at time t.
void sprinklerWater(Canvas& c, float x, float y, float amount, float t, int seed);
// Dust or smoke puffs spreading from (x, y) over `age` seconds.
void dust(Canvas& c, float x, float y, float age, Rgba colour, int count, int seed, float speed = 1.0f);
// A point along a polyline, `s` 0..1 of its length.
Pt along(const std::vector<Pt>& path, float s);
// Draws the polyline from s0 to s1.
void strokePath(Canvas& c, const std::vector<Pt>& path, float s0, float s1, float width, Rgba colour);

} // namespace assetgen::film
