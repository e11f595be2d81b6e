#include "Engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "Engine/core/Clock.h"
#include "Engine/core/Cores.h"
#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"

namespace engine::audio {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 24;
constexpr int AllChannels = -1;
constexpr int FirstFreeChannel = -1;
constexpr int Endlessly = -1;

enum class Device { Untried, Open, Absent };
enum class Track { Stopped, Playing, Paused };

struct Free {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct Mixer {
  Device device = Device::Untried;
  Track track = Track::Stopped;
  std::unique_ptr<Mix_Music, Free> music;
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;  // By full path; null when unreadable.
  // The full paths of the sounds found so far, by the path asked for, while the folders searched stay as they were:
  // looking a file up on disk costs a frame more than all else that playing it does.
  std::unordered_map<std::string, std::string> soundPaths;
  uint64_t soundPathsVersion = 0;
  std::array<unsigned, ChannelCount> effectOnChannel{};
  unsigned lastEffect = 0;
  float musicVolume = 1;
  float effectsVolume = 1;
};

Mixer& mixer() { return immortal<Mixer>(); }
bool isOpen() { return mixer().device == Device::Open; }

void applyVolumes() {
  if (!isOpen()) return;
  Mix_VolumeMusic(static_cast<int>(mixer().musicVolume * MIX_MAX_VOLUME));
  Mix_Volume(AllChannels, static_cast<int>(mixer().effectsVolume * MIX_MAX_VOLUME));
}

#if defined(__linux__) && !defined(__ANDROID__)
void ignoreAlsaReport(const char*, int, const char*, int, const char*, ...) {}
#endif

// On a desktop without a sound card, ALSA reports every device that it looks for and cannot find on the terminal; the
// one line that a player needs is ours.
void quietenSoundLibrary() {
#if defined(__linux__) && !defined(__ANDROID__)
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  // Stays loaded, so that SDL finds it with the handler set.
  static void* const library = dlopen("libasound.so.2", RTLD_LAZY);
  if (!library) return;
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
    set(ignoreAlsaReport);
  }
#endif
}

bool openDevice() {
  if (mixer().device != Device::Untried || clock::isSimulated()) return isOpen();
  quietenSoundLibrary();
  // The sound library mixes on a thread of its own.
  const cores::Anywhere anywhere;
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0) {
    mixer().device = Device::Open;
    Mix_AllocateChannels(ChannelCount);
    applyVolumes();
  } else {
    mixer().device = Device::Absent;
    log::warning("No audio device: playing without sound (%s)", SDL_GetError());
    // The sound library would go on watching for devices that come later, on a thread of its own, for a game that
    // never asks again.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return isOpen();
}

std::string findSound(const std::string& path) {
  std::string fullPath = files::find(path);
  if (fullPath.empty()) log::error("Missing sound %s", path.c_str());
  return fullPath;
}

// A sound that is missing is looked for again each time, and reported each time.
const std::string& findKnownSound(const std::string& path) {
  if (const uint64_t version = files::searchedFoldersVersion(); version != mixer().soundPathsVersion) {
    mixer().soundPaths.clear();
    mixer().soundPathsVersion = version;
  }
  std::string& fullPath = mixer().soundPaths[path];
  if (fullPath.empty()) fullPath = findSound(path);
  return fullPath;
}

void reportUnreadable(const std::string& path) { log::warning("Cannot play %s: %s", path.c_str(), SDL_GetError()); }

Mix_Chunk* loadEffect(const std::string& fullPath) {
  const auto [entry, isNew] = mixer().effects.try_emplace(fullPath);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(fullPath.c_str()));
    if (!entry->second) reportUnreadable(fullPath);
  }
  return entry->second.get();
}

}  // namespace

void lookUp(const std::string& path) { findKnownSound(path); }

void playMusic(const std::string& path, bool loop) {
  stopMusic();
  const std::string& fullPath = findKnownSound(path);
  if (fullPath.empty()) return;
  mixer().track = Track::Playing;
  if (!openDevice()) return;
  mixer().music.reset(Mix_LoadMUS(fullPath.c_str()));
  if (!mixer().music || Mix_PlayMusic(mixer().music.get(), loop ? Endlessly : 1) != 0) reportUnreadable(path);
}

void stopMusic() {
  mixer().track = Track::Stopped;
  mixer().music.reset();
}

void pauseMusic() {
  if (mixer().track != Track::Playing) return;
  mixer().track = Track::Paused;
  if (isOpen()) Mix_PauseMusic();
}

void resumeMusic() {
  if (mixer().track != Track::Paused) return;
  mixer().track = Track::Playing;
  if (isOpen()) Mix_ResumeMusic();
}

bool isMusicPlaying() { return mixer().track == Track::Playing && (!isOpen() || Mix_PlayingMusic()); }

unsigned playEffect(const std::string& path, bool loop) {
  const std::string& fullPath = findKnownSound(path);
  if (fullPath.empty()) return 0;
  const unsigned id = ++mixer().lastEffect;
  if (Mix_Chunk* effect = openDevice() ? loadEffect(fullPath) : nullptr) {
    const int channel = Mix_PlayChannel(FirstFreeChannel, effect, loop ? Endlessly : 0);
    if (channel >= 0) mixer().effectOnChannel[channel] = id;
  }
  return id;
}

void stopEffect(unsigned id) {
  if (!isOpen()) return;
  for (int channel = 0; channel < ChannelCount; ++channel) {
    if (mixer().effectOnChannel[channel] == id) Mix_HaltChannel(channel);
  }
}

void stopEffects() {
  if (isOpen()) Mix_HaltChannel(AllChannels);
}

void pauseEffects() {
  if (isOpen()) Mix_Pause(AllChannels);
}

void resumeEffects() {
  if (isOpen()) Mix_Resume(AllChannels);
}

void setMusicVolume(float volume) {
  mixer().musicVolume = std::clamp(volume, 0.f, 1.f);
  applyVolumes();
}

float musicVolume() { return mixer().musicVolume; }

void setEffectsVolume(float volume) {
  mixer().effectsVolume = std::clamp(volume, 0.f, 1.f);
  applyVolumes();
}

float effectsVolume() { return mixer().effectsVolume; }

void shutDown() {
  stopMusic();
  mixer().effects.clear();
  if (isOpen()) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  mixer().device = Device::Untried;
}

}  // namespace engine::audio
