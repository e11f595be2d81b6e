/*
 * Shows the props of the exclusive gift and a button to claim them. The caller passes the button's
 * text and the name of the event it sends; an empty name means that there is nothing to claim now.
 * A claim doesn't close the dialog: it stays until the reward event arrives. The cross, the back
 * key and a touch outside the panel close it without claiming.
 */
#include "features/welfare/gifts/ExclusiveGiftDialog.h"

#include "app/Application.h"
#include "config/Props.h"
#include "models/rewards/ExclusiveGiftModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

// Positions inside the panel are in these units, so x = 395 is its middle; the panel is scaled as
// a whole to fit the window.
constexpr Size PanelSize{790, 538};

void click() { util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3"); }

}  // namespace

ExclusiveGiftDialog* ExclusiveGiftDialog::create(const std::string& text, const std::string& event) {
  auto* dialog = make<ExclusiveGiftDialog>();
  return dialog->init(text, event) ? dialog : nullptr;
}

bool ExclusiveGiftDialog::init(const std::string& text, const std::string& event) {
  if (!ModalLayer::init()) return false;
  config_ = app->exclusiveGiftModel->getExclusiveGiftConfig();
  panel_ = add(this, group(PanelSize)).anchor(anchors::Center).scale(win::scaleFit).at(win::center()).get();
  framing::panel(panel_.get());
  add(panel_.get(), nineSlice("bg/bg_gray.png", {730, 280})).at(395, 294);
  framing::title(panel_.get(), "专属礼包", 45, false);
  add(panel_.get(), label("官方版用户专享，每天可领一次", 30)).color(palette::Mint).at(395, 451);
  const int n = static_cast<int>(config_.props.size());
  for (int i = 0; i < n; ++i) {
    const QVPROPNUM& prop = config_.props[static_cast<size_t>(i)];
    const float x = entryX(i, n);
    add(panel_.get(), sprite("bg/bg_light_branch.png")).scale(0.8F).opacity(76).at(x, 300);
    add(panel_.get(), sprite(config::getPropIconFile(prop.propid))).at(x, 300);
    // The cast makes the argument match %lld whatever integer type num has. A count of 3 reads "×
    // 3".
    add(panel_.get(), label(str_format("× %lld", static_cast<long long>(prop.num)), 30))
        .color(palette::Figure)
        .at(x, 225);
  }
  framing::cross(panel_.get(), [this] { onMenuClose(); });
  // The button has a group of its own, so that updateMenu can replace it without touching the rest
  // of the panel. The group must exist before the call below.
  buttons_ = add(panel_.get(), group()).get();
  updateMenu(text, event);
  listenToBackKey([this] {
    PlatformFunction::reportClickEvent("大厅-专属礼包-安卓物理返回键-关闭-点击");
    removeFromParent();
  });
  return true;
}

// Can be called again on an open dialog to change the button. Text and event belong together: with
// an event the button is green and enabled, without one it is gray and disabled.
void ExclusiveGiftDialog::updateMenu(const std::string& text, const std::string& event) {
  event_ = event;
  buttons_->removeAllChildren();
  Menu* menu = add(buttons_.get(), menuAtOrigin());
  const bool claimable = !event.empty();
  MenuItem* button = add(menu, LabelButton::create(claimable ? LabelButtonStyle::Green : LabelButtonStyle::Gray, text,
                                                   265, [this] { onMenuClick(); }))
                         .at(395, 75)
                         .get();
  button->setEnabled(claimable);
}

void ExclusiveGiftDialog::onMenuClick() {
  click();
  // Without an event there is nothing to send, so neither the report nor the dispatch takes place.
  if (event_.empty()) return;
  PlatformFunction::reportClickEvent("大厅-专属礼包-领取-点击");
  dispatchEvent(event_);
}

void ExclusiveGiftDialog::onMenuClose() {
  click();
  PlatformFunction::reportClickEvent("大厅-专属礼包-关闭-点击");
  removeFromParent();
}

void ExclusiveGiftDialog::onTouchEnded(const Touch& touch) {
  // The panel's bounds are in its parent's space, so the touch is converted to that space before
  // the test.
  if (!panel_->bounds().contains(panel_->parent()->toLocal(touch.location))) onMenuClose();
}

void ExclusiveGiftDialog::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, 147, panel_.get());
  // Closing waits for this event, which tells that the reward has come.
  addEventListener("NTF_EXCLUSIVEGIFT_REWARD", [this] { removeFromParent(); });
}

void ExclusiveGiftDialog::onExit() {
  // Takes away the listener added in onEnter, so that entering again doesn't register it twice.
  removeAllEventListeners();
  ModalLayer::onExit();
}
