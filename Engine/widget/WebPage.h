#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The readable part of a page: its title, and its text and links in order.
struct WebPage {
  struct Block {
    std::string text;
    std::string link;  // Where it leads; empty for plain text.
    bool isHeading = false;

    bool operator==(const Block&) const = default;
  };

  // Takes any input. Links are resolved against `url`; what lies beyond a generous length is dropped.
  static WebPage fromHtml(std::string_view html, const std::string& url);
  static WebPage fromText(std::string_view text);

  std::string title;
  std::vector<Block> blocks;
};

}  // namespace engine
