/*
 * Builds one task row and refills it when the row is reused. The fixed nodes are laid out once,
 * then updateData copies the task and redraws the icon, texts, bar, rewards and button from that
 * copy. Icon, rewards and button sit in holder groups that are emptied before they are filled
 * again, so a reused row keeps nothing of its previous task. Taps end in onMenuClick or
 * onMenuDone, which read the copied task and send an event or open another app.
 */
#include "features/welfare/tasks/GameTaskCell.h"

#include <algorithm>

#include "Engine/core/Files.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "models/session/RemoteModel.h"
#include "records/Task.h"
#include "ui/widgets/LabelButton.h"
#include "util/platform/PlatformFunction.h"
#include "web/ImageLoader.h"

namespace {

// The task types with a tap action of their own. A row of another type still looks up its icon by
// number, but tapping it only plays the click unless a reward is ready.
enum Kind { PlayHands = 1, WinHands = 2, AlsoPlayHands = 7, PlayRoom = 8, PlayMore = 10, Dozez = 12, OtherGame = 101 };
constexpr int NotLoggedInPrompt = 0;
constexpr int CloseScene = 5;
constexpr float CountInset = 6;  // Between a reward's count and the sides of its box.
// The rewards rise so far over a line of extra information under them, clear of its words.
constexpr float RaiseOverExtra = 25;
constexpr float FullBar = 180;
constexpr Color Progress{20, 188, 155};
constexpr Rect BarInsets{19, 20, 1, 1};

float fit() { return win::scaleFit; }

bool entersAGame(int kind) {
  return kind == PlayHands || kind == WinHands || kind == AlsoPlayHands || kind == PlayRoom || kind == PlayMore;
}

}  // namespace

std::string GameTaskCell::countText(int64_t count) {
  if (count > 99999) return "×" + config::getCalculateMoney(static_cast<uint64_t>(count));
  if (count >= 10000) {
    // Whole multiples drop the decimal: 20000 gives "×2万", while 12345 is rounded to "×1.2万".
    if (count % 10000 == 0) return str_format("×%d万", static_cast<int>(count / 10000));
    return str_format("×%.1f万", static_cast<double>(count) / 10000);
  }
  return str_format("×%d", static_cast<int>(count));
}

float GameTaskCell::fillShare(int num, int total, float least) {
  // Catches a zero total before the division. The floor is applied after the cap, so 150 of 100
  // gives 1 and 1 of 100 with a least of 0.2 gives 0.2; least itself has to be no more than 1.
  if (num <= 0 || total <= 0) return 0;
  const float share = static_cast<float>(num) / static_cast<float>(total);
  return std::max(std::min(share, 1.0F), least);
}

GameTaskCell* GameTaskCell::create(Size size, const TaskProfile& task) {
  auto* cell = make<GameTaskCell>();
  return cell->init(size, task) ? cell : nullptr;
}

bool GameTaskCell::init(Size size, const TaskProfile& task) {
  size_ = size;
  setSize(size);
  // The nodes must exist before updateData, because updateView uses the holders and the title
  // without testing them.
  initView();
  updateData(task);
  return true;
}

void GameTaskCell::initView() {
  const float x = win::scaleX;
  const float middle = size_.height / 2;
  // The width is divided by the scale that is applied next, so the line is drawn 35 * x short of
  // the row at both ends.
  add(this, nineSlice("bg/bg_085e52.png", {(size_.width - 70 * x) / fit(), 2}))
      .scale(fit())
      .anchor(anchors::BottomLeft)
      .at(35 * x, 0);
  highlight_ = add(this, nineSlice("bg/bg_085e52.png", size_)).anchor(anchors::BottomLeft).at(0, 0).hidden();
  iconHolder_ = add(this, group()).at(90 * x, middle);
  title_ = add(this, label("", 30)).scale(fit()).anchor(anchors::Left).at(180 * x, middle + 25 * fit());
  add(this, label("进度", 26)).scale(fit()).anchor(anchors::Left).color(Progress).at(180 * x, middle - 20 * fit());
  NineSlice* bar = add(this, nineSlice("task/progressBg.png", {}, BarInsets))
                       .scale(fit())
                       .anchor(anchors::Left)
                       .at(245 * x, middle - 20 * fit());
  // Without the bar picture, barFill_ and progress_ stay null, which is why updateView tests both.
  if (bar) {
    bar->setSize({FullBar, bar->height()});
    barFill_ = add(bar, nineSlice("task/progressFg.png", {}, BarInsets)).anchor(anchors::Left).at(0, bar->height() / 2);
    // Taken before updateView first resizes the fill. A fill that starts 36 wide gives 36 / 180 =
    // 0.2, so a task that has barely begun still shows the fill at its starting width.
    if (barFill_) leastFill_ = barFill_->width() / FullBar;
    progress_ = add(bar, label("", 26)).at(FullBar / 2, bar->height() / 2);
  }
  rewardHolder_ = add(this, group()).at(size_.width / 2 + 30 * x, middle - 12 * fit());
  extra_ = add(this, label("", 24)).scale(fit()).color(palette::Figure).anchor(anchors::BottomLeft);
  buttonHolder_ = add(this, group()).at(size_.width - (20 + 125) * x, middle);
}

void GameTaskCell::updateData(const TaskProfile& task) {
  // The copy is needed because the button callbacks run later and read task_ again.
  task_ = task;
  updateView();
}

void GameTaskCell::updateView() {
  const float middle = size_.height / 2;
  iconHolder_->removeAllChildren();
  // Both branches set the holder's scale, since a reused row may come from the other one. Here the
  // picture ends up at 0.6 * 4 / 3 = 0.8.
  if (task_.type == OtherGame) {
    iconHolder_->setScale(0.6F);
    Node* remote = add(iconHolder_.get(), group()).scale(4.0F / 3).get();
    ImageLoader::getInstance()->loadImage(remote, task_.iconurl, {0.5F, 0.5F}, "icon/moregame/icon_small_1000.png");
  } else {
    iconHolder_->setScale(fit());
    const std::string icon = str_format("task/icons/type_%d.png", task_.type);
    // A type without a picture leaves the holder empty.
    if (engine::files::exists(icon)) add(iconHolder_.get(), sprite(icon));
  }

  title_->setText(task_.desc);
  if (progress_) progress_->setText(str_format("%d/%d", task_.num, task_.total));
  if (barFill_) {
    const float share = fillShare(task_.num, task_.total, leastFill_);
    barFill_->setVisible(share > 0);
    if (share > 0) barFill_->setSize({share * FullBar, barFill_->height()});
  }

  rewardHolder_->removeAllChildren();
  Node* panel = createRewardPannel(task_.rewards, task_.vippoint, task_.charmpoint);
  add(rewardHolder_.get(), panel).scale(fit()).anchor(anchors::Left).at(0, task_.additionalinfo.empty() ? 0 : RaiseOverExtra);
  extra_->setText(task_.additionalinfo);
  extra_->setPosition(size_.width / 2 + 30 * win::scaleX, middle - 60 * fit());

  buttonHolder_->removeAllChildren();
  Menu* menu = add(buttonHolder_.get(), menuAtOrigin());
  switch (task_.state) {
    case TaskProfile::Unfinished:
      // The button runs the same action as a tap on the row.
      add(menu, LabelButton::create(LabelButtonStyle::Green, task_.buttonname, 250, [this] { onMenuClick(); }))
          .scale(0.85F * fit());
      break;
    case TaskProfile::RewardReady:
      // Passing true makes onMenuDone play the click, as this path does not go through
      // onMenuClick.
      add(menu, LabelButton::create(LabelButtonStyle::Gold, "领取奖励", 250, [this] { onMenuDone(true); }))
          .scale(0.85F * fit());
      break;
    case TaskProfile::RewardTaken: add(buttonHolder_.get(), sprite("task/taskDone.png")).scale(fit()); break;
    default: break;
  }
}

Node* GameTaskCell::createRewardPannel(const std::vector<TASKREWARD>& rewards, int vippoint, int charmpoint) {
  Node* panel = group();
  float x = 0;
  float height = 0;
  // Adds one box at x and moves x on by the box's width and a gap of 10. If the box picture is
  // missing it returns before x moves, so no hole is left in the row.
  const auto item = [&](const std::string& icon, float iconScale, const std::string& count) {
    Sprite* back = sprite("bg/bg_gray_round_rect.png");
    if (!back) return;
    add(panel, back).anchor(anchors::Left).at(x, 0);
    add(back, sprite(icon)).scale(iconScale).at(back->width() / 2, back->height() / 2 + 9);
    // The count keeps inside its box, smaller when it is long.
    Label* amount = add(back, label(count, 22)).color(palette::Figure).at(back->width() / 2, 13);
    // In a box 80 wide the room is 80 - 12 = 68, so a count 85 wide is scaled to 0.8.
    const float room = back->width() - 2 * CountInset;
    if (amount && amount->width() > room) amount->setScale(room / amount->width());
    x += back->width() + 10;
    height = std::max(height, back->height());
  };
  for (const TASKREWARD& reward : rewards) {
    if (reward.propid == prop::Beans) {
      item("icon/icon_bean_small.png", 0.65F, countText(reward.num));
    } else {
      item(config::getPropIconFile(reward.propid), 0.41F, countText(reward.num));
    }
  }
  if (vippoint > 0) item("icon/icon_vippoint.png", 1, str_format("+%d", vippoint));
  if (charmpoint > 0) item("icon/icon_charm.png", 1, str_format("+%d", charmpoint));
  // The items were placed from the left edge of a holder without a size; give it theirs, centred on its middle line.
  panel->setSize({std::max(x - 10, 0.0F), height});
  for (Node* child : panel->children()) child->setPosition(child->position() + Vec2{0, height / 2});
  return panel;
}

void GameTaskCell::setHighlight(bool on) {
  if (highlight_) highlight_->setVisible(on);
}

void GameTaskCell::onMenuClick() {
  playClick();
  // A waiting reward comes before the task's type, so tapping the row claims it. The click has
  // already sounded, hence false.
  if (task_.state == TaskProfile::RewardReady) return onMenuDone(false);
  if (entersAGame(task_.type)) {
    if (app->remoteModel->isOnline()) return dispatchEvent("EVT_QUICK_ENTER");
    return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", NotLoggedInPrompt);
  }
  if (task_.type == Dozez) {
    // TaskScene answers this code by sliding away, and the close is sent before the event that
    // follows.
    dispatchEvent("NTF_TASK_FINISH", CloseScene);
    return dispatchEvent("EVT_DOZEZ_CONFIG", 1);
  }
  if (task_.type == OtherGame) PlatformFunction::openApp(task_.packageandr, task_.downloadandr);
}

void GameTaskCell::onMenuDone(bool pressed) {
  if (pressed) playClick();
  // Stays negative when the task belongs to neither list, and then nothing is sent.
  int code = -1;
  if (task_.kind == QVTASKDATA::kGameTasks) code = QVTASKDATA::kClaimGameTask;
  if (task_.kind == QVTASKDATA::kMemberTasks) code = QVTASKDATA::kClaimMemberTask;
  if (code < 0) return;
  const QVTASKDATA claim{code, task_.id};
  // The event carries the address of a local, so a listener must copy whatever it needs after the
  // call.
  dispatchEvent("EVT_TASK", &claim);
}
