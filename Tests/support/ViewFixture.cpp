#include "Tests/support/ViewFixture.h"

#include <cstdlib>

#include "Engine/core/Http.h"
#include "Engine/scene/Stage.h"
#include "game/GameConfig.h"
#include "hall/Splash.h"
#include "ui/user/Avatar.h"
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

testing::AssertionResult ViewFixture::facesAreRound() {
  std::vector<Node*> faces;
  scene()->walk([&](Node& node) {
    if (dynamic_cast<Avatar*>(&node) && node.isShown()) faces.push_back(&node);
  });
  if (faces.empty()) return testing::AssertionFailure() << "no portrait shows";
  for (Node* face : faces) {
    const engine::Rect box = face->worldBounds();
    const float inset = box.size.width / 10;
    const std::vector<engine::Vec2> corners = {{box.left() + inset, box.bottom() + inset},
                                               {box.right() - inset, box.bottom() + inset},
                                               {box.left() + inset, box.top() - inset},
                                               {box.right() - inset, box.top() - inset}};
    const engine::Vec2 middle = box.center();
    std::vector<engine::Color> shown;
    for (const engine::Vec2 point : corners) shown.push_back(pixel(int(point.x), int(point.y)));
    const engine::Color shownMiddle = pixel(int(middle.x), int(middle.y));
    face->setVisible(false);
    std::vector<engine::Color> hidden;
    for (const engine::Vec2 point : corners) hidden.push_back(pixel(int(point.x), int(point.y)));
    const engine::Color hiddenMiddle = pixel(int(middle.x), int(middle.y));
    face->setVisible(true);
    if (shownMiddle == hiddenMiddle) {
      return testing::AssertionFailure() << "the portrait at " << middle.x << "," << middle.y << " draws nothing";
    }
    for (size_t i = 0; i < corners.size(); ++i) {
      if (!(shown[i] == hidden[i])) {
        return testing::AssertionFailure() << "the square corner at " << corners[i].x << "," << corners[i].y
                                           << " of the portrait at " << middle.x << "," << middle.y << " shows";
      }
    }
  }
  return testing::AssertionSuccess();
}

void ViewFixture::shot(const std::string& name) {
  const char* folder = std::getenv("GOUJI_SHOTS");
  if (!folder) return;
  engine::files::makeFolder(folder);
  screenshot(std::string(folder) + "/" + name + ".png");
}
