/*
 * Puts a task button on the table and opens a panel from it. The nodes are built once; each tap on
 * the button makes menuCall rebuild the lines from the task model and flip shown_, which show
 * turns into a move between the button's place and the panel's. The button's menu stays hidden
 * until NTF_TASK_FINISH arrives with TableTasks, and the button itself is also hidden while
 * spectating.
 */
#include "features/welfare/tasks/GameTaskLayer.h"

#include <algorithm>

#include "app/Application.h"
#include "config/Props.h"
#include "models/user/ViewerModel.h"
#include "util/MusicUtil.h"

namespace {

constexpr float Seconds = 0.3F;
constexpr int Spectating = 1;
constexpr int TableTasks = 1;
constexpr Color Pressed{166, 166, 166};
constexpr const char* Panel = "task/game_task_bg.png";

float fit() { return win::scaleFit; }
bool spectating() { return app->viewerModel->getMyViewStatus() == Spectating; }

Label* yellow(const std::string& text) {
  Label* line = label(text, 26);
  line->setColor(palette::Figure);
  line->setAlign(engine::Align::Left);
  return line;
}

}  // namespace

std::string GameTaskLayer::progressText(int num, int total) {
  // Widened before subtracting so that the difference cannot overflow an int. 2 of 5 leaves 3; 7
  // of 5 would be -2 and is held at 0, which reads as done.
  const int64_t remaining = std::max<int64_t>(int64_t{total} - num, 0);
  const std::string progress =
      remaining > 0 ? str_format("已完成%d局，还差%lld局", num, static_cast<long long>(remaining)) : std::string("已完成");
  return str_format("%s，%s。", "", progress.c_str());
}

bool GameTaskLayer::init() {
  initView();
  setTouchEnabled(true);
  setSwallowsTouches(false);
  return true;
}

void GameTaskLayer::initView() {
  const float right = win::adaptX + win::sizeAdapt.width;
  // The button keeps inside the seat bar along the window's foot, under the hand's last cards rather than on them.
  constexpr float BarHeight = 40;
  constexpr float InsideBar = 4;
  buttonAt_ = {right - 42 * win::scaleX - 205 * fit(), BarHeight / 2 * win::scaleY};
  Sprite* pressed = sprite("task/gameTaskBtn.png");
  if (pressed) pressed->setColor(Pressed);
  button_ = menuItem(sprite("task/gameTaskBtn.png"), pressed, [this] { menuCall(); });
  const float height = std::max(button_->height(), 1.f);
  // Shrinks the button to fit the bar. With scaleY 1 and a picture 72 high, (40 - 4) / 72 allows
  // 0.5, used unless fit() is smaller. The max above keeps a picture without height from dividing
  // by zero.
  const float scale = std::min(fit(), (BarHeight * win::scaleY - InsideBar) / height);
  place(button_.get()).scale(scale).at(buttonAt_).visible(!spectating());
  menu_ = add(this, menuAtOrigin({button_.get()})).hidden();

  panel_ = add(this, nineSlice(Panel)).hidden();
  if (panel_) {
    const Size picture = panel_->size();
    // The panel grows with the window but never gets smaller than its picture: 600 by 200 with
    // fit() 1.2 and scaleY 0.9 becomes 720 by 200.
    panelSize_ = {std::max(picture.width * fit(), picture.width),
                  std::max(picture.height * win::scaleY, picture.height)};
    panel_->setSize(panelSize_);
    panelAt_ = {win::width() / 2, win::height() - (160 + picture.height / 2) * win::scaleY};
    panel_->setPosition(panelAt_);
  }
  // Its origin is the middle of the panel, so initPanelContent places the lines from there, with
  // negative x to the left.
  content_ = add(this, group()).at(panelAt_).hidden();
}

void GameTaskLayer::onEnter() {
  Layer::onEnter();
  // The viewing status may have changed since initView, so it is read again here.
  addEventListener("SHOW_START", [this] { button_->setVisible(!spectating()); });
  addEventListener("NTF_TASK_FINISH", [this](Event* event) {
    if (event->asInt() == TableTasks) menu_->setVisible(true);
  });
}

void GameTaskLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void GameTaskLayer::onTouchEnded(const Touch& touch) {
  if (!shown_) return;
  const bool onPanel = panel_ && panel_->contains(touch.location);
  const bool onButton = button_->contains(touch.location);
  // A touch on the button is left to menuCall. If it closed the panel here first, the flip of
  // shown_ there would open it again.
  if (!onPanel && !onButton) show(false);
}

void GameTaskLayer::menuCall() {
  initPanelContent();
  util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
  shown_ = !shown_;
  show(shown_);
}

void GameTaskLayer::show(bool open) {
  shown_ = open;
  for (Node* node : {static_cast<Node*>(panel_.get()), static_cast<Node*>(content_.get())}) {
    if (!node) continue;
    // Stops a slide still under way, so that a quick second tap does not leave two animations
    // pulling at the node. Each slide then starts from its far end; a closed node stays visible at
    // scale 0.
    node->stopAllActions();
    node->setScale(open ? 0 : 1);
    node->setPosition(open ? buttonAt_ : panelAt_);
    node->setVisible(true);
    node->runAction(act::spawn(act::scaleTo(Seconds, open ? 1 : 0), act::moveTo(Seconds, open ? panelAt_ : buttonAt_)));
  }
}

Node* GameTaskLayer::createLine(const TaskProfile& task) {
  std::vector<Node*> parts;
  parts.push_back(yellow(str_format("%s：%s", task.desc.c_str(), "奖励")));
  for (const TASKREWARD& reward : task.rewards) {
    Label* count = yellow(str_format("×\u200a%d", reward.num));
    Node* item = group();
    Sprite* icon = sprite(config::getPropIconFile(reward.propid));
    float width = 0;
    if (icon) {
      // Brings the icon to the height of the text: a picture 104 high beside a label 26 high is
      // scaled to 0.25. The width is then multiplied by that scale to find where the count starts.
      icon->setScale(count->height() / icon->height());
      add(item, icon).anchor(anchors::Left).at(0, count->height() / 2);
      width = icon->width() * icon->scale();
    }
    add(item, count).anchor(anchors::Left).at(width, count->height() / 2);
    item->setSize({width + count->width(), count->height()});
    parts.push_back(item);
  }
  parts.push_back(yellow(progressText(task.num, task.total)));
  if (task.state == TaskProfile::Unfinished) running_ = true;
  return row(parts, 5);
}

void GameTaskLayer::initPanelContent() {
  // Hidden while its lines are replaced; show makes it visible again.
  if (panel_) panel_->setVisible(false);
  running_ = false;
  content_->removeAllChildren();
  if (panel_) panel_->setSize(panelSize_);
  std::vector<Node*> lines;
  for (const TaskProfile& task : app->taskModel->getTasksInGame(0)) {
    Node* line = createLine(task);
    line->setScale(fit());
    lines.push_back(line);
  }
  const float h = panelSize_.height;
  if (lines.empty()) {
    add(content_.get(), label("恭喜你今天已完成所有游戏任务并赢得所有奖励。", 26))
        .color(palette::Figure)
        .scale(fit())
        .anchor(anchors::Left)
        .at(75 - panelSize_.width / 2, 0);
    return;
  }
  float widest = 0;
  for (Node* line : lines) widest = std::max(widest, line->width() * fit());
  const float n = static_cast<float>(lines.size());
  for (size_t j = 1; j <= lines.size(); ++j) {
    Node* line = lines[j - 1];
    const Size size = line->size() * fit();
    // Lines up the left edges and spreads the lines evenly. With a widest line of 400, one of 300
    // is centred at -50 and so also starts at -200. With h 200 and three lines the middles fall at
    // 50, 0 and -50; half the line's height is added because the anchor is its top.
    add(content_.get(), line)
        .anchor(anchors::Top)
        .at(-(widest - size.width) / 2, h / 2 - h / (n + 1) * static_cast<float>(j) + size.height / 2);
  }
}
