/*
 * Explains that a paid item may take some minutes to arrive, with one button for customer service
 * and one that closes.
 */
#include "ui/dialogs/notices/ShopPayTipDialog.h"

#include "config/Profile.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

void ShopPayTipDialog::initView() {
  initBox({660, 420}, wideScale());
  initTitle("说 明", 47);
  add(container,
      label("充值可能存在延迟到账的情况，如果您在支付成功后5分钟内仍未收到游戏物品，请尝试重新登录游戏查看。", 26))
      .wrap(520)
      .anchor(anchors::Top)
      .at(330, 300)
      ->setLineSpacing(3);
  addButtons({{"联系客服", Green, [this] { onContactServiceClick(); }},
              {"我知道了", Gold, [this](MenuItem* sender) { onClose(sender); }}},
             70, 240, 80);
  initMenu();
  initKey();
}

// Does not remove the dialog, so the explanation stays up behind whatever opens. The profile
// decides between the game's own contact event and the platform's feedback page.
void ShopPayTipDialog::onContactServiceClick() {
  playClick();
  PlatformFunction::reportClickEvent("大厅-商城-提示-联系客服-点击");
  if (profile::isMoreContactWayEnabled()) {
    dispatchEvent("NTF_SHOW_CONTACT_US");
  } else {
    PlatformFunction::showFeedback();
  }
}
