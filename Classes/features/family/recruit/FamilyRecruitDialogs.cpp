/*
 * Takes the recruiting message from editing through preview to sending, with a dialog for each
 * stage. The dialogs don't call each other: they dispatch events carrying the two texts, and the
 * editor and the preview both remove themselves when the notice to show the saved message arrives.
 * The last dialog reads the saved texts from the recruit model, counts down to the next sending
 * and can lead back to the editor. One shared function builds the message, so preview and saved
 * message look alike.
 */
#include "features/family/recruit/FamilyRecruitDialogs.h"

#include <cmath>

#include "Engine/widget/EditorDialog.h"
#include "Engine/widget/RichText.h"
#include "app/Application.h"
#include "config/Props.h"
#include "models/shop/ShopModel.h"
#include "models/social/FamilyRecruitModel.h"
#include "models/user/PropsDataModel.h"
#include "ui/dialogs/offers/Purchases.h"
#include "util/TimeUtil.h"

using enum LabelButtonStyle;

namespace {

constexpr Size EditorSize{695, 485};
constexpr Size MessageSize{695, 445};
constexpr float WidestMessage = 580;
constexpr int AtRecruitHorn = 7;
constexpr Color HornFigure{255, 237, 36};

FamilyRecruitModel* recruit() { return app->familyRecruitModel; }

}  // namespace

// Puts the two texts into the {content} and {contact} places of the configured template. The
// template comes from the model but the texts from the caller, so unsaved ones can be previewed.
// The node has no parent yet; the caller has to add it.
Node* recruitMessage(const std::string& content, const std::string& contact) {
  const QVCONTENTREPLACE replace{.template_ = recruit()->getFamilyHornCfg().template_,
                                 .replacements = {{"{content}", content}, {"{contact}", contact}}};
  auto* message = place(make<engine::RichText>()).cascading().get();
  message->addPicture("button/btn_txt_checkfamily.png");
  message->addText(FamilyRecruitModel::getFamilyRecruitContent(replace), colors::White, 26);
  const Size natural = message->size();
  // A message within 580 stays on one line. One 1300 wide gets ceil(1300 / 580) = 3 times its
  // height.
  if (natural.width > WidestMessage) {
    message->wrap({WidestMessage, std::ceil(natural.width / WidestMessage) * natural.height});
  }
  return message;
}

// The editor

void FamilyRecruitCreateDialog::initView() {
  initBox(EditorSize, wideScale());
  initTitle("设置招募信息", 55);
  initContent();
  initMenu();
  initKey();
}

void FamilyRecruitCreateDialog::initContent() {
  const FAMILYHORN_CFG saved = recruit()->getFamilyHornCfg();
  // One saved text is enough to count as saved; the hint starts visible when both are empty.
  neverSaved_ = saved.content.empty() && saved.contact.empty();
  content_ = saved.content;
  contact_ = saved.contact;
  add(container, label("招募要求:", 26)).anchor(anchors::Left).at(65, 320);
  add(container, nineSlice("login/bg_edit.png", {430, 95})).anchor(anchors::Left).at(185, 300);
  // The texts lie on the touch area that opens the editor, 15 units in from its top left.
  MenuItem* area = add(container, touchArea({430, 95}, [this] { openEditor(); })).anchor(anchors::Left).at(185, 300);
  hint_ = add(area, label("请输入您的招募要求", 26))
              .color({166, 166, 166})
              .anchor(anchors::TopLeft)
              .at(15, 77.5f)
              .visible(neverSaved_);
  // Wrapping at 400 from x 15 leaves the same 15 units free on the right of the 430 wide area.
  requirement_ =
      add(area, label(content_, 24)).textColor(colors::Black).wrap(400).anchor(anchors::TopLeft).at(15, 77.5f);
  add(container, label("联系方式:", 26)).anchor(anchors::Left).at(65, 195);
  // This is the dialog's one edit box, which is why updateEditBoxInput can store its text as the
  // contact without looking at the tag.
  add(container, createEditArea({.size = {430, 60},
                                 .text = contact_,
                                 .placeHolder = "请输入联系方式",
                                 .tag = ContactTag,
                                 .maxLength = 20,
                                 .fontSize = 24}))
      .anchor(anchors::Left)
      .at(185, 195);
}

void FamilyRecruitCreateDialog::initMenu() {
  BaseDialog::initMenu();
  add(container, LabelButton::create(Blue, "预 览", 230, [this] { onPreview(); })).at(EditorSize.width / 2, 80);
}

void FamilyRecruitCreateDialog::editBoxEditingDidBegin(engine::EditBox* box) {
  if (box) box->setPlaceholder("请输入联系方式");
}

void FamilyRecruitCreateDialog::openEditor() {
  playClick();
  // An editor still held is closed first, so that two are not open over this dialog at once.
  if (editor_) editor_->close();
  editor_ = engine::EditorDialog::open(this,
                                       {.title = "招募要求",
                                        .text = content_,
                                        .maxLength = 30,
                                        .topMargin = 80 * win::scaleY,
                                        .fontSize = 32 * win::scaleFit},
                                       [this](const std::string& text) { editAreaEditFinish(text); });
}

// Runs when the editor hands back its text. The pointer is dropped, and the stored text, the label
// and the hint change together; an empty text brings the hint back.
void FamilyRecruitCreateDialog::editAreaEditFinish(const std::string& text) {
  editor_ = nullptr;
  content_ = text;
  requirement_->setText(text);
  hint_->setVisible(text.empty());
}

void FamilyRecruitCreateDialog::onPreview() {
  playClick();
  // The requirement is checked first, and the contact is not looked at if it fails.
  if (!validateText(content_, "招募要求") || !validateFamilyRecruit(contact_)) return;
  // The dialog stays open under the preview, so the texts are still here if the owner goes back to
  // change them.
  dispatchEvent("NTF_SHOW_FAMILYPREVIEW", ValueMap{{"content", content_}, {"contact", contact_}});
}

void FamilyRecruitCreateDialog::onEnter() {
  BaseEditDialog::onEnter();
  addEventListener("NTF_SHOW_FAMILYRECRUITINFO", [this] { removeFromParent(); });
}

void FamilyRecruitCreateDialog::onExit() {
  removeAllEventListeners();
  // The editor's callback captures this, so an open editor must not outlive the dialog. The member
  // is emptied before close() runs and no longer refers to the closing editor.
  if (editor_) std::exchange(editor_, nullptr)->close();
  BaseEditDialog::onExit();
}

// The preview

void FamilyPreviewDialog::initView() {
  initBox(MessageSize, wideScale());
  initTitle("设置招募信息", 65);
  initContent();
  initMenu();
  initKey();
}

void FamilyPreviewDialog::initContent() {
  add(container, recruitMessage(content_, contact_)).at(MessageSize.width / 2, 238);
  add(container, label("保存招募信息后可使用喇叭发送，每次消耗1个", 24))
      .color(palette::Figure)
      .anchor(anchors::Bottom)
      .at(MessageSize.width / 2, 20);
}

void FamilyPreviewDialog::initMenu() {
  BaseDialog::initMenu();
  const float middle = MessageSize.width / 2;
  // Closes the preview alone, which uncovers the editor with its texts.
  LabelButton* again = LabelButton::create(Blue, "重新修改", 230, [this](MenuItem* sender) { onClose(sender); });
  add(container, again).anchor(anchors::Bottom).at(middle - 150, 50);
  LabelButton* save = LabelButton::create(Green, "保 存", 230, [this] {
    playClick();
    // Saving is just requested here. The dialog closes when the notice registered in onEnter
    // arrives, so it stays open if none comes.
    dispatchEvent("EVT_FAMILYHORN_SAVE", ValueMap{{"content", content_}, {"contact", contact_}});
  });
  add(container, save).anchor(anchors::Bottom).at(middle + 150, 50);
}

void FamilyPreviewDialog::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_SHOW_FAMILYRECRUITINFO", [this] { removeFromParent(); });
}

void FamilyPreviewDialog::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

// The saved message

void FamilyRecruitInfoDialog::initView() {
  initBox(MessageSize, wideScale());
  initTitle("家族招募", 65);
  // Must be read before initMenu, whose updateTime chooses between the send button and the
  // countdown by this value.
  seconds_ = recruit()->getFamilyRecruitSendTime();
  initContent();
  initMenu();
  initKey();
}

void FamilyRecruitInfoDialog::initContent() {
  const FAMILYHORN_CFG saved = recruit()->getFamilyHornCfg();
  add(container, recruitMessage(saved.content, saved.contact)).at(MessageSize.width / 2, 238);
}

void FamilyRecruitInfoDialog::initMenu() {
  BaseDialog::initMenu();
  const float right = MessageSize.width / 2 + 150;
  add(container, LabelButton::create(Blue, "重新修改", 230, [this] { onChange(); }))
      .anchor(anchors::Bottom)
      .at(MessageSize.width / 2 - 150, 50);
  send_ = add(container, LabelButton::create(Green, "发送喇叭", 230, [this] { onSend(); }))
              .anchor(anchors::Bottom)
              .at(right, 50);
  // Shares its place with the send button; updateTime and tick show one of the two. It has no text
  // of its own, because the word and the seconds in counter_ lie over it.
  standBy_ = add(container, LabelButton::create(Gray, "", 230, nullptr)).anchor(anchors::Bottom).at(right, 50);
  standBy_->setEnabled(false);
  // The button is anchored at its bottom, at 50, so half its height more gives its middle.
  const float standByMiddle = 50 + standBy_->height() / 2;
  counter_ = add(container, group()).at(right, standByMiddle + 3);
  counterWord_ = add(counter_, label("发送喇叭", 36));
  counterSeconds_ = add(counter_, label("", 26)).anchor(anchors::Left);
  cost_ = add(container, group()).at(right, 35);
  updateTime();
  updateHorn();
}

// Centres word and seconds as a pair. With a word 144 wide and seconds 40 wide, the word's middle
// goes to -20, so it spans -92 to 52 and the seconds follow up to 92. This is redone each second
// because "(10)" is wider than "(9)".
void FamilyRecruitInfoDialog::placeCounter() {
  counterSeconds_->setText(str_format("(%d)", seconds_));
  counterWord_->setPosition({-counterSeconds_->width() / 2, 0});
  counterSeconds_->setPosition({counterWord_->position().x + counterWord_->width() / 2, -3});
}

// Sets the whole state from seconds_, both when the dialog is built and after an update notice.
// The timer runs just while there is something to wait for.
void FamilyRecruitInfoDialog::updateTime() {
  const bool ready = seconds_ < 1;
  send_->setVisible(ready);
  standBy_->setVisible(!ready);
  counter_->setVisible(!ready);
  if (ready) return unschedule(&FamilyRecruitInfoDialog::tick);
  placeCounter();
  schedule(&FamilyRecruitInfoDialog::tick, 1.0f);
}

// From 2, the first tick shows 1 and the second reaches 0, which brings back the send button and
// stops the timer; 0 itself is never displayed.
void FamilyRecruitInfoDialog::tick() {
  --seconds_;
  if (seconds_ >= 1) return placeCounter();
  send_->setVisible(true);
  standBy_->setVisible(false);
  counter_->setVisible(false);
  unschedule(&FamilyRecruitInfoDialog::tick);
}

// The group is emptied first because this runs again with each update notice. With no horns needed
// it stays empty.
void FamilyRecruitInfoDialog::updateHorn() {
  cost_->removeAllChildren();
  const int horns = recruit()->getNeedHornNum();
  if (horns <= 0) return;
  auto* price = make<engine::RichText>();
  price->addText(str_format("%d喇叭", horns), HornFigure, 22);
  price->addText("／次", colors::White, 22);
  add(cost_, price);
}

void FamilyRecruitInfoDialog::onChange() {
  playClick();
  // This wait is for changing the message and is separate from the sending wait in seconds_. It is
  // asked for at each click, and while it lasts the dialog stays open.
  const int wait = recruit()->getFamilyRecruitSaveTime();
  if (wait >= 1) {
    return toast(str_format("%s后方可修改", util::TimeUtil::SecondsConvertoStrtimeGame(wait).c_str()), 345);
  }
  dispatchEvent("NTF_SHOW_FAMILYRECRUIT");
  removeFromParent();
}

void FamilyRecruitInfoDialog::onSend() {
  playClick();
  const int64_t held = app->propsDataModel->getPropDataFromPropId(prop::Horn).num;
  // With 1 horn held and 2 needed, the shop offer takes the place of sending; holding exactly the
  // needed number is enough.
  if (held < recruit()->getNeedHornNum()) {
    return offerShopItem(app->shopModel->getShopItemInfoByBuyPropId(prop::Horn), AtRecruitHorn);
  }
  // The countdown is not started here: it begins when the update notice brings a new waiting time
  // from the model.
  dispatchEvent("EVT_FAMILYHORN_SEND");
}

void FamilyRecruitInfoDialog::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_UPDATE_FAMILYRECRUITINFO", [this] {
    seconds_ = recruit()->getFamilyRecruitSendTime();
    updateTime();
    updateHorn();
  });
}

void FamilyRecruitInfoDialog::onExit() {
  removeAllEventListeners();
  // Stops the countdown too, so that tick does not go on for a dialog that has left the stage.
  unschedule(&FamilyRecruitInfoDialog::tick);
  BaseDialog::onExit();
}
