#pragma once
// Sound: one music track at a time and any number of short effects, each with its own volume.
//
// The engine starts silent. The window build opens the sound device (openDevice); when there is none, or in
// headless runs and tests, the game goes on without sound and every request is written to a log of calls
// that tests read (getRecordedCalls). A request made at volume 0 is carried out like any other: muted music
// keeps running, so turning the volume up again makes it audible without a restart.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioOutput;

enum class AudioCallKind {
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    MusicVolume,
    PreloadMusic,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    EffectsVolume,
    PreloadEffect,
};

// One request as the silent engine saw it. `volume` is the volume of the call's kind at the time of the
// call (the new volume for a volume call); `effectId` the id a PlayEffect handed out or a StopEffect named.
struct AudioCall {
    AudioCallKind kind;
    std::string path;
    bool loop = false;
    double volume = 1;
    int effectId = 0;
};

class AudioEngine {
public:
    // The process-wide engine; resetInstance() closes the device and forgets every track, volume and call.
    static AudioEngine& instance();
    static void resetInstance();

    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens the sound device through SDL_mixer. On failure the engine stays silent, logs it once and keeps
    // recording; true once a device is open.
    bool openDevice();
    void closeDevice();
    // No device: requests are recorded instead of heard.
    bool isSilent() const { return output_ == nullptr; }

    // --- Music: one track; a new one replaces the one playing. ---
    void playMusic(std::string_view path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // Started and neither stopped, paused nor (with a device) run out.
    bool isMusicPlaying() const;
    // The track last started and not stopped since; empty when there is none.
    const std::string& getCurrentMusic() const { return currentMusic_; }
    // 0..1; values outside are clamped.
    void setMusicVolume(double volume);
    double getMusicVolume() const { return musicVolume_; }
    void preloadMusic(std::string_view path);

    // --- Effects. ---
    // Returns an id for stopEffect; 0 when the effect could not be played.
    int playEffect(std::string_view path, bool loop = false);
    void stopEffect(int effectId);
    void stopAllEffects();
    void setEffectsVolume(double volume);
    double getEffectsVolume() const { return effectsVolume_; }
    void preloadEffect(std::string_view path);

    // --- The log of calls made while silent, oldest first. ---
    const std::vector<AudioCall>& getRecordedCalls() const { return calls_; }
    void clearRecordedCalls() { calls_.clear(); }

private:
    void record(AudioCall call);
    std::string resolve(std::string_view path) const;

    std::unique_ptr<AudioOutput> output_;
    bool deviceFailureLogged_ = false;
    std::string currentMusic_;
    bool musicPaused_ = false;
    double musicVolume_ = 1;
    double effectsVolume_ = 1;
    int nextEffectId_ = 1;
    std::unordered_map<int, int> effectChannels_;  // effect id -> the channel playing it
    std::vector<AudioCall> calls_;
};

}  // namespace engine
