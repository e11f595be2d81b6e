/*
 * Handles invitation letters in two dialogs, one that spends them and one that buys them. Inviting
 * runs in two steps within one dialog: the typed number is looked up with MemberCard, and when
 * that finishes the content is replaced by the player's name and a confirm button that sends
 * Invite. Buying keeps the count as text, prices it on each valid edit and parses it again when
 * the button is pressed. Both dialogs learn the outcome from finish notices that they start to
 * listen for in onEnter.
 */
#include "features/family/FamilyInviteDialog.h"

#include <limits>

#include "app/Application.h"
#include "features/family/CoinLabelNode.h"
#include "features/family/FamilyRequests.h"
#include "features/family/logic/FamilyChecks.h"
#include "models/social/FamilyModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "ui/user/VIPNickname.h"
#include "util/InputChecks.h"

using enum LabelButtonStyle;

namespace {

constexpr Size InviteBox{704, 475};
constexpr Size BuyBox{702, 475};

}  // namespace

void FamilyInviteDialog::initView() {
  initBox(InviteBox, wideScale());
  initTitle("邀请成员");
  initContent();
  initMenu();
  initKey();
}

void FamilyInviteDialog::initContent() {
  // A group of its own, so that onUserInfo can change the page without touching the title and the
  // close button.
  content_ = add(container, group()).anchor(anchors::BottomLeft).at(0, 0);
  const int letters = app->familyModel->getMyFamily().invite;
  add(content_, label(str_format("1张邀请函可邀请1人，您剩余%d张。", letters), 30)).at(InviteBox.width / 2, 318);
  add(content_, label("请输入对方沐禾号：", 30)).anchor(anchors::Right).at(327, 243);
  add(content_,
      createEditArea(
          {.size = {275, 57}, .tag = NumberTag, .maxLength = 20, .inputMode = engine::EditBox::Mode::Numeric}))
      .anchor(anchors::Left)
      .at(327, 243);
  Menu* menu = add(content_, menuAtOrigin());
  MenuItem* submit =
      add(menu, LabelButton::create(letters >= 1 ? Green : Gray, "提交", 250, [this] { onMenuSubmit(); }))
          .at(InviteBox.width / 2, 80);
  // Gray is only a colour; this is what stops a player without letters from submitting.
  submit->setEnabled(letters > 0);
}

void FamilyInviteDialog::onMenuSubmit() {
  playClick();
  if (number_.empty()) return tip("沐禾号不能为空！");
  if (!IsNumbers(number_)) return tip("沐禾号是纯数字哦~");
  // A number too long for the request is no user's; it must not wrap into someone else's.
  const std::optional<int32_t> number = familychecks::readInt32(number_);
  // The box takes 20 characters, but an int32 ends at 2147483647, so 99999999999 stops here.
  if (!number) return tip("没有这个沐禾号");
  const uint64_t id = static_cast<uint64_t>(static_cast<int64_t>(*number));
  if (id == app->userModel->getMyUserId()) return tip("不能邀请自己");
  // Kept apart from number_, which follows the edit box while the lookup is under way, so the
  // invitation uses a number that was submitted.
  userId_ = id;
  familyrequests::send(FamilyOperation::MemberCard, *number);
}

void FamilyInviteDialog::onUserInfo() {
  // Relies on the lookup having put the player into the model, so this may run only after
  // MemberCard has finished.
  const QVCOMMONVIPINFO player = app->familyModel->getCurrentUser();
  content_->removeAllChildren();
  add(content_, label("您将消耗1张邀请函邀请成员：", 30)).at(InviteBox.width / 2, 317);
  VIPNickname* nick =
      add(content_, VIPNickname::create(30, true, 0)).anchor(anchors::Center).at(InviteBox.width / 2, 268);
  nick->updateData(player, app->memberModel->getMaxShowLevel());
  add(content_, label("加入你的家族，请再次确认。", 30)).at(InviteBox.width / 2, 219);
  Menu* menu = add(content_, menuAtOrigin());
  add(menu, LabelButton::create(Green, "确认邀请", 250, [this] { onMenuInvite(); })).at(InviteBox.width / 2, 80);
  enterSceneAnimation();
}

void FamilyInviteDialog::onMenuInvite() {
  playClick();
  // The narrowing loses nothing, since userId_ was widened from an int32 in onMenuSubmit.
  familyrequests::send(FamilyOperation::Invite, static_cast<int>(userId_));
}

void FamilyInviteDialog::onEnter() {
  BaseEditDialog::onEnter();
  familyrequests::listenToFinish(*this, [this](FamilyOperation code) {
    if (code == FamilyOperation::Invite) {
      tip("邀请成功！");
      // The lookup only moves the dialog on to its confirm page; it closes when the invitation
      // itself has succeeded.
      removeFromParent();
    } else if (code == FamilyOperation::MemberCard) {
      onUserInfo();
    }
  });
}

void FamilyBuyInviteDialog::initView() {
  // Read first, because updateCount multiplies by it.
  pricePerLetter_ = app->familyModel->getFamilyConfig().invitecoins;
  initBox(BuyBox, wideScale());
  initTitle("购买邀请函");
  add(container, label(str_format("%d沐禾币可购买1张邀请函", pricePerLetter_), 30)).at(BuyBox.width / 2, 319);
  add(container, label("我要购买", 30)).anchor(anchors::Left).at(171, 241);
  add(container, createEditArea({.size = {180, 57},
                                 .placeHolder = "1",
                                 .tag = CountTag,
                                 .maxLength = 5,
                                 .inputMode = engine::EditBox::Mode::Numeric}))
      .anchor(anchors::Left)
      .at(306, 241);
  add(container, label("张", 30)).anchor(anchors::Left).at(507, 241);
  price_ = add(container, group()).anchor(anchors::Center).at(BuyBox.width / 2, 80);
  // count_ starts as "1", like the placeholder, so the button shows the price of one letter and
  // can buy it before anything is typed.
  updateCount();
  initMenu();
  initKey();
}

void FamilyBuyInviteDialog::updateEditBoxInput(int, const std::string& text) {
  // Stored even when it is not a number, so that onMenuBuy refuses it too. The button keeps the
  // last price meanwhile.
  count_ = text;
  if (!IsNumbers(text)) return tip("请输入数字");
  updateCount();
}

void FamilyBuyInviteDialog::updateCount() {
  // A count that cannot be read is priced as 0.
  const int64_t count = familychecks::readInt32(count_).value_or(0);
  const int64_t price = priceOf(count, pricePerLetter_);
  price_->removeAllChildren();
  CoinLabelNode* label =
      CoinLabelNode::create(static_cast<int>(std::min<int64_t>(price, std::numeric_limits<int>::max())), "购买");
  const Size size = label->size();
  price_->setSize(size);
  Menu* menu = add(price_, menuAtOrigin());
  add(menu, LabelButton::create(Green, "", size.width + 90, [this] { onMenuBuy(); }))
      .at(size.width / 2, size.height / 2);
  add(price_, label);
}

void FamilyBuyInviteDialog::onMenuBuy() {
  playClick();
  if (!IsNumbers(count_)) return tip("请输入数字");
  const std::optional<int32_t> count = familychecks::readInt32(count_);
  // Catches what the digit check lets through, such as 0 or a number beyond int32.
  if (!count || *count <= 0) return tip("请输入大于0的数字");
  const int64_t price = priceOf(*count, pricePerLetter_);
  // The sign is tested before the cast to unsigned. Having exactly the price is enough: 3 letters
  // at 500 need 1500 coins, and 1499 are refused.
  if (price < 0 || app->userModel->getMyUserInfo().coin < static_cast<uint64_t>(price)) {
    return tip("您的沐禾币不够了哦~");
  }
  familyrequests::send(FamilyOperation::BuyInvitations, *count);
}

void FamilyBuyInviteDialog::onEnter() {
  BaseEditDialog::onEnter();
  familyrequests::closeOnFinish(*this, this, FamilyOperation::BuyInvitations, "购买邀请函成功！");
}
