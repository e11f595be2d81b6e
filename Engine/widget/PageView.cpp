/*
 * Keeps a laid-out page on the scene as lazily painted tiles, with its pictures drawn between two
 * layers of them. layOut() comes first: it fixes unitsPerCssPixel_ and the node's height, on which
 * all conversions rest, then drops the tiles, replaces the text nodes and, on the scene, fetches
 * pictures. What arrives goes through takeBytes() and takePicture(), which may schedule another
 * layout. Page coordinates run down from the top in CSS pixels, node coordinates up from the
 * bottom in units, hence the subtractions from height().
 */
#include "Engine/widget/PageView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/core/Http.h"
#include "Engine/render/Changes.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"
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

// The outline of a box with rounded corners, clockwise from its left edge's top, in the page's pixels. Corners too
// large for the box shrink together, as CSS has them.
std::vector<Vec2> outlineOf(const PageBox& box, const PageCorners& corners) {
  constexpr int Steps = 8;  // Along each corner.
  constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
  const auto fitting = [](float room, float a, float b) { return a + b > room ? room / (a + b) : 1.f; };
  // One factor serves all four corners, taken from the tightest side. On a box 100 wide, top radii
  // of 80 and 70 give 100 / 150, so they become about 53 and 47 and meet without overlapping.
  const float fit = std::min(
      {fitting(box.width(), corners.x[0], corners.x[1]), fitting(box.width(), corners.x[3], corners.x[2]),
       fitting(box.height(), corners.y[0], corners.y[3]), fitting(box.height(), corners.y[1], corners.y[2]), 1.f});
  // Each corner's centre, starting at the top left and going round.
  const Vec2 centres[4] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
  const Vec2 inwards[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 radius(std::max(0.f, corners.x[corner] * fit), std::max(0.f, corners.y[corner] * fit));
    const Vec2 centre(centres[corner].x + inwards[corner].x * radius.x,
                      centres[corner].y + inwards[corner].y * radius.y);
    // With y pointing down, angles grow clockwise. The top left corner starts at half a turn, its
    // leftmost point, and ends at three quarters, its topmost; each further corner begins a
    // quarter later. A corner without radius yields nine equal points.
    const float start = QuarterTurn * static_cast<float>(corner + 2);
    for (int step = 0; step <= Steps; ++step) {
      const float angle = start + QuarterTurn * static_cast<float>(step) / Steps;
      outline.emplace_back(centre.x + radius.x * std::cos(angle), centre.y + radius.y * std::sin(angle));
    }
  }
  return outline;
}

// What of a convex outline lies inside a box.
std::vector<Vec2> clippedTo(std::vector<Vec2> outline, const PageBox& box) {
  struct Edge {
    float Vec2::*axis;
    float limit;
    bool keepsAbove;
  };
  const Edge edges[] = {{&Vec2::x, box.left, true},
                        {&Vec2::x, box.right, false},
                        {&Vec2::y, box.top, true},
                        {&Vec2::y, box.bottom, false}};
  // Each edge cuts what the previous one left, so a convex outline stays convex, as the fan drawn
  // from it needs. An outline wholly outside one edge becomes empty, and the later passes leave it
  // so.
  for (const auto& [axis, limit, keepsAbove] : edges) {
    const auto inside = [&](Vec2 point) { return keepsAbove ? point.*axis >= limit : point.*axis <= limit; };
    std::vector<Vec2> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 from = outline[i];
      const Vec2 to = outline[(i + 1) % outline.size()];
      if (inside(from)) kept.push_back(from);
      // The two ends lie on different sides, so their coordinates differ and the division is never
      // by zero. From x = -10 to x = 30 with the limit at 0, the crossing is 10 / 40, a quarter of
      // the way.
      if (inside(from) != inside(to))
        kept.push_back(from + (to - from) * ((limit - from.*axis) / (to.*axis - from.*axis)));
    }
    outline = std::move(kept);
  }
  return outline;
}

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

// The pictures go from the cache with the last page that shows them.
PageView::~PageView() {
  for (auto& [url, texture] : pictures_) {
    texture = nullptr;
    textures().release(url);
  }
}

Texture* PageView::picture(const std::string& url) const {
  const auto found = pictures_.find(url);
  return found == pictures_.end() ? nullptr : found->second.get();
}

void PageView::layOut(Size viewport) {
  viewport_ = viewport;
  // At least one unit of height keeps the divisions below finite. A viewport of 960 by 720 units
  // gives 1.5 units a CSS pixel, so the page is laid out 640 by 480.
  unitsPerCssPixel_ = std::max(viewport.height, 1.f) / CssPixelsHigh;
  page_->layOut(static_cast<int>(viewport.width / unitsPerCssPixel_),
                static_cast<int>(viewport.height / unitsPerCssPixel_));
  setSize({viewport.width, std::min(page_->height() * unitsPerCssPixel_, PageBounds::MaxHeight)});
  tiles_.clear();
  noteChange();  // The tiles are painted anew, maybe at the same places.
  placeTexts();
  // Off the scene alive_ is null and answers would be ignored, so onEnter() does the asking then.
  if (isRunning()) fetchPictures();
}

void PageView::onEnter() {
  Node::onEnter();
  // A new token for each stay on the scene: requests from an earlier stay hold a weak pointer to
  // the old one and remain ignored.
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
    // A text that reaches below the node's bottom, where MaxHeight cuts the page, gets no node
    // even if part of it shows.
    if (top - size.height < 0 || size.isEmpty()) continue;
    add(texts_, make<PageText>(text.text)).size(size).at(text.box.left * unitsPerCssPixel_, top - size.height);
  }
}

void PageView::fetchPictures() {
  for (const std::string& url : page_->takeWantedPictures()) {
    // The count runs over the view's whole life and is not reset by a new layout. The first 64
    // addresses pass, cached ones included; later ones are reported to the page as having no
    // picture.
    if (picturesAsked_++ >= PageBounds::MaxPictures) {
      page_->setPicture(url, std::nullopt);
      continue;
    }
    if (Texture* shown = textures().downloaded(url)) {
      takePicture(url, shown);
      continue;
    }
    http().sendImmediately({.url = url, .maxBodyBytes = PageBounds::MaxPictureFileBytes},
                           [this, url, alive = std::weak_ptr(alive_)](const HttpResponse& response) {
                             // The callback can outlive the view, so it tests the token before it
                             // touches `this`.
                             if (alive.lock()) takeBytes(url, response.succeeded() ? &response.body : nullptr);
                           });
  }
}

// A picture that states no size, or one beyond the page's allowance, is not decoded at all.
void PageView::takeBytes(const std::string& url, const std::string* bytes) {
  if (!bytes) return takePicture(url, nullptr);
  if (Texture* shown = textures().downloaded(url))
    return takePicture(url, shown);  // Another page brought it meanwhile.
  const std::optional<Size> size = Image::measure(*bytes);
  if (!size || !page_->reservePicture(url, *size)) return takePicture(url, nullptr);
  // Decoded only at the size that its header stated and the page set aside.
  const auto pixels = static_cast<size_t>(size->width) * static_cast<size_t>(size->height);
  textures().decodeDownloaded(url, *bytes, pixels, [this, url, alive = std::weak_ptr(alive_)](Texture* texture) {
    if (alive.lock()) takePicture(url, texture);
  });
}

void PageView::takePicture(const std::string& url, Texture* texture) {
  // A failed picture is reported too, without a size. Where the page answers false, nothing is
  // stored and no layout follows.
  if (!page_->setPicture(url, texture ? std::optional(texture->pixelSize()) : std::nullopt)) return;
  pictures_[url] = texture;
  // Pictures that come together are laid out together.
  scheduleOnce(LayoutTimer, 0, [this] {
    layOut(viewport_);
    if (resized) resized();
  });
}

PageView::Tile PageView::paintTile(int index, float pixelsPerUnit) const {
  const float pixelsPerCssPixel = pixelsPerUnit * unitsPerCssPixel_;
  const int top = index * TileRows;
  // The last tile is shorter: 400 units at 3 pixels each make 1200 rows, so tiles 0 and 1 have 512
  // and tile 2 has 176.
  const int rows = std::min(TileRows, static_cast<int>(std::ceil(height() * pixelsPerUnit)) - top);
  Image image(std::max(1, static_cast<int>(std::ceil(width() * pixelsPerUnit))), std::max(1, rows));
  // Only a tile that pictures show in can have anything over them.
  const PageBox rowsOfPage{0, top / pixelsPerCssPixel, 1e9f, (top + rows) / pixelsPerCssPixel};
  const bool hasPictures = std::ranges::any_of(page_->pictures(), [&](const PagePicture& picture) {
    return !picture.box.intersection(picture.clip).intersection(rowsOfPage).isEmpty();
  });
  std::optional<Image> above;
  if (hasPictures) above.emplace(image.width, image.height);
  const bool paintedAbove =
      page_->paint(image, {0, static_cast<float>(top)}, pixelsPerCssPixel, above ? &*above : nullptr);
  return {make<Texture>(std::move(image), pixelsPerUnit),
          paintedAbove ? make<Texture>(std::move(*above), pixelsPerUnit) : nullptr, rows};
}

// Each picture stretched over its box, and cut to its clip by drawing only that part of it.
void PageView::drawPictures(Renderer& renderer, const DrawState& state, const Rect& shown) {
  for (const PagePicture& picture : page_->pictures()) {
    Texture* texture = this->picture(picture.url);
    const PageBox visible = picture.box.intersection(picture.clip);
    if (!texture || visible.isEmpty() || picture.box.isEmpty()) continue;
    const Rect place(visible.left * unitsPerCssPixel_, height() - visible.bottom * unitsPerCssPixel_,
                     visible.width() * unitsPerCssPixel_, visible.height() * unitsPerCssPixel_);
    if (!place.intersects(shown)) continue;
    // Texture units for each page pixel. A texture 200 wide on a box 100 wide gives 2, so a clip
    // that starts 25 pixels in reads from 50. Empty boxes were skipped above, or this would divide
    // by zero.
    const Size across(texture->size().width / picture.box.width(), texture->size().height / picture.box.height());
    if (picture.corners.isSquare()) {
      const Rect source((visible.left - picture.box.left) * across.width,
                        (visible.top - picture.box.top) * across.height, visible.width() * across.width,
                        visible.height() * across.height);
      renderer.drawPicture(state, texture, source, place);
      continue;
    }
    std::vector<Renderer::Corner> corners;
    // The outline follows `rounded`, while texture positions are taken from `box`, so the two may
    // differ without shifting the picture.
    for (const Vec2 point : clippedTo(outlineOf(picture.rounded, picture.corners), visible)) {
      corners.push_back({{point.x * unitsPerCssPixel_, height() - point.y * unitsPerCssPixel_},
                         {(point.x - picture.box.left) * across.width, (point.y - picture.box.top) * across.height}});
    }
    if (corners.size() >= 3) renderer.drawFan(state, texture, corners);
  }
}

void PageView::draw(Renderer& renderer, const DrawState& state) {
  const float shownScale = std::max(state.toWorld.xAxis.length(), state.toWorld.yAxis.length());
  const float pixelsPerUnit = renderer.pixelsPerUnit() * shownScale;
  if (pixelsPerUnit <= 0 || size().isEmpty() || state.tint.a == 0) return;
  renderer.drawsByPlace();
  // Small changes of scale reuse the tiles slightly stretched: painted at 2, they serve up to
  // 2.02. At first paintedScale_ is 0, so any scale sets it.
  if (std::abs(pixelsPerUnit - paintedScale_) > paintedScale_ * 0.01f) {
    tiles_.clear();
    paintedScale_ = pixelsPerUnit;
  }

  // The rows of tiles that the window shows, counted from the top of the page.
  const Rect shown = state.toWorld.inverse().apply(Rect({}, stage().size())).intersection(Rect({}, size()));
  if (shown.size.isEmpty()) return;
  const auto tileAt = [&](float y) { return static_cast<int>((height() - y) * paintedScale_) / TileRows; };
  const int first = tileAt(shown.top());
  // The 0.01 keeps the page's very bottom from naming a tile past the end. At 512 units and scale
  // 2 there are 1024 rows; y = 0 would give tile 2, while 0.01 gives row 1023 and tile 1.
  const int last = std::min(tileAt(shown.bottom()), tileAt(0.01f));
  std::erase_if(tiles_, [&](const auto& tile) { return tile.first < first - 1 || tile.first > last + 1; });

  // Text is sharp only on whole pixels: the page's top goes on one.
  DrawState aligned = state;
  const float surface = renderer.pixelsPerUnit();
  const Vec2 top = state.toWorld.apply(Vec2(0, height()));
  // Rounded in window pixels and turned back to units: at 2 pixels a unit, a top at 10.3 is pixel
  // 20.6, goes to 21, and the page moves by 0.2. Pictures use the same shift and stay in line with
  // the tiles.
  aligned.toWorld.origin += Vec2(std::round(top.x * surface), std::round(top.y * surface)) / surface - top;
  const auto drawTiles = [&](RefPtr<Texture> Tile::*layer) {
    for (int index = first; index <= last; ++index) {
      const Tile& tile = tiles_.at(index);
      if (const Texture* texture = (tile.*layer).get()) {
        const float bottom = height() - (index * TileRows + tile.rows) / paintedScale_;
        renderer.drawPicture(aligned, (tile.*layer).get(), Rect({}, texture->size()),
                             Rect(0, bottom, texture->size().width, tile.rows / paintedScale_));
      }
    }
  };
  // Must run before drawTiles(), whose tiles_.at() throws for an index that is missing.
  for (int index = first; index <= last; ++index) {
    if (auto [tile, isNew] = tiles_.try_emplace(index); isNew) tile->second = paintTile(index, paintedScale_);
  }
  drawTiles(&Tile::texture);
  drawPictures(renderer, aligned, shown);
  drawTiles(&Tile::above);
}

}  // namespace engine
