// Voices: the synthesizer instruments of the music — leads, keys, pads and
// basses played by note, and drum one-shots. Each note is rendered on its own
// (envelope and release tail included) and the sequencer mixes it in place.
// Depends on Dsp.
#pragma once

#include "Dsp.h"

namespace soundgen {

// Every instrument a song can use.
enum class Instrument {
    // Pitched, played by note.
    LeadSaw,    // two detuned saws through a low-pass that opens on each note
    LeadSquare, // hollow square and pulse lead
    Brass,      // saw with a swelling filter, for stabs and fanfares
    Bell,       // two-operator FM bell
    Pluck,      // plucked string (Karplus-Strong)
    EPiano,     // FM electric piano
    Organ,      // additive drawbar organ
    Flute,      // sine with breath noise
    StringPad,  // four detuned saws, slow attack
    WarmPad,    // soft low-passed saws, very slow attack
    SynthBass,  // saw and sub sine with a snappy filter
    PickBass,   // plucked bass string
    SubBass,    // deep sine bass
    ChipArp,    // short pulse notes for arpeggios
    // Drums, one hit each.
    Kick,      // bass drum
    Snare,     // snare drum
    Clap,      // hand clap
    HatClosed, // closed hi-hat
    HatOpen,   // open hi-hat
    Crash,     // crash cymbal
    TomHigh,   // high tom
    TomLow,    // floor tom
    Shaker,    // shaker
    Rim,       // rim shot
    Taiko,     // big low drum
};

// True for the drum one-shots.
bool isDrum(Instrument instrument);
// One pitched note: frequency (Hz), gate (seconds held), velocity (0..1).
// The result holds the release tail after the gate.
Mono renderNote(Instrument instrument, float freqHz, float gate, float velocity, Rng& rng);
// One drum hit at full velocity.
Mono renderDrum(Instrument instrument, Rng& rng);

} // namespace soundgen
