#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "Tests/support/AppHarness.h"
#include "Tests/support/StageFixture.h"

// The application's parts (see AppHarness) and an empty running scene (see StageFixture), for testing one view:
//
//     show(GiveUpDialog::create());
//     tap("确 定");
//     EXPECT_TRUE(recorder.saw("OPT_GIVE_UP"));
class ViewFixture : public StageFixture, public AppHarness {
 protected:
  explicit ViewFixture(engine::Size size = {1280, 720});
  ~ViewFixture() override;

  // EXPECT_TRUE(shows("提 示")) also tells, when it fails, what is visible instead.
  testing::AssertionResult shows(const std::string& target) const;
  // Steps until every HTTP request, and any that its answer causes, has been answered.
  void settleHttp();
  // Holds when every portrait in the scene is cut round: at the corners of its square, inset by a tenth, the screen is
  // the same with the portrait hidden, and in its middle it is not.
  testing::AssertionResult facesAreRound();
  // Whether `inner` lies inside `outer`, or beyond its edges by less than a point.
  static bool inside(const engine::Rect& inner, const engine::Rect& outer);
  // Holds when every text that shows, of those below `within` if it is given, lies whole inside the window (or inside
  // the list that clips it), and no two of them overlap by more than a point. Each target must show too, whole inside
  // the window.
  testing::AssertionResult readable(const std::vector<std::string>& targets = {},
                                    const engine::Node* within = nullptr) const;
  // Holds when what `open` shows, once it has settled, hides what lies under it at the points that `points` names then:
  // the screen there is the same over a white ground as over a black one. The view and the ground are removed after.
  testing::AssertionResult coversWhatLiesUnder(const std::function<engine::Node*()>& open,
                                               const std::function<std::vector<engine::Vec2>()>& points);
  // Saves the screen as NAME.png in the folder that the environment variable GOUJI_SHOTS names, if it is set.
  void shot(const std::string& name);
};
