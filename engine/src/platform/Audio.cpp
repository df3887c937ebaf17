/*
 * Plays music and effects through a mixer output, and carries on without one. Requests are noted
 * through record(), which keeps them while isSilent() holds, and go on to the output only if it is
 * open. Volumes, the current track and the pause flag are held here, so they can be set and asked
 * for with no device. Effects are known to callers by ids, which effectChannels_ maps to the
 * mixer's channels.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/AudioOutput.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& slot() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

double clampVolume(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

AudioEngine& AudioEngine::instance() {
    if (!slot()) slot() = std::make_unique<AudioEngine>();
    return *slot();
}

// References obtained from instance() end here; the next call to it builds a fresh engine.
void AudioEngine::resetInstance() { slot().reset(); }

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

bool AudioEngine::openDevice() {
    if (output_) return true;
    std::string error;
    output_ = openMixerOutput(error);
    if (!output_) {
        // Logged once per engine, however often opening is tried again.
        if (!deviceFailureLogged_) logError("audio: no sound device (" + error + "); the game runs silent");
        deviceFailureLogged_ = true;
        return false;
    }
    // A new output knows nothing of volumes set while there was none, so they are handed over
    // here.
    output_->setMusicVolume(musicVolume_);
    output_->setEffectsVolume(effectsVolume_);
    return true;
}

void AudioEngine::closeDevice() {
    output_.reset();
    // The channel numbers belonged to the closed output and mean nothing to the next one.
    effectChannels_.clear();
}

void AudioEngine::record(AudioCall call) {
    if (isSilent()) calls_.push_back(std::move(call));
}

std::string AudioEngine::resolve(std::string_view path) const {
    return FileUtils::instance().locate(path);
}

// --- Music ---

void AudioEngine::playMusic(std::string_view path, bool loop) {
    currentMusic_ = path;
    musicPaused_ = false;
    record({AudioCallKind::PlayMusic, currentMusic_, loop, musicVolume_, 0});
    if (!output_) return;
    const std::string file = resolve(path);
    // The old track stops even when the new file is not found, so the output never goes on with
    // music that currentMusic_ no longer names.
    output_->stopMusic();
    if (!file.empty()) output_->playMusic(file, loop);
}

void AudioEngine::stopMusic() {
    // Noted before the name is cleared, so the entry tells which track was stopped.
    record({AudioCallKind::StopMusic, currentMusic_, false, musicVolume_, 0});
    currentMusic_.clear();
    musicPaused_ = false;
    if (output_) output_->stopMusic();
}

void AudioEngine::pauseMusic() {
    record({AudioCallKind::PauseMusic, currentMusic_, false, musicVolume_, 0});
    if (currentMusic_.empty()) return;
    musicPaused_ = true;
    if (output_) output_->pauseMusic();
}

void AudioEngine::resumeMusic() {
    record({AudioCallKind::ResumeMusic, currentMusic_, false, musicVolume_, 0});
    if (currentMusic_.empty()) return;
    musicPaused_ = false;
    if (output_) output_->resumeMusic();
}

bool AudioEngine::isMusicPlaying() const {
    if (currentMusic_.empty() || musicPaused_) return false;
    // Without an output nothing reports the end of a track, so one played without looping counts
    // as playing until it is stopped or paused.
    return output_ ? output_->isMusicPlaying() : true;
}

void AudioEngine::setMusicVolume(double volume) {
    musicVolume_ = clampVolume(volume);
    record({AudioCallKind::MusicVolume, {}, false, musicVolume_, 0});
    if (output_) output_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadMusic(std::string_view path) {
    record({AudioCallKind::PreloadMusic, std::string(path), false, musicVolume_, 0});
    if (!output_) return;
    const std::string file = resolve(path);
    if (!file.empty()) output_->preloadMusic(file);
}

// --- Effects ---

int AudioEngine::playEffect(std::string_view path, bool loop) {
    const int id = nextEffectId_++;
    record({AudioCallKind::PlayEffect, std::string(path), loop, effectsVolume_, id});
    // With no device the caller still gets a fresh id, as if the effect played. With one, a
    // missing file or a negative channel gives 0, and the id taken above is not used again.
    if (!output_) return id;
    const std::string file = resolve(path);
    const int channel = file.empty() ? -1 : output_->playEffect(file, loop);
    if (channel < 0) return 0;
    // A channel serves one effect at a time: the id it played before can no longer stop it.
    std::erase_if(effectChannels_, [&](const auto& entry) { return entry.second == channel; });
    effectChannels_[id] = channel;
    return id;
}

void AudioEngine::stopEffect(int effectId) {
    record({AudioCallKind::StopEffect, {}, false, effectsVolume_, effectId});
    auto it = effectChannels_.find(effectId);
    // The id may be unknown because its channel was since given to another effect; stopping by
    // channel would then cut off the wrong sound.
    if (it == effectChannels_.end()) return;
    if (output_) output_->stopEffect(it->second);
    effectChannels_.erase(it);
}

void AudioEngine::stopAllEffects() {
    record({AudioCallKind::StopAllEffects, {}, false, effectsVolume_, 0});
    effectChannels_.clear();
    if (output_) output_->stopAllEffects();
}

void AudioEngine::setEffectsVolume(double volume) {
    effectsVolume_ = clampVolume(volume);
    record({AudioCallKind::EffectsVolume, {}, false, effectsVolume_, 0});
    if (output_) output_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::preloadEffect(std::string_view path) {
    record({AudioCallKind::PreloadEffect, std::string(path), false, effectsVolume_, 0});
    if (!output_) return;
    const std::string file = resolve(path);
    if (!file.empty()) output_->preloadEffect(file);
}

}  // namespace engine
