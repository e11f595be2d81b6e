#pragma once

#include <string>

namespace util {

// Plays music and effects as the player's switches and volumes allow. A change lasts beyond this run once
// SaveSettings() is called.
class MusicUtil {
 public:
  static void initialize();
  static void SaveSettings();

  // The track is remembered even while music is off, and starts when it is switched on.
  static void PlayBackgroundMusic(const std::string& path, bool loop);
  static void StopBackgroundMusic();
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();
  // Looks a sound's file up ahead, so that playing it later asks the disk nothing.
  static void LookUp(const std::string& path);

  // Gives an id for StopEffect, or 0 while effects are off.
  static unsigned PlayEffectMusic(const std::string& path);
  static void StopEffect(unsigned id);
  static void PauseEffect();
  static void ResumeEffect();

  static bool is_background_music_on() { return is_bg_music_on_; }
  static void set_is_background_music_on(bool on);
  static bool is_effect_music_on() { return is_effect_music_on_; }
  static void set_is_effect_music_on(bool on) { is_effect_music_on_ = on; }

  // From 0 to 1.
  static float GetMusicVolume() { return music_volume; }
  static void SetMusicVolume(float volume);
  static float GetEffectVolume() { return effect_volume; }
  static void SetEffectVolume(float volume);

  // Only the attached games heed it.
  static bool is_Silent_Mode() { return isSilentMode; }
  static void set_Silent_Mode(bool silent) { isSilentMode = silent; }

  // For the diagnostics of the settings page.
  static std::string getBackgroundValue();
  static std::string getBackgroundPath();

 private:
  static inline bool is_bg_music_on_ = true;
  static inline bool is_effect_music_on_ = true;
  static inline float music_volume = 1;
  static inline float effect_volume = 1;
  static inline bool isSilentMode = false;

  static inline std::string bg_music_name_;
  static inline bool is_on_play_scene = false;  // A scene has asked for music and not stopped it.
  static inline bool is_play_bg = false;        // The music is meant to be heard.
};

}  // namespace util
