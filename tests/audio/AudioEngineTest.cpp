/*
 * Tests the audio engine in its two states. With no device open it plays nothing but keeps its
 * state and records each request, and most tests read that record back in order. Once a device is
 * open, requests go to the mixer and the record stays empty. The engine is a single shared
 * instance, so the fixture resets it around each test and gathers the logged errors.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace {

using engine::AudioCall;
using engine::AudioCallKind;
using engine::AudioEngine;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioEngine::resetInstance();
        // The sink captures this fixture, so TearDown must replace it before the fixture is
        // destroyed.
        engine::setLogSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        AudioEngine::resetInstance();
        engine::setLogSink({});
        // The variable belongs to the process and would otherwise choose the driver for later
        // tests.
        unsetenv("SDL_AUDIODRIVER");
    }
    AudioEngine& audio() { return AudioEngine::instance(); }
    std::vector<std::string> errors;
};

TEST_F(AudioTest, MusicReplacesMusicAndEveryRequestIsRecorded) {
    audio().playMusic("res/sound/menu.mp3");
    audio().playMusic("res/sound/battle.mp3", false);
    EXPECT_EQ(audio().getCurrentMusic(), "res/sound/battle.mp3");
    EXPECT_TRUE(audio().isMusicPlaying());

    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    // A pause keeps the track's name, so a resume knows what to go on with; a stop clears it.
    EXPECT_EQ(audio().getCurrentMusic(), "res/sound/battle.mp3");
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getCurrentMusic(), "");

    const auto& calls = audio().getRecordedCalls();
    // Five requests give five records: starting a second track adds no stop for the first.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, AudioCallKind::PlayMusic);
    EXPECT_EQ(calls[0].path, "res/sound/menu.mp3");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[1].kind, AudioCallKind::PlayMusic);
    EXPECT_EQ(calls[1].path, "res/sound/battle.mp3");
    EXPECT_FALSE(calls[1].loop);
    EXPECT_EQ(calls[2].kind, AudioCallKind::PauseMusic);
    EXPECT_EQ(calls[3].kind, AudioCallKind::ResumeMusic);
    EXPECT_EQ(calls[4].kind, AudioCallKind::StopMusic);
    // The stop is recorded with the track it ended, although the current music is already empty by
    // then.
    EXPECT_EQ(calls[4].path, "res/sound/battle.mp3");
}

TEST_F(AudioTest, PauseWithoutMusicLeavesNothingPlaying) {
    audio().pauseMusic();
    // A resume with no track must not turn the playing flag on.
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getCurrentMusic(), "");
}

TEST_F(AudioTest, VolumesAreClampedAndRecorded) {
    struct Case {
        double given, kept;
    };
    for (const Case c : {Case{0.25, 0.25}, Case{-1, 0}, Case{3, 1}, Case{0, 0}}) {
        // Each round reads entries 0 and 1, so the earlier rounds must be gone.
        audio().clearRecordedCalls();
        audio().setMusicVolume(c.given);
        audio().setEffectsVolume(c.given);
        EXPECT_EQ(audio().getMusicVolume(), c.kept) << c.given;
        EXPECT_EQ(audio().getEffectsVolume(), c.kept) << c.given;
        const auto& calls = audio().getRecordedCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].kind, AudioCallKind::MusicVolume);
        // The record holds the volume after clamping: -1 is recorded as 0 and 3 as 1.
        EXPECT_EQ(calls[0].volume, c.kept);
        EXPECT_EQ(calls[1].kind, AudioCallKind::EffectsVolume);
        EXPECT_EQ(calls[1].volume, c.kept);
    }
}

// Muting is a volume of 0: the track still starts and runs, so raising the volume makes it heard.
TEST_F(AudioTest, RequestsWhileMutedStillRunAtVolumeZero) {
    audio().setMusicVolume(0);
    audio().setEffectsVolume(0);
    // Drops the two volume records, so that the list starts with the music.
    audio().clearRecordedCalls();
    audio().playMusic("res/sound/menu.mp3");
    const int id = audio().playEffect("res/sound/touch.wav");
    // 0 is the id of an effect that could not be played, so a muted effect must still get a real
    // one.
    EXPECT_NE(id, 0);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getCurrentMusic(), "res/sound/menu.mp3");

    const auto& calls = audio().getRecordedCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, AudioCallKind::PlayMusic);
    EXPECT_EQ(calls[0].volume, 0);
    EXPECT_EQ(calls[1].kind, AudioCallKind::PlayEffect);
    EXPECT_EQ(calls[1].path, "res/sound/touch.wav");
    EXPECT_EQ(calls[1].volume, 0);
    EXPECT_EQ(calls[1].effectId, id);
}

TEST_F(AudioTest, EffectsGetDistinctIdsAndStopsAreRecorded) {
    const int a = audio().playEffect("res/sound/boom.wav");
    const int b = audio().playEffect("res/sound/beam.wav", true);
    EXPECT_NE(a, b);
    audio().stopEffect(b);
    // Recorded even though one effect was already stopped by its id.
    audio().stopAllEffects();
    audio().preloadEffect("res/sound/boom.wav");
    audio().preloadMusic("res/sound/boss.mp3");

    std::vector<AudioCallKind> kinds;
    for (const AudioCall& c : audio().getRecordedCalls()) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<AudioCallKind>{AudioCallKind::PlayEffect, AudioCallKind::PlayEffect,
                                                 AudioCallKind::StopEffect, AudioCallKind::StopAllEffects,
                                                 AudioCallKind::PreloadEffect, AudioCallKind::PreloadMusic}));
    EXPECT_TRUE(audio().getRecordedCalls()[1].loop);
    // The stop carries the id that playEffect returned, which ties it to the looping effect at
    // index 1.
    EXPECT_EQ(audio().getRecordedCalls()[2].effectId, b);
    EXPECT_EQ(audio().getRecordedCalls()[5].path, "res/sound/boss.mp3");
}

// A machine without a sound device: the game goes on silent, says so once, and keeps recording.
TEST_F(AudioTest, FailedDeviceRunsSilentAndLogsOnce) {
    // Must be set before openDevice, which is when SDL picks its driver.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio().openDevice());
    // The second try fails as well but adds no error, which the count of 1 below relies on.
    EXPECT_FALSE(audio().openDevice());
    EXPECT_TRUE(audio().isSilent());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("silent"), std::string::npos);

    audio().playMusic("res/sound/menu.mp3");
    audio().playEffect("res/sound/touch.wav");
    ASSERT_EQ(audio().getRecordedCalls().size(), 2u);
    // Playing state is kept without a device, so callers need no separate path for a silent
    // machine.
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(errors.size(), 1u);
}

// A short silent WAV, enough for SDL_mixer to load as a track and as an effect.
std::string writeSilentWav(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / "silence.wav";
    // One second of 16-bit mono sound: 22050 samples of 2 bytes make 44100 bytes of data.
    const uint32_t samples = 22050, rate = 22050, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes in the machine's own order; WAV wants the low byte first, which holds on
    // little-endian hosts.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 of header and 44100 of data give 44136.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    // The format block is 16 bytes: PCM, one channel, the sample rate, bytes per second, bytes per
    // sample frame and bits per sample. These must agree with the data size above.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) u16(0);
    // The stream closes as the function returns, so the caller gets the path of a complete file.
    return file.string();
}

// SDL's dummy driver is a device that plays into nothing: the real mixer path, without speakers.
TEST_F(AudioTest, OpenDeviceStopsRecordingAndPlaysThroughTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().openDevice());
    EXPECT_FALSE(audio().isSilent());

    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("starwing-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string wav = writeSilentWav(dir);
    audio().playMusic(wav, true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_GT(audio().playEffect(wav), 0);
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    // With a device open, the calls above reach the mixer and leave no record.
    EXPECT_TRUE(audio().getRecordedCalls().empty());
    EXPECT_TRUE(errors.empty());

    // A missing file is reported, and the engine plays on.
    EXPECT_EQ(audio().playEffect((dir / "missing.wav").string()), 0);
    EXPECT_FALSE(errors.empty());
    audio().closeDevice();
    EXPECT_TRUE(audio().isSilent());
    // Removed last, after the device is closed and nothing plays from these files.
    std::filesystem::remove_all(dir);
}

}  // namespace
