/*
 * Prepares the application's window, music, configuration and pictures on top of an open stage,
 * then judges how views look on it. coversWhatLiesUnder and facesAreRound draw single pixels
 * twice, with one thing changed in between, and compare the colours. readable works from the boxes
 * that the inspection functions report instead. These checks stop at the first fault and return a
 * failure that says what is wrong, so a test wraps them in EXPECT_TRUE.
 */
#include "Tests/support/ViewFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Engine/core/Http.h"
#include "Engine/scene/Inspection.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Stage.h"
#include "game/GameConfig.h"
#include "hall/Splash.h"
#include "ui/user/Avatar.h"
#include "util/Format.h"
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
  // This body runs before the AppHarness and StageFixture parts are destroyed, so the views leave
  // while both still stand.
  engine::stage().replaceScene(engine::make<engine::Scene>());
  step();
}

testing::AssertionResult ViewFixture::shows(const std::string& target) const {
  return testing::AssertionResult(sees(target)) << "looking for " << target << " in\n" << dump();
}

void ViewFixture::settleHttp() {
  // The count is read again after each round, because handling a reply may start another request.
  // With nothing pending no frame is stepped.
  while (engine::http().pendingCount() > 0) {
    engine::http().waitForTransfers();
    step();
    // As the stage's loop ends each frame: some replies are handled only then.
    engine::stage().endFrame();
  }
}

// Opens the view twice, first over white and then over black, and reads the same points each time.
// No frame is stepped between `open` and the reading, so `open` itself has to step until the view
// has settled. The colours are paired by index, so `points` must name the same points in the same
// order on both passes.
testing::AssertionResult ViewFixture::coversWhatLiesUnder(const std::function<engine::Node*()>& open,
                                                          const std::function<std::vector<engine::Vec2>()>& points) {
  const engine::Color grounds[] = {engine::colors::White, engine::colors::Black};
  std::vector<engine::Vec2> where;
  std::vector<engine::Color> seen[2];
  for (int i = 0; i < 2; ++i) {
    engine::Node* under = show(engine::make<engine::ColorLayer>(grounds[i]));
    engine::Node* view = open();
    where = points();
    for (const engine::Vec2 point : where) seen[i].push_back(pixel(static_cast<int>(point.x), static_cast<int>(point.y)));
    if (view) view->removeFromParent();
    under->removeFromParent();
    step();
  }
  // Without this an empty list would pass, having compared nothing.
  if (where.empty()) return testing::AssertionFailure() << "no points to look at";
  for (size_t k = 0; k < where.size(); ++k) {
    const engine::Color a = seen[0][k];
    const engine::Color b = seen[1][k];
    // The channel that differs most decides, with two levels allowed for rounding: 120 against 122
    // passes, 120 against 123 fails. A half-clear black view gives about 127 over white and 0 over
    // black, and fails.
    if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2) {
      return testing::AssertionFailure() << "at " << where[k].x << "," << where[k].y << " the ground shows: "
                                         << int{a.r} << "," << int{a.g} << "," << int{a.b} << " over white, "
                                         << int{b.r} << "," << int{b.g} << "," << int{b.b} << " over black";
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult ViewFixture::facesAreRound() {
  std::vector<Node*> faces;
  scene()->walk([&](Node& node) {
    if (dynamic_cast<Avatar*>(&node) && node.isShown()) faces.push_back(&node);
  });
  if (faces.empty()) return testing::AssertionFailure() << "no portrait shows";
  for (Node* face : faces) {
    const engine::Rect box = face->worldBounds();
    // In a box 100 wide the points lie 10 in from the edges, about 57 from the middle, and so
    // outside a circle of radius 50.
    const float inset = box.size.width / 10;
    const std::vector<engine::Vec2> corners = {{box.left() + inset, box.bottom() + inset},
                                               {box.right() - inset, box.bottom() + inset},
                                               {box.left() + inset, box.top() - inset},
                                               {box.right() - inset, box.top() - inset}};
    const engine::Vec2 middle = box.center();
    std::vector<engine::Color> shown;
    for (const engine::Vec2 point : corners) shown.push_back(pixel(int(point.x), int(point.y)));
    const engine::Color shownMiddle = pixel(int(middle.x), int(middle.y));
    // Hidden just for the second reading, and shown again before any return, so that a failure
    // leaves the scene as it was.
    face->setVisible(false);
    std::vector<engine::Color> hidden;
    for (const engine::Vec2 point : corners) hidden.push_back(pixel(int(point.x), int(point.y)));
    const engine::Color hiddenMiddle = pixel(int(middle.x), int(middle.y));
    face->setVisible(true);
    // A portrait that draws nothing would have matching corners too, so the middle has to change.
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

bool ViewFixture::inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float Slack = 1;
  // The comparisons are strict: with the outer edge at 0, an inner left of -0.5 is inside and -1
  // is not.
  return inner.left() > outer.left() - Slack && inner.bottom() > outer.bottom() - Slack &&
         inner.right() < outer.right() + Slack && inner.top() < outer.top() + Slack;
}

// Checks the named targets first, then collects the texts under `within` and tests each against
// the window and against those before it.
testing::AssertionResult ViewFixture::readable(const std::vector<std::string>& targets,
                                               const engine::Node* within) const {
  constexpr float Slack = 1;
  const engine::Rect window({}, engine::stage().size());
  const auto whole = [&window](const engine::Rect& box) { return inside(box, window); };
  const auto same = [](const engine::Rect& a, const engine::Rect& b) {
    return std::abs(a.left() - b.left()) < Slack && std::abs(a.right() - b.right()) < Slack &&
           std::abs(a.bottom() - b.bottom()) < Slack && std::abs(a.top() - b.top()) < Slack;
  };
  const auto place = [](const engine::inspection::Sight& sight) {
    return util::str_format("\"%s\" at %.0f,%.0f", sight.description.text.c_str(), sight.box.center().x,
                            sight.box.center().y);
  };
  for (const std::string& target : targets) {
    const std::vector<engine::inspection::Sight> found = engine::inspection::find(target);
    if (found.empty()) return testing::AssertionFailure() << target << " does not show in\n" << dump();
    for (const auto& sight : found) {
      if (!whole(sight.node->worldBounds())) return testing::AssertionFailure() << target << " runs off the window";
    }
  }
  std::vector<engine::inspection::Sight> texts;
  for (engine::inspection::Sight& sight : engine::inspection::sights()) {
    // Climbs from the node until it meets `within`, which counts as its own holder, or runs out of
    // parents and leaves null. Without `within` the node itself stays, so no text is left out.
    const engine::Node* holder = sight.node;
    while (within && holder && holder != within) holder = holder->parent();
    if (!sight.description.text.empty() && holder) texts.push_back(std::move(sight));
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    // The node's full bounds, to tell what cut the visible box. In a window 1280 wide, a text from
    // 1200 to 1320 whose box ends at 1280 was cut by the window and fails; if its box ends at
    // 1250, something else clipped it and it passes.
    const engine::Rect bounds = texts[i].node->worldBounds();
    // A list's rows may run past its edge, which cuts them off.
    if (same(texts[i].box, window.intersection(bounds)) && !whole(bounds)) {
      return testing::AssertionFailure() << place(texts[i]) << " runs off the window";
    }
    for (size_t j = 0; j < i; ++j) {
      const engine::Rect shared = texts[i].box.intersection(texts[j].box);
      // The overlap must exceed a point both ways, so lines that share a strip 50 wide and 0.5
      // high pass.
      if (shared.size.width > Slack && shared.size.height > Slack) {
        return testing::AssertionFailure() << place(texts[i]) << " lies on " << place(texts[j]);
      }
    }
  }
  return testing::AssertionSuccess();
}

void ViewFixture::shot(const std::string& name) {
  const char* folder = std::getenv("GOUJI_SHOTS");
  // Without the variable nothing is drawn or written.
  if (!folder) return;
  engine::files::makeFolder(folder);
  screenshot(std::string(folder) + "/" + name + ".png");
}
