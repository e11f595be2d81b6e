#include "Engine/audio/Audio.h"

#include <gtest/gtest.h>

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

}  // namespace
