/*
 * Builds the two consent dialogs and records the answer. Both share the building order of initView
 * and the handling of choices in onMenuCall; the update dialog replaces the frame, the text, the
 * buttons and the closing. Consent lives in local storage as a flag plus the version of the texts
 * agreed to, and the login flow is resumed or stopped by events.
 */
#include "features/account/consent/PolicyDialogs.h"

#include "app/Application.h"
#include "config/OnlineParams.h"
#include "features/account/consent/PolicyLinks.h"
#include "models/session/LocalStorageModel.h"
#include "util/platform/AppPermission.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

constexpr float LineGap = 38;

// A row of labels that run on from one another, each in its own colour, anchored by its top-left corner.
void addRun(Node* parent, Vec2 topLeft, std::initializer_list<std::pair<const char*, Color>> pieces, float fontSize) {
  for (const auto& [text, color] : pieces) {
    Label* piece = add(parent, label(text, fontSize)).anchor(anchors::TopLeft).at(topLeft).color(color);
    // The next piece starts where this one ends; topLeft is a copy, so the caller's position is
    // untouched.
    if (piece) topLeft.x += piece->width();
  }
}

}  // namespace

// The box comes first, since the later steps place their parts by dialogSize inside container.
void PolicyDialog::initView() {
  const Frame shape = frame();
  initBox(shape.size, wideScale());
  initTitle(shape.title, 50);
  initContent();
  initMenu();
  initKey();
}

void PolicyDialog::initContent() {
  const auto [w, h] = dialogSize;
  const char* lines[] = {"　　感谢使用本游戏，我们在提供服务时可能会对您的信",
                         "息进行收集、使用、共享和保护。为了您充分理解我们对",
                         "您信息的使用和保护，请在使用前认真阅读以下内容："};
  // Centres the block by its first line, measured with a label made just for that. All further
  // text starts at this x, so the left edges line up.
  const float x = w / 2 - label(lines[0], 26)->width() / 2;
  float y = h - 98;
  for (const char* line : lines) {
    // exchange yields the present y and lowers it for the next line: in a box 500 high the lines
    // lie at 402, 364 and 326.
    add(container, label(line, 26)).anchor(anchors::TopLeft).at(x, std::exchange(y, y - LineGap));
  }

  add(container, policy::createBookLink(policy::ContractTitle, 28, [this] { onMenuCall(Contract); }))
      .at(w / 2 - 170, h - 239);
  add(container, policy::createBookLink(policy::PrivacyTitle, 28, [this] { onMenuCall(Privacy); }))
      .at(w / 2 + 170, h - 239);

  addRun(container, {x, h - 279},
         {{"　　我们将在您同意上述内容后申请", colors::White},
          {"【电话】", palette::Mint},
          {"和", colors::White},
          {"【存储】", palette::Mint},
          {"权限", colors::White}},
         24);
  add(container, label("用于了解您的本机识别码，保障账号安全，以及提供保存和分", 24))
      .anchor(anchors::TopLeft)
      .at(x, h - 313);
  add(container, label("享图片、反馈日志等功能。", 24)).anchor(anchors::TopLeft).at(x, h - 347);
}

void PolicyDialog::initMenu() {
  add(container, LabelButton::createLabelButton(
                     "拒 绝", [this] { onMenuCall(Refuse); }, palette::Mint, 28, false, false, 0, false))
      .anchor(anchors::Left)
      .at(54, 70)
      .opacity(128);
  add(container, LabelButton::create(Green, "同 意", 240, [this] { onMenuCall(Agree); })).at(dialogSize.width / 2, 70);
}

// Opening a text returns early and leaves the dialog up, so the player can still answer after
// reading. Agreeing and refusing fall through to the removal at the end.
void PolicyDialog::onMenuCall(Type type) {
  playClick();
  LocalStorageModel* storage = app->localStorageModel;
  switch (type) {
    case Contract: return policy::openContract();
    case Privacy: return policy::openPrivacy();
    case Agree:
      if (const char* report = agreementReport()) PlatformFunction::reportClickEvent(report);
      // The version and the flag are stored before the permissions are requested, so that whatever
      // follows the request finds the consent recorded.
      storage->setPolicyVersion(app->onlineParams->getPolicyVersion());
      storage->setCheckPolicy(true);
      AppPermission::getInstance()->requestRequiredPermissions("EVT_AUTO_CHECK_POLICY");
      break;
    case Refuse:
      PlatformFunction::reportClickEvent("隐私政策拒绝-点击");
      // Only the flag is cleared; the stored version stays that of the last agreement.
      storage->setCheckPolicy(false);
      dispatchEvent("NTF_SELECTLOGIN_PANEL");
      break;
  }
  removeFromParent();
}

// Replaces the first dialog's text completely, including the lines on permissions. Agreeing still
// requests them, because both dialogs share onMenuCall.
void PolicyUpdateDialog::initContent() {
  const auto [w, h] = dialogSize;
  const char* lines[] = {"　　沐禾游戏保障用户合法权益和重视用户隐私，", "并严格遵守相关法律法规的要求。我们更新了用户",
                         "协议和隐私保护指引，请您仔细阅读并确认同意以", "下内容后再继续游戏。"};
  float y = h - 113;
  for (const char* line : lines) {
    add(container, label(line, 28)).anchor(anchors::TopLeft).at(60, std::exchange(y, y - 40));
  }

  add(container, policy::createBookLink(policy::ContractTitle, 30, [this] { onMenuCall(Contract); })).at(w / 2, 200);
  add(container, policy::createBookLink(policy::PrivacyTitle, 30, [this] { onMenuCall(Privacy); })).at(w / 2, 150);
}

void PolicyUpdateDialog::initMenu() {
  // Calls BaseDialog's version and skips PolicyDialog's on purpose: that one would add the
  // refusing link and a second agreeing button.
  BaseDialog::initMenu();
  add(container, LabelButton::create(Green, "同意并继续", 256, [this] { onMenuCall(Agree); }))
      .at(dialogSize.width / 2, 65);
}

// Closing it refuses the new texts, unreported.
void PolicyUpdateDialog::onClose(MenuItem*) {
  playClick();
  app->localStorageModel->setCheckPolicy(false);
  dispatchEvent("NTF_SELECTLOGIN_PANEL");
  removeFromParent();
}
