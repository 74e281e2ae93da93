// Voices: rendering of the instruments.
#include "Voices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {

// Samples per filter coefficient update: cutoff sweeps stay smooth and cheap.
constexpr std::size_t kControlStep = 16;

float seconds(std::size_t i) {
    return static_cast<float>(i) / kSampleRate;
}

// The buffer covers the held part plus the tail, so the release is not cut off when the gate ends.
Mono allocate(float gate, float tail) {
    return Mono(samplesFor(gate + tail), 0.0f);
}

// Vibrato that fades in after `delay` seconds (multiplier on the frequency).
float vibrato(float t, float delay, float rateHz, float depthSemitones) {
    // Depth and sine both start from zero at `delay`, so the pitch leaves 1.0 without a jump.
    if (t < delay) return 1.0f;
    float depth = depthSemitones * std::min(1.0f, (t - delay) / 0.3f);
    // Semitones become a frequency ratio: the 0.18 of leadSaw() gives at most 2^0.015, about
    // 1.0104, with full depth 0.3 s after the delay.
    return std::exp2(depth / 12.0f * std::sin(kTwoPi * rateHz * (t - delay)));
}

Mono leadSaw(float f, float gate, float vel) {
    Adsr amp{0.008f, 0.6f, 0.75f, 0.18f};
    Mono out = allocate(gate, amp.tail());
    Osc a(Wave::Saw), b(Wave::Saw, 0.37f), sub(Wave::Square, 0.1f);
    Svf lp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        // Index 0 passes the test, so the filter is set before its first sample. As the decay dies
        // away the cutoff falls towards 900 + 1.5 f, which is 1560 Hz for a 440 Hz note; the f
        // term keeps high notes from turning dull.
        if (i % kControlStep == 0) lp.set(900.0f + 3800.0f * vel * decayAt(t, 0.5f) + f * 1.5f, 1.3f);
        float fv = f * vibrato(t, 0.22f, 5.6f, 0.18f);
        // The saws sit 0.4 % either side of the pitch: at 440 Hz, 441.76 and 438.24 Hz beat about
        // 3.5 times a second. The square sounds an octave lower.
        float v = 0.5f * a.next(fv * 1.004f) + 0.5f * b.next(fv * 0.996f) + 0.25f * sub.next(fv * 0.5f);
        out[i] = lp.process(v).low * amp.at(t, gate) * vel;
    }
    return out;
}

Mono leadSquare(float f, float gate, float vel) {
    Adsr amp{0.004f, 0.3f, 0.7f, 0.12f};
    Mono out = allocate(gate, amp.tail());
    Osc a(Wave::Square), b(Wave::Pulse25, 0.2f);
    Svf lp;
    // The cutoff is eight times the pitch, 3520 Hz for 440 Hz, until the cap takes over above 750
    // Hz. It stays fixed for the whole note, so it is set outside the loop.
    lp.set(std::min(6000.0f, f * 8.0f), 0.8f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        float fv = f * vibrato(t, 0.2f, 5.2f, 0.15f);
        float v = 0.5f * a.next(fv) + 0.4f * b.next(fv * 1.003f);
        out[i] = lp.process(v).low * amp.at(t, gate) * vel;
    }
    return out;
}

Mono brass(float f, float gate, float vel) {
    Adsr amp{0.03f, 0.5f, 0.8f, 0.16f};
    Mono out = allocate(gate, amp.tail());
    Osc a(Wave::Saw), b(Wave::Saw, 0.5f);
    Svf lp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        if (i % kControlStep == 0) {
            // The filter opens over 70 ms, longer than the 30 ms attack, so the tone goes on
            // brightening once it is audible. At full velocity the cutoff then sinks towards 500 +
            // 3400 * 0.6 = 2540 Hz.
            float swell = std::min(1.0f, t / 0.07f);
            lp.set(500.0f + (1200.0f + 2200.0f * vel) * swell * (0.6f + 0.4f * decayAt(t, 0.6f)), 1.0f);
        }
        float fv = f * vibrato(t, 0.3f, 5.0f, 0.12f);
        float v = 0.5f * a.next(fv * 1.003f) + 0.5f * b.next(fv * 0.997f);
        out[i] = lp.process(v).low * amp.at(t, gate) * vel;
    }
    return out;
}

// Phase modulation with the modulator at three times the note; its depth fades faster than the
// level, so the strike is bright and the ring plain. The level decays from the strike over 1.4 s
// whatever the gate, and a longer gate only lengthens the buffer.
Mono bell(float f, float gate, float vel) {
    float ring = 1.4f;
    Mono out = allocate(std::max(gate, 0.05f), ring);
    float pc = 0.0f, pm = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        float index = (0.4f + 2.2f * vel) * decayAt(t, 0.5f);
        float v = std::sin(kTwoPi * pc + index * std::sin(kTwoPi * pm));
        pc += f / kSampleRate;
        pm += 3.0f * f / kSampleRate;
        // Phases count cycles; dropping the whole ones leaves the sine unchanged and keeps the
        // float precise in long notes.
        pc -= std::floor(pc);
        pm -= std::floor(pm);
        float ramp = std::min(1.0f, t / 0.002f);
        out[i] = v * decayAt(t, ring) * ramp * vel;
    }
    return out;
}

// Karplus-Strong: a burst of noise circulating in a tuned delay loop whose
// averaging filter makes the string darker as it rings.
Mono pluck(float f, float gate, float vel, Rng& rng, float brightness, float ring) {
    float release = 0.08f;
    Mono out = allocate(gate, release);
    // Averaging neighbouring samples delays the loop by half a sample, which is taken off here to
    // keep the pitch true. A cycle of 200.75 samples gives period 200.25, so whole is 200 and frac
    // 0.25. The lower limit of 2 keeps the loop reading samples already written.
    float period = std::max(2.0f, kSampleRate / f - 0.5f);
    auto whole = static_cast<std::size_t>(period);
    float frac = period - static_cast<float>(whole);
    // Loop gain per period for a -60 dB ring time of `ring` seconds.
    float loss = std::pow(0.001f, 1.0f / (ring * f));
    OnePole soften;
    soften.set(brightness);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Noise enters during the first period only, so the number of draws from rng depends on
        // the pitch.
        float excite = i < whole ? soften.low(rng.bipolar()) : 0.0f;
        float delayed = 0.0f;
        // The oldest read is at i - whole - 2; starting earlier would wrap the unsigned index.
        if (i >= whole + 2) {
            // y0 reads between two samples, frac of the way to the older one, and y1 does the same
            // one sample further back. Their average loses some treble on each trip round the
            // loop.
            float y0 = out[i - whole] * (1.0f - frac) + out[i - whole - 1] * frac;
            float y1 = out[i - whole - 1] * (1.0f - frac) + out[i - whole - 2] * frac;
            delayed = 0.5f * (y0 + y1) * loss;
        }
        out[i] = excite + delayed;
    }
    // Gate and velocity wait for a second pass, because scaling samples inside the loop would feed
    // back into the string and compound with each period.
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        float gateEnv = t < gate ? 1.0f : decayAt(t - gate, release);
        out[i] *= gateEnv * vel;
    }
    return out;
}

// Modulator and carrier share the note's frequency, and velocity raises the modulation depth, so
// harder notes are brighter as well as louder. The tine, a sine at seven times the pitch, dies
// away first. With a sustain of zero the note fades even while held.
Mono ePiano(float f, float gate, float vel) {
    Adsr amp{0.002f, 1.6f, 0.0f, 0.25f};
    Mono out = allocate(gate, amp.tail());
    float pc = 0.0f, pm = 0.0f, pt = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        float index = (0.5f + 1.5f * vel) * decayAt(t, 0.9f);
        float body = std::sin(kTwoPi * pc + index * std::sin(kTwoPi * pm));
        float tine = std::sin(kTwoPi * pt) * decayAt(t, 0.15f) * 0.25f * vel;
        pc += f / kSampleRate;
        pm += f / kSampleRate;
        pt += 7.0f * f / kSampleRate;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
        pt -= std::floor(pt);
        out[i] = (body + tine) * amp.at(t, gate) * vel;
    }
    return out;
}

Mono organ(float f, float gate, float vel) {
    Adsr amp{0.008f, 0.2f, 0.9f, 0.08f};
    Mono out = allocate(gate, amp.tail());
    const std::array<float, 4> harmonics{1.0f, 2.0f, 3.0f, 4.0f};
    const std::array<float, 4> levels{0.6f, 0.45f, 0.25f, 0.15f};
    std::array<float, 4> phase{0.0f, 0.25f, 0.5f, 0.75f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        // A pitch wobble of 0.2 % at 6.5 Hz, about 3.5 cents. It scales the four harmonics alike,
        // so they stay in tune with one another.
        float wobble = 1.0f + 0.002f * std::sin(kTwoPi * 6.5f * t);
        float v = 0.0f;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            v += levels[k] * std::sin(kTwoPi * phase[k]);
            phase[k] += f * harmonics[k] * wobble / kSampleRate;
            phase[k] -= std::floor(phase[k]);
        }
        out[i] = v * amp.at(t, gate) * vel;
    }
    return out;
}

Mono flute(float f, float gate, float vel, Rng& rng) {
    Adsr amp{0.06f, 0.3f, 0.85f, 0.15f};
    Mono out = allocate(gate, amp.tail());
    Osc tone(Wave::Sine), octave(Wave::Sine, 0.1f);
    Svf breath;
    // The noise band is centred an octave above the note, so the breath follows the pitch.
    breath.set(f * 2.0f, 2.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        float fv = f * vibrato(t, 0.25f, 5.0f, 0.2f);
        // Breath noise is strongest at the onset and settles to a factor of 0.3, leaving a faint
        // hiss under the held note.
        float chiff = 0.3f + 0.7f * decayAt(t, 0.08f);
        float v = tone.next(fv) + 0.2f * octave.next(fv * 2.0f) +
                  0.25f * chiff * breath.process(rng.bipolar()).band;
        out[i] = v * amp.at(t, gate) * vel;
    }
    return out;
}

// Serves both pads. `voices` says how many of the four detuned saws sound and must be 1 to 4: zero
// would divide by zero and five would read past the arrays. Three voices use 0.993, 1.007 and
// 0.9975; dividing by the count keeps the level comparable.
Mono pad(float f, float gate, float vel, Adsr amp, float cutoff, int voices) {
    Mono out = allocate(gate, amp.tail());
    const std::array<float, 4> detune{0.993f, 1.007f, 0.9975f, 1.0025f};
    std::array<Osc, 4> osc{Osc(Wave::Saw, 0.0f), Osc(Wave::Saw, 0.31f), Osc(Wave::Saw, 0.57f),
                           Osc(Wave::Saw, 0.83f)};
    Svf lp;
    lp.set(cutoff, 0.7f);
    float norm = 1.0f / static_cast<float>(voices);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        float v = 0.0f;
        for (int k = 0; k < voices; ++k)
            v += osc[static_cast<std::size_t>(k)].next(f * detune[static_cast<std::size_t>(k)]);
        out[i] = lp.process(v * norm).low * amp.at(t, gate) * vel;
    }
    return out;
}

Mono synthBass(float f, float gate, float vel) {
    Adsr amp{0.003f, 0.4f, 0.65f, 0.06f};
    Mono out = allocate(gate, amp.tail());
    Osc saw(Wave::Saw), sub(Wave::Sine);
    Svf lp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        if (i % kControlStep == 0) lp.set(220.0f + 1600.0f * vel * decayAt(t, 0.22f), 2.2f);
        // The sine bypasses the filter, so the fundamental keeps its weight when the cutoff has
        // dropped towards 220 Hz.
        float v = lp.process(saw.next(f)).low + 0.6f * sub.next(f);
        out[i] = v * amp.at(t, gate) * vel;
    }
    return out;
}

Mono subBass(float f, float gate, float vel) {
    Adsr amp{0.004f, 0.5f, 0.85f, 0.07f};
    Mono out = allocate(gate, amp.tail());
    Osc s(Wave::Sine), h(Wave::Sine);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        out[i] = (s.next(f) + 0.18f * h.next(2.0f * f)) * amp.at(t, gate) * vel;
    }
    return out;
}

Mono chipArp(float f, float gate, float vel) {
    Adsr amp{0.001f, 0.16f, 0.25f, 0.05f};
    Mono out = allocate(gate, amp.tail());
    Osc p(Wave::Pulse25);
    Svf lp;
    // Six times the pitch, with the cap taking over from about 1167 Hz upwards.
    lp.set(std::min(7000.0f, f * 6.0f), 0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        out[i] = lp.process(p.next(f)).low * amp.at(t, gate) * vel;
    }
    return out;
}

// The six square oscillators of the classic analogue hi-hat, mixed and
// band-limited to a bright metallic hiss.
Mono metal(float decay, float cutoff, Rng& rng) {
    // `decay` sets both the buffer length and the envelope, so closed hat, open hat and crash
    // differ only in this and the cutoff.
    Mono out(samplesFor(decay), 0.0f);
    const std::array<float, 6> freqs{205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
    std::array<Osc, 6> osc{Osc(Wave::Square),       Osc(Wave::Square, 0.2f), Osc(Wave::Square, 0.4f),
                           Osc(Wave::Square, 0.6f), Osc(Wave::Square, 0.8f), Osc(Wave::Square, 0.9f)};
    Svf hp, bp;
    hp.set(cutoff, 0.7f);
    bp.set(10000.0f, 0.8f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        float v = 0.0f;
        for (std::size_t k = 0; k < osc.size(); ++k)
            v += osc[k].next(freqs[k] * 2.0f);
        // Dividing by six brings the sum of the squares back to the size of one before noise is
        // added at half level.
        v = v / 6.0f + 0.5f * rng.bipolar();
        float h = hp.process(bp.process(v).band).high;
        out[i] = h * decayAt(t, decay) * std::min(1.0f, t / 0.0005f);
    }
    return out;
}

// A deep drum: a sine sweeping down to its resting pitch, a low-passed noise
// hit on the skin, and the two driven together through a soft clip.
struct Thump {
    float length;     // how long it sounds and the body's decay, s
    float restHz;     // pitch the sweep settles on, Hz
    float sweepHz;    // extra pitch at the strike, Hz
    float sweepTau;   // time constant of the sweep down, s
    float noiseHz;    // cutoff of the noise hit's low-pass, Hz
    float noiseDecay; // decay of the noise hit, s
    float noiseGain;  // level of the noise hit against the body
    float drive;      // gain into the soft clip
    float attack;     // fade-in at the start, s
};

// The kit's kick drum (tight click, short body) and the taiko (deep, long).
constexpr Thump kKick{.length = 0.42f,
                      .restHz = 48.0f,
                      .sweepHz = 110.0f,
                      .sweepTau = 0.035f,
                      .noiseHz = 4000.0f,
                      .noiseDecay = 0.008f,
                      .noiseGain = 1.5f,
                      .drive = 1.6f,
                      .attack = 0.0007f};
constexpr Thump kTaiko{.length = 0.8f,
                       .restHz = 62.0f,
                       .sweepHz = 55.0f,
                       .sweepTau = 0.06f,
                       .noiseHz = 600.0f,
                       .noiseDecay = 0.1f,
                       .noiseGain = 1.2f,
                       .drive = 1.3f,
                       .attack = 0.001f};

Mono thump(const Thump& d, Rng& rng) {
    Mono out(samplesFor(d.length), 0.0f);
    float phase = 0.0f;
    OnePole skin;
    skin.set(d.noiseHz);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        // The kick starts at 48 + 110 = 158 Hz and after one time constant, 35 ms, has dropped to
        // about 88 Hz on its way to 48.
        float f = d.restHz + d.sweepHz * std::exp(-t / d.sweepTau);
        // Phase is summed sample by sample because the frequency moves; a sine of f times t would
        // land on the wrong pitch during the sweep.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        float body = std::sin(kTwoPi * phase) * decayAt(t, d.length);
        float hit = skin.low(rng.bipolar()) * decayAt(t, d.noiseDecay) * d.noiseGain;
        // tanh holds the driven mix between -1 and 1, and the short fade-in removes the click of
        // noise starting at full level.
        out[i] = std::tanh(d.drive * (body + hit)) * std::min(1.0f, t / d.attack);
    }
    return out;
}

Mono snare(Rng& rng) {
    Mono out(samplesFor(0.28f), 0.0f);
    Osc t1(Wave::Sine), t2(Wave::Sine, 0.3f);
    Svf noiseBand;
    noiseBand.set(3500.0f, 0.6f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        // The two tones fade over 0.11 s and the rattle over 0.26 s, so the end of the hit is
        // mostly noise.
        float tone = (0.6f * t1.next(190.0f) + 0.35f * t2.next(330.0f)) * decayAt(t, 0.11f);
        float rattle = noiseBand.process(rng.bipolar()).band * decayAt(t, 0.26f) * 1.6f;
        out[i] = (tone + rattle) * std::min(1.0f, t / 0.0005f);
    }
    return out;
}

Mono clap(Rng& rng) {
    Mono out(samplesFor(0.3f), 0.0f);
    Svf band;
    band.set(1300.0f, 1.2f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        // Three quick slaps, then the room's tail.
        float slaps = 0.0f;
        for (float at : {0.0f, 0.011f, 0.022f}) {
            if (t >= at) slaps += decayAt(t - at, 0.03f);
        }
        // The slaps are capped at 1 and stop at 30 ms, while the tail starts with the third slap
        // at 22 ms; the 8 ms overlap leaves no gap. At 25 ms slaps and tail both sound, at 40 ms
        // the tail alone.
        float env = std::min(1.0f, slaps) * (t < 0.03f ? 1.0f : 0.0f) +
                    (t >= 0.022f ? 0.6f * decayAt(t - 0.022f, 0.25f) : 0.0f);
        out[i] = band.process(rng.bipolar()).band * env * 2.0f;
    }
    return out;
}

Mono tom(float from, float to, float decay) {
    Mono out(samplesFor(decay), 0.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        // The high tom falls from 230 Hz towards 150 Hz and passes about 179 Hz after 50 ms.
        float f = to + (from - to) * std::exp(-t / 0.05f);
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        out[i] = std::sin(kTwoPi * phase) * decayAt(t, decay) * std::min(1.0f, t / 0.0007f);
    }
    return out;
}

Mono shaker(Rng& rng) {
    Mono out(samplesFor(0.09f), 0.0f);
    Svf band;
    band.set(6500.0f, 1.5f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        // A rise of 12 ms, against 0.5 ms for the snare, makes this a swish more than a hit.
        float env = std::min(1.0f, t / 0.012f) * decayAt(t, 0.08f);
        out[i] = band.process(rng.bipolar()).band * env;
    }
    return out;
}

Mono rim(Rng& rng) {
    Mono out(samplesFor(0.06f), 0.0f);
    Osc a(Wave::Triangle), b(Wave::Triangle, 0.3f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = seconds(i);
        // There is no fade-in here as in the snare and toms, so the hit starts abruptly.
        out[i] = (0.6f * a.next(820.0f) + 0.4f * b.next(1710.0f) + 0.3f * rng.bipolar()) * decayAt(t, 0.05f);
    }
    return out;
}

} // namespace

// Relies on the enum's order: pitched instruments must stand before Kick and drums from Kick
// onwards, so place a new one accordingly.
bool isDrum(Instrument instrument) {
    return instrument >= Instrument::Kick;
}

// Drums drop through to renderDrum() without f, gate or vel, so a hit comes back at its built-in
// level and length, and any velocity is left to the caller. rng is shared by reference: changing
// how many draws one voice makes changes the noise of voices rendered after it with the same
// generator.
Mono renderNote(Instrument instrument, float f, float gate, float vel, Rng& rng) {
    switch (instrument) {
    case Instrument::LeadSaw:
        return leadSaw(f, gate, vel);
    case Instrument::LeadSquare:
        return leadSquare(f, gate, vel);
    case Instrument::Brass:
        return brass(f, gate, vel);
    case Instrument::Bell:
        return bell(f, gate, vel);
    case Instrument::Pluck:
        return pluck(f, gate, vel, rng, 5000.0f, 1.2f);
    case Instrument::EPiano:
        return ePiano(f, gate, vel);
    case Instrument::Organ:
        return organ(f, gate, vel);
    case Instrument::Flute:
        return flute(f, gate, vel, rng);
    case Instrument::StringPad:
        return pad(f, gate, vel, Adsr{0.25f, 1.5f, 0.85f, 0.7f}, 2600.0f, 4);
    case Instrument::WarmPad:
        return pad(f, gate, vel, Adsr{0.45f, 2.0f, 0.9f, 1.0f}, 1100.0f, 3);
    case Instrument::SynthBass:
        return synthBass(f, gate, vel);
    case Instrument::PickBass:
        // The same string model as Pluck with a duller burst, 1400 Hz against 5000 Hz, and a
        // slightly longer ring.
        return pluck(f, gate, vel, rng, 1400.0f, 1.4f);
    case Instrument::SubBass:
        return subBass(f, gate, vel);
    case Instrument::ChipArp:
        return chipArp(f, gate, vel);
    default:
        break;
    }
    return renderDrum(instrument, rng);
}

Mono renderDrum(Instrument instrument, Rng& rng) {
    switch (instrument) {
    case Instrument::Kick:
        return thump(kKick, rng);
    case Instrument::Snare:
        return snare(rng);
    case Instrument::Clap:
        return clap(rng);
    case Instrument::HatClosed:
        return metal(0.055f, 7000.0f, rng);
    case Instrument::HatOpen:
        return metal(0.32f, 6500.0f, rng);
    case Instrument::Crash:
        return metal(1.8f, 4500.0f, rng);
    case Instrument::TomHigh:
        return tom(230.0f, 150.0f, 0.3f);
    case Instrument::TomLow:
        return tom(140.0f, 85.0f, 0.4f);
    case Instrument::Shaker:
        return shaker(rng);
    case Instrument::Rim:
        return rim(rng);
    case Instrument::Taiko:
        return thump(kTaiko, rng);
    default:
        break;
    }
    // A pitched instrument passed straight to renderDrum() ends here with an empty buffer, not an
    // error.
    return {};
}

} // namespace soundgen
