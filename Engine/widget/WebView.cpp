/*
 * Shows one web page in a panel: a title bar on top and a scroller below, both on a sheet that
 * stays hidden until a page is ready. A load runs from load, a frame later, to fetch, then through
 * the HTTP callback to finish and showPage; a tapped link goes through follow back into load.
 * awaited_ ties an answer to the request still wanted, so an answer that comes after a newer load
 * or after onExit is dropped. setSize rebuilds the bar, which is why the bar's setters end by
 * calling it with the present size.
 */
#include "Engine/widget/WebView.h"

#include <SDL.h>

#include <algorithm>

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/scene/NineSlice.h"
#include "Engine/scene/Placing.h"
#include "Engine/widget/PageView.h"
#include "Engine/widget/PlainButton.h"
#include "Engine/widget/ScrollView.h"
#include "Engine/widget/WebPage.h"

namespace engine {
namespace {

constexpr float BarHeight = 76;
constexpr size_t MaxPageBytes = 2 << 20;
constexpr const char* LoadTimer = "load";

// The address is taken by copy: finish passes url_, and a handler that calls load("") clears that
// member while still holding its argument.
void notify(const std::function<void(const std::string&)>& handler, std::string url) {
  if (handler) handler(url);
}

void openInBrowser(const std::string& url) {
  if (clock::isSimulated()) return log::warning("No browser is started on a simulated clock: %s", url.c_str());
  if (SDL_OpenURL(url.c_str()) != 0) log::warning("Cannot open the browser: %s", SDL_GetError());
}

std::unique_ptr<WebPage> pageOf(const HttpResponse& response) {
  const auto page = [&](const std::string& html) { return std::make_unique<WebPage>(html, response.finalUrl); };
  if (!response.succeeded()) return page(WebPage::htmlOfMessage("页面加载失败", "请检查网络后重试。"));
  if (response.contentType.starts_with("text/plain")) return page(WebPage::htmlOfText(response.body));
  // A missing content type counts as HTML. "text/html; charset=utf-8" and "application/xhtml+xml"
  // both contain "html" and are shown; "image/png" gets the message instead.
  const bool isHtml = response.contentType.empty() || response.contentType.find("html") != std::string::npos;
  return page(isHtml ? response.body : WebPage::htmlOfMessage("", "这个页面需要在浏览器中查看。"));
}

}  // namespace

WebView::WebView(Size size) : Node(size), barUnits_(BarHeight) {
  setAnchor(anchors::Center);
  sheet_ = add(this, colorBlock(palette::Paper, size)).hidden();
  scroller_ = add(sheet_, make<ScrollView>(Size(size.width, size.height - BarHeight)));
  addTitleBar();
}

float WebView::barHeight() const { return barUnits_ * barScale_; }

void WebView::setBarScale(float scale) {
  // addTitleBar divides by the scale, so 0 or less must not get through.
  barScale_ = std::max(scale, 0.1f);
  setSize(size());
}

void WebView::setBarPicture(const std::string& picture) {
  const NineSlice* ground = nineSlice(picture);
  // A picture that is not found leaves the name empty, which makes addTitleBar fall back to the
  // colour block at the default height.
  barPicture_ = ground ? picture : "";
  barUnits_ = ground ? ground->height() : BarHeight;
  setSize(size());
}

void WebView::setSize(Size size) {
  Node::setSize(size);
  sheet_->setSize(size);
  scroller_->setSize({size.width, size.height - barHeight()});
  // The bar is made again for the new width, with what it showed.
  const std::string title = title_->text();
  titleBar_->removeFromParent();
  addTitleBar();
  title_->setText(title);
  // The old button left with the old bar, so it is made anew on the new one.
  if (!backPicture_.empty()) setBackButton(backPicture_);
  if (!page_) return;
  page_->layOut(scroller_->size());
  scroller_->setContentSize(page_->size());
  scroller_->scrollToStart();
}

void WebView::setBackButton(const std::string& picture) {
  backPicture_ = picture;
  if (backButton_) backButton_->removeFromParent();
  MenuItem* button = menuItem(sprite(picture), place(sprite(picture)).color(colors::Gray), [this] {
    if (handlers_.backPressed) handlers_.backPressed();
  });
  // A button 100 high on a bar of 76 is drawn at 0.76; one of 50 keeps its size. barUnits_ is used
  // because the bar's own scale comes on top.
  const float shrink = barUnits_ / std::max(button->height(), barUnits_);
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
  // Scaled from its bottom-left corner, which a colour block is not.
  titleBar_ = add(sheet_, group({width() / barScale_, barUnits_})).scale(barScale_).at(0, height() - barHeight());
  if (barPicture_.empty())
    add(titleBar_, colorBlock(palette::Deep, titleBar_->size()));
  else
    add(titleBar_, nineSlice(barPicture_, titleBar_->size())).anchor(anchors::BottomLeft);
  title_ = add(titleBar_, label("", 30)).centered().color(palette::Mint);
  add(titleBar_, plainButton("在浏览器中打开", {200, 44}, palette::Green,
                             [this] {
                               if (!isHttpUrl(url_)) return;
                               if (handlers_.openOutside) return handlers_.openOutside(url_);
                               openInBrowser(url_);
                             }))
      .anchor(anchors::Right)
      .atFraction(anchors::Right, -20);
}

void WebView::follow(const std::string& url) {
  // The colon is part of the match: with the scheme "app", "app:run" is a script call and
  // "apple:run" is not.
  if (!scriptScheme_.empty() && url.starts_with(scriptScheme_ + ':')) return notify(handlers_.scriptCalled, url);
  if (isHttpUrl(url)) load(url);
}

void WebView::fetch(const std::string& url) {
  // A refusal leaves url_ and the page on show as they were.
  if (handlers_.shouldLoad && !handlers_.shouldLoad(url)) return;
  url_ = url;
  awaited_ = std::make_shared<HttpClient::Callback>([this](const HttpResponse& response) { finish(response); });
  http().sendImmediately({.url = url, .maxBodyBytes = MaxPageBytes},
                         [awaited = std::weak_ptr(awaited_)](const HttpResponse& response) {
                           // The lock also keeps the callback alive while it runs, since a handler
                           // called from finish may call load and so reset awaited_.
                           if (const auto callback = awaited.lock()) (*callback)(response);
                         });
}

void WebView::finish(const HttpResponse& response) {
  keepForFrame();
  showPage(pageOf(response));
  notify(response.succeeded() ? handlers_.loaded : handlers_.failed, url_);
}

void WebView::showPage(std::unique_ptr<WebPage> page) {
  sheet_->setVisible(true);
  title_->setText(page->title());
  scroller_->removeAllChildren();
  page_ = add(scroller_, make<PageView>(std::move(page)));
  // load waits a frame, so a page is not replaced inside its own tap callback.
  page_->linkTapped = [this](const std::string& url) { follow(url); };
  page_->resized = [this] {
    // The part in view stays where it is.
    const float fromTop = scroller_->offset().y - scroller_->minOffset().y;
    scroller_->setContentSize(page_->size());
    scroller_->setOffset({0, scroller_->minOffset().y + fromTop});
  };
  page_->layOut(scroller_->size());
  scroller_->setContentSize(page_->size());
  scroller_->scrollToStart();
}

}  // namespace engine
