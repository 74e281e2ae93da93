// SoundRender: rendering of catalogue rows.
#include "SoundRender.h"

#include "Effects.h"
#include "Mp3Encoder.h"
#include "Songs.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Asks the same finders as renderSound() but renders nothing, so true means only that a recipe or
// song exists, not that encoding it will succeed.
bool hasRecipe(const SoundEntry& entry) {
    if (entry.kind == SoundKind::Effect) return findEffectRecipe(entry.path) != nullptr;
    return findSong(entry.path) != nullptr;
}

std::optional<RenderedSound> renderSound(const SoundEntry& entry) {
    RenderedSound sound;
    if (entry.kind == SoundKind::Effect) {
        const EffectRecipe* recipe = findEffectRecipe(entry.path);
        if (recipe == nullptr) return std::nullopt;
        Mono signal = renderEffect(*recipe);
        // Length and levels are taken from the rendered samples before encoding, so they do not
        // include what MP3 compression changes.
        sound.seconds = static_cast<float>(signal.size()) / kSampleRate;
        sound.peak = peakOf(signal);
        sound.dc = meanOf(signal);
        sound.rms = rmsOf(signal);
        sound.mp3 = encodeMp3(signal, kEffectKbps);
    } else {
        const Song* song = findSong(entry.path);
        if (song == nullptr) return std::nullopt;
        std::optional<Stereo> signal = renderSong(*song);
        if (!signal) return std::nullopt;
        sound.seconds = static_cast<float>(signal->left.size()) / kSampleRate;
        sound.peak = std::max(peakOf(signal->left), peakOf(signal->right));
        float dcLeft = meanOf(signal->left), dcRight = meanOf(signal->right);
        // Keeps the sign of the larger offset: -0.02 and 0.01 give -0.02. An average would let
        // opposite offsets cancel and hide both.
        sound.dc = std::fabs(dcLeft) > std::fabs(dcRight) ? dcLeft : dcRight;
        sound.rms = 0.5f * (rmsOf(signal->left) + rmsOf(signal->right));
        sound.mp3 = encodeMp3(*signal, kMusicKbps);
    }
    // No bytes at all counts as a failed encoding, checked once here for both kinds.
    if (sound.mp3.empty()) {
        engine::log("soundgen: encoding %.*s failed", static_cast<int>(entry.path.size()), entry.path.data());
        return std::nullopt;
    }
    return sound;
}

} // namespace soundgen
