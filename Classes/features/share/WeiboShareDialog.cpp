/*
 * Collects a text for Weibo and sends it out as a share event. A tap on the text box opens an
 * editor, whose result comes back through editAreaEditFinish into text_ and the label; the post
 * button puts text_ into the share's placeholder, dispatches it and closes the dialog. The editor
 * is held in editor_, so that it can be closed before another opens or when the dialog leaves.
 */
#include "features/share/WeiboShareDialog.h"

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "config/Settings.h"
#include "models/user/UserModel.h"
#include "records/Share.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/MusicUtil.h"

namespace {

constexpr Size ContentSize{754, 480};
constexpr int WeiboShare = 9;
constexpr int PostLimit = 140;

void click() { util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3"); }

}  // namespace

bool WeiboShareDialog::init() {
  if (!ModalLayer::init()) return false;
  content_ = add(this, group(ContentSize))
                 .anchor(anchors::Center)
                 .scale(win::scaleFit * win::scaleExtra)
                 .at(win::center())
                 .cascading()
                 .get();
  initView();
  Menu* close = add(content_.get(), menuAtOrigin()).z(2);
  add(close, closing::button([this] {
        click();
        // Inside init the menu named close hides the method, hence the explicit this.
        this->close();
      }))
      .at(ContentSize.width - 10, ContentSize.height - 10);
  listenToBackKey([this] { this->close(); });
  return true;
}

void WeiboShareDialog::initView() {
  const float w = ContentSize.width;
  const float h = ContentSize.height;
  framing::panel(content_.get());
  // The invitation to write stands where the title's line would.
  framing::title(content_.get(), "微博有礼", 50, false);
  add(content_.get(), label("编辑30字以上游戏体验或建议，有机会获赠游戏礼包哦", 26))
      .color(palette::Figure)
      .at(w / 2, 385);
  add(content_.get(), nineSlice("bg/bg_weibo_fg.png", {670, 245})).at(w / 2, h / 2);
  // The cast makes the number's type match %llu, whatever type the id has.
  const std::string tag = settings::WEIBO_ACCOUNT_TAG() +
                          str_format(" | 沐禾号%llu", static_cast<unsigned long long>(app->userModel->getMyUserId()));
  add(content_.get(), label(tag, 26)).color(colors::Black).anchor(anchors::Left).at(55, 325);
  // The box is 670 wide about 377, so it spans 42 to 712; starting at 55 and wrapping at 644
  // leaves 13 on either side.
  label_ = add(content_.get(), label("", 26)).color(colors::Black).wrap(644).anchor(anchors::TopLeft).at(55, 305).get();
  Menu* menu = add(content_.get(), menuAtOrigin()).z(1);
  // Same size and place as the box's background, so the whole box opens the editor.
  add(menu, touchArea({670, 245}, [this] { onMenuInsert(); })).at(w / 2, h / 2);
  add(menu, LabelButton::create(LabelButtonStyle::Green, "发微博", 240, [this] { onMenuCall(); })).at(w / 2, 60);
}

void WeiboShareDialog::onMenuInsert() {
  click();
  // One may still be held: editAreaEditFinish keeps editor_ when the text comes back empty.
  if (editor_) editor_->close();
  editor_ = engine::EditorDialog::open(this,
                                       {.title = "发微博",
                                        .text = text_,
                                        .maxLength = PostLimit,
                                        .topMargin = 80 * win::scaleY,
                                        .fontSize = static_cast<float>(static_cast<int>(win::scaleFit * 32))},
                                       [this](const std::string& text) { editAreaEditFinish(text); });
}

void WeiboShareDialog::editAreaEditFinish(const std::string& text) {
  engine::log::info("WeiboShareDialog::editAreaEditFinish >>> %s", text.c_str());
  // Returns before anything changes, so the text written earlier stays in text_ and on the label.
  if (text.empty()) return toast("编辑内容为空！", 350);
  text_ = text;
  label_->setText(text_);
  editor_ = nullptr;
}

void WeiboShareDialog::onMenuCall() {
  click();
  const QVSHARECONF share{
      .shareid = WeiboShare, .platforms = {SOCIALPLATFORM::Weibo}, .placeholders = {"{text}"}, .replacements = {text_}};
  // The event carries a pointer to a local, valid only until this method returns; a listener that
  // needs it later must copy it.
  dispatchEvent("EVT_SHARE_INFO", &share);
  removeFromParent();
}

void WeiboShareDialog::close() { removeFromParent(); }

void WeiboShareDialog::onTouchEnded(const Touch& touch) {
  // The bounds are in the parent's space, so the touch is converted to that space before the test.
  if (!content_->bounds().contains(content_->parent()->toLocal(touch.location))) {
    click();
    close();
  }
}

void WeiboShareDialog::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, 147, content_.get());
}

void WeiboShareDialog::onExit() {
  // The editor's callback captures this, so the editor must not outlast the dialog.
  if (editor_) editor_->close();
  editor_ = nullptr;
  removeAllEventListeners();
  ModalLayer::onExit();
}
