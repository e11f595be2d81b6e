/*
 * Shows the accounts remembered on this device, or a notice when there are none. The list is read
 * from local storage before the view is built, and again after a row reports its deletion. The
 * rows handle their own touches and slides; the dialog only moves the hint under them and swaps to
 * the notice when the last one has gone. Events about the login, or a new request for this dialog,
 * close it.
 */
#include "features/account/switch/SwitchAccountDialog.h"

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "features/account/switch/AccountCell.h"
#include "models/session/LocalStorageModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/PromptText.h"

namespace {

constexpr Size BoxSize{695, 535};
constexpr Size ListSize{640, 256};
constexpr float HintDelay = 0.3f;
constexpr int LoginDialog = 1;

}  // namespace

bool SwitchAccountDialog::init() {
  if (!ModalLayer::init()) return false;
  // initView chooses between list and notice by this vector, so it must be filled first.
  accounts_ = app->localStorageModel->getRecordAccountInfo();
  initView();
  listenToBackKey([this] { onMenuClose(); });
  return true;
}

void SwitchAccountDialog::initView() {
  content_ = add(this, group(BoxSize))
                 .anchor(anchors::Center)
                 .at(win::center())
                 .scale(win::scaleFit * win::scaleExtra)
                 .cascading();
  framing::panel(content_);
  framing::title(content_, "账号切换", BoxSize.height - 480);
  // Made hidden and before the choice below, since both branches use hint_.
  hint_ = add(content_, label("向左滑动可删除账号！", 24)).anchor(anchors::TopLeft).color(palette::Figure).hidden();
  accounts_.empty() ? initTipInfo() : initScrollView();

  MenuItem* close = closing::button([this] { onMenuClose(); });
  add(content_, menuAtOrigin({place(createOtherMenuItem()).at(BoxSize.width / 2, 70), place(close).at(685, 525)})).z(4);
}

void SwitchAccountDialog::initScrollView() {
  const float height = static_cast<float>(accounts_.size()) * AccountCell::CellSize.height;
  engine::ScrollView* list = add(content_, make<engine::ScrollView>(ListSize))
                                 .anchor(anchors::BottomLeft)
                                 .at((BoxSize.width - ListSize.width) / 2, 185);
  list->setTouchEnabled(false);  // The rows take the touches.
  list->setContentSize({ListSize.width, height});
  // Index 0 stands at the bottom and the last account at the top. AccountCell counts on this order
  // when it closes the gap of a deleted row.
  for (int i = 0; i < std::ssize(accounts_); ++i) {
    add(list, AccountCell::create(accounts_[i], i)).anchor(anchors::BottomLeft).at(0, i * AccountCell::CellSize.height);
  }
  // With touches off, the list stays at this offset. The hint's height is counted from the top row
  // down, so the rows have to start at the top of the list.
  list->setOffset(list->minOffset());
  place(hint_).at(50, hintY()).visible(true);
}

// Leaves 95 above the rows and 13 between the last row and the hint. With two accounts that is 535
// - (95 + 172 + 13) = 255.
float SwitchAccountDialog::hintY() const {
  return BoxSize.height - (95 + static_cast<float>(accounts_.size()) * AccountCell::CellSize.height + 13);
}

void SwitchAccountDialog::initTipInfo() {
  add(content_, nineSlice("icon/set/line.png", {560, 8})).at(BoxSize.width / 2, 450);
  add(content_, label("该设备没有可切换的账号，请登录其它账号！", 26)).at(BoxSize.width / 2, 330);
  hint_->setVisible(false);
}

MenuItem* SwitchAccountDialog::createOtherMenuItem() {
  const auto look = [](bool pressed) {
    NineSlice* skin = nineSlice("button/btn_round_border_2.png", {360, 75}, {50, 0, 3, 75});
    Sprite* icon = add(skin, sprite("icon/icon_add_other.png")).anchor(anchors::Left).at(50, 37.5f);
    // A missing icon counts as 0 wide, so the words move left instead of failing.
    add(skin, label("其他账号登录", 32)).anchor(anchors::Left).at(50 + (icon ? icon->width() : 0) + 15, 37.5f);
    return place(skin).cascading().color(pressed ? palette::Pressed : colors::White).get();
  };
  return menuItem(look(false), look(true), [this] { onMenuCall(); });
}

void SwitchAccountDialog::showTip(const std::string& text) {
  if (!text.empty()) PromptText(this, 300 * win::scaleY, text, 3);
}

void SwitchAccountDialog::onMenuCall() {
  playClick();
  dispatchEvent("NTF_LOGIN_RELATED_DIALOG", LoginDialog);
  removeFromParent();
}

// Shared by the close button and the back key. Unlike the way to another account, it announces the
// closing with SHOW_DIALOG_CLOSE.
void SwitchAccountDialog::onMenuClose() {
  playClick();
  dispatchEvent("SHOW_DIALOG_CLOSE");
  removeFromParent();
}

void SwitchAccountDialog::onRemoveCell() {
  accounts_ = app->localStorageModel->getRecordAccountInfo();
  if (accounts_.empty()) return initTipInfo();
  // The delay equals the time the rows take to close up, so the hint jumps only once they have
  // settled. accounts_ is already the shorter list here, which raises hintY() by 86.
  hint_->runAction(act::sequence(act::delay(HintDelay), act::moveTo(0, {50, hintY()})));
}

void SwitchAccountDialog::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, Shade.a, content_);
  addEventListener("REMOVE_CELL", [this] { onRemoveCell(); });
  // A tap on a row only sends the login request, so the dialog stays up until one of these events,
  // or the player, closes it.
  for (const char* ending : {"NTF_SHOW_SWITCH_ACCOUNT_DIALOG", "NTF_LOGIN_FAILED", "NTF_LOGIN_PAUSE"}) {
    addEventListener(ending, [this] { onRemoveSelf(); });
  }
}

void SwitchAccountDialog::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}
