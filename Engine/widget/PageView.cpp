#include "Engine/widget/PageView.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Http.h"
#include "Engine/render/Changes.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Stage.h"
#include "Engine/widget/PageMarkup.h"
#include "Engine/widget/Reach.h"

namespace engine {
namespace {

constexpr int TileRows = 512;
constexpr float TapSlack = 10;
constexpr const char* LayoutTimer = "layout";

// Stands where a text of the page shows, and draws nothing: the page's tiles show it.
class PageText : public Node {
 public:
  explicit PageText(std::string text) : text_(std::move(text)) {}
  Description describe() const override { return {text_, {}}; }

 private:
  std::string text_;
};

}  // namespace

PageView::PageView(std::unique_ptr<WebPage> page) : page_(std::move(page)) {
  texts_ = add(this, group());
  listenToTouches({
      .began = [this](const Touch& touch) { return canReach(*this, touch.location); },
      .ended =
          [this](const Touch& touch) {
            if (touch.start.distanceTo(touch.location) > TapSlack) return;
            if (const std::string link = page_->linkAt(toPage(toLocal(touch.location))); !link.empty() && linkTapped)
              linkTapped(link);
          },
  });
}

PageView::~PageView() = default;

void PageView::layOut(Size viewport) {
  viewport_ = viewport;
  unitsPerCssPixel_ = std::max(viewport.height, 1.f) / CssPixelsHigh;
  page_->layOut(static_cast<int>(viewport.width / unitsPerCssPixel_),
                static_cast<int>(viewport.height / unitsPerCssPixel_));
  setSize({viewport.width, std::min(page_->height() * unitsPerCssPixel_, PageBounds::MaxHeight)});
  tiles_.clear();
  changes::note();  // The tiles are painted anew, maybe at the same places.
  placeTexts();
  if (isRunning()) fetchPictures();
}

void PageView::onEnter() {
  Node::onEnter();
  alive_ = std::make_shared<bool>(true);
  fetchPictures();
}

void PageView::onExit() {
  alive_.reset();
  Node::onExit();
}

Vec2 PageView::toPage(Vec2 local) const {
  return {local.x / unitsPerCssPixel_, (height() - local.y) / unitsPerCssPixel_};
}

// Links go on top of the blocks that hold them, so that a tap aimed at a link's words finds the link.
void PageView::placeTexts() {
  texts_->removeAllChildren();
  std::vector<const WebPage::Text*> texts;
  for (const WebPage::Text& text : page_->texts()) texts.push_back(&text);
  std::ranges::stable_partition(texts, [](const WebPage::Text* text) { return text->link.empty(); });
  for (const WebPage::Text* each : texts) {
    const WebPage::Text& text = *each;
    const float top = height() - text.box.top * unitsPerCssPixel_;
    const Size size(text.box.width() * unitsPerCssPixel_, text.box.height() * unitsPerCssPixel_);
    if (top - size.height < 0 || size.isEmpty()) continue;
    add(texts_, make<PageText>(text.text)).size(size).at(text.box.left * unitsPerCssPixel_, top - size.height);
  }
}

void PageView::fetchPictures() {
  for (const std::string& url : page_->takeWantedPictures()) {
    if (picturesAsked_++ >= PageBounds::MaxPictures) {
      page_->setPicture(url, nullptr);
      continue;
    }
    http().sendImmediately({.url = url, .maxBodyBytes = PageBounds::MaxPictureFileBytes},
                           [this, url, alive = std::weak_ptr(alive_)](const HttpResponse& response) {
                             if (alive.lock()) takePicture(url, response.succeeded() ? &response.body : nullptr);
                           });
  }
}

void PageView::takePicture(const std::string& url, const std::string* bytes) {
  page_->setPicture(url, bytes);
  // Pictures that come together are laid out together.
  scheduleOnce(LayoutTimer, 0, [this] {
    layOut(viewport_);
    if (resized) resized();
  });
}

PageView::Tile PageView::paintTile(int index, float pixelsPerUnit) const {
  const float pixelsPerCssPixel = pixelsPerUnit * unitsPerCssPixel_;
  const int top = index * TileRows;
  const int rows = std::min(TileRows, static_cast<int>(std::ceil(height() * pixelsPerUnit)) - top);
  Image image(std::max(1, static_cast<int>(std::ceil(width() * pixelsPerUnit))), std::max(1, rows));
  page_->paint(image, {0, static_cast<float>(top)}, pixelsPerCssPixel);
  return {make<Texture>(std::move(image), pixelsPerUnit), rows};
}

void PageView::draw(Renderer& renderer, const DrawState& state) {
  const float shownScale = std::max(state.toWorld.xAxis.length(), state.toWorld.yAxis.length());
  const float pixelsPerUnit = renderer.pixelsPerUnit() * shownScale;
  if (pixelsPerUnit <= 0 || size().isEmpty() || state.tint.a == 0) return;
  if (std::abs(pixelsPerUnit - paintedScale_) > paintedScale_ * 0.01f) {
    tiles_.clear();
    paintedScale_ = pixelsPerUnit;
  }

  // The rows of tiles that the window shows, counted from the top of the page.
  const Rect shown = state.toWorld.inverse().apply(Rect({}, stage().size())).intersection(Rect({}, size()));
  if (shown.size.isEmpty()) return;
  const auto tileAt = [&](float y) { return static_cast<int>((height() - y) * paintedScale_) / TileRows; };
  const int first = tileAt(shown.top());
  const int last = std::min(tileAt(shown.bottom()), tileAt(0.01f));
  std::erase_if(tiles_, [&](const auto& tile) { return tile.first < first - 1 || tile.first > last + 1; });

  // Text is sharp only on whole pixels: the page's top goes on one.
  DrawState aligned = state;
  const float surface = renderer.pixelsPerUnit();
  const Vec2 top = state.toWorld.apply(Vec2(0, height()));
  aligned.toWorld.origin += Vec2(std::round(top.x * surface), std::round(top.y * surface)) / surface - top;
  for (int index = first; index <= last; ++index) {
    auto [tile, isNew] = tiles_.try_emplace(index);
    if (isNew) tile->second = paintTile(index, paintedScale_);
    const auto& [texture, rows] = tile->second;
    const float bottom = height() - (index * TileRows + rows) / paintedScale_;
    renderer.drawPicture(aligned, texture.get(), Rect({}, texture->size()),
                         Rect(0, bottom, texture->size().width, rows / paintedScale_));
  }
}

}  // namespace engine
