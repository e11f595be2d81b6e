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

// The layout lays a table out again for each of the widths that it tries for its columns, and a float twice to learn
// its width from what it holds, and so all that they hold several times over: the cost grows as a power of how deep
// they lie in each other, some seconds a page at five or six. An element that a table is made around counts as a
// table, as the layout makes an anonymous table for a cell or row outside one.
enum class TablePart { None, Table, Rows, Row, Cell, Other };

// Rows, cells and the rest lie in the table whose part this is; within anything else they make a table of their own.
bool holdsTableParts(TablePart part) {
  return part == TablePart::Table || part == TablePart::Rows || part == TablePart::Row;
}

constexpr std::string_view CssBlanks = " \t\r\n\f";

bool startsWithAnyCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
           return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
         });
}

bool isCssNamePart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(CssBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(CssBlanks) + 1);
}

// CSS as its parser reads it, with comments taken out; one left open runs to the end.
std::string withoutComments(std::string_view css) {
  std::string out;
  for (size_t at = 0; at < css.size();) {
    const size_t opens = css.find("/*", at);
    out += css.substr(at, opens - at);
    if (opens == css.npos) break;
    const size_t closes = css.find("*/", opens + 2);
    at = closes == css.npos ? css.size() : closes + 2;
  }
  return out;
}

// What a display value makes of an element; None for one that is not a table's.
TablePart tablePartOfDisplay(std::string_view value) {
  if (startsWithAnyCase(value, "inline-table")) return TablePart::Table;
  if (!startsWithAnyCase(value, "table")) return TablePart::None;
  value.remove_prefix(std::string_view("table").size());
  if (startsWithAnyCase(value, "-row-group") || startsWithAnyCase(value, "-header-group") ||
      startsWithAnyCase(value, "-footer-group")) {
    return TablePart::Rows;
  }
  if (startsWithAnyCase(value, "-row")) return TablePart::Row;
  if (startsWithAnyCase(value, "-cell")) return TablePart::Cell;
  return value.empty() || !value.starts_with('-') ? TablePart::Table : TablePart::Other;
}

bool isFloatValue(std::string_view value) {
  return startsWithAnyCase(value, "left") || startsWithAnyCase(value, "right");
}

TablePart tablePartOfTag(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_TABLE: return TablePart::Table;
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_TFOOT: return TablePart::Rows;
    case GUMBO_TAG_TR: return TablePart::Row;
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH: return TablePart::Cell;
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_COLGROUP: return TablePart::Other;
    default: return TablePart::None;
  }
}

// How an element is laid out: as its tag says, unless its style attribute makes it a table's part; and whether it
// floats.
struct Layout {
  TablePart part = TablePart::None;
  bool floats = false;
};

Layout layoutOf(const GumboElement& element) {
  Layout layout{tablePartOfTag(element.tag)};
  for (unsigned i = 0; i < element.attributes.length; ++i) {
    const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
    if (std::string_view(attribute->name) != "style") continue;
    const std::string style = withoutComments(attribute->value);
    for (std::string_view rest = style; !rest.empty();) {
      const std::string_view declaration = rest.substr(0, rest.find(';'));
      rest.remove_prefix(std::min(declaration.size() + 1, rest.size()));
      const size_t colon = declaration.find(':');
      if (colon == declaration.npos) continue;
      const std::string_view name = trimmed(declaration.substr(0, colon));
      const std::string_view value = trimmed(declaration.substr(colon + 1));
      if (startsWithAnyCase(name, "display") && tablePartOfDisplay(value) != TablePart::None) {
        layout.part = tablePartOfDisplay(value);
      }
      layout.floats = layout.floats || (startsWithAnyCase(name, "float") && isFloatValue(value));
    }
  }
  return layout;
}

// A style sheet that lays nothing out as a table or a float, as the depth of what it would make so cannot be told from
// the markup: each such display is a block's, each such float none. Its comments go, so that none hides one.
std::string withoutRelayouts(std::string_view sheet) {
  std::string out = withoutComments(sheet);
  // The value of the property at `at`, if it is named so.
  const auto valueAt = [&](size_t at, std::string_view name) -> size_t {
    if (!startsWithAnyCase(std::string_view(out).substr(at), name) || (at > 0 && isCssNamePart(out[at - 1]))) {
      return out.npos;
    }
    const size_t colon = out.find_first_not_of(CssBlanks, at + name.size());
    if (colon == out.npos || out[colon] != ':') return out.npos;
    return out.find_first_not_of(CssBlanks, colon + 1);
  };
  const auto replaceWord = [&](size_t at, std::string_view by) {
    size_t end = at;
    while (end < out.size() && isCssNamePart(out[end])) ++end;
    out.replace(at, end - at, by);
  };
  for (size_t at = 0; (at = out.find_first_of("dDfF", at)) != out.npos; ++at) {
    if (const size_t value = valueAt(at, "display"); value != out.npos) {
      const std::string_view shown = std::string_view(out).substr(value);
      if (tablePartOfDisplay(shown) != TablePart::None) {
        replaceWord(value, startsWithAnyCase(shown, "inline") ? "inline-block" : "block");
      }
    } else if (const size_t value = valueAt(at, "float"); value != out.npos) {
      if (isFloatValue(std::string_view(out).substr(value))) replaceWord(value, "none");
    }
  }
  return out;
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
    open_.push_back({childrenOf(document), nullptr, TablePart::None, 0});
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
    TablePart part;       // What its children lie in: of the nearest element whose tag was kept.
    int relayouts;        // Tables and floats around its children.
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
    const TablePart within = open_.back().part;
    const int relayouts = open_.back().relayouts;
    const Layout layout = layoutOf(element);
    const bool startsTable =
        layout.part == TablePart::Table || (layout.part != TablePart::None && !holdsTableParts(within));
    const bool isLaidOutAgain = startsTable || layout.floats;
    const bool keepsTag = element.tag != GUMBO_TAG_UNKNOWN && static_cast<int>(open_.size()) <= PageBounds::MaxDepth &&
                          elements_ < PageBounds::MaxElements &&
                          !(isLaidOutAgain && relayouts >= PageBounds::MaxRelayoutDepth);
    if (!keepsTag) {
      open_.push_back({childrenOf(node), nullptr, within, relayouts});
      return;
    }
    ++elements_;
    const char* name = gumbo_normalized_tagname(element.tag);
    out_ += std::string("<") + name;
    writeAttributes(element.attributes);
    out_ += '>';
    if (element.tag == GUMBO_TAG_STYLE) return writeStyleSheet(node);
    if (!isOneOf(element.tag, Empty)) {
      open_.push_back({childrenOf(node), name, layout.part, relayouts + (isLaidOutAgain ? 1 : 0)});
    }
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
      for (const char c : withoutRelayouts(sheet)) out_ += c == '<' ? ' ' : c;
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
