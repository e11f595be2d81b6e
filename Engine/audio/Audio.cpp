#include "Engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>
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

// The sound library, loaded as the device is first opened: loaded with the program, it and the dozen libraries of the
// formats that it reads would make every start some 10 ms longer, before any sound is wanted.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_PauseMusic) PauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
  decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
  decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;

  // False, with the system's reason in SDL's error, when the library or one of its functions is missing.
  bool load() {
    void* const library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY);
    const auto find = [library](auto& function, const char* name) {
      function =
          library ? reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name)) : nullptr;
      return function != nullptr;
    };
    const bool found = find(OpenAudio, "Mix_OpenAudio") && find(AllocateChannels, "Mix_AllocateChannels") &&
                       find(CloseAudio, "Mix_CloseAudio") && find(Quit, "Mix_Quit") && find(LoadMUS, "Mix_LoadMUS") &&
                       find(FreeMusic, "Mix_FreeMusic") && find(PlayMusic, "Mix_PlayMusic") &&
                       find(PauseMusic, "Mix_PauseMusic") && find(ResumeMusic, "Mix_ResumeMusic") &&
                       find(PlayingMusic, "Mix_PlayingMusic") && find(VolumeMusic, "Mix_VolumeMusic") &&
                       find(LoadWAV, "Mix_LoadWAV") && find(FreeChunk, "Mix_FreeChunk") &&
                       find(PlayChannel, "Mix_PlayChannel") && find(HaltChannel, "Mix_HaltChannel") &&
                       find(Pause, "Mix_Pause") && find(Resume, "Mix_Resume") && find(Volume, "Mix_Volume");
    const char* const reason = found ? nullptr : dlerror();
    if (!found) SDL_SetError("%s", reason ? reason : "the sound library is incomplete");
    return found;
  }
};

// Only once the device is open.
MixerLibrary& mix() { return immortal<MixerLibrary>(); }

struct Free {
  void operator()(Mix_Music* music) const { mix().FreeMusic(music); }
  void operator()(Mix_Chunk* chunk) const { mix().FreeChunk(chunk); }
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
  mix().VolumeMusic(static_cast<int>(mixer().musicVolume * MIX_MAX_VOLUME));
  mix().Volume(AllChannels, static_cast<int>(mixer().effectsVolume * MIX_MAX_VOLUME));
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
  static const bool loaded = mix().load();
  const bool started = loaded && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && mix().OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0) {
    mixer().device = Device::Open;
    mix().AllocateChannels(ChannelCount);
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
    entry->second.reset(mix().LoadWAV(fullPath.c_str()));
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
  mixer().music.reset(mix().LoadMUS(fullPath.c_str()));
  if (!mixer().music || mix().PlayMusic(mixer().music.get(), loop ? Endlessly : 1) != 0) reportUnreadable(path);
}

void stopMusic() {
  mixer().track = Track::Stopped;
  mixer().music.reset();
}

void pauseMusic() {
  if (mixer().track != Track::Playing) return;
  mixer().track = Track::Paused;
  if (isOpen()) mix().PauseMusic();
}

void resumeMusic() {
  if (mixer().track != Track::Paused) return;
  mixer().track = Track::Playing;
  if (isOpen()) mix().ResumeMusic();
}

bool isMusicPlaying() { return mixer().track == Track::Playing && (!isOpen() || mix().PlayingMusic()); }

unsigned playEffect(const std::string& path, bool loop) {
  const std::string& fullPath = findKnownSound(path);
  if (fullPath.empty()) return 0;
  const unsigned id = ++mixer().lastEffect;
  if (Mix_Chunk* effect = openDevice() ? loadEffect(fullPath) : nullptr) {
    const int channel = mix().PlayChannel(FirstFreeChannel, effect, loop ? Endlessly : 0);
    if (channel >= 0) mixer().effectOnChannel[channel] = id;
  }
  return id;
}

void stopEffect(unsigned id) {
  if (!isOpen()) return;
  for (int channel = 0; channel < ChannelCount; ++channel) {
    if (mixer().effectOnChannel[channel] == id) mix().HaltChannel(channel);
  }
}

void stopEffects() {
  if (isOpen()) mix().HaltChannel(AllChannels);
}

void pauseEffects() {
  if (isOpen()) mix().Pause(AllChannels);
}

void resumeEffects() {
  if (isOpen()) mix().Resume(AllChannels);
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
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  mixer().device = Device::Untried;
}

}  // namespace engine::audio
