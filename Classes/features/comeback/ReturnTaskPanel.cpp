/*
 * Fills the comeback window's pane for one group, choosing the view by the group's task type.
 * Login days and tasks become a table of rows, while the gift and the trial membership show the
 * group's first task with one large button. Both forms share the helpers that send a claim or lead
 * to a task, and both do so by events. A claim changes nothing on screen here; new states appear
 * when the pane is built again with fresh data. The file also holds the help bubble of the trial
 * view.
 */
#include "features/comeback/ReturnTaskPanel.h"

#include "config/HallEntries.h"
#include "config/Props.h"
#include "records/InnerLink.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/PromptText.h"
#include "util/platform/PlatformFunction.h"

using namespace comeback;

namespace {

constexpr Size PaneSize{660, 410};
constexpr Color Brown{136, 67, 1};
constexpr Color Count{188, 0, 0};
// Compared with a task's contenttype; with any other value goToTask does nothing and returns
// false.
enum Content { WebPage = 2, InnerLinkContent = 3 };
constexpr float BubbleSeconds = 0.1F;
constexpr float WrapWidth = 264;

// The bean picture in place of the prop table's for beans.
std::string propPicture(int propId) {
  if (propId == prop::Beans) return str_format("icon/icon_cmperank_dou%d.png", 3);
  return config::getPropIconFile(propId);
}

// Leads to where the task is done: an inner link, or a web page. False when nothing was sent.
bool goToTask(const QVRETURNTASKITEM& task) {
  if (task.contenttype == InnerLinkContent) {
    QVINNERLINK link;
    // The content is the link's type written as text, and atoi yields 0 when it does not start
    // with a number.
    link.type = std::atoi(task.content.c_str());
    // A type that is not enabled only brings up the prompt, and the false result lets the caller
    // keep the window open.
    if (!config::isInnerTypeEnabled(link.type)) {
      PromptText(engine::stage().scene(), 300 * win::scaleY, "您的游戏版本过低，请更新后再来吧", 3);
      return false;
    }
    link.fstlevel = task.fstlevel;
    link.sndlevel = task.sndlevel;
    link.extra = task.extra;
    // The address of a local goes out, so a listener must copy the link if it needs it after this
    // function.
    EventWrapper::dispatchEvent("EVT_INNER_LINK", &link);
    return true;
  }
  if (task.contenttype == WebPage) {
    EventWrapper::dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", task.content}, {"title", ""}});
    return true;
  }
  return false;
}

// Sends the request only. The pair of group type and task id names the reward, so both must be
// those of the task on display.
void claim(int kind, int taskId) {
  EventWrapper::dispatchEvent("EVT_RETURN_ACTIVITY_REWARD", ValueMap{{"tasktype", kind}, {"taskid", taskId}});
}

}  // namespace

bool ActivityHelpTips::init() {
  bubble_ = add(this, sprite("bg/bg_handstand_triangle.png")).anchor(anchors::Bottom).at(0, 0).hidden();
  // Without the triangle there is no bubble, yet the init still succeeds; setBgVisible checks for
  // this.
  if (!bubble_) return true;
  Label* text = label(text_, 22);
  float basis = text->width();
  // Text wider than 264 is folded into about two lines. At 400 it wraps at 215 and basis becomes
  // 200, giving a box 250 wide; at 200 it stays on one line and also gets 250. The 15 spare units
  // allow for lines that break unevenly.
  if (basis > WrapWidth) {
    place(text).wrap(basis / 2 + 15, Align::Left);
    basis /= 2;
  }
  const Size triangle = bubble_->size();
  // Made after the wrapping, because the box takes its height from the folded text. Anchored by
  // its lower right corner, it sits on top of the triangle and reaches 70 units to the right of
  // the triangle's middle, with the rest to the left.
  NineSlice* box = add(bubble_, nineSlice("bg/bg_9_opacity_75.png", {basis + 50, text->height() + 20}))
                       .anchor(anchors::BottomRight)
                       .at(70 + triangle.width / 2, triangle.height);
  if (box) add(box, text).color(palette::Figure).at(box->width() / 2, box->height() / 2).z(4);
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
  return true;
}

// The touch is taken only while the bubble is shown, so a hidden one leaves it to others. Its
// position is not looked at: when it ends, the visible bubble is toggled shut.
bool ActivityHelpTips::onTouchBegan(const Touch&) { return isShown(); }

void ActivityHelpTips::onTouchEnded(const Touch&) { setBgVisible(); }

void ActivityHelpTips::setBgVisible() {
  if (!bubble_) return;
  if (bubble_->isVisible()) return shrinkPanel();
  magnifierPanel();
}

void ActivityHelpTips::shrinkPanel() {
  bubble_->stopAllActions();
  // The hide at the end is needed as well as the scaling, since setBgVisible decides by isVisible
  // and would otherwise shrink an already closed bubble again.
  bubble_->runAction(act::sequence(act::scaleTo(BubbleSeconds, 0), act::hide()));
}

void ActivityHelpTips::magnifierPanel() {
  // Stops a shrink still under way, whose final hide would make the reopened bubble vanish.
  bubble_->stopAllActions();
  bubble_->setVisible(true);
  bubble_->runAction(act::scaleTo(BubbleSeconds, 1));
}

bool ReturnTaskSprite::init() {
  setSize(size_);
  add(this, nineSlice("returnactivity/bg_return_task.png", {640, 100})).at(size_.width / 2, size_.height / 2);
  // What changes with the task goes into this holder, so a refill can clear it without losing the
  // background.
  holder_ = add(this, group(size_)).anchor(0, 0).at(0, 0);
  return true;
}

Node* ReturnTaskSprite::createProp(int propId, int64_t count) {
  Sprite* box = sprite("returnactivity/bg_return_prop.png");
  // An empty group stands in when the picture is missing, so the caller still has a node to place.
  if (!box) return group();
  const Size size = box->size();
  add(box, sprite(propPicture(propId))).scale(0.6F).at(size.width / 2, size.height / 2 + 10);
  add(box, label(str_format("×%lld", static_cast<long long>(count)), 22)).color(Count).at(size.width / 2, 15);
  return box;
}

// Draws the whole row from the group's type and the task: awards from the left, title at the upper
// right, and below it a button, a mark or nothing, as the status demands. kind_ and task_ are
// stored for the button callbacks, which run later.
void ReturnTaskSprite::updataView(int kind, const QVRETURNTASKITEM& task) {
  holder_->removeAllChildren();
  kind_ = kind;
  task_ = task;
  const float w = size_.width;
  const float h = size_.height;
  for (size_t i = 0; i < task.awards.size(); ++i) {
    // Awards are centred at 65, 170, 275 and so on, with no limit on their number here.
    add(holder_, createProp(task.awards[i].propid, task.awards[i].num)).at(65 + 105 * static_cast<float>(i), h / 2);
  }
  // The current day's corner mark takes the title's place at the right, so the title stands left of it.
  const bool currentDay = task.extratag > 0 && kind == LoginDays;
  const float titleRight = currentDay ? w - 70 : w - 40;
  // The line is set from right to left, each part ending where the next begins, so that the count
  // can have its own colour. If the target label is 60 wide, the progress ends at w - 100; if that
  // is 12 wide, the title ends at w - 112. A progress of 2 out of 5 reads as "（2/5次）" after the
  // title.
  if (task.target > 0 && kind == Tasks) {
    Label* target =
        add(holder_, label(str_format("/%d次）", task.target), 24)).anchor(anchors::Right).at(w - 40, 85).color(Brown);
    Label* progress = add(holder_, label(str_format("%d", task.progress), 24))
                          .anchor(anchors::Right)
                          .at(w - 40 - target->width(), 85)
                          .color(Count);
    add(holder_, label(task.tasktitle + "（", 24))
        .anchor(anchors::Right)
        .at(progress->position().x - progress->width(), 85)
        .color(Brown);
  } else {
    add(holder_, label(task.tasktitle, 24)).anchor(anchors::Right).at(titleRight, 85).color(Brown);
  }
  if (currentDay) {
    add(holder_, sprite("returnactivity/icon_return_curday.png")).anchor(anchors::TopRight).at(w - 10, h - 5);
    add(holder_, label("当前", 18)).color(palette::Figure).rotation(57).at(w - 25, h - 22);
  }
  MenuItem* button = nullptr;
  // An unfinished task of a kind other than these two gets no button, and button stays null.
  if (task.rewardstatus == Unfinished && kind == Tasks) {
    button = LabelButton::createDisabledButton("returnactivity/btn_return_unfinish.png",
                                               [this](MenuItem* sender) { onMenuCall(sender); });
  } else if (task.rewardstatus == Unfinished && kind == LoginDays) {
    button = LabelButton::createDisabledButton("returnactivity/btn_return_unlogin.png",
                                               [this](MenuItem* sender) { onMenuCall(sender); });
    // The callback is the same as for a task, but a login day not yet reached has nothing to lead
    // to, so the button is switched off.
    button->setEnabled(false);
  } else if (task.rewardstatus == Claimable) {
    button = LabelButton::createClickedGrayButton("returnactivity/btn_return_receive.png",
                                                  [this](MenuItem* sender) { onMenuReceive(sender); });
  } else if (task.rewardstatus == Claimed) {
    add(holder_, sprite("returnactivity/icon_return_receive.png")).scale(0.7F).opacity(127).at(w - 95, h / 2 - 5);
  }
  if (button) {
    Menu* menu = add(holder_, menuAtOrigin()).z(4);
    add(menu, button).at(w - 95, 45);
  }
}

void ReturnTaskSprite::onMenuCall(MenuItem*) {
  playClick();
  if (kind_ == Tasks) PlatformFunction::reportClickEvent("回归有豪礼-回归任务-去完成-点击");
  // The window closes only if something was sent. It removes itself on this event, and this row
  // goes with it, so nothing that uses the row should follow the dispatch.
  if (goToTask(task_)) dispatchEvent("NTF_REMOVE_RETURN");
}

void ReturnTaskSprite::onMenuReceive(MenuItem*) {
  playClick();
  PlatformFunction::reportClickEvent(kind_ == Tasks ? "回归有豪礼-回归任务-领取-点击"
                                                    : "回归有豪礼-七日登录-领取-点击");
  claim(kind_, task_.taskid);
}

void ReturnTaskSprite::onExit() {
  removeAllEventListeners();
  Sprite::onExit();
}

ReturnTaskCell* ReturnTaskCell::create(Size size) {
  auto* cell = make<ReturnTaskCell>();
  return cell->init(size) ? cell : nullptr;
}

bool ReturnTaskCell::init(Size size) {
  setSize(size);
  sprite_ = add(this, ReturnTaskSprite::create(size)).at(size.width / 2, size.height / 2);
  return true;
}

void ReturnTaskCell::updateCellView(int kind, const QVRETURNTASKITEM& task) {
  kind_ = kind;
  task_ = task;
  sprite_->updataView(kind, task);
}

bool ReturnTaskPanel::init() {
  initView();
  return true;
}

// Makes one pass per status, which puts claimable tasks first and claimed ones last and keeps the
// given order within each status. Tasks 1 to 4 being claimed, claimable, unfinished and claimable
// come out as 2, 4, 3, 1. A task with any other status is left out.
std::vector<QVRETURNTASKITEM> ReturnTaskPanel::getCurTaskList(const std::vector<QVRETURNTASKITEM>& tasks) {
  std::vector<QVRETURNTASKITEM> ordered;
  for (const int status : {Claimable, Unfinished, Claimed}) {
    for (const QVRETURNTASKITEM& task : tasks) {
      if (task.rewardstatus == status) ordered.push_back(task);
    }
  }
  return ordered;
}

void ReturnTaskPanel::initView() {
  setSize(PaneSize);
  content_ = add(this, group(PaneSize)).anchor(0, 0).at(0, 0);
  // An unknown type, such as that of an empty group, may match no case and then leaves the pane
  // blank.
  switch (group_.tasktype) {
    case Gift: return initGiftView();
    case LoginDays: return initLoginView();
    case Tasks: return initTaskView();
    case TrialMember: return initTryVipView();
    default: return;
  }
}

void ReturnTaskPanel::initLoginView() {
  add(content_, sprite("returnactivity/bg_return_logintask.png")).anchor(0, 0).at(0, 0);
  add(content_, sprite("returnactivity/txt_return_login.png")).at(345, 365);
  initTable();
}

void ReturnTaskPanel::initTaskView() {
  add(content_, sprite("returnactivity/bg_return_logintask.png")).anchor(0, 0).at(0, 0);
  add(content_, sprite("returnactivity/txt_return_task.png")).at(345, 365);
  initTable();
}

void ReturnTaskPanel::initTable() {
  // The sorted list must be ready before reloadData, because the cells are filled from tasks_ and
  // not from the group.
  tasks_ = getCurTaskList(group_.tasks);
  table_ = add(content_, make<engine::TableView>(this, Size{660, 318})).anchor(0, 0).at(0, 12);
  table_->setDelegate(this);
  table_->reloadData();
}

engine::TableViewCell* ReturnTaskPanel::tableCellAtIndex(engine::TableView* table, int index) {
  auto* cell = table->dequeueCell<ReturnTaskCell>();
  if (!cell) cell = ReturnTaskCell::create(RowSize);
  cell->updateCellView(group_.tasktype, tasks_.at(static_cast<size_t>(index)));
  return cell;
}

void ReturnTaskPanel::initGiftView() {
  add(content_, sprite("returnactivity/bg_return_gift.png")).anchor(0, 0).at(0, 0);
  add(content_, sprite("returnactivity/txt_return_gift.png")).at(310, 355);
  if (group_.tasks.empty()) return;
  // Only the first task counts in this view. It is stored before initMenuView, which picks the
  // button by its status, and the button callbacks use it later.
  current_ = group_.tasks.front();
  const float n = static_cast<float>(current_.awards.size());
  for (size_t i = 0; i < current_.awards.size(); ++i) {
    add(content_, createProp(current_.awards[i].propid, current_.awards[i].num))
        .at(330 - (150 * n - 24) / 2 + 63 + 150 * static_cast<float>(i), 230);
  }
  initMenuView();
}

void ReturnTaskPanel::initTryVipView() {
  add(content_, sprite("returnactivity/bg_return_tryvip.png")).anchor(0, 0).at(0, 0);
  add(content_, sprite("returnactivity/txt_return_tryvip.png")).at(330, 355);
  add(content_, sprite(config::getPropIconFile(prop::TrialMembership))).at(330, 250);
  if (group_.tasks.empty()) return;
  current_ = group_.tasks.front();
  add(content_, nineSlice("bg/bg_black_gradient.png", {580, 50})).opacity(165).at(330, 135);
  Label* line = add(content_, label(current_.tasktitle + "即可领取试用会员", 24)).at(330, 135);
  MenuItem* help = LabelButton::createClickedGrayButton("returnactivity/btn_return_help.png",
                                                        [this](MenuItem* s) { onMenuHelp(s); });
  Menu* menu = add(content_, menuAtOrigin()).z(4);
  // The help button follows the end of the title, whose width varies, so the label has to be
  // placed first.
  const float x = line->bounds().right() + 25;
  add(menu, help).at(x, 135);
  // The bubble's tip stands on the button's upper edge, and z 5 keeps it above the menus at 4.
  help_ = add(content_, ActivityHelpTips::create(current_.extradesc)).at(x, 135 + help->height() / 2).z(5);
  initMenuView();
}

void ReturnTaskPanel::initMenuView() {
  // Each button gets its own menu at the origin, so 330, 65 are coordinates of the pane.
  const auto addButton = [this](MenuItem* item) { add(add(content_, menuAtOrigin()).z(4).get(), item).at(330, 65); };
  switch (current_.rewardstatus) {
    case Unfinished:
      return addButton(createMenuItem("returnactivity/btn_return_blue.png", "returnactivity/txt_return_unfinish.png",
                                      [this](MenuItem* s) { onMenuCall(s); }));
    case Claimable:
      return addButton(createMenuItem("returnactivity/btn_return_yellow.png", "returnactivity/txt_return_receive.png",
                                      [this](MenuItem* s) { onMenuReceive(s); }));
    // A claimed reward shows a mark in the button's place and cannot be pressed.
    case Claimed: add(content_, sprite("returnactivity/icon_return_receive.png")).at(330, 65); return;
    default: return;
  }
}

Node* ReturnTaskPanel::createProp(int propId, int64_t count) {
  NineSlice* box = nineSlice("returnactivity/bg_return_opacity.png", {126, 108});
  if (!box) return group();
  add(box, sprite(propPicture(propId))).scale(0.7F).at(63, 54);
  add(box, label(str_format("×%lld", static_cast<long long>(count)), 30)).color(palette::Figure).at(63, -16);
  return box;
}

MenuItem* ReturnTaskPanel::createMenuItem(const std::string& picture, const std::string& textPicture,
                                          MenuCallback callback) {
  // Captures by reference, which holds because all three calls happen before the function returns.
  // 0 is the normal look, 1 the pressed and 2 the gray disabled one; cascading carries the tint on
  // to the text picture.
  const auto look = [&](int which) {
    Sprite* button = sprite(picture);
    if (!button) return static_cast<Node*>(group());
    place(button).cascading();
    add(button, sprite(textPicture)).at(button->width() / 2, button->height() / 2);
    if (which == 1) button->setColor(palette::Pressed);
    if (which == 2) ColorUtil::gray(button);
    return static_cast<Node*>(button);
  };
  return menuItem(look(0), look(1), look(2), std::move(callback));
}

void ReturnTaskPanel::onMenuCall(MenuItem*) {
  playClick();
  // The result is ignored, so unlike a table row this button leaves the window open.
  goToTask(current_);
}

void ReturnTaskPanel::onMenuReceive(MenuItem*) {
  playClick();
  // Only the gift and the trial view build this button, so whatever is not the gift is reported as
  // the trial.
  PlatformFunction::reportClickEvent(group_.tasktype == Gift ? "回归有豪礼-回归礼包-立即领取-点击"
                                                             : "回归有豪礼-试用会员-立即领取-点击");
  claim(group_.tasktype, current_.taskid);
}

void ReturnTaskPanel::onMenuHelp(MenuItem*) {
  playClick();
  PlatformFunction::reportClickEvent("回归有豪礼-试用会员-帮助-点击");
  if (help_) help_->setBgVisible();
}
