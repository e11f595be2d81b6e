#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drawing/Color.h"
#include "drawing/Geometry.h"

namespace paint {

// The key=value words after a painter's name. It remembers which were read, so that a misspelt one is an error.
class Arguments {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  void add(const std::string& word);
  const Pairs& pairs() const { return pairs_; }

  // Also reads a flag, which is a key with no value.
  bool has(const std::string& key) const;

  std::string text(const std::string& key) const;
  std::string text(const std::string& key, const std::string& fallback) const;
  double number(const std::string& key, double fallback) const;
  Color color(const std::string& key, const std::string& fallback) const;
  std::vector<Color> colors(const std::string& key, const std::string& fallback) const;
  Tone tone(const std::string& fallback) const;

  // "x,y" with y up, as the views have it; the answer has y down, as a canvas has it.
  Point offset(const std::string& key) const;

  // How far a frame is through its sequence: "phase=2/5" is 0.4.
  double phase() const;

  void requireAllRead(const std::string& painter) const;

 private:
  const std::string* find(const std::string& key) const;

  Pairs pairs_;
  mutable std::set<std::string> asked_;
};

// "130x173". A width of "*" is read as 0.
Size toSize(const std::string& text);

}  // namespace paint
