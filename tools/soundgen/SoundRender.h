// SoundRender: turns one row of the sound catalogue into MP3 bytes — the
// effect recipe or the song of that path, rendered, measured and encoded.
#pragma once

#include "SoundCatalogue.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace soundgen {

// Bit rates: effects mono, music joint stereo (kilobits per second).
inline constexpr int kEffectKbps = 96;
inline constexpr int kMusicKbps = 128;

// A rendered and encoded sound with its measurements.
struct RenderedSound {
    std::vector<std::uint8_t> mp3; // the file's bytes
    float seconds = 0.0f;          // duration of the rendered signal
    float peak = 0.0f;             // peak absolute sample, 0..1
    float dc = 0.0f;               // mean sample value (largest channel)
    float rms = 0.0f;              // root-mean-square level (mean of channels)
};

// True when the catalogue row has a recipe or a song of its kind.
bool hasRecipe(const SoundEntry& entry);
// Renders and encodes a row; empty with a log line when that fails.
std::optional<RenderedSound> renderSound(const SoundEntry& entry);

} // namespace soundgen
