#pragma once

#include <string>

// One music track and any number of effects. The device is opened, and the sound library loaded, by the first sound;
// without one, or on a simulated clock, everything is silent. A missing file is a logged error either way. A sound's
// file is looked up once while the folders searched stay as they are. Main thread only.
namespace engine::audio {

// Looks a sound's file up now, so that playing it later asks the disk nothing.
void lookUp(const std::string& path);

// Replaces the present track.
void playMusic(const std::string& path, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
// False while paused.
bool isMusicPlaying();

// Gives an id for stopEffect, which is 0 only when the file is missing.
unsigned playEffect(const std::string& path, bool loop = false);
// Does nothing when the effect has ended.
void stopEffect(unsigned id);
void stopEffects();
void pauseEffects();
void resumeEffects();

// From 0 to 1.
void setMusicVolume(float volume);
float musicVolume();
void setEffectsVolume(float volume);
float effectsVolume();

// Stops everything, and frees the sounds and the device.
void shutDown();

}  // namespace engine::audio
