#include "Engine/widget/PageMarkup.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "Engine/core/Utf8.h"
#include "Engine/core/Value.h"

namespace engine {
namespace {

// Elements that only scripts, plug-ins or forms bring to life, and what a page never shows.
constexpr GumboTag LeftOut[] = {GUMBO_TAG_SCRIPT, GUMBO_TAG_NOSCRIPT, GUMBO_TAG_TEMPLATE, GUMBO_TAG_IFRAME,
                                GUMBO_TAG_FRAME,  GUMBO_TAG_FRAMESET, GUMBO_TAG_OBJECT,   GUMBO_TAG_EMBED,
                                GUMBO_TAG_APPLET, GUMBO_TAG_SVG,      GUMBO_TAG_MATH,     GUMBO_TAG_CANVAS,
                                GUMBO_TAG_VIDEO,  GUMBO_TAG_AUDIO,    GUMBO_TAG_NOEMBED,  GUMBO_TAG_NOFRAMES,
                                GUMBO_TAG_INPUT,  GUMBO_TAG_TEXTAREA, GUMBO_TAG_SELECT,   GUMBO_TAG_LINK};
constexpr GumboTag Empty[] = {GUMBO_TAG_BR,     GUMBO_TAG_IMG,   GUMBO_TAG_HR,   GUMBO_TAG_META,
                              GUMBO_TAG_BASE,   GUMBO_TAG_WBR,   GUMBO_TAG_COL,  GUMBO_TAG_AREA,
                              GUMBO_TAG_SOURCE, GUMBO_TAG_TRACK, GUMBO_TAG_PARAM};
// Gumbo's tree is as deep as the markup nests; beyond so many tags the rest is not parsed at all.
constexpr size_t MaxTagsParsed = PageBounds::MaxElements * 4;
constexpr int MaxSpan = 64;

bool isOneOf(GumboTag tag, std::span<const GumboTag> tags) { return std::ranges::find(tags, tag) != tags.end(); }

bool isPlainName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

void escapeInto(std::string& out, std::string_view text, bool inAttribute) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += inAttribute ? "&quot;" : "\""; break;
      default: out += c;
    }
  }
}

// The input up to the tag after which Gumbo would no longer be given any.
std::string_view parsedPart(std::string_view html) {
  html = html.substr(0, PageBounds::MaxHtmlBytes);
  size_t at = 0;
  for (size_t tags = 0; tags < MaxTagsParsed; ++tags) {
    at = html.find('<', at);
    if (at == html.npos) return html;
    ++at;
  }
  return html.substr(0, at - 1);
}

std::span<GumboNode* const> childrenOf(const GumboNode* node) {
  const GumboVector& children =
      node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
  return {reinterpret_cast<GumboNode* const*>(children.data), children.length};
}

// Writes the tree out again, from the top down, without recursion: Gumbo's tree may be thousands deep.
class MarkupWriter {
 public:
  std::string write(const GumboNode* document) {
    open_.push_back({childrenOf(document), nullptr});
    while (!open_.empty()) {
      Open& top = open_.back();
      if (top.next < top.children.size()) {
        visit(top.children[top.next++]);
      } else {
        if (top.closing) out_ += std::string("</") + top.closing + '>';
        open_.pop_back();
      }
    }
    return std::move(out_);
  }

 private:
  struct Open {
    std::span<GumboNode* const> children;
    const char* closing;  // Null when the element's tag was left out.
    size_t next = 0;
  };

  void visit(const GumboNode* node) {
    switch (node->type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
      case GUMBO_NODE_CDATA: return writeText(node->v.text.text);
      case GUMBO_NODE_ELEMENT: return writeElement(node);
      default: return;  // Comments, and templates.
    }
  }

  void writeText(std::string_view text) {
    const std::string_view kept = utf8::prefix(text, PageBounds::MaxCharacters - characters_);
    characters_ += utf8::length(kept);
    escapeInto(out_, kept, false);
  }

  void writeElement(const GumboNode* node) {
    const GumboElement& element = node->v.element;
    if (isOneOf(element.tag, LeftOut)) return;
    const bool keepsTag = element.tag != GUMBO_TAG_UNKNOWN && static_cast<int>(open_.size()) <= PageBounds::MaxDepth &&
                          elements_ < PageBounds::MaxElements;
    if (!keepsTag) {
      open_.push_back({childrenOf(node), nullptr});
      return;
    }
    ++elements_;
    const char* name = gumbo_normalized_tagname(element.tag);
    out_ += std::string("<") + name;
    writeAttributes(element.attributes);
    out_ += '>';
    if (element.tag == GUMBO_TAG_STYLE) return writeStyleSheet(node);
    if (!isOneOf(element.tag, Empty)) open_.push_back({childrenOf(node), name});
  }

  void writeAttributes(const GumboVector& attributes) {
    for (unsigned i = 0; i < attributes.length; ++i) {
      const auto* attribute = static_cast<const GumboAttribute*>(attributes.data[i]);
      const std::string_view name = attribute->name;
      const std::string_view value = attribute->value;
      if (!isPlainName(name) || value.size() > PageBounds::MaxAttributeBytes) continue;
      if (name == "style" && !spendOnStyle(value.size())) continue;
      // A table is laid out on a grid of all its columns and rows: a wide span would make it of millions of cells.
      if ((name == "colspan" || name == "rowspan") && engine::Value(std::string(value)).asInt() > MaxSpan) {
        writeAttribute(name, std::to_string(MaxSpan));
        continue;
      }
      writeAttribute(name, value);
    }
  }

  void writeAttribute(std::string_view name, std::string_view value) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    escapeInto(out_, value, true);
    out_ += '"';
  }

  // Its text goes out as it stands, but for what could end the element early.
  void writeStyleSheet(const GumboNode* node) {
    for (const GumboNode* child : childrenOf(node)) {
      if (child->type != GUMBO_NODE_TEXT && child->type != GUMBO_NODE_WHITESPACE) continue;
      std::string_view sheet = child->v.text.text;
      sheet = sheet.substr(0, std::min(sheet.size(), PageBounds::MaxStyleBytes - styleBytes_));
      spendOnStyle(sheet.size());
      for (const char c : sheet) out_ += c == '<' ? ' ' : c;
    }
    out_ += "</style>";
  }

  bool spendOnStyle(size_t bytes) {
    if (styleBytes_ + bytes > PageBounds::MaxStyleBytes) return false;
    styleBytes_ += bytes;
    return true;
  }

  std::vector<Open> open_;
  std::string out_;
  int elements_ = 0;
  size_t characters_ = 0;
  size_t styleBytes_ = 0;
};

}  // namespace

std::string boundedMarkup(std::string_view html) {
  const std::string_view parsed = parsedPart(html);
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
      gumbo_parse_with_options(&options, parsed.data(), parsed.size()),
      [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); });
  return output ? MarkupWriter().write(output->document) : std::string();
}

}  // namespace engine
