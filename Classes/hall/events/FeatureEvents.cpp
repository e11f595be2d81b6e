// The hall's answers to the settings, help, pages, contact and developer features.
#include "features/contact/ContactUsDialog.h"
#include "features/devserver/ChangeServerDialog.h"
#include "features/help/HelpLayer.h"
#include "features/horn/HornLayer.h"
#include "features/settings/SetLayer.h"
#include "features/webview/ActivityWebView.h"
#include "hall/Home.h"

void Home::listenToFeatures() {
  listen({
      {"NTF_SHOW_SET", [this] { open(build<SetLayer>()); }},
      {"NTF_SHOW_HELP",
       [this](std::optional<int> tab) {
         HelpLayer* help = build<HelpLayer>();
         layers_.pageLayer->addChild(help, 1);
         help->displayTagContent(tab.value_or(0));
       }},
      {"NTF_SHOW_WEBVIEW",
       [this](const Value& page) { open(ActivityWebView::create(page["url"].asString(), page["title"].asString())); }},
      {"NTF_SHOW_CONTACT_US", [this] { open(ContactUsDialog::create()); }},
      {"NTF_CHANGE_SERVER", [this] { open(ChangeServerDialog::create()); }},
      {"NTF_OPEN_HORN",
       [this] {
         // The dialog lives for the whole run, and may still hang in an earlier hall.
         HornClassifiedLayer* horn = HornClassifiedLayer::getInstance();
         horn->removeFromParent();
         open(horn);
       }},
  });
}
