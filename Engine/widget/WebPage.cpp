#include "Engine/widget/WebPage.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <set>

#include "Engine/core/Utf8.h"

namespace engine {
namespace {

constexpr size_t MaxBlocks = 1000;
constexpr size_t MaxCharacters = 50'000;
constexpr size_t MaxTitleCharacters = 30;
constexpr size_t MaxEntityLength = 10;
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr std::string_view Blanks = " \t\r\n\f";
constexpr size_t Nowhere = std::string_view::npos;

const std::set<std::string_view> UnseenTags = {"script", "style", "template", "svg"};
const std::set<std::string_view> HeadingTags = {"h1", "h2", "h3", "h4", "h5", "h6"};
const std::set<std::string_view> BreakingTags = {"p",  "div", "br",      "hr",      "li",     "ul",     "ol",  "dt",
                                                 "dd", "tr",  "section", "article", "header", "footer", "pre", "table"};
const std::map<std::string_view, char32_t> NamedEntities = {
    {"amp", U'&'},   {"lt", U'<'},    {"gt", U'>'},    {"quot", U'"'},  {"apos", U'\''},
    {"nbsp", U' '},  {"copy", U'©'},  {"ldquo", U'“'}, {"rdquo", U'”'}, {"hellip", U'…'},
    {"mdash", U'—'}, {"times", U'×'}, {"middot", U'·'}};

std::string lowered(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return result;
}

// 0 when the name, which stands between "&" and ";", is no entity's.
char32_t entity(std::string_view name) {
  if (const auto named = NamedEntities.find(name); named != NamedEntities.end()) return named->second;
  if (!name.starts_with('#')) return 0;
  const bool isHex = name.starts_with("#x") || name.starts_with("#X");
  uint32_t code = 0;
  std::from_chars(name.data() + (isHex ? 2 : 1), name.data() + name.size(), code, isHex ? 16 : 10);
  return code <= LastCharacter ? code : 0;
}

// Replaces the entities, makes each run of blanks one, and trims the ends.
std::string readable(std::string_view source) {
  std::string text;
  for (size_t i = 0; i < source.size(); ++i) {
    const size_t length = source[i] == '&' ? source.substr(i, MaxEntityLength).find(';') : Nowhere;
    if (const char32_t character = length == Nowhere ? 0 : entity(source.substr(i + 1, length - 1))) {
      text += utf8::encode(character);
      i += length;
    } else if (Blanks.find(source[i]) == Nowhere) {
      text += source[i];
    } else if (!text.empty() && text.back() != ' ') {
      text += ' ';
    }
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string hrefOf(std::string_view tag) {
  const size_t name = lowered(tag).find("href");
  const size_t equals = name == Nowhere ? Nowhere : tag.find('=', name);
  const size_t start = equals == Nowhere ? Nowhere : tag.find_first_not_of(Blanks, equals + 1);
  if (start == Nowhere) return {};
  const bool isQuoted = tag[start] == '"' || tag[start] == '\'';
  const std::string_view value = tag.substr(start + isQuoted);
  return readable(value.substr(0, value.find_first_of(isQuoted ? tag.substr(start, 1) : Blanks)));
}

std::string resolve(const std::string& base, const std::string& href) {
  if (href.empty() || href.starts_with('#')) return {};
  const bool hasScheme = href.find(':') < href.find_first_of("/?#");
  if (hasScheme) return href;

  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* full = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_URL, href.c_str(), 0) != CURLUE_OK ||
      curl_url_get(url.get(), CURLUPART_URL, &full, 0) != CURLUE_OK) {
    return {};
  }
  const std::unique_ptr<char, decltype(&curl_free)> owner(full, curl_free);
  return full;
}

// Gathers the text between tags into blocks.
class HtmlReader {
 public:
  HtmlReader(std::string_view html, std::string url) : html_(html), lowered_(lowered(html)), url_(std::move(url)) {}

  WebPage read() {
    while (position_ < html_.size() && page_.blocks.size() < MaxBlocks && room_ > 0) {
      pending_ += takeUntil("<");
      if (position_ < html_.size()) readMarkup();
    }
    endBlock();
    return std::move(page_);
  }

 private:
  // What lies before the next `end`, which is skipped.
  std::string_view takeUntil(std::string_view end) {
    const size_t found = std::min(lowered_.find(end, position_), html_.size());
    const std::string_view taken = html_.substr(position_, found - position_);
    position_ = std::min(found + end.size(), html_.size());
    return taken;
  }

  void readMarkup() {
    const char first = lowered_[position_];
    if (html_.substr(position_).starts_with("!--")) {
      takeUntil("-->");
    } else if ((first >= 'a' && first <= 'z') || first == '/' || first == '!' || first == '?') {
      readTag(takeUntil(">"));
    } else {
      pending_ += '<';
    }
  }

  void readTag(std::string_view tag) {
    const bool opens = !tag.starts_with('/');
    if (!opens) tag.remove_prefix(1);
    const std::string name = lowered(tag.substr(0, tag.find_first_of(" \t\r\n/")));
    if (opens && (name == "title" || UnseenTags.contains(name)) && !tag.ends_with('/')) {
      const std::string_view content = takeUntil("</" + name);
      takeUntil(">");
      if (name == "title") page_.title = utf8::prefix(readable(content), MaxTitleCharacters);
    } else if (name == "a") {
      endBlock();
      link_ = opens ? resolve(url_, hrefOf(tag)) : "";
    } else if (HeadingTags.contains(name)) {
      endBlock();
      inHeading_ = opens;
    } else if (BreakingTags.contains(name)) {
      endBlock();
    } else if (name == "td" || name == "th") {
      pending_ += ' ';
    }
  }

  void endBlock() {
    const std::string text(utf8::prefix(readable(std::exchange(pending_, {})), room_));
    room_ -= utf8::length(text);
    if (!text.empty()) page_.blocks.push_back({text, link_, inHeading_});
  }

  std::string_view html_;
  std::string lowered_;
  std::string url_;
  size_t position_ = 0;
  size_t room_ = MaxCharacters;
  std::string pending_;
  std::string link_;
  bool inHeading_ = false;
  WebPage page_;
};

}  // namespace

WebPage WebPage::fromHtml(std::string_view html, const std::string& url) { return HtmlReader(html, url).read(); }

WebPage WebPage::fromText(std::string_view text) {
  std::string shown(utf8::prefix(text, MaxCharacters));
  std::erase(shown, '\r');
  return {.blocks = {{.text = std::move(shown)}}};
}

}  // namespace engine
