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

// Root mean square of the loudest stretch of `seconds` (its level as heard).
double loudestRms(const std::vector<float>& channel, double seconds);
// Seconds from the first to the last moment the sound's 10 ms level is within
// `belowPeakDb` decibels of its loudest 10 ms.
double audibleSeconds(const std::vector<float>& channel, double belowPeakDb);
// The fundamental of a voice between `from` and `to` seconds: the median of
// the periods found in 40 ms frames (a normalised difference function, as a
// tuner measures), searched between `minHz` and `maxHz`; 0 when no frame
// holds a clear period.
double pitchHz(const std::vector<float>& channel, double from, double to, double minHz, double maxHz);
// The spectral centroid (power-weighted mean frequency, Hz) between `from`
// and `to` seconds, above `floorHz` (so a low thump under a voice does not
// hide its colour).
double centroidHz(const std::vector<float>& channel, double from, double to, double floorHz);

// A channel through a second-order Butterworth high-pass (or low-pass)
// filter at `cutoffHz`: a phone's small speaker, roughly, passes little
// below 300 Hz.
std::vector<float> highPassed(const std::vector<float>& channel, double cutoffHz);
std::vector<float> lowPassed(const std::vector<float>& channel, double cutoffHz);
// Root mean square of a whole channel, in decibels of full scale.
double rmsDb(const std::vector<float>& channel);

} // namespace soundtest
