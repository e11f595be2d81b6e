/*
 * Builds an invitation box whose left side, right side and bottom line each depend on a switch in
 * the profile, read while the panel is built. Where a switch is off, a picture or a centred text
 * takes the place of the controls. The buttons share `onMenu`, which opens a link, copies an
 * account or sends out a share request according to the `MenuType` it is given.
 */
#include "hall/QRCodePanel.h"

#include <algorithm>

#include "config/Profile.h"
#include "config/Settings.h"
#include "records/Share.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

constexpr int DailyShareKind = 4;

}  // namespace

void QRCodePanel::initView() {
  initBox({860, 450}, wideScale(), "bg/bg_9_opacity_75.png");
  initMenu();
  initKey();
}

void QRCodePanel::initMenu() {
  Menu* menu = add(container, menuAtOrigin());
  if (profile::isMoreGameEnabled()) {
    Node* code = add(container, make<Node>()).at(205, 246);
    // The caption stands on the picture's upper edge, so it is left out when there is no picture:
    // a height of 200 puts it at 200 / 2 + 4 = 104 above the centre.
    if (Sprite* picture = add(code, sprite("icon/icon_qr_big.png")).at(0, 0))
      add(code, label("扫一扫　下载游戏", 24)).anchor(anchors::Bottom).at(0, picture->height() / 2 + 4);
  } else {
    add(container, sprite("icon/icon_banner_invite.png")).at(205, 252).scale(0.73f);
  }
  if (profile::isMoreContactWayEnabled()) {
    Label* group = add(container, label("官方ＱＱ群：", 30)).anchor(anchors::Left).at(385, 297);
    Label* account = add(container, label("微信公众号：", 30)).anchor(anchors::Left).at(385, 197);
    // Each link follows its caption, whose width a large window's sharper glyphs widen a little.
    const auto after = [](const Label* caption) { return std::max(562.f, caption->x() + caption->width() + 4); };
    // A caption 170 wide ends at 385 + 170 + 4 = 559, so the link stays at 562; one 190 wide moves
    // it to 579.
    add(menu, LabelButton::createLabelButton(
                  "一键加群>>", [this] { onMenu(JoinGroup); }, palette::Mint, 30, false, false, 0, false))
        .anchor(anchors::Left)
        .at(after(group), 297);
    add(menu, LabelButton::createLabelButton(
                  "复制公众号>>", [this] { onMenu(CopyAccount); }, palette::Mint, 30, false, false, 0, false))
        .anchor(anchors::Left)
        .at(after(account), 197);
  } else {
    add(container, sprite("bg/bg_logo.png")).at(624, 218).scale(0.76f);
  }
  const bool sharing = profile::isShareEnabled();
  Label* invitation = add(container, label("邀请小伙伴一同来玩够级", 28)).color(palette::Figure);
  if (sharing) {
    place(invitation).anchor(anchors::Left).at(56, 66);
    add(menu, LabelButton::create(Green, "推荐给好友", 238, [this] { onMenu(Recommend); })).at(714, 67).scale(0.85f);
  } else {
    // Without the button the text is centred in the box, at half of its width of 860.
    place(invitation).at(430, 66);
  }
}

void QRCodePanel::onMenu(MenuType type) {
  playClick();
  switch (type) {
    case JoinGroup: return PlatformFunction::openURL(settings::QQGROUP_LINK());
    case CopyAccount:
      PlatformFunction::copyText(settings::OFFICIAL_ACCOUNT_ID());
      return toast("复制成功，请打开微信添加");
    case Recommend: {
      QVSHARECONF share{.shareid = DailyShareKind, .action = "dailyshare", .finishevent = "NTF_GET_SHAREREWARD_MONEY"};
      // The event carries the address of a local variable, so a listener that needs the data after
      // this call has to copy it.
      return dispatchEvent("EVT_SHARE_INFO", &share);
    }
  }
}
