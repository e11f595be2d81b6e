#include "table/online/menu/GameMenu.h"

#include <string>

#include "app/Application.h"
#include "models/user/ViewerModel.h"
#include "table/online/menu/GameMenuFriend.h"
#include "ui/widgets/LabelButton.h"
#include "util/ReaderWriter.h"

namespace {

// One action of the row: its caption and its picture.
struct OptionLook {
  const char* text;
  const char* picture;
};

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
constexpr float StandUpTipSeconds = 3.5f;
constexpr const char* StandUpPositionKey = "StandUpPosition";
constexpr float ItemStep = 106;

bool isWatching() { return app->viewerModel->getMyViewStatus() == ViewerModel::Watching; }

// The option button's centre, where the row is anchored.
Vec2 anchorPoint() {
  return {win::adaptX + win::sizeAdapt.width - 60 * win::scaleFit, win::height() - 60 * win::scaleY};
}

}  // namespace

// The row

bool GameMenuOption::init() {
  panel_ = add(this, make<Layer>());
  items_ = add(this, make<Layer>());
  bar_ = add(this, make<Layer>());
  MenuItem* button = LabelButton::createClickedGrayButton("button/btn_option.png", [this] {
    playClick();
    setOptionVisible(!isUnfolded());
  });
  add(bar_, menuAtOrigin({button}));
  place(button).at(anchorPoint()).scale(win::scaleFit);
  setOptionVisible(false);

  // A tap beside the open row folds it.
  listenToTouches({.began = [this](const Touch&) { return isUnfolded(); },
                   .ended =
                       [this](const Touch& touch) {
                         if (!background_ || !background_->contains(touch.location)) setOptionVisible(false);
                       }});
  return true;
}

void GameMenuOption::onEnter() {
  Layer::onEnter();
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
}

void GameMenuOption::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Layer::onExit();
}

void GameMenuOption::updateView(const ValueList& codes) {
  background_ = nullptr;
  panel_->removeAllChildren();
  hasStandUp_ = false;
  for (const Value& code : codes) hasStandUp_ = hasStandUp_ || code.asInt() == kMenuStandUp;
  if (hasStandUp_) {
    if (!util::ReaderWriter::LoadBooleanFromXML(StandUpPositionKey, true)) {
      removeStandUpTip();
    } else if (!bar_->childByTag(StandUpTipTag)) {
      showStandUpTip(true);
    }
  }

  const float fit = win::scaleFit;
  Node* holder = add(panel_, group()).at(anchorPoint()).scale(fit);
  const float width = 229 + ItemStep * static_cast<float>(codes.empty() ? 0 : codes.size() - 1);
  background_ = add(holder, nineSlice("bg/bg_black.png", {width, 108})).anchor(anchors::TopRight).at(55, 45);

  std::vector<MenuItem*> items;
  for (size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i].asInt();
    const OptionLook look = lookOf(code);
    const float x = -111 - ItemStep * static_cast<float>(i);
    MenuItem* item = menuItem(sprite(look.picture), place(sprite(look.picture)).color(palette::Pressed),
                              place(sprite(look.picture)).gray(), [this, code] { onOption(MENU_OPTION(code)); });
    items.push_back(place(item).at(x * fit, 0).scale(fit).tag(code));
    add(holder, label(look.text, 26)).at(x, -48);
  }
  add(holder, sprite("bg/bg_icon_line.png")).at(-50, -8);

  items_->removeAllChildren();
  menu_ = add(items_, menuAtOrigin(items)).at(anchorPoint());
  setOptionVisible(isUnfolded());
}

void GameMenuOption::onOption(MENU_OPTION code) {
  if (code == kMenuTakeOver && isWatching()) return;
  playClick();
  dispatchEvent("EVT_MENUOPT_CLICK", static_cast<int>(code));
  setOptionVisible(false);
}

void GameMenuOption::enableOption(int code, bool enabled) {
  if (enabled && code == kMenuStandUp && isWatching()) return;
  if (!menu_) return;
  if (auto* item = menu_->childByTag<MenuItem>(code)) item->setEnabled(enabled);
}

void GameMenuOption::setOptionVisible(bool visible) {
  panel_->setVisible(visible);
  items_->setVisible(visible);
  if (!visible) return dispatchEvent("EVT_MENUOPT_FOLD");
  dispatchEvent("NTF_MENUOPT_UNFOLD");
  if (bar_->childByTag(StandUpTipTag)) util::ReaderWriter::SaveBooleanToXML(StandUpPositionKey, false);
  removeStandUpTip();
}

// The hint that points at the stand-up action, once.
void GameMenuOption::showStandUpTip(bool timed) {
  Sprite* tip = add(bar_, sprite("bg/bg_tip_standup.png"))
                    .tag(StandUpTipTag)
                    .at(win::adaptX + win::sizeAdapt.width - 90 * win::scaleFit, win::height() - 110 * win::scaleY)
                    .scale(win::scaleFit);
  if (tip && timed) tip->runAction(act::sequence(act::delay(StandUpTipSeconds), act::hide()));
}

void GameMenuOption::removeStandUpTip() { bar_->removeChildByTag(StandUpTipTag); }

void GameMenuOption::onPrepareTip(int seconds) {
  if (!hasStandUp_ || seconds <= 0) return removeStandUpTip();
  if (Node* tip = bar_->childByTag(StandUpTipTag)) {
    tip->stopAllActions();
  } else {
    showStandUpTip(false);
  }
  if (Node* tip = bar_->childByTag(StandUpTipTag)) tip->setVisible(!isUnfolded());
}

// The menu

bool GameMenu::init() {
  option_ = add(this, GameMenuOption::create());
  friend_ = add(this, GameMenuFriend::create());
  return option_ && friend_;
}

void GameMenu::onEnter() {
  Layer::onEnter();
  dispatchEvent("EVT_GAMEMENU_CONFIG");
}

void GameMenu::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Layer::onExit();
}
