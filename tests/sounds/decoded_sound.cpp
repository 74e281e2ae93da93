// Test helpers for the generated sounds.
#include "decoded_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace soundtest {

std::filesystem::path resourceFolder() {
    const char* dir = std::getenv("BT_RES_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path();
}

bool openMixer() {
    static const bool opened = [] {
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
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    std::size_t frames = chunk->alen / (sizeof(Sint16) * kMixChannels);
    sound.left.resize(frames);
    sound.right.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        sound.left[i] = samples[2 * i] / 32768.0f;
        sound.right[i] = samples[2 * i + 1] / 32768.0f;
    }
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
    auto k = static_cast<std::size_t>(quantile * static_cast<double>(steps.size() - 1));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    return steps[k];
}

} // namespace soundtest
