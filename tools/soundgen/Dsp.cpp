// Dsp: implementation of the synthesis toolkit.
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

std::uint64_t hashName(std::string_view name) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::uint64_t Rng::next() {
    // The state steps by a fixed odd constant, and only the copy in `z` is scrambled, so the
    // sequence visits all 2^64 states before it repeats.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::uniform() {
    // Keeps the top 24 bits, which a float holds exactly. The largest result is 16777215 /
    // 16777216, so rounding can never produce 1.0.
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

float midiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

float dbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

std::size_t samplesFor(float seconds) {
    // The test for zero or less also keeps a negative duration from turning into a huge unsigned
    // count. For example, 0.01 s gives 441 samples.
    return seconds <= 0.0f ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

namespace {

// polyBLEP correction around a discontinuity at phase 0 (t in cycles, dt = step).
float polyBlep(float t, float dt) {
    // Just after the jump the correction runs from -1 at t = 0 up to 0 at t = dt. With dt = 0
    // neither branch is taken, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float pulse(float phase, float dt, float width) {
    float v = phase < width ? 1.0f : -1.0f;
    // The rising edge at phase 0 is corrected by adding, the falling edge at `width` by
    // subtracting. Shifting the phase by `width` and wrapping it puts the second edge at 0, where
    // polyBlep expects it.
    v += polyBlep(phase, dt);
    float shifted = phase - width;
    if (shifted < 0.0f) shifted += 1.0f;
    v -= polyBlep(shifted, dt);
    return v;
}

} // namespace

float Osc::next(float freqHz) {
    // A step below half a cycle keeps the two polyBlep regions apart and lets the single
    // subtraction below wrap the phase. A negative frequency becomes 0 and holds the phase still.
    float dt = std::clamp(freqHz / kSampleRate, 0.0f, 0.49f);
    float v = 0.0f;
    switch (wave_) {
    case Wave::Sine:
        v = std::sin(kTwoPi * phase_);
        break;
    case Wave::Triangle:
        // Starts at +1, reaches -1 at half a cycle and returns. The wave has no jump, so it takes
        // no polyBlep term.
        v = 4.0f * std::fabs(phase_ - 0.5f) - 1.0f;
        break;
    case Wave::Saw:
        v = 2.0f * phase_ - 1.0f - polyBlep(phase_, dt);
        break;
    case Wave::Square:
        v = pulse(phase_, dt, 0.5f);
        break;
    case Wave::Pulse25:
        // A 25 % pulse averages -0.5: centre it so it carries no DC.
        v = pulse(phase_, dt, 0.25f) + 0.5f;
        break;
    }
    phase_ += dt;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return v;
}

float decayAt(float t, float seconds) {
    if (seconds <= 0.0f) return 0.0f;
    // 0.001 = -60 dB; exp(ln(0.001) * t / seconds).
    return std::exp(-6.9077553f * t / seconds);
}

float Adsr::at(float t, float gate) const {
    // Level while the gate is open. A zero attack skips the division, and a zero decay lands on
    // sustain at once.
    auto held = [this](float u) {
        if (u < attack) return u / attack;
        return sustain + (1.0f - sustain) * decayAt(u - attack, decay);
    };
    if (t < 0.0f) return 0.0f;
    if (t < gate) return held(t);
    // The release starts from the level reached at the gate, even in mid-attack: attack 0.1 and
    // gate 0.05 release from 0.5, without a step.
    return held(gate) * decayAt(t - gate, release);
}

void Svf::set(float cutoffHz, float q) {
    // The tangent below grows without bound towards Nyquist, so the cutoff stops at 19845 Hz.
    float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kSampleRate);
    g_ = std::tan(kPi * fc / kSampleRate);
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
}

Svf::Out Svf::process(float in) {
    // Solves the feedback loop within the current sample, using `a1_` from set(), then moves both
    // integrator states on. The three outputs add up to the input.
    float v3 = in - s2_;
    float v1 = a1_ * (s1_ + g_ * v3);
    float v2 = s2_ + g_ * v1;
    s1_ = 2.0f * v1 - s1_;
    s2_ = 2.0f * v2 - s2_;
    return {v2, v1 * k_, in - k_ * v1 - v2};
}

void OnePole::set(float cutoffHz) {
    // The coefficient stays between 0 and 1, so low() moves towards its input without
    // overshooting.
    a_ = 1.0f - std::exp(-kTwoPi * std::clamp(cutoffHz, 1.0f, 0.45f * kSampleRate) / kSampleRate);
}

float OnePole::low(float in) {
    z_ += a_ * (in - z_);
    return z_;
}

float DcBlocker::process(float in) {
    // A constant input cancels in the difference, and what remains shrinks by 0.9986 per sample.
    float y = in - x1_ + 0.9986f * y1_;
    x1_ = in;
    y1_ = y;
    return y;
}

void DelayLine::write(float value) {
    // Overwrites the slot read() returns, so call read() first in each step to get the full delay.
    buffer_[pos_] = value;
    if (++pos_ == buffer_.size()) pos_ = 0;
}

float peakOf(const Mono& signal) {
    float p = 0.0f;
    for (float s : signal)
        p = std::max(p, std::fabs(s));
    return p;
}

float meanOf(const Mono& signal) {
    if (signal.empty()) return 0.0f;
    // Summing in double keeps rounding error small over long signals.
    double sum = 0.0;
    for (float s : signal)
        sum += s;
    return static_cast<float>(sum / static_cast<double>(signal.size()));
}

float rmsOf(const Mono& signal) {
    if (signal.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : signal)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

void normalizePeak(Mono& signal, float target) {
    float p = peakOf(signal);
    // Near-silence is left alone, as dividing by a tiny peak would blow it up.
    if (p <= 1e-9f) return;
    float g = target / p;
    for (float& s : signal)
        s *= g;
}

void normalizePeak(Stereo& signal, float target) {
    // One gain from the louder channel serves both, which keeps the stereo balance.
    float p = std::max(peakOf(signal.left), peakOf(signal.right));
    if (p <= 1e-9f) return;
    float g = target / p;
    for (float& s : signal.left)
        s *= g;
    for (float& s : signal.right)
        s *= g;
}

void removeDc(Mono& signal) {
    float m = meanOf(signal);
    for (float& s : signal)
        s -= m;
}

void fadeOutTail(Mono& signal, float seconds) {
    std::size_t n = std::min(samplesFor(seconds), signal.size());
    if (n == 0) return;
    std::size_t start = signal.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        // The last factor is exactly 0: with n = 4 the factors are 0.75, 0.5, 0.25 and 0.
        signal[start + i] *= static_cast<float>(n - 1 - i) / static_cast<float>(n);
    }
}

float softClip(float x, float knee) {
    float a = std::fabs(x);
    if (a <= knee) return x;
    // The curve leaves the knee with slope 1, so there is no corner. With knee 0.8, an input of
    // 1.0 gives about 0.952. The knee must be below 1, because `room` is a divisor.
    float room = 1.0f - knee;
    float over = std::tanh((a - knee) / room) * room;
    return std::copysign(knee + over, x);
}

} // namespace soundgen
