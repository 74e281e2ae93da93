// Test helpers for the generated sounds: the resource folder, SDL2_mixer opened
// on the dummy audio driver, and a sound file decoded the way the game's mixer
// decodes it (to 44.1 kHz 16-bit stereo).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace soundtest {

// Rate and channels the mixer is opened with.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

// The generated resource folder named by BT_RES_DIR (empty when unset).
std::filesystem::path resourceFolder();

// Opens SDL audio (dummy driver) and the mixer once per test program.
// False, with the SDL error printed, when that fails.
bool openMixer();

// A sound decoded by Mix_LoadWAV.
struct DecodedSound {
    std::vector<float> left;  // left channel, -1..1
    std::vector<float> right; // right channel, -1..1
    double seconds() const { return static_cast<double>(left.size()) / kMixRate; }
};

// Decodes a file; empty when the mixer cannot load it.
std::optional<DecodedSound> decode(const std::filesystem::path& file);

// Peak absolute sample of a channel.
float peakOf(const std::vector<float>& channel);
// Mean sample of a channel (its DC offset).
double meanOf(const std::vector<float>& channel);
// The given quantile (0..1) of the absolute steps between neighbouring samples.
float stepQuantile(const std::vector<float>& channel, double quantile);

} // namespace soundtest
