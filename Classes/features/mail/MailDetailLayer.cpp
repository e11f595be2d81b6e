/*
 * Builds one mail's dialog from its own copy of the record. The constructor decodes an inner link
 * and picks the text colour; initView then lays out title, button, body and attachments by one of
 * two layouts. The button's caption, look and action come from getButtonConfig, and onButton turns
 * the action into an event, an opened address or a close. A claim is only requested here:
 * NTF_MAIL_ATTACH reports it done, and onMailAttach reloads the mail and rebuilds the button.
 */
#include "features/mail/MailDetailLayer.h"

#include "Engine/core/Base64.h"
#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "config/HallEntries.h"
#include "controllers/links/WebPage.h"
#include "models/social/MailModel.h"
#include "ui/amounts/PropPane.h"
#include "ui/scroll/SlideModule.h"
#include "util/PromptText.h"
#include "zudedIvizodez.pb.h"

namespace {

using enum LabelButtonStyle;

// A link is a few numbers and a short text; anything longer is not one.
constexpr size_t MostLinkBytes = 4096;

// The two layouts, with attachments and without.
struct Layout {
  Size dialog;
  float titleTop;
  Size body;
  Vec2 scrollAt;
  Vec2 slideAt;
  // Top edge of a body that fits without scrolling. With attachments it meets the top of the
  // scrolled view: 250 + 190 = 440.
  float shortTop;
};
constexpr Layout WithAttachments{{770, 550}, 48, {684, 190}, {43, 250}, {733, 355}, 440};
constexpr Layout WithoutAttachments{{700, 476}, 60, {628, 244}, {36, 120}, {680, 242}, 365};

const Layout& layoutOf(const QVMAIL& mail) { return mail.hasattach ? WithAttachments : WithoutAttachments; }

bool isLinkMail(const QVMAIL& mail) {
  return mail.type == MailDetailLayer::WebLinkMail || mail.type == MailDetailLayer::InnerLinkMail;
}

}  // namespace

// link_ is read only for FollowLink, which getButtonConfig gives to inner-link mail alone, so
// other kinds leave it undecoded.
MailDetailLayer::MailDetailLayer(QVMAIL mail) : mail_(std::move(mail)) {
  if (mail_.type == InnerLinkMail) link_ = innerLinkOf(mail_.extra);
  if (mail_.fromid == 1 || mail_.fromid == 2) textColor_ = palette::Figure;
}

QVINNERLINK MailDetailLayer::innerLinkOf(const std::string& extra) {
  QVINNERLINK link{.type = 0};
  // Base64 turns 3 bytes into 4 characters, so 4096 bytes need at most 4096 * 4 / 3 + 4 = 5465
  // characters; longer text is turned down before any decoding.
  if (extra.empty() || extra.size() > MostLinkBytes * 4 / 3 + 4) return link;
  const std::optional<std::string> bytes = engine::decodeBase64(extra);
  InnerLink message;
  if (!bytes || !message.ParseFromString(*bytes)) return link;
  return {.type = message.type(),
          .fstlevel = message.fst_level(),
          .sndlevel = message.snd_level(),
          .other = message.other()};
}

// Unclaimed attachments come first, even on a link mail, so the link button appears only after the
// claim. Claimed mail without a link keeps a disabled button, and plain mail gets the closing one.
MailDetailLayer::ButtonConfig MailDetailLayer::getButtonConfig(const QVMAIL& mail) {
  ButtonConfig config{"我知道了", Blue, Close, true};
  if (mail.hasattach) {
    config = {"领取", Green, Claim, true};
    if (!mail.gotattach) return config;
    if (!isLinkMail(mail)) return {"已领取", Green, Close, false};
  }
  if (!isLinkMail(mail)) return config;
  return {mail.btntxt.empty() ? "立即查看" : mail.btntxt, Green, mail.type == WebLinkMail ? OpenAddress : FollowLink,
          true};
}

void MailDetailLayer::initView() {
  const Layout& layout = layoutOf(mail_);
  initBox(layout.dialog, wideScale());
  initTitle(mail_.title, layout.titleTop);
  if (mail_.hasattach) {
    add(container, nineSlice("bg/bg_000000.png", {720, 230}))
        .anchor(anchors::Bottom)
        .at(layout.dialog.width / 2, 240)
        .opacity(76);
  } else {
  }
  // The override below does not call the base version, so that is called by name first.
  BaseDialog::initMenu();
  initMenu();
  initKey();
  initContent();
}

void MailDetailLayer::initMenu() {
  buttonHolder_ = add(container, group());
  updateMenu();
}

void MailDetailLayer::initContent() {
  const Layout& layout = layoutOf(mail_);
  Label* body = label(mail_.content, 26);
  if (!body) return;
  place(body).wrap(layout.body.width).color(textColor_).cascading();
  const Size size = body->size();
  if (size.height > layout.body.height) {
    auto* scroll = add(container, make<engine::ScrollView>(layout.body)).at(layout.scrollAt).get();
    Node* page = add(scroll, group(size)).get();
    add(page, body).anchor(anchors::BottomLeft).at(0, 0);
    scroll->setContentSize(size);
    // Start at the lowest offset, which with y growing upward shows the first lines.
    scroll->setOffset(scroll->minOffset());
    SlideModule* slide =
        add(container, SlideModule::create("", "icon/icon_slide.png", layout.body.height, scroll)).at(layout.slideAt);
    slide->setSlideView(-scroll->minOffset().y, 60, layout.body.height / 2, 150);
  } else {
    add(container, body).anchor(anchors::Top).at(layout.dialog.width / 2, layout.shortTop);
  }
  if (mail_.hasattach) initAttaches();
}

void MailDetailLayer::initAttaches() {
  if (mail_.attach.empty()) return;
  attaches_ = add(container, PropPane::create(mail_.attach, 720))
                  .anchor(anchors::Center)
                  .at(layoutOf(mail_).dialog.width / 2, 170);
  if (mail_.hasattach && mail_.gotattach) attaches_->grayAll();
}

void MailDetailLayer::updateMenu() {
  // Rebuilt from the current mail_, as a claim changes caption, style and action together.
  buttonHolder_->removeAllChildren();
  const ButtonConfig config = getButtonConfig(mail_);
  Menu* menu = add(buttonHolder_, menuAtOrigin());
  MenuItem* button = add(menu, LabelButton::createDisabledButton(config.style, config.caption, 250,
                                                                 [this, action = config.action] { onButton(action); }))
                         .at(dialogSize.width / 2, 63);
  button->setEnabled(config.enabled);
}

void MailDetailLayer::onButton(Button action) {
  switch (action) {
    case Close: return onClose(nullptr);
    case Claim: playClick(); return dispatchEvent("EVT_MAIL_ATTACH", mail_.id);
    case OpenAddress: playClick(); return links::openInBrowser(mail_.extra);
    case FollowLink: return onInnerLink();
  }
}

void MailDetailLayer::onInnerLink() {
  playClick();
  if (!config::isInnerTypeEnabled(link_.type)) {
    return PromptText(engine::stage().scene(), 300 * win::scaleY, "您的游戏版本过低，请更新后再来吧", 3);
  }
  // The event carries a pointer to this dialog's own link_, so it goes out before onClose.
  dispatchEvent("EVT_INNER_LINK", &link_);
  onClose(nullptr);
}

void MailDetailLayer::onMailAttach(const std::string& id) {
  // The notification names one mail; the claim of another leaves this dialog alone.
  if (id != mail_.id) return;
  mail_ = app->mailModel->getMail(id);
  updateMenu();
  if (attaches_) attaches_->grayAll();
}

void MailDetailLayer::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_MAIL_ATTACH", [this](Event* event) { onMailAttach(event->value().asString()); });
}

void MailDetailLayer::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

void MailDetailLayer::onClose(MenuItem*) {
  // Sent from here so that the closing button and a followed link both announce it.
  dispatchEvent("NTF_MAIL_UPDATE_LIST");
  BaseDialog::onClose(nullptr);
}
