/*
 * Collects a new family's name and badge, tests them and asks for the family to be founded, then
 * congratulates the founder. The edit callbacks and the create button share family_: typing fills
 * it, and the button sends it out with EVT_FAMILY_CREATE once name, badge and coins have passed.
 * Dispatching does not close the dialog; it goes when a finish notice with Create comes back. The
 * second dialog reads the founded family from the model and leads on to inviting through
 * NTF_FAMILY.
 */
#include "features/family/FamilyCreateDialog.h"

#include "app/Application.h"
#include "features/family/CoinLabelNode.h"
#include "features/family/FamilyRequests.h"
#include "models/social/FamilyModel.h"
#include "models/user/UserModel.h"
#include "ui/user/FamilyIcon.h"
#include "util/CharsetUtil.h"
#include "util/InputChecks.h"

using enum LabelButtonStyle;

namespace {

constexpr Size Box{702, 475};
// In the units of GetStringLength, where a Chinese character weighs as much as two letters: six of
// them or twelve letters reach the limit.
constexpr int LongestName = 12;
// Goes out as the code of an NTF_FAMILY event. That field is typed FamilyOperation, hence the cast
// where it is used.
constexpr int InviteDialog = 3;

// A UTF-8 character may take several bytes, so the size is tested first; otherwise the lead byte
// of a Chinese character would be judged alone.
bool isAsciiLetter(const std::string& character) { return character.size() == 1 && IsInAlphabet(character[0]); }

}  // namespace

void FamilyCreateDialog::initView() {
  // Must come before initContent, which shows the member count and the price from it.
  config_ = app->familyModel->getFamilyConfig();
  initBox(Box, wideScale());
  initTitle("创建家族");
  initContent();
  initMenu();
  initKey();
}

void FamilyCreateDialog::initContent() {
  add(container, label("家族名称：", 30)).anchor(anchors::Left).at(60, 309);
  add(container,
      createEditArea({.size = {367, 57}, .placeHolder = "不能为空，最长6个汉字", .tag = NameTag, .maxLength = 20}))
      .anchor(anchors::Left)
      .at(203, 309);
  add(container,
      createEditArea({.size = {250, 57}, .placeHolder = "1个汉字或2个字母", .tag = BadgeTag, .maxLength = 10}))
      .anchor(anchors::Left)
      .at(203, 240);
  add(container, label("家族勋章：", 30)).anchor(anchors::Left).at(60, 238);
  preview_ = add(container, FamilyIcon::create("", 1, 0, FamilyIcon::Normal, false)).anchor(anchors::Left).at(467, 238);
  add(container, label(str_format("成员人数：%d人", config_.createcnt), 30)).anchor(anchors::Left).at(60, 168);
  price_ = add(container, group()).anchor(anchors::Center).at(Box.width / 2, 80);
  updateMemberNum(config_.createcnt);
}

// Builds the price group anew. The button has no caption of its own and is 90 wider than the price
// label, so a label of 160 gives a button of 250; the label is added last to lie on top of it.
void FamilyCreateDialog::updateMemberNum(int count) {
  family_.maxcnt = count;
  price_->removeAllChildren();
  CoinLabelNode* price = CoinLabelNode::create(config_.createcoins, "创建");
  const Size size = price->size();
  price_->setSize(size);
  Menu* menu = add(price_, menuAtOrigin());
  add(menu, LabelButton::create(Green, "", size.width + 90, [this] { onMenuCreate(); }))
      .at(size.width / 2, size.height / 2);
  add(price_, price);
}

// The badge is kept as typed while the preview shows its GetShort form, so validateShort judges
// what the player really entered.
void FamilyCreateDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == NameTag) {
    family_.name = text;
  } else if (tag == BadgeTag) {
    family_.short_ = text;
    updateIcon(text);
  }
}

void FamilyCreateDialog::finishEditBoxInput(int tag, const std::string& text) {
  // A badge is suggested from the name only while none is entered, so the player's own badge is
  // not overwritten.
  if (tag != NameTag || !family_.short_.empty() || text.empty()) return;
  family_.short_ = GetShort(text);
  updateIcon(family_.short_);
  if (engine::EditBox* badge = getEditBox(BadgeTag)) badge->setText(family_.short_);
}

void FamilyCreateDialog::updateIcon(const std::string& text) { preview_->setTextLevel(GetShort(text), 1, 0, false); }

bool FamilyCreateDialog::validateName(const std::string& name) {
  if (name.empty()) return toast("家族名称不能为空"), false;
  if (GetStringLength(name) > LongestName) return toast("家族名称不能超过6个汉字或12个字符"), false;
  return true;
}

bool FamilyCreateDialog::validateShort(const std::string& badge) {
  if (badge.empty()) return toast("家族勋章不能为空！"), false;
  const std::vector<std::string> characters = CharsetUtil::getUTF8CharVector(badge);
  // One character passes if it takes several bytes or is a letter, two only if both are letters: 家
  // and AB pass, A1 and 家A do not.
  const bool shaped = characters.size() == 1
                          ? characters[0].size() > 1 || isAsciiLetter(characters[0])
                          : characters.size() == 2 && isAsciiLetter(characters[0]) && isAsciiLetter(characters[1]);
  if (GetStringLength(badge) > 2 || !shaped) return toast("家族勋章为1个汉字或2个字母！"), false;
  return true;
}

void FamilyCreateDialog::onMenuCreate() {
  playClick();
  if (!validateName(family_.name) || !validateShort(family_.short_)) return;
  // Coins are unsigned. The price is raised to at least 0 before the cast, since -1 would turn
  // into a huge number that nobody could pay.
  if (app->userModel->getMyUserInfo().coin < static_cast<uint64_t>(std::max(config_.createcoins, 0))) {
    return tip("您的沐禾币不够了哦~");
  }
  family_.maxcnt = config_.createcnt;
  // The payload points into this dialog, so a listener that needs the family after the dialog is
  // gone must copy it.
  dispatchEvent("EVT_FAMILY_CREATE", &family_);
}

void FamilyCreateDialog::onEnter() {
  BaseEditDialog::onEnter();
  familyrequests::listenToFinish(*this, [this](FamilyOperation code) {
    if (code == FamilyOperation::Create) removeFromParent();
  });
}

void FamilyCreateSuccDialog::initView() {
  const QVFAMILYINFO mine = app->familyModel->getMyFamily();
  initBox(Box, wideScale());
  initTitle("家族成立啦");
  add(container, label(str_format("恭喜你成功创建第%d个够级家族：", app->familyModel->getFamilyCount()), 30))
      .wrap(570)
      .at(Box.width / 2, 330);
  add(container, label(str_format("【%s】", mine.name.c_str()), 30)).at(Box.width / 2, 270);
  add(container,
      label(str_format("禾宝免费赠送你%d张邀请函，每张可邀请1人，邀请函很珍贵，省着点用哦！", mine.invite), 30))
      .wrap(570)
      .anchor(anchors::Top)
      .at(Box.width / 2, 238);
  Menu* menu = add(container, menuAtOrigin());
  add(menu, LabelButton::create(Green, "邀请牌友", 250,
                                [this] {
                                  playClick();
                                  // A local that lives only for the dispatch. The dialog is
                                  // removed last, because its removal may free this lambda along
                                  // with the button.
                                  const FamilyEvent invite{.code = static_cast<FamilyOperation>(InviteDialog)};
                                  dispatchEvent("NTF_FAMILY", &invite);
                                  removeFromParent();
                                }))
      .at(Box.width / 2, 80);
  initMenu();
  initKey();
}
