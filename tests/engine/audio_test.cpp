// Audio player: the record of requests, the music state, missing and
// undecodable sounds (silent, logged once), and real playback through the
// mixer on SDL's dummy audio driver.
#include "engine/audio/AudioPlayer.h"
#include "engine/base/FileUtils.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioPlayer;
using engine::AudioRequest;
using Kind = AudioRequest::Kind;

// Writes a mono 16-bit PCM WAV file of a sine tone.
void writeToneWav(const fs::path& p, int sampleRate, double seconds, double hertz) {
    // A fraction of a sample is cut off. At 22050 Hz, 0.5 s gives 11025 samples and, at two bytes
    // each, 22050 data bytes.
    auto frames = static_cast<uint32_t>(sampleRate * seconds);
    uint32_t dataBytes = frames * 2;
    std::ofstream out(p, std::ios::binary);
    // Both helpers write a number's bytes as they lie in memory, which on a little-endian machine
    // is the order WAV uses.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first eight bytes of the file: 36 bytes of remaining header
    // plus the data, so 22086 for 22050 data bytes.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Length of the format block that follows, up to the bits per sample.
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<uint32_t>(sampleRate));
    // Bytes per second, which for mono 16-bit sound is twice the sample rate. The next two fields
    // are the bytes per sample frame and the bits per sample.
    u32(static_cast<uint32_t>(sampleRate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        // A peak of 8000 is about a quarter of the 16-bit range, so the conversion cannot
        // overflow.
        auto s = static_cast<int16_t>(8000.0 * std::sin(2.0 * M_PI * hertz * i / sampleRate));
        u16(static_cast<uint16_t>(s));
    }
}

// Each test starts with a closed player, an empty record, volumes at 1, and a
// folder of sounds on the search path: a real tone and a broken file.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string pattern = (fs::path(::testing::TempDir()) / "bt_audio_XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so afterwards the pattern holds the name
        // of the folder it made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::create_directories(folder_ / "sound");
        writeToneWav(folder_ / "sound" / "tone.wav", 22050, 0.5, 440.0);
        std::ofstream(folder_ / "sound" / "broken.wav") << "RIFF but nothing that decodes";
        savedPaths_ = engine::FileUtils::shared().searchPaths();
        engine::FileUtils::shared().addSearchPath(folder_.string());
        // The player is one per process and would carry state from test to test. The record is
        // cleared last because the volume setters above it are themselves recorded as requests.
        player().shutdown();
        player().setBackgroundMusicVolume(1.0f);
        player().setEffectsVolume(1.0f);
        player().clearRequests();
    }
    void TearDown() override {
        // The player is closed before the folder goes, so it is no longer playing from files about
        // to be deleted.
        player().shutdown();
        player().clearRequests();
        engine::FileUtils::shared().setSearchPaths(savedPaths_);
        // With an error code, a failed removal does not throw out of the clean-up.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    AudioPlayer& player() { return AudioPlayer::shared(); }

    // The first mixer channel now playing, or -1.
    static int playingChannel() {
        // An argument of -1 asks for the number of channels without changing it.
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
            if (Mix_Playing(ch)) return ch;
        }
        return -1;
    }

    fs::path folder_;                     // temporary sound folder
    std::vector<std::string> savedPaths_; // search paths before the test
};

// Lines of `log` that mention `text`.
int linesMentioning(const std::string& log, const std::string& text) {
    int count = 0;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        if (log.substr(start, end - start).find(text) != std::string::npos) ++count;
        // Steps over the line break. After the last line this lies past the end, which ends the
        // loop.
        start = end + 1;
    }
    return count;
}

// Comparing field by field makes a failure name the field that differs.
void expectRequest(const AudioRequest& got, const AudioRequest& want) {
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.path, want.path);
    EXPECT_EQ(got.loop, want.loop);
    EXPECT_FLOAT_EQ(got.pitch, want.pitch);
    EXPECT_FLOAT_EQ(got.pan, want.pan);
    EXPECT_FLOAT_EQ(got.gain, want.gain);
    EXPECT_FLOAT_EQ(got.volume, want.volume);
}

// The defaults are the values the player is expected to record for fields a request does not use.
// They matter because expectRequest compares every field whatever the kind.
AudioRequest request(Kind kind, std::string path = {}, bool loop = false, float pitch = 1, float pan = 0,
                     float gain = 1, float volume = 0) {
    AudioRequest r{kind, std::move(path)};
    r.loop = loop;
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
    r.volume = volume;
    return r;
}

TEST_F(AudioTest, EveryRequestIsRecordedInOrderAsAsked) {
    player().playBackgroundMusic("sound/tone.wav");
    player().setBackgroundMusicVolume(0.5f);
    player().pauseBackgroundMusic();
    player().resumeBackgroundMusic();
    player().playEffect("sound/tone.wav", false, 1.5f, -0.25f, 0.75f);
    player().playEffect("sound/missing.mp3");
    player().setEffectsVolume(2.0f); // recorded as asked, applied clamped
    player().stopAllEffects();
    player().stopBackgroundMusic();
    player().playBackgroundMusic("sound/tone.wav", false);

    // The first entry expects a loop although the call left it out, so music loops by default,
    // whereas effects do not. The missing sound is listed like the others.
    const std::vector<AudioRequest> want = {
        request(Kind::PlayMusic, "sound/tone.wav", true),
        request(Kind::MusicVolume, {}, false, 1, 0, 1, 0.5f),
        request(Kind::PauseMusic),
        request(Kind::ResumeMusic),
        request(Kind::PlayEffect, "sound/tone.wav", false, 1.5f, -0.25f, 0.75f),
        request(Kind::PlayEffect, "sound/missing.mp3"),
        request(Kind::EffectsVolume, {}, false, 1, 0, 1, 2.0f),
        request(Kind::StopAllEffects),
        request(Kind::StopMusic),
        request(Kind::PlayMusic, "sound/tone.wav", false),
    };
    // A fatal check, so the loop below never indexes past the end of a shorter record.
    ASSERT_EQ(player().requests().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("request " + std::to_string(i));
        expectRequest(player().requests()[i], want[i]);
    }
    player().clearRequests();
    EXPECT_TRUE(player().requests().empty());
}

TEST_F(AudioTest, MusicStateFollowsPlayPauseResumeAndStop) {
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    EXPECT_EQ(player().currentMusic(), "");
    player().resumeBackgroundMusic(); // nothing was started
    EXPECT_FALSE(player().isBackgroundMusicPlaying());

    player().playBackgroundMusic("sound/tone.wav");
    EXPECT_TRUE(player().isBackgroundMusicPlaying());
    EXPECT_EQ(player().currentMusic(), "sound/tone.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    player().pauseBackgroundMusic();
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    // Paused music keeps its name and its place in the mixer, while the player reports it as not
    // playing. Stopping also clears the name, which is why a later resume has nothing to bring
    // back.
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(player().currentMusic(), "sound/tone.wav");
    player().resumeBackgroundMusic();
    EXPECT_TRUE(player().isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 0);
    player().stopBackgroundMusic();
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(player().currentMusic(), "");
    player().resumeBackgroundMusic(); // stopped music does not come back
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float asked; // volume asked
        float kept;  // volume the player then reports
    };
    // NaN has its own case because every ordered comparison with it is false, so a simple clamp
    // could let it through. It must end as 0.
    const Case cases[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {0.0f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        player().setBackgroundMusicVolume(c.asked);
        player().setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(player().getBackgroundMusicVolume(), c.kept);
        EXPECT_FLOAT_EQ(player().getEffectsVolume(), c.kept);
    }
}

// Runs in a fresh process (the player is one per process), before any request.
TEST(AudioPlayerDeathTest, VolumesStartAtOne) {
    // In this style the child process starts the test program anew and runs only this test, so it
    // does not inherit a player that earlier tests have used.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto startsAtOne = [] {
        const AudioPlayer& p = AudioPlayer::shared();
        return p.getBackgroundMusicVolume() == 1.0f && p.getEffectsVolume() == 1.0f && p.requests().empty();
    };
    // The exit status carries the child's answer back to the parent: 0 when all three conditions
    // held.
    EXPECT_EXIT(std::exit(startsAtOne() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Runs in a fresh process that ends normally after SDL was shut down first, as
// a program that forgets the player would: nothing the player decoded may be
// left allocated (in the sanitizer build the leak check ends the process
// with another status).
TEST(AudioPlayerDeathTest, DecodedSoundsAreFreedAtExitEvenAfterSdlWasShutDown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The child runs the body again from the top under its own process id, so it writes its tones
    // into a folder of its own.
    fs::path folder = fs::path(::testing::TempDir()) / ("bt_audio_exit_" + std::to_string(getpid()));
    fs::create_directories(folder);
    writeToneWav(folder / "low.wav", 22050, 0.3, 220.0);
    writeToneWav(folder / "high.wav", 22050, 0.3, 880.0);
    auto playThenQuit = [&] {
        AudioPlayer& p = AudioPlayer::shared();
        // The second effect takes the channel the first one left, so the
        // mixer no longer points at the first one: only the player does.
        p.playEffect((folder / "low.wav").string());
        p.stopAllEffects();
        p.playEffect((folder / "high.wav").string());
        p.playBackgroundMusic((folder / "low.wav").string(), true);
        // SDL goes down while the player still holds its sounds, so the player's clean-up at exit
        // has to work without it.
        SDL_Quit();
    };
    // std::exit runs the destructors of static objects, which a direct _exit would skip together
    // with the clean-up being tested.
    EXPECT_EXIT((playThenQuit(), std::exit(0)), ::testing::ExitedWithCode(0), "");
    std::error_code ec;
    fs::remove_all(folder, ec);
}

TEST_F(AudioTest, AnEffectPlaysOnAMixerChannelWithItsGainTimesTheEffectsVolume) {
    player().setEffectsVolume(0.5f);
    // Looping keeps the half-second tone on its channel for as long as the checks take.
    unsigned first = player().playEffect("sound/tone.wav", true, 1.0f, 0.0f, 0.5f);
    int channel = playingChannel();
    ASSERT_GE(channel, 0) << "the dummy driver should have the effect on a channel";
    // Half the gain times half the effects volume is a quarter: 32 of the mixer's 128. Passing -1
    // only reads the volume.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    player().setEffectsVolume(1.0f);
    // A new effects volume reaches sounds already playing: 0.5 × 1 gives 64 of 128.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    unsigned second = player().playEffect("sound/tone.wav", true);
    EXPECT_NE(first, 0u);
    // The first effect is still looping, so the two handles must differ, and 0 is never the handle
    // of an effect that started.
    EXPECT_NE(first, second);
    player().stopAllEffects();
    EXPECT_EQ(playingChannel(), -1);
}

TEST_F(AudioTest, MissingAndUndecodableSoundsAreSilentAndLoggedOnceWithTheirPath) {
    struct Case {
        const char* what; // case name
        const char* path; // resource name played
        bool music;       // played as music rather than as an effect
    };
    const Case cases[] = {
        {"missing effect", "sound/no_such_effect.mp3", false},
        {"broken effect", "sound/broken.wav", false},
        {"missing music", "sound/no_such_music.mp3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i) {
            if (c.music) {
                player().playBackgroundMusic(c.path);
            } else {
                player().playEffect(c.path);
            }
        }
        std::string log = ::testing::internal::GetCapturedStderr();
        // Three attempts at the same path must leave one line in the log, not three.
        EXPECT_EQ(linesMentioning(log, c.path), 1) << log;
        EXPECT_EQ(playingChannel(), -1);
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
    // Still asked for, so still in the record; the player's own state goes on.
    EXPECT_EQ(player().requests().size(), 9u);
    EXPECT_EQ(player().currentMusic(), "sound/no_such_music.mp3");
}

// A game started again in the same process (the phone keeps the process
// when it recreates the game) shuts the player down and opens it again: the
// player opened again names a missing sound again, once.
TEST_F(AudioTest, APlayerOpenedAgainNamesAMissingSoundAgain) {
    struct Case {
        const char* what; // case name
        bool silent;      // the player is chosen silent
        bool music;       // played as music rather than as an effect
    };
    const Case cases[] = {
        {"effect", false, false},
        {"effect of a silent player", true, false},
        {"music", false, true},
    };
    const std::string path = "sound/no_such_sound.mp3";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().setSilent(c.silent);
        ::testing::internal::CaptureStderr();
        for (int opening = 0; opening < 2; ++opening) {
            for (int i = 0; i < 3; ++i) {
                if (c.music) {
                    player().playBackgroundMusic(path);
                } else {
                    player().playEffect(path);
                }
            }
            player().shutdown();
        }
        std::string log = ::testing::internal::GetCapturedStderr();
        player().setSilent(false);
        EXPECT_EQ(linesMentioning(log, path), 2) << log;
    }
}

TEST_F(AudioTest, WithoutAnAudioDeviceEveryRequestIsRecordedAndTheStateKept) {
    // SDL picks its audio driver when audio is initialised, so with audio already running the
    // change below would have no effect.
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "another part of this process holds SDL audio";
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    std::string saved = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    ::testing::internal::CaptureStderr();
    player().playBackgroundMusic("sound/tone.wav");
    player().playEffect("sound/tone.wav");
    player().pauseBackgroundMusic();
    std::string log = ::testing::internal::GetCapturedStderr();
    // Restored before the checks, so that a fatal failure cannot leave the bad driver name for
    // later tests.
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);

    EXPECT_NE(log.find("silent"), std::string::npos) << log;
    ASSERT_EQ(player().requests().size(), 3u);
    EXPECT_EQ(player().requests()[1].kind, Kind::PlayEffect);
    EXPECT_EQ(player().currentMusic(), "sound/tone.wav");
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    player().resumeBackgroundMusic();
    // Pause and resume still change the reported state with no device behind them, so callers see
    // the same answers as with sound.
    EXPECT_TRUE(player().isBackgroundMusicPlaying());
}

} // namespace

// A headless run steps frames far faster than sounds end: a silent player
// keeps every request however many come at once, opens no device and so has
// no channel to run out of.
TEST_F(AudioTest, ASilentPlayerRecordsEveryRequestAndOpensNoDevice) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "another part of this process holds SDL audio";
    player().setSilent(true);
    ::testing::internal::CaptureStderr();
    player().playBackgroundMusic("sound/tone.wav");
    for (int i = 0; i < 100; ++i)
        player().playEffect("sound/tone.wav");
    player().playEffect("sound/no_such_effect.mp3");
    std::string log = ::testing::internal::GetCapturedStderr();
    player().setSilent(false);

    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    EXPECT_EQ(player().requests().size(), 102u);
    EXPECT_EQ(player().requests().back().path, "sound/no_such_effect.mp3");
    EXPECT_TRUE(player().isBackgroundMusicPlaying());
    // The missing file is still named; nothing else is said.
    EXPECT_EQ(linesMentioning(log, "AudioPlayer"), 1) << log;
    EXPECT_EQ(linesMentioning(log, "no_such_effect"), 1) << log;
}

TEST_F(AudioTest, ALongSessionKeepsOnlyTheLatestRequests) {
    // Ten more than the record may hold, so the oldest requests have to be dropped.
    const std::size_t asked = AudioPlayer::kRequestRecordLimit + 10;
    for (std::size_t i = 0; i < asked; ++i)
        player().playEffect("sound/missing.mp3", false, 1, 0, static_cast<float>(i % 2));
    player().stopAllEffects();
    const auto& record = player().requests();
    EXPECT_LE(record.size(), AudioPlayer::kRequestRecordLimit);
    // The two bounds leave the player free to drop old requests in batches, as long as at least
    // half the limit remains.
    EXPECT_GE(record.size(), AudioPlayer::kRequestRecordLimit / 2);
    expectRequest(record.back(), request(Kind::StopAllEffects));
    // The newest entries must survive in order. The last effect has index limit + 9, which is odd
    // for an even limit, so its gain is 1.
    expectRequest(record[record.size() - 2], request(Kind::PlayEffect, "sound/missing.mp3", false, 1, 0, 1));
}
