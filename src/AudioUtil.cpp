#include "AudioUtil.h"

#include <string>

#include "config.h"
#include "engine/Audio.h"

namespace AudioUtil {
namespace {

struct Switches {
    std::optional<bool> music;
    std::optional<bool> effects;
    std::string track;  // the track last started
};

Switches& state() {
    static Switches s;
    return s;
}

double volumeFor(bool on) { return on ? 1.0 : 0.0; }

// Muting turns the volume down only: a track playing runs on silently.
void switchMusic(bool on) {
    state().music = on;
    engine::AudioEngine::instance().setMusicVolume(volumeFor(on));
    writeStoredKey(STORED_KEY::IS_BGM, on);
}

void switchEffects(bool on) {
    state().effects = on;
    engine::AudioEngine::instance().setEffectsVolume(volumeFor(on));
    writeStoredKey(STORED_KEY::IS_SOUND, on);
}

}  // namespace

void init() {
    Switches& s = state();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    if (!readStoredKey(STORED_KEY::IS_AUDIO_INIT)) {
        // First run: both on, at the volumes the audio engine starts with.
        writeStoredKey(STORED_KEY::IS_BGM, true);
        writeStoredKey(STORED_KEY::IS_SOUND, true);
        writeStoredKey(STORED_KEY::IS_AUDIO_INIT, true);
        s.music = true;
        s.effects = true;
        return;
    }
    s.music = readStoredKey(STORED_KEY::IS_BGM);
    s.effects = readStoredKey(STORED_KEY::IS_SOUND);
    audio.setMusicVolume(volumeFor(*s.music));
    audio.setEffectsVolume(volumeFor(*s.effects));
}

void playBGMusic(std::string_view path, bool loop) {
    Switches& s = state();
    if (!s.music) init();
    if (path == s.track) return;  // already playing: never restarted
    if (!*s.music) return;        // dropped, and not remembered as the current track
    s.track = path;
    engine::AudioEngine::instance().playMusic(path, loop);
}

void playEffect(std::string_view path, bool loop) {
    Switches& s = state();
    if (!s.effects) init();
    if (*s.effects) engine::AudioEngine::instance().playEffect(path, loop);
}

void muteBGMusic() { switchMusic(false); }
void openBGMusic() { switchMusic(true); }
void muteEffect() { switchEffects(false); }
void openEffect() { switchEffects(true); }

std::optional<bool> isBgm() { return state().music; }
std::optional<bool> isSound() { return state().effects; }
std::string_view currentTrack() { return state().track; }

void reset() { state() = Switches{}; }

}  // namespace AudioUtil
