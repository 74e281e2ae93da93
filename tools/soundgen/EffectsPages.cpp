// EffectsPages: recipes of the page sounds (button clicks, carousel turn,
// play buttons, upgrade panel), the coin sounds and the victory and defeat
// jingles. Pitches are MIDI notes turned into Hz by midiToHz.
#include "Effects.h"

#include <array>

namespace soundgen {

namespace {

float hz(float midiNote) {
    return midiToHz(midiNote);
}

// A soft brass-like note: a low-passed saw with a little swell and vibrato.
Tone brass(float start, float duration, float midiNote, float gain) {
    return Tone{.start = start,
                .duration = duration,
                .freqFrom = hz(midiNote) * 0.985f,
                .freqTo = hz(midiNote),
                .wave = Wave::Saw,
                .gain = gain,
                .env = {0.02f, 0.6f, 0.7f, 0.25f},
                .vibratoHz = 5.5f,
                .vibratoDepth = 0.08f,
                .filter = FilterMode::Low,
                .cutoff = 2600.0f,
                .q = 0.8f};
}

// A short chip-tune blip: a square note with a fast decay.
Tone blip(float start, float duration, float midiNote, float gain, Wave wave = Wave::Square) {
    return Tone{.start = start,
                .duration = duration,
                .freqFrom = hz(midiNote),
                .freqTo = hz(midiNote),
                .wave = wave,
                .gain = gain,
                .env = {0.002f, 0.35f, 0.5f, 0.08f},
                .filter = FilterMode::Low,
                .cutoff = 6000.0f};
}

// The tick every button shares: a tiny high click with a woody knock under it.
void addTick(EffectBuffer& b, float start, float gain) {
    b.add(NoiseBurst{.start = start,
                     .duration = 0.003f,
                     .bandFrom = 5000.0f,
                     .bandTo = 5000.0f,
                     .mode = FilterMode::High,
                     .gain = 0.6f * gain,
                     .env = {0.0003f, 0.01f, 0.0f, 0.01f}});
    b.add(Tone{.start = start,
               .duration = 0.01f,
               .freqFrom = 2100.0f,
               .freqTo = 1400.0f,
               .gain = 0.8f * gain,
               .env = {0.0005f, 0.03f, 0.0f, 0.02f}});
    b.add(Tone{.start = start,
               .duration = 0.012f,
               .freqFrom = 720.0f,
               .freqTo = 480.0f,
               .wave = Wave::Triangle,
               .gain = 0.5f * gain,
               .env = {0.0005f, 0.035f, 0.0f, 0.02f}});
}

// The plain button: the tick with a round wooden "tock" ringing under it for
// a tenth of a second, so the click is heard as well as the page's other
// sounds without being longer than a tap.
void btnClick(EffectBuffer& b) {
    addTick(b, 0.0f, 0.5f);
    b.add(Tone{.start = 0.002f,
               .duration = 0.06f,
               .freqFrom = 1250.0f,
               .freqTo = 1050.0f,
               .wave = Wave::Triangle,
               .gain = 0.9f,
               .env = {0.001f, 0.05f, 0.6f, 0.05f}});
    b.add(Tone{.start = 0.002f,
               .duration = 0.07f,
               .freqFrom = 560.0f,
               .freqTo = 470.0f,
               .wave = Wave::Sine,
               .gain = 0.7f,
               .env = {0.001f, 0.06f, 0.6f, 0.05f}});
}

// Start button: the tick and a bright two-note "ready" chirp.
void startClick(EffectBuffer& b) {
    addTick(b, 0.0f, 1.0f);
    b.add(blip(0.01f, 0.07f, 81, 0.35f));
    b.add(blip(0.08f, 0.16f, 88, 0.35f));
    b.add(Bell{.start = 0.08f, .freq = hz(100), .decay = 0.4f, .gain = 0.2f, .ratio = 3.01f, .index = 1.2f});
}

// Play button of the hero page: an upward sparkle of bells over a soft shimmer.
void star(EffectBuffer& b) {
    const std::array<int, 6> notes{84, 88, 91, 96, 100, 103};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        float t = 0.055f * static_cast<float>(i);
        b.add(Bell{.start = t,
                   .freq = hz(static_cast<float>(notes[i])),
                   .decay = 0.9f - 0.08f * static_cast<float>(i),
                   .gain = 0.5f - 0.04f * static_cast<float>(i),
                   .ratio = 3.01f,
                   .index = 1.4f});
    }
    b.add(NoiseBurst{.start = 0.0f,
                     .duration = 0.35f,
                     .bandFrom = 5000.0f,
                     .bandTo = 9000.0f,
                     .q = 2.0f,
                     .gain = 0.12f,
                     .env = {0.05f, 0.3f, 0.6f, 0.5f}});
    b.add(Tone{.start = 0.0f,
               .duration = 0.3f,
               .freqFrom = hz(72),
               .freqTo = hz(84),
               .wave = Wave::Triangle,
               .gain = 0.25f,
               .env = {0.04f, 0.3f, 0.5f, 0.3f}});
}

// Carousel turn: a springy upward sweep with a puff of air.
void jump(EffectBuffer& b) {
    b.add(Tone{.start = 0.0f,
               .duration = 0.16f,
               .freqFrom = 260.0f,
               .freqTo = 880.0f,
               .wave = Wave::Pulse25,
               .gain = 0.45f,
               .env = {0.004f, 0.3f, 0.6f, 0.06f},
               .filter = FilterMode::Low,
               .cutoff = 3200.0f});
    b.add(NoiseBurst{.start = 0.0f,
                     .duration = 0.14f,
                     .bandFrom = 700.0f,
                     .bandTo = 3200.0f,
                     .q = 1.5f,
                     .gain = 0.3f,
                     .env = {0.03f, 0.2f, 0.4f, 0.06f}});
}

// Play button of a mission: the tick, a rushing swell into a bright A-major stab.
void startMission(EffectBuffer& b) {
    addTick(b, 0.0f, 0.7f);
    b.add(NoiseBurst{.start = 0.0f,
                     .duration = 0.2f,
                     .bandFrom = 400.0f,
                     .bandTo = 3500.0f,
                     .q = 1.2f,
                     .gain = 0.35f,
                     .env = {0.15f, 0.2f, 1.0f, 0.05f}});
    b.add(brass(0.02f, 0.08f, 64, 0.3f));
    b.add(brass(0.02f, 0.08f, 71, 0.25f));
    for (int note : {57, 64, 69, 73, 76})
        b.add(brass(0.2f, 0.45f, static_cast<float>(note), 0.28f));
    b.add(Thump{
        .start = 0.2f, .freqFrom = 140.0f, .freqTo = 55.0f, .drop = 0.05f, .decay = 0.45f, .gain = 0.9f});
    b.add(NoiseBurst{.start = 0.2f,
                     .duration = 0.05f,
                     .bandFrom = 7000.0f,
                     .bandTo = 5000.0f,
                     .q = 0.7f,
                     .mode = FilterMode::High,
                     .gain = 0.25f,
                     .env = {0.001f, 0.8f, 0.3f, 0.7f}});
    b.add(Bell{.start = 0.2f, .freq = hz(93), .decay = 0.7f, .gain = 0.15f, .ratio = 2.0f, .index = 1.0f});
}

// Upgrade or unlock panel opens: an upward whoosh ending in a soft pop.
void updateCall(EffectBuffer& b) {
    b.add(NoiseBurst{.start = 0.0f,
                     .duration = 0.16f,
                     .bandFrom = 500.0f,
                     .bandTo = 4000.0f,
                     .q = 2.0f,
                     .gain = 0.5f,
                     .env = {0.08f, 0.2f, 0.6f, 0.05f}});
    b.add(Tone{.start = 0.0f,
               .duration = 0.15f,
               .freqFrom = 380.0f,
               .freqTo = 900.0f,
               .gain = 0.3f,
               .env = {0.05f, 0.2f, 0.6f, 0.04f}});
    b.add(Bell{.start = 0.15f, .freq = hz(86), .decay = 0.22f, .gain = 0.35f, .ratio = 2.0f, .index = 0.8f});
}

// A panel closes: a downward whoosh landing on a small soft thud.
void updateClose(EffectBuffer& b) {
    b.add(NoiseBurst{.start = 0.0f,
                     .duration = 0.14f,
                     .bandFrom = 3500.0f,
                     .bandTo = 500.0f,
                     .q = 2.0f,
                     .gain = 0.5f,
                     .env = {0.02f, 0.2f, 0.6f, 0.05f}});
    b.add(Tone{.start = 0.0f,
               .duration = 0.13f,
               .freqFrom = 760.0f,
               .freqTo = 300.0f,
               .gain = 0.3f,
               .env = {0.01f, 0.2f, 0.6f, 0.04f}});
    b.add(Thump{
        .start = 0.13f, .freqFrom = 170.0f, .freqTo = 80.0f, .drop = 0.02f, .decay = 0.14f, .gain = 0.6f});
}

// Upgrade bought: a quick rising arpeggio over a sweep, crowned by bells.
void skillUp(EffectBuffer& b) {
    const std::array<int, 6> notes{72, 76, 79, 84, 88, 91};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        b.add(blip(0.05f * static_cast<float>(i), 0.06f, static_cast<float>(notes[i]), 0.3f, Wave::Pulse25));
    }
    b.add(Tone{.start = 0.0f,
               .duration = 0.32f,
               .freqFrom = 260.0f,
               .freqTo = 1050.0f,
               .wave = Wave::Triangle,
               .gain = 0.3f,
               .env = {0.02f, 0.3f, 0.7f, 0.1f}});
    b.add(Bell{.start = 0.3f, .freq = hz(96), .decay = 0.7f, .gain = 0.35f, .ratio = 3.01f, .index = 1.5f});
    b.add(Bell{.start = 0.3f, .freq = hz(103), .decay = 0.6f, .gain = 0.22f, .ratio = 3.01f, .index = 1.2f});
    b.add(NoiseBurst{.start = 0.28f,
                     .duration = 0.1f,
                     .bandFrom = 8000.0f,
                     .bandTo = 6000.0f,
                     .q = 1.5f,
                     .gain = 0.12f,
                     .env = {0.005f, 0.5f, 0.3f, 0.4f}});
}

// Coins spilling from a defeated enemy: a handful of bright inharmonic clinks.
void gold(EffectBuffer& b) {
    Rng& rng = b.rng();
    for (int i = 0; i < 8; ++i) {
        float t = 0.02f + 0.06f * static_cast<float>(i) + rng.range(-0.015f, 0.015f);
        if (t < 0.0f) t = 0.0f;
        b.add(Bell{.start = t,
                   .freq = rng.range(2300.0f, 4200.0f),
                   .decay = rng.range(0.15f, 0.32f),
                   .gain = rng.range(0.25f, 0.5f) * (1.0f - 0.06f * static_cast<float>(i)),
                   .ratio = 2.76f,
                   .index = 1.6f});
        b.add(NoiseBurst{.start = t,
                         .duration = 0.003f,
                         .bandFrom = 6000.0f,
                         .bandTo = 6000.0f,
                         .mode = FilterMode::High,
                         .gain = 0.2f,
                         .env = {0.0003f, 0.01f, 0.0f, 0.01f}});
    }
}

// The hero picks up a coin: a quick two-bell chime.
void coinPickup(EffectBuffer& b) {
    b.add(Bell{.start = 0.0f, .freq = hz(95), .decay = 0.18f, .gain = 0.45f, .ratio = 3.5f, .index = 1.0f});
    b.add(Bell{.start = 0.05f, .freq = hz(100), .decay = 0.3f, .gain = 0.5f, .ratio = 3.5f, .index = 1.0f});
    b.add(blip(0.0f, 0.04f, 83, 0.15f));
}

// A coin lands in the counter: the classic two-note square-wave coin.
void coinCounted(EffectBuffer& b) {
    b.add(blip(0.0f, 0.06f, 83, 0.45f));
    b.add(Tone{.start = 0.06f,
               .duration = 0.05f,
               .freqFrom = hz(88),
               .freqTo = hz(88),
               .wave = Wave::Square,
               .gain = 0.45f,
               .env = {0.001f, 0.5f, 0.6f, 0.3f},
               .filter = FilterMode::Low,
               .cutoff = 6000.0f});
}

// Victory: a brass fanfare in C rising to a held chord, with timpani and bells.
void gameWin(EffectBuffer& b) {
    struct Note {
        float start;    // seconds
        float duration; // seconds
        int pitch;      // MIDI note
    };
    const std::array<Note, 6> melody{{{0.0f, 0.11f, 67},
                                      {0.13f, 0.11f, 72},
                                      {0.26f, 0.11f, 76},
                                      {0.39f, 0.3f, 79},
                                      {0.72f, 0.12f, 76},
                                      {0.86f, 1.1f, 79}}};
    for (const Note& n : melody) {
        b.add(brass(n.start, n.duration, static_cast<float>(n.pitch), 0.35f));
        b.add(brass(n.start, n.duration, static_cast<float>(n.pitch - 12), 0.15f));
    }
    for (int note : {48, 55, 60, 64, 67})
        b.add(brass(0.86f, 1.1f, static_cast<float>(note), 0.16f));
    for (float t : {0.39f, 0.86f}) {
        b.add(Thump{
            .start = t, .freqFrom = 120.0f, .freqTo = 65.0f, .drop = 0.06f, .decay = 0.7f, .gain = 0.6f});
    }
    for (int i = 0; i < 5; ++i) {
        b.add(Bell{.start = 0.9f + 0.07f * static_cast<float>(i),
                   .freq = hz(static_cast<float>(91 + (i % 3) * 5)),
                   .decay = 0.9f,
                   .gain = 0.08f,
                   .ratio = 3.01f,
                   .index = 1.2f});
    }
}

// Defeat: a sinking four-note horn line, the last note wobbling down, and a thud.
void gameLoose(EffectBuffer& b) {
    const std::array<int, 4> notes{67, 66, 65, 64};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        float t = 0.32f * static_cast<float>(i);
        bool last = i + 1 == notes.size();
        Tone horn = brass(t, last ? 1.1f : 0.26f, static_cast<float>(notes[i]), 0.4f);
        horn.cutoff = 1400.0f;
        horn.q = 2.0f;
        if (last) {
            horn.freqTo = hz(static_cast<float>(notes[i]) - 1.5f);
            horn.vibratoHz = 4.5f;
            horn.vibratoDepth = 0.35f;
        }
        b.add(horn);
        Tone low = horn;
        low.freqFrom *= 0.5f;
        low.freqTo *= 0.5f;
        low.gain = 0.2f;
        b.add(low);
    }
    b.add(Thump{
        .start = 2.05f, .freqFrom = 110.0f, .freqTo = 45.0f, .drop = 0.05f, .decay = 0.5f, .gain = 0.6f});
}

constexpr std::array kPageRecipes{
    EffectRecipe{"sound/btn_click.mp3", btnClick},
    EffectRecipe{"sound/start_click.mp3", startClick},
    EffectRecipe{"sound/star.mp3", star},
    EffectRecipe{"sound/jump.mp3", jump},
    EffectRecipe{"sound/startmission.mp3", startMission},
    EffectRecipe{"sound/updatecall.mp3", updateCall},
    EffectRecipe{"sound/updateclose.mp3", updateClose},
    EffectRecipe{"sound/skillup.mp3", skillUp},
    EffectRecipe{"sound/gold.mp3", gold},
    EffectRecipe{"sound/sound_coin3.mp3", coinPickup},
    EffectRecipe{"sound/coin2.mp3", coinCounted},
    EffectRecipe{"sound/gamewin.mp3", gameWin},
    EffectRecipe{"sound/gameloose.mp3", gameLoose},
};

} // namespace

std::span<const EffectRecipe> pageEffectRecipes() {
    return kPageRecipes;
}

} // namespace soundgen
