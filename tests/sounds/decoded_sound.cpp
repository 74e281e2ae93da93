// Test helpers for the generated sounds.
#include "decoded_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace soundtest {

// Loads sound files into float channels and measures them: peak, level, pitch, spectral balance
// and level after filtering. Loading goes through SDL2_mixer, which decode opens on first use, so
// callers need no set-up call before it. The measuring functions take plain sample vectors at
// kMixRate and keep no state between calls, so a filtered channel can be passed straight on to
// another measurement.
std::filesystem::path resourceFolder() {
    const char* dir = std::getenv("BT_RES_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path();
}

bool openMixer() {
    // The static is initialised once, so a failed opening is remembered too and later calls return
    // false without trying again.
    static const bool opened = [] {
        // The last argument 0 keeps a driver already set in the environment. This must come before
        // SDL_Init, which reads the variable.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
            return false;
        }
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kMixRate, AUDIO_S16SYS, kMixChannels, 1024) != 0) {
            std::fprintf(stderr, "Mix_OpenAudio: %s\n", Mix_GetError());
            return false;
        }
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // The device may differ from what was requested, and decode relies on interleaved 16-bit
        // stereo at exactly this rate.
        Mix_QuerySpec(&rate, &format, &channels);
        return rate == kMixRate && channels == kMixChannels && format == AUDIO_S16SYS;
    }();
    return opened;
}

std::optional<DecodedSound> decode(const std::filesystem::path& file) {
    if (!openMixer()) return std::nullopt;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) return std::nullopt;
    DecodedSound sound;
    // Mix_LoadWAV converts to the opened mixer's format, which is what makes this cast valid.
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    // alen counts bytes and a stereo frame takes 4, so 176400 bytes are 44100 frames, or one
    // second.
    std::size_t frames = chunk->alen / (sizeof(Sint16) * kMixChannels);
    sound.left.resize(frames);
    sound.right.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Dividing by 32768 maps -32768 to exactly -1, while 32767 lands just below 1.
        sound.left[i] = samples[2 * i] / 32768.0f;
        sound.right[i] = samples[2 * i + 1] / 32768.0f;
    }
    // samples points into the chunk, so it can be freed only after the copy.
    Mix_FreeChunk(chunk);
    return sound;
}

float peakOf(const std::vector<float>& channel) {
    float peak = 0.0f;
    for (float s : channel)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

double meanOf(const std::vector<float>& channel) {
    if (channel.empty()) return 0.0;
    double sum = 0.0;
    for (float s : channel)
        sum += s;
    return sum / static_cast<double>(channel.size());
}

float stepQuantile(const std::vector<float>& channel, double quantile) {
    if (channel.size() < 2) return 0.0f;
    std::vector<float> steps(channel.size() - 1);
    for (std::size_t i = 0; i + 1 < channel.size(); ++i)
        steps[i] = std::fabs(channel[i + 1] - channel[i]);
    // For a quantile in 0..1 this index stays in range: 5 steps at 0.5 give k = 2, the median.
    auto k = static_cast<std::size_t>(quantile * static_cast<double>(steps.size() - 1));
    // Only the k-th element has to reach its sorted place, so a full sort is not needed.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    return steps[k];
}

namespace {

std::size_t sampleAt(double seconds, std::size_t size) {
    // Negative times become 0 and late ones stop at size: 0.5 s is sample 22050, or 20000 in a
    // channel of that length.
    return std::min(size, static_cast<std::size_t>(std::max(0.0, seconds) * kMixRate));
}

// Level of every 10 ms block.
std::vector<double> blockLevels(const std::vector<float>& channel) {
    const std::size_t block = kMixRate / 100;
    std::vector<double> levels;
    // A trailing part shorter than 441 samples is dropped, so a channel under 10 ms yields no
    // levels.
    for (std::size_t i = 0; i + block <= channel.size(); i += block) {
        double sum = 0.0;
        for (std::size_t k = i; k < i + block; ++k)
            sum += static_cast<double>(channel[k]) * channel[k];
        levels.push_back(std::sqrt(sum / static_cast<double>(block)));
    }
    return levels;
}

// The period (in samples) of one frame, or 0 when it has none.
double framePeriod(const float* x, std::size_t n, std::size_t minLag, std::size_t maxLag) {
    // diff[lag] compares the frame with itself shifted by lag; it falls towards zero when the
    // shift matches a period.
    std::vector<double> diff(maxLag + 1, 0.0);
    for (std::size_t lag = 1; lag <= maxLag; ++lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i + lag < n; ++i) {
            const double d = static_cast<double>(x[i]) - x[i + lag];
            sum += d * d;
        }
        diff[lag] = sum;
    }
    // Cumulative mean normalised difference: 1 on average, near 0 at a period.
    double running = 0.0;
    std::vector<double> norm(maxLag + 1, 1.0);
    for (std::size_t lag = 1; lag <= maxLag; ++lag) {
        running += diff[lag];
        // Each difference is divided by the mean of those up to its lag: differences 4, 4, 1 give
        // 1 × 3 / 9 = 0.33 at lag 3. A constant frame leaves running at 0 and counts as having no
        // period.
        norm[lag] = running > 0.0 ? diff[lag] * static_cast<double>(lag) / running : 1.0;
    }
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        // The first dip wins rather than the deepest, because multiples of the period dip as well
        // and would read as a lower pitch.
        if (norm[lag] < 0.2) {
            // Follow the dip down to its bottom, since the threshold is crossed before the best
            // lag.
            while (lag + 1 <= maxLag && norm[lag + 1] < norm[lag])
                ++lag;
            return static_cast<double>(lag);
        }
    }
    return 0.0;
}

} // namespace

double loudestRms(const std::vector<float>& channel, double seconds) {
    // SIZE_MAX lifts the upper clamp, and at least one sample keeps the divisor below from being
    // zero.
    const std::size_t window = std::max<std::size_t>(1, sampleAt(seconds, SIZE_MAX));
    double sum = 0.0, best = 0.0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
        sum += static_cast<double>(channel[i]) * channel[i];
        // Drop the sample that leaves the window: with a window of 3, at i = 3 the sum covers
        // samples 1 to 3.
        if (i >= window) sum -= static_cast<double>(channel[i - window]) * channel[i - window];
        best = std::max(best, sum);
    }
    // A channel shorter than the window is averaged over its own length; an empty one gives 0.
    return std::sqrt(best / static_cast<double>(std::min(window, std::max<std::size_t>(channel.size(), 1))));
}

double audibleSeconds(const std::vector<float>& channel, double belowPeakDb) {
    const std::vector<double> levels = blockLevels(channel);
    if (levels.empty()) return 0.0;
    const double loudest = *std::max_element(levels.begin(), levels.end());
    const double floor = loudest * std::pow(10.0, -belowPeakDb / 20.0);
    std::size_t first = levels.size(), last = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] < floor) continue;
        first = std::min(first, i);
        last = i;
    }
    // Quiet blocks in between count as well: first 3 and last 7 give 0.05 s.
    return first <= last ? static_cast<double>(last - first + 1) / 100.0 : 0.0;
}

double pitchHz(const std::vector<float>& channel, double from, double to, double minHz, double maxHz) {
    const std::size_t frame = kMixRate / 25, hop = kMixRate / 100;
    // The highest pitch sets the shortest lag: 100 to 1000 Hz searches lags 44 to 441.
    const auto minLag = static_cast<std::size_t>(kMixRate / maxHz);
    const auto maxLag = static_cast<std::size_t>(kMixRate / minHz);
    std::vector<double> found;
    for (std::size_t i = sampleAt(from, channel.size()); i + frame + maxLag <= sampleAt(to, channel.size());
         i += hop) {
        const double period = framePeriod(channel.data() + i, frame, minLag, maxLag);
        if (period > 0.0) found.push_back(kMixRate / period);
    }
    if (found.empty()) return 0.0;
    // The median keeps a few misjudged frames from moving the result; for an even count it is the
    // upper middle value.
    std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(found.size() / 2),
                     found.end());
    return found[found.size() / 2];
}

double centroidHz(const std::vector<float>& channel, double from, double to, double floorHz) {
    const std::size_t begin = sampleAt(from, channel.size()), end = sampleAt(to, channel.size());
    // This also rejects a reversed range before the unsigned subtraction, and keeps n - 1 above
    // zero for the window.
    if (end <= begin + 2) return 0.0;
    const std::size_t n = end - begin;
    std::size_t size = 1;
    while (size < n)
        size *= 2;
    // The Hann-windowed stretch, zero-padded, through a radix-2 FFT.
    std::vector<std::complex<double>> bins(size);
    for (std::size_t k = 0; k < n; ++k) {
        const double hann =
            0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(k) / static_cast<double>(n - 1));
        bins[k] = channel[begin + k] * hann;
    }
    // Reorder into bit-reversed positions, which the in-place passes below need; for size 8, index
    // 1 swaps with 4 and 3 with 6. Testing i < j swaps each pair once.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(bins[i], bins[j]);
    }
    // Each pass joins pairs of half-length transforms into one of length len. a and b are copies
    // because both results need the old values.
    for (std::size_t len = 2; len <= size; len *= 2) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * M_PI / static_cast<double>(len));
        for (std::size_t i = 0; i < size; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> a = bins[i + k], b = bins[i + k + len / 2] * w;
                bins[i + k] = a + b;
                bins[i + k + len / 2] = a - b;
                w *= turn;
            }
        }
    }
    const double binHz = static_cast<double>(kMixRate) / static_cast<double>(size);
    double weighted = 0.0, total = 0.0;
    // Bin 0 is the constant offset, and the upper half mirrors the lower for real input.
    for (std::size_t bin = 1; bin < size / 2; ++bin) {
        const double hzOfBin = static_cast<double>(bin) * binHz;
        if (hzOfBin < floorHz) continue;
        const double power = std::norm(bins[bin]);
        weighted += power * hzOfBin;
        total += power;
    }
    return total > 0.0 ? weighted / total : 0.0;
}

namespace {

// One biquad section (direct form I) with the cookbook coefficients of a
// Butterworth (Q = 1/sqrt 2) high- or low-pass.
std::vector<float> biquad(const std::vector<float>& x, double cutoffHz, bool high) {
    const double w = 2.0 * M_PI * cutoffHz / kMixRate, cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * M_SQRT1_2);
    const double a0 = 1.0 + alpha, a1 = -2.0 * cosw, a2 = 1.0 - alpha;
    // At 0 Hz the high-pass coefficients b0, b1 and b2 sum to zero, while the low-pass ones match
    // the sum of a0, a1 and a2 for a gain of 1.
    const double b0 = high ? (1.0 + cosw) / 2.0 : (1.0 - cosw) / 2.0;
    const double b1 = high ? -(1.0 + cosw) : 1.0 - cosw;
    const double b2 = b0;
    std::vector<float> y(x.size());
    // The history starts at zero, as if silence came before the channel.
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double out = (b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        x1 = x[i];
        y2 = y1;
        y1 = out;
        y[i] = static_cast<float>(out);
    }
    return y;
}

} // namespace

std::vector<float> highPassed(const std::vector<float>& channel, double cutoffHz) {
    return biquad(channel, cutoffHz, true);
}

std::vector<float> lowPassed(const std::vector<float>& channel, double cutoffHz) {
    return biquad(channel, cutoffHz, false);
}

double rmsDb(const std::vector<float>& channel) {
    double sum = 0.0;
    for (float s : channel)
        sum += static_cast<double>(s) * s;
    const double rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(channel.size(), 1)));
    // The lower limit keeps silence finite, at -180 dB; an rms of 0.5 gives about -6 dB.
    return 20.0 * std::log10(std::max(rms, 1e-9));
}

} // namespace soundtest
