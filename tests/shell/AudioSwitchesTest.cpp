// The music and effect switches: what the player hears, what is kept across restarts.
#include "ShellFixture.h"

#include <vector>

#include "engine/Audio.h"
#include "engine/FileUtils.h"

namespace shell_test {
namespace {

using engine::AudioCallKind;

// Filters the recorded calls by kind and keeps their order, so index 1 is the second call of that
// kind. The result is a copy that does not grow with later calls, which is why the tests ask again
// after each step.
std::vector<engine::AudioCall> calls(AudioCallKind kind) {
    std::vector<engine::AudioCall> out;
    for (const auto& call : engine::AudioEngine::instance().getRecordedCalls())
        if (call.kind == kind) out.push_back(call);
    return out;
}

// A switch as the next start of the game reads it from disk.
bool storedOnDisk(const StoredBoolKey& key) {
    // A store of its own, not the shared instance, so the answer comes from the file and not from
    // what the running game holds in memory.
    engine::KeyValueStore disk(engine::FileUtils::instance());
    return readStoredKey(disk, key);
}

class AudioSwitches : public ShellTest {};

// Sends six music requests with music on, off and on again: the PlayMusic count stays at 1 through
// the first five and reaches 2 only when another track is asked for with music on.
TEST_F(AudioSwitches, MusicRequestsFollowTheSwitchAndNeverRestartTheTrack) {
    EXPECT_FALSE(AudioUtil::isBgm().has_value()) << "unset until the first request";

    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    EXPECT_TRUE(storedOnDisk(STORED_KEY::IS_AUDIO_INIT));
    EXPECT_TRUE(storedOnDisk(STORED_KEY::IS_BGM));
    EXPECT_TRUE(storedOnDisk(STORED_KEY::IS_SOUND));
    ASSERT_EQ(calls(AudioCallKind::PlayMusic).size(), 1u);
    EXPECT_EQ(calls(AudioCallKind::PlayMusic)[0].path, GAME_SOUND::MENU_BG);
    EXPECT_TRUE(calls(AudioCallKind::PlayMusic)[0].loop);

    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    EXPECT_EQ(calls(AudioCallKind::PlayMusic).size(), 1u) << "the track already playing is not restarted";

    AudioUtil::muteBGMusic();
    EXPECT_FALSE(storedOnDisk(STORED_KEY::IS_BGM));
    // Muting turns the volume to 0 and leaves the track running, so switching music on again needs
    // no second PlayMusic.
    EXPECT_EQ(engine::AudioEngine::instance().getMusicVolume(), 0);
    EXPECT_EQ(engine::AudioEngine::instance().getCurrentMusic(), GAME_SOUND::MENU_BG) << "muted, still running";

    // Had this dropped request replaced the remembered track, the menu request after openBGMusic
    // would look like a change of track and start the music over.
    AudioUtil::playBGMusic(GAME_SOUND::GAME_BG_0, true);
    EXPECT_EQ(calls(AudioCallKind::PlayMusic).size(), 1u) << "music off: the battle track is dropped";
    EXPECT_EQ(AudioUtil::currentTrack(), GAME_SOUND::MENU_BG) << "and not remembered";
    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    EXPECT_EQ(calls(AudioCallKind::PlayMusic).size(), 1u) << "back in the menu: still the current track";

    AudioUtil::openBGMusic();
    EXPECT_TRUE(storedOnDisk(STORED_KEY::IS_BGM));
    EXPECT_EQ(engine::AudioEngine::instance().getMusicVolume(), 1);
    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    EXPECT_EQ(calls(AudioCallKind::PlayMusic).size(), 1u) << "heard again without a restart";
    EXPECT_TRUE(engine::AudioEngine::instance().isMusicPlaying());

    AudioUtil::playBGMusic(GAME_SOUND::GAME_BG_0, true);
    ASSERT_EQ(calls(AudioCallKind::PlayMusic).size(), 2u);
    EXPECT_EQ(calls(AudioCallKind::PlayMusic)[1].path, GAME_SOUND::GAME_BG_0);
}

TEST_F(AudioSwitches, EffectsPlayOnlyWhileOn) {
    AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT, false);
    AudioUtil::muteEffect();
    AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT, false);
    EXPECT_FALSE(storedOnDisk(STORED_KEY::IS_SOUND));
    AudioUtil::openEffect();
    AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT, false);

    // Three presses, two calls: index 1 is the press after openEffect, not the muted one.
    const auto effects = calls(AudioCallKind::PlayEffect);
    ASSERT_EQ(effects.size(), 2u) << "the press while muted plays nothing; the next one after is heard";
    EXPECT_EQ(effects[1].path, GAME_SOUND::TOUCH_EFFECT);
    EXPECT_TRUE(storedOnDisk(STORED_KEY::IS_SOUND));
    EXPECT_EQ(engine::AudioEngine::instance().getEffectsVolume(), 1);
}

// The stream operator lets GoogleTest print a failing case by its name instead of as raw bytes.
struct Restart {
    friend std::ostream& operator<<(std::ostream& os, const Restart& c) { return os << c.name; }
    const char* name;
    bool musicOn, effectsOn;
};

const Restart kRestarts[] = {
    {"music_off", false, true},
    {"effects_off", true, false},
    {"both_off", false, false},
    {"both_on", true, true},
};

class AudioRestart : public ShellTest, public ::testing::WithParamInterface<Restart> {};

TEST_P(AudioRestart, TheSwitchesOutliveTheGame) {
    const Restart& r = GetParam();
    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);  // the first run stores both on
    if (!r.musicOn) AudioUtil::muteBGMusic();
    if (!r.effectsOn) AudioUtil::muteEffect();

    // The next start: the switches are read back at the splash's menu music.
    engine::KeyValueStore::instance().reset();
    // The first run's recorded calls go with the old engine, so the PlayMusic count at the end
    // covers the second start alone.
    engine::AudioEngine::resetInstance();
    AudioUtil::reset();
    MyApp::run();

    // An unset switch equals neither true nor false, so this also fails when the start never read
    // the stored value.
    EXPECT_EQ(AudioUtil::isBgm(), r.musicOn);
    EXPECT_EQ(AudioUtil::isSound(), r.effectsOn);
    auto& audio = engine::AudioEngine::instance();
    EXPECT_EQ(audio.getMusicVolume(), r.musicOn ? 1 : 0);
    EXPECT_EQ(audio.getEffectsVolume(), r.effectsOn ? 1 : 0);
    // Unlike muting in mid-session, where the track runs on at volume 0, a start with music off
    // makes no PlayMusic call.
    EXPECT_EQ(calls(AudioCallKind::PlayMusic).size(), r.musicOn ? 1u : 0u) << "no track starts while music is off";
}

INSTANTIATE_TEST_SUITE_P(Switches, AudioRestart, ::testing::ValuesIn(kRestarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
