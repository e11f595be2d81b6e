/*
 * Builds four dialogs that send a family request and then wait for its result instead of closing
 * on the click. Each one registers its finish listener in onEnter and drops it in onExit, so
 * results reach it just while it is on stage. Transfer and dissolve have two steps and keep their
 * changing part in content_, which is emptied and refilled while title and frame stay. Transfer
 * moves to its second step when the member lookup is answered, dissolve as soon as the first
 * question is confirmed.
 */
#include "features/family/owner/OwnerDialogs.h"

#include <cmath>

#include "Engine/widget/RichText.h"
#include "app/Application.h"
#include "features/family/CoinLabelNode.h"
#include "features/family/FamilyRequests.h"
#include "features/family/logic/FamilyChecks.h"
#include "models/social/FamilyModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "ui/user/VIPNickname.h"

using enum LabelButtonStyle;
using enum FamilyOperation;

namespace {

// The low 32 bits of a user id, as the request carries it.
Value idArgument(uint64_t userId) { return static_cast<int>(static_cast<uint32_t>(userId)); }

}  // namespace

// Transfer

namespace {

constexpr Size TransferSize{700, 496};

}  // namespace

void FamilyTransferDialog::initView() {
  initBox(TransferSize, wideScale());
  initTitle("族长转让");
  // Input, button and notes go into this group rather than the container, so that showConfirmation
  // can clear them and leave the title in place.
  content_ = add(container, group(TransferSize));
  initContent();
  BaseDialog::initMenu();
  initKey();
}

void FamilyTransferDialog::initContent() {
  const float middle = TransferSize.width / 2;
  add(content_, label("请输入对方沐禾号：", 32)).anchor(anchors::Right).at(middle, 290);
  add(content_,
      createEditArea(
          {.size = {260, 57}, .tag = NumberTag, .maxLength = 20, .inputMode = engine::EditBox::Mode::Numeric}))
      .anchor(anchors::Left)
      .at(middle + 5, 290);
  add(content_, LabelButton::create(Green, "提交", 250, [this] { onSubmit(); })).at(middle, 72);
  add(content_, label("说明\n1.对方必须是本家族成员且贡献达到2000\n2.转让后需经72小时对方才能成为新的族长", 26))
      .align(Align::Left)
      .color(palette::Figure)
      .anchor(anchors::TopLeft)
      .at(middle - 280, 235);
}

void FamilyTransferDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == NumberTag) number_ = text;
}

// The typed text is parsed here, not while typing. transferTarget also gets the user's own id and
// returns either a problem to show or the number. The request sent is a lookup of the member; its
// answer reaches the listener in onEnter, which calls showConfirmation.
void FamilyTransferDialog::onSubmit() {
  playClick();
  const familychecks::UserNumber target = familychecks::transferTarget(number_, app->userModel->getMyUserId());
  if (!target.problem.empty()) return tip(target.problem);
  familyrequests::send(MemberCard, target.number);
}

// Replaces the number input with the final question. The member comes from the family model's
// current user, not from number_, so this must run after the lookup has finished.
void FamilyTransferDialog::showConfirmation() {
  content_->removeAllChildren();
  auto* nick = VIPNickname::create(28, false, 0);
  nick->updateData(app->familyModel->getCurrentUser(), app->memberModel->getMaxShowLevel());
  auto* sentence = place(make<engine::RichText>()).cascading().get();
  sentence->addText("即将转让给 ", colors::White, 28);
  sentence->addNode(nick);
  sentence->addText("转让后对方将成为新的族长，您将失去族长之位。", colors::White, 28);
  sentence->addText("请再次确认。", palette::Figure, 28);
  const Size natural = sentence->size();
  constexpr float Width = 535;
  // The wrap is applied at any length. A sentence 1200 wide gives ceil(1200 / 535) = 3 lines and
  // three times the height; a short one gives 1 and keeps its height.
  sentence->wrap({Width, std::ceil(natural.width / Width) * natural.height}, 10);
  // Half the height is taken off, so a taller sentence reaches further down from 332 instead of up
  // into the title.
  add(content_, sentence).at(TransferSize.width / 2, 332 - sentence->height() / 2);
  add(content_, LabelButton::create(Green, "确认转让", 250,
                                    [] {
                                      playClick();
                                      familyrequests::send(Transfer,
                                                           idArgument(app->familyModel->getCurrentUser().userid));
                                    }))
      .at(TransferSize.width / 2, 95);
}

void FamilyTransferDialog::onEnter() {
  BaseEditDialog::onEnter();
  // closeOnFinish would not do here, because two operations matter: the lookup opens the second
  // step and the transfer closes the dialog. Codes of other family operations are ignored.
  familyrequests::listenToFinish(*this, [this](FamilyOperation code) {
    if (code == MemberCard) return showConfirmation();
    if (code != Transfer) return;
    tip("转让成功！");
    removeFromParent();
  });
}

void FamilyTransferDialog::onExit() {
  // The listener captures this, so it has to go before the dialog does.
  removeAllEventListeners();
  BaseEditDialog::onExit();
}

// Kick

namespace {

constexpr Size KickSize{702, 475};

}  // namespace

// A member who is no longer listed keeps his id, with no name.
FamilyKickDialog::FamilyKickDialog(uint64_t memberId) : member_(app->familyModel->getMemberInfo(memberId)) {
  member_.userid = memberId;
}

void FamilyKickDialog::initView() {
  initBox(KickSize, wideScale());
  initTitle("踢出家族");
  initContent();
  BaseDialog::initMenu();
  initKey();
}

void FamilyKickDialog::initContent() {
  const float middle = KickSize.width / 2;
  add(container, label("您确认将该成员踢出家族吗？", 30)).at(middle, 297);
  VIPNickname* nick = add(container, VIPNickname::create(30, false, 0)).anchor(anchors::Center).at(middle, 248);
  nick->updateData(member_, app->memberModel->getMaxShowLevel());
  add(container, label("该族员的铜板也会被清空哦。", 30)).at(middle, 200);
  const float y = KickSize.height / 2 - 152;
  add(container, LabelButton::create(Green, "确定", 250,
                                     [this] {
                                       playClick();
                                       // The dialog stays open after this; the listener from
                                       // onEnter closes it once the kick is reported done.
                                       familyrequests::send(Kick, idArgument(member_.userid));
                                     }))
      .at(middle - 155, y);
  add(container, LabelButton::create(Blue, "取消", 250, [this](MenuItem* sender) { onClose(sender); }))
      .at(middle + 155, y);
}

void FamilyKickDialog::onEnter() {
  BaseDialog::onEnter();
  familyrequests::closeOnFinish(*this, this, Kick, "踢出成功！");
}

void FamilyKickDialog::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

// Dissolve

namespace {

constexpr Size DissolveSize{700, 480};

}  // namespace

void FamilyDissolveDialog::initView() {
  initBox(DissolveSize, wideScale());
  initTitle("解散家族");
  // The group has the size of the box and is centred in it, so positions inside it match positions
  // in the box.
  content_ = add(container, group(DissolveSize)).anchor(anchors::Center).centered();
  initContent();
  BaseDialog::initMenu();
  initKey();
}

void FamilyDissolveDialog::initContent() { initViewFst(); }

// Shows one question, replacing the one before. The confirming button is on the right and runs the
// given callback; the refusing one on the left closes the dialog.
void FamilyDissolveDialog::ask(const char* first, const char* second, const char* yes, const char* no,
                               MenuCallback confirmed) {
  content_->removeAllChildren();
  const float middle = DissolveSize.width / 2;
  Label* top = add(content_, label(first, 30)).at(middle, DissolveSize.height / 2 + 70);
  Label* bottom = add(content_, label(second, 30)).align(Align::Left).at(middle, DissolveSize.height / 2 + 15);
  // Both lines are centred on the same x. Giving the second the width of the first makes its
  // left-aligned text start under the first line's left edge.
  bottom->setSize({top->width(), bottom->height()});
  add(content_, LabelButton::create(Green, yes, 250, std::move(confirmed))).at(middle + 152, 80);
  add(content_, LabelButton::create(Blue, no, 250, [this](MenuItem* sender) { onClose(sender); })).at(middle - 152, 80);
}

// Confirming here sends nothing; it just leads to the second question, whose button sends the
// request.
void FamilyDissolveDialog::initViewFst() {
  ask("解散家族后成员将无家可归，家族全部历史", "数据删除且不可恢复，确认解散家族吗？", "确认解散", "点错了", [this] {
    playClick();
    initViewSnd();
  });
}

void FamilyDissolveDialog::initViewSnd() {
  ask("族长大人你可想好了，解散家族操作不可逆，", "解散后家族所有信息将被删除，请再次确认。", "死心要解散", "反悔了",
      [] {
        playClick();
        familyrequests::send(Dissolve);
      });
  // The dialog itself stays, so the entrance animation is played again for the new question.
  enterSceneAnimation();
}

void FamilyDissolveDialog::onEnter() {
  BaseDialog::onEnter();
  familyrequests::closeOnFinish(*this, this, Dissolve, "解散家族成功！");
}

void FamilyDissolveDialog::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

// Scale-up

namespace {

constexpr Size ScaleUpSize{702, 475};

}  // namespace

void FamilyScaleUpDialog::initView() {
  initBox(ScaleUpSize, wideScale());
  initTitle("家族扩容");
  initContent();
  BaseDialog::initMenu();
  initKey();
}

void FamilyScaleUpDialog::initContent() {
  const QVFAMILYSCALE next = app->familyModel->getNextScale();
  // Kept so that onScaleUp checks the balance against the same price that the button shows.
  coins_ = next.coins;
  const float middle = ScaleUpSize.width / 2;
  const float half = ScaleUpSize.height / 2;
  Label* first = add(container, label("您将消耗沐禾币扩充家族成员人数", 30)).at(middle, half + 68);
  // The first label is centred, so the middle minus half its width is its left edge; the second
  // label starts there too.
  add(container, label(str_format("成员人数扩充至：%d", next.cnt), 30))
      .anchor(anchors::Left)
      .at(middle - first->width() / 2, half - 6);
  // The price is made first because the button takes its width from it, with 90 units to spare.
  // The button has no text of its own and carries the price node instead.
  CoinLabelNode* price = CoinLabelNode::create(next.coins, "扩容");
  LabelButton* button = add(container, LabelButton::create(Green, "", price->width() + 90, [this] { onScaleUp(); }))
                            .at(middle, half - 152);
  add(button, price).anchor(anchors::Center).centered();
}

void FamilyScaleUpDialog::onScaleUp() {
  playClick();
  // The clamp must come before the cast: a price of -1 would turn into the largest 64-bit number
  // and no balance would reach it. A balance equal to the price is enough.
  if (app->userModel->getMyUserInfo().coin < static_cast<uint64_t>(std::max(coins_, 0))) {
    return tip("您的沐禾币不够了哦~");
  }
  familyrequests::send(ScaleUp);
}

void FamilyScaleUpDialog::onEnter() {
  BaseDialog::onEnter();
  familyrequests::closeOnFinish(*this, this, ScaleUp, "扩容成功！");
}

void FamilyScaleUpDialog::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}
