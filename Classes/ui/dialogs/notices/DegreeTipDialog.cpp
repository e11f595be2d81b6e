/*
 * Shows all degrees in two columns with the player's own in green, and below them a bar of the
 * progress towards the next. The score is read once and its level derived from it; both parts then
 * draw into the container, so initBox() must come before them.
 */
#include "ui/dialogs/notices/DegreeTipDialog.h"

#include "app/Application.h"
#include "config/Degrees.h"
#include "models/user/UserModel.h"

void DegreeTipDialog::initView() {
  const int score = app->userModel->getMyDisplayedInfo().score;
  const int level = config::getDegreeLevel(score);
  initBox({620, 500}, wideScale());
  initLadder(level);
  initProgress(score, level);
  initMenu();
  initKey();
}

void DegreeTipDialog::initLadder(int myLevel) {
  constexpr float FontSize = 26, Gap = 3, LadderHeight = 390;
  // Half of the levels go in each column, so their number must be even.
  const int rows = config::getDegreeLevelNum() / 2;
  const float lineHeight = Label::lineHeightOf(FontSize);
  const float scale = LadderHeight / ((lineHeight + Gap) * rows);
  for (int level = 1; level <= config::getDegreeLevelNum(); ++level) {
    const Color color = level == myLevel ? colors::Green : palette::Mint;
    // With 26 levels there are 13 rows: level 13 ends the left column, and level 14 starts the
    // right one at the top, as 13 % 13 is 0.
    const Vec2 spot{level <= rows ? 135 : 415, 442 - (level - 1) % rows * (Gap + scale * lineHeight)};
    add(container, label(str_format("%d级: ", level), FontSize))
        .anchor(anchors::Right)
        .at(spot)
        .scale(scale)
        .color(color);
    add(container, label("  " + config::getDegreeName(level), FontSize))
        .anchor(anchors::Left)
        .at(spot)
        .scale(scale)
        .color(color);
  }
}

void DegreeTipDialog::initProgress(int score, int level) {
  constexpr float Width = 470;
  const auto addBar = [this](const char* picture, float width) -> Node* {
    NineSlice* bar =
        add(container, nineSlice(picture)).anchor(anchors::Left).atFraction(anchors::Bottom, -Width / 2, 32);
    // A bar is never narrower than its picture, so even no progress shows a short piece.
    if (bar) bar->setSize({std::max(width, bar->width()), bar->height()});
    return bar;
  };
  const float reached = config::getDegreeScore(level);
  // A score of 150 between 100 and 200 gives 0.5, a bar 235 wide. `reached` is a float, which
  // keeps the division from dropping the fraction. The last level has no next one to read and
  // counts as full.
  const float fraction =
      level < config::getDegreeLevelNum() ? (score - reached) / (config::getDegreeScore(level + 1) - reached) : 1;
  addBar("bg/bg_score_progress.png", Width);
  place(addBar("bg/fg_score_progress.png", fraction * Width)).color(colors::Green);
}
