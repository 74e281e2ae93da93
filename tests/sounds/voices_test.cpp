// The heroes' voices are their own: in the hurt grunt and in the knock-down
// groan hero 3 (the girl fighter) sounds higher and brighter than hero 1, and
// hero 2 (the soldier) lower and darker, by what a listener hears as a clearly
// different voice (pitch apart by at least a fifth of its value, colour by a
// tenth). The interface click is as loud as the other page sounds and long
// enough to hear.
#include "decoded_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One shout of the three heroes: the file's ending and where the voice sounds.
struct Shout {
    const char* suffix; // "_behit.mp3", "_dead.mp3"
    double from, to;    // the voiced stretch, seconds (after the blow's thump)
};

// Pitch and colour of one hero's shout.
struct VoiceMeasure {
    double pitch = 0;    // fundamental, Hz
    double centroid = 0; // spectral centroid above 300 Hz, Hz
};

VoiceMeasure measure(int hero, const Shout& shout) {
    const std::string file =
        "sound/role" + std::to_string(hero) + "/role" + std::to_string(hero) + shout.suffix;
    const std::optional<soundtest::DecodedSound> sound =
        soundtest::decode(soundtest::resourceFolder() / file);
    if (!sound) {
        ADD_FAILURE() << file << " does not decode";
        return {};
    }
    return {soundtest::pitchHz(sound->left, shout.from, shout.to, 70, 700),
            soundtest::centroidHz(sound->left, shout.from, shout.to, 300)};
}

TEST(HeroVoices, GirlFighterHigherAndSoldierLowerThanTheWhiteFighter) {
    const Shout shouts[] = {{"_behit.mp3", 0.06, 0.2}, {"_dead.mp3", 0.1, 0.5}};
    for (const Shout& shout : shouts) {
        const VoiceMeasure white = measure(1, shout), soldier = measure(2, shout), girl = measure(3, shout);
        SCOPED_TRACE(std::string(shout.suffix) + ": pitch " + std::to_string(soldier.pitch) + " / " +
                     std::to_string(white.pitch) + " / " + std::to_string(girl.pitch) + " Hz, centroid " +
                     std::to_string(soldier.centroid) + " / " + std::to_string(white.centroid) + " / " +
                     std::to_string(girl.centroid) + " Hz (heroes 2 / 1 / 3)");
        ASSERT_GT(white.pitch, 0.0) << "no voice found";
        EXPECT_GT(girl.pitch, white.pitch * 1.2);
        EXPECT_LT(soldier.pitch, white.pitch / 1.2);
        EXPECT_GT(girl.centroid, white.centroid * 1.1);
        EXPECT_LT(soldier.centroid, white.centroid / 1.1);
    }
}

TEST(InterfaceSounds, ButtonClickIsAsLoudAsThePageSoundsAndLongEnoughToHear) {
    const auto loudness = [](const char* file) {
        const std::optional<soundtest::DecodedSound> sound =
            soundtest::decode(soundtest::resourceFolder() / file);
        EXPECT_TRUE(sound.has_value()) << file;
        return sound ? soundtest::loudestRms(sound->left, 0.1) : 0.0;
    };
    std::vector<double> others;
    for (const char* file :
         {"sound/start_click.mp3", "sound/star.mp3", "sound/jump.mp3", "sound/startmission.mp3",
          "sound/updatecall.mp3", "sound/updateclose.mp3", "sound/skillup.mp3"})
        others.push_back(loudness(file));
    std::nth_element(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(others.size() / 2),
                     others.end());
    const double median = others[others.size() / 2];
    const double click = loudness("sound/btn_click.mp3");
    // Within 3 dB of the median page sound over its loudest tenth of a second.
    EXPECT_GT(click, median * 0.7) << "click " << click << ", page sounds' median " << median;
    const std::optional<soundtest::DecodedSound> sound =
        soundtest::decode(soundtest::resourceFolder() / "sound/btn_click.mp3");
    ASSERT_TRUE(sound.has_value());
    EXPECT_GE(soundtest::audibleSeconds(sound->left, 20), 0.06) << "too short to hear";
}

} // namespace
