/*
 * Synthesises mono effects by handing render a function of time, which it samples, normalises and
 * fades at the ends. An effect captures its oscillators, filters and noise source by value in a
 * mutable lambda, so calling it again starts from the same state and gives the same clip. That
 * state moves on with every sample, so samples must be generated once each, in order. soundEffects
 * pairs resource paths with the functions, and nothing is rendered until one is called.
 */
#include "tools/assetgen/sound/Sfx.h"

#include <algorithm>

namespace assetgen {
namespace {

// Renders `seconds` of mono sound from a generator called with the time of each sample.
template <class F>
// `peak` is each effect's loudness against the others (0.85 a full effect); the mix scales it to kEffectPeak.
PcmClip render(float seconds, F&& f, float peak = 0.85f) {
    PcmClip c;
    c.samples.resize(size_t(seconds * kRate));
    for (size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = f(float(i) / kRate);
    // The default peak of 0.85 maps to kEffectPeak, 0.5; 0.6 becomes about 0.35 and 0.95 about
    // 0.56.
    normalise(c, peak * (kEffectPeak / 0.85f));
    edgeFades(c);
    return c;
}

// A tone whose pitch glides from f0 to f1 over its length, with its own phase accumulator.
struct Glide {
    // Counts cycles, not radians: saw and square take it as it is, while sin needs kTwoPi.
    float phase = 0;
    float step(float f) {
        // Summing small steps keeps the wave unbroken when f jumps, as between the two halves of
        // beep.
        phase += f / kRate;
        return phase;
    }
};

PcmClip beep(float f0, float f1, float len, float duty) {
    Glide g;
    // The extra 0.05 s holds the 0.04 s release.
    return render(len + 0.05f, [=](float t) mutable {
        float f = t < len / 2 ? f0 : f1;
        return 0.6f * square(g.step(f), duty) * adsr(t, len, 0.004f, 0.04f);
    }, 0.6f);
}

PcmClip beep05() { return beep(880, 1320, 0.16f, 0.5f); }
PcmClip beep03() { return beep(1760, 1760, 0.1f, 0.25f); }
PcmClip beep04() { return beep(1046, 784, 0.14f, 0.5f); }

PcmClip click() {
    Rng r(3);
    HighPass hp;
    return render(0.06f, [=](float t) mutable {
        return (hp.run(r.bipolar(), 2000) * 0.7f + 0.5f * std::sin(kTwoPi * 3200 * t)) * std::exp(-t / 0.008f);
    });
}

PcmClip arcadeAlarm() {
    Glide g;
    return render(0.9f, [=](float t) mutable {
        // Slots of 0.1125 s alternate, starting on 930 Hz, and eight of them fill the 0.9 s.
        float f = int(t / 0.1125f) % 2 ? 620 : 930;
        return 0.5f * square(g.step(f)) * adsr(t, 0.85f, 0.005f, 0.05f);
    }, 0.6f);
}

PcmClip fastZing() {
    Glide g;
    return render(0.28f, [=](float t) mutable {
        float f = 400 + 2800 * (t / 0.28f) + 60 * std::sin(kTwoPi * 30 * t);
        return std::sin(kTwoPi * g.step(f)) * pluck(t, 0.01f, 0.12f);
    }, 0.6f);
}

PcmClip gunshot(uint64_t seed, float thumpHz) {
    Rng r(seed);
    LowPass lp, tail;
    Glide g;
    return render(0.9f, [=](float t) mutable {
        // Crack and body draw from one noise source but need separate filters, because each
        // filter's state belongs to its own cutoff and signal.
        float crack = lp.run(r.bipolar(), 6000) * std::exp(-t / 0.025f);
        float body = tail.run(r.bipolar(), 900) * std::exp(-t / 0.18f) * 1.6f;
        // The pitch starts at three times thumpHz and settles quickly, from 186 to 62 Hz for the
        // first shot.
        float thump = std::sin(kTwoPi * g.step(thumpHz * (1.0f + 2.0f * std::exp(-t / 0.02f)))) * std::exp(-t / 0.09f);
        return crack * 1.2f + body + thump * 0.9f;
    }, 0.95f);
}
PcmClip gunshot438() { return gunshot(438, 62); }
PcmClip gunshot439() { return gunshot(439, 55); }

PcmClip targetPopUp() {
    Rng r(12);
    Glide g;
    return render(0.45f, [=](float t) mutable {
        float clack = r.bipolar() * std::exp(-t / 0.01f);
        // pluck returns 0 for negative time, so the spring enters 30 ms after the clack, with its
        // phase already running.
        float spring = std::sin(kTwoPi * g.step(220 + 500 * t)) * pluck(t - 0.03f, 0.01f, 0.12f) * 0.6f;
        return clack + spring;
    });
}

PcmClip tranceHit() {
    LowPass lp1, lp2;
    float ph[6] = {};
    const float notes[3] = {midiHz(57), midiHz(60), midiHz(64)};
    return render(1.3f, [=](float t) mutable {
        float s = 0;
        for (int i = 0; i < 6; ++i) {
            // Oscillators 3 to 5 repeat the three notes 0.7 percent sharp, which thickens the
            // chord.
            ph[i] += notes[i % 3] * (i < 3 ? 1.0f : 1.007f) / kRate;
            s += saw(ph[i]);
        }
        s *= 0.5f + 0.5f * std::sin(kTwoPi * 110 * t); // ring modulation
        float cutoff = 300 + 5000 * std::exp(-t / 0.25f);
        return lp2.run(lp1.run(s, cutoff), cutoff) * pluck(t, 0.005f, 0.45f);
    });
}

// One footstep: a filtered noise burst (gravel) or a sharp click with a short ring (heel on a hard floor).
float step(float t, Rng& r, LowPass& lp, bool gravel) {
    // Outside its quarter second a step returns before touching r or lp. The gaps used below are
    // 0.29 s or more, so two steps never run the shared filter in the same sample.
    if (t < 0 || t > 0.25f) return 0;
    if (gravel) return lp.run(r.bipolar(), 2500) * (std::exp(-t / 0.06f) * (0.6f + 0.4f * r.uniform()));
    return (r.bipolar() * std::exp(-t / 0.006f) + 0.5f * std::sin(kTwoPi * 1250 * t) * std::exp(-t / 0.03f));
}

PcmClip footsteps(uint64_t seed, bool gravel, float gap) {
    Rng r(seed);
    LowPass lp;
    return render(0.7f, [=](float t) mutable {
        // The second step is a little quieter and takes later noise from the same generator, so it
        // is no exact copy.
        return step(t - 0.02f, r, lp, gravel) + 0.85f * step(t - 0.02f - gap, r, lp, gravel);
    }, 0.7f);
}
PcmClip gravelA() { return footsteps(21, true, 0.34f); }
PcmClip gravelB() { return footsteps(22, true, 0.3f); }
PcmClip heelA() { return footsteps(23, false, 0.33f); }
PcmClip heelB() { return footsteps(24, false, 0.29f); }

PcmClip powerUpSwoosh() {
    Rng r(31);
    LowPass lp;
    Glide g;
    return render(1.0f, [=](float t) mutable {
        float noise = lp.run(r.bipolar(), 300 + 4000 * t) * std::sin(3.14159f * t);
        float tone = std::sin(kTwoPi * g.step(200 + 900 * t * t + 30 * std::sin(kTwoPi * 8 * t))) *
                     adsr(t, 0.8f, 0.2f, 0.2f);
        return noise * 0.8f + tone * 0.5f;
    });
}

PcmClip woodImpact() {
    Rng r(41);
    LowPass lp;
    Glide g;
    return render(0.4f, [=](float t) mutable {
        return std::sin(kTwoPi * g.step(140 - 60 * t)) * std::exp(-t / 0.07f) +
               lp.run(r.bipolar(), 3000) * std::exp(-t / 0.015f);
    });
}

PcmClip ricochet(float f0, float f1, uint64_t seed) {
    Rng r(seed);
    Glide g;
    return render(0.75f, [=](float t) mutable {
        // The glide reaches f1 at 0.6 s, and min holds it there for the last 0.15 s.
        float f = f0 + (f1 - f0) * std::min(1.0f, t / 0.6f);
        return std::sin(kTwoPi * g.step(f)) * pluck(t - 0.02f, 0.01f, 0.25f) * 0.7f +
               r.bipolar() * std::exp(-t / 0.012f);
    });
}
PcmClip ricochetB() { return ricochet(3200, 1300, 51); }
PcmClip ricochetC() { return ricochet(2600, 700, 52); }

// The car sound lasts the whole drive (the driving screen changes scene after six seconds).
PcmClip carInside() {
    Rng r(61);
    LowPass road, engine;
    Glide g;
    const float len = 5.6f;
    return render(len, [=](float t) mutable {
        float rpm = 48 + 6 * std::sin(kTwoPi * 0.2f * t);
        // Reading the saw's phase doubled locks the square an octave above it.
        float e = engine.run(saw(g.step(rpm)) + 0.5f * square(g.phase * 2), 300);
        float n = road.run(r.bipolar(), 500) * 0.6f;
        // The release starts 0.8 s before the end and reaches zero as the clip stops.
        return (e + n) * adsr(t, len - 0.8f, 0.6f, 0.8f);
    }, 0.6f);
}

PcmClip hiTechAlarm() {
    Glide g;
    return render(1.5f, [=](float t) mutable {
        float f = (int(t / 0.075f) % 2) ? 1500 : 1200;
        // The square's period of about 0.15 s spans two pitch slots, so 1200 Hz sounds at full
        // level and 1500 Hz at 0.2.
        return std::sin(kTwoPi * g.step(f)) * (0.6f + 0.4f * square(t * 6.67f)) * adsr(t, 1.4f, 0.01f, 0.1f);
    }, 0.7f);
}

// The search run lasts exactly as long as this sound: 2 s of start-up and 15 s of running, then a chime.
PcmClip startSearch() {
    Rng r(71);
    LowPass hum;
    Glide g, blip;
    const float len = 17.0f;
    float nextBlip = 0, blipStart = -1, blipHz = 1000;
    return render(len, [=](float t) mutable {
        // nextBlip starts at 0, so the first sample already begins a blip; none begins in the last
        // 1.2 s, which leaves room for the chime.
        if (t >= nextBlip && t < len - 1.2f) {
            blipStart = t;
            blipHz = 600 + 200 * r.range(0, 8);
            // The next blip comes 0.06 to 0.18 s later, longer than the 0.04 s a blip sounds, so
            // there is a gap between them.
            nextBlip = t + 0.06f + 0.12f * r.uniform();
        }
        float drone = hum.run(saw(g.step(55)) + saw(g.phase * 1.5f), 220) * 0.5f;
        float b = (t - blipStart < 0.04f) ? square(blip.step(blipHz), 0.3f) * 0.25f : 0.0f;
        float chime = t > len - 1.0f ? std::sin(kTwoPi * 1318.5f * t) * pluck(t - (len - 1.0f), 0.005f, 0.3f) : 0.0f;
        // Rises over 0.3 s and falls over the last 50 ms. The chime is left out of it, having its
        // own decay.
        float fade = std::min(1.0f, t / 0.3f) * std::min(1.0f, (len - t) / 0.05f);
        return (drone * std::min(1.0f, (len - 1.0f - t) * 4 + 0.2f) + b) * fade + chime * 0.8f;
    }, 0.7f);
}

PcmClip whooshSwirl() {
    Rng r(81);
    LowPass a, b;
    return render(1.8f, [=](float t) mutable {
        float centre = 600 + 2200 * std::sin(3.14159f * t / 1.8f);
        // Both filters are low-pass, so the noise brightens as centre climbs from 600 to 2800 Hz
        // at 0.9 s, then darkens again.
        float band = b.run(a.run(r.bipolar(), centre * 1.5f), centre * 0.7f);
        // Because t also multiplies the bracket, the swirl rate is 3 + 8t, speeding up from 3 Hz
        // to about 17 Hz at the end.
        float swirl = 0.6f + 0.4f * std::sin(kTwoPi * (3 + 4 * t) * t);
        return band * swirl * std::sin(3.14159f * t / 1.8f);
    }, 0.7f);
}

} // namespace

const std::vector<SfxRecipe>& soundEffects() {
    static const std::vector<SfxRecipe> table = {
        {"SFX/Arcade Beep 05.wav", beep05},
        {"SFX/ArcadeBeep03.wav", beep03},
        {"SFX/ArcadeBeep04.wav", beep04},
        {"SFX/simple_click.wav", click},
        {"SFX/Arcade Alarm 01.wav", arcadeAlarm},
        {"SFX/Fast zing.wav", fastZing},
        {"SFX/RevolverGunshot_ZA02.438.wav", gunshot438},
        {"SFX/RevolverGunshot_ZA02.439.wav", gunshot439},
        {"SFX/TargetPopUp.wav", targetPopUp},
        {"SFX/Trance hit, modulator.wav", tranceHit},
        {"SFX/WalkGravelA.wav", gravelA},
        {"SFX/WalkGravelB.wav", gravelB},
        {"SFX/WalkHeelA.wav", heelA},
        {"SFX/WalkHeelB.wav", heelB},
        {"SFX/WetPowerUpSwoosh.wav", powerUpSwoosh},
        {"SFX/bulletWoodImpact.wav", woodImpact},
        {"SFX/carInsideDrive.wav", carInside},
        {"SFX/ricochetB.wav", ricochetB},
        {"SFX/ricochetC.wav", ricochetC},
        {"SFX/ALARM-HI TECH.ogg", hiTechAlarm},
        {"SFX/StartSearch.ogg", startSearch},
        {"SFX/whooshswirlmael.ogg", whooshSwirl},
    };
    return table;
}

} // namespace assetgen
