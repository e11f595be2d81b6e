/*
 * Builds the table's menu: an option button that unfolds a row of actions, with the timed props,
 * the welfare button and a private table's details around it. The row owns no game logic: events
 * bring the list of action codes and switch single ones on or off, and a tap sends the chosen code
 * back out. Folding and unfolding pass through one method, which also keeps the welfare button and
 * the stand-up hint out of the row's way. GameMenu joins this row with the friend menu and asks
 * for the configuration once it is entered.
 */
#include "table/online/menu/GameMenu.h"

#include <optional>
#include <string>

#include "app/Application.h"
#include "app/Screens.h"
#include "config/Profile.h"
#include "models/games/DozezModel.h"
#include "models/games/MammonModel.h"
#include "models/games/RozazeModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "records/GameDialog.h"
#include "records/Privy.h"
#include "records/RoomType.h"
#include "records/Unset.h"
#include "table/online/menu/AmuletDoublePropButton.h"
#include "table/online/menu/GameMenuFriend.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/WelfareEntry.h"
#include "util/ReaderWriter.h"
#include "util/platform/PlatformFunction.h"

namespace {

// One action of the row: its caption and its picture.
struct OptionLook {
  const char* text;
  const char* picture;
};

// Leaving a private table has its own code but looks like leaving any other. An unknown code gets
// an empty caption and picture, not an error.
OptionLook lookOf(int code) {
  switch (code) {
    case kMenuExitGame:
    case kMenuExitPrivy: return {"离开", "button/btn_quit.png"};
    case kMenuSetting: return {"设置", "button/btn_setting.png"};
    case kMenuPlayMethod: return {"玩法", "button/btn_help.png"};
    case kMenuChangeTable: return {"换桌", "button/btn_change.png"};
    case kMenuTakeOver: return {"托管", "button/btn_take_over.png"};
    case kMenuStandUp: return {"站起", "button/btn_standup.png"};
    default: return {"", ""};
  }
}

constexpr int StandUpTipTag = 1;
constexpr int PrivateRoomType = 99;
constexpr Color LinkColor{20, 188, 155};
constexpr float StandUpTipSeconds = 3.5f;
// The stand-up hint's middle, from the right edge and from the top.
constexpr float StandUpTipRight = 95;
constexpr float StandUpTipDown = 137;
// Stored as true, or not at all, until the player has opened the row with the hint in place; from
// then on false keeps the hint away.
constexpr const char* StandUpPositionKey = "StandUpPosition";
constexpr float ItemStep = 106;

// Asked anew each time, since a player may change between watching and playing while the menu
// stays.
bool isWatching() { return app->viewerModel->getMyViewStatus() == ViewerModel::Watching; }
// Whether the player has a seat that he could stand up from.
bool isSeated() { return !isWatching() && app->userModel->getMySeatId() != Unset; }

float rightEdge() { return win::adaptX + win::sizeAdapt.width; }

// The option button's centre, where the row is anchored.
Vec2 anchorPoint() {
  return {win::adaptX + win::sizeAdapt.width - 60 * win::scaleFit, win::height() - 60 * win::scaleY};
}

}  // namespace

// The row

bool GameMenuOption::init() {
  // The row is split in two: panel_ holds its plate and captions, items_ the buttons that can be
  // tapped. bar_ holds what stays when the row folds, and the hint.
  panel_ = add(this, make<Layer>());
  items_ = add(this, make<Layer>());
  bar_ = add(this, make<Layer>());
  MenuItem* button = button_ = LabelButton::createClickedGrayButton("button/btn_option.png", [this] {
    playClick();
    setOptionVisible(!isUnfolded());
  });
  add(bar_, menuAtOrigin({button}));
  place(button).at(anchorPoint()).scale(win::scaleFit);
  // Must come before the first folding, which sets the welfare button's visibility and would
  // otherwise find none.
  initBarExtras();
  setOptionVisible(false);

  // A tap beside the open row folds it.
  listenToTouches({.began = [this](const Touch&) { return isUnfolded(); },
                   .ended =
                       [this](const Touch& touch) {
                         // Touches are claimed only while the row is open. One that ends on the
                         // plate, between the buttons, leaves it open; before the first updateView
                         // there is no plate.
                         if (!background_ || !background_->contains(touch.location)) setOptionVisible(false);
                       }});
  return true;
}

// The timed props at the left, and at a private table its number and rules.
void GameMenuOption::initBarExtras() {
  const float fit = win::scaleFit;
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  AmuletDoublePropButton* props = add(bar_, AmuletDoublePropButton::create())
                                      .anchor(anchors::TopLeft)
                                      .at(win::adaptX + 10 * fit, win::height() - 92 * win::scaleY)
                                      .scale(fit)
                                      .visible(room.roomtype != kMobileFeeRoomType);
  // May be null, like the details below; leftCorner skips such entries.
  leftCorner_.push_back(props);
  welfare_ = screens::createTableWelfare();
  if (welfare_) add(bar_, welfare_->entryNode()).scale(fit);
  placeWelfare(rightEdge() - 170 * fit, win::height() - 56 * win::scaleY);
  if (room.roomtype != PrivateRoomType) return;
  // Replaces the place just set: a private table has the welfare button 280 from the edge instead
  // of 170.
  placeWelfare(rightEdge() - 280 * fit, win::height() - 60 * win::scaleY);
  if (props) {
    // The details panel starts at 10 and is 206 wide, so 216 puts the props right at its end. The
    // visibility set above for other rooms is overruled here by the kind of private table.
    props->setX(win::adaptX + 216 * fit);
    props->setVisible(app->privyModel->getPlayConfig().privytype == kMoneyPrivyType);
  }
  Node* details = add(bar_, createPrivyDetails())
                      .anchor(anchors::TopLeft)
                      .at(win::adaptX + 10 * fit, win::height() - 8 * win::scaleY)
                      .scale(fit);
  leftCorner_.push_back(details);
}

// The side games open from the welfare button, wherever it stands.
float GameMenuOption::cornerLeft() const {
  // Starts from the option button and moves left for visible welfare parts that have a width;
  // empty holders don't count. Without a button the window's full width is the start, so nothing
  // is held to be covered.
  float left = button_ ? button_->worldBounds().left() : win::width();
  if (!welfare_ || !welfare_->entryNode()->isShown()) return left;
  welfare_->entryNode()->walk([&](Node& part) {
    if (part.isShown() && part.width() > 0) left = std::min(left, part.worldBounds().left());
  });
  return left;
}

Rect GameMenuOption::leftCorner() const {
  // Optional, so that the first box is taken as it is; starting from an empty rectangle would pull
  // the screen's origin into the result.
  std::optional<Rect> corner;
  for (Node* control : leftCorner_) {
    if (!control || !control->isShown()) continue;
    // What the corner shows, its pictures and texts, rather than the holders round them.
    control->walk([&](Node& part) {
      const auto& [text, picture] = part.describe();
      if (!part.isShown() || (text.empty() && picture.empty())) return;
      const Rect box = part.worldBounds();
      if (!corner) return void(corner = box);
      const float left = std::min(corner->left(), box.left());
      const float bottom = std::min(corner->bottom(), box.bottom());
      // Rect takes a width and a height, so the left and bottom are subtracted. Boxes from (10,20)
      // to (50,60) and from (40,10) to (90,30) join to left 10, bottom 10, width 80, height 50.
      corner = Rect(left, bottom, std::max(corner->right(), box.right()) - left,
                    std::max(corner->top(), box.top()) - bottom);
    });
  }
  // An empty rectangle means that nothing is shown in the corner.
  return corner.value_or(Rect());
}

// Use this for any move of the welfare button: the three side game models keep their own copy of
// the position, and moving the node alone would leave them with the old one.
void GameMenuOption::placeWelfare(float x, float y) {
  if (!welfare_) return;
  welfare_->entryNode()->setPosition({x, y});
  app->rozazeModel->setRozazeButtonPos({x, y});
  app->mammonModel->setMammonButtonPos({x, y});
  app->dozezModel->setButtonPos({x, y});
}

Node* GameMenuOption::createPrivyDetails() {
  const bool withNumber = profile::isPrivyEnabled();
  // One row of 55, or two when the room number is shown. In the tall panel the rows lie at three
  // quarters and one quarter of 110, that is at 82.5 and 27.5.
  NineSlice* panel = nineSlice("bg/bg_53x53.png", {206, withNumber ? 110.f : 55.f});
  if (!panel) return nullptr;
  const Size size = panel->size();
  const auto textButton = [](const std::string& text, MenuCallback callback) {
    return LabelButton::createLabelButton(text, std::move(callback), LinkColor, 26, false, false, 0, false);
  };
  MenuItem* details = textButton("详情>>", [] {
    playClick();
    // Read at the tap, so the dialog follows the room's play type of that moment and not the one
    // from when the panel was built.
    const PKROOM room = app->roomModel->getCurrentRoomInfo();
    dispatchEvent("SHOW_GAME_DIALOG", ValueMap{{"playtype", room.playtype},
                                               {"dialogid", room.roomtype == PrivateRoomType ? GameDialog::PrivyRules
                                                                                             : GameDialog::Rules}});
  });
  std::vector<MenuItem*> buttons{details};
  if (!withNumber) {
    place(details).at(size.width / 2, size.height / 2);
  } else {
    place(details).anchor(anchors::Left).at(size.width / 2, 0.75f * size.height);
    add(panel, label("房 间", 26)).at(52, 0.75f * size.height);
    add(panel, label(str_format("%d", app->privyModel->getPrivyId()), 26)).at(52, 0.25f * size.height);
    MenuItem* copy = textButton("复制>>", [] {
      playClick();
      // The clipboard gets the model's prepared text, which needn't be the bare number shown
      // beside the button.
      PlatformFunction::copyText(app->privyModel->getPrivyContentCopy());
      toast("房间号复制成功", 345 * win::scaleY, 3);
    });
    place(copy).anchor(anchors::Left).at(size.width / 2, 0.25f * size.height);
    buttons.push_back(copy);
  }
  add(panel, menuAtOrigin(buttons));
  return panel;
}

void GameMenuOption::onEnter() {
  Layer::onEnter();
  // Each update builds new buttons, so earlier enabling and disabling is lost. The event sent
  // afterwards tells others that the row exists and can be set up again.
  addEventListener("NTF_MENUOPT_UPDATE", [this](Event* event) {
    updateView(event->value().asList());
    dispatchEvent("EVT_GAMEMENU_CREATE");
  });
  addEventListener("NTF_MENUOPT_ENABLE", [this](Event* event) { enableOption(event->asInt(), true); });
  addEventListener("NTF_MENUOPT_DISABLE", [this](Event* event) { enableOption(event->asInt(), false); });
  addEventListener("NTF_MENUOPT_FOLD", [this] { setOptionVisible(false); });
  addEventListener("NTF_SHOW_PREPAPE_TIP", [this](Event* event) { onPrepareTip(event->asInt()); });
  addEventListener("NTF_HIDE_PREPAPE_TIP", &GameMenuOption::removeStandUpTip);
  addEventListener("SHOW_START", &GameMenuOption::removeStandUpTip);
  listenToWelfare();
  // The listeners are in place before these two requests, so an answer that comes at once is not
  // missed.
  dispatchEvent("NTF_UPDATE_MAGICBEAN_INFO");
  app->propsDataModel->updatePropInfoSilent();
}

void GameMenuOption::listenToWelfare() {
  // Without a welfare button none of these events is listened to, which is why the handlers use it
  // unchecked.
  if (!welfare_) return;
  for (const char* pop : {"NTF_MAMMON_HIDE", "NTF_HIDDEN_ROZAZE", "NTF_DOZEZ_HIDDEN_POP"}) {
    addEventListener(pop, [this](Event* event) { welfare_->showPopText(event->asString()); });
  }
  addEventListener("NTF_MAMMON_DEPOSIT_UPDATE", [this] { welfare_->magnifyPanel(); });
  addEventListener("NTF_WELFAREBUTTON_UPDATE",
                   [this] { welfare_->entryNode()->setVisible(welfare_->isShowWelfare()); });
  addEventListener("NTF_WELFAREPANEL_SHRINK", [this] { welfare_->shrinkPanel(); });
  // The friend button takes the welfare button's place while it shows.
  addEventListener("NTF_WELFARE_POSITION", [this](Event* event) {
    // True makes room for the friend button at 280 from the edge; false returns to 170.
    placeWelfare(rightEdge() - (event->asBool() ? 280 : 170) * win::scaleFit, win::height() - 60 * win::scaleY);
  });
}

void GameMenuOption::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Layer::onExit();
}

// Builds the row from the codes, the first one nearest the option button. Everything of the
// previous row is thrown away, but whether it was open is kept.
void GameMenuOption::updateView(const ValueList& codes) {
  // Dropped before its node is removed, as the touch handler tests it and would otherwise look at
  // the old plate.
  background_ = nullptr;
  panel_->removeAllChildren();
  hasStandUp_ = false;
  standUpTipWaits_ = false;
  for (const Value& code : codes) hasStandUp_ = hasStandUp_ || code.asInt() == kMenuStandUp;
  if (hasStandUp_) {
    if (!util::ReaderWriter::LoadBooleanFromXML(StandUpPositionKey, true)) {
      // The hint has done its work in an earlier session or row, so one that is still up goes too.
      removeStandUpTip();
    } else if (!bar_->childByTag(StandUpTipTag)) {
      // One who has no seat yet, or only watches, has nothing to stand up from: the hint waits until he sits.
      standUpTipWaits_ = !isSeated();
      if (!standUpTipWaits_) showStandUpTip(true);
    }
  }

  const float fit = win::scaleFit;
  Node* holder = add(panel_, group()).at(anchorPoint()).scale(fit);
  // 229 holds one action and each further one adds 106, so four need 547. From a right edge at 55
  // the left edge is then at -492, 63 beyond the fourth picture at -429, the same margin as with
  // one. The test for an empty list is needed because an unsigned 0 - 1 would wrap round.
  const float width = 229 + ItemStep * static_cast<float>(codes.empty() ? 0 : codes.size() - 1);
  background_ = add(holder, nineSlice("bg/bg_black.png", {width, 108})).anchor(anchors::TopRight).at(55, 45);

  std::vector<MenuItem*> items;
  for (size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i].asInt();
    const OptionLook look = lookOf(code);
    const float x = -111 - ItemStep * static_cast<float>(i);
    MenuItem* item = menuItem(sprite(look.picture), place(sprite(look.picture)).color(palette::Pressed),
                              place(sprite(look.picture)).gray(), [this, code] { onOption(MENU_OPTION(code)); });
    // The buttons lie in an unscaled menu, so their offset and size are multiplied by the fit
    // here. The captions use the plain x because their holder is already scaled; both end up at
    // the same place. The tag lets enableOption find the button by its code.
    items.push_back(place(item).at(x * fit, 0).scale(fit).tag(code));
    add(holder, label(look.text, 26)).at(x, -48);
  }
  add(holder, sprite("bg/bg_icon_line.png")).at(-50, -8);

  items_->removeAllChildren();
  menu_ = add(items_, menuAtOrigin(items)).at(anchorPoint());
  // The new children must take over the row's present state. This also sends the fold or unfold
  // event again.
  setOptionVisible(isUnfolded());
}

void GameMenuOption::onOption(MENU_OPTION code) {
  // One who watches has no hand to be played for him; the tap is ignored and the row stays open.
  if (code == kMenuTakeOver && isWatching()) return;
  playClick();
  // Sent before the row folds, so listeners get the choice first and the fold event after it.
  dispatchEvent("EVT_MENUOPT_CLICK", static_cast<int>(code));
  setOptionVisible(false);
}

void GameMenuOption::enableOption(int code, bool enabled) {
  // Others may enable standing up for the whole table; for a watcher that is refused here, while
  // disabling passes.
  if (enabled && code == kMenuStandUp && isWatching()) return;
  // Enabling this action is the moment at which a waiting hint is tried again. If the row is open
  // it goes on waiting, as it would be covered and its showing wasted.
  if (enabled && code == kMenuStandUp && standUpTipWaits_ && isSeated() && !isUnfolded()) {
    standUpTipWaits_ = false;
    showStandUpTip(true);
  }
  // There is no menu before the first updateView; a code that isn't in the row is ignored as well.
  if (!menu_) return;
  if (auto* item = menu_->childByTag<MenuItem>(code)) item->setEnabled(enabled);
}

// The one place where the row changes state. Folding a row that is already folded is allowed and
// sends the event again.
void GameMenuOption::setOptionVisible(bool visible) {
  panel_->setVisible(visible);
  items_->setVisible(visible);
  if (welfare_) welfare_->entryNode()->setVisible(!visible && welfare_->isShowWelfare());
  if (!visible) return dispatchEvent("EVT_MENUOPT_FOLD");
  dispatchEvent("NTF_MENUOPT_UNFOLD");
  // Opening the row counts as having understood the hint. A timed hint that has hidden itself
  // still exists under its tag, so opening the row later counts too.
  if (bar_->childByTag(StandUpTipTag)) util::ReaderWriter::SaveBooleanToXML(StandUpPositionKey, false);
  removeStandUpTip();
}

// The hint that points up at the option button, once. It stands under the welfare button's words and over the
// upper right seat's nameplate, in the room between them, its right end at the edge of the table's area.
void GameMenuOption::showStandUpTip(bool timed) {
  Sprite* tip = add(bar_, sprite("bg/bg_tip_standup.png"))
                    .tag(StandUpTipTag)
                    .at(rightEdge() - StandUpTipRight * win::scaleFit, win::height() - StandUpTipDown * win::scaleY)
                    .scale(win::scaleFit);
  // The timed hint is hidden and not removed. Its tag thus keeps updateView from showing it a
  // second time, and onPrepareTip can make it visible again.
  if (tip && timed) tip->runAction(act::sequence(act::delay(StandUpTipSeconds), act::hide()));
}

void GameMenuOption::removeStandUpTip() { bar_->removeChildByTag(StandUpTipTag); }

// The number is only tested for being above zero; no timer is started here. While preparation
// lasts the hint stays, until a hide event, the start of the game or the opening of the row
// removes it.
void GameMenuOption::onPrepareTip(int seconds) {
  if (!hasStandUp_ || seconds <= 0) return removeStandUpTip();
  if (!isSeated()) return;
  if (Node* tip = bar_->childByTag(StandUpTipTag)) {
    // Cancels the pending hide of a timed hint, which would otherwise vanish in the middle of the
    // preparation.
    tip->stopAllActions();
  } else {
    showStandUpTip(false);
  }
  // Looked up again because it may have been made just above. Under an open row it stays hidden.
  if (Node* tip = bar_->childByTag(StandUpTipTag)) tip->setVisible(!isUnfolded());
}

// The menu

bool GameMenu::init() {
  option_ = add(this, GameMenuOption::create());
  friend_ = add(this, GameMenuFriend::create());
  // Fails if either part is missing, so the two corner methods can use the row without a check.
  return option_ && friend_;
}

float GameMenu::cornerLeft() const { return option_->cornerLeft(); }

Rect GameMenu::leftCorner() const { return option_->leftCorner(); }

void GameMenu::onEnter() {
  Layer::onEnter();
  // Sent on entering and not from init, because the row listens only between its own onEnter and
  // onExit.
  dispatchEvent("EVT_GAMEMENU_CONFIG");
}

void GameMenu::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Layer::onExit();
}
