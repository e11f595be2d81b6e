/*
 * Makes the links to the consent texts and opens their pages. The agreement and the privacy guide
 * go by event to the in-app web view, the minors' notice to the platform's URL opener. Links made
 * with a caller's callback play no click themselves, so the callback has to.
 */
#include "features/account/consent/PolicyLinks.h"

#include "config/Settings.h"
#include "ui/widgets/LabelButton.h"
#include "util/platform/PlatformFunction.h"

namespace policy {
namespace {

void openPage(const std::string& url) {
  EventWrapper::dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", url}, {"title", ""}});
}

}  // namespace

MenuItem* createLink(const std::string& title, float fontSize, MenuCallback callback) {
  return LabelButton::createLabelButton(title, std::move(callback), palette::Mint, fontSize, false, false, 0, false);
}

MenuItem* createMinorsNoticeLink() {
  const auto open = [] {
    playClick();
    PlatformFunction::openURL(settings::REAL_NAME_POLICY_LINK());
  };
  return LabelButton::createLabelButton("关于防止未成年人沉迷网络游戏的通知", open, palette::Figure, 22, false, false,
                                        0, false);
}

Node* createBookLink(const std::string& title, float fontSize, MenuCallback callback) {
  MenuItem* link = createLink(title, fontSize, std::move(callback));
  // The holder is only as large as the title, and the two marks hang outside its edges. Positions
  // therefore go by the title alone, and the marks are plain labels that take no tap.
  Node* holder = place(group(link->size())).anchor(anchors::Center).cascading();
  add(holder, link).centered();
  add(holder, label("《", fontSize)).anchor(anchors::Right).atFraction(anchors::Left).color(palette::Mint);
  add(holder, label("》", fontSize)).anchor(anchors::Left).atFraction(anchors::Right).color(palette::Mint);
  return holder;
}

void openContract() { openPage(settings::CONTRACT_LINK()); }
void openPrivacy() { openPage(settings::PRIVACY_POLICY_LINK()); }

}  // namespace policy
