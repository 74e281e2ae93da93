// AudioPlayer: SDL2_mixer behind the game's music and effect requests.
#include "engine/audio/AudioPlayer.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Mixer output: CD rate, stereo, 1024-frame buffers (about 23 ms).
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
// Mixing channels for effects played at once.
constexpr int kEffectChannels = 32;

// Clamps a volume or gain to 0..1; NaN counts as 0.
float unit(float v) {
    // NaN is tested first because every comparison with it is false, so clamp would hand it back
    // unchanged.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// Maps 0..1 onto the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 becomes 64.
int mixerVolume(float v) {
    return static_cast<int>(std::lround(unit(v) * MIX_MAX_VOLUME));
}

} // namespace

AudioPlayer& AudioPlayer::shared() {
    static AudioPlayer instance;
    return instance;
}

// At exit the decoded sounds are freed whatever came first: when SDL was shut
// down before (SDL_Quit closes the device), the mixer's calls find no device
// to lock or close and only free what it decoded.
AudioPlayer::~AudioPlayer() {
    shutdown();
}

void AudioPlayer::setSilent(bool silent) {
    if (silent && opened_) shutdown();
    silent_ = silent;
}

bool AudioPlayer::ensureOpen() {
    if (opened_) return true;
    if (openFailed_ || silent_) return false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logWarning("AudioPlayer: no audio (%s); sound is silent", SDL_GetError());
            openFailed_ = true;
            return false;
        }
        ownsAudioSubsystem_ = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) != 0) {
        logWarning("AudioPlayer: cannot open the audio device (%s); sound is silent", Mix_GetError());
        Mix_Quit();
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        openFailed_ = true;
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    channelGain_.assign(kEffectChannels, 1.0f);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    opened_ = true;
    return true;
}

void AudioPlayer::warnOnce(const std::string& line) {
    if (warned_.insert(line).second) logWarning("%s", line.c_str());
}

// music_ is set only while the mixer is open, so the null check also keeps the mixer calls away
// from a closed device.
void AudioPlayer::freeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void AudioPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    AudioRequest r{AudioRequest::Kind::PlayMusic, path};
    r.loop = loop;
    record(r);
    currentMusic_ = path;
    musicLoops_ = loop;
    musicState_ = MusicState::Playing;
    freeMusic();
    std::string full = FileUtils::shared().fullPathFor(path);
    if (full.empty()) {
        warnOnce("AudioPlayer: missing music \"" + path + "\"");
        return;
    }
    if (!ensureOpen()) return;
    music_ = Mix_LoadMUS(full.c_str());
    if (!music_) {
        warnOnce("AudioPlayer: cannot decode music \"" + full + "\": " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        logWarning("AudioPlayer: cannot play \"%s\": %s", full.c_str(), Mix_GetError());
}

void AudioPlayer::stopBackgroundMusic() {
    record({AudioRequest::Kind::StopMusic, {}});
    musicState_ = MusicState::Stopped;
    currentMusic_.clear();
    freeMusic();
}

void AudioPlayer::pauseBackgroundMusic() {
    record({AudioRequest::Kind::PauseMusic, {}});
    // The request is on record even when there is nothing to pause. The state changes without a
    // loaded track too, so a silent run behaves like one with sound.
    if (musicState_ != MusicState::Playing) return;
    musicState_ = MusicState::Paused;
    if (music_) Mix_PauseMusic();
}

void AudioPlayer::resumeBackgroundMusic() {
    record({AudioRequest::Kind::ResumeMusic, {}});
    if (musicState_ != MusicState::Paused) return;
    musicState_ = MusicState::Playing;
    if (music_) Mix_ResumeMusic();
}

void AudioPlayer::setBackgroundMusicVolume(float v) {
    AudioRequest r{AudioRequest::Kind::MusicVolume, {}};
    r.volume = v;
    record(r);
    musicVolume_ = unit(v);
    if (opened_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

bool AudioPlayer::isBackgroundMusicPlaying() const {
    if (musicState_ != MusicState::Playing) return false;
    // A track played once ends by itself; only the mixer knows when.
    if (music_ && !musicLoops_) return Mix_PlayingMusic() != 0;
    // Looping music, and music that could not be loaded, follow the player's state alone. Without
    // a device, a track played once therefore counts as playing until it is stopped or paused.
    return true;
}

Mix_Chunk* AudioPlayer::effectFor(const std::string& path) {
    auto found = effects_.find(path);
    if (found != effects_.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    std::string full = FileUtils::shared().fullPathFor(path);
    if (full.empty()) {
        warnOnce("AudioPlayer: missing sound \"" + path + "\"");
    } else {
        chunk = Mix_LoadWAV(full.c_str());
        if (!chunk) warnOnce("AudioPlayer: cannot decode sound \"" + full + "\": " + Mix_GetError());
    }
    // A failed sound is remembered too, so it is not looked for at every play.
    effects_[path] = chunk;
    return chunk;
}

unsigned AudioPlayer::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    AudioRequest r{AudioRequest::Kind::PlayEffect, path};
    r.loop = loop;
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
    record(r);
    unsigned id = nextEffectId_++;
    if (!ensureOpen()) {
        // Silent anyway, but a missing file is still worth its log line. It
        // is looked for once: a battle plays its few sounds hundreds of
        // times, and each look is a walk of the file system.
        if (soundsLookedFor_.insert(path).second && FileUtils::shared().fullPathFor(path).empty())
            warnOnce("AudioPlayer: missing sound \"" + path + "\"");
        return id;
    }
    Mix_Chunk* chunk = effectFor(path);
    if (!chunk) return id;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        logWarning("AudioPlayer: no free channel for \"%s\": %s", path.c_str(), Mix_GetError());
        return id;
    }
    channelGain_[static_cast<size_t>(channel)] = unit(gain);
    Mix_Volume(channel, mixerVolume(unit(gain) * effectsVolume_));
    // Full level on the near side; the far side fades linearly to silence.
    float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    return id;
}

void AudioPlayer::stopAllEffects() {
    record({AudioRequest::Kind::StopAllEffects, {}});
    // Does not open the mixer, as a closed one has nothing to stop.
    if (opened_) Mix_HaltChannel(-1);
}

void AudioPlayer::setEffectsVolume(float v) {
    AudioRequest r{AudioRequest::Kind::EffectsVolume, {}};
    r.volume = v;
    record(r);
    effectsVolume_ = unit(v);
    if (!opened_) return;
    // Works from the stored gains rather than the channels' present volumes, so nothing is lost on
    // the way: gain 0.5 goes from 64 to 0 at effects volume 0 and back to 64 at 1.
    for (size_t ch = 0; ch < channelGain_.size(); ++ch) {
        Mix_Volume(static_cast<int>(ch), mixerVolume(channelGain_[ch] * effectsVolume_));
    }
}

void AudioPlayer::shutdown() {
    if (opened_) {
        Mix_HaltChannel(-1);
        freeMusic();
        for (auto& [path, chunk] : effects_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    effects_.clear();
    soundsLookedFor_.clear();
    warned_.clear();
    music_ = nullptr;
    currentMusic_.clear();
    musicState_ = MusicState::Stopped;
    opened_ = false;
    openFailed_ = false;
    ownsAudioSubsystem_ = false;
}

void AudioPlayer::record(AudioRequest request) {
    // Drops 2048 entries at once when 4096 are held, so the costly shift of the rest happens
    // rarely rather than at every request. Positions and references into requests() do not survive
    // it.
    if (requests_.size() >= kRequestRecordLimit)
        requests_.erase(requests_.begin(),
                        requests_.begin() + static_cast<std::ptrdiff_t>(kRequestRecordLimit / 2));
    requests_.push_back(std::move(request));
}

} // namespace engine
