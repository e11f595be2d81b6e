// The two ways to another player's replay: the number found on the clipboard, and one typed in.
#include "replay/VideoOtherDialog.h"
#include "replay/VideoPasteDialog.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{670, 400};
// Why the typed number gave no replay, in the room between the field and 立即查看: two lines at most, whatever the
// server says.
constexpr Size AnswerBox{560, 64};
constexpr float AnswerY = 146;

}  // namespace

void VideoPasteDialog::initView() {
  initBox(DialogSize);
  initTitle("提示");
  add(container, label("检测到您有复制的牌局，录像编号：", 30))
      .anchor(anchors::Top)
      .at(DialogSize.width / 2, DialogSize.height - 140);
  add(container, label(number_, 30)).anchor(anchors::Top).at(DialogSize.width / 2, DialogSize.height - 190);
  LabelButton* later = LabelButton::create(Blue, "暂时不看", 250, [this] {
    playClick();
    if (!check_) dispatchEvent("SHOW_VIDEO_OTHER_DIALOG");
    PlatformFunction::copyText("");
    removeFromParent();
  });
  LabelButton* look = LabelButton::create(Green, "查看牌局", 250, [this] {
    playClick();
    dispatchEvent("NTF_GET_GAMEVIDEO_OTHER", number_);
    removeFromParent();
  });
  add(container, menuAtOrigin({later, look}));
  place(later).anchor(anchors::Right).at(DialogSize.width / 2 - 37, 40 + later->height() / 2);
  place(look).anchor(anchors::Left).at(DialogSize.width / 2 + 37, 40 + look->height() / 2);
  BaseDialog::initMenu();
  initKey();
}

void VideoOtherDialog::initView() {
  initBox(DialogSize);
  initTitle("查看牌局");
  initContent();
  initMenu();
  initKey();
}

void VideoOtherDialog::initContent() {
  add(container,
      createEditArea({.size = {444, 57}, .placeHolder = "请输入录像编号", .tag = NumberTag, .maxLength = 50}))
      .anchor(anchors::Top)
      .at(DialogSize.width / 2, DialogSize.height - 160);
  answer_ = add(container, label("", 24)).textColor(palette::Figure).at(DialogSize.width / 2, AnswerY);
  answer_->setBox(AnswerBox);
  answer_->setAlign(Align::Center);
  answer_->setVerticalAlign(engine::VerticalAlign::Center);
}

void VideoOtherDialog::onEnter() {
  BaseEditDialog::onEnter();
  addEventListener("NTF_GET_GAMEVIDEO_OTHER_REFUSED", [this](Event* event) { answer_->setText(event->asString()); });
}

void VideoOtherDialog::onExit() {
  removeEventListener("NTF_GET_GAMEVIDEO_OTHER_REFUSED");
  BaseEditDialog::onExit();
}

// The number goes to the server as typed; the server looks it up as a number of its own shape, or refuses it.
void VideoOtherDialog::initMenu() {
  BaseEditDialog::initMenu();
  LabelButton* look = LabelButton::create(Green, "立即查看", 280, [this] {
    playClick();
    if (input_.empty()) return answer_->setText("请输入录像编号");
    // The answer brings its own word.
    answer_->setText("");
    dispatchEvent("NTF_GET_GAMEVIDEO_OTHER", input_);
  });
  add(container, menuAtOrigin({look}));
  place(look).at(DialogSize.width / 2, 40 + look->height() / 2);
}

void VideoOtherDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag != NumberTag) return;
  // What was said of another number says nothing of this one.
  if (text != input_) answer_->setText("");
  input_ = text;
}
