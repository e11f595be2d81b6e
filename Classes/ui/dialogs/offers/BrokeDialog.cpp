/*
 * Builds the relief panel: a picture, a plate with the amount and a membership note, the number of
 * times left today, and buttons that depend on membership and on whether sharing is enabled. With
 * sharing enabled it also shows a general share line and asks for the invite rewards by event;
 * when they arrive, a reward in beans replaces that line with one that has the figure. The
 * listeners last from onEnter to onExit, and one of them removes the dialog once the reward is
 * finished.
 */
#include "ui/dialogs/offers/BrokeDialog.h"

#include "app/Application.h"
#include "config/Profile.h"
#include "config/Props.h"
#include "models/user/MemberModel.h"
#include "records/Share.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/offers/Purchases.h"
#include "ui/widgets/CloseButton.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr float ColumnX = 80;
// The panel's top edge lies this far below the top of its picture, over which the ribbon rises.
constexpr float RibbonRise = 40;
constexpr int ReliefPrivilege = 1;
constexpr int ReliefShareId = 3;

Label* figure(const std::string& text, float fontSize) { return place(label(text, fontSize)).color(palette::Figure); }

void onBecomeMember() {
  PlatformFunction::reportClickEvent("对局-救济金-开通会员-点击");
  offerMonthMembership();
}

void onShare() {
  PlatformFunction::reportClickEvent("对局-救济金-分享多得-点击");
  const QVSHARECONF share{
      .shareid = ReliefShareId, .action = "dailyshare", .finishevent = "EVT_FREEMONEY_BROKE_REWARD"};
  EventWrapper::dispatchEvent("EVT_SHARE_INFO", &share);
}

}  // namespace

void BrokeDialog::initView() {
  Sprite* background = sprite("bg/bg_broken.png");
  // The dialog's scale and the place of the cross both derive from this size, which counts as zero
  // when there is no picture.
  const Size size = background ? background->size() : Size{};
  // Kept clear of the window's top and bottom, over the settlement.
  initFrame({}, framing::fitScale(size, wideScale()), "");
  add(box, background);
  initPlate();
  // With three times in total and one used, this shows 2.
  add(box, label(str_format("今日剩余次数：%d", relief_.totaltimes - relief_.times), 26)).at(ColumnX, -270);
  initButtons(size);
  if (profile::isShareEnabled()) {
    showShareLine("额外赠送游戏豆");
    dispatchEvent("EVT_BROKEN_INVITE");
  }
}

void BrokeDialog::initPlate() {
  Node* plate = add(box, nineSlice("bg/bg_broken_53_53.png", {286, 108})).at(ColumnX, 10);
  Node* amount = place(atlasLabel(std::to_string(relief_.money), "num/num_broken.png", {30, 40})).skew(8);
  add(plate, row({amount, sprite("txt/txt_broken.png")})).centered(0, 18);

  const MemberModel& member = *app->memberModel;
  // A non-member reads that membership gives more each time. A member sees their level and the
  // extra amount, taken from the privilege's record.
  Node* note = !member.getMyMemberValid()
                   ? label("开通会员每次可多领", 24)
                   : row({figure(str_format("含%d级", member.getMyMemberLevel()), 24), label("会员多送", 24),
                          figure(std::to_string(member.getMyPrivilegeInfo(ReliefPrivilege).money), 24)});
  add(plate, note).centered(0, -30);
}

void BrokeDialog::initButtons(Size background) {
  // Plays the click for every picture button, so the actions passed in must not play it again. The
  // action is captured by value because the button outlives this call.
  const auto addPictureButton = [this](const char* picture, Vec2 position, std::function<void()> action) {
    const auto click = [action] {
      playClick();
      action();
    };
    add(box, LabelButton::createClickedGrayButton(picture, click)).at(position);
  };
  // Plays no click itself: the picture button adds one, and the cross plays its own before calling
  // this.
  const auto leave = [this] {
    PlatformFunction::reportClickEvent("对局-救济金-退出-点击");
    removeFromParent();
  };

  // For a picture of 800 by 600 the cross lands at (420, 254): 20 beyond the right edge, and 46
  // below the top to allow for the ribbon.
  add(box, closing::button([leave] {
        playClick();
        leave();
      }))
      // Astride the panel's top-right corner.
      .at(background.width / 2 + 20, background.height / 2 - RibbonRise - 6);
  if (!app->memberModel->getMyMemberValid()) addPictureButton("button/btn_entryvip.png", {381, 18}, onBecomeMember);
  // Both buttons use the same place, so just one of them is made. When it is the share button,
  // leaving is up to the cross.
  if (profile::isShareEnabled()) {
    addPictureButton("button/btn_want_to_more.png", {ColumnX, -180}, onShare);
  } else {
    addPictureButton("button/btn_true.png", {ColumnX, -180}, leave);
  }
}

void BrokeDialog::showShareLine(const std::string& extra) {
  // The old row goes first, so repeated calls still leave a single line.
  if (shareLine_) shareLine_->removeFromParent();
  shareLine_ = add(box, row({label("分享到群", 28), figure(extra, 28)})).at(ColumnX, -95);
}

void BrokeDialog::onUpdateInvite(const std::vector<QVPROPCOSTINFO>& rewards) {
  for (const QVPROPCOSTINFO& reward : rewards) {
    // Without sharing there is no line to replace, and the rewards are ignored. If several rewards
    // are in beans, the last one is shown.
    if (shareLine_ && reward.propid == prop::Beans) {
      showShareLine(str_format("额外赠送%llu豆", static_cast<unsigned long long>(reward.changenum)));
    }
  }
}

void BrokeDialog::onEnter() {
  FramedDialog::onEnter();
  addEventListener("EVT_FREEMONEYBROKEREWARD_FINISH", [this] { removeFromParent(); });
  addEventListener("NTF_BROKEN_INVITE", &BrokeDialog::onUpdateInvite);
}

void BrokeDialog::onExit() {
  // The handlers use this dialog, so they must not stay registered after it leaves the scene.
  removeAllEventListeners();
  FramedDialog::onExit();
}
