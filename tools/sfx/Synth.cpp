/*
 * Builds mono float sound buffers out of simple oscillators and filtered noise, shapes them, and
 * reads and writes them as 16-bit WAV. tone() and noise() add into a buffer and grow it when
 * needed, so a sound is made by calling them several times on the same buffer. Effects look up a
 * named recipe of such layers, while music and babble compute their own. Sums of layers may go
 * beyond 1, so a caller normalises before writeWav, which clamps. Random values come from a seeded
 * Rng, and a repeatable result depends on drawing them in the same order.
 */
#include "tools/sfx/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace tools {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// The phase counts cycles, not radians, and just its fraction matters: 2.25 and -0.75 both read
// the wave at 0.25. Square and saw are scaled down to 0.6 and 0.7 because their overtones make
// them louder than a sine of equal height. A name not tested here gives a sine.
float osc(const std::string& wave, float phase) {
    const float p = phase - std::floor(phase);
    if (wave == "square") return p < 0.5f ? 0.6f : -0.6f;
    if (wave == "saw") return (2.f * p - 1.f) * 0.7f;
    if (wave == "triangle") return 4.f * std::fabs(p - 0.5f) - 1.f;
    return std::sin(kTwoPi * p);
}

// Lengths below 10 ms, even zero or negative ones, are raised to 10 ms.
size_t samples(float seconds) { return static_cast<size_t>(std::max(0.01f, seconds) * kRate); }

// Adds a tone: frequency sweeps exponentially from f0 to f1, exponential decay (or a flat
// hold when decay is 0), short attack.
void tone(Buffer& b, float start, float len, float f0, float f1, float gain, const std::string& wave,
          float decay = 6.f, float attack = 0.005f, float vibHz = 0, float vibDepth = 0) {
    // The buffer is extended with silence but not shortened, so earlier layers survive. start must
    // not be negative.
    const size_t s0 = static_cast<size_t>(start * kRate), n = samples(len);
    if (b.size() < s0 + n) b.resize(s0 + n, 0.f);
    // The phase is summed sample by sample. Computing it as frequency times time would give wrong
    // pitches as soon as the frequency moves.
    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate, u = t / len;
        // The sweep covers equal musical intervals in equal times: from 100 to 400 Hz it passes
        // 200 Hz halfway. Both ends must be above zero.
        float f = f0 * std::pow(f1 / f0, u);
        // The depth is a fraction of the pitch: 0.05 at 440 Hz swings 22 Hz to either side.
        if (vibHz > 0) f *= 1.f + vibDepth * std::sin(kTwoPi * vibHz * t);
        phase += f / kRate;
        // Three factors are multiplied: the attack ramp, the decay, and a 10 ms release that
        // prevents a click at the end. A decay of 6 leaves about 5% after half a second.
        const float env = std::min(1.f, t / attack) * (decay > 0 ? std::exp(-decay * t) : 1.f) *
                          std::min(1.f, (len - t) / 0.01f);
        b[s0 + i] += gain * env * osc(wave, phase);
    }
}

// Adds filtered noise: one-pole low-pass with a cutoff sweeping from c0 to c1 Hz;
// `high` subtracts the low-passed part, leaving the hiss.
void noise(Buffer& b, Rng& rng, float start, float len, float c0, float c1, float gain, float decay = 6.f,
           float attack = 0.003f, bool high = false, float amHz = 0) {
    const size_t s0 = static_cast<size_t>(start * kRate), n = samples(len);
    if (b.size() < s0 + n) b.resize(s0 + n, 0.f);
    // The filter starts from silence on each call, so layers do not influence one another.
    float lp = 0;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate, u = t / len;
        const float c = c0 * std::pow(c1 / c0, u);
        // Share of the gap to the new sample that the filter closes per step. A cutoff at a tenth
        // of the sample rate gives 1 - exp(-0.628) = 0.47; higher cutoffs approach 1 and let more
        // through.
        const float a = 1.f - std::exp(-kTwoPi * c / kRate);
        // One random number is drawn per sample, so changing a layer's length also changes what
        // later layers draw from the same rng.
        const float w = rng.signedUnit();
        lp += a * (w - lp);
        float env = std::min(1.f, t / attack) * (decay > 0 ? std::exp(-decay * t) : 1.f) *
                    std::min(1.f, (len - t) / 0.01f);
        // Pulses the level between 0 and full amHz times a second, starting from half.
        if (amHz > 0) env *= 0.5f + 0.5f * std::sin(kTwoPi * amHz * t);
        // The low-passed signal is doubled to make up for the level the filter takes away.
        b[s0 + i] += gain * env * (high ? (w - lp) : lp * 2.f);
    }
}

// A struck object: inharmonic partials with their own decays.
void partials(Buffer& b, float start, float base, std::initializer_list<float> ratios, float gain, float decay) {
    // Higher partials are weaker and die sooner. A gain of 0.5 and a decay of 16 give 0.5, 0.25,
    // 0.17 and decays of 16, 22.4, 28.8.
    int k = 0;
    for (float r : ratios) {
        // At 5 / decay seconds the first partial is down to exp(-5), under 1%, so cutting there is
        // not heard. Slow decays stop at 2.5 seconds, and decay must be above zero.
        tone(b, start, std::min(2.5f, 5.f / decay), base * r, base * r, gain / (1 + k), "sine", decay * (1 + 0.4f * k));
        ++k;
    }
}

// Equal temperament around note 69 = 440 Hz: 12 notes up doubles the frequency, so 81 is 880 Hz
// and 57 is 220 Hz.
void note(Buffer& b, float start, int midi, float len, float gain, const std::string& wave, float decay = 3.f) {
    const float f = 440.f * std::pow(2.f, (midi - 69) / 12.f);
    tone(b, start, len, f, f, gain, wave, decay, 0.004f);
}

// Fades the first and last 30 ms into each other so a looped clip has no click.
void makeLoop(Buffer& b) {
    // The overlap is limited to a quarter of the clip so that short clips keep most of their
    // sound.
    const size_t x = std::min<size_t>(b.size() / 4, kRate * 3 / 100);
    if (x < 2) return;
    const size_t n = b.size() - x;
    // The tail beyond n is blended into the head. At i = 0 the weight is 0, so b[0] becomes the
    // old b[n], which is the natural successor of b[n - 1], the last sample kept. Playback
    // therefore runs on smoothly across the wrap.
    for (size_t i = 0; i < x; ++i) {
        const float w = static_cast<float>(i) / x;
        b[i] = b[i] * w + b[n + i] * (1 - w);
    }
    // The clip gets shorter by the overlap; renderEffect renders a little extra to make up for it.
    b.resize(n);
}

using Preset = std::function<void(Buffer&, Rng&, float len, float p)>;

// Maps a preset name to a function that layers its sound into an empty buffer. L is the length in
// seconds and p a pitch factor, with 1 as the written pitch. Several presets have fixed timing and
// ignore L, and some layers keep their frequencies whatever p is. The table is built on the first
// call.
const std::map<std::string, Preset>& presets() {
    static const std::map<std::string, Preset> table = {
        {"whoosh", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 300 * p, 3000 * p, 0.9f, 0, L * 0.45f, true);
             // Half a sine wave over the whole buffer gives a swell that starts and ends at
             // silence. It scales everything added so far, so its place among the layers matters.
             for (size_t i = 0; i < b.size(); ++i) b[i] *= std::sin(3.14159f * i / b.size()); }},
        {"swipe", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 900 * p, 5000 * p, 0.9f, 0, L * 0.3f, true);
             for (size_t i = 0; i < b.size(); ++i) b[i] *= std::sin(3.14159f * i / b.size());
             // Added after the swell so that the tone keeps its own sharp start.
             tone(b, 0, L, 500 * p, 1100 * p, 0.15f, "sine", 4); }},
        {"noswipe", [](Buffer& b, Rng&, float, float p) {
             // Two low falling notes, the second lower than the first, with a 10 ms gap between
             // them.
             tone(b, 0, 0.09f, 220 * p, 200 * p, 0.5f, "square", 10);
             tone(b, 0.1f, 0.14f, 165 * p, 150 * p, 0.5f, "square", 10); }},
        {"thud", [](Buffer& b, Rng& r, float L, float p) {
             tone(b, 0, L, 120 * p, 45 * p, 0.9f, "sine", 9);
             noise(b, r, 0, 0.05f, 2500 * p, 800, 0.5f, 40); }},
        {"footstep", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 1400 * p, 500 * p, 0.9f, 30);
             tone(b, 0, L, 160 * p, 90 * p, 0.4f, "sine", 25); }},
        {"jump", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 600 * p, 4000 * p, 0.6f, 0, L * 0.3f, true);
             for (size_t i = 0; i < b.size(); ++i) b[i] *= std::sin(3.14159f * i / b.size());
             tone(b, 0, L * 0.8f, 300 * p, 700 * p, 0.25f, "triangle", 5); }},
        {"roll", [](Buffer& b, Rng& r, float L, float p) {
             // The pulse rate is scaled by p as well, so a higher variant also rolls faster.
             noise(b, r, 0, L, 500 * p, 250 * p, 1.0f, 2, 0.03f, false, 18 * p);
             noise(b, r, 0, L * 0.5f, 2500 * p, 4000 * p, 0.2f, 0, 0.1f, true); }},
        {"fall", [](Buffer& b, Rng& r, float L, float p) {
             tone(b, 0, L, 1300 * p, 220 * p, 0.5f, "sine", 0.8f, 0.01f, 7, 0.02f);
             noise(b, r, 0, L, 400, 1500, 0.25f, 0, L * 0.6f, true); }},
        {"wood", [](Buffer& b, Rng& r, float, float p) {
             noise(b, r, 0, 0.35f, 1800 * p, 400, 0.8f, 14);
             partials(b, 0, 190 * p, {1.f, 2.3f, 3.9f}, 0.5f, 16);
             // A weaker burst 80 ms later, like a piece bouncing.
             noise(b, r, 0.08f, 0.3f, 900 * p, 300, 0.4f, 12); }},
        {"steel", [](Buffer& b, Rng& r, float, float p) {
             noise(b, r, 0, 0.2f, 5000 * p, 1200, 0.7f, 18, 0.002f, true);
             // The slow decay lets the metal ring for 5 / 3.5 = 1.4 seconds, against 0.3 for
             // "wood".
             partials(b, 0, 420 * p, {1.f, 2.76f, 5.4f, 8.9f}, 0.45f, 3.5f); }},
        {"brick", [](Buffer& b, Rng& r, float, float p) {
             noise(b, r, 0, 0.6f, 900 * p, 200, 1.0f, 7);
             // Six short bursts, one each 70 ms from 0.05 to 0.40 seconds, sound like falling
             // pieces.
             for (int k = 0; k < 6; ++k) noise(b, r, 0.05f + 0.07f * k, 0.08f, 2500 * p, 900, 0.35f, 30); }},
        {"organic", [](Buffer& b, Rng& r, float, float p) {
             noise(b, r, 0, 0.4f, 700 * p, 150, 1.0f, 9, 0.005f, false, 25);
             tone(b, 0, 0.3f, 260 * p, 90 * p, 0.4f, "triangle", 10, 0.005f, 30, 0.2f); }},
        {"glass", [](Buffer& b, Rng& r, float, float p) {
             noise(b, r, 0, 0.5f, 6000 * p, 3000, 0.6f, 8, 0.001f, true);
             for (int k = 0; k < 8; ++k) {
                 // Each shard gets a random pitch between 2200 and 4800 Hz before scaling.
                 const float f = (2200 + 2600 * r.uniform()) * p;
                 tone(b, 0.02f + 0.04f * k, 0.35f, f, f * 0.98f, 0.18f, "sine", 12);
             } }},
        {"scaffold", [](Buffer& b, Rng& r, float, float p) {
             noise(b, r, 0, 0.5f, 2600 * p, 500, 0.7f, 6);
             partials(b, 0, 310 * p, {1.f, 1.9f, 3.3f}, 0.4f, 5);
             partials(b, 0.15f, 240 * p, {1.f, 2.2f}, 0.3f, 6); }},
        {"creak", [](Buffer& b, Rng& r, float L, float p) {
             tone(b, 0, L, 95 * p, 70 * p, 0.5f, "saw", 0.6f, 0.08f, 11, 0.08f);
             noise(b, r, 0, L, 1200 * p, 800, 0.2f, 0.6f, 0.1f, false, 22); }},
        {"coin", [](Buffer& b, Rng&, float, float p) {
             // Two notes five semitones apart. The pitch factor is deliberately unused, so
             // variants of this preset sound the same.
             note(b, 0, 83, 0.07f, 0.35f, "square", 6);
             note(b, 0.06f, 88, 0.3f, 0.35f, "square", 9);
             (void)p; }},
        {"coin2", [](Buffer& b, Rng&, float, float p) {
             // Turns the pitch factor into whole semitones so that variants stay in tune: 1.15
             // gives 2, 1.3 gives 5 and 0.87 gives -2. The factor must be above zero. Other
             // presets made of notes do the same.
             const int o = static_cast<int>(std::lround(12 * std::log2(p)));
             note(b, 0, 84 + o, 0.06f, 0.35f, "triangle", 6);
             note(b, 0.05f, 91 + o, 0.28f, 0.35f, "triangle", 10); }},
        {"coinappear", [](Buffer& b, Rng&, float, float p) {
             const int o = static_cast<int>(std::lround(12 * std::log2(p)));
             // Six notes climbing by three semitones, 45 ms apart, long enough to overlap.
             for (int k = 0; k < 6; ++k) note(b, 0.045f * k, 76 + o + k * 3, 0.25f, 0.25f, "triangle", 10); }},
        {"doublecoin", [](Buffer& b, Rng&, float, float p) {
             const int o = static_cast<int>(std::lround(12 * std::log2(p)));
             for (int k = 0; k < 2; ++k) {
                 // The second pair starts 160 ms later and five semitones higher.
                 note(b, 0.16f * k, 83 + o + 5 * k, 0.06f, 0.35f, "square", 6);
                 note(b, 0.16f * k + 0.05f, 88 + o + 5 * k, 0.25f, 0.35f, "square", 9);
             } }},
        {"click", [](Buffer& b, Rng& r, float, float p) {
             tone(b, 0, 0.05f, 1500 * p, 900 * p, 0.6f, "sine", 60);
             noise(b, r, 0, 0.01f, 6000, 6000, 0.3f, 100, 0.0005f, true); }},
        {"pop", [](Buffer& b, Rng&, float L, float p) {
             tone(b, 0, L, 320 * p, 1100 * p, 0.7f, "sine", 14, 0.002f); }},
        {"purchase", [](Buffer& b, Rng&, float, float p) {
             const int o = static_cast<int>(std::lround(12 * std::log2(p)));
             // A rising major chord, 72, 76, 79 and 84, with the last note held longest.
             note(b, 0, 72 + o, 0.12f, 0.35f, "square", 8);
             note(b, 0.08f, 76 + o, 0.12f, 0.35f, "square", 8);
             note(b, 0.16f, 79 + o, 0.12f, 0.35f, "square", 8);
             note(b, 0.24f, 84 + o, 0.4f, 0.4f, "square", 5); }},
        {"sting", [](Buffer& b, Rng&, float, float p) {
             const int o = static_cast<int>(std::lround(12 * std::log2(p)));
             const int seq[] = {67, 72, 76, 79, 84};
             for (int k = 0; k < 5; ++k) note(b, 0.1f * k, seq[k] + o, 0.5f, 0.3f, "square", 4);
             // The closing chord enters at 0.55 seconds, while the run is still fading, over a
             // bass note two octaves below its root.
             for (int m : {72, 76, 79, 84}) note(b, 0.55f, m + o, 1.2f, 0.18f, "saw", 1.8f);
             note(b, 0.55f, 48 + o, 1.2f, 0.4f, "triangle", 1.5f); }},
        {"jingle", [](Buffer& b, Rng&, float, float p) {
             const int o = static_cast<int>(std::lround(12 * std::log2(p)));
             const int seq[] = {57, 60, 63, 62, 60, 56, 57};
             for (int k = 0; k < 7; ++k) note(b, 0.22f * k, seq[k] + o, 0.3f, 0.35f, "saw", 4);
             // The melody's last note starts at 1.32 seconds; the minor chord follows at 1.6 and
             // lasts until 3.0.
             for (int m : {45, 57, 60, 64}) note(b, 1.6f, m + o, 1.4f, 0.22f, "saw", 1.5f);
             // A bass pulse on the melody's own 0.22 second beat, with one extra stroke before the
             // chord.
             for (int k = 0; k < 8; ++k) note(b, 0.22f * k, 33 + o, 0.2f, 0.4f, "triangle", 8); }},
        {"woosh_ui", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 2000 * p, 600 * p, 0.8f, 0, L * 0.2f, true);
             for (size_t i = 0; i < b.size(); ++i) b[i] *= std::sin(3.14159f * i / b.size()); }},
        {"beam", [](Buffer& b, Rng&, float L, float p) {
             tone(b, 0, L, 1800 * p, 260 * p, 0.5f, "saw", 5, 0.002f, 35, 0.05f);
             // The same fall one octave lower gives the beam body.
             tone(b, 0, L, 900 * p, 130 * p, 0.3f, "square", 6); }},
        {"blaster", [](Buffer& b, Rng& r, float L, float p) {
             tone(b, 0, L, 1200 * p, 150 * p, 0.6f, "square", 9, 0.001f);
             noise(b, r, 0, L * 0.5f, 5000, 1000, 0.3f, 20); }},
        {"explosion", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 1500 * p, 120, 1.0f, 2.2f, 0.004f);
             tone(b, 0, L, 70 * p, 30 * p, 0.6f, "sine", 2.5f);
             // The gaps between the crackles grow with L: at 2 seconds they start at 0.10, 0.36,
             // 0.62, 0.88 and 1.14.
             for (int k = 0; k < 5; ++k) noise(b, r, 0.1f + 0.13f * k * L, 0.15f, 3000, 800, 0.3f, 15); }},
        {"alarm", [](Buffer& b, Rng&, float L, float p) {
             // High and low notes are added in pairs of 0.4 seconds, so the last pair can run past
             // L: at 1.5 it ends at 1.6. renderEffect trims looped clips to length.
             for (float t = 0; t < L - 0.2f; t += 0.4f) {
                 tone(b, t, 0.2f, 880 * p, 880 * p, 0.4f, "square", 0);
                 tone(b, t + 0.2f, 0.2f, 660 * p, 660 * p, 0.4f, "square", 0);
             } }},
        {"hum", [](Buffer& b, Rng& r, float L, float p) {
             tone(b, 0, L, 110 * p, 110 * p, 0.4f, "saw", 0, 0.05f, 2, 0.01f);
             // Half a hertz off the octave, so it beats slowly against the first tone's overtone.
             tone(b, 0, L, 220.5f * p, 220.5f * p, 0.2f, "square", 0, 0.05f);
             noise(b, r, 0, L, 400, 400, 0.2f, 0, 0.05f, false, 4); }},
        {"whirl", [](Buffer& b, Rng& r, float L, float p) {
             tone(b, 0, L, 150 * p, 600 * p, 0.4f, "saw", 0.5f, 0.05f, 9, 0.03f);
             noise(b, r, 0, L, 300, 2500, 0.3f, 0.5f, 0.05f, true, 14); }},
        {"charge", [](Buffer& b, Rng&, float L, float p) {
             tone(b, 0, L, 200 * p, 200 * p, 0.35f, "saw", 0, 0.05f, 8, 0.06f);
             tone(b, 0, L, 400 * p, 400 * p, 0.25f, "sine", 0, 0.05f, 13, 0.05f); }},
        {"slot", [](Buffer& b, Rng& r, float L, float p) {
             // Fourteen ticks a second. Stopping 50 ms before the end leaves room for the 40 ms
             // tick.
             for (float t = 0; t < L - 0.05f; t += 1.f / 14) {
                 tone(b, t, 0.04f, 1800 * p, 1500 * p, 0.4f, "square", 80);
                 noise(b, r, t, 0.02f, 5000, 5000, 0.2f, 100, 0.001f, true);
             } }},
        {"button", [](Buffer& b, Rng& r, float, float p) {
             noise(b, r, 0, 0.03f, 3000, 3000, 0.5f, 60);
             tone(b, 0.03f, 0.18f, 1320 * p, 1320 * p, 0.35f, "square", 12); }},
        {"servo", [](Buffer& b, Rng&, float L, float p) {
             tone(b, 0, L, 300 * p, 700 * p, 0.4f, "saw", 1, 0.02f, 30, 0.02f);
             // A low stop at the very end; L must be at least 0.08 seconds for the start not to be
             // negative.
             tone(b, L - 0.08f, 0.08f, 120 * p, 80 * p, 0.5f, "sine", 20); }},
        {"fireblast", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 600 * p, 2500 * p, 1.0f, 0.8f, 0.05f);
             for (int k = 0; k < 20; ++k) noise(b, r, L * r.uniform(), 0.03f, 4000, 4000, 0.25f, 60, 0.001f, true); }},
        {"fireloop", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 900 * p, 900 * p, 1.0f, 0, 0.05f, false, 3);
             // The crackles start at least 50 ms before the end and last 30 ms, so trimming the
             // loop does not cut one off. "fireblast" is free to let them spill over.
             for (int k = 0; k < 40; ++k) noise(b, r, (L - 0.05f) * r.uniform(), 0.03f, 4000, 4000, 0.2f, 60, 0.001f, true); }},
        {"waterblast", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 3000 * p, 1200 * p, 0.8f, 1, 0.02f, true);
             for (int k = 0; k < 10; ++k) {
                 // The time is drawn before the frequency. Swapping the two would change the sound
                 // made from a given seed.
                 const float t = L * r.uniform(), f = (300 + 500 * r.uniform()) * p;
                 // A tone that rises to 2.2 times its pitch within 60 ms sounds like a bubble.
                 tone(b, t, 0.06f, f, f * 2.2f, 0.25f, "sine", 30);
             } }},
        {"waterloop", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 2200 * p, 2200 * p, 0.7f, 0, 0.05f, true, 5);
             for (int k = 0; k < 24; ++k) {
                 const float t = (L - 0.08f) * r.uniform(), f = (300 + 600 * r.uniform()) * p;
                 tone(b, t, 0.06f, f, f * 2.2f, 0.2f, "sine", 30);
             } }},
        {"iceblast", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 7000, 3000, 0.4f, 3, 0.005f, true);
             for (int k = 0; k < 6; ++k) {
                 const float f = (1800 + 1500 * r.uniform()) * p;
                 // Notes enter 50 ms apart but share one end, since each is shortened by its
                 // delay. L has to be above 0.25 seconds.
                 tone(b, 0.05f * k, L - 0.05f * k, f, f, 0.15f, "sine", 4);
             } }},
        {"iceloop", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 6000, 6000, 0.3f, 0, 0.05f, true, 7);
             for (float f : {1567.f, 2093.f, 2637.f}) tone(b, 0, L, f * p, f * p, 0.1f, "sine", 0, 0.05f, 6, 0.01f); }},
        {"door", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L - 0.15f, 500 * p, 1500 * p, 0.5f, 0, 0.05f, false, 30);
             tone(b, 0, L - 0.15f, 90 * p, 60 * p, 0.3f, "saw", 0);
             // The panel slides until 0.15 seconds before the end, then this knock and a noise
             // burst shut it. L must be longer than that.
             partials(b, L - 0.15f, 130 * p, {1.f, 2.6f}, 0.6f, 12);
             noise(b, r, L - 0.15f, 0.15f, 2000, 300, 0.6f, 25); }},
        {"copter", [](Buffer& b, Rng& r, float L, float p) {
             for (float t = 0; t < L - 0.06f; t += 1.f / 12) noise(b, r, t, 0.06f, 700 * p, 300, 0.8f, 40);
             tone(b, 0, L, 90 * p, 90 * p, 0.2f, "saw", 0, 0.05f); }},
        {"wind", [](Buffer& b, Rng& r, float L, float p) {
             // The two layers pulse at 0.5 and 0.75 Hz, so their combined pattern repeats after 4
             // seconds.
             noise(b, r, 0, L, 500 * p, 500 * p, 0.9f, 0, 0.3f, false, 0.5f);
             noise(b, r, 0, L, 1800 * p, 1800 * p, 0.2f, 0, 0.3f, true, 0.75f); }},
        {"lift", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 300 * p, 2500 * p, 0.8f, 0, L * 0.5f, true);
             for (size_t i = 0; i < b.size(); ++i) b[i] *= std::sin(3.14159f * i / b.size());
             tone(b, 0, L, 200 * p, 500 * p, 0.2f, "triangle", 1.5f); }},
        {"eagle", [](Buffer& b, Rng& r, float L, float p) {
             tone(b, 0, L, 2300 * p, 1500 * p, 0.45f, "saw", 2.5f, 0.02f, 28, 0.04f);
             noise(b, r, 0, L, 3000, 2000, 0.2f, 2.5f, 0.02f, true); }},
        {"flap", [](Buffer& b, Rng& r, float L, float p) {
             for (float t = 0; t < L - 0.12f; t += 0.32f) noise(b, r, t, 0.12f, 900 * p, 300, 0.8f, 18, 0.03f);
             noise(b, r, 0, L, 700, 700, 0.15f, 0, 0.2f, false, 0.8f); }},
        {"shimmer", [](Buffer& b, Rng&, float L, float p) {
             // A held major chord without decay, which keeps the level steady for looping.
             for (float f : {523.f, 659.f, 784.f, 1046.f}) tone(b, 0, L, f * p, f * p, 0.14f, "triangle", 0, 0.05f, 5, 0.006f);
             tone(b, 0, L, 130.8f * p, 130.8f * p, 0.2f, "sine", 0, 0.05f, 2, 0.02f); }},
        {"warble", [](Buffer& b, Rng&, float L, float p) {
             tone(b, 0, L, 300 * p, 300 * p, 0.4f, "sine", 0, 0.05f, 6, 0.08f);
             // 601 rather than 600 Hz, to keep it slightly out of tune with the octave of the
             // first tone.
             tone(b, 0, L, 601 * p, 601 * p, 0.15f, "triangle", 0, 0.05f, 6, 0.08f); }},
        {"twinkle", [](Buffer& b, Rng&, float L, float p) {
             const int o = static_cast<int>(std::lround(12 * std::log2(p)));
             const int seq[] = {84, 88, 91, 96, 91, 88};
             int k = 0;
             // Eight notes a second, so the six-note figure repeats after 0.75 seconds.
             for (float t = 0; t < L - 0.2f; t += 0.125f) note(b, t, seq[k++ % 6] + o, 0.2f, 0.2f, "triangle", 12); }},
        {"tube", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 200 * p, 2000 * p, 0.8f, 0, L * 0.3f, true);
             for (size_t i = 0; i < b.size(); ++i) b[i] *= std::sin(3.14159f * i / b.size());
             tone(b, 0, L, 80 * p, 240 * p, 0.3f, "sine", 0.6f, L * 0.3f); }},
        {"tubeend", [](Buffer& b, Rng& r, float L, float p) {
             noise(b, r, 0, L, 3000 * p, 300 * p, 0.8f, 2, 0.01f, true);
             tone(b, L * 0.6f, L * 0.4f, 140 * p, 60 * p, 0.6f, "sine", 10); }},
        {"crane", [](Buffer& b, Rng& r, float L, float p) {
             // A pulse rate of 1 / L gives exactly one swell over the length of the clip.
             noise(b, r, 0, L, 300 * p, 300 * p, 0.6f, 0, 0.2f, false, 1.f / L);
             tone(b, 0, L, 70 * p, 70 * p, 0.3f, "saw", 0, 0.2f, 1.f / L, 0.05f); }},
        {"fallingbeam", [](Buffer& b, Rng& r, float L, float p) {
             tone(b, 0, L * 0.6f, 900 * p, 300 * p, 0.3f, "sine", 1.5f);
             // The whistle ends at 60% of the length, and the impact starts there.
             partials(b, L * 0.6f, 260 * p, {1.f, 2.4f, 4.1f}, 0.6f, 6);
             noise(b, r, L * 0.6f, L * 0.4f, 2000, 300, 0.6f, 8); }},
        {"flee", [](Buffer& b, Rng& r, float L, float p) {
             tone(b, 0, L, 300 * p, 1400 * p, 0.35f, "saw", 1.5f, 0.02f, 10, 0.03f);
             noise(b, r, 0, L, 500, 4000, 0.4f, 1.5f, 0.05f, true); }},
    };
    return table;
}

} // namespace

// FNV-1a hash of the bytes, so a name leads to the same seed on any machine.
Rng Rng::forName(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return Rng(h);
}

// A 32-bit xorshift step. A state of zero would stay zero, so the seed has to be something else.
float Rng::uniform() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    // Keeps the upper 24 bits, which a float holds exactly. The largest result is 16777215 /
    // 16777216, so 1 is not reached.
    return static_cast<float>(s_ >> 8) / 16777216.f;
}

// Replaces the contents of out with the named preset.
bool renderEffect(const EffectParams& p, Rng& rng, Buffer& out) {
    out.clear();
    auto it = presets().find(p.preset);
    if (it == presets().end()) {
        // An unknown name is made audible as a flat 440 Hz beep, and the result is false.
        tone(out, 0, 0.2f, 440, 440, 0.5f, "square", 0);
        return false;
    }
    // The extra 30 ms are what makeLoop uses up: a 0.5 second loop is rendered as 0.53 and comes
    // back as 0.5.
    const float len = p.loop ? p.length + 0.03f : p.length;
    it->second(out, rng, len, p.pitch);
    if (p.loop) {
        // A preset may write less or more than asked; the crossfade needs the buffer to end
        // exactly at len. One-shot clips skip this and keep the length their layers gave them.
        out.resize(samples(len), 0.f);
        makeLoop(out);
    }
    return true;
}

// Places notes on a grid of sixteenths in a buffer of fixed length that wraps around, so the track
// loops without a crossfade. Drums, bass and chords follow the recipe; rng decides just the
// melody.
void renderMusic(const MusicTrack& t, Rng& rng, Buffer& out) {
    // 120 beats a minute give 0.125 seconds a step and 2 seconds a bar.
    const float step = 60.f / t.bpm / 4.f; // sixteenth notes
    const int steps = t.bars * 16;
    const size_t total = static_cast<size_t>(steps * step * kRate);
    Buffer b;
    b.assign(total, 0.f);
    static const int major[] = {0, 2, 4, 5, 7, 9, 11}, minor[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = t.minor ? minor : major;
    // Scale degree to MIDI note, across octaves and below the root. In major, degree 9 is the
    // third one octave up, root + 16, and degree -1 is root - 1. The d - 6 makes the division
    // round down, where C++ would round towards zero.
    auto degree = [&](int d) { return t.root + scale[((d % 7) + 7) % 7] + 12 * ((d >= 0 ? d : d - 6) / 7); };
    // The drum hits are rendered once and reused. The noise has fixed seeds of its own, so the
    // hits match between tracks and leave the melody's random sequence alone.
    Buffer kick, snare, hat;
    tone(kick, 0, 0.25f, 130, 42, 0.9f, "sine", 14);
    { Rng r(7); noise(snare, r, 0, 0.18f, 3500, 1500, 0.6f, 18); tone(snare, 0, 0.1f, 200, 160, 0.3f, "triangle", 25); }
    { Rng r(9); noise(hat, r, 0, 0.05f, 8000, 8000, 0.35f, 60, 0.001f, true); }
    auto mix = [&](const Buffer& s, float at, float gain) {
        const size_t s0 = static_cast<size_t>(at * kRate);
        // A sound that runs past the end continues at the start, where the next pass of the loop
        // will need it.
        for (size_t i = 0; i < s.size(); ++i) b[(s0 + i) % total] += gain * s[i];
    };
    // Melody: a walk over chord tones and passing notes, repeated every two bars with a twist.
    std::vector<int> motif(32, -100);
    int pos = 4;
    for (int i = 0; i < 32; ++i) {
        // The first step of each half bar gets a note whatever the density is.
        if (rng.uniform() < t.leadDensity || i % 8 == 0) {
            // Moves by -2 to +2 steps from the previous note, which keeps the line singable.
            pos += static_cast<int>(rng.uniform() * 5) - 2;
            pos = std::clamp(pos, 0, 11);
            motif[static_cast<size_t>(i)] = pos;
        }
    }
    for (int s = 0; s < steps; ++s) {
        const int bar = s / 16, inBar = s % 16;
        // One chord per bar, starting over when the list runs out.
        const int chord = t.chords.empty() ? 0 : t.chords[static_cast<size_t>(bar) % t.chords.size()];
        // Swing delays the odd sixteenths by a fraction of a step: 0.3 at 120 beats a minute is
        // 37.5 ms.
        const float at = s * step + ((s % 2) ? t.swing * step : 0);
        // The pattern restarts with each bar and must hold at least one character. Its 'x' places
        // the kick; snare and hat have fixed places, on beats two and four and on the eighths.
        const char d = t.drums[static_cast<size_t>(inBar) % t.drums.size()];
        if (d == 'x') mix(kick, at, 0.9f);
        if (inBar == 4 || inBar == 12) mix(snare, at, 0.7f);
        if (inBar % 2 == 0) mix(hat, at, 0.5f);
        // The bass plays on each beat and on the sixteenth before the next one, an octave below
        // the chord.
        if (inBar % 4 == 0 || inBar % 4 == 3) {
            Buffer bass;
            const float f = 440.f * std::pow(2.f, (degree(chord) - 12 - 69) / 12.f);
            tone(bass, 0, step * 1.8f, f, f, 0.45f, "triangle", 4);
            mix(bass, at, 1.f);
        }
        if (inBar == 0) {
            // Every other scale step builds the triad, so it comes out major or minor as the scale
            // dictates.
            for (int k : {0, 2, 4}) {
                Buffer pad;
                const float f = 440.f * std::pow(2.f, (degree(chord + k) - 69) / 12.f);
                tone(pad, 0, step * 15.5f, f, f, 0.09f, "saw", 0.4f, 0.08f, 4, 0.004f);
                mix(pad, at, 1.f);
            }
        }
        const int m = motif[static_cast<size_t>(s % 32)];
        if (m > -100) {
            Buffer lead;
            // In the fourth bar of each group of four the phrase moves up two scale steps, which
            // is the twist on the repeat.
            const int variation = (bar % 4 == 3) ? 2 : 0;
            const float f = 440.f * std::pow(2.f, (degree(chord + m + variation) + 12 - 69) / 12.f);
            tone(lead, 0, step * 1.7f, f, f, 0.22f, t.lead, 5, 0.004f, 5, 0.004f);
            mix(lead, at, 1.f);
        }
    }
    out.swap(b);
}

// Strings together short buzzing syllables of random length and pitch until the time is filled.
void renderBabble(float seconds, float pitch, Rng& rng, Buffer& out) {
    out.clear();
    float t = 0.05f;
    while (t < seconds - 0.1f) {
        const float syl = 0.08f + 0.1f * rng.uniform();
        const float f = (110 + 60 * rng.uniform()) * pitch;
        tone(out, t, syl, f, f * (0.9f + 0.2f * rng.uniform()), 0.5f, "saw", 8, 0.01f, 5, 0.02f);
        // A weaker tone about four times higher gives the buzz a vowel-like colour.
        tone(out, t, syl, f * 4.1f, f * 3.7f, 0.12f, "sine", 10);
        // About one syllable in five is followed by a longer gap, like the space between words.
        t += syl + (rng.uniform() < 0.2f ? 0.12f : 0.02f);
    }
    // The last syllable may run over, so the buffer is cut or padded to the requested length.
    out.resize(samples(seconds), 0.f);
}

// Changes the buffer in place; a style other than the two below leaves it as it is.
void colourVoice(const std::string& style, Buffer& b) {
    if (style == "villain") {
        // Ring modulation mixed in gives a metallic growl.
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = 0.65f * b[i] + 0.35f * b[i] * std::sin(kTwoPi * 55.f * static_cast<float>(i) / kRate);
    } else if (style == "radio") {
        // A low-pass followed by a high-pass leaves the narrow band of a small speaker, and tanh
        // adds mild distortion. The factors work per sample, so the band shifts if kRate changes.
        float lp = 0, hp = 0, prev = 0;
        for (auto& s : b) {
            lp += 0.55f * (s - lp);
            hp = 0.92f * (hp + lp - prev);
            prev = lp;
            s = std::tanh(hp * 1.6f);
        }
    }
}

// Lifts quiet parts towards loud ones. The peak ends at exactly 1, while with a drive of 2.5 a
// sample at 10% of the peak rises to tanh(0.25) / tanh(2.5) = 0.25. Silence is left alone, as
// there is no peak to divide by.
void compress(Buffer& b, float drive) {
    float peak = 0;
    for (float s : b) peak = std::max(peak, std::fabs(s));
    if (peak <= 0) return;
    const float norm = std::tanh(drive);
    for (auto& s : b) s = std::tanh(drive * s / peak) / norm;
}

// Scales to a target average level (RMS), but the peak limit wins. With a target of -16 dB
// (0.158), an RMS of 0.1 and a peak of 0.8, the wanted gain of 1.58 would push the peak to 1.27,
// so the gain becomes 0.891 / 0.8 = 1.11. Empty or silent buffers are returned unchanged.
void normalise(Buffer& b, float targetDb) {
    double sum = 0;
    float peak = 0;
    for (float s : b) {
        sum += double(s) * s;
        peak = std::max(peak, std::fabs(s));
    }
    if (b.empty() || sum <= 0) return;
    const float rms = static_cast<float>(std::sqrt(sum / b.size()));
    float gain = std::pow(10.f, targetDb / 20.f) / rms;
    const float ceiling = std::pow(10.f, -1.f / 20.f);
    if (peak * gain > ceiling) gain = ceiling / peak;
    for (auto& s : b) s *= gain;
}

// Walks the chunks of a RIFF file and returns the first channel at kRate. 16-bit samples are
// required. When the result is false, out has not been touched.
bool readWav(const std::string& path, Buffer& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4)) return false;
    // Copying avoids misaligned reads. The bytes are taken in the machine's own order, which must
    // be little-endian as in the file.
    auto u32 = [&](size_t o) { uint32_t v; std::memcpy(&v, d.data() + o, 4); return v; };
    auto u16 = [&](size_t o) { uint16_t v; std::memcpy(&v, d.data() + o, 2); return v; };
    uint32_t rate = 0;
    uint16_t channels = 0, bits = 0;
    size_t o = 12;
    while (o + 8 <= d.size()) {
        const uint32_t len = u32(o + 4);
        if (!std::memcmp(d.data() + o, "fmt ", 4) && o + 24 <= d.size()) {
            channels = u16(o + 10);
            rate = u32(o + 12);
            bits = u16(o + 22);
        } else if (!std::memcmp(d.data() + o, "data", 4)) {
            // The format chunk has to come first; without it bits is still 0 and the file is
            // refused.
            if (bits != 16 || channels == 0 || rate == 0) return false;
            // espeak-ng streams with a placeholder length: take what is there.
            const size_t end = std::min(d.size(), o + 8 + static_cast<size_t>(len));
            Buffer raw;
            // Steps over whole frames and reads the first sample of each, so a stereo file yields
            // its left channel.
            for (size_t p = o + 8; p + 2 * channels <= end; p += 2 * channels) {
                int16_t v;
                std::memcpy(&v, d.data() + p, 2);
                raw.push_back(v / 32768.f);
            }
            out.clear();
            const double ratio = double(rate) / kRate;
            // Linear interpolation between neighbours: a source at half of kRate has a ratio of
            // 0.5, so i = 3 reads midway between raw[1] and raw[2]. Fewer than two samples give an
            // empty buffer, yet the result is true, so the caller checks for that.
            for (size_t i = 0; double(i) * ratio < raw.size() - 1 && raw.size() > 1; ++i) {
                const double x = i * ratio;
                const size_t k = static_cast<size_t>(x);
                const float f = static_cast<float>(x - k);
                out.push_back(raw[k] * (1 - f) + raw[std::min(k + 1, raw.size() - 1)] * f);
            }
            return true;
        }
        // Chunks are padded to an even length, and the padding byte is not counted in len.
        o += 8 + len + (len & 1);
    }
    return false;
}

// Writes to a temporary name and renames it at the end, so an existing clip is replaced in one go
// by a finished file. The inner block closes the stream before the rename.
bool writeWav(const std::string& path, const Buffer& b) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        if (!out) return false;
        // The RIFF length leaves out its own first 8 bytes: 100 samples make 200 bytes of data, a
        // length of 236 and a file of 244.
        const uint32_t dataLen = static_cast<uint32_t>(b.size() * 2), riffLen = 36 + dataLen, fmtLen = 16,
                       rate = kRate, byteRate = kRate * 2;
        const uint16_t pcm = 1, ch = 1, align = 2, bits = 16;
        out.write("RIFF", 4);
        out.write(reinterpret_cast<const char*>(&riffLen), 4);
        out.write("WAVEfmt ", 8);
        out.write(reinterpret_cast<const char*>(&fmtLen), 4);
        out.write(reinterpret_cast<const char*>(&pcm), 2);
        out.write(reinterpret_cast<const char*>(&ch), 2);
        out.write(reinterpret_cast<const char*>(&rate), 4);
        out.write(reinterpret_cast<const char*>(&byteRate), 4);
        out.write(reinterpret_cast<const char*>(&align), 2);
        out.write(reinterpret_cast<const char*>(&bits), 2);
        out.write("data", 4);
        out.write(reinterpret_cast<const char*>(&dataLen), 4);
        for (float s : b) {
            // Clamping comes first because a value beyond 1 would not fit into 16 bits and would
            // flip its sign.
            const int16_t v = static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
            out.write(reinterpret_cast<const char*>(&v), 2);
        }
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

} // namespace tools
