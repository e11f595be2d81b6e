/*
 * Makes a family of lines out of one. expand() first walks the first word to collect its lists and
 * multiply their sizes, then builds a Member for each index below that product. A Member reads its
 * index as a number whose digits pick an item from each list, and replaceLists() puts the picks
 * where the braces stood.
 */
#include "catalogue/Expansion.h"

#include "Strings.h"

namespace paint {
namespace {

using List = std::vector<std::string>;

List range(const std::string& first, const std::string& last) {
  const int from = toNumber(first), to = toNumber(last), step = from <= to ? 1 : -1;
  // A leading zero in the first number sets the width: 08..10 gives 08, 09, 10.
  const std::size_t width = first.starts_with('0') ? first.size() : 0;
  List numbers;
  // Runs until one step past the last number, so both ends are included; 3..1 counts down.
  for (int number = from; number != to + step; number += step) {
    const auto digits = std::to_string(number);
    numbers.push_back(std::string(width - std::min(width, digits.size()), '0') + digits);
  }
  return numbers;
}

List items(const std::string& inside) {
  List list;
  // A | anywhere becomes the separator, so that items can hold commas.
  for (const auto& item : split(inside, inside.find('|') == std::string::npos ? ',' : '|')) {
    const auto dots = item.find("..");
    // Only digits, minus signs and dots make a range; "a..b" stays one item.
    const bool isRange = dots != std::string::npos && item.find_first_not_of("0123456789-.") == std::string::npos;
    for (auto& each : isRange ? range(item.substr(0, dots), item.substr(dots + 2)) : List{item}) list.push_back(each);
  }
  if (list.empty()) throw std::runtime_error("a list is empty");
  return list;
}

std::string replaceLists(std::string word, const std::function<std::string(const List&)>& choose) {
  // The search resumes where the list stood, not after it: a list replaced by nothing brings the
  // next one to that very spot.
  for (auto open = word.find('{'); open != std::string::npos; open = word.find('{', open)) {
    const auto close = word.find('}', open);
    if (close == std::string::npos) throw std::runtime_error("a { is never closed");
    word.replace(open, close - open + 1, choose(items(word.substr(open + 1, close - open - 1))));
  }
  return word;
}

// One member of a family: which item it takes of each list in the path.
class Member {
 public:
  Member(const std::vector<List>& lists, std::size_t count, std::size_t index)
      : lists_(lists), count_(count), index_(index) {}

  std::string path(const std::string& word) const {
    std::size_t list = 0;
    return replaceLists(word, [&](const List& items) { return items[choice(list++)]; });
  }

  std::string argument(const std::string& word) const {
    // Lists go first, so a $1 inside a chosen item is replaced as well.
    auto result = replaceLists(word, [&](const List& items) { return inStep(items); });
    for (std::size_t list = 0; list < lists_.size(); ++list) {
      const auto mark = "$" + std::to_string(list + 1);
      for (auto at = result.find(mark); at != std::string::npos; at = result.find(mark, at + 1)) {
        result.replace(at, mark.size(), lists_[list][choice(list)]);
      }
    }
    return result;
  }

 private:
  std::size_t choice(std::size_t list) const {
    // The last list turns fastest. With lists of 2 and 3 items, index 4 gives 4 / 3 % 2 = 1 in the
    // first and 4 % 3 = 1 in the second. There must be at least one list.
    auto rest = index_;
    for (auto later = lists_.size() - 1; later > list; --later) rest /= lists_[later].size();
    return rest % lists_[list].size();
  }

  std::string inStep(const List& items) const {
    // With 2 and 3 items in the path, a list of 6 gives each member its own item, and one of 3
    // follows the second list. Where path lists are equally long, the first is followed.
    if (items.size() == count_) return items[index_];
    for (std::size_t list = 0; list < lists_.size(); ++list) {
      if (lists_[list].size() == items.size()) return items[choice(list)];
    }
    throw std::runtime_error("the list that starts with \"" + items.front() + "\" has " + std::to_string(items.size()) +
                             " items, but the path makes " + std::to_string(count_));
  }

  const std::vector<List>& lists_;
  std::size_t count_;
  std::size_t index_;
};

}  // namespace

std::vector<Words> expand(const Words& line) {
  std::vector<List> lists;
  std::size_t count = 1;
  // Run for its calls alone; the word it returns is dropped. Without lists the count stays 1, and
  // the line yields one member.
  replaceLists(line.front(), [&](const List& list) {
    lists.push_back(list);
    count *= list.size();
    return "";
  });

  std::vector<Words> family;
  for (std::size_t index = 0; index < count; ++index) {
    const Member member(lists, count, index);
    auto& words = family.emplace_back(Words{member.path(line.front())});
    for (std::size_t word = 1; word < line.size(); ++word) words.push_back(member.argument(line[word]));
  }
  return family;
}

}  // namespace paint
