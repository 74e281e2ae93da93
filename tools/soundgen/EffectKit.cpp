// EffectKit: rendering of the effect building blocks.
#include "EffectKit.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// Exponential glide from a to b over [0, length], holding b afterwards.
float glide(float a, float b, float t, float length) {
    // Testing the length first keeps the division below away from zero.
    if (length <= 0.0f || t >= length) return b;
    if (t <= 0.0f) return a;
    // Equal times give equal frequency ratios: from 440 to 110 Hz, the halfway point is 220 Hz.
    // Both ends must be positive.
    return a * std::pow(b / a, t / length);
}

float pick(const Svf::Out& out, FilterMode mode, float dry) {
    switch (mode) {
    case FilterMode::Low:
        return out.low;
    case FilterMode::Band:
        return out.band;
    case FilterMode::High:
        return out.high;
    case FilterMode::None:
        break;
    }
    return dry;
}

} // namespace

void EffectBuffer::mixAt(std::size_t index, float value) {
    // New slots are zero, so gaps between events stay silent and a later event can overlap an
    // earlier one by plain addition.
    if (index >= samples_.size()) samples_.resize(index + 1, 0.0f);
    samples_[index] += value;
}

void EffectBuffer::add(const Tone& tone) {
    std::size_t begin = samplesFor(tone.start);
    // The envelope's release is rendered after the gate, and during it glide() holds `freqTo`.
    std::size_t count = samplesFor(tone.duration + tone.env.tail());
    Osc osc(tone.wave);
    Svf filter;
    filter.set(tone.cutoff, tone.q);
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float f = glide(tone.freqFrom, tone.freqTo, t, tone.duration);
        if (tone.vibratoHz > 0.0f) {
            // Turns semitones into a frequency ratio, so a depth of 12 swings between half and
            // double the pitch.
            f *= std::exp2(tone.vibratoDepth / 12.0f * std::sin(kTwoPi * tone.vibratoHz * t));
        }
        float v = osc.next(f);
        if (tone.filter != FilterMode::None) v = pick(filter.process(v), tone.filter, v);
        // The envelope comes after the filter, so it also shapes the filter's ringing.
        mixAt(begin + i, v * tone.gain * tone.env.at(t, tone.duration));
    }
}

void EffectBuffer::add(const NoiseBurst& burst) {
    std::size_t begin = samplesFor(burst.start);
    std::size_t count = samplesFor(burst.duration + burst.env.tail());
    Svf filter;
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Recomputing the coefficients every 16 samples, about 0.36 ms, saves a tangent per
        // sample. The first pass has i = 0, so the filter is set before it processes anything.
        if (i % 16 == 0) filter.set(glide(burst.bandFrom, burst.bandTo, t, burst.duration), burst.q);
        // Noise comes from the buffer's one generator, so adding or reordering noisy events
        // changes the noise later ones receive.
        float n = rng_.bipolar();
        float v = pick(filter.process(n), burst.mode, n);
        mixAt(begin + i, v * burst.gain * burst.env.at(t, burst.duration));
    }
}

void EffectBuffer::add(const Thump& thump) {
    std::size_t begin = samplesFor(thump.start);
    std::size_t count = samplesFor(thump.decay);
    float phase = 0.0f;
    OnePole clickTone;
    clickTone.set(3000.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // After one `drop` about 37% of the distance is left: from 180 to 50 Hz, the pitch is then
        // near 98 Hz.
        float f = thump.freqTo + (thump.freqFrom - thump.freqTo) * std::exp(-t / thump.drop);
        // Phase is accumulated because the frequency changes with each sample; sin(2 pi f t) would
        // give the wrong pitch during the drop. Wrapping it keeps float precision.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        float body = std::sin(kTwoPi * phase) * decayAt(t, thump.decay);
        // The click: a few milliseconds of softened noise at the attack.
        float click = clickTone.low(rng_.bipolar()) * decayAt(t, 0.012f) * thump.click * 3.0f;
        // A 1 ms ramp keeps the attack from clicking on its own.
        float ramp = std::min(1.0f, t / 0.001f);
        mixAt(begin + i, (body + click) * thump.gain * ramp);
    }
}

void EffectBuffer::add(const Bell& bell) {
    std::size_t begin = samplesFor(bell.start);
    std::size_t count = samplesFor(bell.decay);
    float carrier = 0.0f;
    float modulator = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // The modulation dies away in 35% of the ring time, leaving almost a pure sine at `freq`.
        // With a decay of 0.6 s that takes 0.21 s.
        float index = bell.index * decayAt(t, bell.decay * 0.35f);
        float m = std::sin(kTwoPi * modulator) * index;
        float v = std::sin(kTwoPi * carrier + m);
        carrier += bell.freq / kSampleRate;
        modulator += bell.freq * bell.ratio / kSampleRate;
        // Each phase wraps on its own, which changes nothing audible because both feed sines with
        // a period of one cycle.
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
        float ramp = std::min(1.0f, t / 0.0015f);
        mixAt(begin + i, v * bell.gain * decayAt(t, bell.decay) * ramp);
    }
}

void EffectBuffer::add(const VoiceCall& voice) {
    std::size_t begin = samplesFor(voice.start);
    std::size_t count = samplesFor(voice.duration + voice.env.tail());
    Osc buzz(Wave::Saw);
    Svf formant[3];
    const float centres[3] = {voice.vowel.f1, voice.vowel.f2, voice.vowel.f3};
    const float levels[3] = {1.0f, 0.6f, 0.3f};
    // Higher formants get a narrower relative bandwidth: Q is 6, 9 and 12.
    for (int k = 0; k < 3; ++k)
        formant[k].set(centres[k] * voice.formantShift, 6.0f + 3.0f * k);
    OnePole tilt;
    tilt.set(2500.0f);
    float jitter = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Slow random wander of the pitch makes the voice less machine-like.
        jitter += 0.002f * (rng_.bipolar() - jitter * 0.5f);
        float pitch = glide(voice.pitchFrom, voice.pitchTo, t, voice.duration) * (1.0f + jitter);
        // Breath joins after the tilt filter, so it keeps the treble that the buzz loses. Both
        // then pass through the formants.
        float source = tilt.low(buzz.next(pitch)) + voice.breath * rng_.bipolar();
        float v = 0.0f;
        // The filters run in parallel on the same source, and their weighted outputs are summed.
        for (int k = 0; k < 3; ++k)
            v += formant[k].process(source).band * levels[k];
        mixAt(begin + i, v * voice.gain * voice.env.at(t, voice.duration));
    }
}

void EffectBuffer::saturate(float drive) {
    // Dividing by the peak makes the effect of `drive` independent of how loud the mix is. The new
    // peak is tanh(drive), about 0.92 for 1.6. Events added afterwards are mixed in unsaturated.
    float p = peakOf(samples_);
    if (p <= 1e-9f) return;
    for (float& s : samples_)
        s = std::tanh(drive * s / p);
}

Mono EffectBuffer::finish(float peak) {
    // Works on a copy, so the mix itself stays unchanged.
    Mono out = samples_;
    DcBlocker blocker;
    for (float& s : out)
        s = blocker.process(s);
    // Cut what lies below -66 dB of the peak at the end.
    float threshold = peakOf(out) * 0.0005f;
    std::size_t end = out.size();
    // The comparison is strict, so an all-zero buffer, whose threshold is 0, is not trimmed.
    while (end > 0 && std::fabs(out[end - 1]) < threshold)
        --end;
    // Keeps up to 10 ms after the last audible sample, without lengthening the signal, which
    // leaves room for the 6 ms fade.
    out.resize(std::min(out.size(), end + samplesFor(0.01f)));
    normalizePeak(out, peak);
    fadeOutTail(out, 0.006f);
    return out;
}

} // namespace soundgen
