// AudioPlayer: background music and sound effects on SDL2_mixer, with an
// observable record of every request.
//
// The mixer is opened lazily, on the first request that needs sound. Without
// an audio device (or with SDL_AUDIODRIVER=dummy) the player still records
// every request and keeps its state; it is simply silent. Paths are resource
// names resolved through FileUtils' search paths; a missing or undecodable
// sound is logged once with its path and stays silent (once until shutdown:
// the player opened again names it again). Effects are decoded
// once and cached per path.
//
// Effects: gain and the effects volume multiply into the channel volume; pan
// in -1 (left) .. 1 (right) uses Mix_SetPanning with the far side attenuated
// linearly. Pitch is recorded but not applied: SDL2_mixer has no resampling
// per channel, and the game only ever plays at pitch 1.
//
// Headless runs choose a silent player (setSilent): it opens no device,
// allocates no mixer channels and decodes nothing, yet records every request
// and keeps the music state as a sounding one would, so that nothing the game
// asks for is dropped however fast the frames are stepped (a dummy device's
// channels are freed by the wall clock only, and a fast headless battle would
// run out of them).
//
// Only the engine's main thread uses the player. Depends on SDL2, SDL2_mixer,
// FileUtils and the engine log.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// One request made of the player, exactly as it was asked.
struct AudioRequest {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopAllEffects,
        EffectsVolume
    } kind;            // what was asked
    std::string path;  // resource name of the music or effect (PlayMusic, PlayEffect)
    bool loop = false; // play again at the end (PlayMusic, PlayEffect)
    float pitch = 1;   // playback speed factor asked for an effect (PlayEffect; recorded only)
    float pan = 0;     // stereo position asked, -1 left .. 1 right (PlayEffect)
    float gain = 1;    // loudness factor of one effect, 0..1 (PlayEffect)
    float volume = 0;  // volume asked, 0..1 (MusicVolume, EffectsVolume)
};

class AudioPlayer {
  public:
    static AudioPlayer& shared();

    // Starts `path` as the background music (replacing any), looping or once.
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    // Continues music that was paused; does nothing when none was started.
    void resumeBackgroundMusic();
    // Music volume 0..1 (values outside are clamped); 1 at first.
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    // True from playBackgroundMusic (or resume) until stop or pause, and until
    // the mixer reports that a track played once has ended.
    bool isBackgroundMusicPlaying() const;

    // Plays an effect; returns an id (> 0) naming this play, silent or not.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopAllEffects();
    // Effects volume 0..1 (values outside are clamped); 1 at first.
    void setEffectsVolume(float v);
    float getEffectsVolume() const { return effectsVolume_; }

    // Every request since the start (or the last clearRequests), oldest first;
    // a long session keeps only the latest ones (at most kRequestRecordLimit).
    const std::vector<AudioRequest>& requests() const { return requests_; }
    static constexpr std::size_t kRequestRecordLimit = 4096;
    void clearRequests() { requests_.clear(); }

    // The resource name of the music now started (playing or paused); empty
    // when none.
    const std::string& currentMusic() const { return currentMusic_; }

    // Silent (headless): no device, no channels, nothing decoded; requests
    // are still recorded and a missing file still logged. Choosing it closes
    // a mixer already open.
    void setSilent(bool silent);
    bool isSilent() const { return silent_; }

    // Stops all sound, frees the decoded sounds and closes the mixer; the
    // record and the volumes are kept, and the next request reopens it. What
    // it looked for and what it said of missing or undecodable sounds is
    // forgotten: the player opened again looks and names them again.
    void shutdown();

    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

  private:
    AudioPlayer() = default;

    enum class MusicState { Stopped, Playing, Paused };

    bool ensureOpen();
    Mix_Chunk* effectFor(const std::string& path);
    void freeMusic();
    // Logs `line` as a warning the first time since the last shutdown.
    void warnOnce(const std::string& line);
    // Appends to the record; past the limit the older half is dropped, so the
    // game's own record stays small however long it runs.
    void record(AudioRequest request);

    std::vector<AudioRequest> requests_; // the record of requests
    std::map<std::string, Mix_Chunk*>
        effects_;                           // decoded effects by resource name (null: missing or undecodable)
    std::set<std::string> soundsLookedFor_; // effects a silent player has looked for on disk (found or not)
    std::set<std::string> warned_;          // warnings logged since the last shutdown (each said once)
    std::vector<float> channelGain_;        // gain (0..1) of the effect last started on each mixer channel
    Mix_Music* music_ = nullptr;            // decoded current music, null when none or silent
    std::string currentMusic_;              // resource name of the current music, "" when none
    bool musicLoops_ = false;               // the current music loops
    MusicState musicState_ = MusicState::Stopped; // what the player was last asked to do with the music
    float musicVolume_ = 1.0f;                    // music volume, 0..1
    float effectsVolume_ = 1.0f;                  // effects volume, 0..1
    unsigned nextEffectId_ = 1;                   // id the next playEffect returns
    bool opened_ = false;                         // the mixer is open
    bool openFailed_ = false;                     // opening failed; silent until shutdown
    bool silent_ = false;                         // chosen silent: never opens the mixer
    bool ownsAudioSubsystem_ = false;             // this player initialised SDL's audio subsystem
};

} // namespace engine
