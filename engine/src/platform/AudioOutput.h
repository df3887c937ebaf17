#pragma once
// What AudioEngine plays through when a sound device is open. Paths are already resolved to files; volumes
// are 0..1. The engine keeps the game's view (current track, volumes); an output only makes the sound.
#include <memory>
#include <string>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // False when the file cannot be loaded (the output logs why).
    virtual bool playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual void preloadMusic(const std::string& file) = 0;
    // A channel number, or -1 when the effect could not be played.
    virtual int playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(int channel) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(double volume) = 0;
    virtual void preloadEffect(const std::string& file) = 0;
};

// The SDL_mixer output; null (with the reason in `error`) when no device could be opened.
std::unique_ptr<AudioOutput> openMixerOutput(std::string& error);

}  // namespace engine
