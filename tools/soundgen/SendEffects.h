// SendEffects: the music's shared reverb (a Freeverb-style network of comb and
// all-pass filters) and tempo-synced stereo echo. Both are run "around the
// loop": the send signal is processed twice in a row and only the second pass
// is kept, so the tails of the last bars ring on into the first bars exactly as
// they do when the music loops. Depends on Dsp.
#pragma once

#include "Dsp.h"

namespace soundgen {

// Settings of the reverb.
struct ReverbSettings {
    float roomSize = 0.82f; // comb feedback, 0..1 (longer tail when higher)
    float damping = 0.3f;   // high-frequency loss in the tail, 0..1
    float width = 0.9f;     // stereo spread of the wet signal, 0..1
};

// Reverberates a mono send into a stereo wet signal of the same length, as if
// the signal repeated for ever.
Stereo reverbAroundLoop(const Mono& send, const ReverbSettings& settings);

// Ping-pong echo of a mono send: `delaySeconds` between repeats, `feedback`
// per repeat (below 1), repeats darkened by a low-pass at `toneHz`; as if the
// signal repeated for ever.
Stereo echoAroundLoop(const Mono& send, float delaySeconds, float feedback, float toneHz);

} // namespace soundgen
