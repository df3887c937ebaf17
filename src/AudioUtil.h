#pragma once
// AudioUtil: the one door to sound. Every track and effect of the game is asked for here, and the player's
// two switches, music and effects, live here and in the key-value store ("IsBgm", "IsSound", with
// "IsAudioInit" once they have been stored), so they survive restarts.
//
// The switches stay unset until the first request, which reads them (or, on the first run, stores both on).
// A request for the track already playing is ignored, and one made while music is off is dropped and not
// remembered. Muting turns the volume down: the track playing keeps running silently, so switching music on
// again makes it heard without a restart.
#include <optional>
#include <string_view>

namespace AudioUtil {

// Reads the switches (first run: stores both on). Runs by itself on the first request; screens never call it.
void init();

// Starts the track, replacing the one playing, unless it is the current track or music is off.
void playBGMusic(std::string_view path, bool loop = true);
// Plays the effect when effects are on.
void playEffect(std::string_view path, bool loop = false);

void muteBGMusic();
void openBGMusic();
void muteEffect();
void openEffect();

// The switches; nullopt until the first request has read them.
std::optional<bool> isBgm();
std::optional<bool> isSound();
// The track last started; empty before the first.
std::string_view currentTrack();

// Back to the state of a fresh start: switches unset, no current track. For tests.
void reset();

}  // namespace AudioUtil
