/*
 * Stores a painter's words as pairs in the order given and turns them into numbers, colours, tones
 * and points when asked. All the readers go through find(), which notes the key it is asked for.
 * requireAllRead() holds the pairs against those notes, so it must come after the painter has done
 * its reading.
 */
#include "catalogue/Arguments.h"

#include "Strings.h"

namespace paint {
namespace {

std::pair<std::string, std::string> halves(const std::string& text, char separator) {
  const auto pieces = split(text, separator);
  if (pieces.size() != 2) throw std::runtime_error("\"" + text + "\" should be two numbers around " + separator);
  return {pieces[0], pieces[1]};
}

}  // namespace

void Arguments::add(const std::string& word) {
  // The first = divides, so "label=a=b" has the value "a=b"; a bare flag gets an empty value.
  const auto equals = word.find('=');
  pairs_.emplace_back(word.substr(0, equals), equals == std::string::npos ? "" : word.substr(equals + 1));
}

const std::string* Arguments::find(const std::string& key) const {
  // Noted before the search, so a key asked for in vain still shows in the list of what the
  // painter reads. Of two pairs with the same key the first wins.
  asked_.insert(key);
  const auto found = std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& pair) { return pair.first == key; });
  return found == pairs_.end() ? nullptr : &found->second;
}

bool Arguments::has(const std::string& key) const {
  const auto* value = find(key);
  // A flag's empty value counts as yes; "no" alone turns it off.
  return value && *value != "no";
}

std::string Arguments::text(const std::string& key) const {
  if (const auto* value = find(key)) return *value;
  throw std::runtime_error(key + "= is missing");
}

std::string Arguments::text(const std::string& key, const std::string& fallback) const {
  const auto* value = find(key);
  return value ? *value : fallback;
}

double Arguments::number(const std::string& key, double fallback) const {
  const auto* value = find(key);
  return value ? toNumber(*value) : fallback;
}

Color Arguments::color(const std::string& key, const std::string& fallback) const {
  return Color::named(text(key, fallback));
}

std::vector<Color> Arguments::colors(const std::string& key, const std::string& fallback) const {
  std::vector<Color> result;
  for (const auto& name : split(text(key, fallback), ',')) result.push_back(Color::named(name));
  // Reached by a key with nothing after its =, as an empty text splits into no names.
  if (result.empty()) throw std::runtime_error(key + "= names no colour");
  return result;
}

Tone Arguments::tone(const std::string& fallback) const { return Tone::named(text("tone", fallback)); }

Point Arguments::offset(const std::string& key) const {
  const auto [x, y] = halves(text(key, "0,0"), ',');
  return {toNumber(x), -toNumber(y)};
}

double Arguments::phase() const {
  const auto [frame, frames] = halves(text("phase", "0/1"), '/');
  // The divisor is at least 1, so "0/0" gives 0.
  return toNumber(frame) / std::max(1.0, toNumber(frames));
}

void Arguments::requireAllRead(const std::string& painter) const {
  for (const auto& [key, value] : pairs_) {
    if (asked_.contains(key)) continue;
    std::string known;
    for (const auto& asked : asked_) known += " " + asked;
    throw std::runtime_error(painter + " has no use for \"" + key + "\" here; it reads:" + known);
  }
}

Size toSize(const std::string& text) {
  const auto [width, height] = halves(text, 'x');
  // The height has no such wildcard: "*x40" gives 0 by 40, while "40x*" throws in toNumber().
  return {width == "*" ? 0 : toNumber(width), toNumber(height)};
}

}  // namespace paint
