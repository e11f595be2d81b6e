#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/render/Image.h"
#include "Engine/widget/PageCanvas.h"

namespace litehtml {
class document;
}

namespace engine {

class PageContainer;

// A page of HTML and CSS laid out by litehtml, with no scripts, within PageBounds. Lengths are CSS pixels, y down.
class WebPage {
 public:
  // Takes any input: a malformed page shows what it can. Relative addresses are resolved against `url`.
  WebPage(std::string_view html, const std::string& url);
  ~WebPage();

  // Pages of other kinds, made HTML.
  static std::string htmlOfText(std::string_view text);
  static std::string htmlOfMessage(std::string_view heading, std::string_view message);

  const std::string& title() const;

  // Lays the page out for a viewport of this size; the page may be taller, or wider when it insists.
  void layOut(int width, int height);
  int width() const;
  int height() const;

  // Paints onto the image, whose top-left pixel is the page's pixel `origin`, at `scale` pixels a CSS pixel. What the
  // page leaves unpainted is paper. Pictures are left to the caller, who shows them over the image and then `above`,
  // given as a clear image of the same size: what the page paints over a picture goes there. Tells whether any did.
  bool paint(Image& image, Vec2 origin, float scale, Image* above = nullptr) const;
  // Where the pictures that came show, in the order painted, as they stand after the last layOut.
  const std::vector<PagePicture>& pictures() const { return pictures_; }

  // The words that a reader sees, a block or a link at a time, as they stand after the last layOut.
  struct Text {
    std::string text;
    PageBox box;
    std::string link;  // The whole address of a link; empty for other text.
  };
  const std::vector<Text>& texts() const { return texts_; }
  // The whole address of the link at a point; empty where there is none.
  std::string linkAt(Vec2 point) const;

  // The pictures that the page has asked for since the last call: http(s) addresses to fetch.
  std::vector<std::string> takeWantedPictures();
  // Sets a picture's room aside in the page's allowance of decoded pictures before it is decoded; false when it does
  // not fit, and the page then goes without it.
  bool reservePicture(const std::string& url, Size pixelSize);
  // The size in pixels of a picture that came, or none for one that failed; false when it does not fit in the
  // allowance. Then lay the page out again.
  bool setPicture(const std::string& url, std::optional<Size> pixelSize);

 private:
  void gatherTexts();
  void placePictures();

  std::unique_ptr<PageContainer> container_;
  std::shared_ptr<litehtml::document> document_;
  std::vector<Text> texts_;
  std::vector<std::pair<std::string, PageBox>> linkBoxes_;
  std::vector<PagePicture> pictures_;
};

}  // namespace engine
