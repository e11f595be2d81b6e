#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/widget/WebPage.h"

namespace engine {

// A laid-out page as a node as tall as the page, anchored at its bottom left. It draws from textures of a few hundred
// rows of pixels each, painted when they first come into view and kept while near it, so that moving it, as a scroll
// view does, costs neither layout nor painting. Its pictures are fetched while it is on the scene, decoded and kept by
// the texture cache, shared with whoever else shows them, and drawn between the tiles and the tiles of what the page
// paints over them. It carries invisible nodes with the page's texts, so that tools and tests find them as they find
// labels.
class PageView : public Node {
 public:
  // Pages show as large on every window as on a phone held across: a viewport is so many CSS pixels high.
  static constexpr float CssPixelsHigh = 480;

  // Shows nothing until laid out.
  explicit PageView(std::unique_ptr<WebPage> page);
  ~PageView() override;

  WebPage& page() const { return *page_; }
  // Lays the page out again to fill the width of a viewport of this size in units, and as large as its height asks.
  void layOut(Size viewport);
  float unitsPerCssPixel() const { return unitsPerCssPixel_; }
  // The picture of an address that the page shows, once it has come; null before, or for one that failed.
  Texture* picture(const std::string& url) const;

  // A tap that ended on a link; a drag never does.
  std::function<void(const std::string& url)> linkTapped;
  // The height changed, as a picture came.
  std::function<void()> resized;

  void onEnter() override;
  void onExit() override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  // Its tiles are painted for the part of the window that it shows, as it draws them.
  bool drawsOnlyItsTree() const override { return false; }

 private:
  struct Tile {
    RefPtr<Texture> texture;
    RefPtr<Texture> above;  // What the page paints over its pictures there, if anything.
    int rows = 0;
  };

  Vec2 toPage(Vec2 local) const;
  void placeTexts();
  void fetchPictures();
  void takeBytes(const std::string& url, const std::string* bytes);
  void takePicture(const std::string& url, Texture* texture);
  Tile paintTile(int index, float pixelsPerUnit) const;
  void drawPictures(Renderer& renderer, const DrawState& state, const Rect& shown);

  std::unique_ptr<WebPage> page_;
  float unitsPerCssPixel_ = 1;
  Size viewport_;
  int picturesAsked_ = 0;
  std::shared_ptr<bool> alive_;  // Dropping it abandons the fetches.
  std::map<int, Tile> tiles_;
  std::map<std::string, RefPtr<Texture>> pictures_;  // By address, those that came.
  float paintedScale_ = 0;                           // Pixels of the window a unit, for the tiles there are.
  RefPtr<Node> texts_;
};

}  // namespace engine
