#include "Engine/widget/WebView.h"

#include <SDL.h>

#include <algorithm>

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Placing.h"
#include "Engine/widget/PlainButton.h"
#include "Engine/widget/Reach.h"
#include "Engine/widget/ScrollView.h"
#include "Engine/widget/WebPage.h"

namespace engine {
namespace {

constexpr float BarHeight = 76;
constexpr float Margin = 40;
constexpr float BlockGap = 20;
constexpr float LineSpacing = 8;
constexpr float MaxTextWidth = 960;
constexpr float BodyFontSize = 26;
constexpr float HeadingFontSize = 34;
constexpr float TapSlack = 10;
constexpr Color LinkColor{22, 110, 200};
constexpr size_t MaxPageBytes = 2 << 20;
constexpr const char* LoadTimer = "load";

void notify(const std::function<void(const std::string&)>& handler, std::string url) {
  if (handler) handler(url);
}

void openInBrowser(const std::string& url) {
  if (!isHttpUrl(url) || clock::isSimulated()) return;
  if (SDL_OpenURL(url.c_str()) != 0) log::warning("Cannot open the browser: %s", SDL_GetError());
}

WebPage pageOf(const HttpResponse& response) {
  if (!response.succeeded()) return {.blocks = {{"页面加载失败", "", true}, {"请检查网络后重试。"}}};
  if (response.contentType.starts_with("text/plain")) return WebPage::fromText(response.body);
  const bool isHtml = response.contentType.empty() || response.contentType.find("html") != std::string::npos;
  WebPage page = isHtml ? WebPage::fromHtml(response.body, response.finalUrl) : WebPage();
  if (page.blocks.empty()) page.blocks.push_back({"这个页面需要在浏览器中查看。"});
  return page;
}

Label* blockLabel(const WebPage::Block& block, float maxWidth) {
  Label* text = make<Label>(block.text, block.isHeading ? HeadingFontSize : BodyFontSize);
  text->setTextColor(!block.link.empty() ? LinkColor : block.isHeading ? palette::Deep : palette::Ink);
  text->setLineSpacing(LineSpacing);
  if (text->width() > maxWidth) text->setWrapWidth(maxWidth);
  return text;
}

// Underlines a text and makes it answer to taps, while a drag that starts on it still scrolls.
void makeLink(Label* text, std::function<void()> tapped) {
  add(text, colorBlock(LinkColor, {text->width(), 1.5}));
  text->listenToTouches({
      .began = [text](const Touch& touch) { return canReach(*text, touch.location); },
      .ended =
          [tapped = std::move(tapped)](const Touch& touch) {
            if (touch.start.distanceTo(touch.location) <= TapSlack) tapped();
          },
  });
}

}  // namespace

WebView::WebView(Size size) : Node(size) {
  setAnchor(anchors::Center);
  sheet_ = add(this, colorBlock(palette::Paper, size)).hidden();
  scroller_ = add(sheet_, make<ScrollView>(Size(size.width, size.height - BarHeight)));
  addTitleBar();
}

void WebView::setBackButton(const std::string& picture) {
  if (backButton_) backButton_->removeFromParent();
  MenuItem* button = menuItem(sprite(picture), place(sprite(picture)).color(colors::Gray), [this] {
    if (handlers_.backPressed) handlers_.backPressed();
  });
  const float shrink = BarHeight / std::max(button->height(), BarHeight);
  backButton_ = add(titleBar_, button).anchor(anchors::Left).atFraction(anchors::Left, 16).scale(shrink);
}

void WebView::load(const std::string& url) {
  awaited_.reset();
  unschedule(LoadTimer);
  if (url.empty()) {
    url_.clear();
    return;
  }
  scheduleOnce(LoadTimer, 0, [this, url] { fetch(url); });
}

void WebView::onExit() {
  awaited_.reset();
  Node::onExit();
}

void WebView::addTitleBar() {
  titleBar_ = add(sheet_, colorBlock(palette::Deep, {width(), BarHeight})).at(0, height() - BarHeight);
  title_ = add(titleBar_, label("", 30)).centered().color(palette::Mint);
  add(titleBar_, plainButton("在浏览器中打开", {200, 44}, palette::Green, [this] { openInBrowser(url_); }))
      .anchor(anchors::Right)
      .atFraction(anchors::Right, -20);
}

void WebView::follow(const std::string& url) {
  if (!scriptScheme_.empty() && url.starts_with(scriptScheme_ + ':')) return notify(handlers_.scriptCalled, url);
  if (isHttpUrl(url)) load(url);
}

void WebView::fetch(const std::string& url) {
  if (handlers_.shouldLoad && !handlers_.shouldLoad(url)) return;
  url_ = url;
  awaited_ = std::make_shared<HttpClient::Callback>([this](const HttpResponse& response) { finish(response); });
  http().sendImmediately({.url = url, .maxBodyBytes = MaxPageBytes},
                         [awaited = std::weak_ptr(awaited_)](const HttpResponse& response) {
                           if (const auto callback = awaited.lock()) (*callback)(response);
                         });
}

void WebView::finish(const HttpResponse& response) {
  keepForFrame();
  showPage(pageOf(response));
  notify(response.succeeded() ? handlers_.loaded : handlers_.failed, url_);
}

void WebView::showPage(const WebPage& page) {
  sheet_->setVisible(true);
  title_->setText(page.title);
  scroller_->removeAllChildren();

  const float textWidth = std::min(width() - 2 * Margin, MaxTextWidth);
  Node* column = add(scroller_, group());
  float depth = Margin;
  for (const WebPage::Block& block : page.blocks) {
    Label* text = add(column, blockLabel(block, textWidth)).anchor(anchors::TopLeft).at(0, -depth);
    if (!block.link.empty()) makeLink(text, [this, link = block.link] { follow(link); });
    depth += text->height() + BlockGap;
  }
  scroller_->setContentSize({width(), depth + Margin});
  column->setPosition((width() - textWidth) / 2, depth + Margin);
  scroller_->scrollToStart();
}

}  // namespace engine
