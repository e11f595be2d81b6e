/*
 * Parses HTML with litehtml, lays it out and paints it, with the container answering the library's
 * calls. layOut() comes first: it renders the document, walks the tree for words and link boxes,
 * then draws once onto a recording canvas to find the pictures; texts(), linkAt() and pictures()
 * read what that left. paint() can then run repeatedly, for different parts and scales. Without a
 * document the page measures 0 by 0 and paints as blank paper.
 */
#include "Engine/widget/WebPage.h"

#include <litehtml.h>
#include <litehtml/el_text.h>

#include <algorithm>
#include <cmath>

#include "Engine/widget/PageContainer.h"
#include "Engine/widget/PageMarkup.h"
#include "Engine/widget/PlainButton.h"

namespace engine {
namespace {

// What every page starts from: the usual look of each element, in our palette.
constexpr const char* MasterStyle = R"(
html, body, div, p, address, article, aside, blockquote, center, dd, details, dl, dt, fieldset, figcaption, figure,
footer, form, h1, h2, h3, h4, h5, h6, header, hr, main, menu, nav, ol, pre, section, summary, ul { display: block }
head, title, style, meta, base, link, script, template { display: none }
html { color: #282e30; font-size: 16px; font-family: sans-serif; line-height: 1.5 }
body { margin: 12px 16px }
p, dl, pre, blockquote, figure { margin: 0.6em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
h1 { font-size: 1.6em; margin: 0.5em 0; color: #0e4246 }
h2 { font-size: 1.35em; margin: 0.6em 0; color: #0e4246 }
h3 { font-size: 1.15em; margin: 0.6em 0 }
h4, h5, h6 { font-size: 1em; margin: 0.6em 0 }
i, em, cite, var { font-style: italic }
a { color: #166ec8; text-decoration: underline }
u, ins { text-decoration: underline }
s, strike, del { text-decoration: line-through }
small { font-size: 0.85em }
big { font-size: 1.2em }
sub { font-size: 0.8em; vertical-align: sub }
sup { font-size: 0.8em; vertical-align: super }
ul, ol, menu { margin: 0.5em 0; padding-left: 1.8em }
ul, menu { list-style-type: disc }
ol { list-style-type: decimal }
ul ul { list-style-type: circle }
li { display: list-item }
dd { margin-left: 2em }
blockquote { margin-left: 2em; margin-right: 2em }
center { text-align: center }
hr { border-top: 1px solid #c8c4b4; margin: 0.6em 0 }
pre { white-space: pre }
table { display: table; border-spacing: 2px }
caption { display: table-caption; text-align: center }
thead { display: table-header-group; vertical-align: middle }
tbody { display: table-row-group; vertical-align: middle }
tfoot { display: table-footer-group; vertical-align: middle }
tr { display: table-row; vertical-align: inherit }
td, th { display: table-cell; padding: 2px 6px; vertical-align: inherit }
th { text-align: center }
col { display: table-column }
colgroup { display: table-column-group }
img { display: inline-block }
)";

litehtml::context& context() {
  // Made for the first page and shared by later ones, so the stylesheet is parsed once.
  static litehtml::context* const shared = [] {
    auto* made = new litehtml::context;  // Never destroyed, as documents may still lean on it at exit.
    made->load_master_stylesheet(MasterStyle);
    return made;
  }();
  return *shared;
}

// Makes text stand for itself between tags. Quotes stay as they are, so the result does not suit
// an attribute's value. Carriage returns go, which leaves CR LF as one line feed.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c != '\r')
      out += c;
  }
  return out;
}

PageBox boxOf(const litehtml::position& place) {
  // Added as floats: the layout's numbers may be near the ends of an int.
  const auto x = static_cast<float>(place.x);
  const auto y = static_cast<float>(place.y);
  return {x, y, x + static_cast<float>(place.width), y + static_cast<float>(place.height)};
}

PageBox unite(const PageBox& a, const PageBox& b) {
  // Lets a union start from a default box and take the first real one as it is.
  if (a.isEmpty()) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// An inline-block counts as a block here, so its words become a text of their own.
bool isInline(const litehtml::element& element) {
  const litehtml::style_display display = element.get_display();
  return display == litehtml::display_inline || display == litehtml::display_inline_text;
}

// Makes each run of blanks one, and trims the ends.
std::string tidied(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool isBlank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    if (!isBlank)
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Walks a laid-out tree, gathering the text of each block and of each link.
class TextGatherer {
 public:
  explicit TextGatherer(const PageContainer& container) : container_(container) {}

  void gather(litehtml::element& root, std::vector<WebPage::Text>& texts,
              std::vector<std::pair<std::string, PageBox>>& linkBoxes) {
    texts_ = &texts;
    linkBoxes_ = &linkBoxes;
    Block block;
    visit(root, block, nullptr);
    // Holds words only when the root itself is inline. A block root has kept its own by now and
    // left just a blank, which keep() drops.
    keep(std::move(block.text), block.box, "");
  }

 private:
  struct Block {
    std::string text;
    PageBox box;
  };
  struct Link {
    std::string url;
    std::string text;
    PageBox firstLine;
  };

  void keep(std::string text, PageBox box, std::string link) {
    if (std::string shown = tidied(text); !shown.empty()) texts_->push_back({std::move(shown), box, std::move(link)});
  }

  // Goes depth first, so a block is kept after the blocks inside it. Words in a link are added
  // twice, to the enclosing block and to the link, and so show up in both texts.
  void visit(litehtml::element& element, Block& block, Link* link) {
    if (element.get_display() == litehtml::display_none) return;
    if (element.is_break()) {
      block.text += ' ';
      return;
    }
    if (auto* text = dynamic_cast<litehtml::el_text*>(&element)) {
      litehtml::tstring words;
      text->get_text(words);
      block.text += words;
      if (!link) return;
      link->text += words;
      const PageBox box = boxOf(element.get_placement());
      // Joins only boxes level with the first: of tops 20, 20 and 44, the third is left out, so
      // that the box of a wrapped link stays on its first line. linkBoxes_ still gets the third,
      // so linkAt() finds it.
      if (link->firstLine.isEmpty() || box.top == link->firstLine.top) link->firstLine = unite(link->firstLine, box);
      linkBoxes_->push_back({link->url, box});
      return;
    }
    Link own;
    const char* tag = element.get_tagName();
    // A link inside a link belongs to the outer one. One whose address resolves to nothing is read
    // as plain text.
    if (!link && tag && std::string_view(tag) == "a") {
      own.url = container_.resolve(element.get_attr("href", ""));
      if (!own.url.empty()) link = &own;
    }
    if (isInline(element)) {
      visitChildren(element, block, link);
    } else {
      Block inner{{}, boxOf(element.get_placement())};
      visitChildren(element, inner, link);
      keep(std::move(inner.text), inner.box, "");
      // Marks where the inner block stood: with a block between the words a and c, the outer text
      // becomes "a c", not "ac".
      block.text += ' ';
    }
    if (link == &own) keep(std::move(own.text), own.firstLine, std::move(own.url));
  }

  void visitChildren(litehtml::element& element, Block& block, Link* link) {
    for (size_t i = 0; i < element.get_children_count(); ++i) {
      if (const litehtml::element::ptr child = element.get_child(static_cast<int>(i))) visit(*child, block, link);
    }
  }

  const PageContainer& container_;
  std::vector<WebPage::Text>* texts_ = nullptr;
  std::vector<std::pair<std::string, PageBox>>* linkBoxes_ = nullptr;
};

}  // namespace

WebPage::WebPage(std::string_view html, const std::string& url) : container_(std::make_unique<PageContainer>(url)) {
  const std::string markup = boundedMarkup(html);
  // The document keeps a bare pointer to the container, so container_ is declared before document_
  // and destroyed after it.
  document_ = litehtml::document::createFromUTF8(markup.c_str(), container_.get(), &context());
}

// Defined here, where PageContainer is a complete type, as unique_ptr needs in order to delete it.
WebPage::~WebPage() = default;

std::string WebPage::htmlOfText(std::string_view text) {
  // The inline pre-wrap overrides the master style's pre: line breaks stay, but long lines wrap.
  return "<pre style=\"white-space: pre-wrap\">" + escaped(text) + "</pre>";
}

std::string WebPage::htmlOfMessage(std::string_view heading, std::string_view message) {
  return "<body style=\"text-align: center; margin-top: 80px\"><h2>" + escaped(heading) + "</h2><p>" +
         escaped(message) + "</p></body>";
}

const std::string& WebPage::title() const { return container_->title(); }

// The order matters: media rules are chosen for the new viewport before rendering, and words and
// pictures are located from the places that rendering gives them.
void WebPage::layOut(int width, int height) {
  container_->setViewport(width, height);
  if (!document_) return;
  document_->media_changed();
  document_->render(std::max(1, width));
  gatherTexts();
  placePictures();
}

int WebPage::width() const { return document_ ? document_->width() : 0; }
int WebPage::height() const { return document_ ? document_->height() : 0; }

bool WebPage::paint(Image& image, Vec2 origin, float scale, Image* above) const {
  // Done before the early return, so that the caller gets blank paper rather than what the image
  // held before.
  std::fill(image.pixels.begin(), image.pixels.end(), palette::Paper);
  if (above) std::fill(above->pixels.begin(), above->pixels.end(), colors::Clear);
  if (!document_ || scale <= 0) return false;
  PageCanvas canvas(image, origin, above);
  // From image pixels to CSS pixels. With origin.y 301, scale 2 and height 400, the image covers
  // 150.5 to 350.5 of the page; the clip runs from 150 to 352, as the added 2 makes up for
  // rounding down.
  const int left = static_cast<int>(std::floor(origin.x / scale));
  const int top = static_cast<int>(std::floor(origin.y / scale));
  const litehtml::position clip(left, top, static_cast<int>(std::ceil(image.width / scale)) + 2,
                                static_cast<int>(std::ceil(image.height / scale)) + 2);
  container_->paintOn(&canvas, scale);
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, 0, &clip);
  // The canvas is a local, so the container must let go of it before this returns.
  container_->paintOn(nullptr, 1);
  return canvas.paintedAbove();
}

std::string WebPage::linkAt(Vec2 point) const {
  // Edges count as inside, and the earliest box in the walk wins where two overlap. A wrapped link
  // has a box for each piece of its text, so the empty space beside its lines does not count.
  for (const auto& [url, box] : linkBoxes_) {
    if (point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom) return url;
  }
  return {};
}

std::vector<std::string> WebPage::takeWantedPictures() { return container_->takeWantedPictures(); }

bool WebPage::reservePicture(const std::string& url, Size pixelSize) {
  return container_->reservePicture(url, pixelSize);
}

bool WebPage::setPicture(const std::string& url, std::optional<Size> pixelSize) {
  return container_->setPicture(url, pixelSize);
}

void WebPage::gatherTexts() {
  texts_.clear();
  linkBoxes_.clear();
  if (document_ && document_->root()) TextGatherer(*container_).gather(*document_->root(), texts_, linkBoxes_);
}

// The whole page drawn once, painting nothing, to learn where its pictures go.
void WebPage::placePictures() {
  pictures_.clear();
  if (!document_) return;
  PageCanvas placing(pictures_, PageBounds::MaxPlacedPictures);
  // Scale 1 keeps the places in the page's own CSS pixels, and the null clip below lets in
  // pictures outside the viewport.
  container_->paintOn(&placing, 1);
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(&placing), 0, 0, nullptr);
  container_->paintOn(nullptr, 1);
}

}  // namespace engine
