// EffectKit: building blocks that lay sound events into a mono effect buffer —
// gliding tones, filtered noise bursts, pitch-dropping thumps, bells and a
// formant voice for grunts and shouts. Each effect recipe is a short list of
// these events. Depends on Dsp.
#pragma once

#include "Dsp.h"

namespace soundgen {

// How a noise burst or tone is filtered.
enum class FilterMode { None, Low, Band, High };

// A pitched voice whose frequency glides exponentially over its gate.
struct Tone {
    float start = 0.0f;                   // seconds from the start of the effect
    float duration = 0.1f;                // gate length, seconds (the release follows)
    float freqFrom = 440.0f;              // frequency at the start, Hz
    float freqTo = 440.0f;                // frequency at the end of the gate, Hz
    Wave wave = Wave::Sine;               // waveform
    float gain = 1.0f;                    // linear level
    Adsr env{};                           // amplitude envelope
    float vibratoHz = 0.0f;               // vibrato rate, Hz (0 = none)
    float vibratoDepth = 0.0f;            // vibrato depth, semitones
    FilterMode filter = FilterMode::None; // filter on the tone
    float cutoff = 4000.0f;               // filter cutoff, Hz
    float q = 0.7f;                       // filter resonance
};

// A burst of white noise through a swept filter.
struct NoiseBurst {
    float start = 0.0f;                 // seconds from the start of the effect
    float duration = 0.1f;              // gate length, seconds
    float bandFrom = 1000.0f;           // filter cutoff or centre at the start, Hz
    float bandTo = 1000.0f;             // filter cutoff or centre at the end of the gate, Hz
    float q = 1.0f;                     // filter resonance
    FilterMode mode = FilterMode::Band; // filter type
    float gain = 1.0f;                  // linear level
    Adsr env{};                         // amplitude envelope
};

// A low body hit: a sine whose pitch drops fast, with a short click on top.
struct Thump {
    float start = 0.0f;      // seconds from the start of the effect
    float freqFrom = 180.0f; // pitch at the attack, Hz
    float freqTo = 50.0f;    // pitch it settles to, Hz
    float drop = 0.04f;      // time constant of the pitch drop, seconds
    float decay = 0.25f;     // seconds to fall by 60 dB
    float gain = 1.0f;       // linear level
    float click = 0.3f;      // level of the attack click relative to the body
};

// A struck metal or glass bell by two-operator FM: bright attack, pure ring.
struct Bell {
    float start = 0.0f;   // seconds from the start of the effect
    float freq = 1000.0f; // fundamental, Hz
    float decay = 0.6f;   // seconds to fall by 60 dB
    float gain = 1.0f;    // linear level
    float ratio = 3.5f;   // modulator frequency / carrier frequency
    float index = 2.0f;   // modulation index at the attack (falls faster than the ring)
};

// Vowel formants of the voice, Hz.
struct Vowel {
    float f1; // first formant
    float f2; // second formant
    float f3; // third formant
};
inline constexpr Vowel kVowelAh{800.0f, 1200.0f, 2500.0f};
inline constexpr Vowel kVowelUh{620.0f, 1050.0f, 2400.0f};
inline constexpr Vowel kVowelOh{500.0f, 850.0f, 2450.0f};
inline constexpr Vowel kVowelEh{560.0f, 1750.0f, 2550.0f};

// A short voiced sound: a buzzing glottal source through three formant filters,
// with breath noise; for grunts, shouts and groans.
struct VoiceCall {
    float start = 0.0f;                  // seconds from the start of the effect
    float duration = 0.2f;               // gate length, seconds
    float pitchFrom = 150.0f;            // voice pitch at the start, Hz
    float pitchTo = 110.0f;              // voice pitch at the end, Hz
    Vowel vowel = kVowelUh;              // formant set
    float formantShift = 1.0f;           // multiplies every formant (a smaller body: above 1)
    float breath = 0.25f;                // level of breath noise relative to the buzz
    float gain = 1.0f;                   // linear level
    Adsr env{0.015f, 0.3f, 0.6f, 0.08f}; // amplitude envelope
};

// A mono effect under construction. Events may be added in any order; the
// buffer grows to hold the longest one.
class EffectBuffer {
  public:
    explicit EffectBuffer(std::uint64_t seed) : rng_(seed) {}
    void add(const Tone& tone);
    void add(const NoiseBurst& burst);
    void add(const Thump& thump);
    void add(const Bell& bell);
    void add(const VoiceCall& voice);
    // Applies a gentle saturation to everything added so far (drive = input gain).
    void saturate(float drive);
    // Finished effect: DC removed, trailing silence cut, peak at `peak`,
    // the last few milliseconds faded so playback ends without a click.
    Mono finish(float peak = 0.89f);
    Rng& rng() { return rng_; }

  private:
    // Adds `value` at sample `index`, growing the buffer.
    void mixAt(std::size_t index, float value);
    Mono samples_; // the mix so far
    Rng rng_;      // noise source, seeded by the file name
};

} // namespace soundgen
