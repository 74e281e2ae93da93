// GameSound: effects and music under the switches.
#include "audio/GameSound.h"

#include "engine/audio/AudioPlayer.h"
#include "state/DateSave.h"

using engine::AudioPlayer;

namespace gameSound {

// Reads the DateSave switches afresh at each request to start a sound, then calls the shared
// AudioPlayer; stops go straight through.
void playEffect(const std::string& path) {
    if (DateSave::isPlayEffect) AudioPlayer::shared().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void playMusic(const std::string& path, float volume) {
    if (!DateSave::isPlayBMG) return;
    AudioPlayer::shared().playBackgroundMusic(path, true);
    // Applied after the music has started. A volume of 0 passes the test and is set; the default
    // of -1 is not.
    if (volume >= 0) AudioPlayer::shared().setBackgroundMusicVolume(volume);
}

void stopMusic() {
    AudioPlayer::shared().stopBackgroundMusic();
}

void stopAllEffects() {
    AudioPlayer::shared().stopAllEffects();
}

} // namespace gameSound
