// Sound through SDL_mixer. Tracks and effects are loaded once and kept until the device closes, so a
// preloaded effect costs nothing when it is played in battle.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Log.h"
#include "platform/AudioOutput.h"

namespace engine {
namespace {

// Caps how many effects sound at once: while all 16 channels are busy, a further playEffect gets
// -1.
constexpr int kEffectChannels = 16;

// Clamps before scaling, because SDL_mixer reads a negative volume as a query and would change
// nothing. With MIX_MAX_VOLUME at 128, 0.5 gives 64, 0.3 gives 38 (38.4 rounded), and 1.7 gives
// 128.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// Owns the loaded sounds and the open device. openMixerOutput constructs it only once the device
// is open, and the destructor gives everything back.
class MixerOutput : public AudioOutput {
public:
    ~MixerOutput() override {
        // Playback stops first so that no channel still reads a chunk when it is freed. The sounds
        // go before the device closes, and the SDL subsystem goes last, the reverse of
        // openMixerOutput.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
        for (auto& [file, music] : tracks_) Mix_FreeMusic(music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& file, bool loop) override {
        Mix_Music* music = loadMusic(file);
        if (!music) return false;
        if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
            logError("audio: cannot play music " + file + ": " + Mix_GetError());
            return false;
        }
        return true;
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    // SDL_mixer still counts paused music as playing, so the pause has to be tested separately.
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
    void setMusicVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    void preloadMusic(const std::string& file) override { loadMusic(file); }

    int playEffect(const std::string& file, bool loop) override {
        Mix_Chunk* chunk = loadEffect(file);
        if (!chunk) return -1;
        // -1 with every channel busy: the effect is dropped, as a phone drops it.
        return Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    void stopEffect(int channel) override { Mix_HaltChannel(channel); }
    void stopAllEffects() override { Mix_HaltChannel(-1); }
    // Channel -1 addresses all channels. The volume belongs to the channel, not the chunk, so
    // effects started later get it too.
    void setEffectsVolume(double volume) override { Mix_Volume(-1, mixerVolume(volume)); }
    void preloadEffect(const std::string& file) override { loadEffect(file); }

private:
    // The first request for a file reads it and later ones return the stored pointer. A failed
    // load is not stored, so the next request tries again and logs again.
    Mix_Music* loadMusic(const std::string& file) {
        if (auto it = tracks_.find(file); it != tracks_.end()) return it->second;
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        if (!music) {
            logError("audio: cannot load music " + file + ": " + Mix_GetError());
            return nullptr;
        }
        tracks_.emplace(file, music);
        return music;
    }

    Mix_Chunk* loadEffect(const std::string& file) {
        if (auto it = effects_.find(file); it != effects_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            logError("audio: cannot load effect " + file + ": " + Mix_GetError());
            return nullptr;
        }
        effects_.emplace(file, chunk);
        return chunk;
    }

    // Raw pointers owned by this object. They stay valid until the destructor, so callers must not
    // free them.
    std::unordered_map<std::string, Mix_Music*> tracks_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
};

}  // namespace

std::unique_ptr<AudioOutput> openMixerOutput(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // 44100 Hz stereo with 1024 sample frames per buffer, about 23 ms of sound at a time.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the shutdown calls, which could replace it.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::make_unique<MixerOutput>();
}

}  // namespace engine
