// Every sound of the game is in the generated folder as an MP3 that the game's
// mixer decodes: effects short, sounding at once and ending quietly; music 30
// to 60 s, looping without a click or a gap; all loud, unclipped, without DC.
#include "decoded_sound.h"
#include "support/FileBytes.h"
#include "tools/soundgen/SoundCatalogue.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <string>

using soundgen::kSoundCatalogue;
using soundgen::SoundEntry;
using soundgen::SoundKind;
using soundtest::DecodedSound;

namespace {

// The catalogue rows of one kind.
std::vector<SoundEntry> rowsOf(SoundKind kind) {
    std::vector<SoundEntry> rows;
    for (const SoundEntry& e : kSoundCatalogue) {
        if (e.kind == kind) rows.push_back(e);
    }
    return rows;
}

// Every file is decoded once and shared by the cases that look at it.
class SoundFile : public ::testing::TestWithParam<SoundEntry> {
  protected:
    std::filesystem::path file() const { return soundtest::resourceFolder() / GetParam().path; }

    const DecodedSound* decoded() {
        static std::map<std::string, std::optional<DecodedSound>> cache;
        std::string key(GetParam().path);
        auto it = cache.find(key);
        if (it == cache.end()) it = cache.emplace(key, soundtest::decode(file())).first;
        return it->second ? &*it->second : nullptr;
    }
};
class EffectFile : public SoundFile {};
class MusicFile : public SoundFile {};

// Mean absolute level of `count` samples from `start`.
double levelOf(const std::vector<float>& channel, std::size_t start, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + count && i < channel.size(); ++i)
        sum += std::fabs(channel[i]);
    return sum / static_cast<double>(count);
}

std::string caseName(const ::testing::TestParamInfo<SoundEntry>& info) {
    std::string name;
    for (char c : info.param.path.substr(6))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace

namespace soundgen {
// Failure messages name the file.
void PrintTo(const SoundEntry& entry, std::ostream* out) {
    *out << entry.path;
}
} // namespace soundgen

TEST_P(SoundFile, IsAnMp3WithoutTagsThatTheMixerDecodes) {
    ASSERT_FALSE(soundtest::resourceFolder().empty()) << "BT_RES_DIR is not set";
    std::vector<std::uint8_t> bytes = testsupport::readBytes(file());
    ASSERT_GT(bytes.size(), 1000u) << file();
    // MPEG-1 Layer III frame sync at the very start: no ID3 tag in front.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1] & 0xFE, 0xFA);
    EXPECT_NE(std::string(bytes.end() - 128, bytes.end() - 125), "TAG");
    ASSERT_NE(decoded(), nullptr) << Mix_GetError();
    EXPECT_FALSE(decoded()->left.empty());
}

TEST_P(EffectFile, IsShort) {
    const DecodedSound* sound = decoded();
    ASSERT_NE(sound, nullptr);
    EXPECT_GT(sound->seconds(), 0.02);
    EXPECT_LT(sound->seconds(), 4.0);
}

TEST_P(MusicFile, LastsHalfAMinuteToAMinuteAlsoWhenStreamed) {
    const DecodedSound* sound = decoded();
    ASSERT_NE(sound, nullptr);
    EXPECT_GE(sound->seconds(), 30.0);
    EXPECT_LE(sound->seconds(), 60.0);
    // The game streams music with Mix_LoadMUS: same file, same length.
    Mix_Music* music = Mix_LoadMUS(file().c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_NEAR(Mix_MusicDuration(music), sound->seconds(), 0.05);
    Mix_FreeMusic(music);
}

TEST_P(SoundFile, IsLoudWithoutClippingOrDcOffset) {
    const DecodedSound* sound = decoded();
    ASSERT_NE(sound, nullptr);
    for (const std::vector<float>* channel : {&sound->left, &sound->right}) {
        float peak = soundtest::peakOf(*channel);
        EXPECT_GT(peak, 0.5f) << "quieter than -6 dBFS";
        EXPECT_LT(peak, 0.98f) << "at full scale: clipped";
        EXPECT_LT(std::fabs(soundtest::meanOf(*channel)), 0.003) << "DC offset";
    }
}

// A phone's small speaker passes little below 300 Hz: an effect keeps its
// weight through it (at most 6 dB lost through a 300 Hz high-pass).
TEST_P(EffectFile, LosesAtMostSixDecibelsThroughAPhonesSpeaker) {
    const DecodedSound* sound = decoded();
    ASSERT_NE(sound, nullptr);
    const double full = soundtest::rmsDb(sound->left);
    const double speaker = soundtest::rmsDb(soundtest::highPassed(sound->left, 300.0));
    // The figures go into the test's report (--gtest_output), to compare
    // effects with one another through the speaker.
    RecordProperty("level_dbfs", std::to_string(full));
    RecordProperty("speaker_dbfs", std::to_string(speaker));
    EXPECT_GE(speaker - full, -6.0) << full << " dBFS in all, " << speaker << " dBFS through the speaker";
}

TEST_P(EffectFile, SoundsAtOnceAndEndsQuietly) {
    const DecodedSound* sound = decoded();
    ASSERT_NE(sound, nullptr);
    // Without the encoder-delay note the decoder would open with ~25 ms of silence.
    std::size_t firstSound = 0;
    while (firstSound < sound->left.size() && std::fabs(sound->left[firstSound]) < 0.002f)
        ++firstSound;
    EXPECT_LT(firstSound, static_cast<std::size_t>(soundtest::kMixRate / 100)) << "starts late";
    // The last 2 ms are near silence, so playback stops without a click.
    std::size_t tail = soundtest::kMixRate / 500;
    ASSERT_GT(sound->left.size(), tail);
    EXPECT_LT(levelOf(sound->left, sound->left.size() - tail, tail), 0.01);
}

TEST_P(MusicFile, LoopsWithoutAClickOrAGap) {
    const DecodedSound* sound = decoded();
    ASSERT_NE(sound, nullptr);
    for (const std::vector<float>* channel : {&sound->left, &sound->right}) {
        // The step from the last sample to the first is no bigger than the
        // steps the music itself makes.
        float wrap = std::fabs(channel->front() - channel->back());
        EXPECT_LE(wrap, soundtest::stepQuantile(*channel, 0.999)) << "click at the loop point";
        // And neither end is a stretch of silence (the encoder's padding).
        std::size_t edge = soundtest::kMixRate / 40;
        EXPECT_GT(levelOf(*channel, 0, edge), 0.01) << "silent start: a gap at the loop point";
        EXPECT_GT(levelOf(*channel, channel->size() - edge, edge), 0.01)
            << "silent end: a gap at the loop point";
    }
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundFile, ::testing::ValuesIn(kSoundCatalogue), caseName);
INSTANTIATE_TEST_SUITE_P(EveryEffect, EffectFile, ::testing::ValuesIn(rowsOf(SoundKind::Effect)), caseName);
INSTANTIATE_TEST_SUITE_P(EveryPieceOfMusic, MusicFile, ::testing::ValuesIn(rowsOf(SoundKind::Music)),
                         caseName);

// The catalogue holds every sound the game's code names, each once.
TEST(SoundCatalogue, NamesEveryHeroStageAndPageSoundOnce) {
    std::map<std::string, int> seen;
    for (const SoundEntry& e : kSoundCatalogue)
        ++seen[std::string(e.path)];
    for (const auto& [path, count] : seen)
        EXPECT_EQ(count, 1) << path;
    // Names the game builds from formats: the first attack of every hero,
    // the music of every stage.
    for (int hero = 1; hero <= 3; ++hero) {
        std::string base = "sound/role" + std::to_string(hero) + "/role" + std::to_string(hero);
        for (const char* suffix : {"_attack_1.mp3", "_behit.mp3", "_dead.mp3"}) {
            EXPECT_EQ(seen.count(base + suffix), 1u) << base + suffix;
        }
    }
    // Big stage S plays "bmg_fightS" on even missions and "bmg_fight(S+1)" on odd ones.
    for (int stage = 1; stage <= 6; ++stage) {
        for (int music : {stage, stage + 1})
            EXPECT_EQ(seen.count("sound/bmg_fight" + std::to_string(music) + ".mp3"), 1u) << stage;
    }
}
