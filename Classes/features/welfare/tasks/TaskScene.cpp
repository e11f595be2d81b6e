/*
 * Runs a full-window page whose tabs ask for their data before they show it. A tap sends EVT_TASK
 * with the tab's number, and the content changes only when NTF_TASK_FINISH brings that number back
 * to onTaskFinish. Other codes of the same event refresh the beans after a claim or close the
 * page. The tab numbers also serve as list numbers for TaskLayer, so they cannot be changed on
 * their own.
 */
#include "features/welfare/tasks/TaskScene.h"

#include "app/Application.h"
#include "features/welfare/freebeans/GetMoneyLayer.h"
#include "features/welfare/tasks/TaskLayer.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/Task.h"
#include "ui/amounts/MoneyCom.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/TabBanner.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr float SlideSeconds = 0.3F;
constexpr int MemberShopTab = 2;
constexpr int CloseScene = 5;
constexpr Size FrameSize{194, 100};

float W() { return win::width(); }
float H() { return win::height(); }
float fit() { return win::scaleFit; }

}  // namespace

bool TaskScene::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView();
  initContents();
  listenToBackKey([this] {
    PlatformFunction::reportClickEvent("大厅-福利-安卓物理返回键-关闭-点击");
    doBackToScene();
  });
  return true;
}

void TaskScene::initView() {
  add(this, nineSlice("bg/bg_common.png", win::sizeDevice)).centered();
  // Leaves out the banner's height, so the tab's content ends where the banner begins.
  content_ = add(this, group({W(), H() - 120 * fit()})).anchor(anchors::BottomLeft).at(0, 0);
  add(this, nineSlice("bg/bg_banner_com.png", {W() / fit(), 120})).scale(fit()).anchor(anchors::TopLeft).at(0, H());
  const float bannerBottom = H() - 120 * fit();
  frame_ = add(this, nineSlice("bg/bg_frame.png", FrameSize))
               .scale(fit())
               .anchor(anchors::Bottom)
               .at(0, bannerBottom + 13 * fit());
  const float y = bannerBottom + (13 + FrameSize.height / 2) * fit();
  Menu* menu = add(this, menuAtOrigin()).z(1);
  float right = W() - 12 * fit();
  // Placed from the right edge inwards, so the free beans end up leftmost. At fit() 1 each tab is
  // 194 - 14 = 180 wide and the middles lie at W() - 102, W() - 282 and W() - 462.
  for (const int tab : {MemberTasks, GameTasks, FreeBeans}) {
    const float width = (FrameSize.width - 14) * fit();
    buttons_[tab] = add(menu, createTab(tab, width)).tag(tab).at(right - width / 2, y).get();
    right -= width;
  }
  LabelButton* back = add(menu, LabelButton::createButtonBack([this] {
                            util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
                            PlatformFunction::reportClickEvent("大厅-福利-关闭-点击");
                            doBackToScene();
                          }))
                          .scale(fit())
                          .anchor(anchors::Left)
                          .at(14 * fit(), y);
  // The left margin, the back button as drawn, and a gap of 20.
  const float divider = 14 * fit() + back->width() * fit() + 20 * fit();
  add(this, nineSlice("bg/bg_div_line.png", {4, 52})).scale(fit()).at(divider, y);
  Label* caption = add(this, label("游戏豆：", 26))
                       .scale(fit())
                       .color(palette::Figure)
                       .anchor(anchors::Left)
                       .at(divider + 20 * fit(), y);
  money_ = add(this, MoneyCom::create(app->userModel->getMyDisplayedInfo().money, 26, palette::Figure, true))
               .scale(fit())
               .anchor(anchors::Left)
               .at(caption->x() + caption->width() * fit(), y);
}

MenuItem* TaskScene::createTab(int tab, float width) {
  const Size size{width, (FrameSize.height - 14) * fit()};
  const std::string name = tab == MemberTasks ? "会员任务" : tab == GameTasks ? "游戏任务" : "免费领豆";
  // Captures the number and the name by value, because the callback runs long after this method
  // has returned.
  const auto call = [this, tab, name] { onMenuCall(tab, name); };
  return TabBanner::tab(name, size, call);
}

void TaskScene::onMenuCall(int tab, const std::string& name) {
  playClick();
  PlatformFunction::reportClickEvent(str_format("大厅-福利-%s-点击", name.c_str()));
  // Only asks for the tab; the page keeps its present content until the answer comes. The record
  // is a local, so listeners must not keep its address.
  const QVTASKDATA ask{tab, 0};
  dispatchEvent("EVT_TASK", &ask);
}

void TaskScene::displayTagContent(int tab) {
  content_->removeAllChildren();
  if (Node* content = generateTagContent(tab)) content_->addChild(content);
  // Frees the tab chosen before. The new one is disabled below, so tapping it again does not ask
  // for the same content.
  if (selectedButton_) selectedButton_->setEnabled(true);
  selected_ = tab;
  const auto button = buttons_.find(tab);
  // A number without a tab button ends here, before the frame is moved.
  if (button == buttons_.end()) return;
  selectedButton_ = button->second.get();
  selectedButton_->setEnabled(false);
  if (frame_) {
    // The button's width already includes fit() while the frame is scaled by it, so it is divided
    // out: a button 270 wide at fit() 1.5 needs a frame of 180.
    frame_->setSize({selectedButton_->width() / fit(), FrameSize.height});
    frame_->setX(selectedButton_->x());
  }
}

Node* TaskScene::generateTagContent(int tab) {
  if (tab == FreeBeans) return GetMoneyLayer::create();
  // Only the member tab of a player without a valid membership gets the offer strip; otherwise the
  // list fills the content area alone.
  const bool offer = tab == MemberTasks && !app->memberModel->getMyMemberValid();
  if (!offer) return TaskLayer::create({W(), H() - 126 * fit()}, tab);
  // The list, which stands 10 up in its layer, ends under the offer's strip rather than under its words.
  TaskLayer* list = TaskLayer::create({W(), content_->height() - 40 * fit() - 10 * win::scaleY}, tab);
  Node* holder = group(content_->size());
  add(holder, list);
  const float top = content_->height();
  add(holder, nineSlice("bg/bg_000000.png", {W(), 40 * fit()})).opacity(89).anchor(anchors::TopLeft).at(0, top);
  Label* text = add(holder, label("成为够级会员，立享更多任务奖励。", 24)).scale(fit()).anchor(anchors::Left);
  Menu* menu = add(holder, menuAtOrigin());
  MenuItem* buy = add(menu, LabelButton::createLabelButton(
                                " 购买会员>",
                                [this] {
                                  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
                                  // The shop is asked for before the page starts to leave.
                                  dispatchEvent("NTF_SHOW_SHOP", MemberShopTab);
                                  doBackToScene();
                                },
                                palette::Figure, 24, false, false, 0, false))
                      .scale(fit())
                      .anchor(anchors::Left);
  const float y = top - 20 * fit();
  // Centres text and button as one run. In a window 1000 wide, with 300 of text and a button of
  // 100 at fit() 1, the text starts at 300 and the button at 600.
  const float width = (text->width() + buy->width()) * fit();
  text->setPosition((W() - width) / 2, y);
  buy->setPosition(text->x() + text->width() * fit(), y);
  return holder;
}

void TaskScene::onEnter() {
  ModalLayer::onEnter();
  addEventListener("NTF_TASK_FINISH", [this](Event* event) { onTaskFinish(event->asInt()); });
  addEventListener("NTF_MY_INFO_UPDATE", [this] { updateMoney(); });
  // Starts one window height below, so the first frame of the slide is off the screen.
  setPosition(0, -H());
  runAction(act::moveTo(SlideSeconds, {0, 0}));
}

void TaskScene::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

void TaskScene::onTaskFinish(int code) {
  switch (code) {
    case GameTasks:
    case MemberTasks:
    case FreeBeans: return displayTagContent(code);
    case QVTASKDATA::kClaimGameTask:
    // A claim only changes the beans here; the rows are refreshed by TaskLayer's own listener.
    case QVTASKDATA::kClaimMemberTask: return updateMoney();
    case CloseScene: return doBackToScene();
    default: return;
  }
}

void TaskScene::updateMoney() { money_->updateMoney(app->userModel->getMyDisplayedInfo().money); }

// The entrance in reverse, used by the back key, the back button, the shop link and the CloseScene
// code.
void TaskScene::doBackToScene() { leave(act::moveTo(SlideSeconds, {0, -H()})); }
