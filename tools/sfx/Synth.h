#pragma once
// Small sound synthesiser for the generated clips: named effect presets, a step sequencer
// for music loops, WAV reading and writing, and loudness normalisation.

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

constexpr int kRate = 22050;
using Buffer = std::vector<float>;

// Deterministic random source, seeded from a clip's name.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 1u) {}
    static Rng forName(const std::string& name);
    float uniform(); // [0, 1)
    float signedUnit() { return uniform() * 2.f - 1.f; }
private:
    uint32_t s_;
};

struct EffectParams {
    std::string preset;
    float length = 0.5f;  // seconds
    float pitch = 1.f;    // frequency multiplier
    bool loop = false;    // the end joins the start seamlessly
};

// Renders an effect preset; false for an unknown preset (the buffer then holds a short beep).
bool renderEffect(const EffectParams& p, Rng& rng, Buffer& out);

struct MusicTrack {
    float bpm = 120;
    int root = 57;                 // MIDI note of the key
    bool minor = false;
    std::vector<int> chords;       // scale degree (0-6) per bar
    std::string lead = "square";   // square | saw | triangle | sine
    std::string drums = "x...x...x...x..."; // kicks on 16th steps; snares and hats follow the style
    float swing = 0;
    int bars = 8;
    float leadDensity = 0.6f;
};

// Renders a seamless loop of the given bars (note tails wrap round to the start).
void renderMusic(const MusicTrack& t, Rng& rng, Buffer& out);

// A babbling voice of about the given length, for when no speech synthesiser is present.
void renderBabble(float seconds, float pitch, Rng& rng, Buffer& out);

// Speech colouring: "villain" (low ring-modulated growl), "radio" (band-limited monitor).
void colourVoice(const std::string& style, Buffer& b);

// Evens out speech: peaks to full scale, then a soft saturating curve, so quiet syllables
// carry and lines sit level with the effects after normalising.
void compress(Buffer& b, float drive);

// Scales to a target RMS level (dBFS), then limits peaks to -1 dBFS.
void normalise(Buffer& b, float targetDb);

bool readWav(const std::string& path, Buffer& out);
bool writeWav(const std::string& path, const Buffer& b);

} // namespace tools
