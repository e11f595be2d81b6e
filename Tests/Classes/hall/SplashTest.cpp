#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>

#include "Engine/core/Log.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Stage.h"
#include "Tests/support/ViewFixture.h"
#include "hall/Splash.h"

namespace {

using SplashScreen = ViewFixture;

// Nothing is read for the hall and the tables, which would take the processor from the splash's first frame, until
// that frame is drawn; then all of it is.
TEST_F(SplashScreen, ReadsAheadOnlyOnceItsFirstFrameIsDrawn) {
  std::mutex mutex;
  std::string logged;
  engine::log::setObserver([&](engine::log::Level level, const std::string& line) {
    const std::lock_guard lock(mutex);
    logged += line + "\n";
    if (level == engine::log::Level::Error) ADD_FAILURE() << "Logged error: " << line;
  });
  engine::stage().replaceScene(Splash::createScene());
  engine::stage().step();
  EXPECT_TRUE(engine::Texture::waitForReadingAhead(std::chrono::milliseconds(0))) << "a reader is at work";

  engine::stage().drawChanges();
  engine::stage().endFrame();
  engine::log::setObserver(nullptr);
  EXPECT_NE(logged.find("Splash::loadNextRes >>> card/card.png"), std::string::npos) << logged;
  EXPECT_TRUE(engine::Texture::waitForReadingAhead(std::chrono::seconds(30)));
}

}  // namespace
