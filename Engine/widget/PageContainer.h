#pragma once

#include <litehtml.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/render/SystemFont.h"
#include "Engine/widget/PageCanvas.h"

namespace engine {

// What litehtml asks of its host, answered by the engine: text in the system font, as labels measure and break it;
// pictures that its owner fetches; and painting onto a PageCanvas. Lengths are CSS pixels; the canvas may have more.
class PageContainer final : public litehtml::document_container {
 public:
  explicit PageContainer(std::string url) : baseUrl_(std::move(url)) {}

  const std::string& title() const { return title_; }
  // An address of the page made whole; empty for none, or for a mere "#fragment".
  std::string resolve(const std::string& address) const;

  void setViewport(int width, int height) {
    viewport_.width = width;
    viewport_.height = height;
  }
  // What the page draws next goes onto this canvas, at so many of its pixels a CSS pixel.
  void paintOn(PageCanvas* canvas, float pixelsPerCssPixel) {
    canvas_ = canvas;
    scale_ = pixelsPerCssPixel;
  }

  // The pictures asked for since the last call, as whole http(s) addresses.
  std::vector<std::string> takeWantedPictures() { return std::exchange(wanted_, {}); }
  // Sets a picture's room aside in the page's allowance before it is decoded; false when it would not fit, and the
  // page then goes without it.
  bool reservePicture(const std::string& url, Size pixelSize);
  // The size of a picture that came, or none for one that failed; false when it does not fit in the allowance.
  bool setPicture(const std::string& url, std::optional<Size> pixelSize);

  litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* metrics) override;
  void delete_font(litehtml::uint_ptr font) override {}
  int text_width(const char* text, litehtml::uint_ptr font) override;
  void draw_text(litehtml::uint_ptr canvas, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& place) override;
  int pt_to_px(int points) const override { return points * 96 / 72; }
  int get_default_font_size() const override { return DefaultFontSize; }
  const char* get_default_font_name() const override { return "sans-serif"; }
  void draw_list_marker(litehtml::uint_ptr canvas, const litehtml::list_marker& marker) override;
  void load_image(const char* source, const char* baseUrl, bool redrawOnReady) override;
  void get_image_size(const char* source, const char* baseUrl, litehtml::size& size) override;
  void draw_background(litehtml::uint_ptr canvas, const litehtml::background_paint& background) override;
  void draw_borders(litehtml::uint_ptr canvas, const litehtml::borders& borders, const litehtml::position& place,
                    bool isRoot) override;
  void set_caption(const char* caption) override;
  void set_base_url(const char* url) override;
  void link(const std::shared_ptr<litehtml::document>& document, const litehtml::element::ptr& element) override {}
  void on_anchor_click(const char* url, const litehtml::element::ptr& element) override {}
  void set_cursor(const char* cursor) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override;
  // Style sheets of other addresses are not fetched: a page must read well with its own.
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseUrl) override {}
  void set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii, bool validX,
                bool validY) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const char* tag, const litehtml::string_map& attributes,
                                                    const std::shared_ptr<litehtml::document>& document) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override;

  static constexpr int DefaultFontSize = 16;

 private:
  struct Font {
    int size = DefaultFontSize;
    SystemFont::Weight weight = SystemFont::Weight::Regular;
    bool underlined = false;
    bool struckThrough = false;
    int ascent = 0;
  };
  struct Picture {
    std::optional<Size> size;  // In pixels.
    size_t reservedBytes = 0;
    bool isSettled = false;
  };

  const Font& fontOf(litehtml::uint_ptr font) const;
  // Of a picture that came, or null.
  const Picture* pictureOf(const std::string& source) const;
  PageBox pixels(const litehtml::position& place) const;
  PageCorners pixels(const litehtml::border_radiuses& radii) const;
  const std::optional<SystemFont::Bitmap>& glyph(char32_t character, int pixelSize, SystemFont::Weight weight);

  std::string baseUrl_;
  std::string title_;
  litehtml::size viewport_;
  PageCanvas* canvas_ = nullptr;
  float scale_ = 1;
  std::vector<Font> fonts_;
  std::map<std::string, Picture> pictures_;
  std::vector<std::string> wanted_;
  size_t pictureBytes_ = 0;
  std::unordered_map<uint64_t, std::optional<SystemFont::Bitmap>> glyphs_;
};

}  // namespace engine
