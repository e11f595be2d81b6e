/*
 * Shows a web page in a layer that slides in from the right, and turns a called script address
 * into an inner link for the rest of the program. The web view is made once the slide in has
 * ended, so a placeholder fills the window until then. The back button, the back key and a called
 * link end in the same slide out, whose last step sends the pending link, if there is one, and
 * removes the layer. The link therefore has to be stored before that slide begins.
 */
#include "features/webview/ActivityWebView.h"

#include <cctype>

#include "Engine/core/Base64.h"
#include "Engine/core/Log.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/widget/WebView.h"
#include "controllers/links/WebPage.h"
#include "ui/overlays/LoadingLayer.h"
#include "util/MusicUtil.h"

namespace {

constexpr float SlideSeconds = 0.3F;

std::string payloadOf(const std::string& calledUrl) {
  const size_t query = calledUrl.find('?');
  if (query == std::string::npos || query + 1 >= calledUrl.size()) return "";
  const size_t fragment = calledUrl.find('#', query + 1);
  return calledUrl.substr(query + 1, fragment == std::string::npos ? std::string::npos : fragment - query - 1);
}

// Skips what is no Base64 digit, and stops at the padding.
std::string decodeLoosely(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c == '=') break;
    // The cast is needed because isalnum is undefined for a negative char, which a byte above 127
    // can be. Dropping other characters lets a payload broken by spaces or line ends still decode:
    // "QU Jj=" is read as "QUJj".
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/') digits += c;
  }
  return engine::decodeBase64Prefix(digits);
}

// A number sent as text, such as "3", counts as 0, just as a missing field does. A real number is
// accepted and converted by asInt.
int readInt(const Value& fields, const char* key) {
  const Value& field = fields[key];
  const bool number = field.type() == Value::Type::Integer || field.type() == Value::Type::Real;
  return number ? field.asInt() : 0;
}

}  // namespace

// Each field is checked for its type before it is read, so a wrong one falls back to 0 or an empty
// text by itself and leaves the others usable. A broken payload gives type 0 and not -1, so the
// link is still sent on.
QVINNERLINK ActivityWebView::readInnerLink(const std::string& calledUrl) {
  const Value fields = engine::parseJson(decodeLoosely(payloadOf(calledUrl)));
  QVINNERLINK link;
  link.type = readInt(fields, "type");
  link.fstlevel = readInt(fields, "fst_level");
  link.sndlevel = readInt(fields, "snd_level");
  link.other = fields["extra"].type() == Value::Type::Text ? fields["extra"].asString() : "";
  return link;
}

bool ActivityWebView::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView();
  doMoveToScene();
  // Once the view is sliding out, the back key is left to what lies beneath it.
  listenToKeys({.released = [this](engine::KeyEvent& event) {
    if (event.key != engine::Key::Back || leaving_) return;
    event.stop();
    leaving_ = true;
    doBackToScene();
  }});
  return true;
}

// The page layer is added after the placeholder and so lies over it. It stays empty until
// displayContent fills it.
void ActivityWebView::initView() {
  const Size window = win::sizeDevice;
  NineSlice* back = add(this, nineSlice("bg/bg_common.png", window)).centered();
  placeholder_ = add(back, group(window)).anchor(anchors::BottomLeft);
  add(placeholder_, sprite("icon/dialog/10.png"))
      .scale(win::scaleFit)
      .at(window.width / 2, window.height / 2 + 80 * win::scaleFit);
  add(placeholder_, label("客官稍等，精彩内容马上就来...", 26))
      .scale(win::scaleFit)
      .color(palette::Mint)
      .at(window.width / 2, window.height / 2);
  page_ = add(back, make<Layer>()).size(window);
}

// Starts one window width to the right, off the screen, and builds the web view only when the
// layer has reached x = 0.
void ActivityWebView::doMoveToScene() {
  setPosition({win::sizeDevice.width, 0});
  runAction(act::sequence({act::moveTo(SlideSeconds, {0, 0}), act::call([this] { displayContent(); })}));
}

void ActivityWebView::displayContent() {
  page_->removeAllChildren();
  webView_ = add(page_, make<engine::WebView>(win::sizeDevice)).centered();
  webView_->setScriptScheme(Scheme);
  webView_->setBarScale(win::scaleFit);
  webView_->setBarPicture("bg/bg_banner_com.png");
  webView_->setBackButton("button/btn_x_back.png");
  // The handlers are set before the load below, so that they are in place for its first callbacks.
  // Both outcomes of a load have to hide the shared loading layer that shouldLoad shows.
  webView_->setHandlers({
      .shouldLoad =
          [](const std::string&) {
            engine::log::info("ActivityWebView::OnDidStartLoading");
            LoadingLayer::sharedInstance()->show(-110 * win::scaleFit);
            return true;
          },
      .loaded =
          [this](const std::string&) {
            engine::log::info("ActivityWebView::OnDidFinishLoading");
            LoadingLayer::sharedInstance()->hide();
            webView_->setVisible(true);
          },
      .failed =
          [this](const std::string&) {
            engine::log::info("ActivityWebView::OnDidFailLoading");
            LoadingLayer::sharedInstance()->hide();
            webView_->setVisible(true);
            placeholder_->setVisible(false);
          },
      .scriptCalled = [this](const std::string& calledUrl) { onCallBack(calledUrl); },
      .backPressed = [this] { onMenuBack(); },
      // The platform says when it cannot open one.
      .openOutside = [](const std::string& pageUrl) { links::openInBrowser(pageUrl); },
  });
  webView_->load(url_);
}

// Keeps the link for onBackToSceneComplete, which runs when the slide of 0.3 seconds is over.
void ActivityWebView::onCallBack(const std::string& calledUrl) {
  pendingLink_ = readInnerLink(calledUrl);
  doBackToScene();
}

void ActivityWebView::onMenuBack() {
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  doBackToScene();
}

void ActivityWebView::doBackToScene() {
  runAction(act::sequence(
      {act::moveTo(SlideSeconds, {win::sizeDevice.width, 0}), act::call([this] { onBackToSceneComplete(); })}));
}

void ActivityWebView::onBackToSceneComplete() {
  // A type of -1 means that no page asked for a link. The exchange empties the member before the
  // event goes out, so the same link can't be sent twice. Listeners get a pointer to a local,
  // valid only during the dispatch.
  if (pendingLink_.type != -1) {
    QVINNERLINK link = std::exchange(pendingLink_, QVINNERLINK{});
    dispatchEvent("EVT_INNER_LINK", &link);
  }
  if (webView_) webView_->load("");
  stopAllActions();
  removeFromParent();
}

void ActivityWebView::onExit() {
  // The loading layer is shared and outlives this view. If the view leaves in the middle of a
  // load, no handler may come to hide it.
  LoadingLayer::sharedInstance()->hide();
  ModalLayer::onExit();
}
