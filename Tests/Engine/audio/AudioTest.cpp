#include "Engine/audio/Audio.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Engine/core/Log.h"
#include "Tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

// Ten seconds of 8-bit silence at 8 kHz, as a WAV file.
std::string silence() {
  using namespace std::string_literals;
  return "RIFF\xA4\x38\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x80\x38\1\0"s +
         std::string(80'000, '\x80');
}

TEST(Audio, BehavesAlikeWithAndWithoutADevice) {
  const TemporaryFolder folder;
  const std::string sound = folder.path() + "sound.wav";
  files::write(sound, silence());
  for (const char* driver : {"dummy", "absent"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    audio::playMusic(sound);
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::stopMusic();
    audio::resumeMusic();
    EXPECT_FALSE(audio::isMusicPlaying());

    const unsigned effect = audio::playEffect(sound);
    EXPECT_NE(audio::playEffect(sound), effect);
    audio::stopEffect(effect);
    const int errors = log::errorCount();
    EXPECT_EQ(audio::playEffect("missing.mp3"), 0u);
    EXPECT_EQ(log::errorCount(), errors + 1);
    audio::shutDown();
  }
}

// The sound library, with those of the formats that it reads, is loaded to play the first sound, not with the program.
TEST(Audio, LoadsTheSoundLibraryForTheFirstSound) {
  constexpr const char* Library = "libSDL2_mixer-2.0.so.0";
  EXPECT_EQ(dlopen(Library, RTLD_LAZY | RTLD_NOLOAD), nullptr);
  const TemporaryFolder folder;
  files::write(folder.path() + "sound.wav", silence());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_NE(audio::playEffect(folder.path() + "sound.wav"), 0u);
  void* const loaded = dlopen(Library, RTLD_LAZY | RTLD_NOLOAD);
  EXPECT_NE(loaded, nullptr);
  if (loaded) dlclose(loaded);
  audio::shutDown();
}

// An effect is looked up on disk once, but a missing one each time, and anew where the folders searched change.
TEST(Audio, FindsAnEffectAsTheFoldersSearchedNowHoldIt) {
  const TemporaryFolder first;
  const TemporaryFolder second;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<std::string> searched = files::searchPaths();
  const int errors = log::errorCount();
  files::setSearchPaths({first.path()});
  EXPECT_EQ(audio::playEffect("later.wav"), 0u);
  EXPECT_EQ(audio::playEffect("later.wav"), 0u);
  EXPECT_EQ(log::errorCount(), errors + 2);
  files::write(first.path() + "later.wav", silence());
  EXPECT_NE(audio::playEffect("later.wav"), 0u);

  files::setSearchPaths({second.path()});
  EXPECT_EQ(audio::playEffect("later.wav"), 0u);
  EXPECT_EQ(log::errorCount(), errors + 3);
  files::setSearchPaths(searched);
  audio::shutDown();
}

// Music is looked up once too, and may be looked up ahead: playing it then asks the disk nothing.
TEST(Audio, PlaysMusicLookedUpAheadWithoutAskingTheDiskAgain) {
  const TemporaryFolder first;
  const TemporaryFolder second;
  setenv("SDL_AUDIODRIVER", "absent", 1);
  const std::vector<std::string> searched = files::searchPaths();
  files::setSearchPaths({first.path()});
  files::write(first.path() + "track.wav", silence());
  audio::lookUp("track.wav");
  std::filesystem::remove(first.path() + "track.wav");
  audio::playMusic("track.wav");
  EXPECT_TRUE(audio::isMusicPlaying());

  files::setSearchPaths({second.path()});
  const int errors = log::errorCount();
  audio::playMusic("track.wav");
  EXPECT_FALSE(audio::isMusicPlaying());
  EXPECT_EQ(log::errorCount(), errors + 1);
  files::setSearchPaths(searched);
  audio::shutDown();
}

// The names of the process's threads.
std::multiset<std::string> threads() {
  std::multiset<std::string> names;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    names.insert(files::read(task.path().string() + "/comm").value_or("?"));
  }
  return names;
}

// ALSA on a machine without a sound card, such as this one. Nothing of the sound library runs on after it found none.
TEST(Audio, WithoutADeviceSaysSoInOneLineAndPlaysSilent) {
  if (std::filesystem::exists("/dev/snd/controlC0")) GTEST_SKIP() << "This machine has a sound card.";
  const TemporaryFolder folder;
  unsetenv("SDL_AUDIODRIVER");
  const std::string sound = folder.path() + "sound.wav";
  files::write(sound, silence());

  const std::string terminal = folder.path() + "terminal";
  const std::multiset<std::string> before = threads();
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int file = open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDERR_FILENO);
  const unsigned effect = audio::playEffect(sound);
  audio::playMusic(sound);
  // Whatever else in the program asks ALSA for its device hears no report either.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
    using Open = int (*)(void**, const char*, int, int);
    void* device = nullptr;
    if (const auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open")))
      EXPECT_NE(open(&device, "default", 0, 0), 0);
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(file);
  close(saved);
  const std::multiset<std::string> after = threads();
  audio::shutDown();
  EXPECT_EQ(after, before);

  EXPECT_NE(effect, 0u);
  const std::string said = files::read(terminal).value_or("");
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  EXPECT_THAT(said, testing::HasSubstr("No audio device: playing without sound"));
}

}  // namespace
