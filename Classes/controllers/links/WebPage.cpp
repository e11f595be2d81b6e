#include "controllers/links/WebPage.h"

#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "util/EventWrapper.h"
#include "util/platform/PlatformFunction.h"

void links::showWebPage(const std::string& url) {
  if (!engine::isHttpUrl(url)) return engine::log::warning("links::showWebPage >>> not an http or https link");
  EventWrapper::dispatchEvent("NTF_SHOW_WEBVIEW", engine::ValueMap{{"url", url}, {"title", ""}});
}

void links::openInBrowser(const std::string& url) {
  if (!engine::isHttpUrl(url)) return engine::log::warning("links::openInBrowser >>> not an http or https link");
  PlatformFunction::openURL(url);
}
