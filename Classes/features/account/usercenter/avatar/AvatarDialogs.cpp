/*
 * Two dialogs on the way to a new head picture: one chooses the source, the other holds the screen
 * during an upload. The first only sends an event or offers membership, then closes. The second
 * waits for the server's answer and for a timer, which may come in either order; whichever is last
 * passes the result on and closes the dialog.
 */
#include "features/account/usercenter/avatar/AvatarDialogs.h"

#include "Engine/core/Files.h"
#include "app/Application.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "records/Dialog.h"
#include "ui/dialogs/offers/Purchases.h"
#include "web/ImageUploader.h"

using enum LabelButtonStyle;

namespace {

constexpr int AtLackOfProps = 4;
constexpr Size UploadSize{570, 350};
constexpr float BadgeDrop = 9;

}  // namespace

void AvatarTypeDialog::initView() {
  initBox({660, 390});
  // Named for what it changes, rather than a band left empty over its rule.
  initTitle("更换头像");
  initMenu();
  initKey();
}

void AvatarTypeDialog::initMenu() {
  BaseDialog::initMenu();
  const float w = dialogSize.width;
  add(container, LabelButton::create(Blue, "系统头像", 328, [this] { onMenuClick(BuiltIn); })).at(w / 2, 138);
  LabelButton* custom =
      add(container, LabelButton::create(Green, "自定义头像", 328, [this] { onMenuClick(Custom); })).at(w / 2, 256);
  // The tag hangs a little below the button's top edge, which lies level with the rule under the title.
  Sprite* badge =
      add(custom, sprite("bg/bg_give_away.png")).anchor(anchors::TopLeft).at(28, custom->height() - BadgeDrop);
  // Without its picture the tag is left out together with its caption.
  if (badge) {
    add(badge, label("会\n员", 24)).centered(0, 2).textColor(palette::Figure).outline(palette::Figure, 1);
  }
}

void AvatarTypeDialog::onMenuClick(Kind kind) {
  playClick();
  if (kind == BuiltIn) {
    // Built-in faces are open to everyone, so membership is checked only for an own photo, at the
    // moment of the tap.
    dispatchEvent("NTF_SET_FACE_LAYER");
  } else if (app->memberModel->getMyMemberValid()) {
    const FORCELOOKTIP notice{
        .title = "上传须知",
        .lines = {"为保证头像审核通过，请上传合规头像，如您上传的", "图片透露色情、恐怖、暴力、赌博、政治等违规信息，",
                  "一经发现或被举报，将永久禁用自定义头像功能。"},
        .confirmCaption = "我知道了",
        .confirmEvent = "NTF_CHANGEAVATAR_YES",
        .ignoreEvent = "NTF_CHANGEAVATAR_NO",
        .fontSize = 26,
        .lineSpacing = 50.0F,
        .showCheckBox = false};
    // The notice is a local that ends with this branch, so a listener that needs it later must
    // keep a copy rather than the pointer.
    dispatchEvent("SHOW_CHANGEAVATAR_DIALOG", &notice);
  } else {
    offerShopItem(app->shopModel->getShopVipMonthInfo(), AtLackOfProps);
  }
  // Each of the three ways ends here: the dialog makes room for what was just opened.
  removeFromParent();
}

bool UploadImageDialog::init(const std::string& path, const std::string& url, const std::string& event) {
  event_ = event;
  if (!initWithColor({0, 0, 0, 0})) return false;
  Sprite* picture = sprite(path);
  // A photo that cannot be shown ends init before the timer and the upload start, so create
  // returns null and nothing is sent.
  if (!picture) return false;
  Node* content = add(this, group(UploadSize)).anchor(anchors::Center).scale(win::scaleFit).at(win::center());
  add(content, nineSlice("bg/bg_9_opacity_75.png", UploadSize)).anchor(anchors::BottomLeft).at(0, 0);
  add(content, picture).scale(0.67F).anchor(anchors::Bottom).at(285, 105);
  add(content, label("上传中…", 32)).anchor(anchors::Bottom).at(285, 50).textColor(palette::Figure);
  // The empty handler takes the back key without acting on it, which keeps the dialog up until the
  // answer.
  listenToBackKey([] {});
  scheduleOnce(&UploadImageDialog::onDelay, LeastSeconds);
  ImageUploader::getInstance()->upload(engine::files::read(path).value_or(""), url, "IMAGE_UPLOADED");
  return true;
}

void UploadImageDialog::onEnter() {
  ModalLayer::onEnter();
  addEventListener<QVIMGUPLOAD>("IMAGE_UPLOADED", [this](const QVIMGUPLOAD& result) { onUploaded(result); });
}

void UploadImageDialog::onExit() {
  removeAllEventListeners();
  // Stops the timer as well, so onDelay cannot run on a dialog that has left the stage.
  unscheduleAll();
  ModalLayer::onExit();
}

void UploadImageDialog::onUploaded(const QVIMGUPLOAD& result) {
  // Copied because the answer may have to wait: one that comes after 1 second is passed on at 3,
  // one that comes after 5 at once.
  result_ = result;
  answered_ = true;
  if (timePassed_) onUploadDone();
}

void UploadImageDialog::onDelay(float) {
  timePassed_ = true;
  if (answered_) onUploadDone();
}

void UploadImageDialog::onUploadDone() {
  // The event carries a pointer into this dialog, so it must go out before the removal, which may
  // free it.
  if (!event_.empty()) dispatchEvent(event_, &result_);
  removeFromParent();
}
