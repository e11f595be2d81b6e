#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"

// An offscreen stage with an empty running scene, on a simulated clock. A logged error fails the test.
class StageFixture : public testing::Test {
 protected:
  explicit StageFixture(engine::Size size = {1280, 720});
  ~StageFixture() override;

  engine::Scene* scene() const { return engine::stage().scene(); }
  // Adds a node to the running scene.
  template <class T>
  T* show(T* node) {
    scene()->addChild(node);
    return node;
  }

  void step(int frames = 1);
  void wait(float seconds);
  // Steps so many frames and draws after each what changed, as the stage's own loop does; tells how many drew.
  int framesDrawnIn(int frames);
  // The same beside a small square that moves in every one of them at the window's bottom-left corner, which is then
  // taken away: tells in how many something else was drawn again too.
  int framesDrawingMoreThanAMovement(int frames);

  // Each of these goes through the real input path, and steps a frame after every event.
  void tap(engine::Vec2 point);
  void tap(const engine::Node* node);
  // A visible text (whole, or else a part of one) or a picture's path. Fails the test when nothing shows it.
  void tap(const std::string& target);
  void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
  void press(engine::Key key);
  void type(const std::string& text);

  // The topmost node that shows a text or picture, or null.
  engine::Node* find(const std::string& target) const;
  bool sees(const std::string& target) const { return find(target) != nullptr; }
  // All that is visible, a line a node.
  std::string dump() const;

  // Draws the scene as it stands. Points are the window's, with y up.
  engine::Color pixel(int x, int y);
  void screenshot(const std::string& path);

  // The errors logged since the last call, which then no longer fail the test.
  std::vector<std::string> takeErrors();

 private:
  std::vector<std::string> errors_;
};
