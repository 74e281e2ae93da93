// Dsp: the small synthesis toolkit shared by the effects and the music —
// deterministic random numbers, band-limited oscillators, envelopes, filters,
// a delay line and buffer helpers. Depends on the C++ standard library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace soundgen {

// Every file is rendered and encoded at this rate (samples per second).
inline constexpr int kSampleRate = 44100;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;

// A mono signal, samples in [-1, 1] at kSampleRate.
using Mono = std::vector<float>;

// A stereo signal: two channels of equal length.
struct Stereo {
    Mono left;  // left channel samples
    Mono right; // right channel samples
};

// 64-bit FNV-1a hash: turns a file name into a fixed seed.
std::uint64_t hashName(std::string_view name);

// Deterministic pseudo-random numbers (SplitMix64): same seed, same noise.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    float uniform();
    // Uniform in [-1, 1): white noise.
    float bipolar() { return uniform() * 2.0f - 1.0f; }
    // Uniform in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

  private:
    std::uint64_t state_; // generator state
};

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz), fractions allowed.
float midiToHz(float note);
// Linear gain of a level in decibels.
float dbToGain(float db);
// Number of samples in a duration in seconds (rounded).
std::size_t samplesFor(float seconds);

// Waveforms of the oscillator.
enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// Phase-accumulating oscillator with polyBLEP edges for saw, square and pulse,
// so high notes do not alias into hiss.
class Osc {
  public:
    explicit Osc(Wave wave, float phase = 0.0f) : wave_(wave), phase_(phase) {}
    // Next sample at the given frequency (Hz).
    float next(float freqHz);

  private:
    Wave wave_;   // waveform
    float phase_; // phase in cycles, [0, 1)
};

// Envelope shape for a note: linear attack, exponential decay to the sustain
// level, exponential release after the gate closes (to -60 dB in `release`).
struct Adsr {
    float attack = 0.005f; // seconds to full level
    float decay = 0.1f;    // seconds to fall (by 60 dB) towards sustain
    float sustain = 1.0f;  // level held while the gate is open, 0..1
    float release = 0.1f;  // seconds to fall by 60 dB after the gate
    // Level at time t (s) for a gate held `gate` seconds.
    float at(float t, float gate) const;
    // Seconds until the level is inaudible once the gate closes.
    float tail() const { return release; }
};

// Exponential decay to -60 dB in `seconds`, evaluated at t.
float decayAt(float t, float seconds);

// State-variable filter (topology-preserving transform): stable while its
// cutoff is swept every sample. One instance per signal.
class Svf {
  public:
    struct Out {
        float low;  // low-pass output
        float band; // band-pass output (unity gain at the centre)
        float high; // high-pass output
    };
    // Sets cutoff (Hz, clamped below Nyquist) and resonance Q (0.5 = gentle).
    void set(float cutoffHz, float q);
    Out process(float in);

  private:
    float g_ = 0.1f;  // warped cutoff coefficient
    float k_ = 1.4f;  // damping, 1 / Q
    float a1_ = 0.0f; // precomputed 1 / (1 + g (g + k))
    float s1_ = 0.0f; // first integrator state
    float s2_ = 0.0f; // second integrator state
};

// One-pole low-pass (smoothing) filter.
class OnePole {
  public:
    void set(float cutoffHz);
    float low(float in);
    // High-pass by subtraction of the low-pass.
    float high(float in) { return in - low(in); }

  private:
    float a_ = 0.5f; // smoothing coefficient per sample
    float z_ = 0.0f; // state
};

// Removes DC: a first-order high-pass at about 10 Hz.
class DcBlocker {
  public:
    float process(float in);

  private:
    float x1_ = 0.0f; // previous input
    float y1_ = 0.0f; // previous output
};

// Circular delay line of a fixed length in samples.
class DelayLine {
  public:
    explicit DelayLine(std::size_t length) : buffer_(length > 0 ? length : 1, 0.0f) {}
    // Value written `length` samples ago.
    float read() const { return buffer_[pos_]; }
    // Writes a value and advances.
    void write(float value);

  private:
    std::vector<float> buffer_; // stored samples
    std::size_t pos_ = 0;       // next slot to read and overwrite
};

// Peak absolute sample value.
float peakOf(const Mono& signal);
// Mean sample value (the DC offset).
float meanOf(const Mono& signal);
// Root-mean-square level.
float rmsOf(const Mono& signal);

// Scales the signal so that its peak is `target` (no change for silence).
void normalizePeak(Mono& signal, float target);
void normalizePeak(Stereo& signal, float target);
// Subtracts the mean, so the file has no DC offset.
void removeDc(Mono& signal);
// Fades the last `seconds` linearly to zero, so an effect ends without a click.
void fadeOutTail(Mono& signal, float seconds);
// Gentle saturation that keeps |x| < 1: tanh-shaped above `knee`.
float softClip(float x, float knee = 0.8f);

} // namespace soundgen
