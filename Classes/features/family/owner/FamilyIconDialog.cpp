/*
 * Lets the owner type a new family name and badge, checks them, and asks for confirmation before
 * the rename event goes out. The typed texts live in name_ and badge_ of the first dialog and are
 * copied into the confirming one, while cost, level and badge type are read from the family model
 * whenever they are needed. Confirming closes the upper dialog at once; the lower one stays until
 * the rename is reported finished.
 */
#include "features/family/owner/FamilyIconDialog.h"

#include <cmath>

#include "Engine/widget/RichText.h"
#include "app/Application.h"
#include "features/family/FamilyRequests.h"
#include "features/family/logic/FamilyChecks.h"
#include "models/social/FamilyModel.h"
#include "ui/user/FamilyIcon.h"
#include "util/CharsetUtil.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{700, 496};
// 350 - 106 = 244: the right edge of both captions. The edit boxes start 5 units further right, at
// 249.
constexpr float LabelX = DialogSize.width / 2 - 106;
constexpr float WidestSentence = 490;

// Returned by value, so a caller may change its copy without touching the model.
QVFAMILYINFO myFamily() { return app->familyModel->getMyFamily(); }

// "注意：…": what this rename costs, or that it is free and what the next one will cost.
std::string costNote(const QVFAMILYINFO& family) {
  // A price below 1 counts as none. With namecostcoin 0 and namenextprice 500 the note says that
  // this rename is free and the next costs 500; with both 0 it ends with the line about the badge
  // instead.
  if (family.namecostcoin >= 1) return str_format("注意：本次改名消耗%d沐禾币", family.namecostcoin);
  std::string note = "注意\n1. 本次为免费修改";
  if (family.namenextprice >= 1) return note + str_format("\n2. 下次改名消耗%d沐禾币", family.namenextprice);
  return note + "\n2. 每次改名可改勋章";
}

}  // namespace

void FamilyIconDialog::initView() {
  initBox(DialogSize, wideScale());
  initTitle("家族改名");
  initContent();
  BaseDialog::initMenu();
  initKey();
}

void FamilyIconDialog::initContent() {
  const QVFAMILYINFO family = myFamily();
  // Both texts start from the saved family, so a field that the owner leaves alone is submitted
  // with its present value.
  name_ = family.name;
  badge_ = family.short_;
  Label* nameLabel = add(container, label("家族名称：", 32)).anchor(anchors::Right).at(LabelX, 354);
  add(container,
      createEditArea(
          {.size = {370, 57}, .text = name_, .placeHolder = "不能为空，最长6个汉字", .tag = NameTag, .maxLength = 20}))
      .anchor(anchors::Left)
      .at(LabelX + 5, 354);
  add(container, label("家族勋章：", 32)).anchor(anchors::Right).at(LabelX, 274);
  Node* badgeBox =
      add(container,
          createEditArea(
              {.size = {250, 57}, .text = badge_, .placeHolder = "1个汉字或2个字母", .tag = BadgeTag, .maxLength = 10}))
          .anchor(anchors::Left)
          .at(LabelX + 5, 274);
  preview_ =
      add(container, FamilyIcon::create(family.short_, family.familylevel, family.badgetype, FamilyIcon::Normal, false))
          .anchor(anchors::Left)
          .at(LabelX + 5 + badgeBox->width() + 10, 274);
  // The caption is anchored at its right edge, so its x minus its width is its left edge, and the
  // note lines up with it.
  add(container, label(costNote(family), 26))
      .align(Align::Left)
      .color(palette::Figure)
      .anchor(anchors::TopLeft)
      .at(nameLabel->position().x - nameLabel->width(), 234);
  add(container, LabelButton::create(Green, "确认修改", 250, [this] { onMenuModify(); })).at(DialogSize.width / 2, 80);
}

// Each box is told apart by its tag. A new badge redraws the preview at once; a new name is just
// kept for the submit.
void FamilyIconDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == BadgeTag) {
    badge_ = text;
    updateIcon();
  } else if (tag == NameTag) {
    name_ = text;
  }
}

// Level and badge type stay those of the saved family. The shortening by GetShort is for the
// preview alone: badge_ keeps the text as typed, and that is what the check and the confirmation
// receive.
void FamilyIconDialog::updateIcon() {
  const QVFAMILYINFO family = myFamily();
  preview_->setTextLevel("", family.familylevel, family.badgetype, false);
  preview_->setTextLevel(GetShort(badge_), family.familylevel, family.badgetype, false);
}

bool FamilyIconDialog::isValidModify() {
  const std::optional<std::string> problem = familychecks::renameProblem(name_, badge_, myFamily());
  if (problem) tip(*problem);
  return !problem;
}

void FamilyIconDialog::onMenuModify() {
  playClick();
  updateIcon();
  // As a child of this dialog, the confirmation goes away with it when the rename finishes.
  if (isValidModify()) addChild(FamilyConfirmDialog::create(name_, badge_));
}

void FamilyIconDialog::onEnter() {
  BaseEditDialog::onEnter();
  familyrequests::closeOnFinish(*this, this, FamilyOperation::Rename, "家族改名成功！");
}

void FamilyIconDialog::onExit() {
  removeAllEventListeners();
  BaseEditDialog::onExit();
}

// The confirmation

FamilyConfirmDialog* FamilyConfirmDialog::create(const std::string& name, const std::string& badge) {
  FamilyConfirmDialog* dialog = make<FamilyConfirmDialog>(name, badge);
  // It lies over the rename dialog, whose shade darkens the window already.
  return dialog->initDialogWithColor({0, 0, 0, 0}) ? dialog : nullptr;
}

void FamilyConfirmDialog::initView() {
  initBox(DialogSize, wideScale());
  initTitle("家族改名");
  const QVFAMILYINFO family = myFamily();
  const auto badge = [&family](const std::string& text) {
    return FamilyIcon::create(text, family.familylevel, family.badgetype, FamilyIcon::Small, false);
  };
  auto* sentence = make<engine::RichText>();
  sentence->addText("确认", colors::White, 32);
  if (family.namecostcoin >= 1) {
    sentence->addText("花费", colors::White, 32);
    sentence->addText(str_format("%d沐禾币", family.namecostcoin), palette::Figure, 32);
  }
  sentence->addText("把家族名称由 ", colors::White, 32);
  sentence->addNode(badge(family.short_));
  sentence->addText(" " + family.name, palette::Figure, 32);
  sentence->addText(" 修改为 ", colors::White, 32);
  sentence->addNode(badge(badge_));
  sentence->addText(" " + name_, palette::Figure, 32);
  sentence->addText("吗？", colors::White, 32);
  // The size is measured on one line, before wrapping. A sentence 1000 wide and 40 high needs
  // ceil(1000 / 490) = 3 lines, so it gets a box 490 by 120.
  const Size natural = sentence->size();
  if (natural.width > WidestSentence) {
    sentence->wrap({WidestSentence, natural.height * std::ceil(natural.width / WidestSentence)}, 10);
  }
  // The y grows with half the height, so a longer sentence sits higher and keeps clear of the note
  // at 170.
  add(container, sentence).at(DialogSize.width / 2, 280 + sentence->height() / 2);
  add(container, label("修改之后家族将使用新的勋章和名称", 26))
      .color(palette::Figure)
      .anchor(anchors::Top)
      .at(DialogSize.width / 2, 170);
  initMenu();
}

void FamilyConfirmDialog::initMenu() {
  BaseDialog::initMenu();
  add(container, LabelButton::create(Green, "确认改名", 250, [this] { onClickModify(); })).at(DialogSize.width / 2, 95);
  initKey();
}

// Starts from the full family record and replaces two fields, so the listener gets the others
// unchanged. The event carries a pointer to a local, valid until this method returns: a listener
// must copy what it needs during the call.
void FamilyConfirmDialog::onClickModify() {
  playClick();
  QVFAMILYINFO renamed = myFamily();
  renamed.short_ = badge_;
  renamed.name = name_;
  dispatchEvent("EVT_FAMILY_MODIFY_INFO", &renamed);
  removeFromParent();
}
