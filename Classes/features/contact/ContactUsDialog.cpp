/*
 * Builds a small contact box whose three text links all lead to onMenuCall, which tells them apart
 * by the way captured in each link's callback. Each way reports its click first and then hands the
 * work to the platform layer. Asking for the online service or pressing the close button takes the
 * dialog away; joining the group and copying the account leave it open.
 */
#include "features/contact/ContactUsDialog.h"

#include "config/Settings.h"
#include "util/PromptText.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr Color TitleColor{0, 255, 216};

}  // namespace

void ContactUsDialog::initView() {
  initBox({686, 490}, wideScale());
  // Heights count from the bottom, so the title's middle lies 57 below the top edge, at 433, and
  // 343 is half of the 686 width.
  add(container, label("联系我们", 36)).at(343, 490 - 57).color(TitleColor);
  initMenu();
  Menu* menu = add(container, menuAtOrigin());
  // The left anchor lets links of different lengths start at the same x of 350. The way is
  // captured by value because the callback runs long after this lambda's arguments are gone.
  const auto link = [&](const char* text, float y, int way) {
    add(menu, LabelButton::createLabelButton(
                  text, [this, way] { onMenuCall(way); }, palette::Mint, 30, false, false, 0, false))
        .anchor(anchors::Left)
        .at(350, y);
  };
  add(container, label("官方ＱＱ群：", 30)).anchor(anchors::Left).at(152, 313);
  link("一键加群>>", 313, JoinGroup);
  add(container, label("微信公众号：", 30)).anchor(anchors::Left).at(152, 224);
  link("复制公众号>>", 224, CopyAccount);
  add(container, sprite("icon/icon_service.png")).at(244, 92);
  add(menu, LabelButton::createLabelButton(
                "联系在线客服", [this] { onMenuCall(OnlineService); }, palette::Mint, 30, false, false, 0, false))
      .anchor(anchors::Left)
      .at(290, 92);
  initKey();
}

void ContactUsDialog::onMenuCall(int way) {
  playClick();
  switch (way) {
    case JoinGroup:
      PlatformFunction::reportClickEvent("大厅-客服-一键加群-点击");
      return PlatformFunction::openURL(settings::QQGROUP_LINK());
    case CopyAccount:
      PlatformFunction::reportClickEvent("大厅-客服-复制公众号-点击");
      PlatformFunction::copyText(settings::OFFICIAL_ACCOUNT_ID());
      return PromptText(engine::stage().scene(), 300 * win::scaleY, "复制成功，请打开微信添加", 3);
    case OnlineService:
      PlatformFunction::reportClickEvent("大厅-客服-联系在线客服-点击");
      // The dialog goes first, and the call after it is static, so nothing here touches a member
      // once the dialog has left its parent.
      removeFromParent();
      return PlatformFunction::showFeedback();
    default: return;
  }
}

void ContactUsDialog::onClose(MenuItem* sender) {
  playClick();
  PlatformFunction::reportClickEvent("大厅-客服-关闭-点击");
  removeFromParent();
}
