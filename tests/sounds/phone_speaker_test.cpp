// The game is heard through a phone's small speaker, which passes little
// below 300 Hz: a hit cracks as well as thumps, and the map's and the
// battle's music, at the low volume those pages play it, is not lost under
// the title's. (That every effect keeps its weight through such a speaker is
// checked beside the other effect files' checks.)
#include "decoded_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using soundtest::DecodedSound;

namespace {

constexpr double kSpeakerCutoffHz = 300.0;

std::filesystem::path fileOf(std::string_view path) {
    return soundtest::resourceFolder() / std::string(path);
}

// Level of a channel as a phone speaker plays it, dB of full scale.
double speakerDb(const std::vector<float>& channel) {
    return soundtest::rmsDb(soundtest::highPassed(channel, kSpeakerCutoffHz));
}

// Level of the 1-4 kHz band (where a crack lives), dB of full scale.
double crackBandDb(const std::vector<float>& channel) {
    return soundtest::rmsDb(soundtest::lowPassed(soundtest::highPassed(channel, 1000.0), 4000.0));
}

} // namespace

// A blow landing on an enemy: the thump alone disappears on a phone, so the
// crack over it must carry a good share of the sound.
TEST(HitOnAPhone, CracksInTheOneToFourKilohertzBandOverItsThump) {
    ASSERT_TRUE(soundtest::openMixer());
    for (const char* path : {"sound/enemy_hited_1.mp3", "sound/enemy_hited_2.mp3"}) {
        std::optional<DecodedSound> sound = soundtest::decode(fileOf(path));
        ASSERT_TRUE(sound) << path;
        const double full = soundtest::rmsDb(sound->left);
        const double crack = crackBandDb(sound->left);
        RecordProperty(std::filesystem::path(path).stem().string() + "_crack_under_whole_db",
                       std::to_string(full - crack));
        EXPECT_GE(crack - full, -8.0)
            << path << ": the 1-4 kHz band is " << full - crack << " dB under the whole sound";
    }
}

// Each page sets the music's volume (the title plays at full volume, the hero
// page at half, the map and the battle at a fifth); through a phone's
// speaker the quieter pages still play within 8 dB of the title.
TEST(MusicOnAPhone, PlaysWithinEightDecibelsOfTheTitleAtThePagesVolumes) {
    ASSERT_TRUE(soundtest::openMixer());
    struct PageMusic {
        const char* path;
        double volume;
    };
    const PageMusic title{"sound/start_game.mp3", 1.0};
    const std::vector<PageMusic> others{
        {"sound/shop_bg.mp3", 0.5},    {"sound/missionchoose_bg.mp3", 0.2}, {"sound/bmg_fight1.mp3", 0.2},
        {"sound/bmg_fight2.mp3", 0.2}, {"sound/bmg_fight3.mp3", 0.2},       {"sound/bmg_fight4.mp3", 0.2},
        {"sound/bmg_fight5.mp3", 0.2}, {"sound/bmg_fight6.mp3", 0.2},       {"sound/bmg_fight7.mp3", 0.2},
    };
    // Each song's level through the speaker at its page's volume; the song's
    // own loss through the speaker goes into the test's report too.
    auto heardDb = [](const PageMusic& music) {
        std::optional<DecodedSound> sound = soundtest::decode(fileOf(music.path));
        if (!sound) return -200.0;
        const double level = 0.5 * (speakerDb(sound->left) + speakerDb(sound->right));
        const double whole = 0.5 * (soundtest::rmsDb(sound->left) + soundtest::rmsDb(sound->right));
        const std::string name = std::filesystem::path(music.path).stem().string();
        RecordProperty(name + "_speaker_loss_db", std::to_string(whole - level));
        return level + 20.0 * std::log10(music.volume);
    };
    const double titleDb = heardDb(title);
    ASSERT_GT(titleDb, -60.0) << title.path;
    for (const PageMusic& music : others) {
        const double db = heardDb(music);
        RecordProperty(std::filesystem::path(music.path).stem().string() + "_under_title_db",
                       std::to_string(titleDb - db));
        EXPECT_GE(db, titleDb - 8.0) << music.path << " plays at " << db << " dBFS, the title at " << titleDb;
        EXPECT_LE(db, titleDb + 8.0) << music.path << " plays at " << db << " dBFS, the title at " << titleDb;
    }
}
