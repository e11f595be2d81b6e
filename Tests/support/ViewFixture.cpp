#include "Tests/support/ViewFixture.h"

#include <cstdlib>

#include "Engine/core/Http.h"
#include "Engine/scene/Stage.h"
#include "game/GameConfig.h"
#include "hall/Splash.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

// The views start as after the splash, with its sheets and armatures loaded.
ViewFixture::ViewFixture(engine::Size size) : StageFixture(size) {
  util::WindowUtil::initialize(size);
  util::MusicUtil::initialize();
  game::GameConfig::initialize();
  Splash::loadAllNow();
}

// Views read the models as they leave, so they go first.
ViewFixture::~ViewFixture() {
  engine::stage().replaceScene(engine::make<engine::Scene>());
  step();
}

testing::AssertionResult ViewFixture::shows(const std::string& target) const {
  return testing::AssertionResult(sees(target)) << "looking for " << target << " in\n" << dump();
}

void ViewFixture::settleHttp() {
  while (engine::http().pendingCount() > 0) {
    engine::http().waitForTransfers();
    step();
    // As the stage's loop ends each frame: some replies are handled only then.
    engine::stage().endFrame();
  }
}

void ViewFixture::shot(const std::string& name) {
  const char* folder = std::getenv("GOUJI_SHOTS");
  if (!folder) return;
  engine::files::makeFolder(folder);
  screenshot(std::string(folder) + "/" + name + ".png");
}
