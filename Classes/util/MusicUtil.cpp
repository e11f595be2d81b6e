/*
 * Holds the music and effect switches and volumes in static members and gates the calls to the
 * engine's audio by them. initialize() reads the saved choices and SaveSettings() writes the same
 * five values back. Two more flags, never saved, record whether a scene has asked for music and
 * whether it should be sounding; with the remembered path they let a later switch-on start a track
 * that was requested while music was off.
 */
#include "util/MusicUtil.h"

#include "Engine/audio/Audio.h"
#include "Engine/core/Files.h"
#include "Engine/core/Store.h"
#include "util/Format.h"
#include "util/ReaderWriter.h"

namespace util {
namespace {

namespace audio = engine::audio;

constexpr const char* MusicKey = "kMusicKey";
constexpr const char* EffectKey = "kEffectKey";
constexpr const char* MusicVolumeKey = "kMusicVolumeKey";
constexpr const char* EffectVolumeKey = "kEffectVolumeKey";
constexpr const char* SilentModeKey = "kSilentModeKey";

}  // namespace

void MusicUtil::initialize() {
  is_bg_music_on_ = ReaderWriter::LoadBooleanFromXML(MusicKey, true);
  is_effect_music_on_ = ReaderWriter::LoadBooleanFromXML(EffectKey, true);
  isSilentMode = ReaderWriter::LoadBooleanFromXML(SilentModeKey, false);
  // Goes through the setter so that the audio engine receives the stored volume as well as the
  // field.
  SetMusicVolume(ReaderWriter::LoadFloatFromXML(MusicVolumeKey, 1));
  SetEffectVolume(ReaderWriter::LoadFloatFromXML(EffectVolumeKey, 1));
}

void MusicUtil::SaveSettings() {
  engine::store().writeTogether([] {
    ReaderWriter::SaveBooleanToXML(MusicKey, is_bg_music_on_);
    ReaderWriter::SaveBooleanToXML(EffectKey, is_effect_music_on_);
    ReaderWriter::SaveBooleanToXML(SilentModeKey, isSilentMode);
    ReaderWriter::SaveFloatFromXML(MusicVolumeKey, music_volume);
    ReaderWriter::SaveFloatFromXML(EffectVolumeKey, effect_volume);
  });
}

void MusicUtil::PlayBackgroundMusic(const std::string& path, bool loop) {
  bg_music_name_ = path;
  is_on_play_scene = true;
  // The path and the scene flag are set before this return, because set_is_background_music_on()
  // needs both to start the track later.
  if (!is_bg_music_on_) return;
  is_play_bg = true;
  audio::playMusic(path, loop);
}

void MusicUtil::StopBackgroundMusic() {
  is_play_bg = false;
  is_on_play_scene = false;
  audio::stopMusic();
}

void MusicUtil::PauseBackgroundMusic() {
  if (is_bg_music_on_) audio::pauseMusic();
}

void MusicUtil::ResumeBackgroundMusic() {
  // Pausing leaves is_play_bg set, while stopping clears it, so a resume after
  // StopBackgroundMusic() does nothing.
  if (is_bg_music_on_ && is_play_bg) audio::resumeMusic();
}

void MusicUtil::LookUp(const std::string& path) { audio::lookUp(path); }

unsigned MusicUtil::PlayEffectMusic(const std::string& path) {
  return is_effect_music_on_ ? audio::playEffect(path) : 0;
}

void MusicUtil::StopEffect(unsigned id) { audio::stopEffect(id); }

void MusicUtil::PauseEffect() {
  if (is_effect_music_on_) audio::pauseEffects();
}

void MusicUtil::ResumeEffect() {
  if (is_effect_music_on_) audio::resumeEffects();
}

void MusicUtil::set_is_background_music_on(bool on) {
  // Without this return, setting "on" twice would resume music that PauseBackgroundMusic() had
  // paused.
  if (on == is_bg_music_on_) return;
  is_bg_music_on_ = on;
  is_play_bg = on;
  if (!on) {
    // Pauses rather than stops, and leaves is_on_play_scene alone, so that switching on again can
    // carry on.
    audio::pauseMusic();
  } else if (audio::isMusicPlaying()) {
    audio::resumeMusic();
  } else if (is_on_play_scene) {
    audio::playMusic(bg_music_name_, true);
  }
}

void MusicUtil::SetMusicVolume(float volume) {
  music_volume = volume;
  audio::setMusicVolume(volume);
}

void MusicUtil::SetEffectVolume(float volume) {
  effect_volume = volume;
  audio::setEffectsVolume(volume);
}

std::string MusicUtil::getBackgroundValue() {
  return str_format("is_bg_music_on_ : %d, is_play_bg : %d, isMusicPlaying : %d, is_on_play_scene : %d",
                    is_bg_music_on_, is_play_bg, audio::isMusicPlaying(), is_on_play_scene);
}

std::string MusicUtil::getBackgroundPath() { return engine::files::find(bg_music_name_); }

}  // namespace util
