/*
 * Writes a tree of values as JSON or as an XML property list. Both writers visit the value a node
 * holds and call themselves for the nodes within lists and maps. Maps are vectors of pairs, so
 * keys come out in the order they were put in, and a repeated key is written twice.
 */
#include "making/Tree.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace paint {
namespace {

// Gathers several lambdas into one visitor, and the visit picks the one whose parameter fits the
// value held.
template <typename... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
// Lets the compiler work out the types of the lambdas, which cannot be written by name.
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// Rounds to four decimals and drops trailing zeros, so 0.30000000000000004 is written as 0.3.
// Adding 0.0 turns a negative zero into a plain one: -0.00001 would otherwise come out as "-0".
std::string decimal(double number) {
  std::ostringstream text;
  text << std::setprecision(9) << std::round(number * 1e4) / 1e4 + 0.0;
  return text.str();
}

// Puts a backslash before quotes and backslashes within the text.
std::string inQuotes(const std::string& text) {
  std::ostringstream result;
  result << std::quoted(text);
  return result.str();
}

// Goes through the text once, so the '&' of an inserted "&lt;" is not escaped again. The result
// goes between tags, not into attributes, so quotes can stay.
std::string escaped(const std::string& text) {
  std::string result;
  for (const char letter : text) result += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : std::string(1, letter);
  return result;
}

std::string element(const std::string& tag, const std::string& content) {
  return "<" + tag + ">" + content + "</" + tag + ">";
}

template <typename Items, typename Write>
std::string joined(const Items& items, const char* separator, Write write) {
  std::string result;
  // The separator is left out while the result is still empty, which puts it between items and not
  // before the first. No items give an empty text.
  for (const auto& item : items) result += (result.empty() ? "" : separator) + write(item);
  return result;
}

}  // namespace

std::string Tree::json() const {
  const auto item = [](const Tree& tree) { return tree.json(); };
  // The key goes through the same quoting as text values, while the value writes itself by its own
  // type.
  const auto member = [](const auto& pair) { return inQuotes(pair.first) + ": " + pair.second.json(); };
  return std::visit(
      Overloaded{[](bool flag) { return std::string(flag ? "true" : "false"); },
                 [](int number) { return std::to_string(number); }, [](double number) { return decimal(number); },
                 [](const std::string& text) { return inQuotes(text); },
                 [&](const List& list) { return "[" + joined(list, ",\n", item) + "]"; },
                 [&](const Map& map) { return "{" + joined(map, ", ", member) + "}"; }},
      content_);
}

std::string Tree::xml() const {
  const auto item = [](const Tree& tree) { return tree.xml(); };
  const auto member = [](const auto& pair) { return element("key", escaped(pair.first)) + pair.second.xml(); };
  return std::visit(Overloaded{[](bool flag) { return std::string(flag ? "<true/>" : "<false/>"); },
                               [](int number) { return element("integer", std::to_string(number)); },
                               [](double number) { return element("real", decimal(number)); },
                               [](const std::string& text) { return element("string", escaped(text)); },
                               [&](const List& list) { return element("array", joined(list, "", item)); },
                               [&](const Map& map) { return element("dict", joined(map, "", member)) + "\n"; }},
                    content_);
}

// The header and the outer tag belong to the file as a whole, so they are added here and not in
// xml(), which runs again for every node.
std::string Tree::propertyList() const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + xml() + "</plist>\n";
}

}  // namespace paint
