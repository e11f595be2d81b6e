/*
 * Shows a two-part text chosen by kind and offers membership in one of two ways: a purchase dialog
 * during a game, or the members page of the shop outside one. Both ways end by removing the
 * dialog.
 */
#include "ui/dialogs/offers/NonMembersDialog.h"

#include "app/Application.h"
#include "models/table/GameModel.h"
#include "ui/dialogs/offers/Purchases.h"

using enum LabelButtonStyle;

namespace {

constexpr int MembersPageOfShop = 2;

// By kind.
constexpr const char* Texts[][2] = {
    {"超级豪华的会员大礼包，开通会员", "立即领取！"},
    {"这是会员的专享功能，您目前还不", "是会员呢！"},
    {"会员才能购买这个道具哦，快快开", "通会员吧！"},
};

}  // namespace

void NonMembersDialog::initView() {
  initFrame({660, 420});
  initHeading();
  initText();
  addButton(
      "成为会员", Green, {0, -150}, [this] { onMenuCall(); }, 300);
  initMenu();
}

void NonMembersDialog::initText() {
  // A kind outside 0 to 2 leaves the text out, but the button still works.
  if (kind_ < 0 || kind_ >= std::ssize(Texts)) return;
  Label* first = add(box, label(Texts[kind_][0], 30)).at(0, 20);
  // Starts at the left edge of the first half, so the two read as one wrapped paragraph.
  add(box, label(Texts[kind_][1], 30)).anchor(anchors::Left).at(first->bounds().left(), -30);
}

void NonMembersDialog::onMenuCall() {
  playClick();
  if (app->gameModel->isInGame()) {
    offerMonthMembership();
  } else {
    dispatchEvent("NTF_SHOW_SHOP", MembersPageOfShop);
    dispatchEvent("CLOSE_MEMBER_PRIVILEGE_DIALOG");
  }
  removeFromParent();
}
